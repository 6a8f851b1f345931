// What the entry windows of AP and AR payments share around their own header
// and lines: the layout with OK, OK & New, Cancel and Help, the first size,
// the party edits (a click, Ctrl+Enter or a typed key opens the picker, Delete
// clears the party, Escape and leaving put its number and name back), Page
// Down into the lines, OK's carrying on, Cancel and the close question, and
// the payments list, when open, showing a saved payment at once. Created for
// each use, modeless, freed on close.
#pragma once

#include "ui/windows/DocumentButtons.h"
#include "ui/windows/EntryWindow.h"

#include <QString>
#include <array>

class QAction;
class QComboBox;
class QFocusEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;

namespace vorlix::engine {
class Table;
}

namespace vorlix::ui {
class DataSource;
class DBEdit;
class DBGrid;
class DBLookupComboBox;
}  // namespace vorlix::ui

namespace vorlix::shell {
class YearEdit;
}

namespace vorlix::ledger {

class LinedDocument;

class PaymentWindow : public ui::EntryWindow {
    Q_OBJECT
  public:
    // A new payment with the next id; false when the user cancelled the
    // numbering (the window has closed itself).
    bool startNew();

    bool btnOKClick(bool andNew = false);  // false when refused (message shown)
    void btnCancelClick();
    void btnNewClick();  // a new line at the end, on its invoice
    ui::DBGrid* grid() const { return DBGrid1; }

  protected:
    // The window named after `entryName`; `partyField` is the header's party
    // key ("VendorID"); `listName` names the payments list ("frmAPCheques").
    PaymentWindow(const char* entryName, const char* partyField, const char* listName);

    // The payment's header, its lines and their data sources, and the lines' document.
    virtual engine::Table& headerTable() = 0;
    virtual ui::DataSource& headerSource() = 0;
    virtual engine::Table& lineTable() = 0;
    virtual ui::DataSource& lineSource() = 0;
    virtual LinedDocument& lineDocument() = 0;

    virtual bool beginNewPayment() = 0;
    virtual void headerChanged() = 0;
    virtual void pickParty(const QString& firstKey) = 0;
    virtual bool pending() const = 0;
    virtual bool saveWork() = 0;
    // The payment's header was stored since its window began it.
    virtual bool paymentSaved() const = 0;
    virtual bool dropWork() = 0;
    // A key in the lines grid; true when handled.
    virtual bool gridKey(QKeyEvent* event) = 0;
    // A key in a party edit the window refuses before anything else; true when refused.
    virtual bool refusesPartyKey(QKeyEvent*) { return false; }
    // The lines grid taking the focus.
    virtual void gridFocusIn(QFocusEvent*) {}
    // A key in another header control.
    virtual bool headerKey(QObject* watched, QKeyEvent* event);

    // The window laid out: `header`, `lines` (taking the height it gains) and
    // the OK / Cancel bar with Help `helpContext`; line edits and combos in
    // bold; Page Down reaches the lines from every header control; the
    // header's changes shown through headerChanged.
    void layOutWindow(QWidget* header, QWidget* lines, int helpContext);
    // The header's record made editable; false when refused (message shown).
    bool enterEdit();
    // Page Down outside the grid: the invoice column of the first line.
    void toFirstLine();

    ui::EntryCloseRule closeRule() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool keepsEnter(const QWidget* focus) const override;

    std::array<QLineEdit*, 2> partyEdits{};  // number, name
    ui::DBGrid* DBGrid1 = nullptr;
    QAction* popOutstanding = nullptr;
    ui::DocumentButtons documentButtons{};
    // The header's controls, made by the window's buildHeader.
    QToolButton* btnBank = nullptr;
    QLabel *lblPosted = nullptr, *lblReconciled = nullptr, *txtAddress = nullptr;
    ui::DBLookupComboBox* cboBank = nullptr;
    QComboBox* cboPaidBy = nullptr;
    ui::DBEdit *editChequeNo = nullptr, *editChequeAmount = nullptr, *editGLPeriod = nullptr;
    shell::YearEdit* editGLYear = nullptr;
    // The lines' pop-up menu and buttons, made by the window's buildLines.
    QMenu* popup = nullptr;
    QPushButton *btnNew = nullptr, *btnDelete = nullptr, *btnInvoice = nullptr;
    bool filling_ = false;  // the window sets controls itself: their change handlers stay quiet

  private:
    bool partyKey(QKeyEvent* event);
    // saveWork, then the open payments list shows the stored payment.
    bool saveAndShowInList();

    const char* partyField_;
    const char* listName_;
    bool sized_ = false;
};

}  // namespace vorlix::ledger

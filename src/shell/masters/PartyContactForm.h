// The window of one contact person of a customer or a vendor, opened by the
// party's window (showFor). Several may be open at once; each frees itself
// when closed. A saved contact becomes the current one of every open window of
// its party.
#pragma once

#include "engine/Table.h"
#include "ui/DataSource.h"
#include "ui/EntryWindow.h"

class QPushButton;
class QTabWidget;

namespace vorlix::ui {
class DBEdit;
class DBMemo;
}  // namespace vorlix::ui

namespace vorlix::shell {

struct PartyContactKind {
    const char* window;        // "frmCContact"
    const char* caption;       // "Customer Contact", English
    const char* table;         // "CContact"
    const char* partyIdField;  // "CustomerID"
    const char* partyWindow;   // "frmCustomer", whose open windows follow a saved contact
};

class TfrmPartyContact : public ui::EntryWindow {
    Q_OBJECT
  public:
    TfrmPartyContact(const PartyContactKind& kind, QWidget* parent);
    ~TfrmPartyContact() override;

    QString PartyName;   // shown in the caption
    qint64 PartyID = 0;  // given to a new contact

    bool startNew();                   // a contact of PartyID
    bool startEdit(qint64 contactId);  // positions the table on the contact; false when it is gone
    // Sets the party, starts the contact (0: a new one) and shows the window;
    // false, with the window freed, when the contact is gone.
    bool showFor(const QString& partyName, qint64 partyId, qint64 contactId);

    engine::Table tblContact;
    ui::DataSource dsContact;
    QTabWidget* PageControl1;
    ui::DBEdit *editFirstName, *editLastName;
    ui::DBMemo* memoNotes;
    QPushButton *btnOK, *btnCancel;

    void FormShow();
    void dsContactDataChange();
    // True when saved (or nothing to save) and the window closed; a refusal
    // shows its message, focuses the first name and keeps the window.
    bool btnOKClick();
    void btnCancelClick();

  protected:
    ui::EntryCloseRule closeRule() override;
    bool keepsEnter(const QWidget* focus) const override;
    void showEvent(QShowEvent* event) override;

  private:
    bool pending() const;

    const PartyContactKind& kind_;
};

}  // namespace vorlix::shell

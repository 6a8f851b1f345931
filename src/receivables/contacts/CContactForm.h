// The window of one contact person of a customer, opened by the customer
// window: the opener sets CustomerName (shown in the caption) and, for a new
// contact, CustomerID, then calls startNew or startEdit and shows it. Several
// may be open at once; each frees itself when closed. A saved contact becomes
// the current one of every open customer window of its customer.
#pragma once

#include "engine/Table.h"
#include "ui/DataSource.h"
#include "ui/EntryWindow.h"

class QPushButton;
class QTabWidget;

namespace vorlix::ui {
class DBEdit;
}

namespace vorlix::receivables {

class TfrmCContact : public ui::EntryWindow {
    Q_OBJECT
  public:
    explicit TfrmCContact(QWidget* parent = nullptr);
    ~TfrmCContact() override;

    QString CustomerName;
    qint64 CustomerID = 0;

    void startNew();                   // a contact of CustomerID
    bool startEdit(qint64 contactId);  // positions the table on the contact; false when it is gone

    engine::Table tblCContact;
    ui::DataSource dsCContact;
    QTabWidget* PageControl1;
    ui::DBEdit* editFirstName;
    QPushButton *btnOK, *btnCancel;

    void FormShow();
    void dsCContactDataChange();
    // True when saved (or nothing to save) and the window closed; a refusal
    // shows its message, focuses the first name and keeps the window.
    bool btnOKClick();
    void btnCancelClick();

  protected:
    ui::EntryCloseRule closeRule() override;
    void showEvent(QShowEvent* event) override;

  private:
    bool pending() const;
};

}  // namespace vorlix::receivables

// The entry window of one customer: number, name and address, ship-to
// address, terms, currency and message, taxes, salesman and type, contacts and
// notes. Opened for New or Edit; several may be open at once ("frmCustomer",
// "frmCustomer_1", ...); frees itself when closed.
#pragma once

#include "engine/Table.h"
#include "receivables/customers/CustomerRules.h"
#include "ui/DataSource.h"
#include "ui/EntryWindow.h"

class QPushButton;
class QTabWidget;
class QToolButton;

namespace vorlix::ui {
class DBEdit;
class DBLookupComboBox;
class DBMemo;
}  // namespace vorlix::ui

namespace vorlix::shell {
class PartyAddressPage;
class PartyContactsPage;
}  // namespace vorlix::shell

namespace vorlix::receivables {

class TfrmCustomer : public ui::EntryWindow {
    Q_OBJECT
  public:
    explicit TfrmCustomer(QWidget* parent = nullptr);
    ~TfrmCustomer() override;

    // Takes the customer's number and id from "CustCtl.DAT" and begins
    // inserting with the defaults. False when the user cancelled the control
    // table's question: the window is then closed (it frees itself).
    bool startNew();
    // Positions on the customer; false when it does not exist.
    bool startEdit(qint64 customerId);

    qint64 customerId() const;
    bool inserting() const;

    engine::Table tblCustomer;
    ui::DataSource dsCustomer;

    QTabWidget* PageControl1;
    shell::PartyAddressPage* addressPage;
    ui::DBEdit *editCustomerNo, *editCustomerName, *editWebPage;
    ui::DBLookupComboBox *cboCurrency, *cboTax1, *cboTax2, *cboSalesman, *cboCustomerType;
    QToolButton *btnCurrency, *btnTax1, *btnTax2, *btnSalesman, *btnCustomerType;
    ui::DBMemo *memoMessage, *memoNotes;
    shell::PartyContactsPage* contactsPage;
    QPushButton *btnOK, *btnCancel, *btnHelp;

    void FormShow();
    void dsCustomerDataChange();
    void btnCurrencyClick();
    void btnTax1Click();
    void btnTax2Click();
    void btnSalesmanClick();
    void btnCustomerTypeClick();
    // True when saved (or nothing to save) and the window closed; a refusal
    // shows its message, brings its page to the front, focuses the control
    // concerned and keeps the window.
    bool btnOKClick();
    void btnCancelClick();
    void btnHelpClick();

  protected:
    ui::EntryCloseRule closeRule() override;
    bool keepsEnter(const QWidget* focus) const override;
    void showEvent(QShowEvent* event) override;

  private:
    QWidget* buildShipToTab();
    QWidget* buildTermsTab();
    QWidget* buildTaxTab();
    ui::DBLookupComboBox* lookupCombo(const char* name, const char* field, ui::DataSource* list,
                                      const char* keyField, const char* textField);
    void pageChanged(int index);
    bool pending() const;
    // Saves the customer in edit or insert; false after showing the refusal.
    bool saveCustomer();
    // Asks `question` + CR + "Save now?" while the customer is new and saves
    // it on Yes. True when the customer is stored (already, or now).
    bool savedBeforeDetail(const char* question);
    // A contact window of this customer: contact `contactId`, or a new one for 0.
    bool openContact(qint64 contactId);
    void tblCustomerCurrencyIDValidate();
};

}  // namespace vorlix::receivables

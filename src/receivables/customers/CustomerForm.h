// The entry window of one customer: number, name and address, ship-to
// address, terms, currency and message, taxes, salesman and type, contacts and
// notes. Opened for New or Edit; several may be open at once ("frmCustomer",
// "frmCustomer_1", ...); frees itself when closed.
#pragma once

#include "engine/Table.h"
#include "receivables/customers/CustomerRules.h"
#include "shell/masters/PartyEntryForm.h"
#include "ui/DataSource.h"

class QToolButton;

namespace vorlix::ui {
class DBEdit;
class DBLookupComboBox;
class DBMemo;
}  // namespace vorlix::ui

namespace vorlix::receivables {

class TfrmCustomer : public shell::TfrmPartyEntry {
    Q_OBJECT
  public:
    explicit TfrmCustomer(QWidget* parent = nullptr);
    ~TfrmCustomer() override;

    // Takes the customer's number and id from "CustCtl.DAT" and begins
    // inserting with the defaults. False when the user cancelled the control
    // table's question: the window is then closed (it frees itself).
    bool startNew();

    qint64 customerId() const { return partyId(); }

    engine::Table tblCustomer;
    ui::DataSource dsCustomer;

    ui::DBEdit *editCustomerNo, *editCustomerName, *editWebPage;
    ui::DBLookupComboBox *cboCurrency, *cboTax1, *cboTax2, *cboSalesman, *cboCustomerType;
    QToolButton *btnCurrency, *btnTax1, *btnTax2, *btnSalesman, *btnCustomerType;
    ui::DBMemo* memoMessage;

    void btnTax1Click();
    void btnTax2Click();
    void btnSalesmanClick();
    void btnCustomerTypeClick();

  protected:
    std::optional<shell::PartyProblem> saveRecord() override;
    int pageOf(const QString& field) const override;
    bool openContact(qint64 contactId) override;
    bool keepsEnter(const QWidget* focus) const override;

  private:
    QWidget* buildShipToTab();
    QWidget* buildTermsTab();
    QWidget* buildTaxTab();
    ui::DBLookupComboBox* lookupCombo(const char* name, const char* field, ui::DataSource* list,
                                      const char* keyField, const char* textField);
    void pageChanged(int index);
};

}  // namespace vorlix::receivables

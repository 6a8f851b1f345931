// The entry window of one vendor: number, name, address, phones and links,
// payment terms, currency, type, suspension, contacts, default GL accounts and
// notes. Opened for New or Edit; several may be open at once; frees itself.
#pragma once

#include "engine/Table.h"
#include "payables/VendorRules.h"
#include "shell/masters/PartyEntryForm.h"
#include "ui/DataSource.h"

class QToolButton;

namespace vorlix::ui {
class DBEdit;
class DBLookupComboBox;
}  // namespace vorlix::ui

namespace vorlix::payables {

class VendorAccountsPage;

class TfrmVendor : public shell::TfrmPartyEntry {
    Q_OBJECT
  public:
    explicit TfrmVendor(QWidget* parent = nullptr);
    ~TfrmVendor() override;

    // Takes the vendor's number and id from "VendCtl.DAT" and begins inserting
    // with the defaults. False when the user cancelled the control table's
    // question: the window is then closed (it frees itself).
    bool startNew();

    qint64 vendorId() const { return partyId(); }
    // Puts the vendor into edit (the default accounts changed); false when refused.
    bool beginEdit();

    engine::Table tblVendor;
    ui::DataSource dsVendor;

    ui::DBEdit *editVendorNo, *editVendorName, *editPhone, *editEMail, *editWebPage;
    ui::DBLookupComboBox *cboCurrency, *cboVendorType;
    QToolButton *btnPhone, *btnEmail, *btnWebPage, *btnCurrency, *btnVendorType;
    VendorAccountsPage* accountsPage;

    void btnVendorTypeClick();
    // Also saves the default account row being entered.
    bool btnOKClick() override;

  protected:
    std::optional<shell::PartyProblem> saveRecord() override;
    int pageOf(const QString& field) const override;
    bool openContact(qint64 contactId) override;
    void dropChanges() override;
    bool keepsEnter(const QWidget* focus) const override;

  private:
    QWidget* buildTermsTab();
    void pageChanged(int index);
};

}  // namespace vorlix::payables

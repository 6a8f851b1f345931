// The entry window of one vendor: number, name, address, phones and links,
// payment terms, currency, type, suspension, contacts, default GL accounts and
// notes. Opened for New or Edit; several may be open at once; frees itself.
#pragma once

#include "engine/Table.h"
#include "payables/VendorRules.h"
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

namespace vorlix::payables {

class VendorAccountsPage;

class TfrmVendor : public ui::EntryWindow {
    Q_OBJECT
  public:
    explicit TfrmVendor(QWidget* parent = nullptr);
    ~TfrmVendor() override;

    // Takes the vendor's number and id from "VendCtl.DAT" and begins inserting
    // with the defaults. False when the user cancelled the control table's
    // question: the window is then closed (it frees itself).
    bool startNew();
    // Positions on the vendor; false when it does not exist.
    bool startEdit(qint64 vendorId);

    qint64 vendorId() const;
    bool inserting() const;
    // Asks `question` + CR + "Save now?" while the vendor is new and saves it on
    // Yes. True when the vendor is stored (already, or now).
    bool savedBeforeDetail(const char* question);
    // Puts the vendor into edit (the default accounts changed); false when refused.
    bool beginEdit();

    engine::Table tblVendor;
    ui::DataSource dsVendor;

    QTabWidget* PageControl1;
    shell::PartyAddressPage* addressPage;
    ui::DBEdit *editVendorNo, *editVendorName, *editPhone, *editEMail, *editWebPage;
    ui::DBLookupComboBox *cboCurrency, *cboVendorType;
    QToolButton *btnPhone, *btnEmail, *btnWebPage, *btnCurrency, *btnVendorType;
    ui::DBMemo* memoNotes;
    shell::PartyContactsPage* contactsPage;
    VendorAccountsPage* accountsPage;
    QPushButton *btnOK, *btnCancel, *btnHelp;

    void FormShow();
    void dsVendorDataChange();
    void btnCurrencyClick();
    void btnVendorTypeClick();
    // True when saved (or nothing to save) and the window closed; a refusal
    // shows its message, focuses the control concerned and keeps the window.
    bool btnOKClick();
    void btnCancelClick();
    void btnHelpClick();

  protected:
    ui::EntryCloseRule closeRule() override;
    bool keepsEnter(const QWidget* focus) const override;
    void showEvent(QShowEvent* event) override;

  private:
    QWidget* buildTermsTab();
    void pageChanged(int index);
    bool pending() const;
    // Saves the vendor in edit or insert; false after showing the refusal.
    bool saveVendor();
    void tblVendorCurrencyIDValidate();
    // A contact window of this vendor: contact `contactId`, or a new one for 0.
    bool openContact(qint64 contactId);
};

}  // namespace vorlix::payables

// The company settings window ("Your Company"): the one row of "Company.DAT"
// with its tabs General, Logo, AP Options, AR Options, Numbers, Email and
// Notes, the logo row of "Logo.DAT" and the next-number counters. Modeless;
// frees itself when closed. Logic without widgets lives in
// CompanySettingsRules and CompanyNumbers.
#pragma once

#include "engine/Table.h"
#include "ui/controls/DataSource.h"
#include "ui/windows/EntryWindow.h"

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace vorlix::ui {
class DBEdit;
class DBLookupComboBox;
class DBImage;
class DBMemo;
}

namespace vorlix::shell {

class GLAccountFieldEditor;
class YearEdit;

class TfrmCompany : public ui::EntryWindow {
    Q_OBJECT
public:
    explicit TfrmCompany(QWidget* parent = nullptr);
    ~TfrmCompany() override;

    // The year end, set by the year-end unit: runs its dialog, asks to close
    // the year and performs the roll (inside setRolling(true)). Unset: the
    // Year-End button says it is not available.
    static inline std::function<void(TfrmCompany&)> YearEnd;
    // Suspends the fiscal-year forward rule while the year end rolls the record.
    void setRolling(bool rolling) { rolling_ = rolling; }

    enum Page { pgGeneral, pgLogo, pgAPOptions, pgAROptions, pgNumbers, pgEmail, pgNotes };

    engine::Table tblCompany;
    ui::DataSource dsCompany;
    // The logo row and the lookup lists are the lookup data module's.
    engine::Table& tblLogo;
    ui::DataSource& dsLogo;

    QTabWidget* PageControl1;
    ui::DBEdit *editCompanyName, *editAddressLine1, *editAddressLine2, *editAddressLine3, *editPhone, *editTaxNo;
    YearEdit* editFiscalYear;
    ui::DBEdit* editYearEndMonth;
    ui::DBEdit *editWPeriodFromPP, *editWPeriodToPP, *editEPeriodFromPP, *editEPeriodToPP;
    YearEdit *editWPeriodFromYYYY, *editWPeriodToYYYY, *editEPeriodFromYYYY, *editEPeriodToYYYY;
    ui::DBLookupComboBox *cboCurrency, *cboTax1, *cboTax2;
    QToolButton *btnCurrency, *btnTax1, *btnTax2, *btnYearEnd;
    ui::DBImage* imgLogo;
    QPushButton *btnLoad, *btnClear;
    QLabel* lblLogoNote;
    QCheckBox *chkAPInvPONumbers, *chkAPInvDescriptions;
    QLineEdit *editDfltSalesGLAccount, *editDfltSalesAccountName, *editDfltCOGSGLAccount, *editDfltCOGSAccountName,
        *editDfltInventoryGLAccount, *editDfltInventoryAccountName;
    QLineEdit *editNextInvoiceNo, *editNextInvReceiptNo;
    ui::DBEdit *editEmailHost, *editEmailUserID, *editEmailFromName, *editEmailFromAddress, *editEmailCCAddress,
        *editEmailBCCAddress;
    QLineEdit* editEmailPassword;
    ui::DBMemo* memoNotes;
    QAction* popWordWrap;
    QPushButton *btnOK, *btnCancel, *btnHelp;

    void FormShow();
    void dsCompanyDataChange();
    void PageControl1Change(int page);
    // True when everything was saved and the window closed.
    bool btnOKClick();
    void btnCancelClick();
    void btnHelpClick();
    void btnYearEndClick();
    void btnCurrencyClick();
    void btnTax1Click();
    void btnTax2Click();
    void btnLoadClick();
    void btnClearClick();
    void popWordWrapClick();

protected:
  ui::EntryCloseRule closeRule() override;
  bool keepsEnter(const QWidget* focus) const override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    QWidget* buildGeneralTab();
    QWidget* buildLogoTab();
    QWidget* buildAPOptionsTab();
    QWidget* buildAROptionsTab();
    QWidget* buildNumbersTab();
    QWidget* buildEmailTab();
    QWidget* buildNotesTab();
    void bindFields();
    void openTables();
    bool dsCompanyUpdateData();
    bool saveNumbers();
    void saveEmailPassword();
    void showEmailPassword();
    void refuseAt(QWidget* control, const QString& message);
    void cancelEdits();
    bool pending(const engine::Dataset& d) const;
    void openTaxes(const char* field);
    void clearOnDelete(ui::DBLookupComboBox* combo, const char* field);

    std::vector<std::unique_ptr<GLAccountFieldEditor>> accountFields_;
    std::optional<qint64> nextInvoiceNo_, nextInvReceiptNo_;  // as read when the Numbers tab was shown
    bool numbersRead_ = false;
    bool emailPasswordChanged_ = false;
    qint64 fiscalYearAtEdit_ = 0;
    bool rolling_ = false;
};

}  // namespace vorlix::shell

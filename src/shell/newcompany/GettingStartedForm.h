// The new company wizard: four pages (company, main bank and currency, sales
// tax, finish) that collect a GettingStartedSetup; Finish hands it to
// GettingStartedWriter. Runs whenever an empty company is opened.
#pragma once

#include "shell/newcompany/GettingStartedRules.h"
#include "shell/newcompany/GettingStartedSetup.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace vorlix::shell {

class TfrmGettingStarted : public QDialog {
    Q_OBJECT
public:
    // Proposes the names for UserCountry and this year as the fiscal year.
    explicit TfrmGettingStarted(QWidget* parent = nullptr);

    // The caller's company name, shown on the first page.
    void setCompanyName(const QString& name);

    // The setup as the pages show it now.
    GettingStartedSetup setup() const;

    void btnNextClick();
    void btnBackClick();

    QStackedWidget* pages = nullptr;
    QWidget *PanelCompany = nullptr, *PanelCurrency = nullptr, *panelTax = nullptr, *PanelFinish = nullptr;
    QLabel* lblFinish = nullptr;
    QLineEdit *editCompanyName = nullptr, *editAddressLine1 = nullptr, *editAddressLine2 = nullptr,
              *editAddressLine3 = nullptr, *editFiscalYear = nullptr, *editYearEndMonth = nullptr;
    QLineEdit *editBankName = nullptr, *editCurrencyName = nullptr;
    QLineEdit *editTaxName = nullptr, *editRate = nullptr;
    QPushButton *btnBack = nullptr, *btnNext = nullptr, *btnCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* buildCompanyPage();
    QWidget* buildCurrencyPage();
    QWidget* buildTaxPage();
    QWidget* buildFinishPage();
    void showPage(QWidget* page, QLineEdit* focus);
    // Shows the refusal in the error box and focuses its edit; true when refused.
    bool refused(const std::optional<WizardRefusal>& refusal);
    QLineEdit* editOf(WizardField field) const;
    void finish();

    QString country_;
};

}  // namespace vorlix::shell

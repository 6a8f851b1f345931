// The GL charts wizard ("frmGLCharts"): page 1 lists the seven charts, page 2
// holds the chosen chart's options; Preview runs the checks (GLChartOptions),
// builds the chart into a new chart window and returns to page 1 with every
// option kept. Kept for as long as the program runs, shown modeless and reset
// at every show.
#pragma once

#include "charts/ChartWizard.h"
#include "charts/gl/GLChartOptions.h"

#include <array>
#include <vector>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace vorlix::ledger {
class GLFilterSubAccountList;
}

namespace vorlix::charts {

class TfrmGLCharts : public ChartWizard {
    Q_OBJECT
  public:
    explicit TfrmGLCharts(QWidget* parent = nullptr);

    GLChartOptions options;
    int GLAccountID = 0;
    int AccountType = 0;  // of the account last chosen; clearing the account keeps it

    QLineEdit *editShowFrom, *editShowTo;
    QLineEdit *editGLPeriod, *editGLYear, *editGLPeriodTo, *editGLYearTo;
    QLineEdit *editGLAccount, *editAccountName;
    QPushButton* btnGLAccount;
    std::array<ledger::GLFilterSubAccountList*, 3> cboSubAccount{};
    QCheckBox* chkBudget;

    void FormShow() override;
    void btnCancelClick() override;
    void btnGLAccountClick(QChar firstKey = {});

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* buildOptionsPage();
    void showOptions() override;
    void preview() override;
    bool validate(QLineEdit* edit);
    void editExit(QLineEdit* edit);
    void editEnter(QLineEdit* edit);
    void refuse(const GLOptionRefusal& refusal);
    QLineEdit* editFor(GLOptionControl control) const;
    GLChartRequest choices() const;
    void setAccount(int id, const QString& number, const QString& name);

    std::array<QLineEdit*, 4> periodEdits_{};
    std::vector<QWidget*> accountRow_, rankRow_;
    bool validating_ = false;
};

}  // namespace vorlix::charts

// The GL reports wizard ("frmGLReports", "GL Reports"): the report list, the
// custom statements (new, edit, delete) and the options page whose Preview
// runs the chosen report and returns one page back for the next run. Kept for
// as long as the program runs, shown modeless and reset at every show. The
// rules live in GLReportChoices.h, the runs in GLReportLaunch.h.
#pragma once

#include "engine/Table.h"
#include "ledger_reports/wizard/GLReportChoices.h"

#include <QWidget>
#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace vorlix::ui {
class DataSource;
class DBGrid;
}  // namespace vorlix::ui

namespace vorlix::ledger {
class GLFilterSubAccountList;
}

namespace vorlix::ledger_reports {

class TfrmGLReports : public QWidget {
    Q_OBJECT
  public:
    explicit TfrmGLReports(QWidget* parent = nullptr);
    ~TfrmGLReports() override;

    // The statement list on `stmtID`, read again (the designer saved it).
    void showStatement(int stmtID);

    int GLPeriod = 1, GLYear = 0, GLPeriodTo = 0, GLYearTo = 0;
    int GLAccountID = 0;

    engine::Table tblFStmt;
    QWidget *pnlReports, *pnlStatements, *pnlOptions;
    QListWidget* lboReports;
    ui::DBGrid* grdFStmt;
    QPushButton *btnNew, *btnEdit, *btnDelete;
    QLabel* lblReportTitle;
    QLineEdit *editGLPeriod, *editGLYear, *editGLPeriodTo, *editGLYearTo;
    std::array<ledger::GLFilterSubAccountList*, 3> cboSubAccount{};
    QWidget* pnlAccount;
    QLineEdit *editGLAccount, *editAccountName;
    QPushButton* btnGLAccount;
    QComboBox* cboColumnFormat;
    QPlainTextEdit* memoFStmtNotes;
    QCheckBox *chkAutoForex, *chkValidate, *chkAccountDetail;
    QPushButton *btnBack, *btnNext, *btnCancel;

    void FormShow();
    void btnNextClick();
    void btnBackClick();
    void btnCancelClick();
    void btnGLAccountClick(QChar firstKey = {});
    void btnNewClick();
    void btnEditClick();
    void btnDeleteClick();

    // The validators: store the edit's value, or refuse with the focus on the edit.
    bool ValidatePeriodEdit();
    bool ValidateYearEdit();
    bool ValidatePeriodToEdit();
    bool ValidateYearToEdit();

    GLReportItem item() const;

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* buildReportsPage();
    QWidget* buildStatementsPage();
    QWidget* buildOptionsPage();
    void showOptions(bool customStatement);
    void showStatementOptions(bool customStatement);
    void preview();
    bool checksPass();
    bool validate(QLineEdit* edit);
    void editEnter(QLineEdit* edit);
    void showStoredPeriod();
    void refuse(QLineEdit* edit, const QString& message);
    ReportFilters filters() const;
    void setAccount(int id, const QString& number, const QString& name);
    bool hasStatement();

    ui::DataSource* dsFStmt;
    std::array<QLineEdit*, 4> periodEdits_{};
    std::vector<QWidget*> accountRow_, statementRows_;  // shown by report
    bool validating_ = false;
};

}  // namespace vorlix::ledger_reports

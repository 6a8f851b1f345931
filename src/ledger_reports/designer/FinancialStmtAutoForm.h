// The AutoCreate dialog of the statement designer: the choice between the
// income statement and the balance sheet layout, preselected from the
// statement's column format.
#pragma once

#include <QDialog>

class QRadioButton;

namespace vorlix::ledger_reports {

class TfrmFinancialStmtAuto : public QDialog {
    Q_OBJECT
  public:
    TfrmFinancialStmtAuto(QWidget* designer, const QString& columnFormat);

    bool incomeStatement() const;

    QRadioButton* optIncomeStmt = nullptr;
    QRadioButton* optBalanceSheet = nullptr;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace vorlix::ledger_reports

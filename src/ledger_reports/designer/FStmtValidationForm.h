// The statement validation window: the three lists of a statement's
// validation, shown before a custom statement is printed so that the user can
// go on (OK) or give up (Cancel). It reads only.
#pragma once

#include "ledger_reports/designer/StatementValidation.h"

#include <QDialog>

class QTableWidget;

namespace vorlix::engine {
class Database;
}

namespace vorlix::ledger_reports {

class TfrmFStmtValidation : public QDialog {
    Q_OBJECT
  public:
    TfrmFStmtValidation(engine::Database& db, QWidget* parent = nullptr);

    int StmtID = 0;
    bool StatementValid = false;

    // Validates statement StmtID, fills the lists and sets the caption and StatementValid.
    void ValidateStatement();

    QTableWidget* grdMissing = nullptr;
    QTableWidget* grdMoreThanOnce = nullptr;
    QTableWidget* grdAccountType = nullptr;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    engine::Database& db_;
};

}  // namespace vorlix::ledger_reports

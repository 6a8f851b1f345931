// The statement designer: the header of one statement definition, its lines,
// and for the current detail line its account ranges and the totals it adds
// into. Rows are written as they are edited; OK keeps them, Cancel puts the
// statement back as it was when the window opened. Created per New or Edit,
// modeless, freed on close; several may be open, each on its own statement.
#pragma once

#include "ledger_reports/designer/StatementDesignerData.h"

#include <QWidget>
#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace vorlix::ui {
class DataSource;
class DBComboBox;
class DBEdit;
class DBGrid;
class DBMemo;
}  // namespace vorlix::ui

namespace vorlix::ledger_reports {

class TfrmFinancialStmt : public QWidget {
    Q_OBJECT
  public:
    // A new statement; nullptr when the user gave up on a busy control table.
    static TfrmFinancialStmt* createNew(QWidget* parent = nullptr);
    // An existing statement; nullptr when there is no such statement.
    static TfrmFinancialStmt* openExisting(int stmtID, QWidget* parent = nullptr);
    ~TfrmFinancialStmt() override;

    StatementDesignerData& data() { return *data_; }
    bool AutoIncomeStatement = false;  // the AutoCreate dialog's last choice

    void btnNewClick();
    void btnDeleteClick();
    void btnUpClick();
    void btnDownClick();
    void btnAutoCreateClick();
    // True when saved (the window then closes).
    bool btnOKClick();
    void btnCancelClick();
    void btnHelpClick();
    void newRange();
    void deleteRange();
    void newLink();
    void deleteLink();
    // The picker of the accounts grid's current column, `firstKey` searched first.
    void gridAccountsEditButtonClick(QChar firstKey = {});

    ui::DBEdit* editStmtTitle = nullptr;
    ui::DBComboBox* cboColumnFormat = nullptr;
    ui::DBMemo* memoNotes = nullptr;
    ui::DBGrid* DBGrid1 = nullptr;
    ui::DBGrid* gridAccounts = nullptr;
    ui::DBGrid* gridTotals = nullptr;
    QTabWidget* tabProperties = nullptr;
    QLabel* lblLineHeading = nullptr;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit TfrmFinancialStmt(QWidget* parent);
    void build();
    QWidget* buildHeader();
    QWidget* buildLines();
    QWidget* buildProperties();
    void addPopup(QWidget& grid, const QString& name, const QString& caption, const QKeySequence& keys,
                  std::function<void()> action);
    void updateCaption();
    void focusMoved(QWidget* from, QWidget* to);
    void showInStatementList();
    void showLineProperties();
    // Runs a command; a refusal shows its message and moves the focus where it says.
    bool run(const std::function<void()>& action);
    void focusOn(DesignFocus focus);
    bool commitEditors();
    bool save();
    bool restore();

    // Keys (FinancialStmtKeys.cpp); each answers whether it took the key.
    bool gridKey(ui::DBGrid& grid, QKeyEvent& key);
    bool linesKey(QKeyEvent& key);
    bool accountsKey(QKeyEvent& key);
    bool totalsKey(QKeyEvent& key);
    void typeKey(QChar key);
    void moveToNextCell(ui::DBGrid& grid);
    void selectFirstColumn(ui::DBGrid& grid);
    void pickAccount(const QString& field, QChar firstKey);
    void pickSubAccount(int list, QChar firstKey);

    std::unique_ptr<StatementDesignerData> data_;
    ui::DataSource *dsFStmt, *dsFStmtLin, *dsFStmtLAc, *dsFStmtLTo;
    QSize firstSize_;
    bool closingDone_ = false;
};

}  // namespace vorlix::ledger_reports

// The bank reconciliation ("frmBankRec"): the unreconciled posted lines of one
// bank's ledger account, ticked as they clear the bank, with the account's
// balance, the total of the unticked lines and their difference. Every tick is
// stored at once; Reconcile marks the ticked lines done. Created once, it
// frees itself when closed.
#pragma once

#include "banks/BankLineTexts.h"
#include "banks/reconciliation/BankRecLedger.h"
#include "engine/Table.h"
#include "shell/mainwindow/MenuWindow.h"

#include <QWidget>
#include <memory>

class QLabel;

namespace vorlix::ui {
class DataSource;
class DBGrid;
}  // namespace vorlix::ui

namespace vorlix::banks {

class BankCombo;

class TfrmBankRec : public QWidget, public shell::MenuWindow {
    Q_OBJECT
  public:
    explicit TfrmBankRec(QWidget* parent = nullptr);
    ~TfrmBankRec() override;

    engine::Table tblGLHist;
    BankCombo* cboBank = nullptr;
    ui::DBGrid* DBGrid1 = nullptr;
    QLabel* lblBalance = nullptr;

    void SetBankID(qint64 id);
    void SetDefaultBankID() override;
    void FormShow() override { mnuRefreshClick(); }
    const BankRecFigures& figures() const { return figures_; }

    // Re-reads the lines and the figures; without a bank, empties both.
    void mnuRefreshClick();
    // Reverses the tick of the current line and stores it.
    void toggleCurrent();
    void btnSelectAllClick();
    void btnSelectNoneClick();
    void btnReconcileClick();
    void mnuUnreconcileAllClick();
    void mnuSourceClick();
    void mnuJVClick();

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormCreate();
    void buildMenus();
    QWidget* buildButtons();
    void setupHistory();
    void calcFields(engine::Dataset& row);
    // Stores the current line's tick; Outstanding follows when the post succeeds.
    void setTick(bool on);
    // Runs a bulk write, then reads the lines again (the figures stay).
    template <class Write>
    void rewrite(Write write);
    void showFigures();

    ui::DataSource* dsGLHist = nullptr;
    std::unique_ptr<BankRecLedger> ledger_;
    std::unique_ptr<PartyNames> parties_;
    BankRecFigures figures_;
    bool monthFirst_ = false;
    bool shownOnce_ = false;
    QSize firstSize_;  // 12 grid rows; a double click on the top or bottom panel restores it
};

}  // namespace vorlix::banks

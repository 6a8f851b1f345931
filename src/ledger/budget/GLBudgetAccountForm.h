// The entry window of one budget row ("Budget for Account"): account,
// sub-accounts, year, opening balance and twelve period amounts, each with a
// slider. Created for each New or Edit of the budget list, modeless, freed on close.
//
//   auto* w = new TfrmGLBudgetAccount;
//   w->afterSave = [](const GLBudgetKey& key) { ... reopen the list and move to key ... };
//   w->startNew(currentAccountId);            // or: if (!w->startEdit(key)) ...
//
// The sliders work in the account's natural direction (GLBudgetSliders.h);
// their scale is set when the window is shown and kept while it lives. A
// slider moved by the user writes its amount; an amount typed or copied moves
// its slider; a change of account repositions every slider.
#pragma once

#include "ledger/budget/GLBudgetFields.h"
#include "engine/Currency.h"
#include "engine/Table.h"

#include <QVariant>
#include <QWidget>
#include <array>
#include <functional>

class QLineEdit;
class QPushButton;
class QSlider;
class QToolButton;

namespace vorlix::ui {
class DataSource;
class DBEdit;
class DBLookupComboBox;
}  // namespace vorlix::ui

namespace vorlix::shell {
class GLAccountFieldEditor;
class YearEdit;
}  // namespace vorlix::shell

namespace vorlix::ledger {

// The primary key of a budget row; a Null sub-account id means the level is unused.
struct GLBudgetKey {
    qint64 glAccountId = 0;
    QVariant subAccount1Id, subAccount2Id, subAccount3Id;
    int glYear = 0;
};

class TfrmGLBudgetAccount : public QWidget {
    Q_OBJECT
  public:
    // REQUIRES: an open company and the lookup data module (shell::dmLookUps).
    TfrmGLBudgetAccount();
    ~TfrmGLBudgetAccount() override;

    engine::Table tblGLBudget;
    // Called after a successful save with the saved row's key; its errors are ignored.
    std::function<void(const GLBudgetKey&)> afterSave;

    // Inserts a new budget preset with the account (0: none; an account that
    // no longer exists is left out) and shows the window.
    void startNew(qint64 glAccountId);
    // Locates the budget row and shows the window; false (window not shown)
    // when the row is gone. The caller then deletes the window.
    bool startEdit(const GLBudgetKey& key);

    ui::DataSource* dsGLBudget;
    QLineEdit *editGLAccount, *editAccountName;
    QToolButton *btnGLAccount, *btnGLAccounts;
    std::array<ui::DBLookupComboBox*, 3> cboSubAccount;  // levels 1..3
    shell::YearEdit* editGLYear;
    // [0] "editOpeningBal", [1..12] "editAmount1".."editAmount12"; the sliders alike ("TrackBar0"..).
    std::array<ui::DBEdit*, kBudgetAmounts> editAmount;
    std::array<QSlider*, kBudgetAmounts> TrackBar;
    QLineEdit* editAmountTot;
    QPushButton *btnCopy, *btnOK, *btnCancel, *btnHelp;

    // The amount the right end of every slider stands for; set when shown.
    engine::Currency TrackBarScale;
    // The slider position that shows `amount` for the current account.
    int TrackBarPosition(engine::Currency amount) const;
    // The amount that slider position stands for; puts the record into edit mode.
    engine::Currency AmountViaTrackBar(int position);

    // Saves when editing, then closes; false (window open, message shown) when refused.
    bool btnOKClick();
    void btnCancelClick();
    // Copies period 1 into periods 2 to 12 (empties them when period 1 is empty).
    void btnCopyClick();
    void btnHelpClick();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void openTables();
    void buildWindow();
    QWidget* buildAccountRow();
    void recordChanged(engine::Field* field);
    void trackBarChanged(int index, int position);
    void positionTrackBar(int index);
    void positionTrackBars();
    void setScaleFromAmounts();
    void showCaption(bool afterAccountChange);
    void showTotal();
    bool save();
    bool refuse(const QString& message, const QString& field);
    void focusField(const QString& field);
    bool editing() const;
    int accountType() const;

    shell::GLAccountFieldEditor* accountEditor_ = nullptr;
    qint64 presetAccountId_ = 0;
    bool userChanged_ = false;  // a new row counts as changed once anything was typed
    bool trackBarMoving_ = false;
    bool closingAfterOk_ = false;
    QSize designSize_;
};

}  // namespace vorlix::ledger

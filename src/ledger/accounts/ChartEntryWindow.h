// What the account and the sub-account entry windows share: one row of a chart
// list edited through a data source, OK that validates and saves it (focusing
// the control at fault), Cancel, the save question on close, and the caption
// that follows the name. Each window is created per New or Edit, shown
// modeless and freed when it closes.
#pragma once

#include "ledger/accounts/ChartList.h"
#include "engine/Table.h"
#include "ui/controls/DataSource.h"

#include <QPointer>
#include <QWidget>

class QPushButton;
class QTabWidget;

namespace vorlix::ledger {

class TfrmGLAccounts;

class ChartEntryWindow : public QWidget {
    Q_OBJECT
public:
    // `accounts` is the list window that opened it (repositioned after a save); may be null.
    ChartEntryWindow(ChartList list, TfrmGLAccounts* accounts, QWidget* parent = nullptr);
    ~ChartEntryWindow() override;

    // Before show(): a new row, or the existing row with that identifier (false when it is gone).
    void startInsert();
    bool startEdit(qint64 id);

    // Saves when editing; true when the window may close (and closes it).
    bool btnOKClick();
    void btnCancelClick();
    void btnHelpClick();

    engine::Table& table() { return table_; }
    ui::DataSource& dataSource() { return *source_; }
    bool Cancelled = false;

protected:
    // The page control whose first page holds the fields, and the dialog buttons;
    // set by the subclass while it builds its controls.
    QTabWidget* PageControl1 = nullptr;
    QPushButton *btnOK = nullptr, *btnCancel = nullptr, *btnHelp = nullptr;
    // Builds the OK, Cancel and Help row and connects it.
    QWidget* buildButtonPanel();
    // Runs when the window closes without a pending question.
    virtual void closing() {}

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

    ChartList list_;
    QPointer<TfrmGLAccounts> accounts_;  // the list may be replaced while this window is open

private:
    bool save();
    void updateCaption();
    bool editing() const;

    engine::Table table_;
    ui::DataSource* source_;
    bool closingAfterOk_ = false;
};

}  // namespace vorlix::ledger

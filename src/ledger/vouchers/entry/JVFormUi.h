// The widgets of the voucher entry window and their arrangement: the header
// edits bound to the voucher, the line grid with its side buttons and pop-up
// menu, and the bottom panel with the totals and the OK, OK & New, Cancel and
// Help buttons. The window builds them through this and wires their commands.
#pragma once

#include "ledger/vouchers/entry/JVLineGrid.h"
#include "ui/controls/DataSource.h"

#include <memory>

class QLabel;
class QLayout;
class QMenu;
class QPushButton;
class QToolButton;
class QWidget;

namespace vorlix::ui {
class DBCheckBox;
class DBEdit;
class DBGrid;
}  // namespace vorlix::ui

namespace vorlix::shell {
class DateEdit;
}

namespace vorlix::ledger {

struct JVFormUi {
    ui::DataSource dsJV, dsJVDet;
    ui::DBEdit* editJVNumber = nullptr;
    shell::DateEdit* editTransDate = nullptr;
    QToolButton* btnTransDate = nullptr;
    ui::DBEdit* editGLPeriod = nullptr;
    ui::DBEdit* editGLYear = nullptr;
    ui::DBEdit* editTransDescription = nullptr;
    ui::DBCheckBox* chkRecurring = nullptr;
    ui::DBCheckBox* chkAutoReverse = nullptr;
    QLabel* lblPosted = nullptr;
    QPushButton* btnUnpost = nullptr;
    ui::DBGrid* DBGrid1 = nullptr;
    std::unique_ptr<JVLineGrid> lineGrid;
    QPushButton *btnNew = nullptr, *btnDelete = nullptr, *btnGLAccounts = nullptr, *btnHistory = nullptr;
    QPushButton *btnOK = nullptr, *btnOKNew = nullptr, *btnCancel = nullptr, *btnHelp = nullptr;
    QLabel* lblTotals = nullptr;
    QWidget* Panel2 = nullptr;
    QMenu* popup = nullptr;

    // The header rows, their widgets children of `window` and bound to dsJV.
    QLayout* buildHeader(QWidget& window);
    // The bottom panel "Panel2", a child of `window`; Help stays disabled.
    QWidget* buildBottomPanel(QWidget& window);
};

}  // namespace vorlix::ledger

/*
 * Builds the widgets both bank windows share and hands them back for the caller to place or
 * extend. The widgets get a Qt parent, which deletes them along with the window.
 */
#include "banks/BankWindowParts.h"

#include "banks/BankCombo.h"
#include "ui/dialogs/Dialogs.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QTableView>

namespace vorlix::banks {

namespace {
constexpr int kRowsShown = 12;
}

BankPanel bankPanel(QWidget& window) {
    auto* top = new QWidget(&window);
    top->setObjectName("Panel1");
    auto* row = new QHBoxLayout(top);
    auto* label = new QLabel(_("Bank:"), top);
    auto* combo = new BankCombo(top);
    label->setBuddy(combo);
    row->addWidget(label);
    row->addWidget(combo);
    return {top, row, combo};
}

QSize twelveRowsSize(const QWidget& window, const QTableView& grid) {
    // With a header of 25 and rows of 17 this is 25 + 12 * 17 + 4 = 233; a window 480 high holding
    // a grid of 400 then becomes 480 - 400 + 233 = 313 high.
    const int rows = grid.horizontalHeader()->height() + kRowsShown * grid.verticalHeader()->defaultSectionSize() + 4;
    return {window.width(), window.height() - grid.height() + rows};
}

QMenuBar* bankMenuBar(QWidget& window) {
    auto* bar = new QMenuBar(&window);
    bar->setObjectName("MainMenu1");
    // The window must already have its layout, which is what holds the bar.
    window.layout()->setMenuBar(bar);
    QAction* exit = bar->addMenu(_("&File"))->addAction(_("E&xit"));
    exit->setObjectName("mnuExit");
    QObject::connect(exit, &QAction::triggered, &window, &QWidget::close);
    return bar;
}

void addBankHelpMenu(QMenuBar& bar, const char* name, const QString& text, int helpContext) {
    QAction* help = bar.addMenu(_("&Help"))->addAction(text);
    help->setObjectName(name);
    QObject::connect(help, &QAction::triggered, &bar, [helpContext] {
        ui::dialogs().information(_("Help is not available (context %1).").arg(helpContext));
    });
}

}  // namespace vorlix::banks

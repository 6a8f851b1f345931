/*
 * Assembles the invoice lines part of a payment window from free functions that keep no window
 * state. The window makes the grid, describes its columns and starts the menu with the head items,
 * may add items of its own, and then finishes the menu, which also ties it to the grid. The
 * remaining functions arrange the grid and buttons, work out a window size, and translate between
 * the grid's current column and a field name.
 */
#include "ledger/common/PaymentLinesPanel.h"

#include "shell/Globals.h"
#include "ui/controls/DBGrid.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace vorlix::ledger {

ui::DBGrid* makeLinesGrid(QWidget& panel, ui::DataSource& lines, QObject& keys) {
    auto* grid = new ui::DBGrid(&panel);
    grid->setObjectName("DBGrid1");
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    // The filter gets the grid's events before the grid does, so `keys` can take a key away from
    // it.
    grid->installEventFilter(&keys);
    grid->setDataSource(&lines);
    return grid;
}

ui::GridColumn linesColumn(const char* field, const QString& title, int width) {
    ui::GridColumn c;
    c.fieldName = field;
    c.title = title;
    c.width = ui::scaled(width, shell::ScreenScale);
    return c;
}

QAction* addLinesMenuHead(QMenu& menu, QObject& owner, const std::function<void()>& newLine,
                          const std::function<void()>& deleteLine, const std::function<void()>& autoCreate) {
    QAction* outstanding = menu.addAction(_("Outstanding"));
    outstanding->setCheckable(true);
    // Ticked before the action is returned, so a handler the caller connects afterwards isn't
    // called for this first change.
    outstanding->setChecked(true);
    menu.addSeparator();
    menu.addAction(_("New"), QKeySequence("Ctrl+Ins"), &owner, newLine);
    menu.addAction(_("Delete"), QKeySequence("Ctrl+Del"), &owner, deleteLine);
    menu.addAction(_("AutoCreate"), &owner, autoCreate);
    menu.addSeparator();
    return outstanding;
}

// Call this after all other items are added: the loop gives shortcuts to the grid only for the
// actions in the menu at that moment.
void finishLinesMenu(QMenu& menu, ui::DBGrid& grid, QObject& owner, const std::function<void()>& showInvoice,
                     const std::function<bool()>& posted) {
    menu.addAction(_("Invoice"), &owner, showInvoice);
    for (QAction* action : menu.actions()) {
        // The shortcuts work only while the grid or a child such as its cell editor has the focus,
        // so they don't fire from elsewhere in the window.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        grid.addAction(action);
    }
    grid.setContextMenuPolicy(Qt::CustomContextMenu);
    QMenu* shown = &menu;
    ui::DBGrid* on = &grid;
    QObject::connect(&grid, &QWidget::customContextMenuRequested, &owner,
                     [shown, on, posted](const QPoint& at) {
                         if (!posted())
                             ui::popupUnder(*shown, on->menuAnchor());
                     });
}

void layOutLines(QWidget& panel, ui::DBGrid& grid, std::initializer_list<QPushButton*> buttons) {
    auto* side = new QVBoxLayout;
    for (QPushButton* b : buttons)
        side->addWidget(b);
    side->addStretch();
    // The layout installs itself on the panel, which must not have one already.
    auto* line = new QHBoxLayout(&panel);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(&grid, 1);
    line->addLayout(side);
}

QString currentLinesField(const ui::DBGrid& grid) {
    const int column = grid.currentIndex().column();
    // An invalid current index has column -1, which must not reach the column list.
    return column < 0 ? QString() : grid.columns()[size_t(column)].fieldName;
}

// Works from the grid's present size, so the grid must already be laid out. The width only grows,
// while the height may also shrink. For example, 10 rows of 20 with a frame of 1 want 202; with a
// viewport 200 high, a window of 600 becomes 602. Columns needing 620 in a grid 500 wide add 120
// to the width.
QSize sizeShowingLines(const QSize& window, const ui::DBGrid& grid, int rows) {
    const int rowHeight = grid.verticalHeader()->defaultSectionSize();
    const int gridWidth = grid.columnsWidth() + grid.verticalHeader()->width() + 2 * grid.frameWidth() +
                          grid.verticalScrollBar()->sizeHint().width();
    const int wanted = rowHeight * rows + 2 * grid.frameWidth();
    return QSize(window.width() + qMax(0, gridWidth - grid.width()),
                 window.height() + wanted - grid.viewport()->height());
}

bool inLinesGrid(const ui::DBGrid& grid, const QWidget* focus) {
    return focus != nullptr && (focus == &grid || grid.isAncestorOf(focus));
}

void focusLinesColumn(ui::DBGrid& grid, const QString& field) {
    grid.setFocus();
    // An unknown field leaves the current cell as it was, though the grid still has the focus. A
    // negative current row is raised to 0.
    for (int c = 0; c < grid.columnCount(); ++c)
        if (grid.columns()[size_t(c)].fieldName == field)
            grid.setCurrentIndex(grid.model()->index(qMax(0, grid.datasetModel().currentRow()), c));
}

bool explainReadOnlyLineCell(const QString& field) {
    // Built once, so the table holds untranslated texts that are only marked with N_; the
    // translation is looked up each time a message is shown.
    static const QHash<QString, std::pair<const char*, const char*>> readOnly{
        {"InvoiceDate",
         {N_("Invoice Date is read-only on the payment..."),
          N_("This is the invoice date for the selected invoice.")}},
        {"DueDate",
         {N_("Due Date is read-only on the payment..."),
          N_("This is the due date for the selected invoice.")}},
        {"InvoiceAmount",
         {N_("Invoice Amount is read-only on the payment..."),
          N_("This is the invoice amount for the selected invoice.")}},
        {"Owing",
         {N_("Amount Owing is read-only on the payment..."),
          N_("This is the amount owing for the selected invoice.")}},
        {"DiscountAmount",
         {N_("Discount Amount is read-only on the payment..."),
          N_("This is the potential discount amount for the selected invoice.")}},
    };
    if (!readOnly.contains(field))
        return false;
    // Indexing a const QHash returns a copy, which this reference keeps alive until the end of the
    // function.
    const auto& texts = readOnly[field];
    ui::dialogs().information(_(texts.first) + "\n\n" + _(texts.second));
    return true;
}

}  // namespace vorlix::ledger

/*
 * Builds the column of line buttons beside a grid and binds the same two callbacks to the grid's
 * shortcuts, either through a pop-up menu or through bare actions. The callbacks are copied into
 * the connections, so the caller's function objects need not outlive the call.
 */
#include "ledger/common/DocumentLineButtons.h"

#include "ui/controls/DBGrid.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/language/Translate.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorlix::ledger {

namespace {

void addLineShortcuts(QWidget& window, ui::DBGrid& grid, const std::function<void()>& newLine,
                      const std::function<void()>& deleteLine) {
    for (const auto& [keys, run] : {std::pair{"Ctrl+Ins", newLine}, std::pair{"Ctrl+Del", deleteLine}}) {
        auto* action = new QAction(&grid);
        action->setShortcut(QKeySequence(keys));
        // The shortcut works while the focus is in the grid or a child of it, such as a cell
        // editor, and stays silent elsewhere in the window.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(action, &QAction::triggered, &window, [run] { run(); });
        grid.addAction(action);
    }
}

void addLineMenu(QWidget& window, ui::DBGrid& grid, const std::function<void()>& newLine,
                 const std::function<void()>& deleteLine, const LineMenu& menu) {
    auto* popup = new QMenu(&window);
    popup->addAction(_("New"), QKeySequence("Ctrl+Ins"), &window, newLine);
    popup->addAction(_("Delete"), QKeySequence("Ctrl+Del"), &window, deleteLine);
    if (!menu.extra.empty())
        popup->addSeparator();
    for (const LineCommand& command : menu.extra)
        popup->addAction(command.text, &window, command.run);
    // Runs after the extra items are added so that they get the same context. Adding the actions
    // to the grid makes their shortcuts work without the menu being open.
    for (QAction* action : popup->actions()) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        grid.addAction(action);
    }
    grid.setContextMenuPolicy(Qt::CustomContextMenu);
    // Copied because `menu` is only a reference, while the handler runs long after this function
    // returns. It must be set whenever the menu is shown: calling an empty std::function throws.
    const std::function<bool()> editable = menu.editable;
    QObject::connect(&grid, &QWidget::customContextMenuRequested, &window,
                     [&grid, popup, editable](const QPoint&) {
                         if (editable())
                             ui::popupUnder(*popup, grid.menuAnchor());
                     });
}

}  // namespace

DocumentLineButtons placeLineButtons(QWidget& window, QWidget& panel, ui::DBGrid& grid,
                                     const std::function<void()>& newLine,
                                     const std::function<void()>& deleteLine,
                                     const std::vector<LineCommand>& extra, const LineMenu& menu) {
    auto* side = new QVBoxLayout;
    const auto button = [&](const char* name, const QString& text, const std::function<void()>& run) {
        auto* b = new QPushButton(text, &panel);
        b->setObjectName(name);
        QObject::connect(b, &QPushButton::clicked, &window, [run] { run(); });
        side->addWidget(b);
        return b;
    };
    DocumentLineButtons b{};
    b.btnNew = button("btnNew", _("New line"), newLine);
    b.btnDelete = button("btnDelete", _("Delete line"), deleteLine);
    for (const LineCommand& command : extra)
        button(command.name, command.text, command.run);
    side->addStretch();
    // One or the other, not both: two actions with Ctrl+Ins on the same grid would be ambiguous to
    // Qt, and neither would trigger.
    if (menu.shown)
        addLineMenu(window, grid, newLine, deleteLine, menu);
    else
        addLineShortcuts(window, grid, newLine, deleteLine);

    auto* row = new QHBoxLayout(&panel);
    row->setContentsMargins(0, 0, 0, 0);
    // The stretch of 1 gives spare width to the grid, and the layout makes the grid a child of
    // `panel`.
    row->addWidget(&grid, 1);
    row->addLayout(side);
    return b;
}

}  // namespace vorlix::ledger

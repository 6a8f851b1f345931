#include "inventory/common/ItemLineButtons.h"

#include "ui/controls/DBGrid.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/language/Translate.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorlix::inventory {

ItemLineButtons placeItemLineButtons(QWidget& window, QWidget& panel, ui::DBGrid& grid,
                                     const std::function<void()>& newLine,
                                     const std::function<void()>& deleteLine,
                                     const std::function<bool()>& editable) {
    ItemLineButtons b{};
    b.btnNew = new QPushButton(_("New line"), &panel);
    b.btnNew->setObjectName("btnNew");
    b.btnDelete = new QPushButton(_("Delete line"), &panel);
    b.btnDelete->setObjectName("btnDelete");
    QObject::connect(b.btnNew, &QPushButton::clicked, &window, [newLine] { newLine(); });
    QObject::connect(b.btnDelete, &QPushButton::clicked, &window, [deleteLine] { deleteLine(); });

    auto* popup = new QMenu(&window);
    popup->addAction(_("New"), QKeySequence("Ctrl+Ins"), &window, newLine);
    popup->addAction(_("Delete"), QKeySequence("Ctrl+Del"), &window, deleteLine);
    for (QAction* action : popup->actions()) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        grid.addAction(action);
    }
    grid.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&grid, &QWidget::customContextMenuRequested, &window,
                     [&grid, popup, editable](const QPoint& at) {
                         if (editable())
                             ui::popupUnder(*popup, grid.menuAnchor());
                     });

    auto* side = new QVBoxLayout;
    side->addWidget(b.btnNew);
    side->addWidget(b.btnDelete);
    side->addStretch();
    auto* row = new QHBoxLayout(&panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(&grid, 1);
    row->addLayout(side);
    return b;
}

}  // namespace vorlix::inventory

// The item line grid's keys and picker: see ItemLineGrid.h.
#include "inventory/common/ItemLineGrid.h"

#include "engine/Field.h"
#include "engine/Table.h"
#include "ledger/common/DocumentLineGrid.h"
#include "ui/controls/DBGrid.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/language/Translate.h"
#include "ui/pickers/Pickers.h"

#include <QKeyEvent>

namespace vorlix::inventory {

using engine::DatasetState;

ItemLineGrid::ItemLineGrid(ui::DBGrid& grid, engine::Table& lines, ui::DataSource& source,
                           ledger::DocumentLineGrid& navigation)
    : grid_(grid), lines_(lines), source_(source), navigation_(navigation) {}

bool ItemLineGrid::inItemColumn() const {
    const QString field = navigation_.currentField();
    return field == "ItemNo" || field == "ItemDescription";
}

void ItemLineGrid::pickItem(const QString& firstKey) {
    if (!inItemColumn())
        return;
    ui::PickRequest request;
    request.kind = "Item";
    request.caption = _("Item");
    request.currentId = lines_.isEmpty() ? QVariant() : lines_.fieldByName("ItemID").value();
    request.firstKey = firstKey;
    request.order = navigation_.currentField() == "ItemNo" ? "ItemNo" : "ItemDescription1";
    const std::optional<QVariant> chosen = ui::pick(request, ui::currentCellRect(grid_));
    if (!chosen)
        return;
    source_.guarded([&] {
        if (lines_.isEmpty() && lines_.state() == DatasetState::Browse)
            lines_.append();
        else if (lines_.state() == DatasetState::Browse)
            lines_.edit();
        lines_.fieldByName("ItemID").setValue(*chosen);
    });
}

bool ItemLineGrid::key(QKeyEvent* event) {
    const bool itemColumn = inItemColumn();
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && itemColumn && (event->modifiers() & Qt::ControlModifier))
        return true;  // swallowed
    if (navigation_.navigationKey(event))
        return true;
    if (itemColumn && event->key() == Qt::Key_Delete) {
        source_.guarded([this] {
            if (lines_.state() == DatasetState::Browse)
                lines_.edit();
            lines_.fieldByName("ItemID").clear();
        });
        return true;
    }
    if (itemColumn && ledger::typesCharacter(event) && event->text().at(0).isPrint()) {
        pickItem(event->text());
        return true;
    }
    return false;
}

}  // namespace vorlix::inventory

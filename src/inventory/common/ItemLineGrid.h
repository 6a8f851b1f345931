// The item columns of an entry window's lines grid whose lines carry an
// `ItemID` shown in the "ItemNo" and "ItemDescription" columns: the item picker
// (also from a typed key), Delete clearing the item; the other keys as every
// lines grid has them.
#pragma once

#include <QString>

class QKeyEvent;

namespace vorlix::engine {
class Table;
}

namespace vorlix::ui {
class DBGrid;
class DataSource;
}  // namespace vorlix::ui

namespace vorlix::ledger {
class DocumentLineGrid;
}

namespace vorlix::inventory {

class ItemLineGrid {
  public:
    ItemLineGrid(ui::DBGrid& grid, engine::Table& lines, ui::DataSource& source,
                 ledger::DocumentLineGrid& navigation);

    // The item picker for the current line, only from an item column; `firstKey` is a typed key.
    void pickItem(const QString& firstKey = {});
    // A key pressed in the grid; true when handled here.
    bool key(QKeyEvent* event);

  private:
    bool inItemColumn() const;

    ui::DBGrid& grid_;
    engine::Table& lines_;
    ui::DataSource& source_;
    ledger::DocumentLineGrid& navigation_;
};

}  // namespace vorlix::inventory

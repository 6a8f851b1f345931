// The keyboard and item-picker handling of an entry window's line grid whose
// lines carry an `ItemID` shown in the "ItemNo" and "ItemDescription" columns:
// new and delete line, the item picker (also from a typed key), Delete clearing
// the item, Enter moving on (appending a line after the last), Page Down
// appending, Shift+Tab from the first cell back to the header.
#pragma once

#include <QString>

class QKeyEvent;
class QWidget;

namespace vorlix::engine {
class Table;
}

namespace vorlix::ui {
class DBGrid;
class DataSource;
}  // namespace vorlix::ui

namespace vorlix::inventory {

class ItemLineGrid {
  public:
    // `backTab` takes the focus on Shift+Tab from the first cell of the first line.
    ItemLineGrid(ui::DBGrid& grid, engine::Table& lines, ui::DataSource& source, QWidget& backTab);

    void newLine();     // a new line at the end, its first column current
    void deleteLine();  // the current line
    // The item picker for the current line, only from an item column; `firstKey` is a typed key.
    void pickItem(const QString& firstKey = {});
    // A key pressed in the grid; true when handled here.
    bool key(QKeyEvent* event);
    // Page Down outside the grid: the first line, or a new one when there is none.
    void enterLines();

  private:
    int currentColumn() const;
    bool inItemColumn() const;
    void moveToNextCell();

    ui::DBGrid& grid_;
    engine::Table& lines_;
    ui::DataSource& source_;
    QWidget& backTab_;
};

}  // namespace vorlix::inventory

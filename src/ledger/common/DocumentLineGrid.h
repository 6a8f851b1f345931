// The keyboard of an entry window's lines grid, whatever its lines hold: new
// and delete line, Enter moving on (storing the line and appending one after
// the last), Page Down appending, Shift+Tab from the first cell back to the
// header, Page Down outside the grid entering the lines. The columns with a
// picker are the window's own.
#pragma once

#include <QString>
#include <functional>

class QKeyEvent;
class QWidget;

namespace vorlix::engine {
class Table;
}

namespace vorlix::ui {
class DBGrid;
class DataSource;
}  // namespace vorlix::ui

namespace vorlix::ledger {

class DocumentLineGrid {
  public:
    // `backTab` names the header control that takes the focus on Shift+Tab from the first cell.
    DocumentLineGrid(ui::DBGrid& grid, engine::Table& lines, ui::DataSource& source,
                     std::function<QWidget*()> backTab);

    // Where Enter goes from a column instead of the next one (a field name); empty for the next one.
    std::function<QString(const QString& field)> jumpFrom;

    void newLine();     // a new line at the end, its first column current
    void deleteLine();  // the current line
    // Enter: the next cell, or the line stored and the next line (a new one after the last).
    void moveToNextCell();
    // Enter, Page Down and Shift+Tab from the first cell; true when handled here.
    bool navigationKey(QKeyEvent* event);
    // Page Down outside the grid: the first line, or a new one when there is none.
    void enterLines();

    QString currentField() const;  // empty without a current column
    void goToColumn(const QString& field);

  private:
    ui::DBGrid& grid_;
    engine::Table& lines_;
    ui::DataSource& source_;
    std::function<QWidget*()> backTab_;
};

// A key that types a character (not a control key, not with Ctrl).
bool typesCharacter(const QKeyEvent* event);

}  // namespace vorlix::ledger

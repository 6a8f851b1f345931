// What every list window has around its grid, built once: the button bar with
// the filter-off image, the caption that says "(Filtered)", the first showing
// sized to a number of grid rows (a double-click on the bar restores that size),
// the bold title of the column the list is sorted by, and a click on a title
// that sorts by that column, opens the filter dialog or, on any other column,
// opens Sort by.
#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <functional>
#include <map>
#include <set>

class QAction;
class QHBoxLayout;
class QMenu;
class QPushButton;
class QToolButton;
class QWidget;

namespace vorlix::ui {

class DBGrid;

class ListWindowFrame : public QObject {
  public:
    // The window's captions without and with a filter in force, both already translated.
    struct Captions {
        QString plain;
        QString filtered;
    };

    // `window` and `grid` must outlive the frame (make it a child of the window).
    ListWindowFrame(QWidget& window, DBGrid& grid, Captions captions);

    // The bar; the window places it above the grid.
    QWidget* buttonBar() const { return bar_; }
    // A new widget with the bar above the grid, edge to edge: the window's
    // central widget once the bar is filled.
    QWidget* body();
    // A bar button that leaves the focus in the grid and runs `handler`.
    QPushButton* addButton(const char* name, const QString& text, std::function<void()> handler);
    // The filter-off image ("imgFilterOff"), next in the bar and hidden until a
    // filter is in force; a click runs `handler`.
    QToolButton* addFilterOffImage(std::function<void()> handler);
    void addStretch();
    // Any other control of the bar, next in line.
    void addWidget(QWidget* widget);

    // Shows the filter state: the tick of `filterItem`, the caption and the image.
    void showFiltered(bool on);
    void setFilterItem(QAction* filterItem) { filterItem_ = filterItem; }
    bool filtered() const;

    // First call while the window is visible only: sets the window's height so
    // the grid shows `rows` rows and remembers the size. Call it from the
    // window's show handler.
    void fitRowsOnFirstShow(int rows);
    void restoreSize();

    // The columns that have an order, each with its Sort by item; a title click
    // on one triggers its item once the click has ended, on any other column it
    // opens `sortBy` under that title.
    void setSortColumns(std::map<int, QAction*> sorts, QMenu* sortBy);
    // Columns whose title click runs `openFilter` once the click has ended.
    void setFilterColumns(std::set<int> columns, std::function<void()> openFilter);
    // What a click on `column`'s title does.
    void clickTitle(int column);
    // Bold title on `column` (none for -1), normal on every other column.
    void showSortColumn(int column);

  private:
    QWidget& window_;
    DBGrid& grid_;
    Captions captions_;
    QWidget* bar_;
    QHBoxLayout* row_;
    QToolButton* filterOff_ = nullptr;
    QPointer<QAction> filterItem_;
    std::map<int, QAction*> sorts_;
    std::set<int> filterColumns_;
    std::function<void()> openFilter_;
    QPointer<QMenu> sortBy_;
    QSize firstSize_;
};

}  // namespace vorlix::ui

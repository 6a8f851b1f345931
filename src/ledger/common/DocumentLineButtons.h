// The line commands beside an entry window's lines grid: "New line", "Delete
// line" and the window's own buttons under them, with New (Ctrl+Ins) and Delete
// (Ctrl+Del) on the grid, and, where the window has one, the grid's pop-up
// with those two and its own items, offered while the document can still change.
#pragma once

#include <QString>
#include <functional>
#include <vector>

class QPushButton;
class QWidget;

namespace vorlix::ui {
class DBGrid;
}

namespace vorlix::ledger {

struct LineCommand {
    const char* name;  // the button's object name; unused in the pop-up
    QString text;
    std::function<void()> run;
};

struct LineMenu {
    bool shown = false;                // without it, Ctrl+Ins and Ctrl+Del alone
    std::function<bool()> editable;    // the pop-up opens only while true
    std::vector<LineCommand> extra;    // after a separator
};

struct DocumentLineButtons {
    QPushButton *btnNew, *btnDelete;
};

// Lays `grid` out in `panel` with the buttons beside it: New and Delete run
// `newLine` and `deleteLine`, then a button for each of `extra`; the pop-up
// (a child of `window`) as `menu` says.
DocumentLineButtons placeLineButtons(QWidget& window, QWidget& panel, ui::DBGrid& grid,
                                     const std::function<void()>& newLine,
                                     const std::function<void()>& deleteLine,
                                     const std::vector<LineCommand>& extra, const LineMenu& menu);

}  // namespace vorlix::ledger

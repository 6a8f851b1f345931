// The foot of an entry window whose fields stand on tab pages (an item, a
// customer or vendor, the company): the pages above, and below them "&OK",
// "&Cancel" and "&Help" ("btnOK", "btnCancel", "btnHelp") on the button panel.
#pragma once

#include <functional>

class QPushButton;
class QWidget;

namespace vorlix::ui {

struct PagedEntryActions {
    std::function<void()> ok, cancel, help;
    std::function<void()> panelDoubleClicked;  // the window takes back its first size
};

struct PagedEntryButtons {
    QPushButton *btnOK, *btnCancel, *btnHelp;
};

// Lays `pages` and the button panel out in a new layout of `window`.
PagedEntryButtons addPagedEntryFoot(QWidget& window, QWidget* pages, const PagedEntryActions& actions);

}  // namespace vorlix::ui

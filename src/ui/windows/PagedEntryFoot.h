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

// The same for a window with the members of those names: its pages
// PageControl1, the buttons btnOK, btnCancel and btnHelp it keeps, and the
// handlers btnOKClick, btnCancelClick, btnHelpClick and Panel2DblClick.
template <class Window>
void addPagedEntryFoot(Window& window) {
    const PagedEntryButtons buttons = addPagedEntryFoot(
        window, window.PageControl1,
        {[&window] { window.btnOKClick(); }, [&window] { window.btnCancelClick(); },
         [&window] { window.btnHelpClick(); }, [&window] { window.Panel2DblClick(); }});
    window.btnOK = buttons.btnOK;
    window.btnCancel = buttons.btnCancel;
    window.btnHelp = buttons.btnHelp;
}

}  // namespace vorlix::ui

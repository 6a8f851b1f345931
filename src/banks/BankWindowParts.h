// What the bank book and the bank reconciliation build alike: the top panel
// with the bank combo, the menu bar with its File, View and Help menus, and
// the first height, which shows twelve grid rows.
#pragma once

#include "ui/language/Translate.h"
#include "ui/windows/ListMenuItems.h"

#include <QKeySequence>
#include <QMenuBar>
#include <QSize>

class QHBoxLayout;
class QTableView;

namespace vorlix::banks {

class BankCombo;

struct BankPanel {
    QWidget* panel;    // "Panel1"
    QHBoxLayout* row;  // further buttons go on after the combo
    BankCombo* combo;
};

// A "Bank:" label and its combo in a new top panel of `window`.
BankPanel bankPanel(QWidget& window);

// `window`'s size with `grid` cut or grown to show twelve rows.
QSize twelveRowsSize(const QWidget& window, const QTableView& grid);

// A menu bar "MainMenu1" on `window`'s layout with File > Exit.
QMenuBar* bankMenuBar(QWidget& window);

// The View menu: Source, JV and Refresh (F5), run by the window's handlers of those names.
template <class Window>
void addBankViewMenu(QMenuBar& bar, Window& window) {
    const ui::ListMenuItems<Window> items(window);
    QMenu* view = bar.addMenu(_("&View"));
    items.item(view, "mnuSource", _("&Source"), &Window::mnuSourceClick);
    items.item(view, "mnuJV", _("&JV"), &Window::mnuJVClick);
    items.item(view, "mnuRefresh", _("&Refresh"), &Window::mnuRefreshClick)->setShortcut(QKeySequence(Qt::Key_F5));
}

// The Help menu with its one item `name`, saying help is not available.
void addBankHelpMenu(QMenuBar& bar, const char* name, const QString& text, int helpContext);

}  // namespace vorlix::banks

// The main window's menu tree: every item with its caption, help context and
// handler name. Items carry the handler name in the property "handler" and the
// help context in "helpContext"; the window connects them by those names.
#pragma once

#include <QList>

class QAction;
class QMenu;
class QMenuBar;

namespace vorlix::shell {

struct MainMenu {
    QMenu* mnuFile = nullptr;
    QList<QMenu*> moduleMenus;  // A&P, A&R, &GL, &Inventory, &Sales Analysis, Ge&neral
    QMenu* mnuBackupGroup = nullptr;
    QMenu* mnuCompanies = nullptr;
    QAction* mnuNewCompany = nullptr;
    QAction* mnuOrganizeCompanies = nullptr;
    QAction* mnuBanks = nullptr;
    QAction* mnuCompanyName = nullptr;
    QAction* mnuToolbarText = nullptr;
    QAction* mnuConfirmExit = nullptr;
    QAction* mnuHideDesktopIconsWhenActive = nullptr;
    QAction* mnuHelpTopics = nullptr;
    QAction* mnuAbout = nullptr;
};

// Fills `bar` with the File, View and Help menus. The companies submenu holds
// its three fixed items; the company entries are added by the window.
MainMenu buildMainMenu(QMenuBar* bar);

// The handler name an item was given ("mnuVendorsClick"); empty for submenus.
QString handlerOf(const QAction* item);

}  // namespace vorlix::shell

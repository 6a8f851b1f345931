/*
 * Builds the menu tree from the top down: buildMainMenu makes the three top menus, and the build
 * functions fill them through item and submenu. Nothing is connected here; an item carries only a
 * handler name, derived from its object name, for the window to look up later. Entries the window
 * must reach again are stored in the MainMenu passed along as `out`, and the rest can be found by
 * object name. The menus belong to the bar, so the pointers in the result are valid only while the
 * bar and its menus live.
 */
#include "shell/mainwindow/MainMenuBuilder.h"

#include "ui/language/Translate.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace vorlix::shell {

namespace {

// Captions stay English here: translateComponent translates the whole window.
QAction* item(QMenu* menu, const char* name, const char* caption, int helpContext = 0) {
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    QString handler = QString::fromLatin1(name);
    // The object name keeps its suffix while the handler loses it, so names stay distinct and the
    // command is shared: "mnuItems_AR" is the object name, but its handler becomes
    // "mnuItemsClick", the same as for "mnuItems".
    action->setObjectName(handler);
    // Two items share a handler (AR > Other > Items and Inventory > Items).
    if (handler.endsWith("_AR"))
        handler.chop(3);
    action->setProperty("handler", handler + "Click");
    // Zero means no help context: the property is then left unset rather than stored as 0.
    if (helpContext)
        action->setProperty("helpContext", helpContext);
    return action;
}

QMenu* submenu(QMenu* parent, const char* name, const char* caption, int helpContext = 0) {
    QMenu* menu = parent->addMenu(QString::fromUtf8(caption));
    menu->setObjectName(QString::fromLatin1(name));
    // The menu and the action that stands for it in the parent get the same name, so a search by
    // name must also give the type. No handler is set, which is how handlerOf tells a submenu from
    // an item.
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    if (helpContext)
        menu->menuAction()->setProperty("helpContext", helpContext);
    return menu;
}

// The starting state is set before a caller can connect to the action, so it runs no handler.
QAction* tick(QAction* action, bool checked) {
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

void buildPayables(QMenu* menu) {
    item(menu, "mnuVendors", "&Vendors", 110);
    item(menu, "mnuAPInvoices", "&Invoices", 120);
    item(menu, "mnuCheques", "&Payments", 130);
    item(submenu(menu, "mnuAPOther", "&Other", 140), "mnuVendorTypes", "Vendor &Types", 140);
    menu->addSeparator();
    item(menu, "mnuAPReports", "&Reports", 101);
}

void buildReceivables(QMenu* menu) {
    item(menu, "mnuCustomers", "&Customers", 210);
    item(menu, "mnuARInvoices", "&Invoices", 220);
    item(menu, "mnuPayments", "&Payments", 230);
    QMenu* other = submenu(menu, "mnuAROther", "&Other", 240);
    item(other, "mnuSalesmen", "&Salesmen", 240);
    item(other, "mnuCustomerTypes", "Customer &Types", 250);
    // Opens the same window as Items under Inventory, so both carry help context 710; change the
    // two together.
    item(other, "mnuItems_AR", "&Items", 710);
    item(other, "mnuTaxes", "Ta&xes", 270);
    menu->addSeparator();
    item(menu, "mnuARReports", "&Reports", 201);
}

void buildLedger(QMenu* menu) {
    item(menu, "mnuAccounts", "&Accounts", 310);
    item(menu, "mnuJVs", "&JVs", 320);
    item(menu, "mnuBudget", "&Budget", 330);
    menu->addSeparator();
    item(menu, "mnuGLTotals", "&Totals", 340);
    item(menu, "mnuGLHistory", "&History", 350);
    item(menu, "mnuGLCharts", "&Charts");
    menu->addSeparator();
    item(menu, "mnuGLReports", "&Reports", 301);
}

void buildInventory(QMenu* menu) {
    item(menu, "mnuItems", "&Items", 710);
    // Access keys must differ within one menu: R belongs to Reports here, so Receipts takes C.
    item(menu, "mnuReceipts", "Re&ceipts", 720);
    item(menu, "mnuAdjustments", "&Adjustments", 730);
    QMenu* other = submenu(menu, "mnuInvOther", "&Other", 760);
    item(other, "mnuItemTypes", "Item &Types", 760);
    item(other, "mnuItemSubtypes", "Item &Subtypes", 761);
    item(other, "mnuWarehouses", "&Warehouses", 770);
    menu->addSeparator();
    item(menu, "mnuInvTotals", "&Totals", 740);
    item(menu, "mnuInvHistory", "&History", 750);
    menu->addSeparator();
    item(menu, "mnuInvReports", "&Reports", 701);
}

void buildSalesAnalysis(QMenu* menu) {
    item(menu, "mnuSalesCharts", "&Charts", 453);
    item(menu, "mnuSalesHistory", "&History", 451);
    menu->addSeparator();
    item(menu, "mnuSalesReports", "&Reports", 452);
}

void buildGeneral(QMenu* menu, MainMenu& out) {
    item(menu, "mnuYourCompany", "&Your Company", 410);
    out.mnuBanks = item(menu, "mnuBanks", "&Banks and Credit Cards", 420);
    item(menu, "mnuBankBook", "Ban&k Book", 440);
    item(menu, "mnuBankRec", "Bank &Reconciliation", 441);
    item(menu, "mnuCurrencies", "&Currencies", 430);
    menu->addSeparator();
    item(menu, "mnuPackRepair", "&Pack/Repair");
    item(menu, "mnuImport", "&Import");
    item(menu, "mnuSecurity", "&Security", 470);
    // Kept in `out` as a menu, unlike mnuBanks, which is kept as an action, because the two backup
    // items hang below it.
    out.mnuBackupGroup = submenu(menu, "mnuBackupGroup", "Back&up");
    item(out.mnuBackupGroup, "mnuBackupOptions", "&Options...", 472);
    item(out.mnuBackupGroup, "mnuBackup", "&Backup...", 472);
    item(menu, "mnuPurgeOldData", "Purge &Old Data");
    item(menu, "mnuSettings", "Se&ttings");
}

void buildFile(QMenu* file, MainMenu& out) {
    // Makes a module's submenu and records it before its items are added. The order of the calls
    // below therefore sets both the order on screen and the positions in moduleMenus: A&P is 0 and
    // Ge&neral is 5. Companies is made with submenu directly and stays out of that list.
    const auto module = [&](const char* name, const char* caption, int help) {
        QMenu* menu = submenu(file, name, caption, help);
        out.moduleMenus.append(menu);
        return menu;
    };
    buildPayables(module("mnuAP", "A&P", 100));
    buildReceivables(module("mnuAR", "A&R", 200));
    buildLedger(module("mnuGL", "&GL", 300));
    buildInventory(module("mnuInventory", "&Inventory", 700));
    buildSalesAnalysis(module("mnuSalesAnalysis", "&Sales Analysis", 450));
    buildGeneral(module("mnuGeneral", "Ge&neral", 400), out);
    file->addSeparator();
    out.mnuCompanies = submenu(file, "mnuCompanies", "&Companies");
    out.mnuNewCompany = item(out.mnuCompanies, "mnuNewCompany", "&New Company...");
    out.mnuOrganizeCompanies = item(out.mnuCompanies, "mnuOrganizeCompanies", "&Organize Companies...");
    // Ends the fixed part, so company entries appended later fall below the rule.
    out.mnuCompanies->addSeparator();
    file->addSeparator();
    item(file, "mnuExit", "E&xit");
}

void buildHelp(QMenu* help, MainMenu& out) {
    out.mnuHelpTopics = item(help, "mnuHelpTopics", "&Help");
    help->addSeparator();
    item(help, "mnuTechnicalSupport", "&Technical Support Info", 510);
    item(help, "mnuSupportSendEmail", "Free Support - Send &Email");
    // This item and the next are created with name and handler like the others but hidden, so code
    // that walks the menu still meets them.
    item(help, "mnuCustomizationSendEmail", "Customization - Send Email for &Quote")->setVisible(false);
    item(help, "mnuFeedbackSendEmail", "&Feedback - Send Email")->setVisible(false);
    QMenu* web = submenu(help, "mnuOnTheWeb", "Quenmar Software on the &Web");
    item(web, "mnuWebHome", "&Quenmar Software Home");
    item(web, "mnuWebProductHome", "&Vorlix Contable Home");
    item(web, "mnuWebDownload", "D&ownload Latest Version");
    item(web, "mnuWebCustomization", "C&ustomization");
    item(web, "mnuWebContact", "&Contact Quenmar Software");
    help->addSeparator();
    out.mnuAbout = item(help, "mnuAbout", "&About");
}

}  // namespace

// Takes a bar owned by the caller, which must not be null. Each call appends three more menus, so
// it is meant to run once per bar.
MainMenu buildMainMenu(QMenuBar* bar) {
    MainMenu out;
    QMenu* file = bar->addMenu("&File");
    file->setObjectName("mnuFile");
    out.mnuFile = file;
    buildFile(file, out);

    QMenu* view = bar->addMenu("&View");
    view->setObjectName("mnuView");
    out.mnuCompanyName = tick(item(view, "mnuCompanyName", "&Company Name"), true);
    out.mnuToolbarText = tick(item(view, "mnuToolbarText", "Toolbar &Text"), true);
    // Hidden from the menu but still ticked, so isChecked answers true until something unticks it.
    out.mnuToolbarText->setVisible(false);
    out.mnuConfirmExit = tick(item(view, "mnuConfirmExit", "Confirm E&xit"), false);
    out.mnuHideDesktopIconsWhenActive =
        tick(item(view, "mnuHideDesktopIconsWhenActive", "&Hide Desktop Icons (when active)"), false);

    QMenu* help = bar->addMenu("&Help");
    help->setObjectName("mnuHelp");
    buildHelp(help, out);
    return out;
}

// An unset property gives an empty string, but the item itself must not be null.
QString handlerOf(const QAction* item) { return item->property("handler").toString(); }

}  // namespace vorlix::shell

/*
 * Turns a handler name from a menu item or toolbar button into an open window. The caller looks
 * the name up with findModuleCommand, can ask moduleCommandAvailable whether the window is
 * registered, and passes the row to runModuleCommand, which checks the access right and picks an
 * opening routine by kind. Windows come from the window registry, which finds an open one or
 * creates it. The routines differ in what they reset beforehand, whether they run modally and who
 * deletes the window afterwards.
 */
#include "shell/mainwindow/ModuleCommands.h"

#include "shell/mainwindow/MenuWindow.h"
#include "shell/ShellContext.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <exception>
#include <iterator>

namespace vorlix::shell {

namespace {

using K = OpenKind;

// clang-format off
const ModuleCommand kCommands[] = {
    // Lists with a filter.
    {"mnuVendorsClick",        "Vendors",        N_("Vendors"),               "frmVendors",        K::List},
    {"mnuCustomersClick",      "Customers",      N_("Customers"),             "frmCustomers",      K::List},
    {"mnuAccountsClick",       "GLAccounts",     N_("GL Accounts"),           "frmGLAccounts",     K::List},
    {"mnuAPInvoicesClick",     "APInvoices",     N_("AP Invoices"),           "frmAPInvoices",     K::List},
    {"mnuChequesClick",        "APCheques",      N_("AP Payments"),           "frmAPCheques",      K::List},
    {"mnuPaymentsClick",       "ARPayments",     N_("AR Payments"),           "frmARPayments",     K::List},
    {"mnuARInvoicesClick",     "ARInvoices",     N_("AR Invoices"),           "frmARInvoices",     K::List},
    {"mnuJVsClick",            "JVs",            N_("JVs"),                   "frmJVs",            K::List},
    {"mnuBudgetClick",         "GLBudget",       N_("GL Budget"),             "frmGLBudget",       K::List},
    {"mnuGLTotalsClick",       "GLBalances",     N_("GL Totals"),             "frmGLBalances",     K::List},
    {"mnuGLHistoryClick",      "GLHistory",      N_("GL History"),            "frmGLHistory",      K::List},
    {"mnuItemsClick",          "Items",          N_("Items"),                 "frmItems",          K::List},
    {"mnuReceiptsClick",       "InvReceipts",    N_("Inventory Receipts"),    "frmInvReceipts",    K::List},
    {"mnuAdjustmentsClick",    "InvAdjustments", N_("Inventory Adjustments"), "frmInvAdjustments", K::List},
    {"mnuInvHistoryClick",     "InvHistory",     N_("Inventory History"),     "frmInvHistory",     K::List},
    // Windows without a filter.
    {"mnuYourCompanyClick",    "YourCompany",    N_("Your Company"),          "frmCompany",        K::Plain},
    {"mnuBanksClick",          "Banks",          N_("Banks"),                 "frmBanks",          K::Plain},
    {"mnuBankBookClick",       "BankBook",       N_("Bank Book"),             "frmBankBook",       K::Plain},
    {"mnuBankRecClick",        "BankRec",        N_("Bank Reconciliation"),   "frmBankRec",        K::Plain},
    {"mnuCurrenciesClick",     "Currencies",     N_("Currencies"),            "frmCurrencies",     K::Plain},
    {"mnuSecurityClick",       "Security",       N_("Security"),              "frmUsers",          K::Plain},
    {"mnuSalesmenClick",       "Salesmen",       N_("Salesmen"),              "frmSalesmen",       K::Plain},
    {"mnuCustomerTypesClick",  "CustomerTypes",  N_("Customer Types"),        "frmCusTypes",       K::Plain},
    {"mnuTaxesClick",          "Taxes",          N_("Taxes"),                 "frmTaxes",          K::Plain},
    {"mnuVendorTypesClick",    "VendorTypes",    N_("Vendor Types"),          "frmVendorTypes",    K::Plain},
    {"mnuItemTypesClick",      "ItemTypes",      N_("Item Types"),            "frmItemTypes",      K::Plain},
    {"mnuItemSubtypesClick",   "ItemSubtypes",   N_("Item Subtypes"),         "frmItemSubtypes",   K::Plain},
    {"mnuWarehousesClick",     "Warehouses",     N_("Warehouses"),            "frmWarehouses",     K::Plain},
    // Wizards.
    {"mnuAPReportsClick",      "APReports",      N_("AP Reports"),            "frmAPReports",      K::Wizard},
    {"mnuARReportsClick",      "ARReports",      N_("AR Reports"),            "frmARReports",      K::Wizard},
    {"mnuGLReportsClick",      "GLReports",      N_("GL Reports"),            "frmGLReports",      K::Wizard},
    {"mnuGLChartsClick",       "GLReports",      N_("GL Reports"),            "frmGLCharts",       K::Wizard},
    {"mnuInvReportsClick",     "InvReports",     N_("Inventory Reports"),     "frmInvReports",     K::Wizard},
    {"mnuSalesReportsClick",   "SalesReports",   N_("Sales Reports"),         "frmSalesReports",   K::Wizard},
    {"mnuSalesChartsClick",    "SalesCharts",    N_("Sales Charts"),          "frmSalesCharts",    K::Wizard},
    // Lists reached through their filter dialog.
    {"mnuInvTotalsClick",      "InvTotals",      N_("Inventory Totals"),      "frmInvTotals",      K::FilterFirst, "frmInvTotalsFilter"},
    {"mnuSalesHistoryClick",   "SalesHistory",   N_("Sales History"),         "frmSalesHistory",   K::FilterFirst, "frmSalesHistoryFilter"},
    // Dialogs created for each use.
    {"mnuPackRepairClick",     "PackRepair",     N_("Pack/Repair"),           "frmPack",           K::Modal},
    {"mnuImportClick",         "Import",         N_("Import"),                "frmImport",         K::Modal},
    {"mnuPurgeOldDataClick",   "Purge",          N_("Purge Old Data"),        "frmPurge",          K::Modal},
    {"mnuBackupClick",         "",               "",                      "frmBackup",         K::Modal},
    {"mnuBackupOptionsClick",  "",               "",                      "frmBackupOptions",  K::Modal},
};
// clang-format on

// Hourglass while a window is being found or created.
class WaitCursor {
public:
    // Override cursors form a stack in Qt, so this push needs exactly one restore.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { release(); }
    // Before a modal run: the dialog gets the normal cursor.
    void release() {
        // Guards against a second restore when the destructor follows an explicit release, which
        // would pop a cursor set by someone else.
        if (held_)
            QApplication::restoreOverrideCursor();
        held_ = false;
    }

private:
    bool held_ = true;
};

void centreOnScreen(QWidget* window) {
    // An available area of 1920 by 1040 has its centre at (959, 519) and a 400 by 300 window at
    // (199, 149), so the window moves to (760, 370). Without a screen it stays where it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

void bringUp(QWidget* window) {
    if (window->isMinimized())
        window->showNormal();
    window->show();
    window->raise();
    window->activateWindow();
}

// The list's own reset; like a refresh, its failure leaves the window as it is.
void resetQuietly(MenuWindow* window, bool existed) {
    // Only exceptions derived from std::exception stop here, and the window is still shown
    // afterwards.
    try {
        window->resetFromMenu(existed);
    } catch (const std::exception&) {
    }
}

void openListWindow(const ModuleCommand& command) {
    WaitCursor hourglass;
    ui::WindowRegistry& registry = ui::windowRegistry();
    // Asked before findOrCreate, after which the window would be found either way.
    const bool existed = registry.find(command.window) != nullptr;
    QWidget* window = registry.findOrCreate(command.window);
    if (!window)
        return;
    auto* menuWindow = dynamic_cast<MenuWindow*>(window);
    if (menuWindow && command.kind == K::List)
        resetQuietly(menuWindow, existed);
    // Goes to every Plain window that implements MenuWindow; the base version does nothing, so
    // only a window that overrides it reacts.
    if (menuWindow && command.kind == K::Plain)
        menuWindow->SetDefaultBankID();
    // show() on a visible window raises no show event, so the handler is called directly. A
    // minimized window also counts as visible to Qt; it is left out here and restored by bringUp.
    if (menuWindow && window->isVisible() && !window->isMinimized())
        menuWindow->FormShow();
    bringUp(window);
}

void openWizard(const ModuleCommand& command) {
    QWidget* window = nullptr;
    {
        // The block ends the hourglass before the window is shown.
        WaitCursor hourglass;
        window = ui::windowRegistry().findOrCreate(command.window);
    }
    if (window) {
        window->show();
        window->raise();
    }
}

void runDialog(QWidget* window) {
    // A window that is not a QDialog cannot run modally, so it is shown and the call returns at
    // once.
    if (auto* dialog = qobject_cast<QDialog*>(window))
        ui::dialogs().runModal(*dialog);
    else
        bringUp(window);
}

void openFilterFirst(const ModuleCommand& command) {
    WaitCursor hourglass;
    ui::WindowRegistry& registry = ui::windowRegistry();
    // The old list is closed first so that it does not stand behind the filter with rows from the
    // previous choice.
    if (QWidget* list = registry.find(command.window); list && list->isVisible())
        list->close();
    QWidget* filter = registry.find(command.filterWindow);
    if (filter) {
        // Only a filter that was already there is reset; a new one starts in its initial state.
        if (auto* menuWindow = dynamic_cast<MenuWindow*>(filter))
            resetQuietly(menuWindow, true);
    } else {
        filter = registry.findOrCreate(command.filterWindow);
    }
    if (!filter)
        return;
    centreOnScreen(filter);
    hourglass.release();
    runDialog(filter);
    // Looked up again because the list may have been closed, or opened from the filter, during the
    // modal run. If the user cancelled, there may be none to activate.
    if (QWidget* list = registry.find(command.window); list && list->isVisible())
        list->activateWindow();
}

void openModal(const ModuleCommand& command) {
    WaitCursor hourglass;
    // A guarded pointer, since the dialog may be deleted while it runs; it then reads as null and
    // the delete below is skipped.
    QPointer<QWidget> dialog = ui::windowRegistry().findOrCreate(command.window);
    hourglass.release();
    if (!dialog)
        return;
    runDialog(dialog);
    // A window that is not a QDialog is still open at this point, because runDialog did not wait
    // for it, so it must not be deleted.
    if (dialog && qobject_cast<QDialog*>(dialog.data()))
        delete dialog.data();  // created for this use only
}

}  // namespace

// The match is exact and case-sensitive. Null means the handler is not a module command, as with
// "mnuExitClick" or "btnReportsClick", and must be checked before the row is used. The row itself
// is static and stays valid.
const ModuleCommand* findModuleCommand(const QString& handler) {
    for (const ModuleCommand& command : kCommands)
        if (handler == QLatin1String(command.handler))
            return &command;
    return nullptr;
}

bool moduleCommandAvailable(const ModuleCommand& command) {
    // A FilterFirst command opens its filter window first, so that is the one that has to be
    // registered.
    const char* window = command.kind == K::FilterFirst ? command.filterWindow : command.window;
    return ui::windowRegistry().hasWindow(window);
}

void runModuleCommand(const ModuleCommand& command) {
    // An empty right, as in the two backup rows, skips the check. Rows can share a right: GL
    // charts and GL reports both ask for "GLReports". When access is refused nothing is opened.
    if (*command.right && !shell().HasAccess(command.right, _(command.caption)))
        return;
    switch (command.kind) {
    case K::List:
    case K::Plain: openListWindow(command); break;
    case K::Wizard: openWizard(command); break;
    case K::FilterFirst: openFilterFirst(command); break;
    case K::Modal: openModal(command); break;
    }
}

}  // namespace vorlix::shell

// The program block: one instance per user, the splash, the application title,
// the main window, the calendar, the dialer and the lookup data module, then
// the message loop.
#include "banks/BankRegistration.h"
#include "charts/ChartsRegistration.h"
#include "inventory/InventoryRegistration.h"
#include "ledger/LedgerRegistration.h"
#include "ledger_reports/LedgerReportsRegistration.h"
#include "maintenance/MaintenanceRegistration.h"
#include "payables/PayablesRegistration.h"
#include "platform/Folders.h"
#include "platform/SingleInstance.h"
#include "receivables/ReceivablesRegistration.h"
#include "sales/SalesRegistration.h"
#include "sample/SampleCompany.h"
#include "shell/services/CalendarForm.h"
#include "shell/companies/CompanyDatabaseForm.h"
#include "shell/services/DialerForm.h"
#include "shell/Globals.h"
#include "shell/services/LookUpsData.h"
#include "shell/ShellRegistration.h"
#include "shell/mainwindow/SplashForm.h"
#include "shell/mainwindow/VorlixForm.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Formats.h"
#include "ui/windows/GuardedApplication.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowPlacement.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <QScreen>
#include <memory>

using namespace vorlix;

namespace {

// The subsystems' windows, pickers and document openers; the menus enable what
// is registered here.
void registerSubsystems() {
    shell::registerShellWindows();
    ledger::registerLedger();
    ledger_reports::registerLedgerReports();
    inventory::registerInventory();
    banks::registerBanks();
    receivables::registerReceivables();
    maintenance::registerMaintenance();
    payables::registerPayables();
    charts::registerCharts();
    sales::registerSales();
    // The shell cannot depend on the sample company (it depends on the shell).
    shell::TfrmCompanyDatabase::CreateSampleDataHook = [](engine::Database& db, const QString& country) {
        sample::SampleCompany(db, country).CreateSampleData();
    };
}

}  // namespace

int main(int argc, char* argv[]) {
    ui::GuardedApplication app(argc, argv);
    ui::installWindowPlacement(app);
    platform::SingleInstance instance;
    if (!instance.acquire())
        return 0;  // another instance runs: end without a word

    auto splash = std::make_unique<shell::TfrmSplash>(ui::screenScaleOf(QGuiApplication::primaryScreen()));
    splash->show();
    QApplication::processEvents();

    registerSubsystems();
    QApplication::setApplicationName(shell::kApplicationTitle);
    QApplication::setApplicationDisplayName(shell::kApplicationTitle);

    std::unique_ptr<shell::TfrmVorlix> frmVorlix;
    try {
        frmVorlix = std::make_unique<shell::TfrmVorlix>(QApplication::arguments().mid(1));
    } catch (const platform::FolderError& e) {
        ui::dialogs().error(_("Could not create folder ") + e.path());
        return 1;
    }
    frmVorlix->setSplash(splash.release());
    shell::TfrmCalendar frmCalendar;
    shell::TfrmDialer frmDialer;
    ui::windowRegistry().add(&frmCalendar);
    ui::windowRegistry().add(&frmDialer);
    shell::TdmLookUps dmLookUps(frmVorlix->context().database());
    shell::dmLookUps = &dmLookUps;
    frmVorlix->setLongLivedTablesCloser([&dmLookUps] { dmLookUps.closeTables(); });

    // The program ends when the main window has agreed to close (the others are closed by then).
    frmVorlix->show();
    return app.exec();
}

/*
 * Takes the shell from one open company to the next. Opening first closes the company that is
 * still connected, tests the folder in local mode, publishes it in DatabaseFolder, then opens the
 * database and the company table; damage found in the folder test or while the table opens leads
 * to a repair, after which opening goes on. Closing runs the other way: windows first, then
 * tables, then the database. Both work on the tables and database held by the ShellContext, and
 * companyDataLost_ carries the result of a table repair to the caller.
 */
#include "shell/companies/CompanyOpening.h"

#include "shell/Globals.h"
#include "shell/companies/WindowRelease.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>
#include <stdexcept>

namespace vorlix::shell {

namespace {

// "Error opening company 'name', database 'folder'..." or, without a name,
// "Error opening database 'folder'...".
QString errorOpeningText(const QString& companyName, const QString& folder) {
    if (companyName.isEmpty())
        return _("Error opening database ") + "'" + folder + "'" + "...";
    return _("Error opening company ") + "'" + companyName + "'" + _(", database ") + "'" + folder + "'" + "...";
}

// Joins the folder and both version numbers into one message, so the user can see which side
// differs; openCompanyTable() shows it when the versions are unequal.
QString versionText(const QString& folder, const QString& storedVersion) {
    return _("Database ") + "'" + folder + "'" + _(" was created by a different version...") + "\n\n" +
           _("Program: ") + kApplicationVersion + _("  Database: ") + storedVersion + "\n\n" +
           _("Data entered to a previous version must be imported so as to be compatible with the new "
             "version.") +
           "\n" + _("Please see readme.txt for instructions.");
}

// Goes by the start of the object name, in either case, so "frmPreview" and longer names that
// begin with it match.
bool isPreview(const QString& windowName) { return windowName.startsWith("frmPreview", Qt::CaseInsensitive); }

}  // namespace

const QStringList& CompanyOpening::windowsNotClosed() {
    static const QStringList names = {"frmVorlix", "frmCompanyDatabase", "frmOrganizeCompanies", "frmSelectCompany",
                                      "frmWelcome"};
    return names;
}

// Joins the fixed list with the long-lived windows; the list is compared without regard to case.
bool CompanyOpening::keptAtCompanyChange(const QString& windowName) {
    return windowsNotClosed().contains(windowName, Qt::CaseInsensitive) || isLongLivedWindow(windowName);
}

bool CompanyOpening::OpenCompany(const QString& companyName, const QString& folder) {
    // Runs outside the try blocks below, so a refusal to close reaches the caller as an exception.
    // Nothing about the new company has been stored by then.
    if (shell_.database().connected())
        CloseCompany();
    companyDataLost_ = false;

    // These tests read the folder through the local file system, so a remote session goes straight
    // to opening the database.
    if (!shell_.session().remote()) {
        // The empty name needs its own test, because QDir takes an empty path as the current
        // directory, which exists.
        if (folder.isEmpty() || !QDir(folder).exists()) {
            ui::dialogs().error(errorOpeningText(companyName, folder) + "\n" +
                                _("The specified directory does not exist."));
            return false;
        }
        switch (engine::Database::companyFolderState(folder)) {
            case engine::CompanyFolderState::NoCompany:
                ui::dialogs().error(errorOpeningText(companyName, folder) + "\n" +
                                    _("The specified directory does not contain a database."));
                return false;
            case engine::CompanyFolderState::ReadOnly:
                ui::dialogs().error(errorOpeningText(companyName, folder) + "\n" +
                                    _("The company is read-only: its folder or its files cannot be written. Ask "
                                      "for permission to change them, then open the company again."));
                return false;
            case engine::CompanyFolderState::Damaged:
                // A repaired folder leaves the switch like a sound one and is opened below; a
                // declined or failed repair ends the command.
                if (!repairDamagedCompany(companyName, folder))
                    return false;
                break;
            case engine::CompanyFolderState::Company:
                break;
        }
    }

    // Set only once the folder tests have passed. A failure after this point does not put the
    // previous folder back.
    DatabaseFolder = folder;
    bool opened = false;
    try {
        // False here means a version mismatch that openCompanyTable() has already shown, so no
        // second message follows. Engine failures arrive as exceptions instead.
        opened = openCompanyTable(companyName, folder);
        if (!opened)
            return false;
    } catch (const engine::EngineError& e) {
        // Only the damaged table code leads to a repair; another engine error is shown with its
        // own message and ends the opening.
        if (e.code() != engine::TableDamaged) {
            ui::dialogs().error(errorOpeningText(companyName, folder) + "\n\n" + e.message());
            return false;
        }
        if (!repairCompanyTable(companyName, folder, e.message()))
            return false;
    } catch (const std::exception& e) {
        ui::dialogs().error(errorOpeningText(companyName, folder) + "\n\n" + QString::fromUtf8(e.what()));
        return false;
    }
    // Comes last because it reads the company name from tblCompany, which both the normal path and
    // the repair path have left open.
    setSampleFlag(companyName);
    return true;
}

// Points the database at the folder before opening it, then compares the version stored in the
// company record with the program's. An empty table has no version to compare and counts as
// opened. Exceptions are left to OpenCompany(), which decides between repair and refusal.
bool CompanyOpening::openCompanyTable(const QString& companyName, const QString& folder) {
    Q_UNUSED(companyName);
    engine::Database& db = shell_.database();
    db.setDirectory(folder);
    db.open();
    engine::Table& company = shell_.tblCompany();
    company.open();
    if (!company.isEmpty()) {
        const QString stored = company.fieldByName("ApplicationVersion").asString();
        // The versions are compared as whole strings, so any difference refuses the company,
        // whether older or newer: a stored "3.0" does not open under "3.0.1".
        if (stored != kApplicationVersion) {
            ui::dialogs().error(versionText(folder, stored));
            return false;
        }
    }
    return true;
}

// Called from OpenCompany() when opening reported a damaged table. It announces the repair without
// asking, rebuilds the table and opens it again, so that the caller can go on as after a normal
// opening. Its own failures are shown here and answered with false.
bool CompanyOpening::repairCompanyTable(const QString& companyName, const QString& folder,
                                        const QString& engineMessage) {
    ui::dialogs().warning(errorOpeningText(companyName, folder) + "\n\n" + engineMessage + "\n\n" +
                          _("The program will now attempt to repair it."));
    try {
        engine::Table& company = shell_.tblCompany();
        // The failed opening may have left the table in use, so it is closed before the repair
        // works on it.
        company.close();
        engine::Database& db = shell_.database();
        // The error can come from db.open() as well as from the table, so the connection is made
        // here if it is not there yet.
        if (!db.connected()) {
            db.setDirectory(folder);
            db.open();
        }
        db.repairTable("Company");
        // Opened again so that isEmpty() below can tell whether any row survived the repair. An
        // empty table still counts as success.
        company.open();
        // The settings window asks for the lost details, but only once a login has
        // succeeded: before it, it would show the company to anyone.
        companyDataLost_ = company.isEmpty();
        return true;
    } catch (const std::exception& e) {
        ui::dialogs().error(errorOpeningText(companyName, folder) + "\n\n" + QString::fromUtf8(e.what()));
        return false;
    }
}

// Runs before the database is opened on the folder, and works on the folder's files alone. Any
// answer other than Yes leaves them untouched and ends the opening; Yes is the preselected answer.
bool CompanyOpening::repairDamagedCompany(const QString& companyName, const QString& folder) {
    if (ui::dialogs().yesNo(errorOpeningText(companyName, folder) + "\n" +
                                _("The company database is damaged. Repair it now? The rows that can still be "
                                  "read are kept, and a copy of the damaged file stays in the folder."),
                            ui::Answer::Yes) != ui::Answer::Yes)
        return false;
    try {
        const QString copy = engine::Database::repairCompanyFolder(folder);
        ui::dialogs().information(_("The company database was repaired. The damaged file was kept as ") + "'" +
                                  copy + "'.");
        return true;
    } catch (const std::exception& e) {
        ui::dialogs().error(errorOpeningText(companyName, folder) + "\n\n" + QString::fromUtf8(e.what()));
        return false;
    }
}

// The chosen name settles it when it is the sample's. Otherwise the name stored in the company
// record decides, which recognises the sample company under another list name or with an empty
// companyName.
void CompanyOpening::setSampleFlag(const QString& companyName) {
    SampleCompanyOpen = companyName == kSampleCompanyName;
    if (SampleCompanyOpen)
        return;
    try {
        engine::Table& company = shell_.tblCompany();
        // Only the first 11 characters of the stored name are compared, so text added after them
        // does not prevent a match. The isEmpty() test comes first because an empty table has no
        // record to read.
        SampleCompanyOpen = !company.isEmpty() &&
                            company.fieldByName("CompanyName").asString().left(11) == kSampleCompanyName;
    } catch (const std::exception&) {
        SampleCompanyOpen = false;  // the company name cannot be read
    }
}

// The order matters: windows may still use the tables, and the tables belong to the database, so
// each goes before what it depends on.
void CompanyOpening::CloseCompany() {
    ui::WindowRegistry& registry = ui::windowRegistry();
    registry.closeAll(windowsNotClosed());
    // Lets events queued by the closing windows be handled before the remaining windows are looked
    // at.
    QCoreApplication::processEvents();

    // When a window stays open this throws, which skips the steps below and so leaves the tables
    // and the database open for that window.
    releaseHiddenWindows([](const QString& name) { return windowsNotClosed().contains(name, Qt::CaseInsensitive); },
                         _("All forms must be closed before changing to another company"));

    // The callback is optional; calling an empty std::function would throw.
    if (closeLongLivedTables)
        closeLongLivedTables();
    shell_.tblUsers().close();
    shell_.tblCompany().close();
    shell_.database().close();
}

// The name is not blank and 1990 lies within 1989 to 2050, so the record passes
// CompanySettingsRules::checkBeforeSave(). In an existing record the other fields are not touched
// here.
void markCompanyDataLost(engine::Table& company) {
    if (!company.active())
        company.open();
    // Fields can be set only while a record is being added or edited, and post() then stores it;
    // which of the two applies depends on whether a row survived.
    if (company.isEmpty())
        company.append();
    else
        company.edit();
    company.fieldByName("CompanyName").setValue(_("Data lost: please re-enter"));
    company.fieldByName("FiscalYear").setValue(1990);
    company.post();
}

// Walks the registry's list from its end and stops at the first preview, so several open previews
// still give one message.
bool CheckNoPreviewOpen() {
    const QList<QWidget*> open = ui::windowRegistry().windows();
    for (auto it = open.crbegin(); it != open.crend(); ++it) {
        if (isPreview((*it)->objectName())) {
            // Stored in Spanish in the program, shown as it stands.
            ui::dialogs().information(
                "Cierre cualquier ventana de vista previa del informe antes de cambiar a otra empresa.");
            return false;
        }
    }
    return true;
}

}  // namespace vorlix::shell

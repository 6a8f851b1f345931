// The main window's menu, toolbar and shut-down handlers.
#include "shell/mainwindow/VorlixForm.h"

#include "shell/mainwindow/AboutForm.h"
#include "shell/companies/BackupOnExit.h"
#include "shell/companies/CompanyChoice.h"
#include "shell/companies/CompanyDatabaseLauncher.h"
#include "shell/companies/CompanyMenu.h"
#include "shell/Globals.h"
#include "shell/mainwindow/MainToolbar.h"
#include "shell/mainwindow/ModuleCommands.h"
#include "shell/companies/OrganizeCompaniesForm.h"
#include "shell/companies/SelectCompanyForm.h"
#include "shell/mainwindow/StartSettings.h"
#include "platform/Folders.h"
#include "platform/Links.h"
#include "platform/ProfileFile.h"
#include "ui/controls/DBText.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMouseEvent>
#include <QUrlQuery>

namespace vorlix::shell {

namespace {

// The maker's addresses (not real services of this build).
constexpr const char* kSupportAddress = "soporte@quenmar-software.example";
constexpr const char* kWebSite = "https://www.quenmar-software.example";

}  // namespace

// Central dispatch for menu items and toolbar buttons. Module commands are looked up first, then
// the map of methods without arguments, then the e-mail and web commands. A name that matches none
// of them does nothing.
void TfrmVorlix::runHandler(const QString& handler) {
    if (const ModuleCommand* command = findModuleCommand(handler)) {
        // This command goes through its own method, which asks for the company name first. That
        // method calls runModuleCommand() itself; going back through runHandler() would recurse
        // without end.
        if (handler == "mnuBackupOptionsClick")
            mnuBackupOptionsClick();
        else if (moduleCommandAvailable(*command))
            runModuleCommand(*command);
        return;
    }
    static const QMap<QString, void (TfrmVorlix::*)()> handlers{
        {"btnReportsClick", &TfrmVorlix::btnReportsClick},
        {"mnuNewCompanyClick", &TfrmVorlix::mnuNewCompanyClick},
        {"mnuOrganizeCompaniesClick", &TfrmVorlix::mnuOrganizeCompaniesClick},
        {"mnuSettingsClick", &TfrmVorlix::mnuSettingsClick},
        {"mnuExitClick", &TfrmVorlix::mnuExitClick},
        {"mnuCompanyNameClick", &TfrmVorlix::mnuCompanyNameClick},
        {"mnuToolbarTextClick", &TfrmVorlix::mnuToolbarTextClick},
        {"mnuConfirmExitClick", &TfrmVorlix::mnuConfirmExitClick},
        {"mnuHideDesktopIconsWhenActiveClick", &TfrmVorlix::mnuHideDesktopIconsWhenActiveClick},
        {"mnuAboutClick", &TfrmVorlix::mnuAboutClick},
    };
    if (const auto it = handlers.constFind(handler); it != handlers.constEnd())
        (this->*it.value())();
    else if (handler == "mnuSupportSendEmailClick")
        mnuSendEmailClick(_("Support for "));
    else if (handler == "mnuCustomizationSendEmailClick")
        mnuSendEmailClick(_("Customization for "));
    else if (handler == "mnuFeedbackSendEmailClick")
        mnuSendEmailClick(_("Feedback for "));
    else if (handler.startsWith("mnuWeb"))
        mnuWebClick(handler);
}

// Code that calls these methods takes the same path as a menu click, with the same availability
// and right checks.
void TfrmVorlix::mnuYourCompanyClick() { runHandler("mnuYourCompanyClick"); }
void TfrmVorlix::mnuJVsClick() { runHandler("mnuJVsClick"); }
void TfrmVorlix::mnuGLChartsClick() { runHandler("mnuGLChartsClick"); }
void TfrmVorlix::mnuBackupClick() { runHandler("mnuBackupClick"); }
// close() sends a close event, so the questions and the exit backup run from closeEvent().
void TfrmVorlix::mnuExitClick() { close(); }

void TfrmVorlix::mnuBackupOptionsClick() {
    engine::Table& company = tblCompany();
    // The question comes up for an open company table that has a record without a name. With no
    // active table, or an empty one, the command goes straight on.
    if (company.active() && !company.isEmpty() && company.fieldByName("CompanyName").isNull()) {
        const QString q = "\"";
        const QString text = q + _("Your Company") + q + _(" info must be entered before you can set backup options.") +
                             "\n\n" + _("Would you like to enter it now?");
        if (ui::dialogs().yesNo(text, ui::Answer::Yes) == ui::Answer::Yes)
            mnuYourCompanyClick();
        // Either answer ends the command; after entering the name the user picks the backup
        // options again.
        return;
    }
    // This relies on the command table holding an entry of this name. The lookup is repeated
    // because the exit backup also calls this method directly, without runHandler().
    const ModuleCommand* command = findModuleCommand("mnuBackupOptionsClick");
    if (moduleCommandAvailable(*command))
        runModuleCommand(*command);
}

// An empty name stands for the selection dialog, any other opens that company at once. Exceptions
// are turned into a message here, because Qt does not support letting them escape from a slot into
// its event loop.
void TfrmVorlix::mnuSelectCompany(const QString& name) {
    if (!CheckNoPreviewOpen())
        return;
    try {
        if (name.isEmpty()) {
            // The hourglass covers the building of the dialog and is gone before the user works
            // with it.
            QApplication::setOverrideCursor(Qt::WaitCursor);
            TfrmSelectCompany select(*this, this);
            QApplication::restoreOverrideCursor();
            ui::dialogs().runModal(select);
            return;
        }
        if (OpenChosenCompany(*this, name, CompanyFolder(name), remoteSession()) == ChoiceOutcome::SampleNotCreated)
            ShowSampleDataForm();
    } catch (const std::exception& e) {
        ui::dialogs().error(QString::fromUtf8(e.what()));
    }
}

void TfrmVorlix::mnuNewCompanyClick() {
    if (!CheckNoPreviewOpen())
        return;
    // The link is hidden while the form runs. If the form is not accepted it returns to its
    // earlier state; after an accepted one it stays hidden and the company menu is rebuilt.
    const bool linkWasVisible = lblNewCompany->isVisible();
    lblNewCompany->hide();
    if (ShowNewCompanyForm() == QDialog::Accepted)
        BuildCompanyMenu();
    else
        lblNewCompany->setVisible(linkWasVisible);
}

void TfrmVorlix::mnuOrganizeCompaniesClick() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TfrmOrganizeCompanies dialog(*this, this);
    QApplication::restoreOverrideCursor();
    if (ui::dialogs().runModal(dialog) == QDialog::Accepted)
        BuildCompanyMenu();
}

void TfrmVorlix::mnuSettingsClick() {
    if (!HasAccess("Security", _("Security")))
        return;
    const QString path = settingsFile();
    const QString text = _("Location of settings is:") + "\n" + QDir::toNativeSeparators(path) + "\n\n" +
                         _("Changing settings can cause problems.") + "\n" + _("Do you want to proceed?");
    // No is the preset answer, so pressing Enter by habit does not open the file.
    if (ui::dialogs().yesNo(text, ui::Answer::No) == ui::Answer::Yes)
        platform::openFile(path);
}

// A failed write is reported and goes no further: the option keeps its effect for this run but is
// not remembered for the next.
void TfrmVorlix::writeViewOption(const QString& key, bool value) {
    try {
        platform::ProfileFile(settingsFile()).writeBool("General", key, value);
    } catch (const std::exception& e) {
        ui::dialogs().error(QString::fromUtf8(e.what()));
    }
}

void TfrmVorlix::mnuCompanyNameClick() {
    // Qt toggles a checkable action before it emits triggered, so isChecked() already gives the
    // new state.
    const bool shown = menu.mnuCompanyName->isChecked();
    panelCompanyName->setVisible(shown);
    writeViewOption("ViewCompanyName", shown);
    // ArrangeToolbar() adds the name row's height by the same check mark, so the window grows or
    // shrinks together with the panel.
    ArrangeToolbar();
}

void TfrmVorlix::mnuToolbarTextClick() {
    ArrangeToolbar();
    writeViewOption("ToolbarText", menu.mnuToolbarText->isChecked());
}

void TfrmVorlix::mnuConfirmExitClick() { writeViewOption("ViewConfirmExit", menu.mnuConfirmExit->isChecked()); }

void TfrmVorlix::mnuHideDesktopIconsWhenActiveClick() {
    writeViewOption("HideDesktopIconsWhenActive", menu.mnuHideDesktopIconsWhenActive->isChecked());
}

void TfrmVorlix::mnuHelpClick(int helpContext) {
    // Help pages are local files beside the program, when they are installed.
    const QString folder = platform::programFolder() + "/help/";
    // Context 0 opens "index.html" and context 12 opens "12.html". A page that does not exist is
    // passed over without a message.
    const QString page = folder + (helpContext ? QString::number(helpContext) : QString("index")) + ".html";
    if (QFileInfo::exists(page))
        platform::openFile(page);
}

void TfrmVorlix::mnuSendEmailClick(const QString& subjectStart) {
    // The subject is the given start, the window title and the version, so the start has to end
    // with a blank.
    platform::openLink(platform::mailtoUrl(kSupportAddress, subjectStart + windowTitle() + " " + kApplicationVersion));
}

void TfrmVorlix::mnuWebClick(const QString& handler) {
    static const QMap<QString, QString> pages{
        {"mnuWebHomeClick", "/"},
        {"mnuWebProductHomeClick", "/vorlix/"},
        {"mnuWebDownloadClick", "/vorlix/download/"},
        {"mnuWebCustomizationClick", "/customization/"},
        {"mnuWebContactClick", "/contact/"},
    };
    // A handler that begins with "mnuWeb" but is not in the map falls back to "/", the home page.
    QUrl url(QString(kWebSite) + pages.value(handler, "/"));
    if (handler == "mnuWebContactClick") {
        QUrlQuery query;
        // The contact page gets just the first three characters of the company name, and the
        // country; the other pages get no query at all.
        query.addQueryItem("company", txtCompanyName->text().left(3));
        query.addQueryItem("country", UserCountry);
        url.setQuery(query);
    }
    platform::openLink(url);
}

void TfrmVorlix::mnuAboutClick() {
    TfrmAbout about(this);
    ui::dialogs().runModal(about);
}

void TfrmVorlix::cboSystemClick() {
    ShowSystemButtons();
    // Cut to the same 20 characters as when the setting is read. FormClose() later writes this
    // value back to the settings file.
    CurrentSystem = cboSystem->currentText().left(kSystemNameLength);
}

void TfrmVorlix::btnReportsClick() {
    const QString system = cboSystem->currentText();
    // The combo box text is the key, so the list holds both kinds of caption: translated ones, and
    // the Spanish ones that setFixedCaptions() sets whatever the language. A changed caption there
    // needs its match here, or the button does nothing for that system.
    const QList<QPair<QString, const char*>> reports{
        {_("AP"), "mnuAPReportsClick"},
        {_("AR"), "mnuARReportsClick"},
        {_("GL"), "mnuGLReportsClick"},
        {_("Inventory"), "mnuInvReportsClick"},
        {_("Sales Analysis"), "mnuSalesReportsClick"},
        {"Cuentas a Pagar", "mnuAPReportsClick"},
        {"Cuentas por Cobrar", "mnuARReportsClick"},
        {"Libro Mayor", "mnuGLReportsClick"},
    };
    for (const auto& [name, handler] : reports)
        if (system == name) {
            runHandler(handler);
            return;
        }
}

void TfrmVorlix::txtCompanyNameClick() {
    ui::popupUnder(*menu.mnuCompanies, ui::globalRect(*txtCompanyName));
}

bool TfrmVorlix::eventFilter(QObject* watched, QEvent* event) {
    // buildWindow() installs this filter on the company name, which makes the label act as a
    // button for the company menu. Returning true ends the event here; everything else goes on to
    // the base class.
    if (watched == txtCompanyName && event->type() == QEvent::MouseButtonRelease) {
        txtCompanyNameClick();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- shut-down ----

void TfrmVorlix::closeEvent(QCloseEvent* event) {
    // The order matters: FormCloseQuery() closes the other windows first, and FormClose() asks the
    // exit question, saves and backs up after that. Once the welcome dialog was cancelled,
    // FormClose() is skipped. An ignored event keeps the main window open.
    if (!FormCloseQuery() || (!welcomeCancelled_ && !FormClose())) {
        event->ignore();
        return;
    }
    event->accept();
}

void TfrmVorlix::releaseOtherWindows() {
    // A window is deleted when it is hidden and not among those kept at a company change. One that
    // refused to close is still visible and so survives with its unsaved input.
    for (QWidget* window : ui::windowRegistry().windows())
        if (!CompanyOpening::keptAtCompanyChange(window->objectName()) && !window->isVisible())
            delete window;
}

bool TfrmVorlix::FormCloseQuery() {
    // With the users window showing and no security user present, the exit is refused before any
    // window is closed.
    QWidget* users = ui::windowRegistry().find("frmUsers");
    if (users && users->isVisible() && !SecurityUserExists())
        return false;
    const bool allClosed = ui::windowRegistry().closeAll(CompanyOpening::windowsNotClosed());
    // Events still pending for the windows just closed are handled before releaseOtherWindows()
    // deletes the hidden ones.
    QCoreApplication::processEvents();
    releaseOtherWindows();
    // Tested after the release, so the windows that did close are freed even when the exit is
    // refused.
    if (!allClosed) {
        ui::dialogs().error(_("All unsaved changes must be resolved before closing Vorlix"));
        return false;
    }
    return true;
}

// Answering the exit question with anything but Yes is the one way to stop the exit here. A failed
// settings write is shown, and the exit and its backup go on.
bool TfrmVorlix::FormClose() {
    if (menu.mnuConfirmExit->isChecked() &&
        ui::dialogs().yesNo(_("Close application?"), ui::Answer::Yes) != ui::Answer::Yes)
        return false;
    try {
        platform::ProfileFile ini(settingsFile());
        // An empty folder is not written, so the one stored earlier stays in place.
        if (!DatabaseFolder.isEmpty())
            ini.writeString("General", "Database", DatabaseFolder);
        ini.writeString("General", "System", CurrentSystem);
    } catch (const std::exception& e) {
        ui::dialogs().error(QString::fromUtf8(e.what()));
    }
    ExitBackupHooks hooks;
    hooks.releaseWindows = [this] {
        // Unlike releaseOtherWindows(), this deletes visible and kept windows too, sparing only
        // the main window. The long-lived tables are closed after the windows are gone.
        for (QWidget* window : ui::windowRegistry().windows())
            if (window != this)
                delete window;
        // The closer is set from outside through setLongLivedTablesCloser() and may be absent,
        // hence the test before the call.
        if (opening_->closeLongLivedTables)
            opening_->closeLongLivedTables();
    };
    hooks.runBackupOptions = [this] { mnuBackupOptionsClick(); };
    hooks.runBackupDialog = [this] { mnuBackupClick(); };
    BackupOnExit(*context_).run(loggedIn_, hooks, exitDate);
    return true;
}

}  // namespace vorlix::shell

// The main window driven offscreen: what the first show opens, the settings it
// reads and writes, and the backup on exit.
#include "engine/Database.h"
#include "engine/Query.h"
#include "engine/Session.h"
#include "engine/Table.h"
#include "platform/ProfileFile.h"
#include "shell/companies/BackupOnExit.h"
#include "shell/CompanyTables.h"
#include "shell/Globals.h"
#include "shell/security/LoginForm.h"
#include "shell/mainwindow/MainToolbar.h"
#include "shell/companies/OrganizeCompaniesForm.h"
#include "shell/mainwindow/VorlixForm.h"
#include "ui/controls/DBText.h"
#include "ui/dialogs/ScriptedDialogs.h"
#include "ui/windows/WindowRegistry.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolButton>
#include <memory>
#include <tuple>

using namespace vorlix;

namespace {

// A company folder with its tables and one company record.
void createCompany(const QString& folder, const QVariant& companyName, const QVariant& backupOnExit) {
    // Session and database are local, so they are gone before a window opens the same folder. The
    // session is declared first because the database uses it and must be destroyed before it.
    engine::Session session;
    engine::Database db(session);
    db.setDirectory(folder);
    db.open();
    // The folder starts out empty, so the tables have to be created before the company table can
    // be opened.
    shell::CompanyTables(db).CreateCompanyTables();
    engine::Table company(db, "Company.DAT");
    company.open();
    company.append();
    company.fieldByName("CompanyName").setValue(companyName);
    company.fieldByName("ApplicationVersion").setValue(shell::kApplicationVersion);
    company.fieldByName("BackupOnExit").setValue(backupOnExit);
    company.post();
}

// A user holding the Security right and `rights`; the password is kept in the clear.
void addUser(const QString& folder, const QString& name, const QStringList& rights = {}) {
    engine::Session session;
    engine::Database db(session);
    db.setDirectory(folder);
    db.open();
    engine::Table users(db, "Users.DAT");
    users.open();
    users.append();
    users.fieldByName("UserName").setValue(name);
    users.fieldByName("Password").setValue("not a hash");
    users.fieldByName("Security").setValue(true);
    // A right is a boolean column named after it, so the names in `rights` must be column names of
    // the users table.
    for (const QString& right : rights)
        users.fieldByName(right).setValue(true);
    users.post();
}

// Overwrites part of the first page of the company table, as a crash or a bad
// disk leaves it: opening the table then reports the damaged table.
void damageCompanyTable(const QString& folder) {
    // Kept outside the block below, whose end closes the session: the file is overwritten only
    // when the engine no longer has it open.
    qint64 rootPage = 0;
    {
        engine::Session session;
        engine::Database db(session);
        db.setDirectory(folder);
        db.open();
        engine::Query root(db);
        // SQLite's own catalogue tells on which page the table begins. It lists the table as
        // 'Company', without the ending used to open it through the engine.
        root.setSql("SELECT rootpage FROM sqlite_master WHERE name = 'Company'");
        root.open();
        rootPage = root.field(0).asInteger();
    }
    QFile file(folder + "/company.DAT");
    // An ASSERT leaves only this helper, which must return void for that; the calling test goes
    // on.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray header = file.read(18);
    // The SQLite file header stores the page size in bytes 16 and 17, high byte first: 0x10 0x00
    // gives 4096. The casts keep bytes above 0x7f from turning negative.
    const int pageSize = (quint8(header[16]) << 8) | quint8(header[17]);
    // Pages count from 1, so with 4096 byte pages root page 5 starts at 16384 and writing begins
    // at 16392. In a leaf page the 8 bytes skipped are the page header; what follows are the cell
    // pointers, which then point nowhere useful.
    ASSERT_TRUE(file.seek((rootPage - 1) * pageSize + 8));
    ASSERT_EQ(file.write(QByteArray(512, '\x7f')), 512);
}

// Gives each test a home folder of its own, scripted dialogs instead of real ones, and at most one
// main window. A test writes settings and companies first, then calls start(), and queues the
// dialog answers before the step that asks for them.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before a window exists, because the settings file and the shared data folder are
        // found below these two folders.
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
        auto scripted = std::make_unique<ui::ScriptedDialogs>();
        // The plain pointer is taken before ownership moves to the installed dialogs; it stays
        // valid until TearDown puts the previous ones back.
        dialogs = scripted.get();
        previous = ui::installDialogs(std::move(scripted));
        // A global that outlives a window, so without this a test would start with the folder of
        // the test before it.
        shell::DatabaseFolder.clear();
    }
    void TearDown() override {
        // The window goes first, so that whatever it still does meets the scripted dialogs and not
        // the real ones.
        window.reset();
        ui::installDialogs(std::move(previous));
    }
    // Must be the path the program itself arrives at; otherwise setting() would write a file that
    // the window does not read.
    QString ini() const {
        return home.filePath("config") + "/Quenmar Software/Vorlix Contable/2023.0S/Vorlix.ini";
    }
    // Settings as a user left them before the start.
    void setting(const QString& section, const QString& key, const QString& value) {
        // No window has run yet in this home, so the folder of the settings file may not exist.
        QDir().mkpath(QFileInfo(ini()).path());
        platform::ProfileFile(ini()).writeString(section, key, value);
    }
    // Makes an empty folder; it becomes a company only when createCompany() adds the tables.
    QString companyFolder(const QString& name) {
        const QString folder = home.filePath(name);
        QDir().mkpath(folder);
        return folder;
    }
    // Builds the window without showing it; the settings are read here, so setting() calls belong
    // before it. On a second call the new window is built before the old one is destroyed, so both
    // exist for a moment.
    shell::TfrmVorlix& start(const QStringList& arguments = {}) {
        window = std::make_unique<shell::TfrmVorlix>(arguments);
        return *window;
    }

    // Members are destroyed in reverse order, so the folder, declared first, is deleted after the
    // window that uses files in it.
    QTemporaryDir home;
    ui::ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<ui::Dialogs> previous;
    std::unique_ptr<shell::TfrmVorlix> window;
};

TEST_F(MainWindowTest, SampleCompanyIsBackAtTheNextStart) {
    setting("Companies", "Mine", "/data/mine");
    start();
    // Only "Mine" was in the settings; building the window is enough to write the sample entry
    // beside it.
    EXPECT_EQ(platform::ProfileFile(ini()).readString("Companies", "Sample Data"),
              shell::SharedDataFolder + "/Data");
    EXPECT_TRUE(shell::SharedDataFolder.endsWith("data/Quenmar Software/Vorlix Contable/2023.0S"));
}

TEST_F(MainWindowTest, ViewOptionsAndSystemComeFromTheSettings) {
    // "yes" does not count as on: the option ends up off, just as with "0" below. The exit
    // question test switches it on with "1".
    setting("General", "ViewConfirmExit", "yes");
    setting("General", "ViewCompanyName", "0");
    setting("General", "System", "Cuentas a Pagar del ejercicio");
    shell::TfrmVorlix& w = start();
    EXPECT_FALSE(w.menu.mnuConfirmExit->isChecked());
    EXPECT_FALSE(w.menu.mnuCompanyName->isChecked());
    // The stored name is cut to 20 characters, here just after the blank that follows "del".
    EXPECT_EQ(w.CurrentSystem, "Cuentas a Pagar del ");
    EXPECT_EQ(w.cboSystem->currentIndex(), -1);  // a cut name matches no system
    EXPECT_TRUE(w.menu.mnuBackupGroup->isEnabled());
    EXPECT_FALSE(w.remoteSession());
}

TEST_F(MainWindowTest, SystemChoiceShowsItsButtonsWithReports) {
    setting("General", "System", "Libro Mayor");
    shell::TfrmVorlix& w = start();
    w.show();
    QStringList shown;
    // isVisibleTo() asks for the button's own state relative to the window, so the result does not
    // depend on what the screen shows.
    for (QToolButton* button : w.panelToolbar->buttons())
        if (button->isVisibleTo(&w))
            shown << button->objectName();
    EXPECT_EQ(shown, QStringList({"btnAccounts", "btnJVs", "btnBudget", "btnReports"}));
    // QRect::right() is the last pixel inside the button, so the next one starts one further: a
    // button at 80 that is 40 wide has right() 119, and the reports button sits at 120. No gap is
    // left for the hidden buttons between them.
    EXPECT_EQ(w.panelToolbar->btnReports->x(), w.panelToolbar->btnBudget->geometry().right() + 1);
}

TEST_F(MainWindowTest, RemoteAddressWinsAndDisablesBackups) {
    setting("General", "RemoteHost", "server");
    // Both a host and an address are stored, and the session gets the address. No port is stored,
    // so 12005 below is the default.
    setting("General", "RemoteAddress", "10.1.2.3");
    shell::TfrmVorlix& w = start();
    EXPECT_TRUE(w.remoteSession());
    EXPECT_EQ(w.context().session().settings().remoteAddress, "10.1.2.3");
    EXPECT_EQ(w.context().session().settings().remotePort, 12005);
    EXPECT_FALSE(w.menu.mnuBackupGroup->isEnabled());
}

TEST_F(MainWindowTest, OnlySampleCompanyListedShowsTheWelcomeDialog) {
    // The remembered folder is in the settings but not among the companies. The sample entry added
    // at the start is then the only one listed, and the remembered folder is not opened.
    setting("General", "Database", companyFolder("remembered"));
    shell::TfrmVorlix& w = start();
    // The answer is queued before FormShow(), because the dialog runs and ends inside that call.
    dialogs->modal(QDialog::Rejected);
    w.FormShow();
    EXPECT_TRUE(dialogs->log().contains("runModal: frmWelcome")) << dialogs->log().join('\n').toStdString();
    EXPECT_FALSE(w.context().database().connected());
    // Cancel ends the program without writing the settings.
    EXPECT_FALSE(platform::ProfileFile(ini()).valueExists("General", "System"));
}

TEST_F(MainWindowTest, CommandLineFolderOpensWithTwoCompaniesListed) {
    const QString typed = companyFolder("typed");
    createCompany(typed, "Typed Ltd", shell::BackupNever);
    // A second, different folder is remembered, so the test can tell that the one on the command
    // line wins.
    setting("General", "Database", companyFolder("remembered"));
    setting("Companies", "Typed", typed);
    // Needed only to have enough companies listed to keep the welcome dialog away; the folder is
    // not opened and need not exist.
    setting("Companies", "Other", "/nowhere");
    shell::TfrmVorlix& w = start({typed});
    w.FormShow();
    EXPECT_EQ(shell::DatabaseFolder, typed);
    ASSERT_TRUE(w.tblCompany().active());
    EXPECT_EQ(w.tblCompany().fieldByName("CompanyName").asString(), "Typed Ltd");
    // The company has no users, so the login succeeds without a dialog and none is scripted.
    EXPECT_TRUE(w.loggedIn());
    EXPECT_TRUE(w.menu.moduleMenus.first()->menuAction()->isEnabled());
}

// The File > Companies item whose text shows `name` as written.
QAction* companyItem(shell::TfrmVorlix& w, const QString& name) {
    // Qt takes a single '&' in a menu text as the mark of a shortcut letter, so the menu holds
    // "Smith && Sons" for "Smith & Sons". Gives null when no item matches.
    for (QAction* item : w.menu.mnuCompanies->actions())
        if (item->text() == QString(name).replace('&', "&&"))
            return item;
    return nullptr;
}

TEST_F(MainWindowTest, CompanyNamesWithAmpersandOrReadingMoreOpenFromTheMenu) {
    const QString smith = companyFolder("smith");
    const QString more = companyFolder("more");
    createCompany(smith, "Smith & Sons", shell::BackupNever);
    createCompany(more, "More Ltd", shell::BackupNever);
    setting("Companies", "Smith & Sons", smith);
    setting("Companies", "More...", more);
    shell::TfrmVorlix& w = start();
    // The menu name is the settings entry and the last value is the name in the company record.
    // They differ for "More...", which proves that the record of the right folder was read.
    for (const auto& [name, folder, stored] :
         {std::tuple{"Smith & Sons", smith, "Smith & Sons"}, {"More...", more, "More Ltd"}}) {
        QAction* item = companyItem(w, name);
        ASSERT_NE(item, nullptr) << name;
        // The second pass triggers its item while the first company is still open, so it also
        // covers switching companies.
        item->trigger();
        EXPECT_EQ(shell::DatabaseFolder, folder) << name;
        ASSERT_TRUE(w.tblCompany().active()) << name;
        EXPECT_EQ(w.tblCompany().fieldByName("CompanyName").asString(), stored);
    }
    EXPECT_TRUE(dialogs->scriptDone());
}

TEST_F(MainWindowTest, OrganizeCompaniesIsAvailableAndRemovesAnEntry) {
    // The folder exists but holds no tables; such an entry must still be removable.
    setting("Companies", "Cancelled wizard", companyFolder("half"));
    setting("Companies", "Other", "/nowhere");
    shell::TfrmVorlix& w = start();
    ASSERT_TRUE(w.menu.mnuOrganizeCompanies->isEnabled());
    // The callback runs while the dialog is open, inside the trigger() below, and plays the user's
    // part there.
    dialogs->modal(QDialog::Accepted, [&](QDialog& shown) {
        auto& dialog = dynamic_cast<shell::TfrmOrganizeCompanies&>(shown);
        dialog.lboCompanies->setCurrentItem(
            dialog.lboCompanies->findItems("Cancelled wizard", Qt::MatchExactly).value(0));
        // Changing the current item in code sends no click, so the click handler is called by
        // hand. The answer must then be queued before Delete asks its question.
        dialog.lboCompaniesClick();
        dialogs->answer(ui::Answer::Ok);  // "Delete shortcut to company ...?"
        dialog.btnDeleteClick();
    });
    w.menu.mnuOrganizeCompanies->trigger();
    EXPECT_FALSE(platform::ProfileFile(ini()).valueExists("Companies", "Cancelled wizard"));
    EXPECT_EQ(companyItem(w, "Cancelled wizard"), nullptr);  // the menu was rebuilt
    EXPECT_NE(companyItem(w, "Other"), nullptr);
}

TEST_F(MainWindowTest, FailedOpenDisablesTheModuleMenusAndIsTriedAgainNextTime) {
    const QString missing = home.filePath("gone");
    setting("Companies", "Gone", missing);
    setting("Companies", "Other", "/nowhere");
    // The folder was never created, so opening it fails in FormShow().
    shell::TfrmVorlix& w = start({missing});
    w.FormShow();
    for (QMenu* module : w.menu.moduleMenus)
        EXPECT_FALSE(module->menuAction()->isEnabled());
    // The companies menu stays on, so that another company can be chosen after the failure.
    EXPECT_TRUE(w.menu.mnuCompanies->menuAction()->isEnabled());
    EXPECT_TRUE(w.close());
    // Closing stores the folder although it could not be opened, which is why the next start tries
    // it again. No system was set either, so the default one is written.
    EXPECT_EQ(platform::ProfileFile(ini()).readString("General", "Database"), missing);
    EXPECT_EQ(platform::ProfileFile(ini()).readString("General", "System"), "Cuentas por Cobrar");
}

TEST_F(MainWindowTest, ConfirmExitNoKeepsTheProgramRunning) {
    setting("General", "ViewConfirmExit", "1");
    setting("General", "Language", "en");  // the question is compared in English
    shell::TfrmVorlix& w = start();
    dialogs->answer(ui::Answer::No);
    // A No refuses the close event, so close() returns false. The settings are written only by a
    // close that goes through, hence the missing entry below.
    EXPECT_FALSE(w.close());
    EXPECT_EQ(dialogs->lastLine(), "yesNo: Close application?");
    EXPECT_FALSE(platform::ProfileFile(ini()).valueExists("General", "System"));
}

TEST_F(MainWindowTest, BackupAlwaysOnExitMakesACopyThatOpensAsACompany) {
    const QString folder = companyFolder("books");
    // With the backup set to always, closing asks nothing; the empty dialog log at the end depends
    // on it.
    createCompany(folder, "Books Ltd", shell::BackupAlways);
    setting("Companies", "Books", folder);
    setting("Companies", "Other", "/nowhere");
    shell::TfrmVorlix& w = start({folder});
    w.FormShow();
    ASSERT_TRUE(w.loggedIn());
    EXPECT_TRUE(w.close());
    // Uses the date the window kept at its exit, not today's, so a run across midnight still looks
    // in the right weekday folder.
    const QString backup = shell::BackupOnExit::weekdayFolder(folder, w.exitDate);
    EXPECT_TRUE(engine::Database::isCompanyFolder(backup)) << backup.toStdString();
    // The finished copy must not leave a ".new" folder beside it.
    EXPECT_FALSE(QFileInfo::exists(backup + ".new"));
    EXPECT_TRUE(dialogs->log().isEmpty()) << dialogs->log().join('\n').toStdString();
}

TEST_F(MainWindowTest, CancelledLoginLeavesNoUserAndNoBackup) {
    const QString folder = companyFolder("secured");
    createCompany(folder, "Secured Ltd", shell::BackupAlways);
    // One user is enough to make the login dialog appear; without users the company opens
    // directly.
    addUser(folder, "ana");
    setting("Companies", "Secured", folder);
    setting("Companies", "Other", "/nowhere");
    shell::TfrmVorlix& w = start({folder});
    dialogs->modal(QDialog::Rejected);  // the login dialog
    w.FormShow();
    EXPECT_FALSE(w.loggedIn());
    EXPECT_TRUE(w.CurrentUserName().isEmpty());
    EXPECT_FALSE(w.menu.moduleMenus.first()->menuAction()->isEnabled());
    EXPECT_TRUE(w.close());
    // The company asks for a backup at each exit, but nobody logged in, so not even the parent
    // folder of the copies is made.
    EXPECT_FALSE(QFileInfo::exists(folder + "/backup"));
}

TEST_F(MainWindowTest, RepairThatLosesTheCompanyRecordAsksForItOnlyAfterALogin) {
    // The settings window as a stand-in that keeps what the dialogs had shown when it opened.
    ui::windowRegistry().registerWindow("frmCompany", [] {
        auto* settings = new QWidget;
        settings->setProperty("shownBefore", dynamic_cast<ui::ScriptedDialogs&>(ui::dialogs()).log());
        return settings;
    });
    for (const bool loginAccepted : {true, false}) {
        SCOPED_TRACE(loginAccepted ? "login accepted" : "login cancelled");
        // Each pass has a folder of its own, since the repair changes the files of the pass
        // before.
        const QString folder = companyFolder(loginAccepted ? "accepted" : "cancelled");
        createCompany(folder, "Damaged Ltd", shell::BackupNever);
        addUser(folder, "ana", {"YourCompany"});
        // The damage comes last, when both helpers have closed their sessions on the file.
        damageCompanyTable(folder);
        setting("General", "Language", "en");
        setting("Companies", "Damaged", folder);
        setting("Companies", "Other", "/nowhere");
        // The checks below look at the first log line, which has to be from this pass.
        dialogs->clearLog();
        shell::TfrmVorlix& w = start({folder});
        // The callback runs when the login appears, which is after the repair. At that point the
        // settings window must not exist yet, whichever way the login ends.
        dialogs->modal(loginAccepted ? QDialog::Accepted : QDialog::Rejected, [](QDialog& dialog) {
            EXPECT_EQ(ui::windowRegistry().find("frmCompany"), nullptr) << "opened before the login";
            auto& login = dynamic_cast<shell::TfrmLogin&>(dialog);
            login.editUserName->setText("ana");
            login.editPassword->setText("not a hash");
        });
        w.FormShow();
        ASSERT_FALSE(dialogs->log().isEmpty());
        EXPECT_TRUE(dialogs->log().first().startsWith("warning: Error opening database '" + folder + "'..."))
            << dialogs->log().join('\n').toStdString();
        EXPECT_TRUE(dialogs->log().first().endsWith("The program will now attempt to repair it."));
        EXPECT_EQ(w.loggedIn(), loginAccepted);
        QWidget* settings = ui::windowRegistry().find("frmCompany");
        if (!loginAccepted) {
            EXPECT_EQ(settings, nullptr);
            // Without a login the table stays empty after the repair; no replacement record is
            // added.
            EXPECT_TRUE(w.tblCompany().isEmpty());
            continue;
        }
        ASSERT_NE(settings, nullptr) << dialogs->log().join('\n').toStdString();
        EXPECT_TRUE(settings->isVisible());
        EXPECT_EQ(settings->property("shownBefore").toStringList().last(), "runModal: frmLogin");
        // After the login the lost record is replaced by one with this text as its name and 1990
        // as its year, for the user to correct in the settings window.
        EXPECT_EQ(w.tblCompany().fieldByName("CompanyName").asString(), "Data lost: please re-enter");
        EXPECT_EQ(w.tblCompany().fieldByName("FiscalYear").asInteger(), 1990);
        // The widget has no parent to delete it, and the second pass expects to find no such
        // window.
        delete settings;
    }
}

TEST_F(MainWindowTest, WindowIsSmallFixedAndShowsTheCompanyName) {
    const QString folder = companyFolder("shown");
    createCompany(folder, "Shown Ltd", shell::BackupNever);
    setting("Companies", "Shown", folder);
    setting("Companies", "Other", "/nowhere");
    shell::TfrmVorlix& w = start({folder});
    w.show();
    w.FormShow();
    // Lets pending paint and layout events run before the texts and sizes are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(w.txtCompanyName->text(), "Shown Ltd");
    // Equal minimum and maximum sizes are what keeps the user from resizing the window.
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_EQ(w.windowTitle(), "Vorlix Contable");
    // VORLIX_SCREENSHOT=/tmp/x.png keeps a picture of the window and its File menu to look at.
    if (const QString path = qEnvironmentVariable("VORLIX_SCREENSHOT"); !path.isEmpty()) {
        w.grab().save(path);
        // popup() returns at once, unlike exec(), so the events have to be processed before the
        // menu can be grabbed.
        w.menu.moduleMenus[1]->popup(QPoint(0, 0));
        QCoreApplication::processEvents();
        w.menu.moduleMenus[1]->grab().save(path + ".menu.png");
        w.menu.mnuFile->popup(QPoint(0, 0));
        QCoreApplication::processEvents();
        w.menu.mnuFile->grab().save(path + ".file.png");
    }
}

}  // namespace

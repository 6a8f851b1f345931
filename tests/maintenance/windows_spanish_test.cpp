// The maintenance windows in Spanish: every caption, tab and button text fits
// where it is shown. VORLIX_SCREENSHOT=/tmp/x keeps x-users.png, x-user.png,
// x-pack.png, x-purge.png, x-backup.png, x-options.png and x-import-before,
// -during and -after.png to look at.
#include "UsersTesting.h"
#include "maintenance/BackupForm.h"
#include "maintenance/BackupOptionsForm.h"
#include "maintenance/PackForm.h"
#include "maintenance/PurgeForm.h"
#include "maintenance/UserForm.h"
#include "maintenance/UsersForm.h"
#include "maintenance/import/ImportForm.h"
#include "shell/Globals.h"
#include "shell/tables/CompanyTableDefs.h"
#include "support/OldCompanyFolder.h"
#include "support/company/TestCompany.h"
#include "ui/language/Translate.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTabBar>
#include <QTabWidget>
#include <memory>

namespace vorlix::maintenance {
namespace {

// The texts of `window` that are narrower than they need, as "name: text".
QStringList cutTexts(QWidget& window) {
    // A widget is cut when it is narrower than its minimumSizeHint, which for these classes
    // includes the text. Hidden widgets are skipped, so the pages behind the current tab are not
    // measured: choose the page before calling. An empty list means that everything fits.
    QStringList cut;
    for (auto* button : window.findChildren<QAbstractButton*>())
        if (button->isVisible() && !button->text().isEmpty() && button->width() < button->minimumSizeHint().width())
            cut << button->objectName() + ": " + button->text();
    for (auto* label : window.findChildren<QLabel*>())
        if (label->isVisible() && label->width() < label->minimumSizeHint().width())
            cut << "label: " + label->text();
    for (auto* box : window.findChildren<QGroupBox*>())
        if (box->isVisible() && box->width() < box->minimumSizeHint().width())
            cut << "box: " + box->title();
    // A tab bar can shrink and scroll its tabs, so its minimum says little. The full sizeHint is
    // the width at which all tabs show at once.
    for (auto* tabs : window.findChildren<QTabBar*>())
        if (tabs->isVisible() && tabs->sizeHint().width() > tabs->width())
            cut << "tabs";
    // The title bar keeps room for its icon and buttons.
    if (window.fontMetrics().horizontalAdvance(window.windowTitle()) + 120 > window.width())
        cut << "title: " + window.windowTitle();
    return cut;
}

TEST(MaintenanceWindows, SpanishTextsAreNotCut) {
    test::TestCompany company;
    test::addUser(company.db(), "Administrador", true);
    // Set before any window is built, so that the windows take their captions in Spanish from the
    // start.
    ui::setLanguage("es");
    auto users = std::make_unique<TfrmUsers>();
    users->show();
    // On the heap, unlike the dialogs below, because a user window deletes itself once closed. The
    // Cancel at the end of the test does that.
    auto* user = new TfrmUser;
    user->startEdit("Administrador");
    user->show();
    user->PageControl1->setCurrentIndex(4);  // Inventory, the longest captions
    TfrmPack pack;
    pack.show();
    company.context().tblCompany().open();
    TfrmPurge purge;
    purge.show();
    TfrmBackup backup;
    backup.show();
    TfrmBackupOptions options;
    options.show();
    // Lets the pending layout work finish. Widths read before it could be those from before the
    // captions were laid out.
    QApplication::processEvents();

    const std::pair<QWidget*, const char*> windows[] = {
        {users.get(), "users"}, {user, "user"}, {&pack, "pack"},
        {&purge, "purge"},      {&backup, "backup"}, {&options, "options"}};
    for (const auto& [window, name] : windows) {
        // The cut texts are joined and compared with an empty string, so a failure prints each one
        // by name. EXPECT lets the remaining windows be measured too.
        EXPECT_EQ(cutTexts(*window).join(" | ").toStdString(), "") << name;
        if (const QString path = qEnvironmentVariable("VORLIX_SCREENSHOT"); !path.isEmpty())
            window->grab().save(path + "-" + name + ".png");
    }
    // The titles also show that the language was really in force. If the windows had stayed
    // English, the widths above would have passed without testing any Spanish.
    EXPECT_EQ(pack.windowTitle(), "Compactar/reparar tablas");
    EXPECT_EQ(user->windowTitle(), "Administrador");
    EXPECT_EQ(purge.windowTitle(), "Depurar datos antiguos");
    user->btnCancelClick();
}

// Does nothing unless the variable is set. With /tmp/x and "import-before" it writes
// /tmp/x-import-before.png.
void keepScreenshot(QWidget& window, const char* name) {
    if (const QString path = qEnvironmentVariable("VORLIX_SCREENSHOT"); !path.isEmpty())
        window.grab().save(path + "-" + name + ".png");
}

// Looked at before, halfway through the import and after the run.
TEST(MaintenanceWindows, SpanishImportDialogIsNotCutDuringARun) {
    test::TestCompany company;
    company.context().tblCompany().open();
    shell::SampleCompanyOpen = false;
    test::OldCompanyFolder old;
    // One row in Company.DAT is all that this test puts into the old folder. The run still names
    // other tables on its way, such as Vendor.DAT.
    old.table("Company.DAT", test::columnsOf(shell::tables::CompanyTable()),
              {{{"CompanyNo", 1}, {"CompanyName", "Old Co"}}});
    ui::setLanguage("es");
    TfrmImport dialog;
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(dialog.windowTitle(), "Importar datos de una versión anterior");
    EXPECT_EQ(cutTexts(dialog).join(" | ").toStdString(), "");
    keepScreenshot(dialog, "import-before");

    QString during;
    // The slot runs inside btnOKClick, at the moment the bar moves, so the dialog is measured in
    // the middle of the run and not after it.
    QObject::connect(dialog.ProgressBar1, &QProgressBar::valueChanged, [&](int value) {
        // The bar's value alone could belong to another step, so the status text has to name an
        // import as well. If the two never meet, `during` stays empty and the check after the run
        // fails, so the measurement cannot be skipped unnoticed.
        if (value == 28 && dialog.StatusPanel2->text().startsWith("Importando")) {
            during = dialog.StatusPanel2->text();
            EXPECT_EQ(cutTexts(dialog).join(" | ").toStdString(), "");
            keepScreenshot(dialog, "import-during");
        }
    });
    // Queued before the run, because btnOKClick does not return until the run is over.
    company.dialogs().answer(ui::Answer::Ok);
    dialog.editDatabaseFrom->setText(old.path());
    dialog.btnOKClick();
    EXPECT_EQ(during, "Importando Vendor.DAT");
    // The last picture needs a visible dialog. show() changes nothing if it is still open.
    dialog.show();
    QApplication::processEvents();
    keepScreenshot(dialog, "import-after");
}

}  // namespace
}  // namespace vorlix::maintenance

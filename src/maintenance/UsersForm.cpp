/*
 * Shows the shell's users table in a grid and turns menu, panel and grid commands into actions on
 * it. The grid and the commands work on the same table, so its current row is the one that Edit
 * and Delete act on. Adding and changing go to a separate entry window, which is given the user's
 * name; deleting happens here directly. Closing, by Exit as well, first has to pass a check on the
 * users.
 */
#include "UsersForm.h"

#include "UserForm.h"
#include "shell/services/EditError.h"
#include "shell/Globals.h"
#include "shell/security/Login.h"
#include "shell/ShellContext.h"
#include "ui/controls/DBGrid.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"
#include "ui/windows/RecordListParts.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>

namespace vorlix::maintenance {

namespace {

constexpr int kHelpContext = 470;

// Opens the table on first need, so the callers below can count on an active table.
engine::Table& users() {
    engine::Table& table = shell::shell().tblUsers();
    if (!table.active())
        table.open();
    return table;
}

// A row whose name is null counts as no user, so that Edit and Delete do not act on a blank
// record.
bool listEmpty() {
    return users().isEmpty() || users().fieldByName("UserName").isNull();
}

}  // namespace

TfrmUsers::TfrmUsers(QWidget* parent) : QMainWindow(parent) {
    setObjectName("frmUsers");
    setWindowTitle("Security");
    dsUsers = new ui::DataSource(this);
    engine::Table& table = users();
    shell::installEditError(table);
    dsUsers->setDataset(&table);

    QMenu* file = menuBar()->addMenu("&File");
    file->addAction("E&xit", this, &TfrmUsers::mnuExitClick);
    const ui::RecordCommands commands{[this] { mnuNewClick(); }, [this] { mnuEditClick(); },
                                      [this] { mnuDeleteClick(); }};
    const QList<QAction*> popUp = ui::addRecordsMenu(*this, commands);
    QMenu* view = menuBar()->addMenu("&View");
    view->addAction("&Refresh", QKeySequence(Qt::Key_F5), this, &TfrmUsers::mnuRefreshClick);
    QMenu* help = menuBar()->addMenu("&Help");
    help->addAction("Security &Help", this, &TfrmUsers::mnuSecurityHelpClick);

    ui::addRecordsPanel(*this, commands, [this] { Panel1DblClick(); });

    DBGrid1 = new ui::DBGrid(this);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setDataSource(dsUsers);
    DBGrid1->setColumns({{"UserName", "User", ui::scaled(234, shell::ScreenScale)}});
    ui::setUpRecordGrid(*DBGrid1, popUp, commands.edit);
    setCentralWidget(DBGrid1);
    ui::translateComponent(this);
    resize(DBGrid1->columnCount() + ui::scaled(16, shell::ScreenScale) + 5 + DBGrid1->columnsWidth(), 360);
}

// The table comes from the shell and is not this window's own, so the data source lets go of it
// before the window's parts are destroyed.
TfrmUsers::~TfrmUsers() {
    dsUsers->setDataset(nullptr);
}

void TfrmUsers::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    FormShow();
}

void TfrmUsers::FormShow() {
    // Sizing happens at the first show only, so a size the user gave the window survives hiding;
    // the move to the first user happens at each show.
    if (!shownOnce_) {
        shownOnce_ = true;
        ui::fitTwelveRecords(*this, *DBGrid1);
        rememberedSize_ = size();
    }
    dsUsers->guarded([] { users().first(); });
}

void TfrmUsers::Panel1DblClick() {
    // The size is invalid until the first show has stored it; before that the double click does
    // nothing.
    if (rememberedSize_.isValid())
        resize(rememberedSize_);
}

void TfrmUsers::focusGrid() {
    DBGrid1->setFocus();
}

void TfrmUsers::mnuNewClick() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto* entry = new TfrmUser;
    entry->startNew();
    entry->show();
    QApplication::restoreOverrideCursor();
}

void TfrmUsers::mnuEditClick() {
    // With nothing to edit, the command becomes New.
    if (listEmpty())
        return mnuNewClick();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto* entry = new TfrmUser;
    entry->startEdit(users().fieldByName("UserName").asString());
    entry->show();
    QApplication::restoreOverrideCursor();
}

// Declining the confirmation arrives as an exception and is dropped without a message; the flush
// is then skipped.
void TfrmUsers::mnuDeleteClick() {
    if (listEmpty())
        return;
    try {
        users().deleteRecord();  // its before-delete handler asks first
        users().flushBuffers();
    } catch (const shell::DeleteDeclined&) {
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
    }
}

void TfrmUsers::mnuRefreshClick() {
    dsUsers->guarded([] { users().refresh(); });
}

void TfrmUsers::mnuExitClick() {
    close();
}

void TfrmUsers::mnuSecurityHelpClick() {
    ui::dialogs().information(_("Help is not available (context %1).").arg(kHelpContext));
}

// Starts from refusal: if the check throws, the error is shown and the window stays open.
void TfrmUsers::closeEvent(QCloseEvent* event) {
    bool allowed = false;
    try {
        allowed = shell::SecurityUserExists(shell::shell());
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
    }
    if (allowed)
        event->accept();
    else
        event->ignore();
}

}  // namespace vorlix::maintenance

/*
 * Shows a master as a grid and carries out the commands on its records. showOn is the way in: it
 * checks the right, gets the window from the registry and moves to the wanted record. New and Edit
 * open a separate TfrmMasterEntry, which refreshes this list after a save, while Delete asks,
 * checks and deletes here through MasterRules. Menu, button panel, pop-up and grid share the same
 * command callbacks.
 */
#include "shell/masters/MasterListForm.h"

#include "shell/services/EditError.h"
#include "shell/Globals.h"
#include "shell/masters/MasterEntryForm.h"
#include "shell/masters/MasterListReport.h"
#include "shell/masters/MasterRules.h"
#include "shell/ShellContext.h"
#include "ui/controls/DBGrid.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"
#include "ui/windows/ListBringUp.h"
#include "ui/windows/RecordListParts.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <QMenuBar>

namespace vorlix::shell {

TfrmMasterList::TfrmMasterList(const MasterDescription& master, QWidget* parent)
    : QMainWindow(parent), tblMaster(shell().database(), master.table), master_(master) {
    setObjectName(master.listWindow);
    setWindowTitle(master.listCaption);
    tblMaster.name = "tbl" + master.table;
    // The index and the description's own columns are set up before open(), so the table opens in
    // name order with those columns in place.
    tblMaster.setIndexName(master.nameIndex);
    if (master.prepareList)
        master.prepareList(tblMaster);
    tblMaster.open();
    installEditError(tblMaster);
    dsMaster.setDataset(&tblMaster);

    QMenu* file = menuBar()->addMenu("&File");
    file->addAction("&Print...", this, &TfrmMasterList::mnuPrintClick);
    file->addSeparator();
    file->addAction("E&xit", this, &TfrmMasterList::mnuExitClick);
    const ui::RecordCommands commands{[this] { mnuNewClick(); }, [this] { mnuEditClick(); },
                                      [this] { mnuDeleteClick(); }};
    // This list starts with the record commands; the View commands are appended below, and the
    // grid receives the result as its pop-up menu.
    QList<QAction*> popup = ui::addRecordsMenu(*this, commands);
    QMenu* view = menuBar()->addMenu("&View");
    for (const MasterViewCommand& command : master.viewCommands) {
        QAction* action = view->addAction(command.caption, this, [this, opener = command.opener] {
            ui::windowRegistry().openDocument(opener,
                                              hasCurrent() ? tblMaster.fieldByName(master_.idField).asInteger() : 0);
        });
        action->setObjectName(command.name);
        // Asked once, while the window is built: an opener registered later does not enable the
        // item in this window.
        action->setEnabled(ui::windowRegistry().hasOpener(command.opener));
        popup << action;
    }
    view->addAction("&Refresh", QKeySequence(Qt::Key_F5), this, &TfrmMasterList::mnuRefreshClick);
    QMenu* help = menuBar()->addMenu("&Help");
    help->addAction("&Help", this, &TfrmMasterList::mnuHelpClick);

    ui::addRecordsPanel(*this, commands, [this] { Panel1DblClick(); });

    DBGrid1 = new ui::DBGrid(this);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setDataSource(&dsMaster);
    std::vector<ui::GridColumn> columns;
    for (const MasterColumn& column : master.listColumns)
        columns.push_back({.fieldName = column.field,
                           .title = _(column.caption),
                           .width = ui::scaled(column.width, ScreenScale),
                           .alignment = column.alignment,
                           .titleAlignment = column.titleAlignment});
    DBGrid1->setColumns(std::move(columns));
    ui::setUpRecordGrid(*DBGrid1, popup, commands.edit);
    setCentralWidget(DBGrid1);
    // Runs when the menus and the grid are complete, and before the translation, so that the
    // commands it adds are translated too.
    if (master.buildList)
        master.buildList(*this);
    ui::translateComponent(this);
    // The grid's columns as fitted to the font, and never narrower than the menus.
    const int gridWidth = DBGrid1->columnCount() + ui::scaled(16, ScreenScale) + 5 + DBGrid1->columnsWidth();
    // With 3 columns of 300 pixels together and a scale of 1 the grid needs 3 + 16 + 5 + 300 = 324
    // pixels; a wider menu bar wins. The height of 360 is provisional, as the first show fits the
    // window to its records.
    resize(std::max(gridWidth, menuBar()->sizeHint().width()), 360);
}

TfrmMasterList::~TfrmMasterList() {
    // The grid is a child widget and is deleted by the base class after the members are gone, so
    // the source lets go of the table here.
    dsMaster.setDataset(nullptr);
}

// Returns null when the right is refused or the registry yields no window of this class.
TfrmMasterList* TfrmMasterList::showOn(const MasterDescription& master, qint64 id) {
    if (!shell().HasAccess(master.right, _(master.listCaption)))
        return nullptr;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto* window = qobject_cast<TfrmMasterList*>(ui::windowRegistry().findOrCreate(master.listWindow));
    QApplication::restoreOverrideCursor();
    if (window == nullptr)
        return nullptr;
    ui::bringUpList(*window);
    // Comes after the window is brought up, because a show runs FormShow, which moves to the first
    // record and would undo the positioning.
    window->locate(id);
    return window;
}

// An id that is not in the table, such as one deleted meanwhile, leads to the first record.
void TfrmMasterList::locate(qint64 id) {
    dsMaster.guarded([&] {
        if (!tblMaster.locate({master_.idField}, {id}))
            tblMaster.first();
    });
}

void TfrmMasterList::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    FormShow();
}

// Every show returns to the first record, but only the first one fits the window; a size the user
// chose later survives hiding and showing again.
void TfrmMasterList::FormShow() {
    if (!shownOnce_) {
        shownOnce_ = true;
        ui::fitTwelveRecords(*this, *DBGrid1);
        rememberedSize_ = size();
    }
    dsMaster.guarded([&] { tblMaster.first(); });
}

// Goes back to the size fitted at the first show; before that there is none to restore.
void TfrmMasterList::Panel1DblClick() {
    if (rememberedSize_.isValid())
        resize(rememberedSize_);
}

// The empty test comes first, so the id field is read only when there is a record. A record whose
// id is null does not count as current either.
bool TfrmMasterList::hasCurrent() {
    return !tblMaster.isEmpty() && !tblMaster.fieldByName(master_.idField).isNull();
}

void TfrmMasterList::mnuNewClick() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Created without a parent: the entry window frees itself when closed. The record is started
    // before show(), so the window appears with its title and defaults filled.
    auto* entry = new TfrmMasterEntry(master_);
    entry->startNew();
    entry->show();
    QApplication::restoreOverrideCursor();
}

// Without a current record, as in an empty list, Edit acts as New.
void TfrmMasterList::mnuEditClick() {
    if (!hasCurrent())
        return mnuNewClick();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto* entry = new TfrmMasterEntry(master_);
    entry->startEdit(tblMaster.fieldByName(master_.idField).asInteger());
    entry->show();
    QApplication::restoreOverrideCursor();
}

void TfrmMasterList::mnuDeleteClick() {
    try {
        tblMaster.refresh();  // the checks below and the delete work on the record as it is now
        if (!hasCurrent())
            return;
        const QString name = masterName(master_, tblMaster);
        // A declined question arrives as DeleteDeclined, whose empty handler below ends the
        // command without a message. It stands ahead of the general handler, which would show an
        // error.
        confirmDelete(name);
        const MasterRules rules(tblMaster.database(), master_);
        // The dependents are checked after the user has confirmed and right before the delete,
        // which keeps the time short in which another workstation could add one.
        if (const auto refusal = rules.deleteRefusal(tblMaster.fieldByName(master_.idField).asInteger())) {
            ui::dialogs().error(MasterRules::refusalText(name, *refusal, master_.refusalHead));
            return;
        }
        rules.deleteCurrent(tblMaster);
    } catch (const DeleteDeclined&) {
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
    }
}

void TfrmMasterList::mnuPrintClick() {
    try {
        // Receives the description alone, so the list's current record has no influence on the
        // printout.
        previewMasterList(master_);
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
    }
}

void TfrmMasterList::mnuExitClick() {
    close();
}

void TfrmMasterList::mnuRefreshClick() {
    dsMaster.guarded([&] { tblMaster.refresh(); });
}

void TfrmMasterList::mnuHelpClick() {
    ui::dialogs().information(_("Help is not available (context %1).").arg(master_.helpContext));
}

}  // namespace vorlix::shell

/*
 * Edits one record of a master through a table object of its own, separate from the list's. The
 * constructor opens the table and builds the controls; startNew or startEdit must then choose the
 * record before the window is shown. Changes reach the title through the data source's signals. OK
 * passes the record to MasterRules, and a refusal comes back as a field and a message that keep
 * the window open; Cancel drops the changes.
 */
#include "shell/masters/MasterEntryForm.h"

#include "shell/services/EditError.h"
#include "shell/Globals.h"
#include "shell/masters/MasterListForm.h"
#include "shell/masters/MasterRules.h"
#include "shell/ShellContext.h"
#include "ui/windows/EntryClose.h"
#include "ui/windows/ButtonPanel.h"
#include "ui/controls/DBEdit.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vorlix::shell {

TfrmMasterEntry::TfrmMasterEntry(const MasterDescription& master, QWidget* parent)
    : ui::EntryWindow(parent, Qt::Window), tblMaster(shell().database(), master.table), master_(master) {
    setObjectName(ui::windowRegistry().nextEntryName(master.entryWindow));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(master.entryCaption);
    tblMaster.name = "tbl" + master.table;
    // Set before open() and thus before startNew() can insert, so that the first new record
    // already gets its defaults.
    if (master.newRecord)
        tblMaster.onNewRecord = master.newRecord;
    tblMaster.open();
    installEditError(tblMaster);
    dsMaster.setDataset(&tblMaster);
    connect(&dsMaster, &ui::DataSource::recordChanged, this, &TfrmMasterEntry::dsMasterDataChange);
    connect(&dsMaster, &ui::DataSource::stateChanged, this, &TfrmMasterEntry::dsMasterDataChange);
    connect(&dsMaster, &ui::DataSource::scrolled, this, &TfrmMasterEntry::dsMasterDataChange);

    auto* general = new QWidget;
    auto* form = new QFormLayout(general);
    editName = new ui::DBEdit;
    editName->setObjectName("edit" + master.nameField);
    editName->setDataSource(&dsMaster);
    editName->setDataField(master.nameField);
    // Two characters of slack: a nameWidth of 30 gives a minimum of 32 average characters.
    editName->setMinimumWidth(editName->fontMetrics().averageCharWidth() * (master.nameWidth + 2));
    form->addRow(master.nameLabel, editName);
    PageControl1 = new QTabWidget(this);
    PageControl1->addTab(general, "General");
    // Runs once the name row and the tab control exist, so the description can add rows below the
    // name or further tabs. It must stay ahead of translateComponent and sizeHint below, which
    // would otherwise miss those controls.
    if (master.buildControls)
        master.buildControls(*this, *form);

    btnOK = new QPushButton("&OK");
    btnOK->setObjectName("btnOK");
    btnCancel = new QPushButton("&Cancel");
    btnCancel->setObjectName("btnCancel");
    QWidget* Panel2 = ui::makeButtonPanel({btnOK, btnCancel}, [this] { Panel2DblClick(); });
    if (master.entryHelp) {
        auto* btnHelp = new QPushButton("&Help");
        btnHelp->setObjectName("btnHelp");
        connect(btnHelp, &QPushButton::clicked, this, [this] {
            ui::dialogs().information(_("Help is not available (context %1).").arg(master_.helpContext));
        });
        Panel2->layout()->addWidget(btnHelp);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1, 1);
    layout->addWidget(Panel2);
    connect(btnOK, &QPushButton::clicked, this, &TfrmMasterEntry::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmMasterEntry::btnCancelClick);
    ui::translateComponent(this);
    ui::windowRegistry().add(this);
    setDesignSize(sizeHint());
}

TfrmMasterEntry::~TfrmMasterEntry() {
    // Detaches the source while everything still exists: dsMaster is destroyed before tblMaster,
    // and the base class deletes the child controls only after both.
    dsMaster.setDataset(nullptr);
}

void TfrmMasterEntry::startNew() {
    dsMaster.guarded([&] { tblMaster.insert(); });
}

// Only positions the table and does not call edit(). As long as the record stays unedited,
// pending() is false and OK closes the window without saving.
void TfrmMasterEntry::startEdit(qint64 id) {
    dsMaster.guarded([&] { tblMaster.locate({master_.idField}, {id}); });
}

void TfrmMasterEntry::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FormShow();
}

void TfrmMasterEntry::FormShow() {
    PageControl1->setCurrentIndex(0);
    editName->setFocus();
}

// Serves all three signals of the data source. A new record shows the "new" caption until
// masterName returns a text, then that name.
void TfrmMasterEntry::dsMasterDataChange() {
    if (!tblMaster.active())
        return;
    const QString name = masterName(master_, tblMaster);
    if (tblMaster.state() == engine::DatasetState::Insert && name.isEmpty())
        setWindowTitle(_(master_.newCaption));
    else
        setWindowTitle(name);
}

bool TfrmMasterEntry::pending() const {
    return tblMaster.state() == engine::DatasetState::Edit ||
           tblMaster.state() == engine::DatasetState::Insert;
}

// The first page is brought to the front before the focus moves. A control registered in
// focusControls wins over the one the data source knows, and the focus is set before the message,
// so the user returns to the field concerned.
void TfrmMasterEntry::refuse(const QString& field, const QString& message) {
    PageControl1->setCurrentIndex(0);
    QWidget* control = focusControls.value(field);
    if (control == nullptr)
        control = dsMaster.controlOf(tblMaster.fieldByName(field));
    if (control != nullptr)
        control->setFocus();
    ui::dialogs().error(message);
}

bool TfrmMasterEntry::btnOKClick() {
    if (pending()) {
        try {
            // Must precede save(), which judges and writes what tblMaster holds.
            dsMaster.updateRecord();
            if (const auto problem = MasterRules(tblMaster.database(), master_).save(tblMaster)) {
                refuse(problem->field, problem->message);
                return false;
            }
        } catch (const std::exception& e) {
            ui::dialogs().error(ui::errorMessage(e));
            return false;
        }
        // The list is found by its window name and may not be open. The record is already saved at
        // this point, so a failing refresh must not turn OK into an error.
        if (auto* list = qobject_cast<TfrmMasterList*>(ui::windowRegistry().find(master_.listWindow))) {
            const qint64 id = tblMaster.fieldByName(master_.idField).asInteger();
            try {
                list->tblMaster.refresh();
                list->locate(id);
            } catch (const std::exception&) {
                // the list shows the record at its next refresh
            }
        }
    }
    // The window deletes itself on closing, so nothing after this call should use its members.
    finish();
    return true;
}

void TfrmMasterEntry::btnCancelClick() {
    dsMaster.cancel();
    finish();
}

// Tells the base class whether a record is being edited, whether it is a new one still untouched,
// and how to save or discard it. After New without typing, the first two are both true.
ui::EntryCloseRule TfrmMasterEntry::closeRule() {
    return {pending(), tblMaster.state() == engine::DatasetState::Insert && !tblMaster.modified(),
            [this] { return btnOKClick(); }, [this] { dsMaster.cancel(); }};
}

}  // namespace vorlix::shell

/*
 * Edits one contact of a party in a window of its own, with its own table. The caller enters
 * through showFor, which sets the party, starts an insert or finds the contact, and then shows the
 * window. Changes in the data source keep the title current. OK writes the controls to the record,
 * saves it and brings the party's open windows up to date; Cancel drops the changes.
 */
#include "shell/masters/PartyContactForm.h"

#include "shell/ShellContext.h"
#include "shell/masters/ContactRules.h"
#include "shell/masters/PartyContactsPage.h"
#include "shell/masters/PersonControls.h"
#include "shell/services/EditError.h"
#include "ui/ButtonPanel.h"
#include "ui/DBEdit.h"
#include "ui/DBMemo.h"
#include "ui/Dialogs.h"
#include "ui/Translate.h"
#include "ui/WindowRegistry.h"

#include <QFormLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vorlix::shell {

TfrmPartyContact::TfrmPartyContact(const PartyContactKind& kind, QWidget* parent)
    : ui::EntryWindow(parent, Qt::Window), tblContact(shell().database(), kind.table), kind_(kind) {
    setObjectName(ui::windowRegistry().nextEntryName(kind.window));
    // Closing frees the window, so callers must not keep a pointer to it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kind.caption);
    // Adding 3 to the pointer skips the first three characters, so kind.window must begin with a
    // prefix of that length.
    tblContact.name = QString("tbl") + (kind.window + 3);  // "frmCContact": "tblCContact"
    // Runs during the insert and reads PartyID at that moment, which is why showFor sets it before
    // startNew.
    tblContact.onNewRecord = [this](engine::Dataset& d) { d.fieldByName(kind_.partyIdField).setValue(PartyID); };
    tblContact.open();
    installEditError(tblContact);
    dsContact.setDataset(&tblContact);
    // The title depends on the typed names, on the record's state and on which record is current,
    // so all three signals lead to the same slot.
    connect(&dsContact, &ui::DataSource::recordChanged, this, &TfrmPartyContact::dsContactDataChange);
    connect(&dsContact, &ui::DataSource::stateChanged, this, &TfrmPartyContact::dsContactDataChange);
    connect(&dsContact, &ui::DataSource::scrolled, this, &TfrmPartyContact::dsContactDataChange);

    PageControl1 = new QTabWidget(this);
    auto* general = new QWidget;
    auto* form = new QFormLayout(general);
    editFirstName = new ui::DBEdit;
    editFirstName->setObjectName("editFirstName");
    editFirstName->setDataSource(&dsContact);
    editFirstName->setDataField("FirstName");
    editFirstName->setMinimumWidth(editFirstName->fontMetrics().averageCharWidth() * 32);
    form->addRow("First Name:", editFirstName);
    // Added first so that it has index 0, which FormShow and btnOKClick use to return to the
    // names.
    PageControl1->addTab(general, "General");
    const PersonControls person = addPersonControls(dsContact, *form, *editFirstName, *PageControl1, N_("Email:"));
    editLastName = person.lastName;
    memoNotes = person.notes;

    btnOK = new QPushButton("&OK");
    btnOK->setObjectName("btnOK");
    btnCancel = new QPushButton("&Cancel");
    btnCancel->setObjectName("btnCancel");
    QWidget* Panel2 = ui::makeButtonPanel({btnOK, btnCancel}, [this] { Panel2DblClick(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1, 1);
    layout->addWidget(Panel2);
    connect(btnOK, &QPushButton::clicked, this, &TfrmPartyContact::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmPartyContact::btnCancelClick);
    // Comes after the controls are built, since their captions are set in English above.
    ui::translateComponent(this);
    ui::windowRegistry().add(this);
    setDesignSize(sizeHint());
}

TfrmPartyContact::~TfrmPartyContact() {
    // The child controls are freed by the base class after this class's members are gone, so the
    // source lets go of the table while both still exist.
    dsContact.setDataset(nullptr);
}

bool TfrmPartyContact::startNew() {
    return dsContact.guarded([&] { tblContact.insert(); });
}

// The result stays false when no contact has this id, and also when the guarded call returns
// without a completed search.
bool TfrmPartyContact::startEdit(qint64 contactId) {
    bool found = false;
    dsContact.guarded([&] { found = tblContact.locate({"ContactID"}, {contactId}); });
    if (found)
        dsContactDataChange();
    return found;
}

// A contactId of 0 means a new contact. When this returns false the window is already due for
// deletion and the caller must drop it; it was never shown, so deletion on close would not free
// it.
bool TfrmPartyContact::showFor(const QString& partyName, qint64 partyId, qint64 contactId) {
    PartyName = partyName;
    PartyID = partyId;
    if (contactId == 0 ? startNew() : startEdit(contactId)) {
        show();
        return true;
    }
    deleteLater();
    return false;
}

void TfrmPartyContact::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FormShow();
}

void TfrmPartyContact::FormShow() {
    dsContactDataChange();
    PageControl1->setCurrentIndex(0);
    editFirstName->setFocus();
}

void TfrmPartyContact::dsContactDataChange() {
    // A signal may arrive while the table is closed, when there is no record to read.
    if (!tblContact.active())
        return;
    // The full name follows the names as they are typed, before the calculation runs again.
    const QString name = personFullName(dsContact);
    const bool unsaved =
        tblContact.fieldByName("ContactID").isNull() || tblContact.fieldByName("ContactID").asInteger() == 0;
    // For a party "Depot", a new contact without names reads "New Contact at Depot"; once the full
    // name is "Ann" it reads "Ann at Depot".
    setWindowTitle(unsaved && name.isEmpty() ? _("New Contact at ") + PartyName : name + _(" at ") + PartyName);
}

bool TfrmPartyContact::pending() const {
    return tblContact.state() == engine::DatasetState::Edit || tblContact.state() == engine::DatasetState::Insert;
}

// True means the window may go. A refusal or an exception shows its message and returns false with
// the window still open, so the user can correct the record. With nothing pending it finishes
// without saving.
bool TfrmPartyContact::btnOKClick() {
    if (pending()) {
        try {
            // Brings text still held by a control into the record; without it the save could miss
            // the last edit.
            dsContact.updateRecord();
            if (const auto refusal = saveContact(tblContact)) {
                PageControl1->setCurrentIndex(0);
                editFirstName->setFocus();
                ui::dialogs().error(*refusal);
                return false;
            }
        } catch (const std::exception& e) {
            ui::dialogs().error(ui::errorMessage(e));
            return false;
        }
        // Follows the save because a new contact has no usable ContactID before it.
        PartyContactsPage::showInWindows(kind_.partyWindow, tblContact.fieldByName(kind_.partyIdField).asInteger(),
                                         tblContact.fieldByName("ContactID").asInteger());
    }
    finish();
    return true;
}

void TfrmPartyContact::btnCancelClick() {
    // Cancelling before finish leaves nothing pending for closeRule to report.
    dsContact.cancel();
    finish();
}

// Passes on whether a record is pending, whether it is an insert with nothing changed yet, and the
// actions to save or discard it. Saving goes through btnOKClick, so closing applies the same
// checks as OK.
ui::EntryCloseRule TfrmPartyContact::closeRule() {
    return {pending(), tblContact.state() == engine::DatasetState::Insert && !tblContact.modified(),
            [this] { return btnOKClick(); }, [this] { dsContact.cancel(); }};
}

// In the notes, Enter belongs to the text and starts a new line.
bool TfrmPartyContact::keepsEnter(const QWidget* focus) const {
    return focus == memoNotes;
}

}  // namespace vorlix::shell

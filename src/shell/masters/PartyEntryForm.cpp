/*
 * Carries what an entry window does for any kind of party: building the pages, starting a record,
 * and saving or dropping it. A derived window calls openParty first, then adds its pages, ends
 * with finishWindow, and supplies the varying steps through saveRecord, pageOf and openContact.
 * OK, saving on close and the question before a contact all reach saveParty, which turns a refusal
 * into a message, a page and a focused control. The state of the party table, Insert or Edit,
 * tells whether there is something to save.
 */
#include "shell/masters/PartyEntryForm.h"

#include "engine/Table.h"
#include "shell/ShellContext.h"
#include "shell/currencies/CurrenciesForm.h"
#include "shell/masters/PartyAddressPage.h"
#include "shell/masters/PartyContactsPage.h"
#include "shell/services/EditError.h"
#include "ui/windows/PagedEntryFoot.h"
#include "ui/controls/DBEdit.h"
#include "ui/controls/DBMemo.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/controls/NotesPage.h"
#include "ui/language/Translate.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/windows/WindowRegistry.h"

#include <QPushButton>
#include <QTabWidget>
#include <stdexcept>

namespace vorlix::shell {

TfrmPartyEntry::TfrmPartyEntry(const PartyEntryKind& kind, engine::Table& party, ui::DataSource& source,
                               QWidget* parent)
    : ui::EntryWindow(parent, Qt::Window), kind_(kind), party_(party), source_(source) {
    // PartyContactsPage::showInWindows finds the window by this name, so it has to keep the form
    // of the kind's window name, alone or with "_" and a suffix.
    setObjectName(ui::windowRegistry().nextEntryName(kind.window));
    // Closing deletes the window, so it must be created with new and not be used after it has
    // closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kind.caption);
}

void TfrmPartyEntry::openParty(std::initializer_list<const char*> zipFields, const char* noField,
                               const char* noCaption) {
    party_.name = QString("tbl") + (kind_.window + 3);  // "frmCustomer": "tblCustomer"
    party_.open();
    installEditError(party_);
    PartyAddressPage::installFieldRules(party_, zipFields);
    source_.setDataset(&party_);
    // The caption depends on the name, the Insert state and the current row, so all three kinds of
    // change lead to the same handler.
    connect(&source_, &ui::DataSource::recordChanged, this, &TfrmPartyEntry::partyDataChange);
    connect(&source_, &ui::DataSource::stateChanged, this, &TfrmPartyEntry::partyDataChange);
    connect(&source_, &ui::DataSource::scrolled, this, &TfrmPartyEntry::partyDataChange);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    addressPage = new PartyAddressPage(source_, noField, kind_.nameField, noCaption);
    PageControl1->addTab(addressPage, "Address");
}

void TfrmPartyEntry::addContactsPage(const PartyContactsKind& kind) {
    // The callbacks capture this window. The page sits in its tab widget and is destroyed with it,
    // so they do not outlive what they point to.
    contactsPage = new PartyContactsPage(
        party_, kind, [this](const char* question) { return savedBeforeDetail(question); },
        [this](qint64 contactId) { return openContact(contactId); });
    PageControl1->addTab(contactsPage, "Contacts");
}

void TfrmPartyEntry::addNotesPage() {
    PageControl1->addTab(ui::makeNotesPage(source_, "Notes", memoNotes), "Notes");
}

// Has to run after the last page is added, because the translation and the size hint work on what
// the window holds at that moment.
void TfrmPartyEntry::finishWindow() {
    ui::addPagedEntryFoot(*this);
    ui::translateComponent(this);
    ui::windowRegistry().add(this);
    setDesignSize(sizeHint());
}

// `take` runs before the insert, so a cancelled or failing start leaves no new row behind. An
// exception from it is shown and then treated like a cancel, since `taken` is still false.
bool TfrmPartyEntry::startNewParty(const std::function<bool()>& take, const std::function<void()>& fill) {
    bool taken = false;
    try {
        taken = take();
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
    }
    if (!taken) {
        finish();
        return false;
    }
    return source_.guarded([&] {
        party_.insert();
        fill();
    });
}

bool TfrmPartyEntry::startEdit(qint64 partyId) {
    // Stays false when the locate fails inside guarded, so an error counts as not found.
    bool found = false;
    source_.guarded([&] { found = party_.locate({kind_.idField}, {partyId}); });
    return found;
}

qint64 TfrmPartyEntry::partyId() const {
    return party_.fieldByName(kind_.idField).asInteger();
}

bool TfrmPartyEntry::inserting() const {
    return party_.state() == engine::DatasetState::Insert;
}

// A row being inserted counts as pending even when nothing has been typed; closeRule reports that
// case separately.
bool TfrmPartyEntry::pending() const {
    return party_.state() == engine::DatasetState::Edit || inserting();
}

// A party still being inserted may change its currency freely, so `refusal` is not even asked.
void TfrmPartyEntry::checkCurrencyChange(const std::function<std::optional<QString>()>& refusal) {
    if (inserting())
        return;
    std::optional<QString> problem;
    {
        // The inner block ends the wait cursor before the exception leaves, so the message is not
        // shown under a busy cursor.
        const ui::WaitCursor wait;
        problem = refusal();
    }
    if (problem)
        throw std::runtime_error(problem->toStdString());
}

void TfrmPartyEntry::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FormShow();
}

void TfrmPartyEntry::FormShow() {
    PageControl1->setCurrentIndex(0);
    addressPage->editNo->setFocus();
}

void TfrmPartyEntry::partyDataChange() {
    if (!party_.active())
        return;
    const QString name = party_.fieldByName(kind_.nameField).asString();
    // A new party shows the translated "New Customer" style caption until its name has text; from
    // then on the name itself is the caption.
    setWindowTitle(inserting() && name.isEmpty() ? _(kind_.newCaption) : name);
    addressPage->updateLinks();
}

void TfrmPartyEntry::btnCurrencyClick() {
    if (shell().HasAccess("Currencies", _("Currencies")))
        TfrmCurrencies::showOn(party_.fieldByName("CurrencyID").asInteger());
}

bool TfrmPartyEntry::saveParty() {
    try {
        // Brings what still stands only in a control into the row, so that saveRecord checks what
        // the user sees.
        source_.updateRecord();
        const auto problem = saveRecord();
        if (!problem)
            return true;
        // The page comes first, because a control on a hidden page cannot take the focus. The
        // message follows last, over the page it speaks of.
        PageControl1->setCurrentIndex(pageOf(problem->field));
        if (QWidget* control = source_.controlOf(party_.fieldByName(problem->field)))
            control->setFocus();
        ui::dialogs().error(problem->message);
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
    }
    return false;
}

bool TfrmPartyEntry::savedBeforeDetail(const char* question) {
    // A party in Edit state is already stored, so it passes without a question and its open
    // changes stay unsaved.
    if (!inserting())
        return true;
    if (ui::dialogs().yesNo(_(question) + "\n" + _("Save now?")) != ui::Answer::Yes)
        return false;
    return saveParty();
}

bool TfrmPartyEntry::btnOKClick() {
    if (pending() && !saveParty())
        return false;
    finish();
    return true;
}

void TfrmPartyEntry::dropChanges() {
    source_.cancel();
}

void TfrmPartyEntry::btnCancelClick() {
    // The changes are dropped before finish, so that the record is no longer pending when the
    // window closes.
    dropChanges();
    finish();
}

void TfrmPartyEntry::btnHelpClick() {
    ui::dialogs().information(_("Help is not available (context %1).").arg(kind_.helpContext));
}

ui::EntryCloseRule TfrmPartyEntry::closeRule() {
    // The second value marks a new party whose row is unmodified. The two functions are the ways
    // out: save as OK does, or drop as Cancel does.
    return {pending(), inserting() && !party_.modified(), [this] { return btnOKClick(); },
            [this] { dropChanges(); }};
}

// Enter stays with the notes, where it breaks the line, and with the contacts page, where it opens
// the current contact.
bool TfrmPartyEntry::keepsEnter(const QWidget* focus) const {
    return focus == memoNotes || contactsPage->isAncestorOf(focus);
}

}  // namespace vorlix::shell

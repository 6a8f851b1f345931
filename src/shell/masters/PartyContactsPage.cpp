/*
 * Shows the contacts of the party row its host window stands on, as a detail table linked to the
 * party table. The host supplies two callbacks: one stores a still unsaved party before a contact
 * is added, the other opens the contact window. Buttons, popup actions, Enter and double-click
 * share the same handlers, and scrolling or a layout change runs contactChanged, which sets the
 * phone and mail actions. From outside, the static showInWindows finds the pages of one party
 * through the window registry and moves them onto a contact.
 */
#include "shell/masters/PartyContactsPage.h"

#include "platform/Links.h"
#include "shell/services/DialerForm.h"
#include "shell/services/EditError.h"
#include "shell/services/LookUpTexts.h"
#include "ui/controls/DBGrid.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/windows/EventActions.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorlix::shell {

// `kind` is kept by reference like `party`, so the description must outlive the page too. The
// contacts are read from the same database as the party.
PartyContactsPage::PartyContactsPage(engine::Table& party, const PartyContactsKind& kind,
                                     std::function<bool(const char*)> savedFirst,
                                     std::function<bool(qint64)> openWindow)
    : tblContact(party.database(), kind.table),
      party_(party),
      kind_(kind),
      savedFirst_(std::move(savedFirst)),
      openWindow_(std::move(openWindow)) {
    setObjectName("tabContacts");
    tblContact.name = QString("tbl") + kind.table;
    tblContact.setIndexName(kind.index);
    // The link ties the contacts to the party's current row through the party id field, so the
    // page sets no filter of its own when the party changes.
    tblContact.setMasterSource(&party, {kind.partyIdField});
    tblContact.addCalculatedField({"FullName", engine::FieldType::String, 60});
    // FullName is computed from the row's two name fields; the delete question and the dialer read
    // it.
    tblContact.onCalcFields = [](engine::Dataset& d) {
        d.fieldByName("FullName")
            .setValue(SalesmanFullName(d.fieldByName("FirstName").asString(), d.fieldByName("LastName").asString()));
    };
    installEditError(tblContact);
    dsContact.setDataset(&tblContact);

    gridContacts = new ui::DBGrid;
    gridContacts->setObjectName("gridContacts");
    // With editing in the cells off, Enter and double-click are free to open the contact window.
    gridContacts->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridContacts->setDataSource(&dsContact);
    gridContacts->setColumns({{"LastName", N_("Last Name"), 110},
                              {"FirstName", N_("First Name"), 110},
                              {"JobTitle", N_("Job Title"), 130},
                              {"BusinessPhone", N_("Phone"), 110}});
    btnNew = new QPushButton("&New");
    btnNew->setObjectName("btnNew");
    btnEdit = new QPushButton("&Edit");
    btnEdit->setObjectName("btnEdit");
    btnDelete = new QPushButton("&Delete");
    btnDelete->setObjectName("btnDelete");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btnNew, btnEdit, btnDelete})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gridContacts, 1);
    layout->addLayout(buttons);

    // Under this policy Qt builds the popup menu from the grid's own actions, in the order they
    // are added below.
    gridContacts->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* popNew = new QAction("&New", gridContacts);
    auto* popEdit = new QAction("&Edit", gridContacts);
    auto* popDelete = new QAction("&Delete", gridContacts);
    popPhone = new QAction("&Phone", gridContacts);
    popPhone->setObjectName("popPhone");
    popEmail = new QAction("E&mail", gridContacts);
    popEmail->setObjectName("popEmail");
    for (QAction* a : {popNew, popEdit, popDelete, popPhone, popEmail})
        gridContacts->addAction(a);
    connect(popNew, &QAction::triggered, this, &PartyContactsPage::btnNewClick);
    connect(popEdit, &QAction::triggered, this, &PartyContactsPage::btnEditClick);
    connect(popDelete, &QAction::triggered, this, &PartyContactsPage::btnDeleteClick);
    connect(popPhone, &QAction::triggered, this, &PartyContactsPage::popPhoneClick);
    connect(popEmail, &QAction::triggered, this, &PartyContactsPage::popEmailClick);
    connect(btnNew, &QPushButton::clicked, this, &PartyContactsPage::btnNewClick);
    connect(btnEdit, &QPushButton::clicked, this, &PartyContactsPage::btnEditClick);
    connect(btnDelete, &QPushButton::clicked, this, &PartyContactsPage::btnDeleteClick);
    ui::onEnterKey(*gridContacts, [this] { btnEditClick(); });
    ui::onDoubleClick(*gridContacts, [this] { btnEditClick(); });
    connect(&dsContact, &ui::DataSource::scrolled, this, &PartyContactsPage::contactChanged);
    connect(&dsContact, &ui::DataSource::layoutChanged, this, &PartyContactsPage::contactChanged);
    // The table is still closed here, so this first call disables the phone and mail actions until
    // contacts are loaded.
    contactChanged();
}

// The grid is a child widget and is destroyed by the QWidget base only after the members dsContact
// and tblContact are gone. Detaching here happens while all of them still exist.
PartyContactsPage::~PartyContactsPage() {
    dsContact.setDataset(nullptr);
}

qint64 PartyContactsPage::partyId() const {
    return party_.fieldByName(kind_.partyIdField).asInteger();
}

void PartyContactsPage::openContacts() {
    if (tblContact.active())
        tblContact.refresh();
    else
        tblContact.open();
}

// Reads the contacts again before locating, so that a contact saved in another window can be found
// among the rows.
void PartyContactsPage::showContact(qint64 contactId) {
    try {
        openContacts();
        tblContact.locate({"ContactID"}, {contactId});
    } catch (const std::exception&) {
        // the grid stays where it was
    }
}

void PartyContactsPage::showInWindows(const QString& windowKind, qint64 partyId, qint64 contactId) {
    for (QWidget* window : ui::windowRegistry().windows()) {
        // With "frmCustomer" as the kind, "frmCustomer" and "frmCustomer_1" match, while
        // "frmCustomerList" does not, because the underscore belongs to the prefix.
        const QString name = window->objectName();
        if (name != windowKind && !name.startsWith(windowKind + "_"))
            continue;
        // The try stands inside the loop so that one failing window does not keep the others from
        // following.
        try {
            auto* page = window->findChild<PartyContactsPage*>();
            if (page != nullptr && page->partyId() == partyId)
                page->showContact(contactId);
        } catch (const std::exception&) {
            // a window that cannot follow keeps its row
        }
    }
}

void PartyContactsPage::contactChanged() {
    // No field is read unless a row exists: `any` stands first in both conditions below and cuts
    // them short on a closed or empty table.
    const bool any = tblContact.active() && !tblContact.isEmpty();
    popPhone->setEnabled(any && !tblContact.fieldByName("BusinessPhone").asString().isEmpty());
    popEmail->setEnabled(any && !tblContact.fieldByName("EMail").asString().isEmpty());
}

void PartyContactsPage::btnNewClick() {
    gridContacts->setFocus();
    // A contact needs a stored party, so nothing opens when the question is declined or the save
    // refused. The 0 asks the host for a new contact.
    if (savedFirst_(kind_.saveFirst))
        openWindow_(0);
}

// Re-reads the contacts first, so the choice between New and Edit rests on the rows as they are
// now; without any contact, Edit acts as New.
void PartyContactsPage::btnEditClick() {
    dsContact.guarded([this] {
        openContacts();
        if (tblContact.isEmpty())
            return btnNewClick();
        // False means the contact no longer exists, and the refresh takes its row off the grid.
        if (!openWindow_(tblContact.fieldByName("ContactID").asInteger()))
            tblContact.refresh();
    });
}

void PartyContactsPage::btnDeleteClick() {
    if (!tblContact.active() || tblContact.isEmpty())
        return;
    // A declined question arrives as an exception. It is caught here, apart from the guarded
    // delete, so that declining ends quietly and changes nothing.
    try {
        confirmDelete(tblContact.fieldByName("FullName").asString());
    } catch (const DeleteDeclined&) {
        return;
    }
    dsContact.guarded([this] {
        tblContact.deleteRecord();
        tblContact.flushBuffers();
    });
}

// Needs no check for a row or a number, because contactChanged enables this action only when both
// are there.
void PartyContactsPage::popPhoneClick() {
    TfrmDialer::dialFor(tblContact.fieldByName("FullName").asString(),
                        tblContact.fieldByName("BusinessPhone").asString());
}

void PartyContactsPage::popEmailClick() {
    platform::openLink(platform::mailtoUrl(tblContact.fieldByName("EMail").asString()));
}

}  // namespace vorlix::shell

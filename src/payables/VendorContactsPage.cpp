/*
 * Lists the contacts of the vendor shown in the vendor window and starts the actions on them. The
 * grid only displays: New and Edit open a separate contact window, Delete works on the table
 * directly, and Phone and Mail hand the current row's data to the dialer or the mail link. The
 * rows follow the vendor table as master. Scroll and layout signals of the data source drive
 * contactChanged, which decides whether the phone and mail menu items can be used.
 */
#include "payables/VendorContactsPage.h"

#include "payables/VContactForm.h"
#include "payables/VendorForm.h"
#include "platform/Links.h"
#include "shell/services/DialerForm.h"
#include "shell/services/EditError.h"
#include "shell/services/LookUpTexts.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/EventActions.h"
#include "ui/Translate.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorlix::payables {

VendorContactsPage::VendorContactsPage(TfrmVendor& vendor)
    : tblVContact(vendor.tblVendor.database(), "VContact.DAT"), vendor_(vendor) {
    setObjectName("tabContacts");
    tblVContact.name = "tblVContact";
    tblVContact.setIndexName("VendorIDFullName");
    tblVContact.setMasterSource(&vendor.tblVendor, {"VendorID"});
    // Computed from the two name fields for each row and not stored. The grid has no column for
    // it; the delete question and the dialer use it.
    tblVContact.addCalculatedField({"FullName", engine::FieldType::String, 60});
    tblVContact.onCalcFields = [](engine::Dataset& d) {
        d.fieldByName("FullName")
            .setValue(shell::SalesmanFullName(d.fieldByName("FirstName").asString(),
                                              d.fieldByName("LastName").asString()));
    };
    shell::installEditError(tblVContact);
    dsVContact.setDataset(&tblVContact);

    gridContacts = new ui::DBGrid;
    gridContacts->setObjectName("gridContacts");
    gridContacts->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridContacts->setDataSource(&dsVContact);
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
    connect(popNew, &QAction::triggered, this, &VendorContactsPage::btnNewClick);
    connect(popEdit, &QAction::triggered, this, &VendorContactsPage::btnEditClick);
    connect(popDelete, &QAction::triggered, this, &VendorContactsPage::btnDeleteClick);
    connect(popPhone, &QAction::triggered, this, &VendorContactsPage::popPhoneClick);
    connect(popEmail, &QAction::triggered, this, &VendorContactsPage::popEmailClick);
    connect(btnNew, &QPushButton::clicked, this, &VendorContactsPage::btnNewClick);
    connect(btnEdit, &QPushButton::clicked, this, &VendorContactsPage::btnEditClick);
    connect(btnDelete, &QPushButton::clicked, this, &VendorContactsPage::btnDeleteClick);
    // Enter and a double click share the Edit button's path, so on an empty list they start a new
    // contact too.
    ui::onEnterKey(*gridContacts, [this] { btnEditClick(); });
    ui::onDoubleClick(*gridContacts, [this] { btnEditClick(); });
    // Both signals are needed: moving to another row and a change of the data source's layout can
    // each alter which contact, if any, is current.
    connect(&dsVContact, &ui::DataSource::scrolled, this, &VendorContactsPage::contactChanged);
    connect(&dsVContact, &ui::DataSource::layoutChanged, this, &VendorContactsPage::contactChanged);
    // The table is still closed here, so this first call disables both menu items until a contact
    // is current.
    contactChanged();
}

VendorContactsPage::~VendorContactsPage() {
    // Detached while table and source still exist; the grid is a child widget and outlives both
    // members until the QWidget base deletes it.
    dsVContact.setDataset(nullptr);
}

// Refreshing an open table picks up what a contact window has stored since. Errors are left to the
// callers, of which showContact drops them and btnEditClick shows them through guarded().
void VendorContactsPage::openContacts() {
    if (tblVContact.active())
        tblVContact.refresh();
    else
        tblVContact.open();
}

void VendorContactsPage::showContact(qint64 contactId) {
    try {
        openContacts();
        // The result is not looked at: when the id is not among this vendor's rows, no error is
        // raised.
        tblVContact.locate({"ContactID"}, {contactId});
    } catch (const std::exception&) {
        // the grid stays where it was
    }
}

void VendorContactsPage::contactChanged() {
    // Tested first in both lines below, so no field is read from a closed or empty table.
    const bool any = tblVContact.active() && !tblVContact.isEmpty();
    popPhone->setEnabled(any && !tblVContact.fieldByName("BusinessPhone").asString().isEmpty());
    popEmail->setEnabled(any && !tblVContact.fieldByName("EMail").asString().isEmpty());
}

void VendorContactsPage::btnNewClick() {
    gridContacts->setFocus();
    // A contact refers to its vendor by VendorID, so the vendor must be stored before a contact
    // can be added.
    if (!vendor_.savedBeforeDetail(N_("New vendor must be saved before entering contacts...")))
        return;
    auto* window = new TfrmVContact;
    window->VendorName = vendor_.tblVendor.fieldByName("VendorName").asString();
    // A new contact has no record yet to take its vendor from, so the id is handed over;
    // btnEditClick passes the name and the ContactID only.
    window->VendorID = vendor_.vendorId();
    if (window->startNew())
        window->show();
}

void VendorContactsPage::btnEditClick() {
    dsVContact.guarded([this] {
        // Re-read before the row is used, so the window is opened for a contact that the table
        // still holds at that moment.
        openContacts();
        // Edit on a vendor without contacts turns into New, including its check that the vendor is
        // saved.
        if (tblVContact.isEmpty())
            return btnNewClick();
        auto* window = new TfrmVContact;
        window->VendorName = vendor_.tblVendor.fieldByName("VendorName").asString();
        if (window->startEdit(tblVContact.fieldByName("ContactID").asInteger())) {
            window->show();
            return;
        }
        // The window was never shown, so it is released here through the event loop, and the list
        // is read again to show the present rows.
        window->deleteLater();
        tblVContact.refresh();
    });
}

void VendorContactsPage::btnDeleteClick() {
    if (!tblVContact.active() || tblVContact.isEmpty())
        return;
    try {
        // A refusal by the user arrives as an exception, not as a return value. Only that one is
        // caught here; it ends the action quietly with the row untouched.
        shell::confirmDelete(tblVContact.fieldByName("FullName").asString());
    } catch (const shell::DeleteDeclined&) {
        return;
    }
    dsVContact.guarded([this] {
        tblVContact.deleteRecord();
        // Flushed right after the delete, inside the same guarded call, so an error of either step
        // is handled in one place.
        tblVContact.flushBuffers();
    });
}

// Reads the current row without a test of its own; it relies on contactChanged, which enables the
// menu item only for a contact with a business phone.
void VendorContactsPage::popPhoneClick() {
    shell::TfrmDialer::dialFor(tblVContact.fieldByName("FullName").asString(),
                               tblVContact.fieldByName("BusinessPhone").asString());
}

// Depends on contactChanged in the same way, here for a contact whose EMail is not empty.
void VendorContactsPage::popEmailClick() {
    platform::openLink(platform::mailtoUrl(tblVContact.fieldByName("EMail").asString()));
}

}  // namespace vorlix::payables

/*
 * Drives the entry window of one vendor on top of the shell's party entry form, which receives the
 * vendor table, its data source and the descriptions below. Construction refreshes the shared
 * lookups, sets up the party and then adds the tabs in the order of the Page values, because tabs
 * are addressed by index afterwards. Contacts and accounts are opened when their tab is turned to.
 * Saving goes through VendorRules, and a default account row still being entered is stored before
 * the vendor and cancelled before the vendor's changes are dropped.
 */
#include "payables/VendorForm.h"

#include "payables/VendorAccountsPage.h"
#include "payables/VContactForm.h"
#include "payables/VendorTypeMaster.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "shell/masters/MasterListForm.h"
#include "shell/masters/PartyAddressPage.h"
#include "shell/masters/PartyContactsPage.h"
#include "shell/services/LookUpsData.h"
#include "ui/DBEdit.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DBMemo.h"
#include "ui/EntryParts.h"
#include "ui/Translate.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorlix::payables {

namespace {

const shell::PartyEntryKind kVendor{"frmVendor", "Vendor", N_("New Vendor"), "VendorID", "VendorName", 110};
// Tab positions, compared with the index from currentChanged and returned by pageOf. They must
// follow the order in which the constructor adds the tabs.
enum Page { AddressPage, TermsPage, ContactsPage, AccountsPage, NotesPage };
const shell::PartyContactsKind kContacts{"VContact.DAT", "VendorID", "VendorIDFullName",
                                         N_("New vendor must be saved before entering contacts...")};

}  // namespace

// The base class is constructed before tblVendor and dsVendor, so it gets references to members
// that do not exist yet; work on the table has to wait for the body.
TfrmVendor::TfrmVendor(QWidget* parent)
    : shell::TfrmPartyEntry(kVendor, tblVendor, dsVendor, parent), tblVendor(shell::shell().database(), "Vendor.DAT") {
    shell::TdmLookUps& lookUps = shell::lookUps();
    // Re-reads currencies and vendor types, so the combos do not offer a list that went stale
    // since another window opened it.
    for (engine::Table* table : {&lookUps.tblCurrency, &lookUps.tblVendType})
        shell::TdmLookUps::ensureOpen(*table).refresh();
    openParty({"ZipCode"}, "VendorNo", N_("Vendor no.:"));
    // The refusal is passed as a function and uses the vendor id at the time of the change, not
    // the one at construction.
    tblVendor.fieldByName("CurrencyID").onValidate = [this](engine::Field&) {
        checkCurrencyChange([this] { return VendorRules(tblVendor.database()).currencyChangeRefusal(vendorId()); });
    };
    // These controls belong to the address page; the window keeps pointers to them under its own
    // names.
    editVendorNo = addressPage->editNo;
    editVendorName = addressPage->editName;
    editPhone = addressPage->editPhone;
    editEMail = addressPage->editEMail;
    editWebPage = addressPage->editWebPage;
    btnPhone = addressPage->btnPhone;
    btnEmail = addressPage->btnEmail;
    btnWebPage = addressPage->btnWebPage;
    PageControl1->addTab(buildTermsTab(), "Terms, etc.");
    addContactsPage(kContacts);
    accountsPage = new VendorAccountsPage(*this);
    PageControl1->addTab(accountsPage, "GL Accounts");
    addNotesPage();
    // Connected after the last page is added: addTab can emit currentChanged, and pageChanged
    // needs contactsPage and accountsPage to be set.
    connect(PageControl1, &QTabWidget::currentChanged, this, &TfrmVendor::pageChanged);
    for (QWidget* w : PageControl1->widget(TermsPage)->findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w))
            ui::makeBold(w);
    finishWindow();
}

TfrmVendor::~TfrmVendor() {
    delete PageControl1;  // the pages' tables follow tblVendor, which goes before the children
    // Detached while both objects still exist; the members are destroyed right after this body,
    // dsVendor first.
    dsVendor.setDataset(nullptr);
}

// Binds each control to a field of dsVendor by name, so typing goes straight into the vendor's
// record. The page has no parent until addTab takes it over.
QWidget* TfrmVendor::buildTermsTab() {
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    form->addRow("Tax no./Business no.:", ui::boundEdit(dsVendor, "editTaxNo", "TaxNo", 12));
    ui::DBEdit* editDescription = ui::boundEdit(dsVendor, "editDefaultInvDescription", "DefaultInvDescription", 40);
    editDescription->setToolTip("Default invoice description");
    form->addRow("Default Description:", editDescription);
    form->addRow("Discount %:", ui::boundEdit(dsVendor, "editDiscPC", "DiscPC", 6));
    form->addRow("Discount days:", ui::boundEdit(dsVendor, "editDiscDays", "DiscDays", 4));
    form->addRow("Net days:", ui::boundEdit(dsVendor, "editNetDays", "NetDays", 4));
    form->addRow("Default number of days to due date:", ui::boundEdit(dsVendor, "editDelayDays", "DelayDays", 4));
    shell::TdmLookUps& lookUps = shell::lookUps();
    cboCurrency = new ui::DBLookupComboBox;
    cboCurrency->setObjectName("cboCurrency");
    cboCurrency->setDataSource(&dsVendor);
    cboCurrency->setDataField("CurrencyID");
    // The combo lists currency names but stores the matching CurrencyID in the vendor; the vendor
    // type below works the same way.
    cboCurrency->setListSource(lookUps.dsCurrency, "CurrencyID", "CurrencyName");
    btnCurrency = ui::smallButton("btnCurrency", "...");
    form->addRow("Currency:", ui::rowOf({cboCurrency, btnCurrency}));
    cboVendorType = new ui::DBLookupComboBox;
    cboVendorType->setObjectName("cboVendorType");
    cboVendorType->setDataSource(&dsVendor);
    cboVendorType->setDataField("VendorTypeID");
    cboVendorType->setListSource(lookUps.dsVendType, "VendorTypeID", "TypeName");
    btnVendorType = ui::smallButton("btnVendorType", "...");
    form->addRow("Vendor Type:", ui::rowOf({cboVendorType, btnVendorType}));
    for (ui::DBLookupComboBox* combo : {cboCurrency, cboVendorType})
        combo->setMinimumWidth(combo->fontMetrics().averageCharWidth() * 30);
    connect(btnCurrency, &QToolButton::clicked, this, &TfrmVendor::btnCurrencyClick);
    connect(btnVendorType, &QToolButton::clicked, this, &TfrmVendor::btnVendorTypeClick);
    return page;
}

bool TfrmVendor::startNew() {
    // Shared by the two functions: the first fills it, the second dereferences it, so the second
    // may run only after the first returned true.
    std::optional<VendorNumbers> numbers;
    return startNewParty([&] { return (numbers = takeVendorNumbers(tblVendor.database())).has_value(); },
                         [&] { VendorRules::fillNewVendor(tblVendor, *numbers, shell::shell().tblCompany()); });
}

bool TfrmVendor::beginEdit() {
    return dsVendor.edit();
}

void TfrmVendor::pageChanged(int index) {
    dsVendor.guarded([&] {
        if (index == ContactsPage)
            contactsPage->openContacts();
        else if (index == AccountsPage)
            accountsPage->openAccounts();
    });
}

void TfrmVendor::btnVendorTypeClick() {
    shell::TfrmMasterList::showOn(vendorTypeMaster(), tblVendor.fieldByName("VendorTypeID").asInteger());
}

std::optional<shell::PartyProblem> TfrmVendor::saveRecord() {
    return VendorRules(tblVendor.database()).save(tblVendor);
}

// Tells which tab holds a field named by a problem: "CurrencyID" gives the terms tab (1),
// "VendorNo" the address tab (0).
int TfrmVendor::pageOf(const QString& field) const {
    return field == "CurrencyID" || field == "VendorTypeID" ? TermsPage : AddressPage;
}

bool TfrmVendor::openContact(qint64 contactId) {
    // The contact window gets no parent and no pointer to it is kept, so it has to look after its
    // own lifetime.
    return (new TfrmVContact)->showFor(tblVendor.fieldByName("VendorName").asString(), vendorId(), contactId);
}

bool TfrmVendor::btnOKClick() {
    // When the account row cannot be saved, the && stops here and the base's OK does not run,
    // leaving the vendor unsaved.
    return accountsPage->saveRow() && shell::TfrmPartyEntry::btnOKClick();
}

void TfrmVendor::dropChanges() {
    accountsPage->cancelRow();
    shell::TfrmPartyEntry::dropChanges();
}

bool TfrmVendor::keepsEnter(const QWidget* focus) const {
    // isAncestorOf covers the controls inside the accounts page but not the page widget itself,
    // and is false without a focus widget.
    return shell::TfrmPartyEntry::keepsEnter(focus) || accountsPage->isAncestorOf(focus);
}

}  // namespace vorlix::payables

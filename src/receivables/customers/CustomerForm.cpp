/*
 * Builds the entry window of a customer on the shared party entry window. One data source links
 * the customer table to the bound controls on the tabbed pages, and saving goes through
 * CustomerRules. The constructor opens the lookup tables, then the customer record, then adds the
 * pages and finishes the window; later steps rely on the earlier ones. Changing the page refreshes
 * the lookups shown there or opens the contacts, and the small buttons beside the combo boxes open
 * the master lists.
 */
#include "receivables/customers/CustomerForm.h"

#include "receivables/ReceivablesMasters.h"
#include "receivables/contacts/CContactForm.h"
#include "shell/ShellContext.h"
#include "shell/masters/MasterListForm.h"
#include "shell/masters/PartyAddressPage.h"
#include "shell/masters/PartyContactsPage.h"
#include "shell/services/LookUpsData.h"
#include "ui/controls/DBCheckBox.h"
#include "ui/controls/DBEdit.h"
#include "ui/controls/DBLookupComboBox.h"
#include "ui/controls/DBMemo.h"
#include "ui/controls/EntryParts.h"
#include "ui/language/Translate.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vorlix::receivables {

namespace {

const shell::PartyEntryKind kCustomer{"frmCustomer", "Customer", N_("New Customer"), "CustomerID", "CustomerName",
                                      210};
// The values are tab positions, so they must follow the order in which the constructor adds the
// pages: the address page is 0, "Terms, etc." is 2 and the contacts are 4. A page put in between
// needs its entry at the same place here.
enum Page { AddressPage, ShipToPage, TermsPage, TaxPage, ContactsPage, NotesPage };
const shell::PartyContactsKind kContacts{"CContact", "CustomerID", "CustomerIDFullName",
                                         N_("New customer must be saved before entering contacts...")};

// The text may be empty when the form row already carries a label, as for "Print Stmt:".
ui::DBCheckBox* boundCheck(ui::DataSource& source, const char* name, const char* field, const char* text) {
    auto* check = new ui::DBCheckBox;
    check->setObjectName(name);
    check->setText(text);
    check->setDataSource(&source);
    check->setDataField(field);
    return check;
}

// Returns the box and hands its form layout back through the reference; the box owns the layout,
// so the caller deletes neither separately.
QGroupBox* group(const QString& title, QFormLayout*& form) {
    auto* box = new QGroupBox(title);
    form = new QFormLayout(box);
    return box;
}

// Finds only widgets that are already below the page, so it has to run after the boxes have been
// added to the page's layout. Called earlier, it would find nothing to change.
void boldTexts(QWidget* page) {
    for (QWidget* w : page->findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w))
            ui::makeBold(w);
}

}  // namespace

// The base class is constructed before the members, so it receives references to a table and a
// data source that do not exist yet. Its constructor may keep them but not use them; work on the
// table belongs in the body below.
TfrmCustomer::TfrmCustomer(QWidget* parent)
    : shell::TfrmPartyEntry(kCustomer, tblCustomer, dsCustomer, parent),
      tblCustomer(shell::shell().database(), "Customer.DAT") {
    shell::TdmLookUps& lookUps = shell::lookUps();
    // The combo boxes built further down list rows of these four tables, so they are opened before
    // any page is made.
    for (engine::Table* table : {&lookUps.tblCurrency, &lookUps.tblTax, &lookUps.tblSalesman, &lookUps.tblCusType})
        shell::TdmLookUps::ensureOpen(*table);
    openParty({"ZipCode", "ShipToZipCode"}, "CustomerNo", N_("Customer no.:"));
    // Runs when a currency is about to be set. The rule is passed as a function, so
    // checkCurrencyChange decides whether the database is asked at all, and the customer id is
    // read at that time and not now.
    tblCustomer.fieldByName("CurrencyID").onValidate = [this](engine::Field&) {
        checkCurrencyChange(
            [this] { return CustomerRules(tblCustomer.database()).currencyChangeRefusal(customerId()); });
    };
    // These are second names for controls of the address page, which also lets the outside reach
    // them like the window's own controls.
    editCustomerNo = addressPage->editNo;
    editCustomerName = addressPage->editName;
    editWebPage = addressPage->editWebPage;
    PageControl1->addTab(buildShipToTab(), "Ship-to");
    PageControl1->addTab(buildTermsTab(), "Terms, etc.");
    PageControl1->addTab(buildTaxTab(), "Tax, etc.");
    addContactsPage(kContacts);
    addNotesPage();
    // Connected after the pages are in, so that a page change raised while tabs are being added
    // does not refresh lookups or open contacts in a half-built window.
    connect(PageControl1, &QTabWidget::currentChanged, this, &TfrmCustomer::pageChanged);
    finishWindow();
}

// Deleting the tabs also deletes the bound controls on them, so the control pointers kept in this
// class are not valid after that.
TfrmCustomer::~TfrmCustomer() {
    delete PageControl1;  // the contacts follow tblCustomer, which goes before the children
    // Detaches the data source while the table is still alive, so nothing that runs later in the
    // destruction reaches the table through it.
    dsCustomer.setDataset(nullptr);
}

// The page is made without a parent and belongs to the tab widget once the constructor passes it
// to addTab. The other two page builders work the same way.
QWidget* TfrmCustomer::buildShipToTab() {
    auto* page = new QWidget;
    QFormLayout* form = nullptr;
    QGroupBox* box = group(_("Ship-to (if different)"), form);
    form->addRow("Name:", ui::boundEdit(dsCustomer, "editShipToName", "ShipToName", 40));
    form->addRow("Address:", ui::boundEdit(dsCustomer, "editShipToAddressLine1", "ShipToAddressLine1", 35));
    form->addRow(QString(), ui::boundEdit(dsCustomer, "editShipToAddressLine2", "ShipToAddressLine2", 35));
    ui::DBEdit* editStateProv = ui::boundEdit(dsCustomer, "editShipToStateProv", "ShipToStateProv", 14);
    editStateProv->setToolTip("State/Province/County");
    form->addRow("City:", ui::rowOf({ui::boundEdit(dsCustomer, "editShipToCity", "ShipToCity", 20), editStateProv,
                                     ui::boundEdit(dsCustomer, "editShipToZipCode", "ShipToZipCode", 10)}));
    form->addRow("Country:", ui::boundEdit(dsCustomer, "editShipToCountry", "ShipToCountry", 20));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(box);
    layout->addStretch();
    boldTexts(page);
    return page;
}

// Two fields are involved: "field" is the customer's column that stores the choice, and "keyField"
// is the column of the list it is taken from. For the second tax, Tax2ID receives the TaxID of the
// row whose TaxName is shown, so both tax combo boxes can share one list.
ui::DBLookupComboBox* TfrmCustomer::lookupCombo(const char* name, const char* field, ui::DataSource* list,
                                                const char* keyField, const char* textField) {
    auto* combo = new ui::DBLookupComboBox;
    combo->setObjectName(name);
    combo->setDataSource(&dsCustomer);
    combo->setDataField(field);
    combo->setListSource(list, keyField, textField);
    combo->setMinimumWidth(combo->fontMetrics().averageCharWidth() * 30);
    return combo;
}

QWidget* TfrmCustomer::buildTermsTab() {
    auto* page = new QWidget;
    QFormLayout* terms = nullptr;
    QGroupBox* termsBox = group(_("Terms"), terms);
    ui::DBEdit* editDiscPC = ui::boundEdit(dsCustomer, "editDiscPC", "DiscPC", 6);
    // xgettext:no-c-format
    editDiscPC->setToolTip("Discount % for prompt payment");
    terms->addRow("Discount %:", editDiscPC);
    ui::DBEdit* editDiscDays = ui::boundEdit(dsCustomer, "editDiscDays", "DiscDays", 4);
    editDiscDays->setToolTip("Number of days from invoice date during which time discount allowed");
    terms->addRow("Discount days:", editDiscDays);
    terms->addRow("Net days:", ui::boundEdit(dsCustomer, "editNetDays", "NetDays", 4));
    ui::DBCheckBox* chkCOD = boundCheck(dsCustomer, "chkCOD", "COD", N_("COD"));
    chkCOD->setToolTip("Cash On Delivery");
    ui::DBCheckBox* chkPrepayment = boundCheck(dsCustomer, "chkPrepayment", "Prepayment", N_("Prepayment"));
    terms->addRow(QString(), ui::rowOf({chkCOD, chkPrepayment}));
    ui::DBEdit* editTermsText = ui::boundEdit(dsCustomer, "editTermsText", "TermsText", 30);
    editTermsText->setToolTip("Terms text override");
    // Left, a long override shows its start again.
    connect(editTermsText, &QLineEdit::editingFinished, editTermsText, [editTermsText] {
        editTermsText->setCursorPosition(0);
    });
    terms->addRow("Terms text:", editTermsText);
    terms->addRow("Credit limit:", ui::boundEdit(dsCustomer, "editCreditLimit", "CreditLimit", 14));

    QFormLayout* other = nullptr;
    QGroupBox* otherBox = group(C_("group of settings", "Other"), other);
    shell::TdmLookUps& lookUps = shell::lookUps();
    cboCurrency = lookupCombo("cboCurrency", "CurrencyID", lookUps.dsCurrency, "CurrencyID", "CurrencyName");
    btnCurrency = ui::smallButton("btnCurrency", "...");
    other->addRow("Currency:", ui::rowOf({cboCurrency, btnCurrency}));
    memoMessage = new ui::DBMemo;
    memoMessage->setObjectName("memoMessage");
    memoMessage->setDataSource(&dsCustomer);
    memoMessage->setDataField("CustomerMessage");
    memoMessage->setToolTip("Message to print on invoices and statements");
    // Limits the memo to about four lines plus a margin: with a line spacing of 16 pixels the
    // limit is 16 * 4 + 12 = 76.
    memoMessage->setMaximumHeight(memoMessage->fontMetrics().lineSpacing() * 4 + 12);
    other->addRow("Message:", memoMessage);
    other->addRow("Print Stmt:", boundCheck(dsCustomer, "chkPrintStatement", "PrintStatement", ""));
    // This handler is inherited from the party entry window, while the four buttons of the tax
    // page use handlers of this class.
    connect(btnCurrency, &QToolButton::clicked, this, &TfrmCustomer::btnCurrencyClick);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(termsBox);
    layout->addWidget(otherBox);
    layout->addStretch();
    // Comes last because both boxes must already be on the page for their edits to be found.
    boldTexts(page);
    return page;
}

QWidget* TfrmCustomer::buildTaxTab() {
    auto* page = new QWidget;
    shell::TdmLookUps& lookUps = shell::lookUps();
    QFormLayout* taxes = nullptr;
    QGroupBox* taxesBox = group(_("Taxes"), taxes);
    cboTax1 = lookupCombo("cboTax1", "Tax1ID", lookUps.dsTax, "TaxID", "TaxName");
    btnTax1 = ui::smallButton("btnTax1", "...");
    taxes->addRow("Tax 1:", ui::rowOf({cboTax1, btnTax1}));
    taxes->addRow("Exemption no.:", ui::boundEdit(dsCustomer, "editTax1ExemptionNo", "Tax1ExemptionNo", 13));
    cboTax2 = lookupCombo("cboTax2", "Tax2ID", lookUps.dsTax, "TaxID", "TaxName");
    btnTax2 = ui::smallButton("btnTax2", "...");
    taxes->addRow("Tax 2:", ui::rowOf({cboTax2, btnTax2}));
    taxes->addRow("Exemption no.:", ui::boundEdit(dsCustomer, "editTax2ExemptionNo", "Tax2ExemptionNo", 13));
    taxes->addRow("Tax no./Business no.:", ui::boundEdit(dsCustomer, "editTaxNo", "TaxNo", 12));

    QFormLayout* other = nullptr;
    QGroupBox* otherBox = group(C_("group of settings", "Other"), other);
    // Shows FullName, as a salesman's name is kept in two fields and neither alone would tell two
    // people apart.
    cboSalesman = lookupCombo("cboSalesman", "SalesmanID", lookUps.dsSalesman, "SalesmanID", "FullName");
    btnSalesman = ui::smallButton("btnSalesman", "...");
    other->addRow("Salesman:", ui::rowOf({cboSalesman, btnSalesman}));
    cboCustomerType =
        lookupCombo("cboCustomerType", "CustomerTypeID", lookUps.dsCusType, "CustomerTypeID", "TypeName");
    btnCustomerType = ui::smallButton("btnCustomerType", "...");
    other->addRow("Customer Type:", ui::rowOf({cboCustomerType, btnCustomerType}));
    other->addRow("Allow Backorders:", boundCheck(dsCustomer, "chkAllowBackorders", "AllowBackorders", ""));
    connect(btnTax1, &QToolButton::clicked, this, &TfrmCustomer::btnTax1Click);
    connect(btnTax2, &QToolButton::clicked, this, &TfrmCustomer::btnTax2Click);
    connect(btnSalesman, &QToolButton::clicked, this, &TfrmCustomer::btnSalesmanClick);
    connect(btnCustomerType, &QToolButton::clicked, this, &TfrmCustomer::btnCustomerTypeClick);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(taxesBox);
    layout->addWidget(otherBox);
    layout->addStretch();
    boldTexts(page);
    return page;
}

// The first function takes the numbers and answers false when there are none; the second reads
// them without a test. This relies on startNewParty calling the second only after the first
// answered true, and on both running before it returns, since they share the local variable by
// reference.
bool TfrmCustomer::startNew() {
    std::optional<CustomerNumbers> numbers;
    return startNewParty(
        [&] { return (numbers = takeCustomerNumbers(tblCustomer.database())).has_value(); },
        [&] { CustomerRules::fillNewCustomer(tblCustomer, *numbers, shell::shell().tblCompany()); });
}

// Rows of these tables can be changed in the master lists while this window is open, so they are
// read again when their page comes up. The address, ship-to and notes pages show no such list and
// need nothing. Contacts are opened on the first need, not with the window.
void TfrmCustomer::pageChanged(int index) {
    dsCustomer.guarded([&] {
        shell::TdmLookUps& lookUps = shell::lookUps();
        if (index == TermsPage)
            lookUps.tblCurrency.refresh();
        else if (index == TaxPage)
            for (engine::Table* table : {&lookUps.tblSalesman, &lookUps.tblCusType, &lookUps.tblTax})
                table->refresh();
        else if (index == ContactsPage)
            contactsPage->openContacts();
    });
}

// Takes the id from the record's own field, so the list comes up on the tax of this slot; the
// second button differs just in reading Tax2ID.
void TfrmCustomer::btnTax1Click() {
    shell::TfrmMasterList::showOn(taxMaster(), tblCustomer.fieldByName("Tax1ID").asInteger());
}

void TfrmCustomer::btnTax2Click() {
    shell::TfrmMasterList::showOn(taxMaster(), tblCustomer.fieldByName("Tax2ID").asInteger());
}

void TfrmCustomer::btnSalesmanClick() {
    shell::TfrmMasterList::showOn(salesmanMaster(), tblCustomer.fieldByName("SalesmanID").asInteger());
}

void TfrmCustomer::btnCustomerTypeClick() {
    shell::TfrmMasterList::showOn(customerTypeMaster(), tblCustomer.fieldByName("CustomerTypeID").asInteger());
}

// An empty result means that the rules found no problem; otherwise the problem goes back to the
// base class.
std::optional<shell::PartyProblem> TfrmCustomer::saveRecord() {
    return CustomerRules(tblCustomer.database()).save(tblCustomer);
}

// Tells which page holds a field, so that a problem can be shown where it is corrected: CurrencyID
// gives 2, SalesmanID gives 3. A field not named here leads to the address page, so a rule that
// refuses a field of another page needs a case here.
int TfrmCustomer::pageOf(const QString& field) const {
    if (field == "CurrencyID")
        return TermsPage;
    if (field == "SalesmanID" || field == "CustomerTypeID")
        return TaxPage;
    return AddressPage;
}

// Hands over the name as the record holds it now, together with the id that links the contact to
// this customer.
bool TfrmCustomer::openContact(qint64 contactId) {
    return (new TfrmCContact)->showFor(tblCustomer.fieldByName("CustomerName").asString(), customerId(), contactId);
}

// Adds the message memo to the controls the base class names, so that Enter stays with the memo,
// whose text may have several lines.
bool TfrmCustomer::keepsEnter(const QWidget* focus) const {
    return shell::TfrmPartyEntry::keepsEnter(focus) || focus == memoMessage;
}

}  // namespace vorlix::receivables

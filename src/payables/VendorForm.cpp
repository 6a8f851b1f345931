#include "payables/VendorForm.h"

#include "payables/VendorAccountsPage.h"
#include "payables/VContactForm.h"
#include "payables/VendorTypeMaster.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "shell/currencies/CurrenciesForm.h"
#include "shell/masters/MasterListForm.h"
#include "shell/masters/PartyAddressPage.h"
#include "shell/masters/PartyContactsPage.h"
#include "shell/services/EditError.h"
#include "shell/services/LookUpsData.h"
#include "ui/ButtonPanel.h"
#include "ui/NotesPage.h"
#include "ui/DBEdit.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DBMemo.h"
#include "ui/Dialogs.h"
#include "ui/EntryClose.h"
#include "ui/EntryParts.h"
#include "ui/Translate.h"
#include "ui/WindowRegistry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace vorlix::payables {

namespace {

constexpr int kHelpContext = 110;
enum Page { AddressPage, TermsPage, ContactsPage, AccountsPage, NotesPage };
const shell::PartyContactsKind kContacts{"VContact.DAT", "VendorID", "VendorIDFullName",
                                         N_("New vendor must be saved before entering contacts...")};

}  // namespace

TfrmVendor::TfrmVendor(QWidget* parent)
    : ui::EntryWindow(parent, Qt::Window), tblVendor(shell::shell().database(), "Vendor.DAT") {
    setObjectName(ui::windowRegistry().nextEntryName("frmVendor"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Vendor");
    shell::TdmLookUps& lookUps = shell::lookUps();
    for (engine::Table* table : {&lookUps.tblCurrency, &lookUps.tblVendType})
        shell::TdmLookUps::ensureOpen(*table).refresh();
    tblVendor.name = "tblVendor";
    tblVendor.open();
    shell::installEditError(tblVendor);
    shell::PartyAddressPage::installFieldRules(tblVendor, {"ZipCode"});
    tblVendor.fieldByName("CurrencyID").onValidate = [this](engine::Field&) { tblVendorCurrencyIDValidate(); };
    dsVendor.setDataset(&tblVendor);
    connect(&dsVendor, &ui::DataSource::recordChanged, this, &TfrmVendor::dsVendorDataChange);
    connect(&dsVendor, &ui::DataSource::stateChanged, this, &TfrmVendor::dsVendorDataChange);
    connect(&dsVendor, &ui::DataSource::scrolled, this, &TfrmVendor::dsVendorDataChange);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    addressPage = new shell::PartyAddressPage(dsVendor, "VendorNo", "VendorName", N_("Vendor no.:"));
    editVendorNo = addressPage->editNo;
    editVendorName = addressPage->editName;
    editPhone = addressPage->editPhone;
    editEMail = addressPage->editEMail;
    editWebPage = addressPage->editWebPage;
    btnPhone = addressPage->btnPhone;
    btnEmail = addressPage->btnEmail;
    btnWebPage = addressPage->btnWebPage;
    PageControl1->addTab(addressPage, "Address");
    PageControl1->addTab(buildTermsTab(), "Terms, etc.");
    contactsPage = new shell::PartyContactsPage(
        tblVendor, kContacts, [this](const char* question) { return savedBeforeDetail(question); },
        [this](qint64 contactId) { return openContact(contactId); });
    PageControl1->addTab(contactsPage, "Contacts");
    accountsPage = new VendorAccountsPage(*this);
    PageControl1->addTab(accountsPage, "GL Accounts");
    PageControl1->addTab(ui::makeNotesPage(dsVendor, "Notes", memoNotes), "Notes");
    connect(PageControl1, &QTabWidget::currentChanged, this, &TfrmVendor::pageChanged);

    btnOK = new QPushButton("&OK");
    btnOK->setObjectName("btnOK");
    btnCancel = new QPushButton("&Cancel");
    btnCancel->setObjectName("btnCancel");
    btnHelp = new QPushButton("&Help");
    btnHelp->setObjectName("btnHelp");
    QWidget* Panel2 = ui::makeButtonPanel({btnOK, btnCancel, btnHelp}, [this] { Panel2DblClick(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1, 1);
    layout->addWidget(Panel2);
    connect(btnOK, &QPushButton::clicked, this, &TfrmVendor::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmVendor::btnCancelClick);
    connect(btnHelp, &QPushButton::clicked, this, &TfrmVendor::btnHelpClick);
    for (QWidget* w : PageControl1->widget(TermsPage)->findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w))
            ui::makeBold(w);
    ui::translateComponent(this);
    ui::windowRegistry().add(this);
    setDesignSize(sizeHint());
}

TfrmVendor::~TfrmVendor() {
    delete PageControl1;  // the pages' tables follow tblVendor, which goes before the children
    dsVendor.setDataset(nullptr);
}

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
    std::optional<VendorNumbers> numbers;
    try {
        numbers = takeVendorNumbers(tblVendor.database());
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
    }
    if (!numbers) {
        finish();
        return false;
    }
    return dsVendor.guarded([&] {
        tblVendor.insert();
        VendorRules::fillNewVendor(tblVendor, *numbers, shell::shell().tblCompany());
    });
}

bool TfrmVendor::startEdit(qint64 vendorId) {
    bool found = false;
    dsVendor.guarded([&] { found = tblVendor.locate({"VendorID"}, {vendorId}); });
    return found;
}

qint64 TfrmVendor::vendorId() const {
    return tblVendor.fieldByName("VendorID").asInteger();
}

bool TfrmVendor::inserting() const {
    return tblVendor.state() == engine::DatasetState::Insert;
}

bool TfrmVendor::pending() const {
    return tblVendor.state() == engine::DatasetState::Edit || inserting();
}

bool TfrmVendor::beginEdit() {
    return dsVendor.edit();
}

void TfrmVendor::tblVendorCurrencyIDValidate() {
    if (inserting())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::optional<QString> refusal;
    try {
        refusal = VendorRules(tblVendor.database()).currencyChangeRefusal(vendorId());
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    if (refusal)
        throw std::runtime_error(refusal->toStdString());
}

void TfrmVendor::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FormShow();
}

void TfrmVendor::FormShow() {
    PageControl1->setCurrentIndex(AddressPage);
    editVendorNo->setFocus();
}

void TfrmVendor::pageChanged(int index) {
    dsVendor.guarded([&] {
        if (index == ContactsPage)
            contactsPage->openContacts();
        else if (index == AccountsPage)
            accountsPage->openAccounts();
    });
}

void TfrmVendor::dsVendorDataChange() {
    if (!tblVendor.active())
        return;
    const QString name = tblVendor.fieldByName("VendorName").asString();
    setWindowTitle(inserting() && name.isEmpty() ? _("New Vendor") : name);
    addressPage->updateLinks();
}

void TfrmVendor::btnCurrencyClick() {
    if (shell::shell().HasAccess("Currencies", _("Currencies")))
        shell::TfrmCurrencies::showOn(tblVendor.fieldByName("CurrencyID").asInteger());
}

void TfrmVendor::btnVendorTypeClick() {
    shell::TfrmMasterList::showOn(vendorTypeMaster(), tblVendor.fieldByName("VendorTypeID").asInteger());
}

bool TfrmVendor::saveVendor() {
    try {
        dsVendor.updateRecord();
        const auto problem = VendorRules(tblVendor.database()).save(tblVendor);
        if (!problem)
            return true;
        if (problem->field == "CurrencyID" || problem->field == "VendorTypeID")
            PageControl1->setCurrentIndex(TermsPage);
        else
            PageControl1->setCurrentIndex(AddressPage);
        if (QWidget* control = dsVendor.controlOf(tblVendor.fieldByName(problem->field)))
            control->setFocus();
        ui::dialogs().error(problem->message);
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
    }
    return false;
}

bool TfrmVendor::savedBeforeDetail(const char* question) {
    if (!inserting())
        return true;
    if (ui::dialogs().yesNo(_(question) + "\n" + _("Save now?")) != ui::Answer::Yes)
        return false;
    return saveVendor();
}

bool TfrmVendor::openContact(qint64 contactId) {
    return (new TfrmVContact)->showFor(tblVendor.fieldByName("VendorName").asString(), vendorId(), contactId);
}

bool TfrmVendor::btnOKClick() {
    if (!accountsPage->saveRow())
        return false;
    if (pending() && !saveVendor())
        return false;
    finish();
    return true;
}

void TfrmVendor::btnCancelClick() {
    accountsPage->cancelRow();
    dsVendor.cancel();
    finish();
}

void TfrmVendor::btnHelpClick() {
    ui::dialogs().information(_("Help is not available (context %1).").arg(kHelpContext));
}

ui::EntryCloseRule TfrmVendor::closeRule() {
    return {pending(), inserting() && !tblVendor.modified(), [this] { return btnOKClick(); },
            [this] {
                accountsPage->cancelRow();
                dsVendor.cancel();
            }};
}

bool TfrmVendor::keepsEnter(const QWidget* focus) const {
    return focus == memoNotes || accountsPage->isAncestorOf(focus) || contactsPage->isAncestorOf(focus);
}

}  // namespace vorlix::payables

#include "payables/VendorForm.h"

#include "payables/NotesPage.h"
#include "payables/VendorAccountsPage.h"
#include "payables/VendorContactsPage.h"
#include "payables/VendorTypeMaster.h"
#include "platform/Links.h"
#include "platform/WebPage.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "shell/currencies/CurrenciesForm.h"
#include "shell/masters/MasterListForm.h"
#include "shell/services/DialerForm.h"
#include "shell/services/EditError.h"
#include "shell/services/LookUpsData.h"
#include "ui/ButtonPanel.h"
#include "ui/DBCheckBox.h"
#include "ui/DBEdit.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DBMemo.h"
#include "ui/Dialogs.h"
#include "ui/EntryClose.h"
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

ui::DBEdit* boundEdit(ui::DataSource& source, const char* name, const char* field, int chars) {
    auto* edit = new ui::DBEdit;
    edit->setObjectName(name);
    edit->setDataSource(&source);
    edit->setDataField(field);
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * chars + 12);
    return edit;
}

QToolButton* smallButton(const char* name, const char* text) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setText(text);
    return button;
}

QWidget* rowOf(std::initializer_list<QWidget*> widgets, bool stretch = true) {
    auto* line = new QWidget;
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : widgets)
        row->addWidget(w);
    if (stretch)
        row->addStretch();
    return line;
}

void makeBold(QWidget* w) {
    QFont font = w->font();
    font.setBold(true);
    w->setFont(font);
}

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
    tblVendor.fieldByName("WebPage").onSetText = [](engine::Field& f, const QString& text) {
        const QString stored = platform::storedWebPage(text);
        if (stored.isEmpty())
            f.clear();
        else
            f.setValue(stored);
    };
    tblVendor.fieldByName("ZipCode").onSetText = [](engine::Field& f, const QString& text) {
        f.setValue(text.toUpper());
    };
    tblVendor.fieldByName("CurrencyID").onValidate = [this](engine::Field&) { tblVendorCurrencyIDValidate(); };
    dsVendor.setDataset(&tblVendor);
    connect(&dsVendor, &ui::DataSource::recordChanged, this, &TfrmVendor::dsVendorDataChange);
    connect(&dsVendor, &ui::DataSource::stateChanged, this, &TfrmVendor::dsVendorDataChange);
    connect(&dsVendor, &ui::DataSource::scrolled, this, &TfrmVendor::dsVendorDataChange);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    PageControl1->addTab(buildAddressTab(), "Address");
    PageControl1->addTab(buildTermsTab(), "Terms, etc.");
    contactsPage = new VendorContactsPage(*this);
    PageControl1->addTab(contactsPage, "Contacts");
    accountsPage = new VendorAccountsPage(*this);
    PageControl1->addTab(accountsPage, "GL Accounts");
    PageControl1->addTab(makeNotesPage(dsVendor, "Notes", memoNotes), "Notes");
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
    for (QWidget* w : PageControl1->widget(AddressPage)->findChildren<QLineEdit*>())
        makeBold(w);
    for (QWidget* w : PageControl1->widget(TermsPage)->findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w))
            makeBold(w);
    ui::translateComponent(this);
    ui::windowRegistry().add(this);
    setDesignSize(sizeHint());
}

TfrmVendor::~TfrmVendor() {
    delete PageControl1;  // the pages' tables follow tblVendor, which goes before the children
    dsVendor.setDataset(nullptr);
}

QWidget* TfrmVendor::buildAddressTab() {
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    editVendorNo = boundEdit(dsVendor, "editVendorNo", "VendorNo", 10);
    auto* chkSuspended = new ui::DBCheckBox;
    chkSuspended->setObjectName("chkSuspended");
    chkSuspended->setText("Suspended");
    chkSuspended->setToolTip("Check here to prevent further invoices from being entered");
    chkSuspended->setDataSource(&dsVendor);
    chkSuspended->setDataField("Suspended");
    form->addRow("Vendor no.:", rowOf({editVendorNo, chkSuspended}));
    editVendorName = boundEdit(dsVendor, "editVendorName", "VendorName", 40);
    form->addRow("Name:", editVendorName);
    form->addRow("Address:", boundEdit(dsVendor, "editAddressLine1", "AddressLine1", 35));
    form->addRow("", boundEdit(dsVendor, "editAddressLine2", "AddressLine2", 35));
    ui::DBEdit* editStateProv = boundEdit(dsVendor, "editStateProv", "StateProv", 14);
    editStateProv->setToolTip("State/Province/County");
    form->addRow("City:", rowOf({boundEdit(dsVendor, "editCity", "City", 20), editStateProv,
                                 boundEdit(dsVendor, "editZipCode", "ZipCode", 10)}));
    form->addRow("Country:", boundEdit(dsVendor, "editCountry", "Country", 20));
    form->addRow("Contact:", boundEdit(dsVendor, "editContact", "Contact", 40));
    editPhone = boundEdit(dsVendor, "editPhone", "Phone", 20);
    editPhone->setToolTip("Main phone");
    btnPhone = smallButton("btnPhone", "...");
    btnPhone->setToolTip("Dial");
    form->addRow("Phone:", rowOf({editPhone, btnPhone}));
    form->addRow("Fax:", boundEdit(dsVendor, "editFax", "Fax", 20));
    editEMail = boundEdit(dsVendor, "editEMail", "EMail", 40);
    btnEmail = smallButton("btnEmail", "@");
    btnEmail->setToolTip("Send e-mail");
    form->addRow("Email:", rowOf({editEMail, btnEmail}));
    editWebPage = boundEdit(dsVendor, "editWebPage", "WebPage", 30);
    btnWebPage = smallButton("btnWebPage", "...");
    btnWebPage->setToolTip("Open web page");
    form->addRow("Web Page:", rowOf({editWebPage, btnWebPage}));
    connect(btnPhone, &QToolButton::clicked, this, &TfrmVendor::btnPhoneClick);
    connect(btnEmail, &QToolButton::clicked, this, &TfrmVendor::btnEmailClick);
    connect(btnWebPage, &QToolButton::clicked, this, &TfrmVendor::btnWebPageClick);
    return page;
}

QWidget* TfrmVendor::buildTermsTab() {
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    form->addRow("Tax no./Business no.:", boundEdit(dsVendor, "editTaxNo", "TaxNo", 12));
    ui::DBEdit* editDescription = boundEdit(dsVendor, "editDefaultInvDescription", "DefaultInvDescription", 40);
    editDescription->setToolTip("Default invoice description");
    form->addRow("Default Description:", editDescription);
    form->addRow("Discount %:", boundEdit(dsVendor, "editDiscPC", "DiscPC", 6));
    form->addRow("Discount days:", boundEdit(dsVendor, "editDiscDays", "DiscDays", 4));
    form->addRow("Net days:", boundEdit(dsVendor, "editNetDays", "NetDays", 4));
    form->addRow("Default number of days to due date:", boundEdit(dsVendor, "editDelayDays", "DelayDays", 4));
    shell::TdmLookUps& lookUps = shell::lookUps();
    cboCurrency = new ui::DBLookupComboBox;
    cboCurrency->setObjectName("cboCurrency");
    cboCurrency->setDataSource(&dsVendor);
    cboCurrency->setDataField("CurrencyID");
    cboCurrency->setListSource(lookUps.dsCurrency, "CurrencyID", "CurrencyName");
    btnCurrency = smallButton("btnCurrency", "...");
    form->addRow("Currency:", rowOf({cboCurrency, btnCurrency}));
    cboVendorType = new ui::DBLookupComboBox;
    cboVendorType->setObjectName("cboVendorType");
    cboVendorType->setDataSource(&dsVendor);
    cboVendorType->setDataField("VendorTypeID");
    cboVendorType->setListSource(lookUps.dsVendType, "VendorTypeID", "TypeName");
    btnVendorType = smallButton("btnVendorType", "...");
    form->addRow("Vendor Type:", rowOf({cboVendorType, btnVendorType}));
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
    btnPhone->setEnabled(!tblVendor.fieldByName("Phone").asString().isEmpty());
    btnEmail->setEnabled(!tblVendor.fieldByName("EMail").asString().isEmpty());
    btnWebPage->setEnabled(!tblVendor.fieldByName("WebPage").asString().isEmpty());
}

void TfrmVendor::btnPhoneClick() {
    shell::TfrmDialer::dialFor(tblVendor.fieldByName("VendorName").asString(),
                               tblVendor.fieldByName("Phone").asString());
}

void TfrmVendor::btnEmailClick() {
    platform::openLink(platform::mailtoUrl(tblVendor.fieldByName("EMail").asString()));
}

void TfrmVendor::btnWebPageClick() {
    platform::openLink(platform::webPageUrl(tblVendor.fieldByName("WebPage").asString()));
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

void TfrmVendor::showContact(qint64 contactId) {
    contactsPage->showContact(contactId);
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

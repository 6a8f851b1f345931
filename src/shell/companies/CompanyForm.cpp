/*
 * Edits the company record and the invoice logo in a tabbed window. Most controls are bound to
 * dsCompany over the window's own table, while the logo uses the shared lookup table; the e-mail
 * password and the two running numbers are plain edits stored by separate code. OK saves the
 * numbers, then the record, then the logo, and stops at the first failure. The tables must be open
 * before the controls are built, because bindFields attaches defaults and checks to their fields.
 */
#include "shell/companies/CompanyForm.h"

#include "shell/companies/CompanySettingsRules.h"
#include "shell/companies/CompanyNumbers.h"
#include "shell/currencies/CurrenciesForm.h"
#include "shell/services/EditError.h"
#include "shell/security/EmailPasswordCipher.h"
#include "shell/services/GLAccountFieldEditor.h"
#include "shell/Globals.h"
#include "shell/services/LogoPicture.h"
#include "shell/services/LookUpsData.h"
#include "shell/ShellContext.h"
#include "shell/services/TwoDigitYear.h"
#include "shell/services/YearEdit.h"
#include "ui/windows/EntryClose.h"
#include "ui/windows/PagedEntryFoot.h"
#include "ui/controls/DBCheckBox.h"
#include "ui/controls/DBEdit.h"
#include "ui/controls/DBImage.h"
#include "ui/controls/DBLookupComboBox.h"
#include "ui/controls/DBMemo.h"
#include "ui/controls/EntryParts.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace vorlix::shell {

namespace {

constexpr int kHelpContext = 410;
const char* const kPasswordMask = "********";  // never the stored password, nor its length


QToolButton* toolButton(const QString& text, const QString& name) {
    auto* b = new QToolButton;
    b->setText(text);
    b->setObjectName(name);
    return b;
}

// The width is in design pixels and grows with ScreenScale: 50 becomes 75 at a scale of 1.5. Zero
// leaves the width to the layout.
template <class Edit>
Edit* bound(ui::DataSource& source, const char* field, const char* name, int width = 0) {
    auto* e = new Edit;
    e->setObjectName(name);
    e->setDataSource(&source);
    e->setDataField(field);
    if (width > 0)
        e->setFixedWidth(qRound(width * ScreenScale));
    return e;
}

// Null passes, so a period may stay empty, while 0 and 13 are refused. The message takes its label
// from the field at the time of the error.
void requirePeriod(engine::Field& f, const QString& label) {
    f.displayLabel = label;
    f.onValidate = [](engine::Field& period) {
        if (!period.isNull() && (period.asInteger() < 1 || period.asInteger() > 12))
            throw std::runtime_error(_("%1 is not a valid value for field '%2'. The allowed range is 1 to 12.")
                                         .arg(period.asInteger())
                                         .arg(period.displayLabel)
                                         .toStdString());
    };
}

}  // namespace

// tblCompany is separate from the main window's table object of the same data, so btnOKClick has
// to refresh that one after saving. The logo table and its source belong to the lookup module and
// are shared.
TfrmCompany::TfrmCompany(QWidget* parent)
    : ui::EntryWindow(parent, Qt::Window),
      tblCompany(shell().database(), "Company.DAT"),
      tblLogo(lookUps().tblLogo),
      dsLogo(*lookUps().dsLogo) {
    setObjectName("frmCompany");
    // Closing the window deletes it, so a pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Your Company");
    tblCompany.name = "tblCompany";
    openTables();
    buildWindow();
    // Comes before the Spanish texts below are set, otherwise it would work on those instead of
    // the English ones.
    ui::translateComponent(this);
    // These three stay in Spanish whatever the language.
    lblLogoNote->setText(QString::fromUtf8(
        "Para agregar un aviso de empresa a las facturas: Menu de AR Facturas | Setup de Impresion de Facturas. "
        "Para especificar tamaño de logo o encabezados a medida ver la Ayuda."));
    if (auto* label = findChild<QLabel*>("lblYearEndMonth"))
        label->setText(QString::fromUtf8("Último mes del año:"));
    editYearEndMonth->setToolTip(QString::fromUtf8(
        "Último mes del año fiscal (opcional) utilizado para establecer el período desde la fecha de la transacción"));
    setDesignSize(QSize(qRound(475 * ScreenScale), qRound(356 * ScreenScale)));
}

TfrmCompany::~TfrmCompany() {
    if (pending(tblLogo))  // the module's row outlives the window: no pending change may stay behind
        dsLogo.cancel();
    // Detached here, so that the order in which the source and the table are destroyed does not
    // matter.
    dsCompany.setDataset(nullptr);
}

void TfrmCompany::openTables() {
    // The lookup tables may have been open for a while; the refresh lets the lists start from
    // current rows.
    for (engine::Table* lookup : {&lookUps().tblCurrency, &lookUps().tblGLAccnt, &tblLogo, &lookUps().tblTax})
        TdmLookUps::ensureOpen(*lookup).refresh();
    tblCompany.open();
    installEditError(tblCompany);
    tblCompany.refresh();
    // The handlers are in place before the data source gets the table, and so before a control can
    // start an edit.
    bindFields();
    dsCompany.setDataset(&tblCompany);
    // The slot uses btnYearEnd, which buildWindow creates only after openTables returns. Nothing
    // may fire these signals in between.
    connect(&dsCompany, &ui::DataSource::recordChanged, this, &TfrmCompany::dsCompanyDataChange);
    connect(&dsCompany, &ui::DataSource::scrolled, this, &TfrmCompany::dsCompanyDataChange);
    connect(&dsCompany, &ui::DataSource::stateChanged, this, &TfrmCompany::dsCompanyDataChange);
}

void TfrmCompany::bindFields() {
    // Keeps the year as it was when the edit began; the FiscalYear check below compares the new
    // value with it.
    tblCompany.beforeEdit = [this](engine::Dataset& d) { fiscalYearAtEdit_ = d.fieldByName("FiscalYear").asInteger(); };
    // Defaults for the invoice settings of a new row; FormShow sets the remaining ones after its
    // insert.
    tblCompany.onNewRecord = [](engine::Dataset& d) {
        d.fieldByName("ARInvoiceStyle").setValue(0);
        d.fieldByName("ARInvoiceCopies").setValue(1);
        d.fieldByName("ApplicationVersion").setValue(kApplicationVersion);
    };
    const std::pair<const char*, QString> years[] = {
        {"FiscalYear", _("Current Fiscal Year invalid...")},
        {"WPeriodFromYYYY", _("Warn Before Period invalid...")},
        {"WPeriodToYYYY", _("Warn After Period invalid...")},
        {"EPeriodFromYYYY", _("Error Before Period invalid...")},
        {"EPeriodToYYYY", _("Error After Period invalid...")},
    };
    for (const auto& [field, firstLine] : years)
        bindTwoDigitYear(tblCompany.fieldByName(field), firstLine);
    // These labels mark the year half of each limit, and the ones passed to requirePeriod name the
    // period half, so that messages can tell the two apart.
    tblCompany.fieldByName("WPeriodFromYYYY").displayLabel = _("Warn Before Period (year)");
    tblCompany.fieldByName("WPeriodToYYYY").displayLabel = _("Warn After Period (year)");
    tblCompany.fieldByName("EPeriodFromYYYY").displayLabel = _("Error Before Period (year)");
    tblCompany.fieldByName("EPeriodToYYYY").displayLabel = _("Error After Period (year)");
    requirePeriod(tblCompany.fieldByName("YearEndMonth"), _("Year-end Month"));
    requirePeriod(tblCompany.fieldByName("WPeriodFromPP"), _("Warn Before Period"));
    requirePeriod(tblCompany.fieldByName("WPeriodToPP"), _("Warn After Period"));
    requirePeriod(tblCompany.fieldByName("EPeriodFromPP"), _("Error Before Period"));
    requirePeriod(tblCompany.fieldByName("EPeriodToPP"), _("Error After Period"));

    // The year is also not checked while rolling_ is set or while Cancel has the focus, so that a
    // bad year cannot keep the user from cancelling. The null test is needed because this handler
    // is installed before the window's buttons exist.
    tblCompany.fieldByName("FiscalYear").onValidate = [this](engine::Field& f) {
        if (rolling_ || (btnCancel != nullptr && btnCancel->hasFocus()) || tblCompany.state() == engine::DatasetState::Insert)
            return;  // an empty Company.DAT: the new row has no history to protect
        CompanySettingsRules(tblCompany.database()).checkFiscalYearForward(int(fiscalYearAtEdit_), int(f.asInteger()));
    };
    for (const char* field : {"DfltSalesGLAccountID", "DfltCOGSGLAccountID", "DfltInventoryGLAccountID"})
        GLAccountFieldEditor::requireExisting(tblCompany.fieldByName(field), lookUps().tblGLAccnt);
}

void TfrmCompany::buildWindow() {
    PageControl1 = new QTabWidget(this);
    PageControl1->setUsesScrollButtons(false);  // all seven tabs stay in sight
    // The order of the tabs must match the page constants: FormShow selects pgGeneral and
    // PageControl1Change compares with pgNumbers.
    PageControl1->addTab(buildGeneralTab(), "General");
    PageControl1->addTab(buildLogoTab(), "Logo");
    PageControl1->addTab(buildAPOptionsTab(), "AP Options");
    PageControl1->addTab(buildAROptionsTab(), "AR Options");
    PageControl1->addTab(buildNumbersTab(), "Numbers");
    PageControl1->addTab(buildEmailTab(), "Email");
    PageControl1->addTab(buildNotesTab(), "Notes");
    // Connected after the tabs are in, since adding the first one already changes the current
    // index.
    connect(PageControl1, &QTabWidget::currentChanged, this, &TfrmCompany::PageControl1Change);

    ui::addPagedEntryFoot(*this);
}

QWidget* TfrmCompany::buildGeneralTab() {
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    editCompanyName = bound<ui::DBEdit>(dsCompany, "CompanyName", "editCompanyName");
    editCompanyName->setToolTip("The name of your company");
    editAddressLine1 = bound<ui::DBEdit>(dsCompany, "AddressLine1", "editAddressLine1");
    editAddressLine2 = bound<ui::DBEdit>(dsCompany, "AddressLine2", "editAddressLine2");
    editAddressLine3 = bound<ui::DBEdit>(dsCompany, "AddressLine3", "editAddressLine3");
    for (auto* e : {editAddressLine1, editAddressLine2, editAddressLine3})
        e->setToolTip("The address of your company");
    editPhone = bound<ui::DBEdit>(dsCompany, "Phone", "editPhone", 140);
    editPhone->setToolTip("The phone number of your company");
    editTaxNo = bound<ui::DBEdit>(dsCompany, "TaxNo", "editTaxNo", 200);
    editTaxNo->setToolTip("The tax/business number of your company");
    editFiscalYear = bound<YearEdit>(dsCompany, "FiscalYear", "editFiscalYear", 50);
    editFiscalYear->followDataSource(&dsCompany);
    editFiscalYear->setToolTip("Current Fiscal Year: the calendar year of your last fiscal period");
    btnYearEnd = toolButton("Year-End...", "btnYearEnd");
    btnYearEnd->setToolTip("Year-End...");
    connect(btnYearEnd, &QToolButton::clicked, this, &TfrmCompany::btnYearEndClick);
    editYearEndMonth = bound<ui::DBEdit>(dsCompany, "YearEndMonth", "editYearEndMonth", 30);

    // The hints are only marked for the catalogue here; translateComponent goes over the window
    // once it is built.
    const QString warnHint = N_("Enable warning message to prevent keypunch errors (see Help) ");
    const QString errorHint = N_("Set allowed period range to prevent keypunch errors (see Help) ");
    // Builds one period and year pair sharing a hint. The period edit and the finished row are
    // returned, while the year edit is handed out through the reference.
    auto period = [&](const char* pp, const char* yyyy, YearEdit*& yearEdit, const QString& hint) {
        // The name is "edit" plus the column, so "WPeriodFromPP" gives "editWPeriodFromPP". The
        // temporary text lives to the end of the statement, by which time the object has its own
        // copy.
        auto* ppEdit = bound<ui::DBEdit>(dsCompany, pp, qPrintable(QString("edit") + pp), 30);
        yearEdit = bound<YearEdit>(dsCompany, yyyy, qPrintable(QString("edit") + yyyy), 50);
        yearEdit->followDataSource(&dsCompany);
        ppEdit->setToolTip(hint);
        yearEdit->setToolTip(hint);
        return std::pair{ppEdit, ui::rowOf({ppEdit, yearEdit})};
    };
    QWidget *warnFrom, *warnTo, *errorFrom, *errorTo;
    std::tie(editWPeriodFromPP, warnFrom) = period("WPeriodFromPP", "WPeriodFromYYYY", editWPeriodFromYYYY, warnHint);
    std::tie(editWPeriodToPP, warnTo) = period("WPeriodToPP", "WPeriodToYYYY", editWPeriodToYYYY, warnHint);
    std::tie(editEPeriodFromPP, errorFrom) = period("EPeriodFromPP", "EPeriodFromYYYY", editEPeriodFromYYYY, errorHint);
    std::tie(editEPeriodToPP, errorTo) = period("EPeriodToPP", "EPeriodToYYYY", editEPeriodToYYYY, errorHint);

    cboCurrency = bound<ui::DBLookupComboBox>(dsCompany, "DefaultCurrencyID", "cboCurrency", 160);
    cboCurrency->setListSource(lookUps().dsCurrency, "CurrencyID", "CurrencyName");
    cboCurrency->setToolTip("The currency of your main bank account");
    // Gives the user a way back to no currency, which the list itself need not offer.
    clearOnDelete(cboCurrency, "DefaultCurrencyID");
    btnCurrency = toolButton("...", "btnCurrency");
    connect(btnCurrency, &QToolButton::clicked, this, &TfrmCompany::btnCurrencyClick);

    form->addRow("Company Name:", editCompanyName);
    form->addRow("Address:", editAddressLine1);
    form->addRow(QString(), editAddressLine2);
    form->addRow(QString(), editAddressLine3);
    form->addRow("Phone:", editPhone);
    form->addRow("Tax/Business no.:", editTaxNo);
    form->addRow("Fiscal Year:", ui::rowOf({editFiscalYear, btnYearEnd}));
    auto* yearEndLabel = new QLabel("Year-end month:");
    // The constructor finds the label by this name to give it its Spanish text.
    yearEndLabel->setObjectName("lblYearEndMonth");
    form->addRow(yearEndLabel, editYearEndMonth);
    form->addRow("Warn if before:", warnFrom);
    form->addRow("Warn if after:", warnTo);
    form->addRow("Error if before:", errorFrom);
    form->addRow("Error if after:", errorTo);
    form->addRow("Default Currency:", ui::rowOf({cboCurrency, btnCurrency}));
    return page;
}

QWidget* TfrmCompany::buildLogoTab() {
    auto* page = new QWidget;
    auto* group = new QGroupBox("Logo for invoices", page);
    // Bound to dsLogo, so a new picture makes the logo row pending and not the company record;
    // btnOKClick posts the two separately.
    imgLogo = bound<ui::DBImage>(dsLogo, "Logo", "imgLogo");
    imgLogo->setFixedSize(qRound(51 * ScreenScale), qRound(51 * ScreenScale));
    // Fits the picture to the fixed square, whatever its own size. This changes the display and
    // not the stored picture.
    imgLogo->setScaledContents(true);
    imgLogo->setFrameShape(QFrame::Box);
    btnLoad = new QPushButton("Load...");
    btnClear = new QPushButton("Clear");
    connect(btnLoad, &QPushButton::clicked, this, &TfrmCompany::btnLoadClick);
    connect(btnClear, &QPushButton::clicked, this, &TfrmCompany::btnClearClick);
    lblLogoNote = new QLabel;
    lblLogoNote->setObjectName("lblLogoNote");
    lblLogoNote->setWordWrap(true);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(btnLoad);
    buttons->addWidget(btnClear);
    buttons->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(imgLogo);
    top->addLayout(buttons);
    top->addStretch();
    auto* inner = new QVBoxLayout(group);
    inner->addLayout(top);
    inner->addWidget(lblLogoNote);
    inner->addStretch();
    (new QVBoxLayout(page))->addWidget(group);
    return page;
}

QWidget* TfrmCompany::buildAPOptionsTab() {
    auto* page = new QWidget;
    auto* group = new QGroupBox("Optional Entry Fields", page);
    // Both boxes are bound to the company record, so their changes are saved or dropped together
    // with it.
    chkAPInvPONumbers = bound<ui::DBCheckBox>(dsCompany, "APInvPONumbers", "chkAPInvPONumbers");
    chkAPInvPONumbers->setText("Purchase Order");
    chkAPInvPONumbers->setToolTip("Allow entry of \"Purchase Order\" field on AP invoices");
    chkAPInvDescriptions = bound<ui::DBCheckBox>(dsCompany, "APInvDescriptions", "chkAPInvDescriptions");
    chkAPInvDescriptions->setText("Invoice Description");
    chkAPInvDescriptions->setToolTip("Allow entry of \"Description\" field on AP invoices");
    auto* inner = new QVBoxLayout(group);
    inner->addWidget(chkAPInvPONumbers);
    inner->addWidget(chkAPInvDescriptions);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(group);
    layout->addStretch();
    return page;
}

QWidget* TfrmCompany::buildAROptionsTab() {
    auto* page = new QWidget;
    auto* accounts = new QGroupBox("Default GL Accounts");
    auto* accountForm = new QFormLayout(accounts);
    // Builds the row for one default account. The stems form the object names: "DfltSales" gives
    // editDfltSalesGLAccount, editDfltSalesAccountName, btnDfltSalesGLAccount and
    // btnDfltSalesGLAccounts.
    auto account = [&](const char* field, const char* stem, const char* nameStem, QLineEdit*& number,
                       QLineEdit*& name, const QString& caption) {
        number = new QLineEdit;
        number->setObjectName(QString("edit%1GLAccount").arg(stem));
        number->setFixedWidth(qRound(70 * ScreenScale));
        name = new QLineEdit;
        name->setObjectName(QString("edit%1AccountName").arg(nameStem));
        auto* pick = toolButton("...", QString("btn%1GLAccount").arg(stem));
        auto* list = toolButton("=", QString("btn%1GLAccounts").arg(stem));
        accountForm->addRow(caption, ui::rowOf({number, name, pick, list}));
        // The two edits have no data binding of their own; this editor object ties them and the
        // buttons to the field. accountFields_ owns it and keeps it alive with the window.
        accountFields_.push_back(
            std::make_unique<GLAccountFieldEditor>(dsCompany, field, lookUps().tblGLAccnt, number, name, pick, list));
    };
    account("DfltSalesGLAccountID", "DfltSales", "DfltSales", editDfltSalesGLAccount,
            editDfltSalesAccountName, N_("Sales:"));
    account("DfltCOGSGLAccountID", "DfltCOGS", "DfltCOGS", editDfltCOGSGLAccount, editDfltCOGSAccountName,
            N_("Cost of Goods Sold:"));
    account("DfltInventoryGLAccountID", "DfltInventory", "DfltInventory", editDfltInventoryGLAccount,
            editDfltInventoryAccountName, N_("Inventory:"));

    auto* defaults = new QGroupBox("New Customer Defaults");
    auto* taxForm = new QFormLayout(defaults);
    cboTax1 = bound<ui::DBLookupComboBox>(dsCompany, "DfltTax1ID", "cboTax1", 160);
    cboTax2 = bound<ui::DBLookupComboBox>(dsCompany, "DfltTax2ID", "cboTax2", 160);
    btnTax1 = toolButton("...", "btnTax1");
    btnTax2 = toolButton("...", "btnTax2");
    // Both combos draw on the same list of taxes but write to different columns.
    for (auto* combo : {cboTax1, cboTax2})
        combo->setListSource(lookUps().dsTax, "TaxID", "TaxName");
    clearOnDelete(cboTax1, "DfltTax1ID");
    clearOnDelete(cboTax2, "DfltTax2ID");
    connect(btnTax1, &QToolButton::clicked, this, &TfrmCompany::btnTax1Click);
    connect(btnTax2, &QToolButton::clicked, this, &TfrmCompany::btnTax2Click);
    taxForm->addRow("Tax 1:", ui::rowOf({cboTax1, btnTax1}));
    taxForm->addRow("Tax 2:", ui::rowOf({cboTax2, btnTax2}));

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(accounts);
    layout->addWidget(defaults);
    layout->addStretch();
    return page;
}

QWidget* TfrmCompany::buildNumbersTab() {
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    // Not bound to the record: PageControl1Change fills these two edits and saveNumbers stores
    // them, so cancelling the record does not touch them.
    editNextInvoiceNo = new QLineEdit;
    editNextInvoiceNo->setObjectName("editNextInvoiceNo");
    editNextInvReceiptNo = new QLineEdit;
    editNextInvReceiptNo->setObjectName("editNextInvReceiptNo");
    for (QLineEdit* e : {editNextInvoiceNo, editNextInvReceiptNo})
        e->setFixedWidth(qRound(90 * ScreenScale));
    form->addRow("Next AR Invoice No.:", editNextInvoiceNo);
    form->addRow("Next Inventory Receipt No.:", editNextInvReceiptNo);
    return page;
}

QWidget* TfrmCompany::buildEmailTab() {
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    editEmailHost = bound<ui::DBEdit>(dsCompany, "EmailHost", "editEmailHost");
    editEmailUserID = bound<ui::DBEdit>(dsCompany, "EmailUserID", "editEmailUserID");
    // Not data-bound: the stored form is encrypted and the clear text is never shown back.
    editEmailPassword = new QLineEdit;
    editEmailPassword->setObjectName("editEmailPassword");
    editEmailPassword->setEchoMode(QLineEdit::Password);
    editEmailPassword->setMaxLength(20);
    // textEdited reports typing but not setText, so showEmailPassword can fill in the mask without
    // marking a change. The flag is set only once the record is in edit, because btnOKClick stores
    // the password only with a pending record.
    connect(editEmailPassword, &QLineEdit::textEdited, this, [this] {
        if (!emailPasswordChanged_ && dsCompany.edit())
            emailPasswordChanged_ = true;
    });
    editEmailFromName = bound<ui::DBEdit>(dsCompany, "EmailFromName", "editEmailFromName");
    editEmailFromAddress = bound<ui::DBEdit>(dsCompany, "EmailFromAddress", "editEmailFromAddress");
    editEmailCCAddress = bound<ui::DBEdit>(dsCompany, "EmailCCAddress", "editEmailCCAddress");
    editEmailBCCAddress = bound<ui::DBEdit>(dsCompany, "EmailBCCAddress", "editEmailBCCAddress");
    form->addRow("Host:", editEmailHost);
    form->addRow("UserID:", editEmailUserID);
    form->addRow("Password:", editEmailPassword);
    form->addRow("From Name:", editEmailFromName);
    form->addRow("From Address:", editEmailFromAddress);
    form->addRow("CC List:", editEmailCCAddress);
    form->addRow("BCC List:", editEmailBCCAddress);
    return page;
}

QWidget* TfrmCompany::buildNotesTab() {
    auto* page = new QWidget;
    memoNotes = bound<ui::DBMemo>(dsCompany, "Notes", "memoNotes");
    // A right click now offers just the actions added to the memo, here the word wrap switch.
    memoNotes->setContextMenuPolicy(Qt::ActionsContextMenu);
    popWordWrap = new QAction("Word Wrap", memoNotes);
    popWordWrap->setCheckable(true);
    popWordWrap->setChecked(true);
    memoNotes->addAction(popWordWrap);
    connect(popWordWrap, &QAction::triggered, this, &TfrmCompany::popWordWrapClick);
    // setChecked does not emit triggered, so the starting state has to be applied by a direct
    // call.
    popWordWrapClick();
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(memoNotes);
    return page;
}

// Tags the combo with its column name. eventFilter reads the tag when Delete is pressed, so one
// filter serves several combos.
void TfrmCompany::clearOnDelete(ui::DBLookupComboBox* combo, const char* field) {
    combo->setProperty("clearField", field);
    combo->installEventFilter(this);
}

void TfrmCompany::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Every show event runs the whole of FormShow, which therefore has to bear repetition; its
    // state test prevents a second insert.
    FormShow();
}

void TfrmCompany::FormShow() {
    PageControl1->setCurrentIndex(pgGeneral);
    editCompanyName->setFocus();
    if (SampleCompanyOpen)
        for (ui::DBEdit* e : {editCompanyName, editAddressLine1, editAddressLine2, editAddressLine3}) {
            e->setReadOnly(true);
            // Takes the fields out of the tab order, yet a click still allows the text to be
            // selected and copied.
            e->setFocusPolicy(Qt::ClickFocus);
            e->setStyleSheet("QLineEdit { border: 1px solid palette(mid); }");
        }
    // A company without a record starts with one row, numbered 1 and set to the current year. It
    // is not posted here, so OK or Cancel decides whether it stays.
    if (tblCompany.isEmpty() && tblCompany.state() != engine::DatasetState::Insert) {
        dsCompany.guarded([&] {
            tblCompany.insert();
            tblCompany.fieldByName("CompanyNo").setValue(1);
            tblCompany.fieldByName("FiscalYear").setValue(QDate::currentDate().year());
            tblCompany.fieldByName("APInvPONumbers").setValue(false);
            tblCompany.fieldByName("APInvDescriptions").setValue(false);
        });
    }
    showEmailPassword();
}

// Shows the fixed mask for a stored password and an empty field for none. Clearing the flag keeps
// the mask itself from being encrypted and saved as a password.
void TfrmCompany::showEmailPassword() {
    editEmailPassword->setText(tblCompany.fieldByName("EmailPassword").isNull() ? QString() : kPasswordMask);
    emailPasswordChanged_ = false;
}

void TfrmCompany::dsCompanyDataChange() {
    // The active test comes first, so the field is read only from an open table. A year of 0
    // leaves the button disabled.
    btnYearEnd->setEnabled(tblCompany.active() && tblCompany.fieldByName("FiscalYear").asInteger() > 0);
}

// The counters are read on the first visit to the Numbers tab only. Later visits return at once,
// so numbers typed there survive a change of tab.
void TfrmCompany::PageControl1Change(int page) {
    if (page != pgNumbers || numbersRead_)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    dsCompany.guarded([&] {
        const CompanyNumbers numbers(shell().database());
        nextInvoiceNo_ = numbers.read(kNextInvoiceNo);
        // A counter without a value is shown as an empty field, not as 0.
        editNextInvoiceNo->setText(nextInvoiceNo_ ? QString::number(*nextInvoiceNo_) : QString());
        nextInvReceiptNo_ = numbers.read(kNextInvReceiptNo);
        editNextInvReceiptNo->setText(nextInvReceiptNo_ ? QString::number(*nextInvReceiptNo_) : QString());
        // Set last, so that after a failed read the next visit to the tab tries again.
        numbersRead_ = true;
    });
    QApplication::restoreOverrideCursor();
}

// Climbs from the control through its parents until one of them is a page of the tab control, and
// brings that page to the front, since a control on a hidden page cannot show its focus. For
// editNextInvoiceNo the first parent is already the page.
void TfrmCompany::refuseAt(QWidget* control, const QString& message) {
    for (QWidget* w = control; w != nullptr; w = w->parentWidget())
        if (const int page = PageControl1->indexOf(w); page >= 0)
            PageControl1->setCurrentIndex(page);
    control->setFocus();
    ui::dialogs().error(message);
}

bool TfrmCompany::saveNumbers() {
    const CompanyNumbers numbers(shell().database());
    const std::tuple<QLineEdit*, CompanyCounter, std::optional<qint64>> counters[] = {
        {editNextInvoiceNo, kNextInvoiceNo, nextInvoiceNo_},
        {editNextInvReceiptNo, kNextInvReceiptNo, nextInvReceiptNo_},
    };
    // Each text goes along with the value read earlier, which is empty if the Numbers tab was not
    // opened. The first refusal ends the loop, with the focus on the field concerned.
    for (const auto& [edit, counter, remembered] : counters) {
        try {
            numbers.apply(counter, edit->text(), remembered);
        } catch (const std::exception& e) {
            refuseAt(edit, ui::errorMessage(e));
            return false;
        }
    }
    return true;
}

// A new row counts as pending even when nothing was typed, which is why closeRule also looks at
// modified().
bool TfrmCompany::pending(const engine::Dataset& d) const {
    return d.state() == engine::DatasetState::Edit || d.state() == engine::DatasetState::Insert;
}

bool TfrmCompany::dsCompanyUpdateData() {
    // Brings the text of the controls into the record first, because the check reads the table and
    // not the edits.
    dsCompany.updateRecord();
    const auto problem = CompanySettingsRules::checkBeforeSave(tblCompany);
    if (!problem)
        return true;
    // A problem with anything but the company name is shown at the fiscal year.
    refuseAt(problem->control == CompanySettingsRules::Control::CompanyName ? static_cast<QWidget*>(editCompanyName)
                                                                             : editFiscalYear,
             problem->message);
    return false;
}

// Has to run before the post, while the record still accepts changes. Without typing in the field
// the stored password stays as it is.
void TfrmCompany::saveEmailPassword() {
    if (emailPasswordChanged_)
        tblCompany.fieldByName("EmailPassword").setValue(EmailPasswordCipher().encrypt(editEmailPassword->text()));
}

// True means that everything pending was saved. closeRule uses this method as its save action, so
// a false answer has to leave the edits in place.
bool TfrmCompany::btnOKClick() {
    // Runs even when no record is pending, since the numbers are not part of the record.
    if (!saveNumbers())
        return false;
    if (pending(tblCompany)) {
        bool ok = false;
        try {
            ok = dsCompanyUpdateData();
            if (ok) {
                saveEmailPassword();
                ok = dsCompany.post();
            }
        } catch (const std::exception& e) {
            ui::dialogs().error(ui::errorMessage(e));
            return false;
        }
        // No message is needed here for a failed check, as refuseAt has already shown it.
        if (!ok)
            return false;
        tblCompany.flushBuffers();
        // The field goes back to the mask, so the clear text does not stay in it after saving.
        showEmailPassword();
        // The main window's table object would otherwise go on showing the values from before the
        // save.
        if (shell().tblCompany().active())
            shell().tblCompany().refresh();
    }
    // If this post fails, the company record is already saved. Another OK then finds only the logo
    // pending and posts that.
    if (pending(tblLogo)) {
        if (!dsLogo.post())
            return false;
        tblLogo.flushBuffers();
    }
    finish();
    return true;
}

// The password field is not bound, so cancelling the record does not reset it; showEmailPassword
// puts the mask back and drops the change flag.
void TfrmCompany::cancelEdits() {
    dsCompany.cancel();
    dsLogo.cancel();
    showEmailPassword();
}

void TfrmCompany::btnCancelClick() {
    cancelEdits();
    finish();
}

void TfrmCompany::btnHelpClick() {
    ui::dialogs().information(_("Help is not available (context %1).").arg(kHelpContext));
}

ui::EntryCloseRule TfrmCompany::closeRule() {
    // The first flag says that a record or logo change is open. The second singles out a new row
    // that was not modified, with no logo change either. The two functions save or discard.
    return {pending(tblCompany) || pending(tblLogo),
            tblCompany.state() == engine::DatasetState::Insert && !tblCompany.modified() && !pending(tblLogo),
            [this] { return btnOKClick(); }, [this] { cancelEdits(); }};
}

void TfrmCompany::btnYearEndClick() {
    if (tblCompany.state() == engine::DatasetState::Edit) {
        // Any answer but Yes ends the command and leaves the record in edit.
        if (ui::dialogs().yesNo(_("Changes must be saved before year-end can proceed...") + "\n" + _("Save now?")) !=
            ui::Answer::Yes)
            return;
        // The post is tried only after the check has passed; either failure stops the year-end.
        if (!dsCompanyUpdateData() || !dsCompany.post())
            return;
        tblCompany.flushBuffers();
    }
    // YearEnd may be unset, and calling an empty function would throw.
    if (!YearEnd) {
        ui::dialogs().error(_("Year-End is not available."));
        return;
    }
    YearEnd(*this);
}

void TfrmCompany::btnCurrencyClick() {
    if (!shell().HasAccess("Currencies", _("Currencies")))
        return;
    // Takes the currency from the record as it stands in the window, so a choice not yet saved
    // counts too.
    TfrmCurrencies::showOn(tblCompany.fieldByName("DefaultCurrencyID").asInteger());
}

// Serves both tax buttons; the field name decides which of the two taxes is opened.
void TfrmCompany::openTaxes(const char* field) {
    if (!shell().HasAccess("Taxes", _("Taxes")))
        return;
    ui::windowRegistry().openDocument("Tax", tblCompany.fieldByName(field).asInteger());
}

void TfrmCompany::btnTax1Click() { openTaxes("DfltTax1ID"); }

void TfrmCompany::btnTax2Click() { openTaxes("DfltTax2ID"); }

void TfrmCompany::btnLoadClick() {
    // No picture comes back when none was chosen, and the present logo then stays.
    if (const auto picture = chooseLogoPicture())
        dsLogo.guarded([&] { setLogoPicture(tblLogo, *picture); });
}

void TfrmCompany::btnClearClick() {
    // An invalid QVariant takes the place of a picture, so clearing follows the same path as
    // loading.
    dsLogo.guarded([&] { setLogoPicture(tblLogo, QVariant()); });
}

void TfrmCompany::popWordWrapClick() {
    const bool wrap = popWordWrap->isChecked();
    memoNotes->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    // Wrapped lines fit the width of the memo, so the horizontal bar is needed only without
    // wrapping.
    memoNotes->setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
}

bool TfrmCompany::eventFilter(QObject* watched, QEvent* event) {
    // The type is tested first, because the cast is valid only for key events.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        const QVariant field = watched->property("clearField");
        // The tag limits this to combos registered through clearOnDelete. If the record cannot be
        // put into edit, the key goes on to the combo as usual.
        if (field.isValid() && dsCompany.edit()) {
            dsCompany.guarded([&] { tblCompany.fieldByName(field.toString()).clear(); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool TfrmCompany::keepsEnter(const QWidget* focus) const {
    // The notes have several lines, so Enter belongs to the text there.
    return focus == memoNotes;
}

}  // namespace vorlix::shell

// The AR invoice entry window: see ARInvoiceForm.h.
#include "receivables/invoices/ARInvoiceForm.h"

#include "engine/Currency.h"
#include "engine/EngineError.h"
#include "engine/Field.h"
#include "engine/Query.h"
#include "ledger/common/DocumentLineGrid.h"
#include "ledger/common/DocumentPeriodFields.h"
#include "ledger/common/FiscalPeriods.h"
#include "ledger/common/LinedDocumentWork.h"
#include "receivables/invoiceposting/InvoiceUnposting.h"
#include "receivables/invoices/ARInvoicePOSPmtForm.h"
#include "receivables/invoices/InvoiceCustomer.h"
#include "receivables/invoices/InvoiceNumbering.h"
#include "receivables/invoices/InvoicePopups.h"
#include "receivables/invoices/InvoicePrintList.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "shell/currencies/CurrenciesForm.h"
#include "shell/services/DateEdit.h"
#include "shell/services/LookUpsData.h"
#include "shell/services/YearEdit.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/windows/ButtonPanel.h"
#include "ui/controls/DBCheckBox.h"
#include "ui/controls/DBEdit.h"
#include "ui/controls/DBGrid.h"
#include "ui/controls/DBLookupComboBox.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/windows/WindowRegistry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace vorlix::receivables {

using engine::DatasetState;

namespace {

// Runs the window in which one AR invoice is entered, changed, paid at the point of sale and
// unposted. The header sits in tblARInv and the lines in tblARInvDet; field handlers apply the
// customer's data, while headerChanged() fills the labels and boxes not bound to a field. Saving
// goes through saveHeader(): the typed text enters the record, the totals are worked out from the
// lines, the checks run, and only then is the header posted. A posted invoice refuses every edit
// through tblARInv's beforeEdit, and btnUnpostClick() is the way back. Shared document behaviour
// comes from LinedDocumentWindow.
constexpr int kHelpContext = 220;
constexpr int kGridLines = 8;  // the title row and seven lines

// Shared by the table's edit guard and by chooseCustomer(), so both refusals read alike.
QString postedInvoiceMessage() {
    // The second sentence is fixed text.
    return _("Posted invoices cannot be changed...") + "\n\n" +
           "Para hacer cambios, Ud debe deregistrar el factura usando el botón en el extremo superior "
           "derecho.";
}

}  // namespace

engine::Database& TfrmARInvoice::database() {
    return shell::shell().database();
}

// The constructor passes this to the base class before the window's own members exist, so it must
// not use any of them. The static local is built once and stays valid for as long as a window
// refers to it.
const ledger::LinedDocumentLayout& TfrmARInvoice::layout() {
    static const ledger::LinedDocumentLayout invoice{
        "ARInv",
        "ARInvDet",
        "ARInvoiceID",
        {"ARInvoiceID", "Seq", "Quantity", "ItemID", "UnitPrice", "TaxCodes", "Notes", "UnitCost",
         "PercentDiscount", "UnitPriceB4Disc"}};
    return invoice;
}

TfrmARInvoice::TfrmARInvoice()
    : ledger::LinedDocumentWindow(nullptr, layout(), "frmARInvoice", "frmARInvoices") {
    // The window is built completely before it is registered, so the registry is not handed one
    // that lacks its controls.
    FormCreate();
    ui::windowRegistry().add(this);
}

// On false the window disposes of itself, and the caller must not go on using it.
bool TfrmARInvoice::startNew() {
    if (beginNewHeader())
        return true;
    // Deletion waits for the event loop, because the object is still inside its own method here.
    deleteLater();
    return false;
}

// On false the window is not deleted here, unlike in startNew(). The ship-to name and the tax
// label are not bound to fields, so they are filled once the record is loaded.
bool TfrmARInvoice::startEdit(qint64 id) {
    if (!openStored(id))
        return false;
    ShowShipToAndTaxes();
    return true;
}

void TfrmARInvoice::FormCreate() {
    setWindowTitle(_("AR Invoice"));
    shell::TdmLookUps& lookUps = shell::lookUps();
    // The lookup tables have to be open first: setUpTables() builds the item lookup fields on
    // tblItem, and headerChanged() searches customers and currencies.
    for (engine::Table* t :
         {&lookUps.tblTax, &lookUps.tblCustomer, &lookUps.tblItem, &lookUps.tblWarehse, &lookUps.tblCurrency})
        shell::TdmLookUps::ensureOpen(*t);
    // Comes before the controls are built, since these bind to dsARInv and its fields.
    setUpTables();

    QWidget* header = buildHeader();
    QWidget* lines = buildLines();
    layOut(header, lines, buildButtons(), *editCustomerName, kGridLines);
    // Passed as a function, so the control is looked up when it is needed and not when the keys
    // are set up.
    setUpLineKeys([this] { return cboWarehouse; });
    // The discount and the adjusted price lead to the notes.
    lineGrid().jumpFrom = [](const QString& field) {
        return field == "PercentDiscount" || field == "UnitPrice" ? QString("Notes") : QString();
    };
    ui::translateComponent(this);
    useBoldFont({editInvoiceNo, editCustomerNo, editCustomerName, editShipToName, editInvoiceDate,
                 editGLPeriod, editGLYear, cboWarehouse, editDescription, editPurchaseOrderNo,
                 editInvoiceAmount, editPaidAmount, editOwing});
}

void TfrmARInvoice::setUpTables() {
    tblARInv.name = "tblARInv";
    // Throwing here keeps the record from entering the edit state, whichever control or method
    // asked for it. That makes it the one guard that covers every change of a posted header.
    tblARInv.beforeEdit = [](engine::Dataset& t) {
        if (t.fieldByName("Posted").asBoolean())
            throw std::runtime_error(postedInvoiceMessage().toStdString());
    };
    // Runs after beforeEdit has let the edit through, so a refused posted invoice does not get
    // this far.
    tblARInv.afterEdit = [this](engine::Dataset&) { document.beginStored(document.id()); };
    tblARInv.open();
    tblARInv.refresh();

    shell::DateEdit::bindDateField(tblARInv.fieldByName("InvoiceDate"));
    ledger::periodFollowsDate(tblARInv, "InvoiceDate");
    ledger::bindPeriodFields(tblARInv);
    engine::Field& customer = tblARInv.fieldByName("CustomerID");
    // Null passes, so that the Delete key can clear the customer; the field is marked as required
    // below, so an empty customer is caught on saving. A refusal is thrown before the new value is
    // accepted.
    customer.onValidate = [](engine::Field& f) {
        if (f.isNull())
            return;
        if (const auto refusal = customerRefusal(f.dataset().database(), f.asInteger()))
            throw std::runtime_error(refusal->toStdString());
    };
    customer.onChange = [this](engine::Field&) { customerChanged(); };
    // Another warehouse means other quantities on hand, so the lines already entered are checked
    // again. active() is asked first because tblARInvDet is opened further down.
    tblARInv.fieldByName("WarehouseID").onChange = [this](engine::Field&) {
        if (tblARInvDet.active() && !tblARInvDet.isEmpty())
            CheckStockAvailable();
    };
    for (const char* field : {"CustomerID", "InvoiceNo", "InvoiceDate", "GLPeriod", "GLYear"})
        tblARInv.fieldByName(field).requiredOverride = true;
    tblARInv.fieldByName("InvoiceNo").displayLabel = _("Invoice no.");
    tblARInv.fieldByName("InvoiceDate").displayLabel = _("Invoice Date");
    tblARInv.fieldByName("GLPeriod").displayLabel = _("Period");
    tblARInv.fieldByName("GLYear").displayLabel = _("Year of Period");
    tblARInv.fieldByName("CustomerID").displayLabel = _("Customer");
    // Read-only amounts: the boxes show them formatted, as they are never typed.
    for (const char* field : {"InvoiceAmount", "PaidAmount", "Owing"})
        tblARInv.fieldByName(field).onGetText = [](const engine::Field& f, bool) {
            return f.isNull() ? QString() : engine::formatMoney(f.asCurrency(), ui::kAmountFormat);
        };
    dsARInv.setDataset(&tblARInv);

    tblARInvDet.name = "tblARInvDet";
    shell::TdmLookUps& lookUps = shell::lookUps();
    // The line itself stores only ItemID; number and description are looked up in tblItem by that
    // id.
    tblARInvDet.addLookupField({"ItemNo", engine::FieldType::String, 35}, {"ItemID"}, lookUps.tblItem,
                               {"ItemID"}, "ItemNo");
    tblARInvDet.addLookupField({"ItemDescription", engine::FieldType::String, 40}, {"ItemID"},
                               lookUps.tblItem, {"ItemID"}, "ItemDescription");
    setUpLineEvents();
    tblARInvDet.open();
    tblARInvDet.refresh();
    setUpLineFields();
    dsARInvDet.setDataset(&tblARInvDet);
}

QWidget* TfrmARInvoice::buildHeader() {
    auto* panel = new QWidget(this);
    const int digit = fontMetrics().horizontalAdvance('0');
    // Binds a box to a header field and names it after that field: "InvoiceNo" with 10 gives
    // editInvoiceNo at a fixed width of ten digits plus 16 pixels. Above 20 characters the width
    // is only a minimum, so the 40 of Description can grow with the window.
    auto edit = [&](ui::DBEdit* e, const QString& field, int chars) {
        e->setObjectName("edit" + field);
        e->setDataSource(&dsARInv);
        e->setDataField(field);
        if (chars > 20)
            e->setMinimumWidth(digit * chars + 16);
        else
            e->setFixedWidth(digit * chars + 16);
        return e;
    };
    // These boxes are not bound to a field: headerChanged() and ShowShipToAndTaxes() set their
    // text. Being read-only, they get their keys and clicks handled in eventFilter().
    auto plain = [&](const char* name, int chars) {
        auto* e = new QLineEdit(panel);
        e->setObjectName(name);
        e->setReadOnly(true);
        e->setMinimumWidth(digit * chars + 16);
        e->installEventFilter(this);
        return e;
    };
    auto smallButton = [&](const char* name, const QString& text) {
        auto* b = new QPushButton(text, panel);
        b->setObjectName(name);
        // Without a focus policy a click leaves the focus, and any text being typed, in the
        // current box.
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedWidth(digit * 3 + 12);
        return b;
    };
    // A QLabel has no clicked signal, so the click is picked up as a mouse release in
    // eventFilter().
    auto clickLabel = [&](const char* name) {
        auto* l = new QLabel(panel);
        l->setObjectName(name);
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
        return l;
    };

    editInvoiceNo = edit(new ui::DBEdit(panel), "InvoiceNo", 10);
    editCustomerNo = plain("editCustomerNo", 10);
    editCustomerName = plain("editCustomerName", 30);
    btnCustomer = smallButton("btnCustomer", "...");
    btnCustomers = smallButton("btnCustomers", _("List"));
    btnCustomers->setToolTip(_("Customers"));
    connect(btnCustomer, &QPushButton::clicked, this, [this] { chooseCustomer(); });
    connect(btnCustomers, &QPushButton::clicked, this, [this] { btnCustomersClick(); });
    editInvoiceDate = new shell::DateEdit(panel);
    // The pointer is assigned first and configured second, because edit() answers a plain DBEdit
    // and the calendar needs the DateEdit.
    edit(editInvoiceDate, "InvoiceDate", 12);
    editInvoiceDate->calendarCaption = _("Invoice Date");
    QPushButton* btnDate = smallButton("btnInvoiceDate", "...");
    connect(btnDate, &QPushButton::clicked, this, [this] { editInvoiceDate->openCalendar(); });
    editGLPeriod = edit(new ui::DBEdit(panel), "GLPeriod", 2);
    editGLPeriod->setMaxLength(2);
    editGLYear = new shell::YearEdit(panel);
    edit(editGLYear, "GLYear", 4);
    editGLYear->followDataSource(&dsARInv);
    cboWarehouse = new ui::DBLookupComboBox(panel);
    cboWarehouse->setObjectName("cboWarehouse");
    cboWarehouse->setDataSource(&dsARInv);
    cboWarehouse->setDataField("WarehouseID");
    cboWarehouse->setListSource(shell::lookUps().dsWarehse, "WarehouseID", "WarehouseName");
    btnWarehouses = smallButton("btnWarehouses", "...");
    btnWarehouses->setToolTip(_("Warehouses"));
    connect(btnWarehouses, &QPushButton::clicked, this, [this] { btnWarehousesClick(); });
    editDescription = edit(new ui::DBEdit(panel), "Description", 40);
    editPurchaseOrderNo = edit(new ui::DBEdit(panel), "PurchaseOrderNo", 15);
    editShipToName = plain("editShipToName", 20);
    auto* chkPrinted = new ui::DBCheckBox(panel);
    chkPrinted->setObjectName("chkPrinted");
    chkPrinted->setText(_("Printed"));
    chkPrinted->setDataSource(&dsARInv);
    chkPrinted->setDataField("Printed");
    editInvoiceAmount = edit(new ui::DBEdit(panel), "InvoiceAmount", 12);
    editPaidAmount = edit(new ui::DBEdit(panel), "PaidAmount", 12);
    editOwing = edit(new ui::DBEdit(panel), "Owing", 12);
    btnPOSPmt = smallButton("btnPOSPmt", "$");
    btnPOSPmt->setToolTip(_("POS Payment"));
    connect(btnPOSPmt, &QPushButton::clicked, this, [this] { btnPOSPmtClick(); });
    btnProfit = smallButton("btnProfit", "%");
    btnProfit->setToolTip(_("Profit"));
    connect(btnProfit, &QPushButton::clicked, this, [this] { btnProfitClick(); });
    btnPaymentSummary = smallButton("btnPaymentSummary", "?");
    btnPaymentSummary->setToolTip("Resumen de pagos");  // fixed text
    connect(btnPaymentSummary, &QPushButton::clicked, this, [this] { btnPaymentSummaryClick(); });
    for (ui::DBEdit* e : {editInvoiceAmount, editPaidAmount, editOwing}) {
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
        // The filter answers typing in these three boxes with an explanation, and a click on the
        // paid amount with the payment window.
        e->installEventFilter(this);
    }
    lblAddress = new QLabel(panel);
    lblShipToAddress = new QLabel(panel);
    lblTerms = new QLabel(panel);
    lblTerms->setObjectName("lblTerms");
    lblTax = clickLabel("lblTax");
    lblCurrency = clickLabel("lblCurrency");
    makePostedLabel(panel);
    btnUnpost = new QPushButton(_("Unpost"), panel);
    btnUnpost->setObjectName("btnUnpost");
    btnUnpost->setToolTip(_("Unpost this invoice"));
    btnUnpost->setFocusPolicy(Qt::NoFocus);
    connect(btnUnpost, &QPushButton::clicked, this, [this] { btnUnpostClick(); });

    const auto row = &LinedDocumentWindow::headerRow;
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    // Each ++line starts a new grid row. Captions go into columns 0 and 2, their controls into 1
    // and 3.
    int line = 0;
    grid->addWidget(new QLabel(_("Customer:"), panel), line, 0);
    grid->addLayout(row({editCustomerNo, editCustomerName, btnCustomer, btnCustomers}), line, 1);
    grid->addWidget(new QLabel(_("Invoice no.:"), panel), line, 2);
    grid->addLayout(row({editInvoiceNo, lblPosted, btnUnpost}), line, 3);
    ++line;
    grid->addWidget(lblAddress, line, 1);
    grid->addWidget(new QLabel(_("Date:"), panel), line, 2);
    grid->addLayout(row({editInvoiceDate, btnDate}), line, 3);
    ++line;
    grid->addWidget(new QLabel(_("Ship to:"), panel), line, 0);
    grid->addLayout(row({editShipToName, lblShipToAddress}), line, 1);
    grid->addWidget(new QLabel(_("Period:"), panel), line, 2);
    grid->addLayout(row({editGLPeriod, editGLYear}), line, 3);
    ++line;
    grid->addWidget(new QLabel(_("Terms:"), panel), line, 0);
    grid->addWidget(lblTerms, line, 1);
    grid->addWidget(new QLabel(_("Warehouse:"), panel), line, 2);
    grid->addLayout(row({cboWarehouse, btnWarehouses}), line, 3);
    ++line;
    grid->addWidget(new QLabel(_("Description:"), panel), line, 0);
    grid->addWidget(editDescription, line, 1);
    grid->addWidget(new QLabel(_("Customer PO:"), panel), line, 2);
    grid->addLayout(row({editPurchaseOrderNo, chkPrinted}), line, 3);
    ++line;
    grid->addLayout(row({lblTax, lblCurrency}), line, 1);
    grid->addWidget(new QLabel(_("Amount:"), panel), line, 2);
    grid->addLayout(row({editInvoiceAmount, btnProfit}), line, 3);
    ++line;
    grid->addWidget(new QLabel(_("Paid:"), panel), line, 2);
    grid->addLayout(row({editPaidAmount, btnPOSPmt}), line, 3);
    ++line;
    grid->addWidget(new QLabel(_("Owing:"), panel), line, 2);
    grid->addLayout(row({editOwing, btnPaymentSummary}), line, 3);
    // Column 1 takes the spare width, so the customer's name and the description grow while the
    // right-hand boxes keep their place.
    grid->setColumnStretch(1, 1);
    return panel;
}

QWidget* TfrmARInvoice::buildLines() {
    // Two prices are shown: UnitPriceB4Disc under the title "Unit Price", and UnitPrice, the one
    // posting multiplies by the quantity, under "Adj Price".
    std::vector<ui::GridColumn> columns{gridColumn("Quantity", _("Quantity"), 63),
                                        gridColumn("ItemNo", _("Item"), 106),
                                        gridColumn("ItemDescription", _("Description"), 248),
                                        gridColumn("UnitPriceB4Disc", _("Unit Price"), 69),
                                        gridColumn("PercentDiscount", _("Disc %"), 51),
                                        gridColumn("UnitPrice", _("Adj Price"), 69),
                                        gridColumn("ExtAmount", _("Amount"), 78),
                                        gridColumn("TaxCodes", _("Tax"), 61),
                                        gridColumn("Notes", _("Notes"), 66)};
    columns.back().stretch = true;
    const std::vector<ledger::LineCommand> commands{
        {"btnItems", _("Items"), [this] { btnItemsClick(); }},
        {"btnInventoryTotals", _("Inventory Totals"), [this] { btnInventoryTotalsClick(); }},
        {"btnSalesHistory", _("Sales History"), [this] { btnSalesHistoryClick(); }}};
    QWidget* panel = LinedDocumentWindow::buildLines(columns, commands, {});
    // Tooltip events over the cells arrive at the viewport and not at the grid. DBGrid1 is ready
    // only after the base class has built the panel, so the filter is installed here.
    DBGrid1->viewport()->installEventFilter(this);
    return panel;
}

QWidget* TfrmARInvoice::buildButtons() {
    btnOK = new QPushButton(_("&OK"), this);
    btnOK->setObjectName("btnOK");
    btnOK->setDefault(true);
    // "&&" shows as a single "&", while the "&" before the P makes that letter the shortcut.
    btnOKPrint = new QPushButton(_("OK && &Print"), this);
    btnOKPrint->setObjectName("btnOKPrint");
    btnOKNew = new QPushButton(_("OK && &New"), this);
    btnOKNew->setObjectName("btnOKNew");
    btnCancel = new QPushButton(_("&Cancel"), this);
    btnCancel->setObjectName("btnCancel");
    btnHelp = new QPushButton(_("&Help"), this);
    btnHelp->setObjectName("btnHelp");
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(SaveButton::OK); });
    connect(btnOKPrint, &QPushButton::clicked, this, [this] { btnOKClick(SaveButton::Print); });
    connect(btnOKNew, &QPushButton::clicked, this, [this] { btnOKClick(SaveButton::New); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    connect(btnHelp, &QPushButton::clicked, this,
            [] { ui::dialogs().information(_("Help is not available (context %1).").arg(kHelpContext)); });
    Panel2 =
        ui::makeButtonPanel({btnOK, btnOKPrint, btnOKNew, btnCancel, btnHelp}, [this] { Panel2DblClick(); });
    Panel2->setObjectName("Panel2");
    return Panel2;
}

// Answers false when no number was obtained or the new record could not be started; the fields are
// filled only after both have succeeded.
bool TfrmARInvoice::beginNewHeader() {
    const std::optional<InvoiceNumber> taken = takeInvoiceNumber(database());
    if (!taken)
        return false;
    if (!startNewHeader(taken->id))
        return false;
    tblARInv.fieldByName("ARInvoiceID").setValue(taken->id);
    tblARInv.fieldByName("InvoiceNo").setValue(taken->number);
    tblARInv.fieldByName("InvoiceDate").setValue(QDate::currentDate());
    // Both flags are stored as false and not left Null, since posting selects its invoices by
    // comparing them with true and false.
    tblARInv.fieldByName("Printed").setValue(false);
    tblARInv.fieldByName("Posted").setValue(false);
    engine::Table& warehouses = shell::lookUps().tblWarehse;
    // Refreshed first, so that a warehouse added or removed elsewhere counts. The first one is the
    // default; with none at all the field stays empty.
    warehouses.refresh();
    if (!warehouses.isEmpty()) {
        warehouses.first();
        tblARInv.fieldByName("WarehouseID").setValue(warehouses.fieldByName("WarehouseID").value());
    }
    // Clears the tax amounts of the invoice shown before, which customerChanged() would otherwise
    // pass on to applyCustomer().
    taxes_ = {};
    customerChanged();
    headerChanged();
    return true;
}

// applyCustomer() receives the taxes worked out so far and answers the new ones. The display is
// refreshed afterwards, as it reads the header that call has just filled.
void TfrmARInvoice::customerChanged() {
    taxes_ = applyCustomer(database(), tblARInv, taxes_);
    ShowShipToAndTaxes();
}

void TfrmARInvoice::ShowShipToAndTaxes() {
    const auto [tax1, tax2] = headerTaxes(database(), tblARInv);
    // taxes_ is worked out again from the header's taxable amounts even without a customer; only
    // the two texts are blanked in that case.
    taxes_ = invoiceTaxes(TaxableBuckets::read(tblARInv), tax1, tax2);
    const QVariant customerId = tblARInv.fieldByName("CustomerID").value();
    editShipToName->setText(customerId.isNull() ? QString() : shipToName(database(), customerId));
    lblTax->setText(customerId.isNull() ? QString() : taxLabel(tax1, tax2, taxes_));
}

QString TfrmARInvoice::taxLabelText() const {
    return lblTax->text();
}

QString TfrmARInvoice::termsText() const {
    // isVisible() is false for every label of a window not yet shown, so the customer is asked as
    // well. The text is withheld only when the label is hidden and no customer is set.
    return lblTerms->isVisible() || !tblARInv.fieldByName("CustomerID").isNull() ? lblTerms->text()
                                                                                 : QString();
}

QString TfrmARInvoice::shipToText() const {
    return editShipToName->text();
}

// Brings everything not bound to a field in line with the current header: title, buttons, customer
// boxes, terms and currency. It writes no field, so it can also be called to throw away what a box
// shows, as Escape and leaving a customer box do.
void TfrmARInvoice::headerChanged() {
    if (!tblARInv.active())
        return;
    const bool isNew = tblARInv.state() == DatasetState::Insert;
    const QString number = tblARInv.fieldByName("InvoiceNo").asString();
    const QVariant customerId = tblARInv.fieldByName("CustomerID").value();
    // A new invoice is called "New Invoice" until it has both a number and a customer; with number
    // 1001 and a customer it reads "Invoice 1001". A stored one shows its number in any case.
    setWindowTitle(isNew && (number.isEmpty() || customerId.isNull()) ? _("New Invoice")
                                                                      : _("Invoice ") + number);
    const bool posted = tblARInv.fieldByName("Posted").asBoolean();
    showPosted();
    btnUnpost->setVisible(posted);
    btnCustomer->setEnabled(!posted);
    btnPOSPmt->setVisible(!posted);
    // Hiding alone is not enough: eventFilter() asks isEnabled() before a click on the paid amount
    // opens the payment window.
    btnPOSPmt->setEnabled(!posted);
    const bool hasCustomer = !customerId.isNull();
    QString no, name, address, shipTo;
    if (hasCustomer) {
        engine::Table& customers = shell::lookUps().tblCustomer;
        // Moves the current record of the shared lookup table. When the customer is not found the
        // four texts stay empty, so no data of another customer remains on screen.
        if (customers.locate({"CustomerID"}, {customerId})) {
            no = customers.fieldByName("CustomerNo").asString();
            name = customers.fieldByName("CustomerName").asString();
            address = customers.fieldByName("Address").asString();
            shipTo = customers.fieldByName("ShipToAddress").asString();
        }
    }
    editCustomerNo->setText(no);
    editCustomerName->setText(name);
    lblAddress->setText(address);
    lblShipToAddress->setText(shipTo);
    // The terms are read from the invoice's header, not from the customer's record found above.
    lblTerms->setText(hasCustomer ? termsDisplay(readTerms(tblARInv)) : QString());
    for (QLabel* l : {lblAddress, lblShipToAddress, lblTerms})
        l->setVisible(hasCustomer);
    QString currency;
    if (shell::lookUps().tblCurrency.locate({"CurrencyID"}, {tblARInv.fieldByName("CurrencyID").value()}))
        currency = shell::lookUps().tblCurrency.fieldByName("CurrencyName").asString();
    lblCurrency->setText(currency);
}

bool TfrmARInvoice::pending() const {
    // A line still being typed counts as unsaved work even when the header is untouched.
    return LinedDocumentWindow::pending() || tblARInvDet.state() != DatasetState::Browse;
}

// Maps the field named by a failed check to the control that gets the focus; the number box is the
// fallback.
QWidget* TfrmARInvoice::controlAt(InvoiceFocus focus) const {
    switch (focus) {
        case InvoiceFocus::Period:
            return editGLPeriod;
        case InvoiceFocus::Warehouse:
            return cboWarehouse;
        case InvoiceFocus::Lines:
            return DBGrid1;
        case InvoiceFocus::Customer:
            return editCustomerName;
        case InvoiceFocus::Date:
            return editInvoiceDate;
        case InvoiceFocus::InvoiceNo:
            return editInvoiceNo;
    }
    return editInvoiceNo;
}

// Answers true when no check is left that fails, counting the warnings the user accepted. The
// facts are read once, which holds because the loop goes on only after a warning, and accepting
// one changes no data.
bool TfrmARInvoice::runSaveChecks() {
    const auto company = ledger::CompanyPeriods::read(shell::shell().tblCompany());
    const InvoiceFacts facts = InvoiceFacts::read(database(), tblARInv, document.lineCount());
    int from = 0;
    while (const auto check = firstFailingCheck(facts, company, QDate::currentDate(), from)) {
        switch (check->kind) {
            case InvoiceCheckKind::Warning:
                // Cancel is the preselected answer, so a hasty Enter stops the save instead of
                // passing the warning.
                if (ui::dialogs().okCancel(check->message, ui::Answer::Cancel, _("Warning")) !=
                    ui::Answer::Ok) {
                    controlAt(check->focus)->setFocus();
                    return false;
                }
                // An accepted warning is not asked again: after check 3 the search resumes at 4.
                // The `continue` belongs to the while loop, not to the switch.
                from = check->number + 1;
                continue;
            case InvoiceCheckKind::Refusal:
                controlAt(check->focus)->setFocus();
                ui::dialogs().error(check->message);
                return false;
            case InvoiceCheckKind::PaymentError:
                ui::dialogs().error(check->message);
                // The payment window opens at once for the correction, but this save has failed
                // all the same; the user has to press OK again.
                btnPOSPmtClick();
                return false;
        }
    }
    return true;
}

bool TfrmARInvoice::saveHeader() {
    // Moves text still standing in a focused box into the record; without it the last entry would
    // be missing from the checks and from the saved header.
    dsARInv.updateRecord();
    // The totals come first, because the checks read the amount from the header. Either step
    // failing leaves the header unposted.
    if (!recomputeFromLines() || !runSaveChecks())
        return false;
    return ledger::postDocumentHeader(tblARInv, *editInvoiceNo, _("Invoice no. must be unique"));
}

void TfrmARInvoice::printLater() {
    ui::WindowRegistry& registry = ui::windowRegistry();
    // An unregistered window and one that is not an InvoicePrintList both end as nullptr, so the
    // single test below covers the two cases.
    auto* list = dynamic_cast<InvoicePrintList*>(
        registry.hasWindow("frmARInvoices") ? registry.findOrCreate("frmARInvoices") : nullptr);
    if (list == nullptr) {
        ui::dialogs().error(_("The %1 window is not available.").arg("frmARInvoices"));
        return;
    }
    list->printInvoiceLater(tblARInv.fieldByName("ARInvoiceID").asInteger());
}

// OK and New are left to the base class, which gets told whether to carry on with a new invoice.
// Print saves, queues the invoice and closes the work here.
bool TfrmARInvoice::btnOKClick(SaveButton button) {
    if (button != SaveButton::Print)
        return LinedDocumentWindow::btnOKClick(button == SaveButton::New);
    if (!saveWork())
        return false;
    // Called after saving, so that the list gets a stored invoice, and before finish(), while the
    // header still holds its id. If the list is not available, the invoice remains saved and the
    // window finishes as usual.
    printLater();
    document.forgetSnapshot();
    finish();
    return true;
}

void TfrmARInvoice::carryOnWithNew() {
    setInvoiceAmount(tblARInv, 0);
    // Null replaces the 0 just set, so the amount boxes of the next invoice start out blank.
    tblARInv.fieldByName("InvoiceAmount").clear();
    tblARInv.fieldByName("Owing").clear();
    editCustomerName->setFocus();
}

// `firstKey` is the character typed in a customer box and is passed on to the picker. A posted
// invoice is refused before the picker opens, instead of after a choice has been made.
void TfrmARInvoice::chooseCustomer(const QString& firstKey) {
    if (tblARInv.fieldByName("Posted").asBoolean()) {
        ui::dialogs().error(postedInvoiceMessage());
        return;
    }
    pickHeaderParty({"Customer", _("Customer"), "CustomerID", "CustomerNo", "CustomerName1", false},
                    *editCustomerNo, firstKey);
}

void TfrmARInvoice::btnPOSPmtClick() {
    if (tblARInv.fieldByName("CustomerID").isNull()) {
        editCustomerName->setFocus();
        ui::dialogs().error(_("'Customer'") + _(" must be entered before you can enter payment"));
        return;
    }
    editPaidAmount->setFocus();
    // One payment window serves all invoices, so each of its values has to be loaded here, before
    // FormShow(), or it would still show those of the invoice before.
    TfrmARInvoicePOSPmt& payment = TfrmARInvoicePOSPmt::instance();
    payment.currencyName = lblCurrency->text();
    payment.editPOSPmtReference->setText(tblARInv.fieldByName("POSPmtReference").asString());
    payment.InvoiceAmount = tblARInv.fieldByName("InvoiceAmount").asCurrency().toDouble();
    payment.CurrencyID = tblARInv.fieldByName("CurrencyID").value();
    payment.SetPmtAmount(tblARInv.fieldByName("POSPmtAmount").asCurrency().toDouble());
    payment.PaidBy = tblARInv.fieldByName("POSPmtPaidBy").value();
    payment.BankID = tblARInv.fieldByName("POSPmtBankID").value();
    payment.FormShow();
    ui::placeUnder(payment, ui::globalRect(*editPaidAmount));
    // Leaving the window by any way other than accepting it changes nothing in the header.
    if (ui::dialogs().runModal(payment) != QDialog::Accepted)
        return;
    dsARInv.guarded([&] {
        // The header has to be in the edit state before the fields are set; on a posted invoice
        // this is where the edit is refused.
        enterHeaderEdit();
        const double amount = payment.GetPmtAmount();
        // An amount of 0 is stored as Null, which removes the payment: 25.00 goes into both
        // POSPmtAmount and PaidAmount, 0 empties them.
        const QVariant paid =
            amount == 0 ? QVariant() : QVariant::fromValue(engine::Currency::fromDouble(amount));
        tblARInv.fieldByName("POSPmtReference").setValue(payment.editPOSPmtReference->text());
        tblARInv.fieldByName("POSPmtAmount").setValue(paid);
        tblARInv.fieldByName("PaidAmount").setValue(paid);
        // The invoice amount itself stays the same; the call comes after PaidAmount is set, so
        // that it works with the new payment.
        setInvoiceAmount(tblARInv, tblARInv.fieldByName("InvoiceAmount").asCurrency().toDouble());
        tblARInv.fieldByName("POSPmtPaidBy").setValue(payment.PaidBy);
        tblARInv.fieldByName("POSPmtBankID").setValue(payment.BankID);
    });
}

void TfrmARInvoice::btnUnpostClick() {
    InvoiceUnposting unposting(database(), tblARInv.fieldByName("ARInvoiceID").asInteger());
    bool confirmed = false;
    // Stops both when confirm() failed with an error, which guarded() reports as false, and when
    // the user or one of the tests said no.
    if (!dsARInv.guarded([&] { confirmed = unposting.confirm(QDate::currentDate()); }) || !confirmed)
        return;
    {
        // The block limits the wait cursor to the unposting, so it is gone before the refresh
        // below.
        ui::WaitCursor hourglass;
        dsARInv.guarded([&] { unposting.unpost(); });
    }
    // Unposted or not, the window shows what the disk holds now (another
    // workstation may have unposted it first).
    dsARInv.guarded([this] {
        tblARInv.refresh();
        tblARInvDet.refresh();
        ShowShipToAndTaxes();
        headerChanged();
    });
    // Told after a failed attempt too, since another workstation may have changed the invoice in
    // the meantime.
    documentSaved(tblARInv.fieldByName("ARInvoiceID").asInteger());
}

void TfrmARInvoice::btnProfitClick() {
    const DatasetState line = tblARInvDet.state();
    // The profit window gets only the invoice's id, so a line still being typed is stored first to
    // be counted. If storing fails, the window does not open; a line without an item is left as it
    // is.
    if ((line == DatasetState::Edit || line == DatasetState::Insert) &&
        !tblARInvDet.fieldByName("ItemID").isNull() && !dsARInvDet.guarded([this] { tblARInvDet.post(); }))
        return;
    engine::Query rate(database());
    rate.setSql("SELECT ExchangeRate FROM Currency WHERE CurrencyID = :ID");
    rate.setParam("ID", tblARInv.fieldByName("CurrencyID").value());
    rate.open();
    TfrmProfit& profit = TfrmProfit::instance();
    profit.FormShow(tblARInv.fieldByName("ARInvoiceID").asInteger(),
                    rate.isEmpty() ? 0 : rate.fieldByName("ExchangeRate").asFloat());
    ui::placeUnder(profit, ui::globalRect(*btnProfit));
    ui::dialogs().runModal(profit);
}

void TfrmARInvoice::btnPaymentSummaryClick() {
    if (tblARInv.fieldByName("CustomerID").isNull())
        return;
    TfrmCustPaymentSummary& summary = TfrmCustPaymentSummary::instance();
    summary.FormShow(tblARInv.fieldByName("CustomerID").asInteger(), QDate::currentDate());
    ui::placeUnder(summary, ui::globalRect(*btnPaymentSummary));
    ui::dialogs().runModal(summary);
}

void TfrmARInvoice::btnCustomersClick() {
    if (shell::shell().HasAccess("Customers", _("Customers")))
        ui::windowRegistry().openDocument("CustomersList", tblARInv.fieldByName("CustomerID").asInteger());
}

// Opens on the first tax, even when the label shows two.
void TfrmARInvoice::lblTaxClick() {
    ui::windowRegistry().openDocument("Tax", tblARInv.fieldByName("Tax1ID").asInteger());
}

void TfrmARInvoice::lblCurrencyClick() {
    if (shell::shell().HasAccess("Currencies", _("Currencies")))
        shell::TfrmCurrencies::showOn(tblARInv.fieldByName("CurrencyID").asInteger());
}

void TfrmARInvoice::btnWarehousesClick() {
    ui::windowRegistry().openDocument("Warehouse", tblARInv.fieldByName("WarehouseID").asInteger());
}

// Handles the keys of the two read-only customer boxes. True means the key is used up; false lets
// it go on to the box, as for Tab or the arrow keys.
bool TfrmARInvoice::customerBoxKey(QLineEdit* box, QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Escape) {
        // Puts the stored customer's number and name back into the boxes.
        headerChanged();
        return true;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && (event->modifiers() & Qt::ControlModifier)) {
        chooseCustomer();
        return true;
    }
    if (key == Qt::Key_Delete) {
        dsARInv.guarded([this] {
            enterHeaderEdit();
            // Clearing passes the field's validation, which lets Null through, and its change
            // handler then refreshes taxes and ship-to name.
            tblARInv.fieldByName("CustomerID").clear();
        });
        return true;
    }
    const QString text = event->text();
    // Codes up to 27 are control characters such as Backspace (8), Tab (9), Enter (13) and Escape
    // (27), which must not open the picker. Combinations with Ctrl are left out as well, so that
    // copying from the box still works. Typing "m" opens the picker with "m" as its first key.
    if (!text.isEmpty() && text.at(0).unicode() > 27 && !(event->modifiers() & Qt::ControlModifier)) {
        box->setFocus();
        chooseCustomer(text);
        return true;
    }
    return false;
}

// Explains why the box cannot be typed in and where its value comes from. False for any other
// control, so the key takes its normal course there.
bool TfrmARInvoice::readOnlyBoxKey(QObject* box) {
    if (box == editShipToName)
        ui::dialogs().information(_("Ship-to is read-only...") + "\n\n" +
                                  _("Ship-to name and address is specified on the customer."));
    else if (box == editInvoiceAmount)
        ui::dialogs().information(
            _("Invoice Amount is read-only...") + "\n\n" +
            _("The invoice amount is calculated based on the item totals and any taxes."));
    else if (box == editPaidAmount)
        ui::dialogs().information(
            _("Amount Paid is read-only...") + "\n\n" +
            _("The amount paid is calculated based on any payments already entered for this invoice."));
    else if (box == editOwing)
        ui::dialogs().information(_("Amount Owing is read-only...") + "\n\n" +
                                  _("The amount owing is calculated as the original invoice amount minus any "
                                    "payments and discount taken."));
    else
        return false;
    return true;
}

bool TfrmARInvoice::eventFilter(QObject* watched, QEvent* event) {
    // Keys of the grid belong to the base class alone; returning here keeps them out of the tests
    // for header boxes below.
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress)
        return LinedDocumentWindow::eventFilter(watched, event);
    if (watched == DBGrid1->viewport() && event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString notes = notesHint(help->pos());
        // Over a cell without notes the old tip is hidden, or it would linger from the line
        // before. The event is used up in both cases, so the grid shows no tip of its own.
        if (notes.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), notes, DBGrid1->viewport());
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == editCustomerNo || watched == editCustomerName)
            return customerBoxKey(static_cast<QLineEdit*>(watched), key);
        // Tab, Enter and Escape also carry a text character, so the test for empty text would not
        // leave them out; without this list, moving through the boxes would bring up the
        // explanations.
        const bool navigation = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ||
                                key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                                key->key() == Qt::Key_Escape;
        if (!navigation && !key->text().isEmpty())
            return readOnlyBoxKey(watched);
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        // On a posted invoice the button is disabled, and the click goes on to the box as an
        // ordinary one.
        if (watched == editPaidAmount && btnPOSPmt->isEnabled()) {
            btnPOSPmtClick();
            return true;
        }
        if (watched == editCustomerNo || watched == editCustomerName) {
            chooseCustomer();
            return true;
        }
        if (watched == lblTax) {
            lblTaxClick();
            return true;
        }
        if (watched == lblCurrency) {
            lblCurrencyClick();
            return true;
        }
    }
    // Restores the stored customer in the boxes when the focus leaves them. The event is not used
    // up, because the box still has to handle losing the focus.
    if (event->type() == QEvent::FocusOut && (watched == editCustomerNo || watched == editCustomerName))
        headerChanged();
    return QWidget::eventFilter(watched, event);
}

QSize TfrmARInvoice::firstSize() const {
    // The grid's client area holds the title row and seven lines, every column without a scroll bar.
    const int rowHeight = DBGrid1->verticalHeader()->defaultSectionSize();
    // With a title row of 24, rows of 20 and a frame of 1 this gives 24 + 20 * 7 + 2 = 166.
    const int wanted =
        DBGrid1->horizontalHeader()->height() + rowHeight * (kGridLines - 1) + 2 * DBGrid1->frameWidth();
    // Replaces the present viewport width by that of all columns: a window of 800 with a viewport
    // of 700, columns of 790 and no row header becomes 890.
    const int wide =
        width() - DBGrid1->viewport()->width() + DBGrid1->columnsWidth() + DBGrid1->verticalHeader()->width();
    // The width only grows, while the height is set either way. A window 500 high with a viewport
    // of 100 and the 166 from above becomes 500 + 166 - 100 - 24 = 542.
    return QSize(qMax(width(), wide),
                 height() + wanted - DBGrid1->viewport()->height() - DBGrid1->horizontalHeader()->height());
}

bool TfrmARInvoice::untouchedNew() const {
    // Lines are stored as they are typed: a new header with lines is not dropped without asking.
    return LinedDocumentWindow::untouchedNew() && document.lineCount() == 0 && !document.snapshotTaken();
}

}  // namespace vorlix::receivables

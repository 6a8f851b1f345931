// The receipt entry window: see InvReceiptForm.h.
#include "inventory/receipts/InvReceiptForm.h"

#include "engine/Field.h"
#include "engine/Query.h"
#include "inventory/InventoryMasters.h"
#include "ledger/common/DocumentPeriodFields.h"
#include "ledger/common/FiscalPeriods.h"
#include "ledger/common/HeaderCheck.h"
#include "ledger/common/LinedDocumentWork.h"
#include "shell/ShellContext.h"
#include "shell/masters/MasterListForm.h"
#include "shell/services/DateEdit.h"
#include "shell/services/LookUpsData.h"
#include "shell/services/YearEdit.h"
#include "ui/controls/DBEdit.h"
#include "ui/controls/DBGrid.h"
#include "ui/controls/DBLookupComboBox.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace vorlix::inventory {

using engine::DatasetState;

namespace {

constexpr int kReceiptHelpContext = 720;
constexpr int kGridLines = 8;

// The table and key names are spliced into the SQL text, so pass only fixed names from the code;
// the id travels as a parameter.
bool exists(const char* table, const char* key, qint64 id) {
    engine::Query q(shell::shell().database());
    q.sql = {QString("SELECT %1 FROM %2 WHERE %1 = :ID").arg(key, table)};
    q.setParam("ID", id);
    q.open();
    return !q.isEmpty();
}

// The refusal of a suspended vendor; nullopt when usable or unknown (the save refuses unknown ones).
std::optional<QString> suspendedVendor(qint64 id) {
    engine::Query q(shell::shell().database());
    q.sql = {"SELECT VendorNo, VendorName, Suspended FROM Vendor WHERE VendorID = :ID"};
    q.setParam("ID", id);
    q.open();
    if (q.isEmpty() || !q.fieldByName("Suspended").asBoolean())
        return std::nullopt;
    return _("Vendor ") + "'" + q.fieldByName("VendorNo").asString() + ": " +
           q.fieldByName("VendorName").asString() + "'" + _(" has been suspended");
}

}  // namespace

const ledger::LinedDocumentLayout& TfrmInvReceipt::layout() {
    // Built on the first call and kept until the program ends, so the base class can hold the
    // returned reference for as long as the window lives.
    static const ledger::LinedDocumentLayout receipt{
        "IReceipt", "IRecDet", "ReceiptID", {"ReceiptID", "Seq", "ItemID", "QtyReceived", "UnitCost"}};
    return receipt;
}

TfrmInvReceipt::TfrmInvReceipt(QWidget* parent)
    : ItemDocumentWindow(parent, layout(), "frmInvReceipt", "frmInvReceipts") {
    // The window is registered only after its tables and controls are built, so the registry does
    // not receive a half-made window if FormCreate() throws.
    FormCreate();
    ui::windowRegistry().add(this);
}

TfrmInvReceipt* TfrmInvReceipt::createNew(QWidget* parent) {
    auto* w = new TfrmInvReceipt(parent);
    return keptIf(w, w->beginNewHeader());
}

TfrmInvReceipt* TfrmInvReceipt::openExisting(qint64 id, QWidget* parent) {
    auto* w = new TfrmInvReceipt(parent);
    return keptIf(w, w->openStored(id));
}

TfrmInvReceipt* TfrmInvReceipt::createCopy(qint64 id, QWidget* parent) {
    return copyOf<TfrmInvReceipt>(id, {"PurchaseOrderNo", "VendorID", "WarehouseID"},
                                  _("New (copied) Inventory Receipt"), parent);
}

void TfrmInvReceipt::FormCreate() {
    setWindowTitle(_("Inventory Receipt"));
    shell::TdmLookUps& lookUps = shell::lookUps();
    // These shared tables must be open before the header is built and filled: the warehouse combo
    // lists from them, and headerChanged() looks up the vendor's number and name there.
    shell::TdmLookUps::ensureOpen(lookUps.tblVendor);
    shell::TdmLookUps::ensureOpen(lookUps.tblWarehse);
    shell::TdmLookUps::ensureOpen(lookUps.tblItem);
    setUpTables();

    QWidget* header = buildHeader();
    std::vector<ui::GridColumn> columns{
        gridColumn("QtyReceived", _("Quantity"), 80), gridColumn("ItemNo", _("Item no."), 110),
        gridColumn("ItemDescription", _("Description"), 240), gridColumn("UnitCost", _("Unit Cost"), 90)};
    // Index 2 is ItemDescription, which takes the spare width; keep the index in step if the
    // columns are reordered.
    columns[2].stretch = true;
    buildWindow(header, columns, kReceiptHelpContext, *cboWarehouse, *editReceiptNo,
                {editReceiptNo, editReceiptDate, editGLPeriod, editGLYear, editPurchaseOrderNo, editVendorNo,
                 editVendorName, cboWarehouse},
                kGridLines);
}

void TfrmInvReceipt::setUpTables() {
    tblHeader.name = "tblIReceipt";
    // Stops a posted receipt from being changed at the moment an edit begins, so every path that
    // puts the header into edit state through this table meets the same refusal.
    tblHeader.beforeEdit = [](engine::Dataset& t) {
        if (t.fieldByName("Posted").asBoolean())
            throw std::runtime_error(
                (_("Posted receipts cannot be changed...") + "\r\r" +
                 _("To undo a receipt after posting, you must \"reverse\" it (enterit again with the opposite "
                   "amount)."))
                    .toStdString());
    };
    // Fills the fields a new header starts with. The number comes from receiptNo_, which
    // beginNewHeader() must have set by then, and the date starts as today.
    tblHeader.onNewRecord = [this](engine::Dataset& t) {
        t.fieldByName("ReceiptID").setValue(document.id());
        t.fieldByName("ReceiptNo").setValue(receiptNo_);
        t.fieldByName("ReceiptDate").setValue(QDate::currentDate());
        t.fieldByName("Posted").setValue(false);
    };
    tblHeader.open();
    shell::DateEdit::bindDateField(tblHeader.fieldByName("ReceiptDate"));
    ledger::periodFollowsDate(tblHeader, "ReceiptDate");
    ledger::bindPeriodFields(tblHeader);
    // Refuses a suspended vendor as soon as it is put in the field, not only at saving. Null
    // passes, so the vendor can be emptied while the header is being edited.
    tblHeader.fieldByName("VendorID").onValidate = [](engine::Field& f) {
        if (f.isNull())
            return;
        if (const auto refusal = suspendedVendor(f.asInteger()))
            throw std::runtime_error(refusal->toStdString());
    };
    for (const char* field : {"ReceiptNo", "GLYear", "GLPeriod", "ReceiptDate"})
        tblHeader.fieldByName(field).requiredOverride = true;
    dsHeader.setDataset(&tblHeader);

    tblLines.name = "tblIRecDet";
    setUpLines([this](engine::Dataset& t) {
        // With the focus on Cancel the unfinished line is about to be dropped, so a message about
        // its contents would only be in the way. The throw still keeps the line from being
        // accepted.
        if (documentButtons.btnCancel->hasFocus())
            throw ui::SilentRefusal();  // Cancel follows
        if (const auto refusal = checkReceiptLine(t.database(), t.fieldByName("QtyReceived").value(),
                                                  t.fieldByName("ItemID").value(),
                                                  t.fieldByName("UnitCost").value())) {
            // The offending cell is made current before the throw, so the user is already standing
            // on it when the message has been read.
            showLineRefusal(*refusal);
            throw std::runtime_error(refusal->message.toStdString());
        }
    });
}

QWidget* TfrmInvReceipt::buildHeader() {
    auto* panel = new QWidget(this);
    // Binds an edit to a header field and names it after that field. The width is that many digits
    // plus 16 pixels for frame and margins. It returns a plain ui::DBEdit*, so the date and year
    // edits are assigned to their members first and only then passed in.
    auto edit = [&](ui::DBEdit* e, const QString& field, int chars) {
        e->setObjectName("edit" + field);
        e->setDataSource(&dsHeader);
        e->setDataField(field);
        e->setFixedWidth(fontMetrics().horizontalAdvance('0') * chars + 16);
        return e;
    };
    auto button = [&](const char* name) {
        auto* b = new QToolButton(panel);
        b->setObjectName(name);
        b->setText("...");
        // Without a focus policy of its own, a click on the button leaves the keyboard focus in
        // the edit the user was in.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    // The vendor boxes are plain read-only edits, not bound to the record: headerChanged() writes
    // their text, and the event filter installed here turns keys and clicks into vendor commands.
    auto vendorEdit = [&](const char* name, int chars) {
        auto* e = new QLineEdit(panel);
        e->setObjectName(name);
        e->setReadOnly(true);
        const int width = fontMetrics().horizontalAdvance('0') * chars + 16;
        // The 30-character name box may grow with the window, while the 10-character number box
        // keeps its width.
        if (chars > 20)
            e->setMinimumWidth(width);
        else
            e->setFixedWidth(width);
        e->installEventFilter(this);
        return e;
    };
    editReceiptNo = edit(new ui::DBEdit(panel), "ReceiptNo", 10);
    editReceiptDate = new shell::DateEdit(panel);
    edit(editReceiptDate, "ReceiptDate", 12);
    editReceiptDate->calendarCaption = _("Receipt Date");
    QToolButton* btnReceiptDate = button("btnReceiptDate");
    connect(btnReceiptDate, &QToolButton::clicked, this, [this] { editReceiptDate->openCalendar(); });
    editGLPeriod = edit(new ui::DBEdit(panel), "GLPeriod", 2);
    editGLPeriod->setMaxLength(2);
    editGLYear = new shell::YearEdit(panel);
    edit(editGLYear, "GLYear", 4);
    editGLYear->followDataSource(&dsHeader);
    editPurchaseOrderNo = edit(new ui::DBEdit(panel), "PurchaseOrderNo", 10);
    editPurchaseOrderNo->setToolTip(_("Purchase Order no."));
    editVendorNo = vendorEdit("editVendorNo", 10);
    editVendorName = vendorEdit("editVendorName", 30);
    QToolButton* btnVendor = button("btnVendor");
    btnVendor->setText(QString::fromUtf8("\u25BE"));
    btnVendor->setToolTip(_("Vendor"));
    connect(btnVendor, &QToolButton::clicked, this, [this] { btnVendorClick(); });
    QToolButton* btnVendors = button("btnVendors");
    btnVendors->setToolTip(_("Vendors"));
    connect(btnVendors, &QToolButton::clicked, this, [this] { btnVendorsClick(); });
    cboWarehouse = new ui::DBLookupComboBox(panel);
    cboWarehouse->setObjectName("cboWarehouse");
    cboWarehouse->setDataSource(&dsHeader);
    cboWarehouse->setDataField("WarehouseID");
    cboWarehouse->setListSource(shell::lookUps().dsWarehse, "WarehouseID", "WarehouseName");
    cboWarehouse->setMinimumWidth(fontMetrics().horizontalAdvance('0') * 22);
    QToolButton* btnWarehouse = button("btnWarehouse");
    connect(btnWarehouse, &QToolButton::clicked, this, [this] { btnWarehouseClick(); });
    makePostedLabel(panel);

    const auto row = &LinedDocumentWindow::headerRow;
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(_("Receipt no.:"), panel), 0, 0);
    grid->addLayout(row({editReceiptNo}), 0, 1);
    grid->addWidget(new QLabel(_("Date:"), panel), 0, 2);
    grid->addLayout(row({editReceiptDate, btnReceiptDate}), 0, 3);
    grid->addWidget(lblPosted, 0, 4, Qt::AlignRight);
    grid->addWidget(new QLabel(_("Period:"), panel), 1, 0);
    grid->addLayout(row({editGLPeriod, editGLYear}), 1, 1);
    grid->addWidget(new QLabel(_("PO:"), panel), 1, 2);
    grid->addLayout(row({editPurchaseOrderNo}), 1, 3);
    grid->addWidget(new QLabel(_("Vendor:"), panel), 2, 0);
    grid->addLayout(row({editVendorName, editVendorNo, btnVendor, btnVendors}), 2, 1, 1, 4);
    grid->addWidget(new QLabel(_("Warehouse:"), panel), 3, 0);
    grid->addLayout(row({cboWarehouse, btnWarehouse}), 3, 1, 1, 4);
    // Column 4 takes the spare width. The vendor and warehouse rows span columns 1 to 4, so they
    // widen with it, while the receipt number, date, period and PO cells do not.
    grid->setColumnStretch(4, 1);
    return panel;
}

bool TfrmInvReceipt::beginNewHeader() {
    // No number means that the user cancelled the numbering; returning false makes createNew()
    // give up the window.
    const std::optional<ReceiptNumber> number = takeReceiptNumber(shell::shell().database());
    if (!number)
        return false;
    // Set before startNewHeader(), because the onNewRecord handler copies it into the ReceiptNo
    // field of the record being inserted.
    receiptNo_ = number->number;
    startNewHeader(number->id);
    return true;
}

// Brings the title, the vendor boxes and the posted mark into line with the current header record.
// It writes only to the screen, so it can also be called just to restore the vendor text, as
// Escape does.
void TfrmInvReceipt::headerChanged() {
    if (!tblHeader.active())
        return;
    const QString number = tblHeader.fieldByName("ReceiptNo").asString();
    const QVariant vendorId = tblHeader.fieldByName("VendorID").value();
    // A new header keeps the "New" title until it has both a number and a vendor. With number 1042
    // and no vendor it still reads as new; once a vendor is chosen the title becomes "Receipt
    // 1042", even before saving.
    if (tblHeader.state() == DatasetState::Insert && (number.isEmpty() || vendorId.isNull()))
        showNewTitle(_("New Inventory Receipt"), _("New (copied) Inventory Receipt"));
    else
        setWindowTitle(_("Receipt ") + number);
    engine::Table& vendors = shell::lookUps().tblVendor;
    const bool hasVendor = !vendorId.isNull();
    // A vendor id with no row in the lookup table gives an empty text here; saveHeader() is where
    // the id is checked against the database.
    editVendorNo->setText(hasVendor ? vendors.lookup({"VendorID"}, {vendorId}, "VendorNo").toString() : QString());
    editVendorName->setText(hasVendor ? vendors.lookup({"VendorID"}, {vendorId}, "VendorName").toString()
                                      : QString());
    showPosted();
}

// Translates the place named by a failed header check into the control to focus. Any value without
// a case of its own falls through to the receipt number.
QWidget* TfrmInvReceipt::controlAt(ReceiptFocus focus) const {
    switch (focus) {
        case ReceiptFocus::Period:
            return editGLPeriod;
        case ReceiptFocus::Vendor:
            return editVendorName;
        case ReceiptFocus::Warehouse:
            return cboWarehouse;
        case ReceiptFocus::Lines:
            return DBGrid1;
    }
    return editReceiptNo;
}

void TfrmInvReceipt::showLineRefusal(const ReceiptLineRefusal& refusal) {
    // A refused item is shown in the ItemNo column, because the grid has no column for ItemID, the
    // field that was actually checked.
    const char* field = refusal.column == ReceiptLineColumn::Quantity ? "QtyReceived"
                        : refusal.column == ReceiptLineColumn::Item   ? "ItemNo"
                                                                      : "UnitCost";
    DBGrid1->setFocus();
    // The column is found by field name, so this keeps working when the grid's columns are
    // reordered. Without a match only the focus moves to the grid.
    for (size_t i = 0; i < DBGrid1->columns().size(); ++i)
        if (DBGrid1->columns()[i].fieldName == field)
            DBGrid1->setCurrentIndex(DBGrid1->model()->index(DBGrid1->datasetModel().currentRow(), int(i)));
}

// Checks the header and, only if that succeeds, posts it. The result is false when either step
// refuses, and controlAt() supplies the control for a failed check.
bool TfrmInvReceipt::saveHeader() {
    // Must come first: it moves what is still in the header controls into the record, which the
    // checks below read.
    dsHeader.updateRecord();
    const auto company = ledger::CompanyPeriods::read(shell::shell().tblCompany());
    // Reads the record anew for each check instead of once, so a repeated check sees the values as
    // they are then. The line count comes from the document, not from a header field.
    const auto read = [this] {
        ReceiptHeader h;
        h.period = {int(tblHeader.fieldByName("GLYear").asInteger()),
                    int(tblHeader.fieldByName("GLPeriod").asInteger())};
        h.vendorId = tblHeader.fieldByName("VendorID").value();
        h.warehouseId = tblHeader.fieldByName("WarehouseID").value();
        h.lineCount = document.lineCount();
        return h;
    };
    // Both questions go to the database by query and not to the shared lookup tables, whose rows
    // may have been read some time ago.
    const auto vendorExists = [](qint64 id) { return exists("Vendor", "VendorID", id); };
    const auto warehouseExists = [](qint64 id) { return exists("Warehse", "WarehouseID", id); };
    // A posted receipt is not checked again.
    const bool posted = tblHeader.fieldByName("Posted").asBoolean();
    const auto check = [&](bool withWarnings) -> std::optional<ReceiptRefusal> {
        if (posted)
            return std::nullopt;
        return checkReceiptHeader(read(), company, vendorExists, warehouseExists, withWarnings);
    };
    // The && keeps an order: nothing is posted unless the check passed. editReceiptNo is handed
    // over along with the message for a number that is already in use.
    return ledger::headerCheckPassed(check, [this](ReceiptFocus focus) { return controlAt(focus); }) &&
           ledger::postDocumentHeader(tblHeader, *editReceiptNo, _("Receipt no. must be unique"));
}

void TfrmInvReceipt::btnVendorClick(const QString& firstKey) {
    pickHeaderParty({"Vendor", _("Vendor"), "VendorID", "VendorNo", "VendorName1", false}, *editVendorNo,
                    firstKey);
}

void TfrmInvReceipt::btnVendorsClick() {
    const qint64 id = tblHeader.fieldByName("VendorID").asInteger();
    // The id is captured by value, so opening the list does not depend on the header record
    // staying where it is.
    dsHeader.guarded([id] { ui::windowRegistry().openDocument("VendorsList", id); });
}

void TfrmInvReceipt::btnWarehouseClick() {
    shell::TfrmMasterList::showOn(warehouseMaster(), tblHeader.fieldByName("WarehouseID").asInteger());
}

// Handles a key pressed in either vendor box; true means that the key was used up. Ctrl+Enter
// opens the picker, Delete removes the vendor, Escape restores the text and a printable character
// opens the picker with that character.
bool TfrmInvReceipt::vendorKey(QLineEdit* edit, QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & Qt::ControlModifier)) {
        btnVendorClick();
        return true;
    }
    if (event->key() == Qt::Key_Delete) {
        dsHeader.guarded([this] {
            // Edit state is entered only from Browse, since a header already being inserted or
            // edited can be changed as it is. For a posted receipt edit() runs the beforeEdit
            // handler, whose throw keeps clear() from being reached.
            if (tblHeader.state() == DatasetState::Browse)
                tblHeader.edit();
            tblHeader.fieldByName("VendorID").clear();
        });
        return true;
    }
    if (event->key() == Qt::Key_Escape) {
        headerChanged();  // the text comes back from the record
        return true;
    }
    const QString text = event->text();
    // Codes up to 27 are control characters, Escape being the last of them. Typing "a" (97) opens
    // the picker with "a", whereas Tab (9) and Backspace (8) go on to the edit. Combinations with
    // Ctrl are left alone too, so shortcuts keep working.
    if (!text.isEmpty() && text.at(0).unicode() > 27 && text.at(0).isPrint() &&
        !(event->modifiers() & Qt::ControlModifier)) {
        edit->setFocus();
        btnVendorClick(text);
        return true;
    }
    return false;
}

bool TfrmInvReceipt::eventFilter(QObject* watched, QEvent* event) {
    auto* vendor = qobject_cast<QLineEdit*>(watched);
    if (vendor != nullptr && (vendor == editVendorNo || vendor == editVendorName)) {
        // The result of vendorKey() is final: a key it does not use goes on to the edit itself,
        // without passing through the base class filter.
        if (event->type() == QEvent::KeyPress)
            return vendorKey(vendor, static_cast<QKeyEvent*>(event));
        // A click in a vendor box opens the picker, but on a posted receipt it is left to the
        // normal handling, which allows the text to be selected.
        if (event->type() == QEvent::MouseButtonRelease && !tblHeader.fieldByName("Posted").asBoolean()) {
            vendor->setFocus();
            btnVendorClick();
            return true;
        }
    }
    return ItemDocumentWindow::eventFilter(watched, event);
}

}  // namespace vorlix::inventory

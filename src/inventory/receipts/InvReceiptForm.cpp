// The receipt entry window: see InvReceiptForm.h.
#include "inventory/receipts/InvReceiptForm.h"

#include "engine/EngineError.h"
#include "engine/Field.h"
#include "engine/Query.h"
#include "inventory/InventoryMasters.h"
#include "inventory/adjustments/AdjustmentRules.h"
#include "inventory/common/ItemLineButtons.h"
#include "inventory/common/ItemLineGrid.h"
#include "ledger/common/DocumentWindowSize.h"
#include "ledger/common/FiscalPeriods.h"
#include "ledger/common/HeaderCheck.h"
#include "ledger/common/LinedDocumentWork.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "shell/masters/MasterListForm.h"
#include "shell/services/DateEdit.h"
#include "shell/services/LookUpsData.h"
#include "shell/services/TwoDigitYear.h"
#include "shell/services/YearEdit.h"
#include "ui/controls/DBEdit.h"
#include "ui/controls/DBGrid.h"
#include "ui/controls/DBLookupComboBox.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"
#include "ui/pickers/Pickers.h"
#include "ui/windows/ButtonPanel.h"
#include "ui/windows/EntryClose.h"
#include "ui/windows/WindowRegistry.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorlix::inventory {

using engine::DatasetState;

namespace {

constexpr int kHelpContext = 720;
constexpr int kGridLines = 8;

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
    static const ledger::LinedDocumentLayout receipt{
        "IReceipt", "IRecDet", "ReceiptID", {"ReceiptID", "Seq", "ItemID", "QtyReceived", "UnitCost"}};
    return receipt;
}

TfrmInvReceipt::TfrmInvReceipt(QWidget* parent)
    : ui::EntryWindow(parent, Qt::Window),
      tblIReceipt(shell::shell().database(), "IReceipt"),
      tblIRecDet(shell::shell().database(), "IRecDet"),
      document(shell::shell().database(), layout()) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(ui::windowRegistry().nextEntryName("frmInvReceipt"));
    FormCreate();
    ui::windowRegistry().add(this);
}

TfrmInvReceipt::~TfrmInvReceipt() {
    hide();  // the controls are hidden while the tables they show still exist
    dsIRecDet.setDataset(nullptr);
    dsIReceipt.setDataset(nullptr);
}

TfrmInvReceipt* TfrmInvReceipt::createNew(QWidget* parent) {
    auto* w = new TfrmInvReceipt(parent);
    if (!w->beginNewHeader()) {
        delete w;
        return nullptr;
    }
    return w;
}

TfrmInvReceipt* TfrmInvReceipt::openExisting(qint64 id, QWidget* parent) {
    auto* w = new TfrmInvReceipt(parent);
    if (!w->tblIReceipt.locate({"ReceiptID"}, {id})) {
        delete w;
        return nullptr;
    }
    w->document.beginStored(id);
    w->tblIRecDet.setRange({id}, {id});
    w->dsIReceiptDataChange();
    return w;
}

TfrmInvReceipt* TfrmInvReceipt::createCopy(qint64 id, QWidget* parent) {
    engine::Query source(shell::shell().database());
    source.sql = {"SELECT PurchaseOrderNo, VendorID, WarehouseID FROM IReceipt WHERE ReceiptID = :ID"};
    source.setParam("ID", id);
    source.open();
    if (source.isEmpty())
        return nullptr;
    auto* w = createNew(parent);
    if (w == nullptr)
        return nullptr;
    try {
        for (const char* field : {"PurchaseOrderNo", "VendorID", "WarehouseID"})
            w->tblIReceipt.fieldByName(field).setValue(source.fieldByName(field).value());
        w->document.copyLinesFrom(id);
        w->tblIRecDet.refresh();
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
        w->tblIReceipt.cancel();
        delete w;
        return nullptr;
    }
    w->setWindowTitle(_("New (copied) Inventory Receipt"));
    return w;
}

void TfrmInvReceipt::FormCreate() {
    setWindowTitle(_("Inventory Receipt"));
    shell::TdmLookUps& lookUps = shell::lookUps();
    shell::TdmLookUps::ensureOpen(lookUps.tblVendor);
    shell::TdmLookUps::ensureOpen(lookUps.tblWarehse);
    shell::TdmLookUps::ensureOpen(lookUps.tblItem);
    setUpTables();

    auto* root = new QVBoxLayout(this);
    root->addWidget(buildHeader());
    root->addWidget(buildLines(), 1);
    root->addWidget(buildButtons());
    lines_ = std::make_unique<ItemLineGrid>(*DBGrid1, tblIRecDet, dsIRecDet, *cboWarehouse);
    ui::translateComponent(this);

    QFont bold = font();
    bold.setBold(true);
    for (QWidget* w : std::initializer_list<QWidget*>{editReceiptNo, editReceiptDate, editGLPeriod, editGLYear,
                                                      editPurchaseOrderNo, editVendorNo, editVendorName,
                                                      cboWarehouse, DBGrid1})
        w->setFont(bold);
    DBGrid1->verticalHeader()->setDefaultSectionSize(QFontMetrics(bold).height() + 6);
    connect(&dsIReceipt, &ui::DataSource::recordChanged, this, [this] { dsIReceiptDataChange(); });
    connect(&dsIReceipt, &ui::DataSource::stateChanged, this, [this] { dsIReceiptDataChange(); });
}

void TfrmInvReceipt::setUpTables() {
    tblIReceipt.name = "tblIReceipt";
    tblIReceipt.beforeEdit = [](engine::Dataset& t) {
        if (t.fieldByName("Posted").asBoolean())
            throw std::runtime_error(
                (_("Posted receipts cannot be changed...") + "\r\r" +
                 _("To undo a receipt after posting, you must \"reverse\" it (enterit again with the opposite "
                   "amount)."))
                    .toStdString());
    };
    tblIReceipt.onNewRecord = [this](engine::Dataset& t) {
        t.fieldByName("ReceiptID").setValue(document.id());
        t.fieldByName("ReceiptNo").setValue(receiptNo_);
        t.fieldByName("ReceiptDate").setValue(QDate::currentDate());
        t.fieldByName("Posted").setValue(false);
    };
    tblIReceipt.open();
    engine::Field& date = tblIReceipt.fieldByName("ReceiptDate");
    shell::DateEdit::bindDateField(date);
    date.onChange = [this](engine::Field& f) {
        if (f.isNull())
            return;
        const auto p = ledger::fiscalPeriodOf(
            f.asDate(), ledger::CompanyPeriods::read(shell::shell().tblCompany()).yearEndMonth);
        tblIReceipt.fieldByName("GLPeriod").setValue(p.period);
        tblIReceipt.fieldByName("GLYear").setValue(p.year);
    };
    shell::bindTwoDigitYear(tblIReceipt.fieldByName("GLYear"), _("Period invalid..."));
    tblIReceipt.fieldByName("GLPeriod").onValidate = [](engine::Field& f) {
        if (!f.isNull() && (f.asInteger() < 1 || f.asInteger() > 12))
            throw std::runtime_error(_("Period must be from 1 to 12").toStdString());
    };
    tblIReceipt.fieldByName("VendorID").onValidate = [](engine::Field& f) {
        if (f.isNull())
            return;
        if (const auto refusal = suspendedVendor(f.asInteger()))
            throw std::runtime_error(refusal->toStdString());
    };
    for (const char* field : {"ReceiptNo", "GLYear", "GLPeriod", "ReceiptDate"})
        tblIReceipt.fieldByName(field).requiredOverride = true;
    dsIReceipt.setDataset(&tblIReceipt);

    tblIRecDet.name = "tblIRecDet";
    shell::TdmLookUps& lookUps = shell::lookUps();
    tblIRecDet.addLookupField({"ItemNo", engine::FieldType::String, 35}, {"ItemID"}, lookUps.tblItem,
                              {"ItemID"}, "ItemNo");
    tblIRecDet.addLookupField({"ItemDescription", engine::FieldType::String, 40}, {"ItemID"}, lookUps.tblItem,
                              {"ItemID"}, "ItemDescription");
    const auto change = [this](engine::Dataset&) { beforeLineChange(); };
    tblIRecDet.beforeInsert = change;
    tblIRecDet.beforeEdit = change;
    tblIRecDet.beforeDelete = change;
    tblIRecDet.onNewRecord = [this](engine::Dataset& t) { t.fieldByName("ReceiptID").setValue(document.id()); };
    tblIRecDet.beforePost = [this](engine::Dataset& t) {
        if (documentButtons.btnCancel->hasFocus())
            throw ui::SilentRefusal();  // Cancel follows
        if (const auto refusal = checkReceiptLine(t.database(), t.fieldByName("QtyReceived").value(),
                                                  t.fieldByName("ItemID").value(),
                                                  t.fieldByName("UnitCost").value())) {
            showLineRefusal(*refusal);
            throw std::runtime_error(refusal->message.toStdString());
        }
        if (t.fieldByName("Seq").isNull())
            t.fieldByName("Seq").setValue(document.takeSeq());
    };
    const auto flush = [](engine::Dataset& t) { static_cast<engine::Table&>(t).flushBuffers(); };
    tblIRecDet.afterPost = flush;
    tblIRecDet.afterDelete = flush;
    tblIRecDet.open();
    tblIRecDet.fieldByName("ItemID").onValidate = [](engine::Field& f) {
        if (f.isNull() || f.asInteger() == 0)
            return;
        if (const auto refusal = checkAdjustmentItem(f.dataset().database(), f.asInteger()))
            throw std::runtime_error(refusal->toStdString());
    };
    dsIRecDet.setDataset(&tblIRecDet);
}

QWidget* TfrmInvReceipt::buildHeader() {
    auto* panel = new QWidget(this);
    auto edit = [&](ui::DBEdit* e, const QString& field, int chars) {
        e->setObjectName("edit" + field);
        e->setDataSource(&dsIReceipt);
        e->setDataField(field);
        e->setFixedWidth(fontMetrics().horizontalAdvance('0') * chars + 16);
        return e;
    };
    auto button = [&](const char* name) {
        auto* b = new QToolButton(panel);
        b->setObjectName(name);
        b->setText("...");
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    auto vendorEdit = [&](const char* name, int chars) {
        auto* e = new QLineEdit(panel);
        e->setObjectName(name);
        e->setReadOnly(true);
        const int width = fontMetrics().horizontalAdvance('0') * chars + 16;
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
    editGLYear->followDataSource(&dsIReceipt);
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
    cboWarehouse->setDataSource(&dsIReceipt);
    cboWarehouse->setDataField("WarehouseID");
    cboWarehouse->setListSource(shell::lookUps().dsWarehse, "WarehouseID", "WarehouseName");
    cboWarehouse->setMinimumWidth(fontMetrics().horizontalAdvance('0') * 22);
    QToolButton* btnWarehouse = button("btnWarehouse");
    connect(btnWarehouse, &QToolButton::clicked, this, [this] { btnWarehouseClick(); });
    lblPosted = new QLabel(_("POSTED"), panel);
    lblPosted->setObjectName("lblPosted");
    lblPosted->setStyleSheet("color: red; font-weight: bold");

    auto row = [](std::initializer_list<QWidget*> widgets) {
        auto* r = new QHBoxLayout;
        r->setSpacing(2);
        for (QWidget* w : widgets)
            r->addWidget(w);
        r->addStretch();
        return r;
    };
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
    grid->setColumnStretch(4, 1);
    return panel;
}

QWidget* TfrmInvReceipt::buildLines() {
    auto* panel = new QWidget(this);
    DBGrid1 = new ui::DBGrid(panel);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    DBGrid1->installEventFilter(this);
    DBGrid1->setDataSource(&dsIRecDet);
    auto col = [](const char* field, const QString& title, int width) {
        ui::GridColumn c;
        c.fieldName = field;
        c.title = title;
        c.width = ui::scaled(width, shell::ScreenScale);
        return c;
    };
    std::vector<ui::GridColumn> columns{col("QtyReceived", _("Quantity"), 80), col("ItemNo", _("Item no."), 110),
                                        col("ItemDescription", _("Description"), 240),
                                        col("UnitCost", _("Unit Cost"), 90)};
    columns[2].stretch = true;
    DBGrid1->setColumns(columns);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { DBGrid1EditButtonClick(); });

    const ItemLineButtons lineButtons = placeItemLineButtons(
        *this, *panel, *DBGrid1, [this] { btnNewClick(); }, [this] { btnDeleteClick(); },
        [this] { return !tblIReceipt.fieldByName("Posted").asBoolean(); });
    btnNew = lineButtons.btnNew;
    btnDelete = lineButtons.btnDelete;
    return panel;
}

QWidget* TfrmInvReceipt::buildButtons() {
    documentButtons = ui::makeDocumentButtons(
        *this, {[this](bool andNew) { btnOKClick(andNew); }, [this] { btnCancelClick(); }, kHelpContext});
    return documentButtons.panel;
}

bool TfrmInvReceipt::beginNewHeader() {
    const std::optional<ReceiptNumber> number = takeReceiptNumber(shell::shell().database());
    if (!number)
        return false;
    document.beginNew(number->id);
    tblIRecDet.setRange({number->id}, {number->id});
    receiptNo_ = number->number;
    tblIReceipt.append();
    headerSaved_ = false;
    dsIReceiptDataChange();
    return true;
}

void TfrmInvReceipt::dsIReceiptDataChange() {
    if (!tblIReceipt.active())
        return;
    const QString number = tblIReceipt.fieldByName("ReceiptNo").asString();
    const QVariant vendorId = tblIReceipt.fieldByName("VendorID").value();
    if (tblIReceipt.state() == DatasetState::Insert && (number.isEmpty() || vendorId.isNull())) {
        if (!document.snapshotTaken() || windowTitle() != _("New (copied) Inventory Receipt"))
            setWindowTitle(_("New Inventory Receipt"));
    } else {
        setWindowTitle(_("Receipt ") + number);
    }
    engine::Table& vendors = shell::lookUps().tblVendor;
    const bool hasVendor = !vendorId.isNull();
    editVendorNo->setText(hasVendor ? vendors.lookup({"VendorID"}, {vendorId}, "VendorNo").toString() : QString());
    editVendorName->setText(hasVendor ? vendors.lookup({"VendorID"}, {vendorId}, "VendorName").toString()
                                      : QString());
    const bool posted = tblIReceipt.fieldByName("Posted").asBoolean();
    lblPosted->setVisible(posted);
    btnNew->setEnabled(!posted);
    btnDelete->setEnabled(!posted);
}

void TfrmInvReceipt::beforeLineChange() {
    if (tblIReceipt.state() == DatasetState::Browse)
        tblIReceipt.edit();
    document.takeSnapshot();
}

bool TfrmInvReceipt::pending() const {
    const DatasetState s = tblIReceipt.state();
    return s == DatasetState::Edit || s == DatasetState::Insert || document.snapshotTaken();
}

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
    const char* field = refusal.column == ReceiptLineColumn::Quantity ? "QtyReceived"
                        : refusal.column == ReceiptLineColumn::Item   ? "ItemNo"
                                                                      : "UnitCost";
    DBGrid1->setFocus();
    for (size_t i = 0; i < DBGrid1->columns().size(); ++i)
        if (DBGrid1->columns()[i].fieldName == field)
            DBGrid1->setCurrentIndex(DBGrid1->model()->index(DBGrid1->datasetModel().currentRow(), int(i)));
}

bool TfrmInvReceipt::saveHeader() {
    dsIReceipt.updateRecord();
    const auto company = ledger::CompanyPeriods::read(shell::shell().tblCompany());
    const auto read = [this] {
        ReceiptHeader h;
        h.period = {int(tblIReceipt.fieldByName("GLYear").asInteger()),
                    int(tblIReceipt.fieldByName("GLPeriod").asInteger())};
        h.vendorId = tblIReceipt.fieldByName("VendorID").value();
        h.warehouseId = tblIReceipt.fieldByName("WarehouseID").value();
        h.lineCount = document.lineCount();
        return h;
    };
    const auto vendorExists = [](qint64 id) { return exists("Vendor", "VendorID", id); };
    const auto warehouseExists = [](qint64 id) { return exists("Warehse", "WarehouseID", id); };
    // A posted receipt is not checked again.
    const bool posted = tblIReceipt.fieldByName("Posted").asBoolean();
    const auto check = [&](bool withWarnings) -> std::optional<ReceiptRefusal> {
        if (posted)
            return std::nullopt;
        return checkReceiptHeader(read(), company, vendorExists, warehouseExists, withWarnings);
    };
    if (!ledger::headerCheckPassed(check, [this](ReceiptFocus focus) { return controlAt(focus); }) ||
        !ledger::postDocumentHeader(tblIReceipt, *editReceiptNo, _("Receipt no. must be unique")))
        return false;
    headerSaved_ = true;
    return true;
}

bool TfrmInvReceipt::saveWork() {
    if (!ledger::saveDocumentWork(*DBGrid1, tblIReceipt, tblIRecDet, [this] { return saveHeader(); }))
        return false;
    if (headerSaved_)
        ledger::tellListSaved(onSaved, tblIReceipt.fieldByName("ReceiptID").asInteger());
    return true;
}

bool TfrmInvReceipt::btnOKClick(bool andNew) {
    const auto carryOn = [this] { editReceiptNo->setFocus(); };
    return ledger::runDocumentOk(
        andNew, document,
        {[this] { return saveWork(); }, [this] { return beginNewHeader(); }, [this] { finish(); }, carryOn});
}

bool TfrmInvReceipt::dropWork() {
    if (!ledger::undoLineChanges(tblIRecDet, document))
        return false;
    dsIReceipt.cancel();
    return true;
}

void TfrmInvReceipt::btnCancelClick() {
    if (dropWork())
        finish();
}

void TfrmInvReceipt::btnNewClick() {
    lines_->newLine();
}

void TfrmInvReceipt::btnDeleteClick() {
    lines_->deleteLine();
}

void TfrmInvReceipt::btnVendorClick(const QString& firstKey) {
    ui::PickRequest request;
    request.kind = "Vendor";
    request.caption = _("Vendor");
    request.currentId = tblIReceipt.fieldByName("VendorID").value();
    request.firstKey = firstKey;
    request.allowSuspended = false;
    request.order = editVendorNo->hasFocus() ? "VendorNo" : "VendorName1";
    const std::optional<QVariant> chosen = ui::pick(request);
    if (!chosen)
        return;
    dsIReceipt.guarded([&] {
        if (tblIReceipt.state() == DatasetState::Browse)
            tblIReceipt.edit();
        tblIReceipt.fieldByName("VendorID").setValue(*chosen);
    });
}

void TfrmInvReceipt::DBGrid1EditButtonClick(const QString& firstKey) {
    lines_->pickItem(firstKey);
}

void TfrmInvReceipt::btnVendorsClick() {
    const qint64 id = tblIReceipt.fieldByName("VendorID").asInteger();
    dsIReceipt.guarded([id] { ui::windowRegistry().openDocument("VendorsList", id); });
}

void TfrmInvReceipt::btnWarehouseClick() {
    shell::TfrmMasterList::showOn(warehouseMaster(), tblIReceipt.fieldByName("WarehouseID").asInteger());
}

void TfrmInvReceipt::showEvent(QShowEvent* event) {
    ui::EntryWindow::showEvent(event);
    if (sized_)
        return;
    sized_ = true;
    // The grid shows eight lines at the first show; that size is kept for the panel's double-click.
    setDesignSize(ledger::sizeShowingGridLines(*this, *DBGrid1, kGridLines));
    editReceiptNo->setFocus();
}

ui::EntryCloseRule TfrmInvReceipt::closeRule() {
    // Lines alone do not make a new header worth asking about: it goes with its lines.
    const bool untouchedNew = tblIReceipt.state() == DatasetState::Insert && !tblIReceipt.modified();
    return {pending(), untouchedNew, [this] { return saveWork(); }, [this] { dropWork(); }};
}

bool TfrmInvReceipt::keepsEnter(const QWidget* focus) const {
    if (focus != nullptr && (focus == DBGrid1 || DBGrid1->isAncestorOf(focus)))
        return true;
    const auto* combo = qobject_cast<const QComboBox*>(focus);
    return combo != nullptr && combo->view()->isVisible();
}

bool TfrmInvReceipt::vendorKey(QLineEdit* edit, QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & Qt::ControlModifier)) {
        btnVendorClick();
        return true;
    }
    if (event->key() == Qt::Key_Delete) {
        dsIReceipt.guarded([this] {
            if (tblIReceipt.state() == DatasetState::Browse)
                tblIReceipt.edit();
            tblIReceipt.fieldByName("VendorID").clear();
        });
        return true;
    }
    if (event->key() == Qt::Key_Escape) {
        dsIReceiptDataChange();  // the text comes back from the record
        return true;
    }
    const QString text = event->text();
    if (!text.isEmpty() && text.at(0).unicode() > 27 && text.at(0).isPrint() &&
        !(event->modifiers() & Qt::ControlModifier)) {
        edit->setFocus();
        btnVendorClick(text);
        return true;
    }
    return false;
}

bool TfrmInvReceipt::eventFilter(QObject* watched, QEvent* event) {
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress)
        return lines_->key(static_cast<QKeyEvent*>(event));
    auto* vendor = qobject_cast<QLineEdit*>(watched);
    if (vendor != nullptr && (vendor == editVendorNo || vendor == editVendorName)) {
        if (event->type() == QEvent::KeyPress)
            return vendorKey(vendor, static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::MouseButtonRelease && !tblIReceipt.fieldByName("Posted").asBoolean()) {
            vendor->setFocus();
            btnVendorClick();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmInvReceipt::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_PageDown) {
        lines_->enterLines();
        return event->accept();
    }
    ui::EntryWindow::keyPressEvent(event);
}

}  // namespace vorlix::inventory

// The adjustment entry window: see InvAdjustmentForm.h.
#include "inventory/adjustments/InvAdjustmentForm.h"

#include "engine/EngineError.h"
#include "engine/Field.h"
#include "engine/Query.h"
#include "inventory/InventoryMasters.h"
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
#include "ui/dialogs/WaitCursor.h"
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
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorlix::inventory {

using engine::DatasetState;

namespace {

constexpr int kHelpContext = 730;
constexpr int kGridLines = 10;

bool warehouseExists(qint64 id) {
    engine::Query q(shell::shell().database());
    q.sql = {"SELECT WarehouseID FROM Warehse WHERE WarehouseID = :ID"};
    q.setParam("ID", id);
    q.open();
    return !q.isEmpty();
}

}  // namespace

const ledger::LinedDocumentLayout& TfrmInvAdjustment::layout() {
    static const ledger::LinedDocumentLayout adjustment{
        "IAdjust", "IAdjDet", "AdjustmentID", {"AdjustmentID", "Seq", "ItemID", "Quantity"}};
    return adjustment;
}

TfrmInvAdjustment::TfrmInvAdjustment(QWidget* parent)
    : ui::EntryWindow(parent, Qt::Window),
      tblIAdjust(shell::shell().database(), "IAdjust"),
      tblIAdjDet(shell::shell().database(), "IAdjDet"),
      document(shell::shell().database(), layout()) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(ui::windowRegistry().nextEntryName("frmInvAdjustment"));
    FormCreate();
    ui::windowRegistry().add(this);
}

TfrmInvAdjustment::~TfrmInvAdjustment() {
    hide();  // the controls are hidden while the tables they show still exist
    dsIAdjDet.setDataset(nullptr);
    dsIAdjust.setDataset(nullptr);
}

TfrmInvAdjustment* TfrmInvAdjustment::createNew(QWidget* parent) {
    auto* w = new TfrmInvAdjustment(parent);
    if (!w->beginNewHeader()) {
        delete w;
        return nullptr;
    }
    return w;
}

TfrmInvAdjustment* TfrmInvAdjustment::openExisting(qint64 id, QWidget* parent) {
    auto* w = new TfrmInvAdjustment(parent);
    if (!w->tblIAdjust.locate({"AdjustmentID"}, {id})) {
        delete w;
        return nullptr;
    }
    w->document.beginStored(id);
    w->tblIAdjDet.setRange({id}, {id});
    w->dsIAdjustDataChange();
    return w;
}

TfrmInvAdjustment* TfrmInvAdjustment::createCopy(qint64 id, QWidget* parent) {
    engine::Query source(shell::shell().database());
    source.sql = {
        "SELECT AdjDescription, WarehouseID, FromWarehouseID FROM IAdjust WHERE AdjustmentID = :ID"};
    source.setParam("ID", id);
    source.open();
    if (source.isEmpty())
        return nullptr;
    auto* w = createNew(parent);
    if (w == nullptr)
        return nullptr;
    try {
        for (const char* field : {"AdjDescription", "WarehouseID", "FromWarehouseID"})
            w->tblIAdjust.fieldByName(field).setValue(source.fieldByName(field).value());
        w->document.copyLinesFrom(id);
        w->tblIAdjDet.refresh();
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
        w->tblIAdjust.cancel();
        delete w;
        return nullptr;
    }
    w->setWindowTitle(_("New (copied) Inventory Adjustment"));
    return w;
}

void TfrmInvAdjustment::FormCreate() {
    setWindowTitle(_("Inventory Adjustment"));
    shell::TdmLookUps& lookUps = shell::lookUps();
    shell::TdmLookUps::ensureOpen(lookUps.tblWarehse);
    shell::TdmLookUps::ensureOpen(lookUps.tblItem);
    setUpTables();

    auto* root = new QVBoxLayout(this);
    root->addWidget(buildHeader());
    root->addWidget(buildLines(), 1);
    root->addWidget(buildButtons());
    lines_ = std::make_unique<ItemLineGrid>(*DBGrid1, tblIAdjDet, dsIAdjDet, *editAdjDescription);
    ui::translateComponent(this);

    QFont bold = font();
    bold.setBold(true);
    for (QWidget* w : std::initializer_list<QWidget*>{editAdjDate, editGLPeriod, editGLYear, cboWarehouse,
                                                      cboFromWarehouse, editAdjDescription, DBGrid1})
        w->setFont(bold);
    DBGrid1->verticalHeader()->setDefaultSectionSize(QFontMetrics(bold).height() + 6);
    connect(&dsIAdjust, &ui::DataSource::recordChanged, this, [this] { dsIAdjustDataChange(); });
    connect(&dsIAdjust, &ui::DataSource::stateChanged, this, [this] { dsIAdjustDataChange(); });
}

void TfrmInvAdjustment::setUpTables() {
    tblIAdjust.name = "tblIAdjust";
    tblIAdjust.beforeEdit = [this](engine::Dataset& t) {
        if (t.fieldByName("Posted").asBoolean())
            throw std::runtime_error(
                postedAdjustmentMessage(_("Posted adjustments cannot be changed...")).toStdString());
    };
    tblIAdjust.onNewRecord = [this](engine::Dataset& t) {
        t.fieldByName("AdjustmentID").setValue(document.id());
        t.fieldByName("AdjDate").setValue(QDate::currentDate());
        t.fieldByName("Posted").setValue(false);
    };
    tblIAdjust.open();
    engine::Field& date = tblIAdjust.fieldByName("AdjDate");
    shell::DateEdit::bindDateField(date);
    date.onChange = [this](engine::Field& f) {
        if (f.isNull())
            return;
        const auto p = ledger::fiscalPeriodOf(
            f.asDate(), ledger::CompanyPeriods::read(shell::shell().tblCompany()).yearEndMonth);
        tblIAdjust.fieldByName("GLPeriod").setValue(p.period);
        tblIAdjust.fieldByName("GLYear").setValue(p.year);
    };
    shell::bindTwoDigitYear(tblIAdjust.fieldByName("GLYear"), _("Period invalid..."));
    tblIAdjust.fieldByName("GLPeriod").onValidate = [](engine::Field& f) {
        if (!f.isNull() && (f.asInteger() < 1 || f.asInteger() > 12))
            throw std::runtime_error(_("Period must be from 1 to 12").toStdString());
    };
    for (const char* field : {"GLYear", "GLPeriod", "AdjDate"})
        tblIAdjust.fieldByName(field).requiredOverride = true;
    dsIAdjust.setDataset(&tblIAdjust);

    tblIAdjDet.name = "tblIAdjDet";
    shell::TdmLookUps& lookUps = shell::lookUps();
    tblIAdjDet.addLookupField({"ItemNo", engine::FieldType::String, 35}, {"ItemID"}, lookUps.tblItem,
                              {"ItemID"}, "ItemNo");
    tblIAdjDet.addLookupField({"ItemDescription", engine::FieldType::String, 40}, {"ItemID"}, lookUps.tblItem,
                              {"ItemID"}, "ItemDescription");
    const auto change = [this](engine::Dataset&) { beforeLineChange(); };
    tblIAdjDet.beforeInsert = change;
    tblIAdjDet.beforeEdit = change;
    tblIAdjDet.beforeDelete = change;
    tblIAdjDet.onNewRecord = [this](engine::Dataset& t) {
        t.fieldByName("AdjustmentID").setValue(document.id());
    };
    tblIAdjDet.beforePost = [this](engine::Dataset& t) {
        if (const auto refusal = checkAdjustmentLine(t.database(), t.fieldByName("ItemID").value()))
            throw std::runtime_error(refusal->toStdString());
        if (t.fieldByName("Seq").isNull())
            t.fieldByName("Seq").setValue(document.takeSeq());
    };
    const auto flush = [](engine::Dataset& t) { static_cast<engine::Table&>(t).flushBuffers(); };
    tblIAdjDet.afterPost = flush;
    tblIAdjDet.afterDelete = flush;
    tblIAdjDet.open();
    tblIAdjDet.fieldByName("ItemID").onValidate = [](engine::Field& f) {
        if (f.isNull() || f.asInteger() == 0)
            return;
        if (const auto refusal = checkAdjustmentItem(f.dataset().database(), f.asInteger()))
            throw std::runtime_error(refusal->toStdString());
    };
    dsIAdjDet.setDataset(&tblIAdjDet);
}

QWidget* TfrmInvAdjustment::buildHeader() {
    auto* panel = new QWidget(this);
    auto edit = [&](ui::DBEdit* e, const QString& field, int chars) {
        e->setObjectName("edit" + field);
        e->setDataSource(&dsIAdjust);
        e->setDataField(field);
        const int width = fontMetrics().horizontalAdvance('0') * chars + 16;
        if (chars > 20)
            e->setMinimumWidth(width);
        else
            e->setFixedWidth(width);
        return e;
    };
    auto button = [&](const char* name) {
        auto* b = new QToolButton(panel);
        b->setObjectName(name);
        b->setText("...");
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    auto combo = [&](const char* name, const char* field) {
        auto* c = new ui::DBLookupComboBox(panel);
        c->setObjectName(name);
        c->setDataSource(&dsIAdjust);
        c->setDataField(field);
        c->setListSource(shell::lookUps().dsWarehse, "WarehouseID", "WarehouseName");
        c->setMinimumWidth(fontMetrics().horizontalAdvance('0') * 22);
        return c;
    };
    editAdjDate = new shell::DateEdit(panel);
    edit(editAdjDate, "AdjDate", 12);
    editAdjDate->calendarCaption = _("Adjustment Date");
    QToolButton* btnAdjDate = button("btnAdjDate");
    connect(btnAdjDate, &QToolButton::clicked, this, [this] { editAdjDate->openCalendar(); });
    editGLPeriod = edit(new ui::DBEdit(panel), "GLPeriod", 2);
    editGLPeriod->setMaxLength(2);
    editGLYear = new shell::YearEdit(panel);
    edit(editGLYear, "GLYear", 4);
    editGLYear->followDataSource(&dsIAdjust);
    cboWarehouse = combo("cboWarehouse", "WarehouseID");
    cboFromWarehouse = combo("cboFromWarehouse", "FromWarehouseID");
    QToolButton* btnWarehouse = button("btnWarehouse");
    QToolButton* btnFromWarehouse = button("btnFromWarehouse");
    connect(btnWarehouse, &QToolButton::clicked, this, [this] { btnWarehouseClick(); });
    connect(btnFromWarehouse, &QToolButton::clicked, this, [this] { btnFromWarehouseClick(); });
    editAdjDescription = edit(new ui::DBEdit(panel), "AdjDescription", 40);
    lblPosted = new QLabel(_("POSTED"), panel);
    lblPosted->setObjectName("lblPosted");
    lblPosted->setStyleSheet("color: red; font-weight: bold");

    auto pair = [](QWidget* a, QWidget* b, QWidget* c = nullptr) {
        auto* row = new QHBoxLayout;
        row->setSpacing(2);
        row->addWidget(a);
        row->addWidget(b);
        if (c != nullptr)
            row->addWidget(c);
        row->addStretch();
        return row;
    };
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(_("Date:"), panel), 0, 0);
    grid->addLayout(pair(editAdjDate, btnAdjDate), 0, 1);
    grid->addWidget(new QLabel(_("Period:"), panel), 0, 2);
    grid->addLayout(pair(editGLPeriod, editGLYear), 0, 3);
    grid->addWidget(lblPosted, 0, 4, Qt::AlignRight);
    grid->addWidget(new QLabel(_("Warehouse:"), panel), 1, 0);
    grid->addLayout(pair(cboWarehouse, btnWarehouse), 1, 1);
    grid->addWidget(new QLabel(_("From:"), panel), 1, 2);
    grid->addLayout(pair(cboFromWarehouse, btnFromWarehouse), 1, 3);
    grid->addWidget(new QLabel(_("Description:"), panel), 2, 0);
    grid->addWidget(editAdjDescription, 2, 1, 1, 4);
    grid->setColumnStretch(4, 1);
    return panel;
}

QWidget* TfrmInvAdjustment::buildLines() {
    auto* panel = new QWidget(this);
    DBGrid1 = new ui::DBGrid(panel);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    DBGrid1->installEventFilter(this);
    DBGrid1->setDataSource(&dsIAdjDet);
    auto col = [](const char* field, const QString& title, int width) {
        ui::GridColumn c;
        c.fieldName = field;
        c.title = title;
        c.width = ui::scaled(width, shell::ScreenScale);
        return c;
    };
    std::vector<ui::GridColumn> columns{col("Quantity", _("Quantity"), 80), col("ItemNo", _("Item no."), 110),
                                        col("ItemDescription", _("Description"), 260)};
    columns.back().stretch = true;
    DBGrid1->setColumns(columns);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { DBGrid1EditButtonClick(); });

    const ItemLineButtons lineButtons = placeItemLineButtons(
        *this, *panel, *DBGrid1, [this] { btnNewClick(); }, [this] { btnDeleteClick(); },
        [this] { return !tblIAdjust.fieldByName("Posted").asBoolean(); });
    btnNew = lineButtons.btnNew;
    btnDelete = lineButtons.btnDelete;
    return panel;
}

QWidget* TfrmInvAdjustment::buildButtons() {
    documentButtons = ui::makeDocumentButtons(
        *this, {[this](bool andNew) { btnOKClick(andNew); }, [this] { btnCancelClick(); }, kHelpContext});
    return documentButtons.panel;
}

bool TfrmInvAdjustment::beginNewHeader() {
    const std::optional<qint64> id = takeAdjustmentId(shell::shell().database());
    if (!id)
        return false;
    document.beginNew(*id);
    tblIAdjDet.setRange({*id}, {*id});
    tblIAdjust.append();
    headerSaved_ = false;
    dsIAdjustDataChange();
    return true;
}

void TfrmInvAdjustment::dsIAdjustDataChange() {
    if (!tblIAdjust.active())
        return;
    const QString description = tblIAdjust.fieldByName("AdjDescription").asString();
    if (tblIAdjust.state() == DatasetState::Insert && description.isEmpty()) {
        if (!document.snapshotTaken() || windowTitle() != _("New (copied) Inventory Adjustment"))
            setWindowTitle(_("New Inventory Adjustment"));
    } else {
        setWindowTitle(description);
    }
    const bool posted = tblIAdjust.fieldByName("Posted").asBoolean();
    lblPosted->setVisible(posted);
    btnNew->setEnabled(!posted);
    btnDelete->setEnabled(!posted);
}

void TfrmInvAdjustment::enterHeaderEdit() {
    if (tblIAdjust.state() == DatasetState::Browse)
        tblIAdjust.edit();
}

void TfrmInvAdjustment::beforeLineChange() {
    enterHeaderEdit();
    document.takeSnapshot();
}

bool TfrmInvAdjustment::pending() const {
    const DatasetState s = tblIAdjust.state();
    return s == DatasetState::Edit || s == DatasetState::Insert || document.snapshotTaken();
}

QWidget* TfrmInvAdjustment::controlAt(AdjustmentFocus focus) const {
    switch (focus) {
        case AdjustmentFocus::Period:
            return editGLPeriod;
        case AdjustmentFocus::Warehouse:
            return cboWarehouse;
        case AdjustmentFocus::FromWarehouse:
            return cboFromWarehouse;
        case AdjustmentFocus::Description:
            return editAdjDescription;
        case AdjustmentFocus::Lines:
            return DBGrid1;
    }
    return editAdjDate;
}

bool TfrmInvAdjustment::saveHeader() {
    dsIAdjust.updateRecord();
    const auto company = ledger::CompanyPeriods::read(shell::shell().tblCompany());
    const auto check = [&](bool withWarnings) {
        return checkAdjustmentHeader(AdjustmentHeader::read(tblIAdjust, document.lineCount()), company,
                                     warehouseExists, withWarnings);
    };
    if (!ledger::headerCheckPassed(check, [this](AdjustmentFocus focus) { return controlAt(focus); }) ||
        !ledger::postDocumentHeader(tblIAdjust, *editAdjDate, _("Adjustment ID already exists")))
        return false;
    headerSaved_ = true;
    return true;
}

bool TfrmInvAdjustment::saveWork() {
    if (!ledger::saveDocumentWork(*DBGrid1, tblIAdjust, tblIAdjDet, [this] { return saveHeader(); }))
        return false;
    if (headerSaved_)
        ledger::tellListSaved(onSaved, tblIAdjust.fieldByName("AdjustmentID").asInteger());
    return true;
}

bool TfrmInvAdjustment::btnOKClick(bool andNew) {
    const auto carryOn = [this] { editAdjDate->setFocus(); };
    return ledger::runDocumentOk(
        andNew, document,
        {[this] { return saveWork(); }, [this] { return beginNewHeader(); }, [this] { finish(); }, carryOn});
}

bool TfrmInvAdjustment::dropWork() {
    if (!ledger::undoLineChanges(tblIAdjDet, document))
        return false;
    dsIAdjust.cancel();
    return true;
}

void TfrmInvAdjustment::btnCancelClick() {
    if (dropWork())
        finish();
}

void TfrmInvAdjustment::btnNewClick() {
    lines_->newLine();
}

void TfrmInvAdjustment::btnDeleteClick() {
    lines_->deleteLine();
}

void TfrmInvAdjustment::DBGrid1EditButtonClick(const QString& firstKey) {
    lines_->pickItem(firstKey);
}

void TfrmInvAdjustment::btnWarehouseClick() {
    shell::TfrmMasterList::showOn(warehouseMaster(), tblIAdjust.fieldByName("WarehouseID").asInteger());
}

void TfrmInvAdjustment::btnFromWarehouseClick() {
    shell::TfrmMasterList::showOn(warehouseMaster(), tblIAdjust.fieldByName("FromWarehouseID").asInteger());
}

void TfrmInvAdjustment::showEvent(QShowEvent* event) {
    ui::EntryWindow::showEvent(event);
    if (sized_)
        return;
    sized_ = true;
    // The grid shows ten lines at the first show; that size is kept for the panel's double-click.
    setDesignSize(ledger::sizeShowingGridLines(*this, *DBGrid1, kGridLines));
    editAdjDate->setFocus();
}

ui::EntryCloseRule TfrmInvAdjustment::closeRule() {
    // Lines are stored as they are typed: a new header with lines is not dropped without asking.
    const bool untouchedNew =
        tblIAdjust.state() == DatasetState::Insert && !tblIAdjust.modified() && document.lineCount() == 0;
    return {pending(), untouchedNew, [this] { return saveWork(); }, [this] { dropWork(); }};
}

bool TfrmInvAdjustment::keepsEnter(const QWidget* focus) const {
    if (focus != nullptr && (focus == DBGrid1 || DBGrid1->isAncestorOf(focus)))
        return true;
    const auto* combo = qobject_cast<const QComboBox*>(focus);
    return combo != nullptr && combo->view()->isVisible();
}

bool TfrmInvAdjustment::eventFilter(QObject* watched, QEvent* event) {
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress)
        return lines_->key(static_cast<QKeyEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

void TfrmInvAdjustment::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_PageDown) {
        lines_->enterLines();
        return event->accept();
    }
    ui::EntryWindow::keyPressEvent(event);
}

}  // namespace vorlix::inventory

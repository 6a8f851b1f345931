// The adjustment entry window: see InvAdjustmentForm.h.
#include "inventory/adjustments/InvAdjustmentForm.h"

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
#include "ui/windows/EntryClose.h"
#include "ui/windows/WindowRegistry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace vorlix::inventory {

using engine::DatasetState;

namespace {

constexpr int kHelpContext = 730;
constexpr int kGridLines = 10;

// Runs its own query at each call, so the answer comes from the warehouse table and not from the
// list behind the combo boxes.
bool warehouseExists(qint64 id) {
    engine::Query q(shell::shell().database());
    q.sql = {"SELECT WarehouseID FROM Warehse WHERE WarehouseID = :ID"};
    q.setParam("ID", id);
    q.open();
    return !q.isEmpty();
}

}  // namespace

// Static because the constructor passes it to the base class before this object's own members
// exist. The function-local static is built once, so the returned reference stays valid.
const ledger::LinedDocumentLayout& TfrmInvAdjustment::layout() {
    static const ledger::LinedDocumentLayout adjustment{
        "IAdjust", "IAdjDet", "AdjustmentID", {"AdjustmentID", "Seq", "ItemID", "Quantity"}};
    return adjustment;
}

TfrmInvAdjustment::TfrmInvAdjustment(QWidget* parent)
    : ItemDocumentWindow(parent, layout(), "frmInvAdjustment", "frmInvAdjustments") {
    FormCreate();
    ui::windowRegistry().add(this);
}

TfrmInvAdjustment* TfrmInvAdjustment::createNew(QWidget* parent) {
    auto* w = new TfrmInvAdjustment(parent);
    // beginNewHeader decides the outcome: false, after a cancelled numbering, makes this return
    // nullptr instead of the window.
    return keptIf(w, w->beginNewHeader());
}

TfrmInvAdjustment* TfrmInvAdjustment::openExisting(qint64 id, QWidget* parent) {
    auto* w = new TfrmInvAdjustment(parent);
    return keptIf(w, w->openStored(id));
}

TfrmInvAdjustment* TfrmInvAdjustment::createCopy(qint64 id, QWidget* parent) {
    // Only the fields named here are taken from the source header. Date, period and the Posted
    // flag are left out, so a copy of a posted adjustment does not start as posted.
    return copyOf<TfrmInvAdjustment>(id, {"AdjDescription", "WarehouseID", "FromWarehouseID"},
                                     _("New (copied) Inventory Adjustment"), parent);
}

// The order matters: the lookup tables and the header table are set up before buildHeader ties
// controls to them, and buildHeader must assign the edit pointers before buildWindow dereferences
// them.
void TfrmInvAdjustment::FormCreate() {
    setWindowTitle(_("Inventory Adjustment"));
    shell::TdmLookUps& lookUps = shell::lookUps();
    shell::TdmLookUps::ensureOpen(lookUps.tblWarehse);
    shell::TdmLookUps::ensureOpen(lookUps.tblItem);
    setUpTables();

    QWidget* header = buildHeader();
    std::vector<ui::GridColumn> columns{gridColumn("Quantity", _("Quantity"), 80),
                                        gridColumn("ItemNo", _("Item no."), 110),
                                        gridColumn("ItemDescription", _("Description"), 260)};
    columns.back().stretch = true;
    buildWindow(header, columns, kHelpContext, *editAdjDescription, *editAdjDate,
                {editAdjDate, editGLPeriod, editGLYear, cboWarehouse, cboFromWarehouse, editAdjDescription},
                kGridLines);
}

void TfrmInvAdjustment::setUpTables() {
    tblHeader.name = "tblIAdjust";
    // Throwing refuses the edit of a posted header, with the hint on how to reverse it.
    tblHeader.beforeEdit = [this](engine::Dataset& t) {
        if (t.fieldByName("Posted").asBoolean())
            throw std::runtime_error(
                postedAdjustmentMessage(_("Posted adjustments cannot be changed...")).toStdString());
    };
    // Gives each new header its key and starting values. The id comes from the document model, so
    // it must be known there before the record is inserted.
    tblHeader.onNewRecord = [this](engine::Dataset& t) {
        t.fieldByName("AdjustmentID").setValue(document.id());
        t.fieldByName("AdjDate").setValue(QDate::currentDate());
        t.fieldByName("Posted").setValue(false);
    };
    tblHeader.open();
    shell::DateEdit::bindDateField(tblHeader.fieldByName("AdjDate"));
    ledger::periodFollowsDate(tblHeader, "AdjDate");
    ledger::bindPeriodFields(tblHeader);
    // An adjustment cannot do without its date and period, so these three are marked required here
    // whatever the table itself says.
    for (const char* field : {"GLYear", "GLPeriod", "AdjDate"})
        tblHeader.fieldByName(field).requiredOverride = true;
    dsHeader.setDataset(&tblHeader);

    tblLines.name = "tblIAdjDet";
    // The line check looks only at the item; its refusal is thrown as an exception carrying the
    // message for the user.
    setUpLines([](engine::Dataset& t) {
        if (const auto refusal = checkAdjustmentLine(t.database(), t.fieldByName("ItemID").value()))
            throw std::runtime_error(refusal->toStdString());
    });
}

QWidget* TfrmInvAdjustment::buildHeader() {
    auto* panel = new QWidget(this);
    // Binds an edit to a header field, names it after that field and sizes it by character count.
    // It returns a plain DBEdit pointer, so the date and year edits are stored in their own typed
    // members first and the result is ignored.
    auto edit = [&](ui::DBEdit* e, const QString& field, int chars) {
        e->setObjectName("edit" + field);
        e->setDataSource(&dsHeader);
        e->setDataField(field);
        const int width = fontMetrics().horizontalAdvance('0') * chars + 16;
        // Long fields may grow with the window, short ones keep their size. With digits 8 pixels
        // wide, 12 characters give a fixed 112, while the 40 of the description give a minimum of
        // 336.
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
        // Without a focus policy, a click leaves the focus in the field being typed in, and Tab
        // skips the button.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    // Both warehouse boxes share one list source; they show the name but store the id in their own
    // header field.
    auto combo = [&](const char* name, const char* field) {
        auto* c = new ui::DBLookupComboBox(panel);
        c->setObjectName(name);
        c->setDataSource(&dsHeader);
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
    editGLYear->followDataSource(&dsHeader);
    cboWarehouse = combo("cboWarehouse", "WarehouseID");
    cboFromWarehouse = combo("cboFromWarehouse", "FromWarehouseID");
    QToolButton* btnWarehouse = button("btnWarehouse");
    QToolButton* btnFromWarehouse = button("btnFromWarehouse");
    connect(btnWarehouse, &QToolButton::clicked, this, [this] { btnWarehouseClick(); });
    connect(btnFromWarehouse, &QToolButton::clicked, this, [this] { btnFromWarehouseClick(); });
    editAdjDescription = edit(new ui::DBEdit(panel), "AdjDescription", 40);
    makePostedLabel(panel);

    // Places a field and its companion side by side; the trailing stretch keeps them together at
    // the left of the grid cell.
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
    // Spans columns 1 to 4, so the description runs under all the fields above it.
    grid->addWidget(editAdjDescription, 2, 1, 1, 4);
    // Column 4 takes the spare width, which pushes the posted label to the right edge.
    grid->setColumnStretch(4, 1);
    return panel;
}

bool TfrmInvAdjustment::beginNewHeader() {
    // The id is taken before the header is started, so a cancelled numbering leaves no half-made
    // record behind.
    const std::optional<qint64> id = takeAdjustmentId(shell::shell().database());
    if (!id)
        return false;
    startNewHeader(*id);
    return true;
}

// Keeps the window title and the posted label in step with the header. A new record without a
// description gets one of the "New" titles; otherwise the description itself is the title.
void TfrmInvAdjustment::headerChanged() {
    if (!tblHeader.active())
        return;
    const QString description = tblHeader.fieldByName("AdjDescription").asString();
    if (tblHeader.state() == DatasetState::Insert && description.isEmpty())
        showNewTitle(_("New Inventory Adjustment"), _("New (copied) Inventory Adjustment"));
    else
        setWindowTitle(description);
    showPosted();
}

// Maps the field named by a refusal to the control the user must correct. The return after the
// switch covers a value outside the enumeration.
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
    // Brings text still sitting in the controls into the record first; otherwise the checks below
    // would read the old values.
    dsHeader.updateRecord();
    const auto company = ledger::CompanyPeriods::read(shell::shell().tblCompany());
    // Kept as a callable so that it can run again without warnings. The header and the line count
    // are read afresh at each call, while the company's periods are read once per save.
    const auto check = [&](bool withWarnings) {
        return checkAdjustmentHeader(AdjustmentHeader::read(tblHeader, document.lineCount()), company,
                                     warehouseExists, withWarnings);
    };
    // The && makes the order binding: the header is posted only after the check has passed, and a
    // refusal ends the save with false.
    return ledger::headerCheckPassed(check, [this](AdjustmentFocus focus) { return controlAt(focus); }) &&
           ledger::postDocumentHeader(tblHeader, *editAdjDate, _("Adjustment ID already exists"));
}

// Opens the warehouse list on the header's current warehouse.
void TfrmInvAdjustment::btnWarehouseClick() {
    shell::TfrmMasterList::showOn(warehouseMaster(), tblHeader.fieldByName("WarehouseID").asInteger());
}

void TfrmInvAdjustment::btnFromWarehouseClick() {
    shell::TfrmMasterList::showOn(warehouseMaster(), tblHeader.fieldByName("FromWarehouseID").asInteger());
}

ui::EntryCloseRule TfrmInvAdjustment::closeRule() {
    // Lines are stored as they are typed: a new header with lines is not dropped without asking.
    const bool untouchedNew =
        tblHeader.state() == DatasetState::Insert && !tblHeader.modified() && document.lineCount() == 0;
    // Only a new header that is unmodified and has no lines counts as untouched; a single stored
    // line, with lineCount at 1, is enough to end that. The callbacks capture this, so the rule
    // must not outlive the window.
    return {pending(), untouchedNew, [this] { return saveWork(); }, [this] { dropWork(); }};
}

}  // namespace vorlix::inventory

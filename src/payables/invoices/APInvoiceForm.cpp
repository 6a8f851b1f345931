// The AP invoice entry window: see APInvoiceForm.h.
#include "payables/invoices/APInvoiceForm.h"

#include "engine/EngineError.h"
#include "engine/Field.h"
#include "engine/Query.h"
#include "ledger/accounts/GLAccountsForm.h"
#include "ledger/common/DocumentPeriodFields.h"
#include "ledger/common/FiscalPeriods.h"
#include "ledger/common/DocumentLineGrid.h"
#include "ledger/common/LinedDocumentWork.h"
#include "ledger/inquiry/GLInquiry.h"
#include "payables/invoiceposting/APInvoiceUnposting.h"
#include "payables/invoices/APInvoiceHeaderFill.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "shell/services/DateEdit.h"
#include "shell/services/EditError.h"
#include "shell/services/LookUpsData.h"
#include "shell/services/YearEdit.h"
#include "ui/controls/DBEdit.h"
#include "ui/controls/DBGrid.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"
#include "ui/pickers/Pickers.h"
#include "ui/windows/WindowRegistry.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorlix::payables {

using engine::Currency;
using engine::DatasetState;

namespace {

constexpr int kHelpContext = 120;
constexpr int kGridLines = 6;

// Reads Null as zero, so that a line without an amount can take part in the running total.
Currency amountOf(const engine::Field& f) {
    return f.isNull() ? Currency() : f.asCurrency();
}

// These columns all show the account behind GLAccountID, so picking or clearing in one of them
// works on that field; the subaccount columns are told apart by subAccountColumn().
bool isAccountColumn(const QString& field) {
    return field == "GLAccount" || field == "AccountName" || field == "AccountNamewSubs";
}

// The whole name must match: "SubAccount2" gives 2, while "SubAccount2ID" and "SubAccount2Name"
// give 0.
int subAccountColumn(const QString& field) {  // 1..3, 0 for none
    for (int i = 1; i <= 3; ++i)
        if (field == QString("SubAccount%1").arg(i))
            return i;
    return 0;
}

}  // namespace

// The layout is a static local, built on the first call, so the reference handed to the base class
// constructor stays valid for every window.
const ledger::LinedDocumentLayout& TfrmAPInvoice::layout() {
    static const ledger::LinedDocumentLayout invoice{
        "APInv",
        "APInvDet",
        "APInvoiceID",
        {"APInvoiceID", "Seq", "GLAccountID", "SubAccount1ID", "SubAccount2ID", "SubAccount3ID", "GLAmount"}};
    return invoice;
}

// The window enters the registry last: when FormCreate() throws, no half-built window is
// registered.
TfrmAPInvoice::TfrmAPInvoice()
    : ledger::LinedDocumentWindow(nullptr, layout(), "frmAPInvoice", "frmAPInvoices") {
    FormCreate();
    ui::windowRegistry().add(this);
}

// The order matters: the lookup tables are opened before the line table gets lookup fields on
// them, and the header table is set up before the line table because attachHandlers() also sets
// handlers on the header's VendorID.
void TfrmAPInvoice::FormCreate() {
    setWindowTitle(_("AP Invoice"));
    shell::TdmLookUps& lookUps = shell::lookUps();
    for (engine::Table* t : {&lookUps.tblVendor, &lookUps.tblGLAccnt, &lookUps.tblGLAcSub1,
                             &lookUps.tblGLAcSub2, &lookUps.tblGLAcSub3})
        shell::TdmLookUps::ensureOpen(*t);
    // Reads the accounts again, since the shared table may have been open since before the latest
    // account changes.
    lookUps.tblGLAccnt.refresh();
    setUpHeaderTable();
    setUpLineTable();

    QWidget* header = buildHeader();
    // Of these columns GLAmount alone is a stored field. The others are lookup or calculated
    // fields, so accounts are changed through their ID fields in DBGrid1EditButtonClick() and
    // gridKey().
    std::vector<ui::GridColumn> columns{gridColumn("GLAmount", _("Amount"), 84),
                                        gridColumn("GLAccount", _("GL Account"), 76),
                                        gridColumn("SubAccount1", _("Sub1"), 40),
                                        gridColumn("SubAccount2", _("Sub2"), 40),
                                        gridColumn("SubAccount3", _("Sub3"), 40),
                                        gridColumn("AccountNamewSubs", _("Name"), 450)};
    columns.back().stretch = true;
    const ledger::LineMenu menu{true,
                                [this] { return !tblAPInv.fieldByName("Posted").asBoolean(); },
                                {{"", _("GL History"), [this] { mnuGLHistoryClick(); }}}};
    QWidget* lines = buildLines(columns,
                                {{"btnGLAccounts", _("GL Accounts"), [this] { btnGLAccountsClick(); }},
                                 {"btnHistory", _("GL History"), [this] { mnuGLHistoryClick(); }}},
                                menu);
    layOut(header, lines, buildOkButtons(kHelpContext), *editVendorName, kGridLines);
    // Evaluated at each call because headerChanged() switches the discount percentage between
    // read-only and editable; while it is read-only the due date takes its place.
    setUpLineKeys([this]() -> QWidget* {
        return editDiscPC->isReadOnly() ? static_cast<QWidget*>(editDueDate) : editDiscPC;
    });

    const engine::Dataset& company = shell::shell().tblCompany();
    rowPurchaseOrder->setVisible(company.fieldByName("APInvPONumbers").asBoolean());
    rowDescription->setVisible(company.fieldByName("APInvDescriptions").asBoolean());

    QList<QWidget*> boxes;
    // Comes after the header and the grid are built, so that the boxes of both are found.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        boxes << box;
    useBoldFont(boxes);
}

// A posted invoice is guarded twice: beforeEdit judges the row as it is shown, afterEdit the row
// as it was read under the lock. The change handlers keep the dependent fields in step: the date,
// the amount and the discount percentage each recalculate what is derived from them.
void TfrmAPInvoice::setUpHeaderTable() {
    tblAPInv.name = "tblAPInv";
    tblAPInv.beforeEdit = [this](engine::Dataset& t) {
        if (t.fieldByName("Posted").asBoolean())
            throw std::runtime_error(postedInvoiceMessage().toStdString());
        // The running total starts from the invoice amount, not from a sum over the lines, and
        // then moves by the difference of each line change. With an invoice of 500.00, raising a
        // line from 200.00 to 250.00 gives 550.00, which saveHeader() hands to the header check.
        LinesTotal = amountOf(t.fieldByName("InvoiceAmount"));
    };
    // The row is read again when it is locked: another workstation may have posted it meanwhile.
    tblAPInv.afterEdit = [](engine::Dataset& t) {
        if (!t.fieldByName("Posted").asBoolean())
            return;
        // The edit is cancelled before the refusal is thrown; otherwise the posted row would stay
        // in edit state and locked.
        t.cancel();
        throw std::runtime_error(postedInvoiceMessage().toStdString());
    };
    shell::installEditError(tblAPInv);
    tblAPInv.onNewRecord = [this](engine::Dataset& t) {
        // The id comes from the document, so it must have been taken before the insert:
        // beginNewHeader() does that first.
        t.fieldByName("APInvoiceID").setValue(document.id());
        t.fieldByName("Posted").setValue(false);
        t.fieldByName("InvoiceDate").setValue(QDate::currentDate());
    };
    tblAPInv.open();
    for (const char* field : {"InvoiceDate", "DueDate", "DiscountDate"})
        shell::DateEdit::bindDateField(tblAPInv.fieldByName(field));
    for (const char* field : {"InvoiceAmount", "PaidAmount", "DiscountAmount", "Owing"})
        tblAPInv.fieldByName(field).displayFormat = ui::kAmountFormat;
    tblAPInv.fieldByName("InvoiceNo").displayLabel = _("Invoice no.");
    tblAPInv.fieldByName("InvoiceAmount").displayLabel = _("Invoice Amount");
    tblAPInv.fieldByName("GLPeriod").displayLabel = _("Period");
    tblAPInv.fieldByName("GLYear").displayLabel = _("Year of Period");
    for (const char* field : {"VendorID", "InvoiceDate", "DueDate", "GLPeriod", "GLYear"})
        tblAPInv.fieldByName(field).requiredOverride = true;
    ledger::bindPeriodFields(tblAPInv);
    tblAPInv.fieldByName("InvoiceDate").onChange = [](engine::Field& f) {
        // The year-end month is read at each change, not kept, so a changed company setting takes
        // effect at once.
        const int yearEndMonth = ledger::CompanyPeriods::read(shell::shell().tblCompany()).yearEndMonth;
        followInvoiceDate(f.dataset(), yearEndMonth);
    };
    tblAPInv.fieldByName("InvoiceAmount").onChange = [](engine::Field& f) { followAmounts(f.dataset()); };
    // Without a discount the amount becomes Null, not zero. An invoice amount still empty counts
    // as zero in the calculation.
    tblAPInv.fieldByName("DiscPC").onChange = [this](engine::Field& f) {
        const auto discount = discountAmount(amountOf(tblAPInv.fieldByName("InvoiceAmount")), f.asFloat());
        tblAPInv.fieldByName("DiscountAmount")
            .setValue(discount ? QVariant::fromValue(*discount) : QVariant());
    };
    dsAPInv.setDataset(&tblAPInv);
}

// The stored fields are the account ids; their numbers and names are looked up and joined for
// display. Validation therefore sits on the ID fields and catches a wrong account whether it comes
// from the picker or from the vendor's default lines.
void TfrmAPInvoice::setUpLineTable() {
    tblAPInvDet.name = "tblAPInvDet";
    shell::TdmLookUps& lookUps = shell::lookUps();
    auto lookup = [&](const QString& name, int size, const QString& key, engine::Table& list,
                      const QString& keyField, const QString& result) {
        tblAPInvDet.addLookupField({name, engine::FieldType::String, size}, {key}, list, {keyField}, result);
    };
    lookup("GLAccount", 10, "GLAccountID", lookUps.tblGLAccnt, "GLAccountID", "GLAccount");
    lookup("AccountName", 50, "GLAccountID", lookUps.tblGLAccnt, "GLAccountID", "AccountName");
    // Index 0 holds the table of SubAccount1, hence the i + 1 in the field names below.
    engine::Table* lists[3] = {&lookUps.tblGLAcSub1, &lookUps.tblGLAcSub2, &lookUps.tblGLAcSub3};
    for (int i = 0; i < 3; ++i) {
        const QString key = QString("SubAccount%1ID").arg(i + 1);
        lookup(QString("SubAccount%1").arg(i + 1), 5, key, *lists[i], "SubAccountID", "SubAccount");
        lookup(QString("SubAccount%1Name").arg(i + 1), 12, key, *lists[i], "SubAccountID", "SubAccountName");
    }
    tblAPInvDet.addCalculatedField({"AccountNamewSubs", engine::FieldType::String, 89});
    // Empty subaccounts are skipped, so no separator is left dangling: account "Rent" with
    // subaccounts "North", none and "Shop" shows "Rent - North - Shop".
    tblAPInvDet.onCalcFields = [](engine::Dataset& d) {
        QString name = d.fieldByName("AccountName").asString();
        for (int i = 1; i <= 3; ++i) {
            const QString sub = d.fieldByName(QString("SubAccount%1Name").arg(i)).asString();
            if (!sub.isEmpty())
                name += " - " + sub;
        }
        d.fieldByName("AccountNamewSubs").setValue(name);
    };
    shell::installEditError(tblAPInvDet);
    tblAPInvDet.open();
    tblAPInvDet.fieldByName("GLAmount").displayFormat = ui::kAmountFormat;
    // Level 0 stands for the main account, 1 to 3 for the subaccounts below. Throwing from the
    // handler refuses the value.
    tblAPInvDet.fieldByName("GLAccountID").onValidate = [](engine::Field& f) {
        if (const auto refusal = accountEntryRefusal(f.dataset().database(), 0, f.value()))
            throw std::runtime_error(refusal->toStdString());
    };
    for (int i = 1; i <= 3; ++i)
        tblAPInvDet.fieldByName(QString("SubAccount%1ID").arg(i)).onValidate = [i](engine::Field& f) {
            if (const auto refusal = accountEntryRefusal(f.dataset().database(), i, f.value()))
                throw std::runtime_error(refusal->toStdString());
        };
    // Seq is left empty here and given in beforePost, so a line that is cancelled uses up no
    // number.
    tblAPInvDet.onNewRecord = [this](engine::Dataset& t) {
        t.fieldByName("APInvoiceID").setValue(document.id());
    };
    attachHandlers();
    dsAPInvDet.setDataset(&tblAPInvDet);
}

// Ties the lines to LinesTotal in two steps: the before handlers remember the amount a change
// takes away, the after handlers apply the difference once the change is stored. A change that is
// refused or cancelled therefore leaves the total alone.
void TfrmAPInvoice::attachHandlers() {
    handlersAttached_ = true;
    tblAPInvDet.beforeInsert = [this](engine::Dataset& d) { beforeLineChange(d, true); };
    tblAPInvDet.beforeEdit = [this](engine::Dataset& d) { beforeLineChange(d, false); };
    tblAPInvDet.beforeDelete = [this](engine::Dataset& d) { beforeLineChange(d, false); };
    tblAPInvDet.beforePost = [this](engine::Dataset& t) {
        const QVariant subs[3] = {t.fieldByName("SubAccount1ID").value(),
                                  t.fieldByName("SubAccount2ID").value(),
                                  t.fieldByName("SubAccount3ID").value()};
        // The grid is moved to the column at fault before the throw, so that the user stands on
        // the cell to correct. The throw keeps the line from being stored.
        if (const auto refusal = lineRefusal(t.database(), t.fieldByName("GLAccountID").value(), subs)) {
            for (int c = 0; c < DBGrid1->columnCount(); ++c)
                if (DBGrid1->columns()[size_t(c)].fieldName == refusal->column)
                    DBGrid1->setCurrentIndex(DBGrid1->model()->index(DBGrid1->currentIndex().row(), c));
            throw std::runtime_error(refusal->message.toStdString());
        }
        // Only a new line gets a number; an edited one keeps its Seq and with it its place.
        if (t.fieldByName("Seq").isNull())
            t.fieldByName("Seq").setValue(document.takeSeq());
    };
    // Takes the old amount out and puts the new one in: with a total of 300.00, a line changed
    // from 100.00 to 80.00 gives 280.00. For a new line the old amount is zero, so its whole
    // amount is added.
    tblAPInvDet.afterPost = [this](engine::Dataset& t) {
        tblAPInvDet.flushBuffers();
        LinesTotal = LinesTotal + amountOf(t.fieldByName("GLAmount")) - oldLineAmount_;
        // Back to zero, so that an amount already taken out cannot be subtracted a second time.
        oldLineAmount_ = Currency();
    };
    // The deleted row can no longer be read, so the amount comes from what beforeDelete
    // remembered.
    tblAPInvDet.afterDelete = [this](engine::Dataset&) {
        tblAPInvDet.flushBuffers();
        LinesTotal = LinesTotal - oldLineAmount_;
        oldLineAmount_ = Currency();
    };
    // Null passes, so that the vendor can be cleared with the Delete key; saveHeader() is where a
    // missing vendor is refused.
    tblAPInv.fieldByName("VendorID").onValidate = [](engine::Field& f) {
        if (f.isNull())
            return;
        if (const auto refusal = vendorRefusal(VendorTerms::read(f.dataset().database(), f.asInteger())))
            throw std::runtime_error(refusal->toStdString());
    };
    // Changing the vendor has effects beyond the field: terms, default lines and the header
    // display follow in vendorChanged().
    tblAPInv.fieldByName("VendorID").onChange = [this](engine::Field&) { vendorChanged(); };
}

// Lines posted while detached get no account check and no Seq from this window and do not move
// LinesTotal, so the code that stores them must supply both Seq and total. A vendor set meanwhile
// brings neither terms nor default lines. The edit and delete handlers and the vendor validation
// stay in place.
void TfrmAPInvoice::detachHandlers() {
    handlersAttached_ = false;
    tblAPInvDet.beforeInsert = nullptr;
    tblAPInvDet.beforePost = nullptr;
    tblAPInvDet.afterPost = nullptr;
    tblAPInv.fieldByName("VendorID").onChange = nullptr;
}

// Remembers the amount that the coming change takes out of LinesTotal. For an insert this must be
// zero: the dataset still stands on the previous line, whose amount has nothing to do with the new
// one.
void TfrmAPInvoice::beforeLineChange(engine::Dataset& line, bool inserting) {
    beginLineChange();
    // A line being edited keeps the amount captured when its edit began.
    if (line.state() == DatasetState::Browse)
        oldLineAmount_ = inserting ? Currency() : amountOf(line.fieldByName("GLAmount"));
}

// Works with small local helpers: `bound` ties a box to a header field, `readOnly` marks
// calculated ones, `group` and `label` collect the widgets of each column, and `row` stacks the
// result. The widths are evened out at the end, when every widget exists. Event filters installed
// here lead the keys of the vendor and read-only boxes to eventFilter().
QWidget* TfrmAPInvoice::buildHeader() {
    auto* panel = new QWidget(this);
    panel->setObjectName("Panel1");
    const int charWidth = fontMetrics().horizontalAdvance('0');
    // The width is counted in digits plus 16 pixels of margin: a box for 12 characters is 12 times
    // the width of '0' plus 16.
    auto bound = [&](ui::DBEdit* e, const QString& field, int chars) {
        e->setObjectName("edit" + field);
        e->setDataSource(&dsAPInv);
        e->setDataField(field);
        e->setFixedWidth(charWidth * chars + 16);
        return e;
    };
    // Click focus takes the box out of the Tab order but still lets its text be selected and
    // copied. The event filter lets a key pressed in it bring up the explanation of readOnlyBox().
    auto readOnly = [&](ui::DBEdit* e) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::ClickFocus);
        e->setStyleSheet("background: palette(window)");
        e->installEventFilter(this);
        return e;
    };
    auto tool = [&](const char* name, const QString& text) {
        auto* b = new QToolButton(panel);
        b->setObjectName(name);
        b->setText(text);
        // Clicking a tool button leaves the focus where it is, so the box being edited does not
        // lose it.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    // Every row has the same fixed height, so that a hidden row moves the rows below by exactly that much.
    const int rowHeight = int(24 * shell::ScreenScale);
    auto* rows = new QVBoxLayout(panel);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    QList<QLabel*> firstLabels;
    auto row = [&](std::initializer_list<QWidget*> widgets, const QString& first = {}) {
        auto* w = new QWidget(panel);
        w->setFixedHeight(qMax(rowHeight, 1));
        auto* line = new QHBoxLayout(w);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(4);
        // Null and empty differ here: without the argument no label is made, while "" makes an
        // empty one that takes the common label width. The address and terms rows pass "" to line
        // up with the boxes above them.
        if (!first.isNull()) {
            auto* label = new QLabel(first, w);
            firstLabels << label;
            line->addWidget(label);
        }
        for (QWidget* c : widgets) {
            // The widgets were created on the panel and move into the row, which then owns them.
            c->setParent(w);
            line->addWidget(c);
        }
        line->addStretch();
        rows->addWidget(w);
        return w;
    };
    // Labels of the second and third columns line up like the first.
    QList<QLabel*> secondLabels, thirdLabels;
    auto label = [&](const QString& text, QList<QLabel*>& column) {
        auto* l = new QLabel(text, panel);
        column << l;
        return l;
    };
    // The boxes of a column share one width, so that the labels after them line up too.
    QList<QWidget*> groupColumns[3];
    auto group = [&](std::initializer_list<QWidget*> widgets, int column) {
        auto* g = new QWidget(panel);
        auto* line = new QHBoxLayout(g);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(2);
        for (QWidget* c : widgets) {
            c->setParent(g);
            line->addWidget(c);
        }
        line->addStretch();
        groupColumns[column] << g;
        return g;
    };

    // The two vendor boxes are not bound to a field. headerChanged() fills them from the vendor
    // table, and typing in them opens the picker instead of changing the text.
    editVendorNo = new QLineEdit(panel);
    editVendorNo->setObjectName("editVendorNo");
    editVendorName = new QLineEdit(panel);
    editVendorName->setObjectName("editVendorName");
    editVendorNo->setMaxLength(10);
    for (QLineEdit* e : {editVendorNo, editVendorName})
        e->installEventFilter(this);
    editVendorNo->setFixedWidth(charWidth * 10 + 16);
    editVendorName->setFixedWidth(charWidth * 32 + 16);
    btnVendor = tool("btnVendor", "...");
    btnVendors = tool("btnVendors", _("Vendors"));
    connect(btnVendor, &QToolButton::clicked, this, [this] { btnVendorClick(); });
    connect(btnVendors, &QToolButton::clicked, this, [this] { btnVendorsClick(); });
    makePostedLabel(panel);
    btnUnpost = new QPushButton(_("Unpost"), panel);
    btnUnpost->setObjectName("btnUnpost");
    btnUnpost->setToolTip(_("Unpost this invoice"));
    connect(btnUnpost, &QPushButton::clicked, this, [this] { btnUnpostClick(); });
    row({editVendorNo, editVendorName, btnVendor, btnVendors, lblPosted, btnUnpost}, _("Vendor:"));

    lblAddress = new QLabel(panel);
    lblAddress->setObjectName("lblAddress");
    lblTerms = new QLabel(panel);
    lblTerms->setObjectName("lblTerms");
    for (QLabel* l : {lblAddress, lblTerms}) {
        QSizePolicy keep = l->sizePolicy();
        // headerChanged() hides these labels when no vendor is found; they keep their space
        // meanwhile.
        keep.setRetainSizeWhenHidden(true);
        l->setSizePolicy(keep);
    }
    row({lblAddress}, "");
    row({lblTerms}, "");

    editInvoiceNo = bound(new ui::DBEdit(panel), "InvoiceNo", 12);
    editPurchaseOrderNo = bound(new ui::DBEdit(panel), "PurchaseOrderNo", 12);
    editPurchaseOrderNo->setToolTip(_("Purchase Order no."));
    auto* poBox = new QWidget(panel);
    auto* poLine = new QHBoxLayout(poBox);
    poLine->setContentsMargins(0, 0, 0, 0);
    poLine->setSpacing(4);
    poLine->addWidget(label(_("PO:"), secondLabels));
    poLine->addWidget(editPurchaseOrderNo);
    poBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // This is the PO box alone, not its row, so hiding it leaves the invoice number in place.
    // rowDescription below is a whole row, and hiding it moves the rows under it up.
    rowPurchaseOrder = poBox;
    row({group({editInvoiceNo}, 0), poBox}, _("Invoice no.:"));
    editDescription = bound(new ui::DBEdit(panel), "Description", 50);
    rowDescription = row({editDescription}, _("Description:"));

    editInvoiceAmount = bound(new ui::DBEdit(panel), "InvoiceAmount", 14);
    editPaidAmount = readOnly(bound(new ui::DBEdit(panel), "PaidAmount", 14));
    editOwing = readOnly(bound(new ui::DBEdit(panel), "Owing", 14));
    row({group({editInvoiceAmount}, 0), label(_("Paid:"), secondLabels), group({editPaidAmount}, 1),
         label(_("Owing:"), thirdLabels), group({editOwing}, 2)},
        _("Amount:"));

    editInvoiceDate = new shell::DateEdit(panel);
    bound(editInvoiceDate, "InvoiceDate", 12);
    editInvoiceDate->calendarCaption = _("Invoice Date");
    editDueDate = new shell::DateEdit(panel);
    bound(editDueDate, "DueDate", 12);
    editDueDate->calendarCaption = _("Due Date");
    QToolButton* btnInvoiceDate = tool("btnInvoiceDate", "...");
    QToolButton* btnDueDate = tool("btnDueDate", "...");
    connect(btnInvoiceDate, &QToolButton::clicked, this, [this] { editInvoiceDate->openCalendar(); });
    connect(btnDueDate, &QToolButton::clicked, this, [this] { editDueDate->openCalendar(); });
    editDiscountDate = readOnly(bound(new ui::DBEdit(panel), "DiscountDate", 12));
    row({group({editInvoiceDate, btnInvoiceDate}, 0), label(_("Due Date:"), secondLabels),
         group({editDueDate, btnDueDate}, 1), label(_("Discount Date:"), thirdLabels),
         group({editDiscountDate}, 2)},
        _("Invoice Date:"));

    editGLPeriod = bound(new ui::DBEdit(panel), "GLPeriod", 2);
    editGLPeriod->setMaxLength(2);
    editGLYear = new shell::YearEdit(panel);
    bound(editGLYear, "GLYear", 4);
    editGLYear->followDataSource(&dsHeader);
    editDiscPC = bound(new ui::DBEdit(panel), "DiscPC", 6);
    // This box is normally editable but becomes read-only when the vendor gives no discount; the
    // filter is needed for that case.
    editDiscPC->installEventFilter(this);
    editDiscountAmount = readOnly(bound(new ui::DBEdit(panel), "DiscountAmount", 14));
    row({group({editGLPeriod, editGLYear}, 0), label(_("Disc.%:"), secondLabels), group({editDiscPC}, 1),
         label(_("Discount:"), thirdLabels), group({editDiscountAmount}, 2)},
        _("Period:"));

    // The widest group of a column sets the width for all of them: groups of 90, 120 and 100
    // pixels all become 120. The labels are treated the same way below.
    for (const QList<QWidget*>& column : groupColumns) {
        int groupWidth = 0;
        for (QWidget* g : column)
            groupWidth = qMax(groupWidth, g->sizeHint().width());
        for (QWidget* g : column)
            g->setFixedWidth(groupWidth);
    }
    for (const QList<QLabel*>& column : {firstLabels, secondLabels, thirdLabels}) {
        int labelWidth = 0;
        for (QLabel* l : column)
            labelWidth = qMax(labelWidth, l->sizeHint().width());
        for (QLabel* l : column)
            l->setFixedWidth(labelWidth);
    }
    return panel;
}

bool TfrmAPInvoice::startNew() {
    if (beginNewHeader())
        return true;
    finish();
    return false;
}

// LinesTotal starts from the stored invoice amount, as it does when an edit of the header begins.
bool TfrmAPInvoice::startEdit(qint64 id) {
    if (!openStored(id))
        return false;
    LinesTotal = amountOf(tblAPInv.fieldByName("InvoiceAmount"));
    return true;
}

// Two failures end alike: an exception, shown here, and an empty answer from takeAPInvoiceId()
// both leave `id` empty, and no header is begun.
bool TfrmAPInvoice::beginNewHeader() {
    std::optional<qint64> id;
    try {
        id = takeAPInvoiceId(shell::shell().database());
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
    }
    if (!id)
        return false;
    // Reset before the header is begun, since the lines added afterwards are counted on top of it.
    LinesTotal = Currency();
    return startNewHeader(*id);
}

// Brings the parts of the window that are not bound to a field in line with the current invoice:
// title, vendor boxes, posted mark, Unpost button and discount box. It reads everything anew, so
// it can be called at any time, and it also serves to throw away text left in the vendor boxes.
void TfrmAPInvoice::headerChanged() {
    if (!tblAPInv.active())
        return;
    const QString number = tblAPInv.fieldByName("InvoiceNo").asString();
    // While a new invoice has no number, a title that says it was created or copied is kept; any
    // other becomes "New Invoice". Once a number is entered, the number is shown.
    if (tblAPInv.state() == DatasetState::Insert && number.isEmpty()) {
        if (windowTitle() != _("New (created) Invoice") && windowTitle() != _("New (copied) Invoice"))
            setWindowTitle(_("New Invoice"));
    } else {
        setWindowTitle(_("Invoice ") + number);
    }
    const bool posted = tblAPInv.fieldByName("Posted").asBoolean();
    const engine::Field& vendorId = tblAPInv.fieldByName("VendorID");
    const bool hasVendor = !vendorId.isNull();
    engine::Table& vendors = shell::lookUps().tblVendor;
    // The vendor table is shared and locate() moves its current row; the reads below depend on
    // that position. A vendor id whose row is gone gives false, and the boxes are emptied.
    const bool found = hasVendor && vendors.locate({"VendorID"}, {vendorId.asInteger()});
    editVendorNo->setText(found ? vendors.fieldByName("VendorNo").asString() : QString());
    editVendorName->setText(found ? vendors.fieldByName("VendorName").asString() : QString());
    lblAddress->setText(found ? vendors.fieldByName("Address").asString() : QString());
    lblTerms->setText(found ? vendors.fieldByName("Terms").asString() : QString());
    lblAddress->setVisible(found);
    lblTerms->setVisible(found);
    editVendorNo->setReadOnly(posted);
    editVendorName->setReadOnly(posted);
    showPosted();
    btnUnpost->setVisible(posted);
    // The percentage is closed only when a vendor is chosen, the invoice has no percentage and the
    // vendor grants no discount days. With DiscDays 0 but a DiscPC of 2 already on the invoice the
    // box stays open, so that the 2 can be changed or removed.
    const bool discountFixed = hasVendor && tblAPInv.fieldByName("DiscPC").isNull() &&
                               (!found || vendors.fieldByName("DiscDays").asInteger() < 1);
    editDiscPC->setReadOnly(discountFixed);
    editDiscPC->setFocusPolicy(discountFixed ? Qt::ClickFocus : Qt::StrongFocus);
    editDiscPC->setStyleSheet(discountFixed ? "background: palette(window)" : QString());
}

// Runs only in browse state, because the refresh below reads the row again and must not meet an
// edit in progress.
void TfrmAPInvoice::btnUnpostClick() {
    if (tblAPInv.state() != DatasetState::Browse || !tblAPInv.fieldByName("Posted").asBoolean())
        return;
    const qint64 id = tblAPInv.fieldByName("APInvoiceID").asInteger();
    const int fiscalYear = int(shell::shell().tblCompany().fieldByName("FiscalYear").asInteger());
    APInvoiceUnposting unposting(shell::shell().database(), id);
    if (!unposting.confirm(QDate::currentDate(), fiscalYear))
        return;
    {
        ui::WaitCursor hourglass;
        try {
            unposting.unpost();
        } catch (const std::exception& e) {
            ui::dialogs().error(ui::errorMessage(e));
        }
        // Refreshed after a failure too: another user may have unposted or paid the invoice, and
        // the window should show the row as it is now.
        dsAPInv.guarded([this] { tblAPInv.refresh(); });
    }
    headerChanged();
    tellSaved(id);
}

void TfrmAPInvoice::tellSaved(qint64 id) {
    // The base class version is named explicitly. A plain documentSaved(id) would reach this
    // class's override, which calls tellSaved() again without end.
    LinedDocumentWindow::documentSaved(id);
    ledger::tellListSaved(onSaved, id);
}

void TfrmAPInvoice::documentSaved(qint64 id) {
    tellSaved(id);
}

// The terms come first, so that headerChanged() at the end shows their result. Default lines are
// added only while the invoice has none: a second vendor chosen later does not disturb lines
// already there, and clearing the vendor removes none.
void TfrmAPInvoice::vendorChanged() {
    applyVendorTerms(tblAPInv);
    const engine::Field& vendorId = tblAPInv.fieldByName("VendorID");
    if (!vendorId.isNull() && document.lineCount() == 0)
        fillDefaultLines(vendorId.asInteger());
    headerChanged();
}

// Adds one line per default account, without amount, for the user to fill in. Each goes through
// the same handlers as a typed line, so it is checked and numbered, and LinesTotal stays as it
// was.
void TfrmAPInvoice::fillDefaultLines(qint64 vendorId) {
    try {
        for (qint64 account : vendorDefaultAccounts(tblAPInv.database(), vendorId)) {
            tblAPInvDet.append();
            try {
                tblAPInvDet.fieldByName("GLAccountID").setValue(account);
                tblAPInvDet.post();
            } catch (...) {
                // Drops the line that failed before the error goes on to the outer handler, which
                // shows it. The lines posted before it remain, and the rest are not tried.
                tblAPInvDet.cancel();
                throw;
            }
        }
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
    }
    tblAPInvDet.first();
}

// Translates the place named by a header refusal into the control that gets the focus; a value
// outside the list falls back to the vendor name.
QWidget* TfrmAPInvoice::controlAt(InvoiceFocus focus) const {
    switch (focus) {
        case InvoiceFocus::InvoiceNo:
            return editInvoiceNo;
        case InvoiceFocus::Amount:
            return editInvoiceAmount;
        case InvoiceFocus::Period:
            return editGLPeriod;
        case InvoiceFocus::Lines:
            return DBGrid1;
        case InvoiceFocus::Vendor:
            return editVendorName;
        case InvoiceFocus::InvoiceDate:
            return editInvoiceDate;
    }
    return editVendorName;
}

// Checks in steps: vendor first, then the rules of checkAPInvoiceHeader(), then the posting
// itself. False means that nothing was stored, with the focus placed on the field to correct in
// the checks made here.
bool TfrmAPInvoice::saveHeader() {
    // Brings the text still being typed in a box into the record first; the checks would otherwise
    // judge the old value.
    dsAPInv.updateRecord();
    if (tblAPInv.fieldByName("VendorID").isNull()) {
        editVendorName->setFocus();
        ui::dialogs().error(_("'Vendor'") + _(" must be entered"));
        return false;
    }
    if (!tblAPInv.fieldByName("Posted").asBoolean()) {
        const auto company = ledger::CompanyPeriods::read(shell::shell().tblCompany());
        const APInvoiceHeader header = readAPInvoiceHeader(tblAPInv, document.lineCount(), LinesTotal);
        bool answered = false;
        // Repeats until no refusal is left. A hard refusal ends the save; a warning can be
        // accepted, and the check then runs again with `answered` set.
        while (const auto refusal = checkAPInvoiceHeader(header, company, QDate::currentDate(), answered)) {
            QWidget* control = controlAt(refusal->focus);
            if (!refusal->warningOnly) {
                control->setFocus();
                ui::dialogs().error(refusal->message);
                return false;
            }
            // Cancel is the preselected answer, so a hasty Enter does not accept the warning.
            if (ui::dialogs().okCancel(refusal->message, ui::Answer::Cancel, _("Warning")) !=
                ui::Answer::Ok) {
                control->setFocus();
                return false;
            }
            // The header was read once before the loop and does not change, so this flag is what
            // lets the next check get past the accepted warning.
            answered = true;
        }
    }
    return ledger::postDocumentHeader(tblAPInv, *editInvoiceNo,
                                      _("Invoice no. already exists for this vendor"));
}

void TfrmAPInvoice::carryOnWithNew() {
    setWindowTitle(_("New Invoice"));
    editVendorName->setFocus();
}

// Works out from the current column which id is to be chosen: in "SubAccount2" the picker reads
// table "GLAcSub2" and the choice goes into "SubAccount2ID". In other than account columns nothing
// happens. `firstKey` is the character typed to open the picker, handed on so that it is not lost.
void TfrmAPInvoice::DBGrid1EditButtonClick(const QString& firstKey) {
    const QString field = lineGrid().currentField();
    const int sub = subAccountColumn(field);
    if (!isAccountColumn(field) && sub == 0)
        return;
    const QString idField = sub == 0 ? QString("GLAccountID") : QString("SubAccount%1ID").arg(sub);
    ui::PickRequest request;
    request.kind = sub == 0 ? "GLAccount" : "GLSubAccount";
    request.caption = sub == 0 ? _("GL Account") : _("GL Subaccount %1").arg(sub);
    request.table = sub == 0 ? QString() : QString("GLAcSub%1").arg(sub);
    // The list is sorted by what the column shows: by number in the GL Account column, by name in
    // the name column.
    request.order = field == "GLAccount" ? "GLAccount" : (sub == 0 ? "AccountName1" : QString());
    request.currentId = tblAPInvDet.isEmpty() ? QVariant() : tblAPInvDet.fieldByName(idField).value();
    request.firstKey = firstKey;
    const std::optional<QVariant> chosen = ui::pick(request, ui::currentCellRect(*DBGrid1));
    if (!chosen)
        return;
    dsAPInvDet.guarded([&] {
        // The field can be set only in an insert or edit state. An empty grid gets a new line, a
        // line being browsed is put into edit, and a line already being typed takes the choice as
        // it is.
        if (tblAPInvDet.isEmpty() && tblAPInvDet.state() == DatasetState::Browse)
            tblAPInvDet.append();
        else if (tblAPInvDet.state() == DatasetState::Browse)
            tblAPInvDet.edit();
        tblAPInvDet.fieldByName(idField).setValue(*chosen);
    });
}

// After the picker the header is shown anew even when nothing was chosen, which puts the vendor
// boxes back to the stored vendor.
void TfrmAPInvoice::btnVendorClick(const QString& firstKey) {
    if (tblAPInv.fieldByName("Posted").asBoolean())
        return;
    pickHeaderParty({"Vendor", _("Vendor"), "VendorID", "VendorNo", "VendorName1", true}, *editVendorNo,
                    firstKey);
    headerChanged();
}

void TfrmAPInvoice::btnVendorsClick() {
    // The vendor list, its filter reset, on the invoice's vendor (its first row without one).
    ui::windowRegistry().openDocument("VendorsList", tblAPInv.fieldByName("VendorID").asInteger());
}

void TfrmAPInvoice::btnGLAccountsClick() {
    // 0 stands for no account, as with an empty grid, and opens the account window without a given
    // account.
    const qint64 account = tblAPInvDet.isEmpty() ? 0 : tblAPInvDet.fieldByName("GLAccountID").asInteger();
    ledger::TfrmGLAccounts::open(account != 0 ? std::optional<qint64>(account) : std::nullopt, true);
}

// Opens the history of the current line's account, or the history without an account when the grid
// is empty or the line has none yet.
void TfrmAPInvoice::mnuGLHistoryClick() {
    const qint64 account = tblAPInvDet.isEmpty() ? 0 : tblAPInvDet.fieldByName("GLAccountID").asInteger();
    if (account == 0) {
        ledger::openGLHistory();
        return;
    }
    ledger::openGLHistory(ledger::AccountRef{account, tblAPInvDet.fieldByName("GLAccount").asString(),
                                             tblAPInvDet.fieldByName("AccountName").asString()});
}

bool TfrmAPInvoice::untouchedNew() const {
    // Lines are stored as they are typed: a new header with lines is not dropped without asking.
    return LinedDocumentWindow::untouchedNew() && document.lineCount() == 0;
}

// True means that the key is used up. The order counts: Ctrl+Enter in an account column is caught
// before navigationKey() could take it as a move, and typed characters come last, opening the
// picker because these cells show looked-up values that cannot be typed into.
bool TfrmAPInvoice::gridKey(QKeyEvent* event) {
    const QString field = lineGrid().currentField();
    const int sub = subAccountColumn(field);
    const bool accountColumn = isAccountColumn(field) || sub != 0;
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && accountColumn && (event->modifiers() & Qt::ControlModifier))
        return true;  // swallowed
    if (lineGrid().navigationKey(event))
        return true;
    if (accountColumn && event->key() == Qt::Key_Delete) {
        dsAPInvDet.guarded([&] {
            // Leaves just the inner function: with nothing to clear, the Delete key is still used
            // up.
            if (tblAPInvDet.isEmpty() && tblAPInvDet.state() == DatasetState::Browse)
                return;
            if (tblAPInvDet.state() == DatasetState::Browse)
                tblAPInvDet.edit();
            if (sub != 0) {
                tblAPInvDet.fieldByName(QString("SubAccount%1ID").arg(sub)).clear();
                return;
            }
            tblAPInvDet.fieldByName("GLAccountID").clear();
            // The name column shows account and subaccounts together, so Delete there clears all
            // four ids. In the GL Account column it clears the account and leaves the subaccounts.
            if (field == "AccountNamewSubs")
                for (int i = 1; i <= 3; ++i)
                    tblAPInvDet.fieldByName(QString("SubAccount%1ID").arg(i)).clear();
        });
        return true;
    }
    if (accountColumn && ledger::typesCharacter(event)) {
        DBGrid1EditButtonClick(event->text());
        return true;
    }
    return false;
}

// Handles the keys of the two vendor boxes. Escape puts the stored vendor back, Delete clears it,
// and a typed character or Ctrl+Enter opens the picker. False leaves the key to the box itself,
// such as the arrow keys.
bool TfrmAPInvoice::vendorKey(QLineEdit* edit, QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (event->key() == Qt::Key_Escape) {
        headerChanged();
        return true;
    }
    if (event->key() == Qt::Key_Delete) {
        if (!tblAPInv.fieldByName("Posted").asBoolean() || edit->isReadOnly())
            dsAPInv.guarded([this] {
                // The header must be in edit state before the field can be cleared; clearing then
                // runs vendorChanged() as any other change of vendor does.
                enterHeaderEdit();
                tblAPInv.fieldByName("VendorID").clear();
            });
        headerChanged();
        return true;
    }
    if ((enter && (event->modifiers() & Qt::ControlModifier)) || ledger::typesCharacter(event)) {
        // A typed character starts the search in the picker; Ctrl+Enter opens it with no text.
        btnVendorClick(ledger::typesCharacter(event) ? event->text() : QString());
        return true;
    }
    return false;
}

// Tells the user why a box does not take the key, with the reason that belongs to that box. A box
// not listed here gets no message.
void TfrmAPInvoice::readOnlyBox(QObject* edit) {
    const auto box = [](const QString& first, const QString& second) {
        ui::dialogs().information(first + "\n\n" + second);
    };
    if (edit == editDiscountDate)
        box(_("Discount Date is read-only..."), _("The discount date is calculated based on the invoice date "
                                                  "and the vendor's terms (discount days)."));
    else if (edit == editDiscountAmount)
        box(_("Discount Amount is read-only..."),
            _("The discount amount is calculated based on the invoice amount and discount percentage."));
    else if (edit == editPaidAmount)
        box(_("Amount Paid is read-only..."),
            _("The amount paid is calculated based on any payments already entered for this invoice."));
    else if (edit == editOwing)
        box(_("Amount Owing is read-only..."),
            _("The amount owing is calculated as the original invoice amount minus any payments and discount "
              "taken."));
    else if (edit == editDiscPC)
        box(_("Discount Percentage is read-only..."),
            _("This is because no discount is specified on the vendor."));
}

// Sorts the events of the watched boxes: mouse and focus events of the vendor boxes first, then
// key presses by the box they went to. What is not handled goes on to the default filter.
bool TfrmAPInvoice::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        (watched == editVendorNo || watched == editVendorName)) {
        btnVendorClick();
        // Answers false so that the box still gets the mouse release and finishes its own click
        // handling.
        return false;
    }
    if (event->type() == QEvent::FocusOut && (watched == editVendorNo || watched == editVendorName))
        headerChanged();  // leaving puts the chosen vendor's number and name back
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == DBGrid1)
        return LinedDocumentWindow::eventFilter(watched, event);
    if (watched == editVendorNo || watched == editVendorName)
        return vendorKey(static_cast<QLineEdit*>(watched), key);
    // Tab and Backtab pass through, since otherwise the message would hold the user in a read-only
    // box.
    const bool plainMove = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    // The discount percentage counts as read-only only while headerChanged() has closed it; when
    // it is open its keys go on to the box.
    if (!plainMove &&
        (watched == editDiscountDate || watched == editDiscountAmount || watched == editPaidAmount ||
         watched == editOwing || (watched == editDiscPC && editDiscPC->isReadOnly()))) {
        readOnlyBox(watched);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace vorlix::payables

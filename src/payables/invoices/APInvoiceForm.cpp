// The AP invoice entry window: see APInvoiceForm.h.
#include "payables/invoices/APInvoiceForm.h"

#include "engine/EngineError.h"
#include "engine/Field.h"
#include "engine/Query.h"
#include "ledger/accounts/GLAccountsForm.h"
#include "ledger/common/DocumentWindowSize.h"
#include "ledger/common/DocumentPeriodFields.h"
#include "ledger/common/FiscalPeriods.h"
#include "ledger/common/LinedDocumentWork.h"
#include "ledger/inquiry/GLInquiry.h"
#include "payables/invoiceposting/APInvoiceUnposting.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "shell/lists/DocumentListWindow.h"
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
#include "ui/windows/ButtonPanel.h"
#include "ui/windows/WindowRegistry.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorlix::payables {

using engine::Currency;
using engine::DatasetState;

namespace {

constexpr int kHelpContext = 120;
constexpr int kGridLines = 6;
constexpr const char* kMoneyFormat = "#,###,##0.00#;(#,###,##0.00#)";

Currency amountOf(const engine::Field& f) {
    return f.isNull() ? Currency() : f.asCurrency();
}

QVariant money(std::optional<Currency> amount) {
    return amount ? QVariant::fromValue(*amount) : QVariant();
}

bool isAccountColumn(const QString& field) {
    return field == "GLAccount" || field == "AccountName" || field == "AccountNamewSubs";
}

int subAccountColumn(const QString& field) {  // 1..3, 0 for none
    for (int i = 1; i <= 3; ++i)
        if (field == QString("SubAccount%1").arg(i))
            return i;
    return 0;
}

bool printable(const QKeyEvent* event) {
    return !event->text().isEmpty() && event->text().at(0).unicode() > 27 &&
           !(event->modifiers() & Qt::ControlModifier);
}

}  // namespace

const ledger::LinedDocumentLayout& TfrmAPInvoice::layout() {
    static const ledger::LinedDocumentLayout invoice{
        "APInv",
        "APInvDet",
        "APInvoiceID",
        {"APInvoiceID", "Seq", "GLAccountID", "SubAccount1ID", "SubAccount2ID", "SubAccount3ID", "GLAmount"}};
    return invoice;
}

TfrmAPInvoice::TfrmAPInvoice()
    : ui::EntryWindow(nullptr, Qt::Window),
      tblAPInv(shell::shell().database(), "APInv"),
      tblAPInvDet(shell::shell().database(), "APInvDet"),
      document(shell::shell().database(), layout()) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(ui::windowRegistry().nextEntryName("frmAPInvoice"));
    FormCreate();
    ui::windowRegistry().add(this);
}

TfrmAPInvoice::~TfrmAPInvoice() {
    dsAPInvDet.setDataset(nullptr);
    dsAPInv.setDataset(nullptr);
}

void TfrmAPInvoice::FormCreate() {
    setWindowTitle(_("AP Invoice"));
    shell::TdmLookUps& lookUps = shell::lookUps();
    for (engine::Table* t : {&lookUps.tblVendor, &lookUps.tblGLAccnt, &lookUps.tblGLAcSub1,
                             &lookUps.tblGLAcSub2, &lookUps.tblGLAcSub3})
        shell::TdmLookUps::ensureOpen(*t);
    lookUps.tblGLAccnt.refresh();
    setUpHeaderTable();
    setUpLineTable();

    auto* root = new QVBoxLayout(this);
    root->addWidget(buildHeader());
    root->addWidget(buildLines(), 1);
    root->addWidget(buildButtons());

    const engine::Dataset& company = shell::shell().tblCompany();
    rowPurchaseOrder->setVisible(company.fieldByName("APInvPONumbers").asBoolean());
    rowDescription->setVisible(company.fieldByName("APInvDescriptions").asBoolean());

    QFont bold = font();
    bold.setBold(true);
    for (QWidget* w : findChildren<QLineEdit*>())
        w->setFont(bold);
    DBGrid1->setFont(bold);
    DBGrid1->verticalHeader()->setDefaultSectionSize(QFontMetrics(bold).height() + 6);
    connect(&dsAPInv, &ui::DataSource::recordChanged, this, [this] { dsAPInvDataChange(); });
    connect(&dsAPInv, &ui::DataSource::stateChanged, this, [this] { dsAPInvDataChange(); });
}

void TfrmAPInvoice::setUpHeaderTable() {
    tblAPInv.name = "tblAPInv";
    tblAPInv.beforeEdit = [this](engine::Dataset& t) {
        if (t.fieldByName("Posted").asBoolean())
            throw std::runtime_error(postedInvoiceMessage().toStdString());
        LinesTotal = amountOf(t.fieldByName("InvoiceAmount"));
    };
    // The row is read again when it is locked: another workstation may have posted it meanwhile.
    tblAPInv.afterEdit = [](engine::Dataset& t) {
        if (!t.fieldByName("Posted").asBoolean())
            return;
        t.cancel();
        throw std::runtime_error(postedInvoiceMessage().toStdString());
    };
    shell::installEditError(tblAPInv);
    tblAPInv.onNewRecord = [this](engine::Dataset& t) {
        t.fieldByName("APInvoiceID").setValue(document.id());
        t.fieldByName("Posted").setValue(false);
        t.fieldByName("InvoiceDate").setValue(QDate::currentDate());
    };
    tblAPInv.open();
    for (const char* field : {"InvoiceDate", "DueDate", "DiscountDate"})
        shell::DateEdit::bindDateField(tblAPInv.fieldByName(field));
    for (const char* field : {"InvoiceAmount", "PaidAmount", "DiscountAmount", "Owing"})
        tblAPInv.fieldByName(field).displayFormat = kMoneyFormat;
    tblAPInv.fieldByName("InvoiceNo").displayLabel = _("Invoice no.");
    tblAPInv.fieldByName("InvoiceAmount").displayLabel = _("Invoice Amount");
    tblAPInv.fieldByName("GLPeriod").displayLabel = _("Period");
    tblAPInv.fieldByName("GLYear").displayLabel = _("Year of Period");
    for (const char* field : {"VendorID", "InvoiceDate", "DueDate", "GLPeriod", "GLYear"})
        tblAPInv.fieldByName(field).requiredOverride = true;
    ledger::bindPeriodFields(tblAPInv);
    tblAPInv.fieldByName("InvoiceDate").onChange = [this](engine::Field&) { invoiceDateChanged(); };
    tblAPInv.fieldByName("InvoiceAmount").onChange = [this](engine::Field&) { amountsChanged(); };
    tblAPInv.fieldByName("DiscPC").onChange = [this](engine::Field& f) {
        tblAPInv.fieldByName("DiscountAmount")
            .setValue(money(discountAmount(amountOf(tblAPInv.fieldByName("InvoiceAmount")), f.asFloat())));
    };
    dsAPInv.setDataset(&tblAPInv);
}

void TfrmAPInvoice::setUpLineTable() {
    tblAPInvDet.name = "tblAPInvDet";
    shell::TdmLookUps& lookUps = shell::lookUps();
    auto lookup = [&](const QString& name, int size, const QString& key, engine::Table& list,
                      const QString& keyField, const QString& result) {
        tblAPInvDet.addLookupField({name, engine::FieldType::String, size}, {key}, list, {keyField}, result);
    };
    lookup("GLAccount", 10, "GLAccountID", lookUps.tblGLAccnt, "GLAccountID", "GLAccount");
    lookup("AccountName", 50, "GLAccountID", lookUps.tblGLAccnt, "GLAccountID", "AccountName");
    engine::Table* lists[3] = {&lookUps.tblGLAcSub1, &lookUps.tblGLAcSub2, &lookUps.tblGLAcSub3};
    for (int i = 0; i < 3; ++i) {
        const QString key = QString("SubAccount%1ID").arg(i + 1);
        lookup(QString("SubAccount%1").arg(i + 1), 5, key, *lists[i], "SubAccountID", "SubAccount");
        lookup(QString("SubAccount%1Name").arg(i + 1), 12, key, *lists[i], "SubAccountID", "SubAccountName");
    }
    tblAPInvDet.addCalculatedField({"AccountNamewSubs", engine::FieldType::String, 89});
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
    tblAPInvDet.fieldByName("GLAmount").displayFormat = kMoneyFormat;
    tblAPInvDet.fieldByName("GLAccountID").onValidate = [](engine::Field& f) {
        if (const auto refusal = accountEntryRefusal(f.dataset().database(), 0, f.value()))
            throw std::runtime_error(refusal->toStdString());
    };
    for (int i = 1; i <= 3; ++i)
        tblAPInvDet.fieldByName(QString("SubAccount%1ID").arg(i)).onValidate = [i](engine::Field& f) {
            if (const auto refusal = accountEntryRefusal(f.dataset().database(), i, f.value()))
                throw std::runtime_error(refusal->toStdString());
        };
    tblAPInvDet.onNewRecord = [this](engine::Dataset& t) {
        t.fieldByName("APInvoiceID").setValue(document.id());
    };
    attachHandlers();
    dsAPInvDet.setDataset(&tblAPInvDet);
}

void TfrmAPInvoice::attachHandlers() {
    handlersAttached_ = true;
    tblAPInvDet.beforeInsert = [this](engine::Dataset& d) { beforeLineChange(d, true); };
    tblAPInvDet.beforeEdit = [this](engine::Dataset& d) { beforeLineChange(d, false); };
    tblAPInvDet.beforeDelete = [this](engine::Dataset& d) { beforeLineChange(d, false); };
    tblAPInvDet.beforePost = [this](engine::Dataset& t) {
        const QVariant subs[3] = {t.fieldByName("SubAccount1ID").value(),
                                  t.fieldByName("SubAccount2ID").value(),
                                  t.fieldByName("SubAccount3ID").value()};
        if (const auto refusal = lineRefusal(t.database(), t.fieldByName("GLAccountID").value(), subs)) {
            for (int c = 0; c < DBGrid1->columnCount(); ++c)
                if (DBGrid1->columns()[size_t(c)].fieldName == refusal->column)
                    DBGrid1->setCurrentIndex(DBGrid1->model()->index(DBGrid1->currentIndex().row(), c));
            throw std::runtime_error(refusal->message.toStdString());
        }
        if (t.fieldByName("Seq").isNull())
            t.fieldByName("Seq").setValue(document.takeSeq());
    };
    tblAPInvDet.afterPost = [this](engine::Dataset& t) {
        tblAPInvDet.flushBuffers();
        LinesTotal = LinesTotal + amountOf(t.fieldByName("GLAmount")) - oldLineAmount_;
        oldLineAmount_ = Currency();
    };
    tblAPInvDet.afterDelete = [this](engine::Dataset&) {
        tblAPInvDet.flushBuffers();
        LinesTotal = LinesTotal - oldLineAmount_;
        oldLineAmount_ = Currency();
    };
    tblAPInv.fieldByName("VendorID").onValidate = [](engine::Field& f) {
        if (f.isNull())
            return;
        if (const auto refusal = vendorRefusal(VendorTerms::read(f.dataset().database(), f.asInteger())))
            throw std::runtime_error(refusal->toStdString());
    };
    tblAPInv.fieldByName("VendorID").onChange = [this](engine::Field&) { vendorChanged(); };
}

void TfrmAPInvoice::detachHandlers() {
    handlersAttached_ = false;
    tblAPInvDet.beforeInsert = nullptr;
    tblAPInvDet.beforePost = nullptr;
    tblAPInvDet.afterPost = nullptr;
    tblAPInv.fieldByName("VendorID").onChange = nullptr;
}

void TfrmAPInvoice::beforeLineChange(engine::Dataset& line, bool inserting) {
    enterHeaderEdit();
    document.takeSnapshot();
    // A line being edited keeps the amount captured when its edit began.
    if (line.state() == DatasetState::Browse)
        oldLineAmount_ = inserting ? Currency() : amountOf(line.fieldByName("GLAmount"));
}

QWidget* TfrmAPInvoice::buildHeader() {
    auto* panel = new QWidget(this);
    panel->setObjectName("Panel1");
    const int charWidth = fontMetrics().horizontalAdvance('0');
    auto bound = [&](ui::DBEdit* e, const QString& field, int chars) {
        e->setObjectName("edit" + field);
        e->setDataSource(&dsAPInv);
        e->setDataField(field);
        e->setFixedWidth(charWidth * chars + 16);
        return e;
    };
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
        if (!first.isNull()) {
            auto* label = new QLabel(first, w);
            firstLabels << label;
            line->addWidget(label);
        }
        for (QWidget* c : widgets) {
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
    lblPosted = new QLabel(_("POSTED"), panel);
    lblPosted->setObjectName("lblPosted");
    lblPosted->setStyleSheet("color: red; font-weight: bold");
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
    editGLYear->followDataSource(&dsAPInv);
    editDiscPC = bound(new ui::DBEdit(panel), "DiscPC", 6);
    editDiscPC->installEventFilter(this);
    editDiscountAmount = readOnly(bound(new ui::DBEdit(panel), "DiscountAmount", 14));
    row({group({editGLPeriod, editGLYear}, 0), label(_("Disc.%:"), secondLabels), group({editDiscPC}, 1),
         label(_("Discount:"), thirdLabels), group({editDiscountAmount}, 2)},
        _("Period:"));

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

QWidget* TfrmAPInvoice::buildLines() {
    auto* panel = new QWidget(this);
    DBGrid1 = new ui::DBGrid(panel);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    DBGrid1->installEventFilter(this);
    DBGrid1->setDataSource(&dsAPInvDet);
    auto col = [](const char* field, const QString& title, int width) {
        ui::GridColumn c;
        c.fieldName = field;
        c.title = title;
        c.width = ui::scaled(width, shell::ScreenScale);
        return c;
    };
    std::vector<ui::GridColumn> columns{
        col("GLAmount", _("Amount"), 84),  col("GLAccount", _("GL Account"), 76),
        col("SubAccount1", _("Sub1"), 40), col("SubAccount2", _("Sub2"), 40),
        col("SubAccount3", _("Sub3"), 40), col("AccountNamewSubs", _("Name"), 450)};
    columns.back().stretch = true;
    DBGrid1->setColumns(columns);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { DBGrid1EditButtonClick(); });

    auto button = [&](const char* name, const QString& text, void (TfrmAPInvoice::*slot)()) {
        auto* b = new QPushButton(text, panel);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    btnNew = button("btnNew", _("New line"), &TfrmAPInvoice::btnNewClick);
    btnDelete = button("btnDelete", _("Delete line"), &TfrmAPInvoice::btnDeleteClick);
    btnGLAccounts = button("btnGLAccounts", _("GL Accounts"), &TfrmAPInvoice::btnGLAccountsClick);
    btnHistory = button("btnHistory", _("GL History"), &TfrmAPInvoice::mnuGLHistoryClick);

    popup = new QMenu(this);
    popup->addAction(_("New"), QKeySequence("Ctrl+Ins"), this, [this] { btnNewClick(); });
    popup->addAction(_("Delete"), QKeySequence("Ctrl+Del"), this, [this] { btnDeleteClick(); });
    popup->addSeparator();
    popup->addAction(_("GL History"), this, [this] { mnuGLHistoryClick(); });
    for (QAction* action : popup->actions()) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        DBGrid1->addAction(action);
    }
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (!tblAPInv.fieldByName("Posted").asBoolean())
            ui::popupUnder(*popup, DBGrid1->menuAnchor());
    });

    auto* side = new QVBoxLayout;
    for (QPushButton* b : {btnNew, btnDelete, btnGLAccounts, btnHistory})
        side->addWidget(b);
    side->addStretch();
    auto* line = new QHBoxLayout(panel);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(DBGrid1, 1);
    line->addLayout(side);
    return panel;
}

QWidget* TfrmAPInvoice::buildButtons() {
    documentButtons = ui::makeDocumentButtons(
        *this, {[this](bool andNew) { btnOKClick(andNew); }, [this] { btnCancelClick(); }, kHelpContext});
    return documentButtons.panel;
}

bool TfrmAPInvoice::startNew() {
    if (beginNewHeader())
        return true;
    finish();
    return false;
}

bool TfrmAPInvoice::startEdit(qint64 id) {
    bool found = false;
    dsAPInv.guarded([&] { found = tblAPInv.locate({"APInvoiceID"}, {id}); });
    if (!found)
        return false;
    document.beginStored(id);
    tblAPInvDet.setRange({id}, {id});
    LinesTotal = amountOf(tblAPInv.fieldByName("InvoiceAmount"));
    dsAPInvDataChange();
    return true;
}

bool TfrmAPInvoice::beginNewHeader() {
    std::optional<qint64> id;
    try {
        id = takeAPInvoiceId(shell::shell().database());
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
    }
    if (!id)
        return false;
    LinesTotal = Currency();
    document.beginNew(*id);
    tblAPInvDet.setRange({*id}, {*id});
    invoiceSaved_ = false;
    if (!dsAPInv.guarded([this] { tblAPInv.append(); }))
        return false;
    dsAPInvDataChange();
    return true;
}

void TfrmAPInvoice::dsAPInvDataChange() {
    if (!tblAPInv.active())
        return;
    const QString number = tblAPInv.fieldByName("InvoiceNo").asString();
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
    const bool found = hasVendor && vendors.locate({"VendorID"}, {vendorId.asInteger()});
    editVendorNo->setText(found ? vendors.fieldByName("VendorNo").asString() : QString());
    editVendorName->setText(found ? vendors.fieldByName("VendorName").asString() : QString());
    lblAddress->setText(found ? vendors.fieldByName("Address").asString() : QString());
    lblTerms->setText(found ? vendors.fieldByName("Terms").asString() : QString());
    lblAddress->setVisible(found);
    lblTerms->setVisible(found);
    editVendorNo->setReadOnly(posted);
    editVendorName->setReadOnly(posted);
    lblPosted->setVisible(posted);
    btnUnpost->setVisible(posted);
    btnNew->setEnabled(!posted);
    btnDelete->setEnabled(!posted);
    const bool discountFixed = hasVendor && tblAPInv.fieldByName("DiscPC").isNull() &&
                               (!found || vendors.fieldByName("DiscDays").asInteger() < 1);
    editDiscPC->setReadOnly(discountFixed);
    editDiscPC->setFocusPolicy(discountFixed ? Qt::ClickFocus : Qt::StrongFocus);
    editDiscPC->setStyleSheet(discountFixed ? "background: palette(window)" : QString());
}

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
        dsAPInv.guarded([this] { tblAPInv.refresh(); });
    }
    dsAPInvDataChange();
    tellSaved(id);
}

void TfrmAPInvoice::tellSaved(qint64 id) {
    // Only this window knows of the change: without it the list would show the invoice after a Refresh.
    shell::DocumentListWindow::showSavedIn("frmAPInvoices", "APInvoiceID", id);
    ledger::tellListSaved(onSaved, id);
}

void TfrmAPInvoice::enterHeaderEdit() {
    if (tblAPInv.state() == DatasetState::Browse)
        tblAPInv.edit();
}

void TfrmAPInvoice::vendorChanged() {
    engine::Dataset& h = tblAPInv;
    const engine::Field& vendorId = h.fieldByName("VendorID");
    if (vendorId.isNull()) {
        for (const char* field :
             {"Description", "CurrencyID", "DiscPC", "DiscountAmount", "DueDate", "DiscountDate"})
            h.fieldByName(field).clear();
        dsAPInvDataChange();
        return;
    }
    const VendorTerms terms = VendorTerms::read(h.database(), vendorId.asInteger());
    h.fieldByName("Description").setValue(terms.defaultDescription);
    h.fieldByName("CurrencyID").setValue(terms.currencyId);
    h.fieldByName("DiscPC").setValue(terms.discPC > 0 ? QVariant(terms.discPC) : QVariant());
    const QDate invoiceDate = h.fieldByName("InvoiceDate").asDate();
    if (invoiceDate.isValid()) {
        h.fieldByName("DueDate").setValue(terms.dueDate(invoiceDate));
        h.fieldByName("DiscountDate").setValue(terms.discountDate(invoiceDate));
    }
    if (document.lineCount() == 0)
        fillDefaultLines(vendorId.asInteger());
    dsAPInvDataChange();
}

void TfrmAPInvoice::fillDefaultLines(qint64 vendorId) {
    try {
        for (qint64 account : vendorDefaultAccounts(tblAPInv.database(), vendorId)) {
            tblAPInvDet.append();
            try {
                tblAPInvDet.fieldByName("GLAccountID").setValue(account);
                tblAPInvDet.post();
            } catch (...) {
                tblAPInvDet.cancel();
                throw;
            }
        }
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
    }
    tblAPInvDet.first();
}

void TfrmAPInvoice::invoiceDateChanged() {
    engine::Dataset& h = tblAPInv;
    const QDate date = h.fieldByName("InvoiceDate").asDate();
    if (!date.isValid())
        return;
    if (!h.fieldByName("VendorID").isNull()) {
        const VendorTerms terms = VendorTerms::read(h.database(), h.fieldByName("VendorID").asInteger());
        h.fieldByName("DueDate").setValue(terms.dueDate(date));
        if (terms.discDays > 0)
            h.fieldByName("DiscountDate").setValue(terms.discountDate(date));
    }
    const auto period =
        ledger::fiscalPeriodOf(date, ledger::CompanyPeriods::read(shell::shell().tblCompany()).yearEndMonth);
    h.fieldByName("GLPeriod").setValue(period.period);
    h.fieldByName("GLYear").setValue(period.year);
}

void TfrmAPInvoice::amountsChanged() {
    engine::Dataset& h = tblAPInv;
    const Currency amount = amountOf(h.fieldByName("InvoiceAmount"));
    h.fieldByName("Owing").setValue(QVariant::fromValue(owingOf(amount, amountOf(h.fieldByName("PaidAmount")),
                                                                amountOf(h.fieldByName("DiscountAmount")),
                                                                h.fieldByName("DiscountTaken").asBoolean())));
    const double discPC = h.fieldByName("DiscPC").asFloat();
    if (discPC > 0)
        h.fieldByName("DiscountAmount").setValue(money(discountAmount(amount, discPC)));
}

bool TfrmAPInvoice::pending() const {
    const DatasetState s = tblAPInv.state();
    return s == DatasetState::Edit || s == DatasetState::Insert || document.snapshotTaken();
}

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

bool TfrmAPInvoice::saveHeader() {
    dsAPInv.updateRecord();
    if (tblAPInv.fieldByName("VendorID").isNull()) {
        editVendorName->setFocus();
        ui::dialogs().error(_("'Vendor'") + _(" must be entered"));
        return false;
    }
    if (!tblAPInv.fieldByName("Posted").asBoolean()) {
        const auto company = ledger::CompanyPeriods::read(shell::shell().tblCompany());
        const engine::Dataset& h = tblAPInv;
        APInvoiceHeader header;
        header.invoiceNo = h.fieldByName("InvoiceNo").asString();
        if (!h.fieldByName("InvoiceAmount").isNull())
            header.invoiceAmount = h.fieldByName("InvoiceAmount").asCurrency();
        header.period = {int(h.fieldByName("GLYear").asInteger()),
                         int(h.fieldByName("GLPeriod").asInteger())};
        header.invoiceDate = h.fieldByName("InvoiceDate").asDate();
        header.lineCount = document.lineCount();
        header.linesTotal = LinesTotal;
        header.vendorExists = VendorTerms::read(h.database(), h.fieldByName("VendorID").asInteger()).found;
        bool answered = false;
        while (const auto refusal = checkAPInvoiceHeader(header, company, QDate::currentDate(), answered)) {
            QWidget* control = controlAt(refusal->focus);
            if (!refusal->warningOnly) {
                control->setFocus();
                ui::dialogs().error(refusal->message);
                return false;
            }
            if (ui::dialogs().okCancel(refusal->message, ui::Answer::Cancel, _("Warning")) !=
                ui::Answer::Ok) {
                control->setFocus();
                return false;
            }
            answered = true;
        }
    }
    if (!ledger::postDocumentHeader(tblAPInv, *editInvoiceNo, _("Invoice no. already exists for this vendor")))
        return false;
    invoiceSaved_ = true;
    return true;
}

bool TfrmAPInvoice::saveWork() {
    if (!ledger::saveDocumentWork(*DBGrid1, tblAPInv, tblAPInvDet, [this] { return saveHeader(); }))
        return false;
    if (invoiceSaved_)
        tellSaved(tblAPInv.fieldByName("APInvoiceID").asInteger());
    return true;
}

bool TfrmAPInvoice::btnOKClick(bool andNew) {
    const auto carryOn = [this] {
        setWindowTitle(_("New Invoice"));
        editVendorName->setFocus();
    };
    return ledger::runDocumentOk(
        andNew, document,
        {[this] { return saveWork(); }, [this] { return beginNewHeader(); }, [this] { finish(); }, carryOn});
}

bool TfrmAPInvoice::dropWork() {
    ui::WaitCursor wait;
    const bool restored = ledger::undoLineChanges(tblAPInvDet, document);
    dsAPInvDet.guarded([this] { tblAPInvDet.refresh(); });
    if (restored)
        dsAPInv.cancel();
    return restored;
}

void TfrmAPInvoice::btnCancelClick() {
    if (dropWork())
        finish();
}

void TfrmAPInvoice::btnNewClick() {
    if (!DBGrid1->commitEditor())
        return;
    DBGrid1->setFocus();
    if (dsAPInvDet.guarded([this] { tblAPInvDet.append(); }))
        DBGrid1->setCurrentIndex(DBGrid1->model()->index(DBGrid1->datasetModel().currentRow(), 0));
}

void TfrmAPInvoice::btnDeleteClick() {
    DBGrid1->setFocus();
    if (tblAPInvDet.isEmpty() && tblAPInvDet.state() != DatasetState::Insert)
        return;
    dsAPInvDet.guarded([this] {
        if (tblAPInvDet.state() == DatasetState::Insert)
            tblAPInvDet.cancel();
        else
            tblAPInvDet.deleteRecord();
    });
}

QString TfrmAPInvoice::currentField() const {
    const int column = DBGrid1->currentIndex().column();
    return column < 0 ? QString() : DBGrid1->columns()[size_t(column)].fieldName;
}

void TfrmAPInvoice::DBGrid1EditButtonClick(const QString& firstKey) {
    const QString field = currentField();
    const int sub = subAccountColumn(field);
    if (!isAccountColumn(field) && sub == 0)
        return;
    const QString idField = sub == 0 ? QString("GLAccountID") : QString("SubAccount%1ID").arg(sub);
    ui::PickRequest request;
    request.kind = sub == 0 ? "GLAccount" : "GLSubAccount";
    request.caption = sub == 0 ? _("GL Account") : _("GL Subaccount %1").arg(sub);
    request.table = sub == 0 ? QString() : QString("GLAcSub%1").arg(sub);
    request.order = field == "GLAccount" ? "GLAccount" : (sub == 0 ? "AccountName1" : QString());
    request.currentId = tblAPInvDet.isEmpty() ? QVariant() : tblAPInvDet.fieldByName(idField).value();
    request.firstKey = firstKey;
    const std::optional<QVariant> chosen = ui::pick(request, ui::currentCellRect(*DBGrid1));
    if (!chosen)
        return;
    dsAPInvDet.guarded([&] {
        if (tblAPInvDet.isEmpty() && tblAPInvDet.state() == DatasetState::Browse)
            tblAPInvDet.append();
        else if (tblAPInvDet.state() == DatasetState::Browse)
            tblAPInvDet.edit();
        tblAPInvDet.fieldByName(idField).setValue(*chosen);
    });
}

void TfrmAPInvoice::btnVendorClick(const QString& firstKey) {
    if (tblAPInv.fieldByName("Posted").asBoolean())
        return;
    ui::PickRequest request;
    request.kind = "Vendor";
    request.caption = _("Vendor");
    request.currentId = tblAPInv.fieldByName("VendorID").value();
    request.firstKey = firstKey;
    request.order = editVendorNo->hasFocus() ? "VendorNo" : "VendorName1";
    const std::optional<QVariant> chosen = ui::pick(request, ui::globalRect(*editVendorNo));
    if (!chosen)
        return;
    dsAPInv.guarded([&] {
        enterHeaderEdit();
        tblAPInv.fieldByName("VendorID").setValue(*chosen);
    });
    dsAPInvDataChange();
}

void TfrmAPInvoice::btnVendorsClick() {
    // The vendor list, its filter reset, on the invoice's vendor (its first row without one).
    ui::windowRegistry().openDocument("VendorsList", tblAPInv.fieldByName("VendorID").asInteger());
}

void TfrmAPInvoice::btnGLAccountsClick() {
    const qint64 account = tblAPInvDet.isEmpty() ? 0 : tblAPInvDet.fieldByName("GLAccountID").asInteger();
    ledger::TfrmGLAccounts::open(account != 0 ? std::optional<qint64>(account) : std::nullopt, true);
}

void TfrmAPInvoice::mnuGLHistoryClick() {
    const qint64 account = tblAPInvDet.isEmpty() ? 0 : tblAPInvDet.fieldByName("GLAccountID").asInteger();
    if (account == 0) {
        ledger::openGLHistory();
        return;
    }
    ledger::openGLHistory(ledger::AccountRef{account, tblAPInvDet.fieldByName("GLAccount").asString(),
                                             tblAPInvDet.fieldByName("AccountName").asString()});
}

void TfrmAPInvoice::showEvent(QShowEvent* event) {
    ui::EntryWindow::showEvent(event);
    if (sized_)
        return;
    sized_ = true;
    // The grid shows six lines at the first show; that size is kept for the panel's double-click.
    setDesignSize(ledger::sizeShowingGridLines(*this, *DBGrid1, kGridLines));
    editVendorName->setFocus();
}

ui::EntryCloseRule TfrmAPInvoice::closeRule() {
    // Lines are stored as they are typed: a new header with lines is not dropped without asking.
    const bool untouchedNew =
        tblAPInv.state() == DatasetState::Insert && !tblAPInv.modified() && document.lineCount() == 0;
    return {pending(), untouchedNew, [this] { return saveWork(); }, [this] { dropWork(); }};
}

bool TfrmAPInvoice::keepsEnter(const QWidget* focus) const {
    return focus != nullptr && (focus == DBGrid1 || DBGrid1->isAncestorOf(focus));
}

void TfrmAPInvoice::moveToNextCell() {
    if (!DBGrid1->commitEditor())
        return;
    const int column = DBGrid1->currentIndex().column();
    if (column + 1 < DBGrid1->columnCount()) {
        DBGrid1->setCurrentIndex(DBGrid1->model()->index(DBGrid1->datasetModel().currentRow(), column + 1));
        return;
    }
    const bool moved = dsAPInvDet.guarded([this] {
        if (tblAPInvDet.state() != DatasetState::Browse)
            tblAPInvDet.post();
        tblAPInvDet.next();
        if (tblAPInvDet.eof())
            tblAPInvDet.append();
    });
    if (moved)
        DBGrid1->setCurrentIndex(DBGrid1->model()->index(DBGrid1->datasetModel().currentRow(), 0));
}

bool TfrmAPInvoice::gridKey(QKeyEvent* event) {
    const QString field = currentField();
    const int sub = subAccountColumn(field);
    const bool accountColumn = isAccountColumn(field) || sub != 0;
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && accountColumn && (event->modifiers() & Qt::ControlModifier))
        return true;  // swallowed
    if (enter) {
        moveToNextCell();
        return true;
    }
    if (event->key() == Qt::Key_PageDown) {
        btnNewClick();
        return true;
    }
    if (event->key() == Qt::Key_Backtab && DBGrid1->currentIndex().column() <= 0 &&
        DBGrid1->datasetModel().currentRow() <= 0) {
        (editDiscPC->isReadOnly() ? static_cast<QWidget*>(editDueDate) : editDiscPC)->setFocus();
        return true;
    }
    if (accountColumn && event->key() == Qt::Key_Delete) {
        dsAPInvDet.guarded([&] {
            if (tblAPInvDet.isEmpty() && tblAPInvDet.state() == DatasetState::Browse)
                return;
            if (tblAPInvDet.state() == DatasetState::Browse)
                tblAPInvDet.edit();
            if (sub != 0) {
                tblAPInvDet.fieldByName(QString("SubAccount%1ID").arg(sub)).clear();
                return;
            }
            tblAPInvDet.fieldByName("GLAccountID").clear();
            if (field == "AccountNamewSubs")
                for (int i = 1; i <= 3; ++i)
                    tblAPInvDet.fieldByName(QString("SubAccount%1ID").arg(i)).clear();
        });
        return true;
    }
    if (accountColumn && printable(event)) {
        DBGrid1EditButtonClick(event->text());
        return true;
    }
    return false;
}

bool TfrmAPInvoice::vendorKey(QLineEdit* edit, QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (event->key() == Qt::Key_Escape) {
        dsAPInvDataChange();
        return true;
    }
    if (event->key() == Qt::Key_Delete) {
        if (!tblAPInv.fieldByName("Posted").asBoolean() || edit->isReadOnly())
            dsAPInv.guarded([this] {
                enterHeaderEdit();
                tblAPInv.fieldByName("VendorID").clear();
            });
        dsAPInvDataChange();
        return true;
    }
    if ((enter && (event->modifiers() & Qt::ControlModifier)) || printable(event)) {
        btnVendorClick(printable(event) ? event->text() : QString());
        return true;
    }
    return false;
}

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

bool TfrmAPInvoice::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        (watched == editVendorNo || watched == editVendorName)) {
        btnVendorClick();
        return false;
    }
    if (event->type() == QEvent::FocusOut && (watched == editVendorNo || watched == editVendorName))
        dsAPInvDataChange();  // leaving puts the chosen vendor's number and name back
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == DBGrid1)
        return gridKey(key);
    if (watched == editVendorNo || watched == editVendorName)
        return vendorKey(static_cast<QLineEdit*>(watched), key);
    const bool plainMove = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (!plainMove &&
        (watched == editDiscountDate || watched == editDiscountAmount || watched == editPaidAmount ||
         watched == editOwing || (watched == editDiscPC && editDiscPC->isReadOnly()))) {
        readOnlyBox(watched);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmAPInvoice::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_PageDown) {
        DBGrid1->setFocus();
        if (dsAPInvDet.guarded([this] { tblAPInvDet.first(); }) && !tblAPInvDet.isEmpty())
            DBGrid1->setCurrentIndex(DBGrid1->model()->index(0, 0));
        else
            btnNewClick();
        return event->accept();
    }
    ui::EntryWindow::keyPressEvent(event);
}

}  // namespace vorlix::payables

#include "ledger/vouchers/entry/JVForm.h"


#include "ledger/common/FiscalPeriods.h"
#include "ledger/accounts/GLAccountSearchForm.h"
#include "ledger/accounts/GLAccountSubSearchForm.h"
#include "ledger/accounts/GLAccountsForm.h"
#include "ledger/inquiry/GLInquiry.h"
#include "ledger/vouchers/import/ImportJVDataForm.h"
#include "ledger/vouchers/entry/JVLineError.h"
#include "ledger/vouchers/import/JVLineImport.h"
#include "ledger/vouchers/entry/JVNumbering.h"
#include "ledger/vouchers/entry/JVSave.h"
#include "ledger/vouchers/posting/JVUnposting.h"
#include "engine/Query.h"
#include "shell/services/CalendarForm.h"
#include "shell/services/DateEdit.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "shell/lists/DocumentListWindow.h"
#include "shell/services/SwallowAlt.h"
#include "ui/controls/DBCheckBox.h"
#include "ui/controls/DBEdit.h"
#include "ui/controls/DBGrid.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QHeaderView>
#include <QScrollBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorlix::ledger {

using engine::DatasetState;

namespace {

// Grid columns that choose an account through a picker rather than by typing.
bool isAccountColumn(const QString& field) {
    return field == "GLAccount" || field == "AccountNamewSubs" || field.startsWith("SubAccount");
}

// 1..3 for the "SubAccount1".."SubAccount3" columns, 0 otherwise.
int subAccountListOf(const QString& field) {
    return field.startsWith("SubAccount") ? field.right(1).toInt() : 0;
}

bool isEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

bool ctrlHeld(const QKeyEvent* event) {
    return event->modifiers().testFlag(Qt::ControlModifier);
}

}  // namespace

struct TfrmJV::Ui {
    ui::DataSource dsJV, dsJVDet;
    ui::DBEdit* editJVNumber;
    shell::DateEdit* editTransDate;
    QToolButton* btnTransDate;
    ui::DBEdit* editGLPeriod;
    ui::DBEdit* editGLYear;
    ui::DBEdit* editTransDescription;
    ui::DBCheckBox* chkRecurring;
    ui::DBCheckBox* chkAutoReverse;
    QLabel* lblPosted;
    QPushButton* btnUnpost;
    ui::DBGrid* DBGrid1;
    QPushButton *btnNew, *btnDelete, *btnGLAccounts, *btnHistory;
    QPushButton *btnOK, *btnOKNew, *btnCancel, *btnHelp;
    QWidget* Panel2;
    QMenu* popup;
};

TfrmJV::TfrmJV(QWidget* parent)
    : QWidget(parent, Qt::Window),
      DebitTotal(lines_.totals.debit),
      CreditTotal(lines_.totals.credit),
      NextLineSeq(lines_.nextLineSeq),
      LastLineDescription(lines_.lastLineDescription),
      lines_(shell::shell().database()),
      tblJV_(std::make_unique<engine::Table>(shell::shell().database(), "JV.DAT")),
      ui_(std::make_unique<Ui>()) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(ui::windowRegistry().nextEntryName("frmJV"));
    FormCreate();
    ui::windowRegistry().add(this);
}

TfrmJV::~TfrmJV() {
    disconnect(leavingGrid_);  // the children going below move the focus
    ui_->dsJVDet.setDataset(nullptr);
    ui_->dsJV.setDataset(nullptr);
}

TfrmJV* TfrmJV::createNew(QWidget* parent) {
    auto* w = new TfrmJV(parent);
    try {
        w->tblJV().append();
    } catch (...) {
        delete w;
        throw;
    }
    w->showTotals();
    return w;
}

TfrmJV* TfrmJV::createForCopy(QWidget* parent) {
    return createNew(parent);
}

TfrmJV* TfrmJV::openExisting(qint64 jvid, QWidget* parent) {
    auto* w = new TfrmJV(parent);
    if (!w->tblJV().locate({"JVID"}, {jvid})) {
        delete w;
        return nullptr;
    }
    const auto amount = w->tblJV().fieldByName("JVAmount").asCurrency();
    w->DebitTotal = amount;
    w->CreditTotal = -amount;
    w->lblTotals->setText(JVTotals{amount, -amount}.text(false));
    w->dsJVDataChange();
    return w;
}

void TfrmJV::FormCreate() {
    setWindowTitle(_("Journal Voucher"));
    auto* root = new QVBoxLayout(this);
    root->addLayout(buildHeader());
    root->addLayout(buildLines(), 1);
    root->addWidget(buildBottomPanel());
    connectButtons();

    lines_.enterHeaderEdit = [this] { enterHeaderEdit(); };
    lines_.headerDescription = [this] { return tblJV().fieldByName("TransDescription").asString(); };
    lines_.setHeaderAmount = [this](engine::Currency amount) {
        tblJV().fieldByName("JVAmount").setValue(QVariant::fromValue(amount));
    };
    lines_.totalsChanged = [this] { showTotals(); };

    setUpHeaderFields();
    ui_->dsJV.setDataset(&tblJV());
    connect(&ui_->dsJV, &ui::DataSource::recordChanged, this, [this] { dsJVDataChange(); });
    connect(&ui_->dsJV, &ui::DataSource::stateChanged, this, [this] { dsJVDataChange(); });
    ui::translateComponent(this);
    // Entries stand out in bold, in the window's own font.
    QFont bold = font();
    bold.setBold(true);
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->setFont(bold);
    ui_->DBGrid1->setFont(bold);
    ui_->DBGrid1->verticalHeader()->setDefaultSectionSize(QFontMetrics(bold).height() + 6);
    resize(ui::scaled(900, shell::ScreenScale), ui::scaled(420, shell::ScreenScale));
}

QLayout* TfrmJV::buildHeader() {
    auto& u = *ui_;
    auto edit = [&](const QString& field, int chars) {
        auto* e = new ui::DBEdit(this);
        e->setObjectName("edit" + field);
        e->setDataSource(&u.dsJV);
        e->setDataField(field);
        const int width = fontMetrics().horizontalAdvance('0') * chars + 12;
        if (chars > 20)
            e->setMinimumWidth(width);
        else
            e->setFixedWidth(width);
        return e;
    };
    u.editJVNumber = edit("JVNumber", 8);
    u.editTransDate = new shell::DateEdit(this);
    u.editTransDate->setObjectName("editTransDate");
    u.editTransDate->setDataSource(&u.dsJV);
    u.editTransDate->setDataField("TransDate");
    u.editTransDate->setFixedWidth(fontMetrics().horizontalAdvance('0') * 11 + 12);
    u.editTransDate->calendarCaption = _("Transaction Date");
    u.btnTransDate = new QToolButton(this);
    u.btnTransDate->setObjectName("btnTransDate");
    u.btnTransDate->setText("...");
    u.btnTransDate->setFocusPolicy(Qt::NoFocus);
    u.editGLPeriod = edit("GLPeriod", 3);
    u.editGLYear = edit("GLYear", 5);
    u.editTransDescription = edit("TransDescription", 50);
    u.chkRecurring = new ui::DBCheckBox(this);
    u.chkRecurring->setText("Periódico");  // fixed Spanish caption
    u.chkRecurring->setObjectName("chkRecurring");
    u.chkRecurring->setDataSource(&u.dsJV);
    u.chkRecurring->setDataField("Recurring");
    u.chkAutoReverse = new ui::DBCheckBox(this);
    u.chkAutoReverse->setText(_("Auto-Reverse"));
    u.chkAutoReverse->setToolTip(_("Create reversing JV in next period"));
    u.chkAutoReverse->setDataSource(&u.dsJV);
    u.chkAutoReverse->setDataField("AutoReverse");
    u.lblPosted = new QLabel(_("POSTED"), this);
    u.lblPosted->setObjectName("lblPosted");
    u.lblPosted->setStyleSheet("color: red; font-weight: bold");
    u.btnUnpost = new QPushButton(_("Unpost this JV"), this);
    u.btnUnpost->setObjectName("btnUnpost");

    auto* header = new QGridLayout;
    header->addWidget(new QLabel(_("JV no.:"), this), 0, 0);
    header->addWidget(u.editJVNumber, 0, 1);
    header->addWidget(new QLabel(_("Date:"), this), 0, 2);
    auto* date = new QHBoxLayout;
    date->setSpacing(0);
    date->addWidget(u.editTransDate);
    date->addWidget(u.btnTransDate);
    header->addLayout(date, 0, 3);
    header->addWidget(new QLabel(_("Period:"), this), 0, 4);
    header->addWidget(u.editGLPeriod, 0, 5);
    header->addWidget(u.editGLYear, 0, 6);
    header->addWidget(u.chkRecurring, 0, 7);
    header->addWidget(u.chkAutoReverse, 0, 8);
    header->addWidget(u.lblPosted, 0, 9, Qt::AlignRight);
    header->addWidget(new QLabel(_("Description:"), this), 1, 0);
    header->addWidget(u.editTransDescription, 1, 1, 1, 8);
    header->addWidget(u.btnUnpost, 1, 9, Qt::AlignRight);
    header->setColumnStretch(9, 1);
    return header;
}

QLayout* TfrmJV::buildLines() {
    auto& u = *ui_;
    u.DBGrid1 = new ui::DBGrid(this);
    u.DBGrid1->setObjectName("DBGrid1");
    u.DBGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    u.DBGrid1->installEventFilter(this);
    u.btnNew = new QPushButton(_("New line"), this);
    u.btnDelete = new QPushButton(_("Delete line"), this);
    u.btnGLAccounts = new QPushButton(_("GL Accounts"), this);
    u.btnHistory = new QPushButton(_("History"), this);
    auto* side = new QVBoxLayout;
    for (auto* b : {u.btnNew, u.btnDelete, u.btnGLAccounts, u.btnHistory})
        side->addWidget(b);
    side->addStretch();
    auto* middle = new QHBoxLayout;
    middle->addWidget(u.DBGrid1, 1);
    middle->addLayout(side);

    u.popup = new QMenu(this);
    u.popup->addAction(_("New"), QKeySequence("Ctrl+Ins"), this, [this] { btnNewClick(); });
    u.popup->addAction(_("Delete"), QKeySequence("Ctrl+Del"), this, [this] { btnDeleteClick(); });
    u.popup->addSeparator();
    u.popup->addAction(_("Import JV Data"), this, [this] { mnuImportJVDataClick(); });
    u.popup->addAction(_("History"), this, [this] { mnuHistoryClick(); });
    // Ctrl+Ins and Ctrl+Del work in the grid without opening the menu.
    for (QAction* action : u.popup->actions())
        if (!action->shortcut().isEmpty()) {
            action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            u.DBGrid1->addAction(action);
        }
    u.DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(u.DBGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (!tblJV().fieldByName("Posted").asBoolean())
            ui::popupUnder(*ui_->popup, ui_->DBGrid1->menuAnchor());
    });
    // A click in a cell of the current line acts as the cell's ellipsis button.
    connect(u.DBGrid1, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (index.row() == ui_->DBGrid1->datasetModel().currentRow())
            DBGrid1EditButtonClick();
    });
    leavingGrid_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        const auto inGrid = [this](const QWidget* w) {
            return w != nullptr && (w == ui_->DBGrid1 || ui_->DBGrid1->isAncestorOf(w));
        };
        if (now != nullptr && now->window() == this && inGrid(old) && !inGrid(now))
            DBGrid1Exit();
    });
    return middle;
}

QWidget* TfrmJV::buildBottomPanel() {
    auto& u = *ui_;
    lblTotals = new QLabel(this);
    lblTotals->setObjectName("lblTotals");
    u.btnOK = new QPushButton(_("&OK"), this);
    u.btnOK->setDefault(true);
    u.btnOKNew = new QPushButton(_("OK && &New"), this);
    u.btnCancel = new QPushButton(_("&Cancel"), this);
    u.btnHelp = new QPushButton(_("&Help"), this);
    u.Panel2 = new QWidget(this);
    u.Panel2->setObjectName("Panel2");
    u.Panel2->installEventFilter(this);
    auto* bottom = new QHBoxLayout(u.Panel2);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addWidget(lblTotals, 1);
    for (auto* b : {u.btnOK, u.btnOKNew, u.btnCancel, u.btnHelp})
        bottom->addWidget(b);
    u.btnHelp->setEnabled(false);  // no help pages are installed
    return u.Panel2;
}

void TfrmJV::connectButtons() {
    auto& u = *ui_;
    connect(u.btnOK, &QPushButton::clicked, this, [this] { btnOKClick(false); });
    connect(u.btnOKNew, &QPushButton::clicked, this, [this] { btnOKClick(true); });
    connect(u.btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    connect(u.btnNew, &QPushButton::clicked, this, [this] { btnNewClick(); });
    connect(u.btnDelete, &QPushButton::clicked, this, [this] { btnDeleteClick(); });
    connect(u.btnUnpost, &QPushButton::clicked, this, [this] { btnUnpostClick(); });
    connect(u.btnGLAccounts, &QPushButton::clicked, this, [this] { btnGLAccountsClick(); });
    connect(u.btnHistory, &QPushButton::clicked, this, [this] { mnuHistoryClick(); });
    connect(u.btnTransDate, &QToolButton::clicked, this, [this] { btnTransDateClick(); });
}

void TfrmJV::setUpHeaderFields() {
    auto& jv = tblJV();
    jv.name = "tblJV";
    jv.onNewRecord = [this](engine::Dataset&) { tblJVNewRecord(); };
    jv.beforeInsert = [this](engine::Dataset&) { tblJVBeforeInsert(); };
    jv.beforeEdit = [this](engine::Dataset&) { tblJVBeforeEdit(); };
    jv.open();
    shell::DateEdit::bindDateField(jv.fieldByName("TransDate"));
    jv.fieldByName("TransDate").onChange = [this](engine::Field& f) {
        if (f.isNull())
            return;
        const auto p = fiscalPeriodOf(f.asDate(), CompanyPeriods::read(shell::shell().tblCompany()).yearEndMonth);
        tblJV().fieldByName("GLPeriod").setValue(p.period);
        tblJV().fieldByName("GLYear").setValue(p.year);
    };
    jv.fieldByName("TransDescription").onGetText = [this](const engine::Field& f, bool) {
        return tblJVTransDescriptionGetText(f.asString());
    };
    jv.fieldByName("GLPeriod").onValidate = [](engine::Field& f) {
        if (!f.isNull() && (f.asInteger() < 1 || f.asInteger() > 12))
            throw std::runtime_error(_("Period must be from 1 to 12").toStdString());
    };
    jv.fieldByName("GLYear").onGetText = [](const engine::Field& f, bool forDisplay) {
        return f.isNull() ? QString() : forDisplay ? f.asString() : f.asString().mid(2, 2);
    };
    jv.fieldByName("GLYear").onSetText = [](engine::Field& f, const QString& text) {
        if (text.trimmed().isEmpty())
            return f.clear();
        bool ok = false;
        const int year = yearFromTwoDigits(text.trimmed().toInt(&ok));
        if (!ok || year < 0)
            throw std::runtime_error(
                (_("Period invalid...") + "\n" + _("Enter year as 2 digits.") + "\n" + _("Example: for 2017 enter 17"))
                    .toStdString());
        f.setValue(year);
    };
}

QString TfrmJV::tblJVTransDescriptionGetText(const QString& description) {
    auto& jv = tblJV();
    if (!jv.fieldByName("Posted").asBoolean())
        return description;
    // A posted payables or receivables voucher names its vendor or customer.
    const QString source = jv.fieldByName("Source").asString();
    QString sql;
    QVariant id;
    if (source == "AP") {
        sql = "SELECT VendorName, VendorNo FROM Vendor WHERE VendorID = :ID";
        id = jv.fieldByName("VendorID").value();
    } else if (source == "AR") {
        sql = "SELECT CustomerName, CustomerNo FROM Customer WHERE CustomerID = :ID";
        id = jv.fieldByName("CustomerID").value();
    }
    if (sql.isEmpty() || id.isNull())
        return description;
    engine::Query party(jv.database());
    party.setSql(sql);
    party.setParam("ID", id);
    party.open();
    if (party.eof())
        return description;
    return description + " - " + party.field(0).asString() + " (" + party.field(1).asString() + ")";
}

void TfrmJV::tblJVNewRecord() {
    const JVNumbers numbers = takeNextJVNumbers(shell::shell().database());
    auto& jv = tblJV();
    jv.fieldByName("JVID").setValue(numbers.jvid);
    jv.fieldByName("JVNumber").setValue(numbers.jvNumber);
    jv.fieldByName("TransDate").setValue(QDate::currentDate());
    jv.fieldByName("AutoReverse").setValue(false);
    jv.fieldByName("Recurring").setValue(false);
    jv.fieldByName("Posted").setValue(false);
    jv.fieldByName("Source").setValue("GL");
    jv.fieldByName("TransType").setValue("JV");
    if (nextStart_) {
        // The kept period wins over the one the date gives.
        jv.fieldByName("TransDate").setValue(nextStart_->date);
        jv.fieldByName("GLYear").setValue(nextStart_->year);
        jv.fieldByName("GLPeriod").setValue(nextStart_->period);
        nextStart_.reset();
    }
}

void TfrmJV::tblJVBeforeInsert() {
    lines_.totals = {};
    lines_.nextLineSeq = 1;
    showTotals();
}

void TfrmJV::tblJVBeforeEdit() {
    if (Unposting)
        return;
    if (tblJV().fieldByName("Posted").asBoolean())
        throw std::runtime_error(
            (_("Posted JVs cannot be changed...") + "\n\n" +
             _("To make changes you need to unpost the JV using the button at the top right") + "\n" +
             _("(not available for JVs from a prior closed year, but you can re-open the year)."))
                .toStdString());
    lines_.resetFromHeader(tblJV().fieldByName("JVAmount").asCurrency());
    showTotals();
}

void TfrmJV::enterHeaderEdit() {
    if (tblJV().state() == DatasetState::Browse)
        tblJV().edit();
}

void TfrmJV::dsJVDataChange() {
    auto& jv = tblJV();
    if (!jv.active())
        return;
    const bool isNew = jv.state() == DatasetState::Insert;
    setWindowTitle((isNew && (jv.fieldByName("JVNumber").isNull() || jv.fieldByName("TransDescription").isNull()))
                       ? _("New Journal Voucher")
                       : _("JV ") + jv.fieldByName("JVNumber").asString());
    const bool posted = jv.fieldByName("Posted").asBoolean();
    ui_->lblPosted->setVisible(posted);
    ui_->btnUnpost->setVisible(posted);
    ui_->btnNew->setEnabled(!posted);
    ui_->btnDelete->setEnabled(!posted);
}

void TfrmJV::showTotals() {
    lblTotals->setText(lines_.totalsText());
    dsJVDataChange();
}

bool TfrmJV::OpenDetailMemoryTable() {
    try {
        lines_.open(tblJV().fieldByName("JVID").asInteger(), tblJV().state() != DatasetState::Insert);
    } catch (const JVInstancesExhausted& e) {
        ui::dialogs().information(QString::fromStdString(e.what()));
        return false;
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
        return false;
    }
    ui_->dsJVDet.setDataset(&lines_.table());
    auto col = [](const char* field, const char* title, int width, Qt::Alignment titleAlign = {}) {
        ui::GridColumn c;
        c.fieldName = field;
        c.title = _(title);
        c.width = ui::scaled(width, shell::ScreenScale);
        c.titleAlignment = titleAlign;
        return c;
    };
    auto& t = lines_.table();
    t.fieldByName("Debit").displayFormat = "#,###,##0.00#;; ;";
    t.fieldByName("Credit").displayFormat = "#,###,##0.00#;; ;";
    t.fieldByName("GLAmount").displayFormat = ui::kBalanceFormat;
    std::vector<ui::GridColumn> columns{col("Debit", "Debit", 88, Qt::AlignCenter),
                                        col("Credit", "Credit", 88, Qt::AlignCenter), col("GLAccount", "GL Account", 76)};
    int nameWidth = 450;
    for (int i = 1; i <= 3; ++i) {
        engine::Table list(shell::shell().database(), QString("GLAcSub%1").arg(i));
        list.open();
        if (list.isEmpty())
            nameWidth -= 40;  // hidden sub-account columns give the name column less room
        else
            columns.push_back(col(i == 1 ? "SubAccount1" : i == 2 ? "SubAccount2" : "SubAccount3",
                                  i == 1 ? "Sub1" : i == 2 ? "Sub2" : "Sub3", 40));
    }
    columns.push_back(col("AccountNamewSubs", "Name", nameWidth));
    columns.push_back(col("LineDescription", "Description", 190));
    ui_->DBGrid1->setColumns(columns);
    ui_->DBGrid1->setDataSource(&ui_->dsJVDet);
    return true;
}

void TfrmJV::LoadDetailMemoryTable() {
    lines_.load();
}

void TfrmJV::DropDetailMemoryTable() {
    ui_->dsJVDet.setDataset(nullptr);
    lines_.drop();
}

void TfrmJV::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!lines_.isOpen())
        FormShow();
}

void TfrmJV::FormShow() {
    if (!OpenDetailMemoryTable()) {
        lines_.cancelPending();
        if (tblJV().state() != DatasetState::Browse)
            tblJV().cancel();
        QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection);
        return;
    }
    dsJVDataChange();
    if (FittedClientHeight == 0)
        fitToGrid();
}

void TfrmJV::fitToGrid() {
    // Wide enough for every column, high enough for the title row and nine lines.
    ui::DBGrid* grid = ui_->DBGrid1;
    int gridWidth = 2 * grid->frameWidth() + grid->verticalScrollBar()->sizeHint().width() +
                    (grid->verticalHeader()->isVisible() ? grid->verticalHeader()->width() : 0);
    for (int c = 0; c < grid->columnCount(); ++c)
        gridWidth += grid->columnWidth(c);
    const int rowHeight = grid->verticalHeader()->defaultSectionSize() + (grid->showGrid() ? 1 : 0);
    const int gridHeight = 2 * grid->frameWidth() + grid->horizontalHeader()->sizeHint().height() + 9 * rowHeight;
    resize(width() + gridWidth - grid->width(), height() + gridHeight - grid->height());
    FittedClientWidth = width();
    FittedClientHeight = height();
}

void TfrmJV::Panel2DblClick() {
    if (FittedClientHeight > 0)
        resize(FittedClientWidth, FittedClientHeight);
}

void TfrmJV::showLineError(const JVLineError& e) {
    ui::dialogs().error(QString::fromStdString(e.what()));
    if (QWidget* control = ui_->dsJV.controlOf(tblJV().fieldByName(
            tblJV().findField(e.column()) != nullptr ? e.column() : "JVID"))) {
        control->setFocus();
        return;
    }
    ui_->DBGrid1->setFocus();
    for (int c = 0; c < ui_->DBGrid1->columnCount(); ++c)
        if (ui_->DBGrid1->columns()[c].fieldName.compare(e.column(), Qt::CaseInsensitive) == 0)
            ui_->DBGrid1->setCurrentIndex(ui_->DBGrid1->model()->index(ui_->DBGrid1->currentIndex().row(), c));
}

bool TfrmJV::saveVoucher() {
    if (!commitCellEditor())
        return false;
    try {
        lines_.checkDescriptionLengths(tblJV().fieldByName("TransDescription").asString());
        ui_->dsJVDet.updateRecord();
        lines_.postPending();
        if (tblJV().state() == DatasetState::Browse)
            return true;
        ui_->dsJV.updateRecord();
        JVSave save(shell::shell().database(), tblJV(), lines_);
        const bool checked = Unposting || tblJV().fieldByName("Posted").asBoolean() ||
                             save.checkHeader(CompanyPeriods::read(shell::shell().tblCompany()));
        if (!checked)
            return false;
        save.write();
        HeaderSaved = true;
        return true;
    } catch (const JVLineError& e) {
        showLineError(e);
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
    }
    return false;
}

bool TfrmJV::finishVoucher() {
    if (!saveVoucher())
        return false;
    const qint64 jvid = tblJV().fieldByName("JVID").asInteger();
    tblJV().flushBuffers();
    DropDetailMemoryTable();
    if (HeaderSaved)
        shell::DocumentListWindow::showSavedIn("frmJVs", "JVID", jvid);
    return true;
}

void TfrmJV::btnOKClick(bool andNew) {
    if (!finishVoucher())
        return;
    if (!andNew) {
        close();
        return;
    }
    // Set while the next voucher is numbered, so that an untouched one still closes silently.
    nextStart_ = NextStart{tblJV().fieldByName("TransDate").value(), tblJV().fieldByName("GLYear").value(),
                           tblJV().fieldByName("GLPeriod").value()};
    HeaderSaved = false;
    try {
        tblJV().append();
    } catch (const std::exception& e) {
        nextStart_.reset();
        ui::dialogs().error(ui::errorMessage(e));
        close();
        return;
    }
    LastLineDescription.clear();
    ui_->editJVNumber->setFocus();
    if (!OpenDetailMemoryTable()) {
        tblJV().cancel();
        close();
    }
}

void TfrmJV::btnCancelClick() {
    lines_.cancelPending();
    if (tblJV().state() != DatasetState::Browse)
        tblJV().cancel();
    DropDetailMemoryTable();
    close();
}

void TfrmJV::closeEvent(QCloseEvent* event) {
    const auto header = tblJV().state();
    const bool linePending = lines_.isOpen() && lines_.table().state() != DatasetState::Browse;
    if (header == DatasetState::Browse && !linePending) {
        event->accept();
        return;
    }
    if (header == DatasetState::Edit || (header == DatasetState::Insert && tblJV().modified()) || linePending) {
        if (isMinimized())
            showNormal();
        switch (ui::dialogs().yesNoCancel(_("Do you want to save changes?"), ui::Answer::Yes)) {
            case ui::Answer::Yes:
                if (!finishVoucher()) {
                    event->ignore();
                    return;
                }
                break;
            case ui::Answer::No:
                lines_.cancelPending();
                tblJV().cancel();
                DropDetailMemoryTable();
                break;
            default:
                event->ignore();
                return;
        }
    } else {
        tblJV().cancel();
        DropDetailMemoryTable();
    }
    event->accept();
}

void TfrmJV::btnNewClick() {
    if (!lines_.isOpen())
        return;
    if (!gridHasFocus())
        ui_->DBGrid1->setFocus();
    if (!commitCellEditor())
        return;
    guardedLine([this] { lines_.table().append(); });
    selectColumn(0);
}

void TfrmJV::btnDeleteClick() {
    if (!lines_.isOpen() || lines_.table().isEmpty())
        return;
    ui_->DBGrid1->setFocus();
    selectColumn(0);
    ui_->dsJVDet.guarded([this] { lines_.table().deleteRecord(); });
}

void TfrmJV::mnuImportJVDataClick() {
    if (!lines_.isOpen() || tblJV().fieldByName("Posted").asBoolean())
        return;
    ui_->dsJVDet.guarded([this] { lines_.postPending(); });
    JVLineImport::run(shell::shell().database(), lines_, [this] {
        TfrmImportJVData dialog(this);
        return ui::dialogs().runModal(dialog) == QDialog::Accepted;
    });
}

void TfrmJV::btnUnpostClick() {
    const qint64 jvid = tblJV().fieldByName("JVID").asInteger();
    JVUnposting unposting(shell::shell().database(), jvid);
    if (!unposting.confirm() || !unposting.lockGLActual())
        return;
    Unposting = true;
    try {
        unposting.unpost();
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
    }
    Unposting = false;
    // Refused or not, the header shows what the disk holds now (another
    // workstation may have unposted it first).
    ui_->dsJV.guarded([this] {
        tblJV().refresh();
        LoadDetailMemoryTable();
    });
    dsJVDataChange();
    shell::DocumentListWindow::showSavedIn("frmJVs", "JVID", jvid);
}

void TfrmJV::btnGLAccountsClick() {
    const bool onLine = lines_.isOpen() && !lines_.table().isEmpty();
    TfrmGLAccounts::open(onLine ? lines_.table().fieldByName("GLAccountID").asInteger() : 0, true);
}

void TfrmJV::mnuHistoryClick() {
    std::optional<AccountRef> account;
    if (lines_.isOpen() && !lines_.table().isEmpty() && !lines_.table().fieldByName("GLAccountID").isNull()) {
        const engine::Table& line = lines_.table();
        account = AccountRef{line.fieldByName("GLAccountID").asInteger(), line.fieldByName("GLAccount").asString(),
                             line.fieldByName("AccountName").asString()};
    }
    openGLHistory(account);
}

// ---- Date -------------------------------------------------------------------

void TfrmJV::btnTransDateClick() {
    ui_->editTransDate->openCalendar();
}

// ---- Keys -------------------------------------------------------------------

void TfrmJV::keyPressEvent(QKeyEvent* event) {
    if (FormKeyDown(event) || FormKeyPress(event))
        return event->accept();
    QWidget::keyPressEvent(event);
}

bool TfrmJV::eventFilter(QObject* watched, QEvent* event) {
    const auto& u = *ui_;
    const bool keyPress = event->type() == QEvent::KeyPress;
    const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
    if (watched == u.DBGrid1 && keyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        return FormKeyDown(key) || DBGrid1KeyDown(key) || FormKeyPress(key) || DBGrid1KeyPress(key);
    }
    if (watched == u.Panel2 && doubleClick) {
        Panel2DblClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool TfrmJV::FormKeyDown(QKeyEvent* event) {
    if (shell::swallowAlt(event))
        return true;
    if (!lines_.isOpen())
        return false;
    if (event->key() == Qt::Key_PageDown) {
        if (gridHasFocus()) {
            if (!commitCellEditor())
                return true;
            guardedLine([this] { lines_.table().append(); });
        } else {
            ui_->DBGrid1->setFocus();
            guardedLine([this] { lines_.table().first(); });
        }
        selectColumn(0);
        return true;
    }
    const QString field = currentColumnField();
    if (event->key() == Qt::Key_Delete && !ctrlHeld(event) && gridHasFocus() && isAccountColumn(field)) {
        guardedLine([&] { lines_.clearAccountColumn(field); });
        return true;
    }
    return false;
}

bool TfrmJV::FormKeyPress(QKeyEvent* event) {
    if (!isEnter(event) || ctrlHeld(event))
        return false;
    if (gridHasFocus())
        moveToNextCell();
    else
        focusNextChild();
    return true;
}

bool TfrmJV::DBGrid1KeyDown(QKeyEvent* event) {
    const QString field = currentColumnField();
    if (event->key() == Qt::Key_Backtab && currentColumn() <= 0 && ui_->DBGrid1->datasetModel().currentRow() <= 0) {
        ui_->editTransDescription->setFocus(Qt::BacktabFocusReason);
        return true;
    }
    if (isEnter(event) && ctrlHeld(event) && isAccountColumn(field))
        return true;
    // Esc undoes the line (a cell being edited gives its own Esc to its editor first).
    if (event->key() == Qt::Key_Escape && lines_.isOpen() && lines_.table().state() != DatasetState::Browse) {
        lines_.cancelPending();
        return true;
    }
    return false;
}

bool TfrmJV::DBGrid1KeyPress(QKeyEvent* event) {
    const QString typed = event->text();
    const bool printable = typed.size() == 1 && typed.at(0).unicode() > 27 && typed.at(0).unicode() != 127;
    if (!printable || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) ||
        !isAccountColumn(currentColumnField()))
        return false;
    DBGrid1EditButtonClick(typed.at(0));
    return true;
}

// ---- Line grid ----------------------------------------------------------------

bool TfrmJV::gridHasFocus() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && (focus == ui_->DBGrid1 || ui_->DBGrid1->isAncestorOf(focus));
}

int TfrmJV::currentColumn() const {
    return ui_->DBGrid1->currentIndex().column();
}

QString TfrmJV::currentColumnField() const {
    const int column = currentColumn();
    return column >= 0 && column < ui_->DBGrid1->columnCount() ? ui_->DBGrid1->columns()[column].fieldName : QString();
}

int TfrmJV::columnOf(const QString& fieldName) const {
    for (int c = 0; c < ui_->DBGrid1->columnCount(); ++c)
        if (ui_->DBGrid1->columns()[c].fieldName == fieldName)
            return c;
    return -1;
}

void TfrmJV::selectColumn(int column) {
    ui::DBGrid* grid = ui_->DBGrid1;
    const int row = grid->datasetModel().currentRow();
    if (row >= 0)
        grid->setCurrentIndex(grid->model()->index(row, column));
}

bool TfrmJV::commitCellEditor() {
    return ui_->DBGrid1->commitEditor();
}

bool TfrmJV::guardedLine(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const JVLineError& e) {
        showLineError(e);
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
    }
    return false;
}

void TfrmJV::moveToNextCell() {
    if (!commitCellEditor())
        return;
    const int column = currentColumn();
    if (column + 1 < ui_->DBGrid1->columnCount()) {
        selectColumn(column + 1);
        return;
    }
    if (guardedLine([this] { lines_.moveToNextLine(); }))
        selectColumn(0);
}

void TfrmJV::DBGrid1Exit() {
    // Leaving for Cancel abandons the line together with the rest of the voucher.
    if (!lines_.isOpen() || QApplication::focusWidget() == ui_->btnCancel)
        return;
    if (guardedLine([this] { lines_.table().first(); }))
        selectColumn(0);
}

void TfrmJV::DBGrid1EditButtonClick(QChar firstKey) {
    if (!lines_.isOpen())
        return;
    const QString field = currentColumnField();
    if (field == "GLAccount" || field == "AccountNamewSubs")
        pickAccount(field == "AccountNamewSubs", firstKey);
    else if (const int list = subAccountListOf(field))
        pickSubAccount(list, firstKey);
}

void TfrmJV::pickAccount(bool byName, QChar firstKey) {
    engine::Table& line = lines_.table();
    TfrmGLAccountSearch* picker = nullptr;
    {
        ui::WaitCursor hourglass;
        picker = &TfrmGLAccountSearch::instance();
        picker->setWindowTitle(_("GL Account"));
        placeUnderCurrentLine(*picker, columnOf("GLAccount"));
        picker->setBaseFilter({});
        picker->setOrder(byName ? "AccountName1" : "GLAccount");
        picker->SetGLAccountID(line.fieldByName("GLAccountID").asInteger());
        picker->FirstKey = firstKey;
    }
    if (ui::dialogs().runModal(*picker) != QDialog::Accepted)
        return;
    const qint64 id = picker->GetGLAccountID();
    guardedLine([&] {
        lines_.editCurrentLine();
        line.fieldByName("GLAccountID").setValue(id);
    });
}

void TfrmJV::pickSubAccount(int list, QChar firstKey) {
    engine::Table& line = lines_.table();
    const QString idField = QString("SubAccount%1ID").arg(list);
    TfrmGLAccountSubSearch* picker = nullptr;
    {
        ui::WaitCursor hourglass;
        picker = &TfrmGLAccountSubSearch::instance();
        picker->showList(list);
        placeUnderCurrentLine(*picker, currentColumn());
        picker->SetSubAccountID(line.fieldByName(idField).value());
        picker->FirstKey = firstKey;
    }
    if (ui::dialogs().runModal(*picker) != QDialog::Accepted)
        return;
    const QVariant id = picker->GetSubAccountID();
    guardedLine([&] {
        lines_.editCurrentLine();
        line.fieldByName(idField).setValue(id);
    });
}

void TfrmJV::placeUnderCurrentLine(QWidget& picker, int column) {
    const ui::DBGrid& grid = *ui_->DBGrid1;
    ui::placeUnder(picker, ui::cellRect(grid, grid.model()->index(grid.datasetModel().currentRow(), column)));
}

}  // namespace vorlix::ledger

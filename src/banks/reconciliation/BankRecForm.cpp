/*
 * Builds the reconciliation window and keeps three things in step: the grid's table, the ledger
 * object of the chosen bank and the figures in the bottom line. Choosing a bank or showing the
 * window runs mnuRefreshClick, which makes a new ledger, filters and reopens the table and
 * computes the figures afresh. A single tick goes through setTick, which posts the line and
 * adjusts the figures in memory. The bulk commands go through rewrite, which updates by SQL and
 * reads the lines again. Without a bank the ledger is null and the table closed, so handlers test
 * one or the other before acting.
 */
#include "banks/reconciliation/BankRecForm.h"

#include "banks/BankChoice.h"
#include "banks/BankCombo.h"
#include "banks/BankWindowParts.h"
#include "ledger/common/LedgerLineDrillDown.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "ui/controls/DBGrid.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/windows/EventActions.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"
#include "ui/dialogs/WaitCursor.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorlix::banks {
namespace {

constexpr int kBankRecHelpContext = 441;
// Position of "Select" in the setColumns list of FormCreate. eventFilter compares against it, so
// moving that column means changing this number too.
constexpr int kSelectColumn = 0;

engine::FieldDef calculated(const char* name, int size) {
    return {name, engine::FieldType::String, size, false};
}

}  // namespace

// The table is tied to GLHist here but stays closed until mnuRefreshClick finds a bank chosen.
TfrmBankRec::TfrmBankRec(QWidget* parent) : QWidget(parent), tblGLHist(shell::shell().database(), "GLHist") {
    setObjectName("frmBankRec");
    // Closing deletes the window, so an instance must live on the heap, and a pointer kept
    // elsewhere goes stale on close.
    setAttribute(Qt::WA_DeleteOnClose);
    FormCreate();
}

TfrmBankRec::~TfrmBankRec() {
    // The table is a member and is destroyed before QWidget deletes its children, the data source
    // among them. Detaching first keeps the source from pointing at a dead dataset.
    dsGLHist->setDataset(nullptr);
}

void TfrmBankRec::FormCreate() {
    setWindowTitle(_("Bank Reconciliation"));
    monthFirst_ = monthFirst(shell::ShortDateFormat);
    // Must exist before the table opens, because calcFields dereferences it without a test.
    parties_ = std::make_unique<PartyNames>(shell::shell().database());
    // The calculated fields are added before the grid is bound to the table, since every column
    // but Amount shows one of them.
    setupHistory();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    buildMenus();

    const BankPanel bank = bankPanel(*this);
    QWidget* top = bank.panel;
    cboBank = bank.combo;
    bank.row->addStretch(1);
    layout->addWidget(top);
    // Qt emits activated for a choice made by the user, not for an index set from code, so
    // SetBankID does not read the lines by itself.
    connect(cboBank, &QComboBox::activated, this, [this] { mnuRefreshClick(); });

    auto* middle = new QHBoxLayout;
    DBGrid1 = new ui::DBGrid(this);
    DBGrid1->setObjectName("DBGrid1");
    const auto w = [](int designPixels) { return ui::scaled(designPixels, shell::ScreenScale); };
    DBGrid1->setColumns({
        {"Select", _("Select"), w(40)},
        {"DateText", _("Date"), w(74)},
        {"Period", _("Period"), w(47)},
        {"SourceType", _("Source"), w(45)},
        {"PaymentDeposit", _("Payment/Deposit"), w(125)},
        {.fieldName = "DescriptionText", .title = _("Description"), .width = w(300), .stretch = true},
        {"Amount", _("Amount"), w(82), {}, Qt::AlignHCenter},
    });
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->hide();
    // An item view gets mouse events through its viewport and key events directly, so eventFilter
    // has to be installed on both.
    DBGrid1->viewport()->installEventFilter(this);
    DBGrid1->installEventFilter(this);
    // Enter moves down one line and back to column 0, the Select column, so that Y or N works
    // there at once. On the last line it does nothing.
    ui::onEnterKey(*DBGrid1, [this] {
        const int next = DBGrid1->currentIndex().row() + 1;
        if (next < DBGrid1->model()->rowCount())
            DBGrid1->setCurrentIndex(DBGrid1->model()->index(next, 0));
    });
    DBGrid1->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (auto [text, handler] : {std::pair{_("Source"), &TfrmBankRec::mnuSourceClick},
                                 std::pair{_("JV"), &TfrmBankRec::mnuJVClick}}) {
        auto* a = new QAction(text, DBGrid1);
        connect(a, &QAction::triggered, this, handler);
        DBGrid1->addAction(a);
    }
    dsGLHist = new ui::DataSource(this);
    dsGLHist->setDataset(&tblGLHist);
    DBGrid1->setDataSource(dsGLHist);
    middle->addWidget(DBGrid1, 1);
    middle->addWidget(buildButtons());
    layout->addLayout(middle, 1);

    lblBalance = new QLabel(this);
    lblBalance->setObjectName("lblBalance");
    lblBalance->setContentsMargins(8, 4, 8, 4);
    layout->addWidget(lblBalance);
    for (QWidget* panel : {top, static_cast<QWidget*>(lblBalance)})
        ui::onDoubleClick(*panel, [this] {
            // firstSize_ is invalid until the first showEvent has stored it.
            if (firstSize_.isValid())
                resize(firstSize_);
        });
    resize(ui::scaled(16, shell::ScreenScale) + DBGrid1->columnCount() + 17 + DBGrid1->columnsWidth() + 120,
           height());
}

void TfrmBankRec::setupHistory() {
    tblGLHist.name = "tblGLHist";
    tblGLHist.setIndexName("TransDate");
    // The sizes fit the longest usual texts: "12/2024" takes the 7 of Period and "AP Pmt" the 6 of
    // SourceType.
    for (auto [name, size] : {std::pair{"Select", 3},
                              {"DateText", 12},
                              {"Period", 7},
                              {"SourceType", 6},
                              {"PaymentDeposit", 25},
                              {"DescriptionText", 60}})
        tblGLHist.addCalculatedField(calculated(name, size));
    tblGLHist.onCalcFields = [this](engine::Dataset& row) { calcFields(row); };
}

// Derives the shown texts from the stored fields of one line; the table calls it through
// onCalcFields. Select mirrors the stored Reconciling flag, so the grid holds no tick state of its
// own.
void TfrmBankRec::calcFields(engine::Dataset& row) {
    const QString source = row.fieldByName("Source").asString();
    const QString type = row.fieldByName("TransType").asString();
    const QString description = row.fieldByName("TransDescription").asString();
    row.fieldByName("Select").setValue(row.fieldByName("Reconciling").asBoolean() ? _("Yes") : QString());
    row.fieldByName("DateText").setValue(bankDateText(row.fieldByName("TransDate").asDate(), monthFirst_));
    row.fieldByName("Period").setValue(row.fieldByName("GLPeriod").asString() + "/" +
                                       row.fieldByName("GLYear").asString());
    // Only a "Chq" under source "AP" is renamed; the same type under "AR" shows as "AR Chq".
    row.fieldByName("SourceType")
        .setValue(source == "AP" && type == "Chq" ? QString("AP Pmt") : source + " " + type);
    row.fieldByName("PaymentDeposit").setValue(paymentDepositText(source, description));
    // The party's name takes precedence, and the line's own description stands in when there is
    // none.
    row.fieldByName("DescriptionText")
        .setValue(
            parties_->of(source, row.fieldByName("VendorID").value(), row.fieldByName("CustomerID").value())
                .value_or(description));
}

QWidget* TfrmBankRec::buildButtons() {
    auto* panel = new QWidget(this);
    panel->setObjectName("Panel3");
    auto* column = new QVBoxLayout(panel);
    const auto button = [&](const char* name, const QString& text, auto handler) {
        auto* b = new QPushButton(text, panel);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, handler);
        column->addWidget(b);
    };
    button("btnSelectAll", _("Select All"), &TfrmBankRec::btnSelectAllClick);
    button("btnSelectNone", _("Select None"), &TfrmBankRec::btnSelectNoneClick);
    button("btnReconcile", _("Reconcile"), &TfrmBankRec::btnReconcileClick);
    column->addStretch(1);
    // Closing writes nothing itself, because setTick and the bulk updates have stored each tick
    // already.
    button("btnClose", _("Close (Save)"), &QWidget::close);
    button("btnHelp", _("Help"),
           [] { ui::dialogs().information(_("Help is not available (context %1).").arg(kBankRecHelpContext)); });
    return panel;
}

void TfrmBankRec::buildMenus() {
    QMenuBar* bar = bankMenuBar(*this);
    ui::ListMenuItems(*this).item(bar->addMenu(_("&Records")), "mnuUnreconcileAll",
                                  _("&Unreconcile All Previously Reconciled Transactions"),
                                  &TfrmBankRec::mnuUnreconcileAllClick);
    addBankViewMenu(*bar, *this);
    addBankHelpMenu(*bar, "mnuBankRecHelp", _("Bank Reconciliation &Help"), kBankRecHelpContext);
}

void TfrmBankRec::SetBankID(qint64 id) {
    dsGLHist->guarded([&] { cboBank->setBankID(id); });
}

void TfrmBankRec::SetDefaultBankID() {
    // Without a default bank the combo gets 0, which mnuRefreshClick treats as no bank.
    dsGLHist->guarded([&] { cboBank->setBankID(defaultBankOf(shell::shell().database()).value_or(0)); });
}

void TfrmBankRec::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The size is set on the first show only, so a later show keeps the size the user gave the
    // window.
    if (!shownOnce_) {
        shownOnce_ = true;
        resize(twelveRowsSize(*this, *DBGrid1));
        firstSize_ = size();
    }
    // The bank list is reloaded before the refresh, which reads the chosen bank from it.
    dsGLHist->guarded([this] { cboBank->reload(); });
    mnuRefreshClick();
}

void TfrmBankRec::mnuRefreshClick() {
    const qint64 bank = cboBank->bankID();
    if (bank == 0) {
        tblGLHist.close();
        // A null ledger makes rewrite return at once, so the bulk buttons write nothing while no
        // bank is chosen.
        ledger_.reset();
        lblBalance->clear();
        return;
    }
    dsGLHist->guarded([&] {
        ui::WaitCursor hourglass;
        engine::Database& db = shell::shell().database();
        // The ledger comes first because it supplies the filter the table is opened with. It
        // serves one account only, so a change of bank needs a new one.
        ledger_ = std::make_unique<BankRecLedger>(db, bankGLAccountOf(db, bank));
        tblGLHist.close();
        tblGLHist.setFilter(ledger_->openLinesFilter());
        tblGLHist.setFiltered(true);
        tblGLHist.open();
        tblGLHist.fieldByName("Amount").displayFormat = ui::kAmountFormat;
        // Read from the database, which replaces the sums setTick has been adjusting since the
        // last refresh.
        figures_ = ledger_->figures();
        showFigures();
    });
}

void TfrmBankRec::showFigures() {
    lblBalance->setText(figures_.text());
}

void TfrmBankRec::setTick(bool on) {
    if (!tblGLHist.active() || tblGLHist.isEmpty())
        return;
    dsGLHist->guarded([&] {
        tblGLHist.edit();
        tblGLHist.fieldByName("Reconciling").setValue(on);
        tblGLHist.post();
        // Comes after the post, so a failed post leaves the figures alone. With 250.00
        // outstanding, ticking a line of 100.00 leaves 150.00 and raises the adjusted balance by
        // 100.00; unticking it restores both.
        figures_.ticked(tblGLHist.fieldByName("Amount").asCurrency(), on);
        showFigures();
    });
    if (tblGLHist.state() != engine::DatasetState::Browse)
        tblGLHist.cancel();  // a refused post keeps the line's flags
}

void TfrmBankRec::toggleCurrent() {
    if (tblGLHist.active() && !tblGLHist.isEmpty())
        setTick(!tblGLHist.fieldByName("Reconciling").asBoolean());
}

template <class Write>
void TfrmBankRec::rewrite(Write write) {
    if (!ledger_)
        return;
    dsGLHist->guarded([&] {
        ui::WaitCursor hourglass;
        write(*ledger_);
        // The SQL update bypasses the open table, so the grid shows it only after a refresh. The
        // line that was current may have left the filter, hence the move to the first.
        tblGLHist.refresh();
        tblGLHist.first();
    });
}

void TfrmBankRec::btnSelectAllClick() {
    rewrite([](BankRecLedger& ledger) { ledger.selectAll(true); });
    // rewrite leaves the figures alone, so the outstanding total is read again here. The balance
    // does not depend on ticks and is kept.
    if (ledger_)
        figures_.outstanding = ledger_->outstanding();
    showFigures();
    DBGrid1->setFocus();
}

void TfrmBankRec::btnSelectNoneClick() {
    rewrite([](BankRecLedger& ledger) { ledger.selectAll(false); });
    // With no line ticked, this is the sum of all unreconciled lines of the account.
    if (ledger_)
        figures_.outstanding = ledger_->outstanding();
    showFigures();
    DBGrid1->setFocus();
}

void TfrmBankRec::btnReconcileClick() {
    // The lines that leave are ticked ones, which Outstanding does not count.
    rewrite([](BankRecLedger& ledger) { ledger.reconcile(); });
    cboBank->setFocus();
}

void TfrmBankRec::mnuUnreconcileAllClick() {
    // The ledger is tested first, so the question is not asked when no bank is chosen.
    if (!ledger_ ||
        ui::dialogs().yesNo(_("Unreconcile all previously reconciled transactions for this bank account?")) !=
            ui::Answer::Yes)
        return;
    // The lines come back with their ticks, so Outstanding does not change.
    rewrite([](BankRecLedger& ledger) { ledger.unreconcileAll(); });
}

void TfrmBankRec::mnuSourceClick() {
    if (tblGLHist.active() && !tblGLHist.isEmpty())
        dsGLHist->guarded([&] {
            ledger::LedgerLine line = ledger::LedgerLine::fromCurrent(tblGLHist);
            // Hands over the description as the grid shows it, which may be the party's name
            // instead of the stored text.
            line.description = tblGLHist.fieldByName("DescriptionText").asString();
            ledger::openLineSource(line, ledger::kReconciliationVoucherView);
        });
}

void TfrmBankRec::mnuJVClick() {
    if (tblGLHist.active() && !tblGLHist.isEmpty())
        dsGLHist->guarded([&] {
            // Unlike mnuSourceClick, this passes the line just as fromCurrent read it.
            ledger::openLineVoucher(ledger::LedgerLine::fromCurrent(tblGLHist),
                                    ledger::kReconciliationVoucherView);
        });
}

// Ticks by mouse or keyboard in the Select column. A click is passed on to the grid after the
// toggle, while Y and N stop here.
bool TfrmBankRec::eventFilter(QObject* watched, QEvent* event) {
    if (watched == DBGrid1->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex index = DBGrid1->indexAt(mouse->position().toPoint());
        if (mouse->button() == Qt::LeftButton && index.isValid() && index.column() == kSelectColumn) {
            // toggleCurrent works on the table's current line, not on index. Acting on the release
            // lets the press make the clicked row current first.
            toggleCurrent();
        }
    } else if (watched == DBGrid1 && event->type() == QEvent::KeyPress &&
               DBGrid1->currentIndex().column() == kSelectColumn && tblGLHist.active() &&
               !tblGLHist.isEmpty()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool ticked = tblGLHist.fieldByName("Reconciling").asBoolean();
        // Y and N set a state and do not toggle: Y on a ticked line changes nothing and causes no
        // write.
        if ((key == Qt::Key_Y && !ticked) || (key == Qt::Key_N && ticked)) {
            setTick(key == Qt::Key_Y);
            return true;
        }
        // A key that changes nothing is swallowed as well, or the view would take the letter for
        // its type-ahead search and could move to another line.
        if (key == Qt::Key_Y || key == Qt::Key_N)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace vorlix::banks

/*
 * Runs the entry window of one journal voucher, joining a header cursor on "JV.DAT" with a line
 * table held by lines_, which also keeps the totals and the next sequence number. The constructor
 * builds the controls and opens the header; a factory function then appends or locates the
 * voucher, and the line table is opened on first show or earlier by the copy. Saving commits the
 * cell editor, posts the line, checks the header and writes through JVSave. Closing asks only when
 * something is pending, so handlers that have finished or cancelled the voucher can simply call
 * close().
 */
#include "ledger/vouchers/entry/JVForm.h"


#include "ledger/common/FiscalPeriods.h"
#include "ledger/accounts/GLAccountSearchForm.h"
#include "ledger/accounts/GLAccountSubSearchForm.h"
#include "ledger/accounts/GLAccountsForm.h"
#include "ledger/inquiry/GLInquiry.h"
#include "ledger/vouchers/import/ImportJVDataForm.h"
#include "ledger/vouchers/entry/JVFormUi.h"
#include "ledger/vouchers/entry/JVLineColumns.h"
#include "ledger/vouchers/entry/JVLineError.h"
#include "ledger/vouchers/entry/JVLineGrid.h"
#include "ledger/vouchers/import/JVLineImport.h"
#include "ledger/vouchers/entry/JVNumbering.h"
#include "ledger/vouchers/entry/JVSave.h"
#include "ledger/vouchers/posting/JVUnposting.h"
#include "shell/services/CalendarForm.h"
#include "shell/services/DateEdit.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "shell/lists/DocumentListWindow.h"
#include "shell/services/SwallowAlt.h"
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
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QHeaderView>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorlix::ledger {

using engine::DatasetState;

namespace {

// Qt reports the main Enter key as Key_Return and the one on the keypad as Key_Enter.
bool isEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

bool ctrlHeld(const QKeyEvent* event) {
    return event->modifiers().testFlag(Qt::ControlModifier);
}

}  // namespace

// DebitTotal, CreditTotal, NextLineSeq and LastLineDescription are bound to members of lines_.
// Code that fills the window from outside, such as the copy, therefore changes the very values
// that the line handling uses.
TfrmJV::TfrmJV(QWidget* parent)
    : QWidget(parent, Qt::Window),
      DebitTotal(lines_.totals.debit),
      CreditTotal(lines_.totals.credit),
      NextLineSeq(lines_.nextLineSeq),
      LastLineDescription(lines_.lastLineDescription),
      lines_(shell::shell().database()),
      tblJV_(std::make_unique<engine::Table>(shell::shell().database(), "JV.DAT")),
      ui_(std::make_unique<JVFormUi>()) {
    // Qt deletes the window once a close is accepted, so whoever opened it must not delete it as
    // well.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(ui::windowRegistry().nextEntryName("frmJV"));
    FormCreate();
    ui::windowRegistry().add(this);
}

TfrmJV::~TfrmJV() {
    disconnect(leavingGrid_);  // the children going below move the focus
    // The data sources let go of their tables before the members are destroyed, so that no bound
    // control reads a table that is gone.
    ui_->dsJVDet.setDataset(nullptr);
    ui_->dsJV.setDataset(nullptr);
}

// append() runs the table's handlers: tblJVBeforeInsert clears the totals and tblJVNewRecord takes
// the numbers. If that throws, the window is deleted here, since it was never shown and no close
// would do it.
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

// A copy starts as an ordinary new voucher with its own number; the caller fills in the rest.
TfrmJV* TfrmJV::createForCopy(QWidget* parent) {
    return createNew(parent);
}

TfrmJV* TfrmJV::openExisting(qint64 jvid, QWidget* parent) {
    auto* w = new TfrmJV(parent);
    if (!w->tblJV().locate({"JVID"}, {jvid})) {
        delete w;
        return nullptr;
    }
    // The lines are not loaded yet, so the totals come from the header: a JVAmount of 150 shows as
    // debit 150 and credit -150.
    const auto amount = w->tblJV().fieldByName("JVAmount").asCurrency();
    w->DebitTotal = amount;
    w->CreditTotal = -amount;
    w->lblTotals->setText(JVTotals{amount, -amount}.text(false));
    w->dsJVDataChange();
    return w;
}

// The order matters. The controls come first, then the hooks of lines_, and only then is the
// header opened and attached, since its signals update labels and buttons that must exist by then.
void TfrmJV::FormCreate() {
    setWindowTitle(_("Journal Voucher"));
    auto* root = new QVBoxLayout(this);
    root->addLayout(ui_->buildHeader(*this));
    root->addLayout(buildLines(), 1);
    root->addWidget(ui_->buildBottomPanel(*this));
    lblTotals = ui_->lblTotals;
    ui_->Panel2->installEventFilter(this);
    connectButtons();

    // Through these hooks lines_ can put the header into edit, read its description, set its
    // amount and have the totals redrawn without knowing the window.
    lines_.enterHeaderEdit = [this] { enterHeaderEdit(); };
    lines_.headerDescription = [this] { return tblJV().fieldByName("TransDescription").asString(); };
    lines_.setHeaderAmount = [this](engine::Currency amount) {
        tblJV().fieldByName("JVAmount").setValue(QVariant::fromValue(amount));
    };
    lines_.totalsChanged = [this] { showTotals(); };

    setUpHeaderFields();
    ui_->dsJV.setDataset(&tblJV());
    // The title and the buttons depend on both the record and the dataset state, so both signals
    // lead to the same update.
    connect(&ui_->dsJV, &ui::DataSource::recordChanged, this, [this] { dsJVDataChange(); });
    connect(&ui_->dsJV, &ui::DataSource::stateChanged, this, [this] { dsJVDataChange(); });
    ui::translateComponent(this);
    // Entries stand out in bold, in the window's own font.
    QFont bold = font();
    bold.setBold(true);
    // This finds only the edits that exist by now, so it has to follow the building of the header
    // and the bottom panel.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->setFont(bold);
    ui_->DBGrid1->setFont(bold);
    ui_->DBGrid1->verticalHeader()->setDefaultSectionSize(QFontMetrics(bold).height() + 6);
    resize(ui::scaled(900, shell::ScreenScale), ui::scaled(420, shell::ScreenScale));
}

// Creates the grid without data; its columns and data source are set when OpenDetailMemoryTable()
// has opened the line table.
QLayout* TfrmJV::buildLines() {
    auto& u = *ui_;
    u.DBGrid1 = new ui::DBGrid(this);
    u.DBGrid1->setObjectName("DBGrid1");
    u.DBGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    u.DBGrid1->installEventFilter(this);
    u.lineGrid = std::make_unique<JVLineGrid>(*u.DBGrid1);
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
    // The signal covers the whole application, so the test is narrow. Losing focus to another
    // program (now is null), to another window such as a picker, or to a widget that still belongs
    // to the grid does not count as leaving it.
    leavingGrid_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (now != nullptr && now->window() == this && lineGrid().holds(old) && !lineGrid().holds(now))
            DBGrid1Exit();
    });
    return middle;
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

// The record handlers are set before open(), the field handlers after it, on the fields of the
// opened table.
void TfrmJV::setUpHeaderFields() {
    auto& jv = tblJV();
    jv.name = "tblJV";
    jv.onNewRecord = [this](engine::Dataset&) { tblJVNewRecord(); };
    jv.beforeInsert = [this](engine::Dataset&) { tblJVBeforeInsert(); };
    jv.beforeEdit = [this](engine::Dataset&) { tblJVBeforeEdit(); };
    jv.open();
    shell::DateEdit::bindDateField(jv.fieldByName("TransDate"));
    bindJVHeaderRules(jv, shell::shell().tblCompany());
    jv.fieldByName("TransDescription").onGetText = [this](const engine::Field& f, bool) {
        return tblJVTransDescriptionGetText(f.asString());
    };
}

QString TfrmJV::tblJVTransDescriptionGetText(const QString& description) {
    return jvDescriptionWithParty(tblJV(), description);
}

// The start values left by "OK and new" serve one voucher only; they are reset so that a later one
// does not inherit them.
void TfrmJV::tblJVNewRecord() {
    fillNewJVHeader(tblJV(), takeNextJVNumbers(shell::shell().database()), nextStart_);
    nextStart_.reset();
}

// Runs before the new record exists, so that nothing of the previous voucher's totals or numbering
// carries over. A copy sets its own values afterwards.
void TfrmJV::tblJVBeforeInsert() {
    lines_.totals = {};
    lines_.nextLineSeq = 1;
    showTotals();
}

// Unposting has to get past the refusal of posted vouchers, hence the flag. Otherwise the posted
// check comes before the totals are taken again from JVAmount.
void TfrmJV::tblJVBeforeEdit() {
    if (Unposting)
        return;
    refusePostedJVChange(tblJV());
    lines_.resetFromHeader(tblJV().fieldByName("JVAmount").asCurrency());
    showTotals();
}

// A header already in Insert or Edit is left alone, so this may be called for every line change.
void TfrmJV::enterHeaderEdit() {
    if (tblJV().state() == DatasetState::Browse)
        tblJV().edit();
}

void TfrmJV::dsJVDataChange() {
    auto& jv = tblJV();
    // A total can be shown or a signal can arrive while the table is closed, when there are no
    // values to read.
    if (!jv.active())
        return;
    const bool isNew = jv.state() == DatasetState::Insert;
    // A voucher being inserted counts as new until both its number and its description are filled;
    // then the title becomes, for example, "JV 1001".
    setWindowTitle((isNew && (jv.fieldByName("JVNumber").isNull() || jv.fieldByName("TransDescription").isNull()))
                       ? _("New Journal Voucher")
                       : _("JV ") + jv.fieldByName("JVNumber").asString());
    const bool posted = jv.fieldByName("Posted").asBoolean();
    ui_->lblPosted->setVisible(posted);
    ui_->btnUnpost->setVisible(posted);
    ui_->btnNew->setEnabled(!posted);
    ui_->btnDelete->setEnabled(!posted);
}

// Also refreshes the title and the buttons, which depend on the same record.
void TfrmJV::showTotals() {
    lblTotals->setText(lines_.totalsText());
    dsJVDataChange();
}

// Opens the line table for the header's JVID and connects the grid to it only when that has
// worked. On failure the user has already seen the message, so callers just back out on false.
bool TfrmJV::OpenDetailMemoryTable() {
    try {
        // The second argument is false for a voucher being inserted, which has no stored lines to
        // read yet.
        lines_.open(tblJV().fieldByName("JVID").asInteger(), tblJV().state() != DatasetState::Insert);
    } catch (const JVInstancesExhausted& e) {
        ui::dialogs().information(QString::fromStdString(e.what()));
        return false;
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
        return false;
    }
    ui_->dsJVDet.setDataset(&lines_.table());
    formatJVLineAmounts(lines_.table());
    ui_->DBGrid1->setColumns(jvLineColumns(shell::shell().database()));
    ui_->DBGrid1->setDataSource(&ui_->dsJVDet);
    return true;
}

void TfrmJV::LoadDetailMemoryTable() {
    lines_.load();
}

// The grid is detached first, so that it does not read a table that is being dropped.
void TfrmJV::DropDetailMemoryTable() {
    ui_->dsJVDet.setDataset(nullptr);
    lines_.drop();
}

// Qt sends this event on every show, so the open line table marks the work as done. A copied
// voucher arrives with its table open and skips FormShow() entirely.
void TfrmJV::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!lines_.isOpen())
        FormShow();
}

void TfrmJV::FormShow() {
    if (!OpenDetailMemoryTable()) {
        // With line and header both cancelled, closeEvent() finds nothing pending and asks no
        // question.
        lines_.cancelPending();
        if (tblJV().state() != DatasetState::Browse)
            tblJV().cancel();
        // The close is queued because the window is still in the middle of its show event.
        QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection);
        return;
    }
    dsJVDataChange();
    if (FittedClientHeight == 0)
        fitToGrid();
}

void TfrmJV::fitToGrid() {
    // Wide enough for every column, high enough for the title row and nine lines.
    const QSize grid = lineGrid().sizeShowing(9);
    // The window grows or shrinks by what the grid lacks or has too much: a window 900 wide with a
    // grid of 700 that needs 780 becomes 980 wide.
    resize(width() + grid.width() - ui_->DBGrid1->width(), height() + grid.height() - ui_->DBGrid1->height());
    FittedClientWidth = width();
    FittedClientHeight = height();
}

void TfrmJV::Panel2DblClick() {
    // Zero means that the window was never fitted, so there is no size to go back to.
    if (FittedClientHeight > 0)
        resize(FittedClientWidth, FittedClientHeight);
}

// The error names a column of the header or of the lines. If the header has no such field, JVID
// stands in so that the lookup still finds a field; when no header control is bound to the result,
// the focus goes to that column in the grid.
void TfrmJV::showLineError(const JVLineError& e) {
    ui::dialogs().error(QString::fromStdString(e.what()));
    if (QWidget* control = ui_->dsJV.controlOf(tblJV().fieldByName(
            tblJV().findField(e.column()) != nullptr ? e.column() : "JVID"))) {
        control->setFocus();
        return;
    }
    ui_->DBGrid1->setFocus();
    lineGrid().selectField(e.column());
}

// Works from the innermost edit outwards: cell editor, line, header, then the write. The result is
// kept in its own flag because guardedLine() also returns true when checkHeader() has refused the
// voucher and the action merely returned.
bool TfrmJV::saveVoucher() {
    if (!commitCellEditor())
        return false;
    bool saved = false;
    guardedLine([this, &saved] {
        lines_.checkDescriptionLengths(tblJV().fieldByName("TransDescription").asString());
        ui_->dsJVDet.updateRecord();
        lines_.postPending();
        // Tested only after the line is posted, because a line change can put the header into
        // edit. Browse here means there is nothing to write, which counts as success.
        if (tblJV().state() == DatasetState::Browse) {
            saved = true;
            return;
        }
        ui_->dsJV.updateRecord();
        JVSave save(shell::shell().database(), tblJV(), lines_);
        // The header check is skipped while unposting and for a voucher that is already posted.
        const bool checked = Unposting || tblJV().fieldByName("Posted").asBoolean() ||
                             save.checkHeader(CompanyPeriods::read(shell::shell().tblCompany()));
        if (!checked)
            return;
        save.write();
        // Remembered for finishVoucher(), which tells the list only about vouchers that were
        // really written.
        HeaderSaved = true;
        saved = true;
    });
    return saved;
}

bool TfrmJV::finishVoucher() {
    if (!saveVoucher())
        return false;
    // Read before the line table goes, while the header still stands on the saved voucher.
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
        // Header and lines are finished at this point, so closeEvent() accepts without a question.
        close();
        return;
    }
    // Set while the next voucher is numbered, so that an untouched one still closes silently.
    nextStart_ = JVNextStart{tblJV().fieldByName("TransDate").value(), tblJV().fieldByName("GLYear").value(),
                           tblJV().fieldByName("GLPeriod").value()};
    // Belongs to the voucher just saved; left set, it would make the next one count as written
    // too.
    HeaderSaved = false;
    try {
        tblJV().append();
    } catch (const std::exception& e) {
        // The failed append may not have reached tblJVNewRecord(), which normally uses up the
        // start values.
        nextStart_.reset();
        ui::dialogs().error(ui::errorMessage(e));
        close();
        return;
    }
    LastLineDescription.clear();
    ui_->editJVNumber->setFocus();
    if (!OpenDetailMemoryTable()) {
        // Ends the fresh insert, so that the close that follows asks nothing.
        tblJV().cancel();
        close();
    }
}

// Everything is undone before close(), so the question about saving does not appear.
void TfrmJV::btnCancelClick() {
    lines_.cancelPending();
    if (tblJV().state() != DatasetState::Browse)
        tblJV().cancel();
    DropDetailMemoryTable();
    close();
}

// There are three cases: nothing pending closes at once, a new voucher that was never touched is
// cancelled silently, and a changed header or pending line brings up the question.
void TfrmJV::closeEvent(QCloseEvent* event) {
    const auto header = tblJV().state();
    const bool linePending = lines_.isOpen() && lines_.table().state() != DatasetState::Browse;
    if (header == DatasetState::Browse && !linePending) {
        event->accept();
        return;
    }
    if (header == DatasetState::Edit || (header == DatasetState::Insert && tblJV().modified()) || linePending) {
        // The window is restored first, so that the user sees the voucher the question is about.
        if (isMinimized())
            showNormal();
        switch (ui::dialogs().yesNoCancel(_("Do you want to save changes?"), ui::Answer::Yes)) {
            case ui::Answer::Yes:
                // A voucher that could not be saved keeps its window open, with the faulty entry
                // still there to correct.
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
    if (!lineGrid().hasFocus())
        ui_->DBGrid1->setFocus();
    // The text in the open cell must reach its line before a new one is appended; if it is
    // refused, the user stays in the cell.
    if (!commitCellEditor())
        return;
    guardedLine([this] { lines_.table().append(); });
    lineGrid().selectColumn(0);
}

void TfrmJV::btnDeleteClick() {
    if (!lines_.isOpen() || lines_.table().isEmpty())
        return;
    ui_->DBGrid1->setFocus();
    lineGrid().selectColumn(0);
    ui_->dsJVDet.guarded([this] { lines_.table().deleteRecord(); });
}

void TfrmJV::mnuImportJVDataClick() {
    if (!lines_.isOpen() || tblJV().fieldByName("Posted").asBoolean())
        return;
    ui_->dsJVDet.guarded([this] { lines_.postPending(); });
    // The dialog is passed as a callback, so the import decides when to show it and learns only
    // whether it was accepted.
    JVLineImport::run(shell::shell().database(), lines_, [this] {
        TfrmImportJVData dialog(this);
        return ui::dialogs().runModal(dialog) == QDialog::Accepted;
    });
}

void TfrmJV::btnUnpostClick() {
    const qint64 jvid = tblJV().fieldByName("JVID").asInteger();
    JVUnposting unposting(shell::shell().database(), jvid);
    // The lock is attempted only after the user has agreed, so a declined question locks nothing.
    if (!unposting.confirm() || !unposting.lockGLActual())
        return;
    // Lets tblJVBeforeEdit() and saveVoucher() pass over their checks for posted vouchers. The
    // handler below catches the failure, so the flag is cleared on that path as well.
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
    // Stays empty when there is no line or its account is not filled in; the history then opens
    // without an account.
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
    // Serves keys that reach the window itself; those typed in the grid are taken earlier, by
    // eventFilter().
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
        // The window's keys go first, then the grid's, and the first handler that returns true
        // ends the chain and keeps the key from the grid. FormKeyPress() precedes
        // DBGrid1KeyPress(), so Enter moves to the next cell.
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
        // Page Down appends a line when the grid has the focus; from anywhere else it enters the
        // grid at the first line.
        if (lineGrid().hasFocus()) {
            if (!commitCellEditor())
                return true;
            guardedLine([this] { lines_.table().append(); });
        } else {
            ui_->DBGrid1->setFocus();
            guardedLine([this] { lines_.table().first(); });
        }
        lineGrid().selectColumn(0);
        return true;
    }
    const QString field = lineGrid().currentField();
    // Plain Delete clears an account column of the current line. With Ctrl it is left alone, as
    // that is the shortcut for deleting the line.
    if (event->key() == Qt::Key_Delete && !ctrlHeld(event) && lineGrid().hasFocus() &&
        JVLineGrid::isAccountColumn(field)) {
        guardedLine([&] { lines_.clearAccountColumn(field); });
        return true;
    }
    return false;
}

// Enter works like Tab: to the next cell inside the grid, to the next control elsewhere.
bool TfrmJV::FormKeyPress(QKeyEvent* event) {
    if (!isEnter(event) || ctrlHeld(event))
        return false;
    if (lineGrid().hasFocus())
        moveToNextCell();
    else
        focusNextChild();
    return true;
}

bool TfrmJV::DBGrid1KeyDown(QKeyEvent* event) {
    const QString field = lineGrid().currentField();
    // Shift+Tab in the first cell leads back to the description. The comparison with <= also
    // covers an empty grid, where the index is -1.
    if (event->key() == Qt::Key_Backtab && lineGrid().currentColumn() <= 0 &&
        ui_->DBGrid1->datasetModel().currentRow() <= 0) {
        ui_->editTransDescription->setFocus(Qt::BacktabFocusReason);
        return true;
    }
    // Ctrl+Enter is swallowed in account columns, so the grid does not act on it.
    if (isEnter(event) && ctrlHeld(event) && JVLineGrid::isAccountColumn(field))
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
    // Codes up to 27 are control characters, Esc included, and 127 is Delete. An "A" (65) passes,
    // while Enter (13) does not.
    const bool printable = typed.size() == 1 && typed.at(0).unicode() > 27 && typed.at(0).unicode() != 127;
    if (!printable || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) ||
        !JVLineGrid::isAccountColumn(lineGrid().currentField()))
        return false;
    // The typed character is not lost: it travels on to the picker as its first key.
    DBGrid1EditButtonClick(typed.at(0));
    return true;
}

// ---- Line grid ----------------------------------------------------------------

bool TfrmJV::commitCellEditor() {
    return ui_->DBGrid1->commitEditor();
}

// Returns true only if the action ran to its end. JVLineError is caught ahead of the general case
// because it names the column to return to.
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
    const int column = lineGrid().currentColumn();
    // With five columns, column 3 leads to 4, and column 4 leads to column 0 of the next line. If
    // that line cannot be reached, the column stays where the error put it.
    if (column + 1 < ui_->DBGrid1->columnCount()) {
        lineGrid().selectColumn(column + 1);
        return;
    }
    if (guardedLine([this] { lines_.moveToNextLine(); }))
        lineGrid().selectColumn(0);
}

void TfrmJV::DBGrid1Exit() {
    // Leaving for Cancel abandons the line together with the rest of the voucher.
    if (!lines_.isOpen() || QApplication::focusWidget() == ui_->btnCancel)
        return;
    // An error here is shown by guardedLine(), and one that names a line column brings the focus
    // back into the grid.
    if (guardedLine([this] { lines_.table().first(); }))
        lineGrid().selectColumn(0);
}

void TfrmJV::DBGrid1EditButtonClick(QChar firstKey) {
    if (!lines_.isOpen())
        return;
    const QString field = lineGrid().currentField();
    // Both account columns open the same picker; the column only decides whether it is ordered by
    // number or by name.
    if (field == "GLAccount" || field == "AccountNamewSubs")
        pickAccount(field == "AccountNamewSubs", firstKey);
    else if (const int list = JVLineGrid::subAccountListOf(field))
        pickSubAccount(list, firstKey);
}

void TfrmJV::pickAccount(bool byName, QChar firstKey) {
    engine::Table& line = lines_.table();
    TfrmGLAccountSearch* picker = nullptr;
    {
        // The block ends the wait cursor before the picker runs, so it does not stay on during the
        // choice.
        ui::WaitCursor hourglass;
        picker = &TfrmGLAccountSearch::instance();
        picker->setWindowTitle(_("GL Account"));
        placeUnderCurrentLine(*picker, lineGrid().columnOf("GLAccount"));
        // The picker is one shared instance, so filter, order, account and first key are set anew
        // each time; otherwise those of the last use would remain.
        picker->setBaseFilter({});
        picker->setOrder(byName ? "AccountName1" : "GLAccount");
        picker->SetGLAccountID(line.fieldByName("GLAccountID").asInteger());
        picker->FirstKey = firstKey;
    }
    if (ui::dialogs().runModal(*picker) != QDialog::Accepted)
        return;
    const qint64 id = picker->GetGLAccountID();
    // The line enters edit only after a choice was accepted, so a cancelled picker leaves it
    // untouched.
    guardedLine([&] {
        lines_.editCurrentLine();
        line.fieldByName("GLAccountID").setValue(id);
    });
}

void TfrmJV::pickSubAccount(int list, QChar firstKey) {
    engine::Table& line = lines_.table();
    // The list number selects the field: list 2 gives "SubAccount2ID".
    const QString idField = QString("SubAccount%1ID").arg(list);
    TfrmGLAccountSubSearch* picker = nullptr;
    {
        ui::WaitCursor hourglass;
        picker = &TfrmGLAccountSubSearch::instance();
        picker->showList(list);
        placeUnderCurrentLine(*picker, lineGrid().currentColumn());
        picker->SetSubAccountID(line.fieldByName(idField).value());
        picker->FirstKey = firstKey;
    }
    if (ui::dialogs().runModal(*picker) != QDialog::Accepted)
        return;
    // Kept as a QVariant, which, unlike the account's integer, can also hold null.
    const QVariant id = picker->GetSubAccountID();
    guardedLine([&] {
        lines_.editCurrentLine();
        line.fieldByName(idField).setValue(id);
    });
}

JVLineGrid& TfrmJV::lineGrid() const {
    return *ui_->lineGrid;
}

void TfrmJV::placeUnderCurrentLine(QWidget& picker, int column) {
    ui::placeUnder(picker, lineGrid().currentLineCell(column));
}

}  // namespace vorlix::ledger

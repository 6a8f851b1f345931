/*
 * Builds the designer window and connects it to a StatementDesignerData, whose four tables feed
 * the header fields and the three grids through one data source each. The factories start the data
 * first and call build() only when that succeeds. Commands that add, move or save first commit
 * open cell editors, then work inside run(), which turns an exception into a message and a false
 * result. OK and Cancel save or restore, set closingDone_ and close; a close by other means goes
 * through the question in closeEvent().
 */
#include "ledger_reports/designer/FinancialStmtForm.h"
#include "ledger_reports/wizard/GLReportsForm.h"

#include "engine/Query.h"
#include "ledger_reports/designer/ChoiceDelegate.h"
#include "ledger_reports/designer/FinancialStmtAutoForm.h"
#include "ledger_reports/statements/StatementNames.h"
#include "shell/ShellContext.h"
#include "ui/windows/ButtonPanel.h"
#include "ui/controls/DBComboBox.h"
#include "ui/controls/DBEdit.h"
#include "ui/controls/DBGrid.h"
#include "ui/controls/DBMemo.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/windows/EntryClose.h"
#include "ui/language/Translate.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/windows/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vorlix::ledger_reports {

namespace {

constexpr int kHelpContext = 360;
constexpr int kShownLines = 16;

// Walks the enum from Heading up to, but not including, Unknown, so a new line type must stand
// between the two to be offered. The choices carry only a translated text and no value, unlike
// those of totalLineChoices.
std::vector<Choice> lineTypeChoices() {
    std::vector<Choice> choices;
    for (int t = int(LineType::Heading); t < int(LineType::Unknown); ++t)
        choices.push_back({_(englishName(LineType(t))), {}});
    return choices;
}

// Reads the lines with a query of its own, so the current record of the designer's line table
// doesn't move. The type is tested here and not in the SQL because lineTypeOf has to interpret the
// stored text. Each choice shows the heading but carries Seq, so two totals with the same heading
// stay distinct.
std::vector<Choice> totalLineChoices(engine::Database& db, int stmtID) {
    engine::Query lines(db);
    lines.sql = {"SELECT Seq, LineHeading, LineType FROM FStmtLin", "WHERE StmtID = :StmtID",
                 "ORDER BY LineNo"};
    lines.setParam("StmtID", stmtID);
    lines.open();
    std::vector<Choice> choices;
    for (lines.first(); !lines.eof(); lines.next())
        if (isTotalType(lineTypeOf(lines.field(2).asString())))
            choices.push_back({lines.field(1).asString(), lines.field(0).asInteger()});
    return choices;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

// The window belongs to the unique_ptr until release(), so a false or an exception from startNew()
// destroys it before it was ever built or shown. Afterwards the caller has a plain pointer and the
// window frees itself on close.
TfrmFinancialStmt* TfrmFinancialStmt::createNew(QWidget* parent) {
    std::unique_ptr<TfrmFinancialStmt> window(new TfrmFinancialStmt(parent));  // gone on a refusal or an error
    if (!window->data_->startNew())
        return nullptr;
    window->build();
    return window.release();
}

TfrmFinancialStmt* TfrmFinancialStmt::openExisting(int stmtID, QWidget* parent) {
    std::unique_ptr<TfrmFinancialStmt> window(new TfrmFinancialStmt(parent));
    if (!window->data_->startEdit(stmtID))
        return nullptr;
    // Must follow startEdit(): build() ends by reading the title field and the current line's type
    // from the tables.
    window->build();
    return window.release();
}

TfrmFinancialStmt::TfrmFinancialStmt(QWidget* parent)
    : QWidget(parent, Qt::Window),
      data_(std::make_unique<StatementDesignerData>(shell::shell().database())),
      dsFStmt(new ui::DataSource(this)),
      dsFStmtLin(new ui::DataSource(this)),
      dsFStmtLAc(new ui::DataSource(this)),
      dsFStmtLTo(new ui::DataSource(this)) {
    // Closing deletes the window, so a pointer kept from createNew or openExisting is not valid
    // for long after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(ui::windowRegistry().nextEntryName("frmFinancialStmt"));
    ui::windowRegistry().add(this);
}

// The members, data_ among them, are destroyed before the child widgets and data sources, which go
// in the base class destructor. So everything that could still reach the data is cut here: the
// application's focus signal, the line callback, and each source's dataset, with the callback
// cleared first so that detaching can't call back into the window.
TfrmFinancialStmt::~TfrmFinancialStmt() {
    disconnect(qApp, nullptr, this, nullptr);
    data_->lineChanged = nullptr;
    for (ui::DataSource* source : {dsFStmtLTo, dsFStmtLAc, dsFStmtLin, dsFStmt})
        source->setDataset(nullptr);
}

void TfrmFinancialStmt::build() {
    StatementDesignerData& d = *data_;
    // The sources get their datasets before the controls are created, and the build functions
    // below then attach each control to its source.
    dsFStmt->setDataset(&d.tblFStmt);
    dsFStmtLin->setDataset(&d.tblFStmtLin);
    dsFStmtLAc->setDataset(&d.tblFStmtLAc);
    dsFStmtLTo->setDataset(&d.tblFStmtLTo);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildHeader());
    auto* middle = new QHBoxLayout;
    middle->addWidget(buildLines(), 3);
    middle->addWidget(buildProperties(), 2);
    layout->addLayout(middle, 1);
    auto* btnOK = button(this, "btnOK", _("OK"));
    auto* btnCancel = button(this, "btnCancel", _("Cancel"));
    auto* btnHelp = button(this, "btnHelp", _("&Help"));
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &TfrmFinancialStmt::btnCancelClick);
    connect(btnHelp, &QPushButton::clicked, this, &TfrmFinancialStmt::btnHelpClick);
    // The panel's callback brings back the size of the first showing. Until showEvent() has
    // recorded it, firstSize_ is invalid and nothing is resized.
    layout->addWidget(ui::makeButtonPanel({btnOK, btnCancel, btnHelp}, [this] {
        if (firstSize_.isValid())
            resize(firstSize_);
    }));

    // The properties pane follows the current line by two routes, the data object's own callback
    // and the data source's signal; both end in showLineProperties(), which only reads and can run
    // twice without harm.
    d.lineChanged = [this] { showLineProperties(); };
    connect(dsFStmtLin, &ui::DataSource::recordChanged, this, &TfrmFinancialStmt::showLineProperties);
    connect(dsFStmt, &ui::DataSource::recordChanged, this, &TfrmFinancialStmt::updateCaption);
    connect(dsFStmt, &ui::DataSource::stateChanged, this, &TfrmFinancialStmt::updateCaption);
    // Keeps the caption in step with each typed character, before the text has reached the
    // StmtTitle field.
    connect(editStmtTitle, &QLineEdit::textChanged, this, &TfrmFinancialStmt::updateCaption);
    // This signal reports focus changes of the whole application, so focusMoved() has to sort out
    // those of this window.
    connect(qApp, &QApplication::focusChanged, this, &TfrmFinancialStmt::focusMoved);
    // The signals above report only later changes; these two calls set the starting state.
    updateCaption();
    showLineProperties();
}

QWidget* TfrmFinancialStmt::buildHeader() {
    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    editStmtTitle = new ui::DBEdit(panel);
    editStmtTitle->setObjectName("editStmtTitle");
    editStmtTitle->setDataSource(dsFStmt);
    editStmtTitle->setDataField("StmtTitle");
    cboColumnFormat = new ui::DBComboBox(panel);
    cboColumnFormat->setObjectName("cboColumnFormat");
    // Like the line types, the formats run up to the Unknown end mark, so their enum values must
    // be contiguous.
    for (int f = int(ColumnFormat::NetChangeSimple); f < int(ColumnFormat::Unknown); ++f)
        cboColumnFormat->addItem(_(englishName(ColumnFormat(f))));
    cboColumnFormat->setDataSource(dsFStmt);
    cboColumnFormat->setDataField("ColumnFormat");
    memoNotes = new ui::DBMemo(panel);
    memoNotes->setObjectName("memoNotes");
    memoNotes->setDataSource(dsFStmt);
    memoNotes->setDataField("Notes");
    // Tab leaves the memo instead of typing a tab character. Enter still makes a new line there,
    // as eventFilter() lets the memo keep it.
    memoNotes->setTabChangesFocus(true);
    for (QWidget* w : {static_cast<QWidget*>(editStmtTitle), static_cast<QWidget*>(cboColumnFormat)})
        w->installEventFilter(this);
    memoNotes->installEventFilter(this);

    auto* title = new QLabel(_("Statement Title"), panel);
    title->setBuddy(editStmtTitle);
    auto* format = new QLabel(_("Column Format"), panel);
    format->setBuddy(cboColumnFormat);
    grid->addWidget(title, 0, 0);
    grid->addWidget(editStmtTitle, 0, 1);
    grid->addWidget(format, 1, 0);
    grid->addWidget(cboColumnFormat, 1, 1);
    grid->addWidget(new QLabel(_("Notes"), panel), 0, 2, Qt::AlignTop);
    // Row 0, column 3, two rows high: the notes stand beside both the title and the format, which
    // is why showEvent() derives their height from those two controls.
    grid->addWidget(memoNotes, 0, 3, 2, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return panel;
}

QWidget* TfrmFinancialStmt::buildLines() {
    auto* panel = new QWidget(this);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    DBGrid1 = new ui::DBGrid(panel);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    // The longest translated type name, by number of characters, is given to the Type column as
    // its sample text. On equal length the earlier one stays.
    QString widestType;
    for (const Choice& c : lineTypeChoices())
        widestType = c.text.size() > widestType.size() ? c.text : widestType;
    DBGrid1->setColumns(
        {{"LineHeading", _("Line Heading"), 220}, {"LineType", _("Type"), 90, {}, {}, false, widestType}});
    DBGrid1->setDataSource(dsFStmtLin);
    // Column 1 is LineType in the list above. linesKey() relies on the same position for its
    // letter keys, so the columns can't be reordered here alone.
    DBGrid1->setItemDelegateForColumn(1, new ChoiceDelegate(lineTypeChoices, DBGrid1));
    DBGrid1->installEventFilter(this);
    row->addWidget(DBGrid1, 1);

    auto* buttons = new QVBoxLayout;
    auto* btnNew = button(panel, "btnNew", _("New line"));
    auto* btnDelete = button(panel, "btnDelete", _("Delete line"));
    auto* btnUp = button(panel, "btnUp", _("Move line up"));
    auto* btnDown = button(panel, "btnDown", _("Move line down"));
    auto* btnAutoCreate = button(panel, "btnAutoCreate", _("&AutoCreate"));
    connect(btnNew, &QPushButton::clicked, this, &TfrmFinancialStmt::btnNewClick);
    connect(btnDelete, &QPushButton::clicked, this, &TfrmFinancialStmt::btnDeleteClick);
    connect(btnUp, &QPushButton::clicked, this, &TfrmFinancialStmt::btnUpClick);
    connect(btnDown, &QPushButton::clicked, this, &TfrmFinancialStmt::btnDownClick);
    connect(btnAutoCreate, &QPushButton::clicked, this, &TfrmFinancialStmt::btnAutoCreateClick);
    for (QPushButton* b : {btnNew, btnDelete, btnUp, btnDown})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(btnAutoCreate);
    row->addLayout(buttons);

    // The menu entries call the same handlers as the buttons, so both ways follow the same checks.
    addPopup(*DBGrid1, "mnuNew", _("New"), QKeySequence(Qt::CTRL | Qt::Key_Insert),
             [this] { btnNewClick(); });
    addPopup(*DBGrid1, "mnuDelete", _("Delete"), QKeySequence(Qt::CTRL | Qt::Key_Delete),
             [this] { btnDeleteClick(); });
    addPopup(*DBGrid1, "mnuMoveUp", _("Move Up"), QKeySequence(Qt::CTRL | Qt::Key_U),
             [this] { btnUpClick(); });
    addPopup(*DBGrid1, "mnuMoveDown", _("Move Down"), QKeySequence(Qt::CTRL | Qt::Key_D),
             [this] { btnDownClick(); });
    return panel;
}

QWidget* TfrmFinancialStmt::buildProperties() {
    auto* group = new QGroupBox(_("Detail Line Properties"), this);
    group->setObjectName("grpProperties");
    auto* column = new QVBoxLayout(group);
    lblLineHeading = new QLabel(group);
    lblLineHeading->setObjectName("lblLineHeading");
    column->addWidget(lblLineHeading);
    tabProperties = new QTabWidget(group);
    tabProperties->setObjectName("tabProperties");
    column->addWidget(tabProperties, 1);

    auto* accounts = new QWidget;
    auto* accountsColumn = new QVBoxLayout(accounts);
    accountsColumn->addWidget(new QLabel(_("Accounts to include in this detail line:"), accounts));
    gridAccounts = new ui::DBGrid(accounts);
    gridAccounts->setObjectName("gridAccounts");
    gridAccounts->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Cells here are not edited in place: a double click or a typed character opens a picker,
    // which writes the value into the range.
    gridAccounts->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The order matters beyond the display: accountsKey() and gridAccountsEditButtonClick() take
    // columns 0 and 1 as the account numbers and compute the subaccount from column - 1, so column
    // 2 is SubAccount1ID and column 4 is SubAccount3ID.
    gridAccounts->setColumns({{"AccountFrom", _("From"), 70},
                              {"AccountTo", _("To"), 70},
                              {"SubAccount1ID", _("Sub1"), 45, {}, {}, false, "WWWWW"},
                              {"SubAccount2ID", _("Sub2"), 45, {}, {}, false, "WWWWW"},
                              {"SubAccount3ID", _("Sub3"), 45, {}, {}, false, "WWWWW"}});
    gridAccounts->setDataSource(dsFStmtLAc);
    gridAccounts->installEventFilter(this);
    connect(gridAccounts, &QAbstractItemView::doubleClicked, this, [this] { gridAccountsEditButtonClick(); });
    accountsColumn->addWidget(gridAccounts, 1);
    tabProperties->addTab(accounts, _("Accounts"));

    auto* totals = new QWidget;
    auto* totalsColumn = new QVBoxLayout(totals);
    totalsColumn->addWidget(new QLabel(_("Add this detail line to these totals:"), totals));
    gridTotals = new ui::DBGrid(totals);
    gridTotals->setObjectName("gridTotals");
    gridTotals->setSelectionBehavior(QAbstractItemView::SelectItems);
    gridTotals->setColumns({{"TotalLineSeq", _("Total"), 220, Qt::AlignLeft}});
    gridTotals->setDataSource(dsFStmtLTo);
    // TotalLineSeq holds a line's Seq, which the delegate's choices pair with a heading. They come
    // from a callback that queries the lines when called, not from a list fixed while the window
    // is built.
    gridTotals->setItemDelegateForColumn(
        0, new ChoiceDelegate(
               [this] { return totalLineChoices(data_->tblFStmt.database(), data_->stmtID()); }, gridTotals));
    gridTotals->installEventFilter(this);
    totalsColumn->addWidget(gridTotals, 1);
    tabProperties->addTab(totals, _("Totals"));

    // Both grids get the same two entries with the same keys; the flag is captured by value, so
    // each action remembers which grid it serves.
    for (ui::DBGrid* grid : {gridAccounts, gridTotals}) {
        const bool ranges = grid == gridAccounts;
        addPopup(*grid, ranges ? "mnuNewRange" : "mnuNewTotal", _("New"),
                 QKeySequence(Qt::CTRL | Qt::Key_Insert),
                 [this, ranges] { ranges ? newRange() : newLink(); });
        addPopup(*grid, ranges ? "mnuDeleteRange" : "mnuDeleteTotal", _("Delete"),
                 QKeySequence(Qt::CTRL | Qt::Key_Delete),
                 [this, ranges] { ranges ? deleteRange() : deleteLink(); });
    }
    return group;
}

// One QAction serves as both menu entry and shortcut, and the grid owns it. The shortcut works
// only while the grid or a child such as a cell editor has the focus; that lets three grids in one
// window share Ctrl+Ins and Ctrl+Del without ambiguity.
void TfrmFinancialStmt::addPopup(QWidget& grid, const QString& name, const QString& caption,
                                 const QKeySequence& keys, std::function<void()> action) {
    auto* item = new QAction(caption, &grid);
    item->setObjectName(name);
    item->setShortcut(keys);
    item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(item, &QAction::triggered, this, [action = std::move(action)] { action(); });
    grid.addAction(item);
    grid.setContextMenuPolicy(Qt::ActionsContextMenu);
}

void TfrmFinancialStmt::updateCaption() {
    const QString title = editStmtTitle->hasFocus() ? editStmtTitle->text()
                                                    : data_->tblFStmt.fieldByName("StmtTitle").asString();
    setWindowTitle(data_->isNew() && title.isEmpty() ? _("New Financial Statement") : title);
}

void TfrmFinancialStmt::focusMoved(QWidget* from, QWidget* to) {
    // Only moves within the window: a message box taking the focus leaves a
    // refused cell's editor as it is.
    if (from == nullptr || to == nullptr || to->window() != this)
        return;
    // Acts on the grid the focus has just left. A cell editor is a child of its grid, so moving
    // between a grid and its editor is not leaving. Going from the totals to the lines, for
    // example, drops a link that has no total yet; going the other way puts the line grid back on
    // its first column.
    for (ui::DBGrid* grid : {DBGrid1, gridAccounts, gridTotals}) {
        const auto inside = [grid](QWidget* w) { return w == grid || grid->isAncestorOf(w); };
        if (!inside(from) || inside(to))
            continue;
        if (grid == gridTotals)
            data_->dropLinkWithoutTotal();
        else
            selectFirstColumn(*grid);
    }
}

void TfrmFinancialStmt::showInStatementList() {
    // The GL reports window, when open, stands on the saved statement.
    if (auto* reports = qobject_cast<TfrmGLReports*>(ui::windowRegistry().find("frmGLReports")))
        reports->showStatement(data_->stmtID());
}

// Ranges and totals apply to detail lines only, so for other types the heading and both tabs are
// hidden instead of shown empty.
void TfrmFinancialStmt::showLineProperties() {
    const bool detail = data_->currentLineIsDetail();
    lblLineHeading->setText(detail ? data_->tblFStmtLin.fieldByName("LineHeading").asString() : QString());
    lblLineHeading->setVisible(detail);
    tabProperties->setVisible(detail);
}

// The false result is what stops the caller's next step, such as moving the focus to a row that
// was not added or closing the window after a failed save. DesignRefused has its own handler
// because it also names the control to go to; other exceptions only show their message.
bool TfrmFinancialStmt::run(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const DesignRefused& refused) {
        ui::dialogs().error(QString::fromStdString(refused.what()));
        focusOn(refused.focus);
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
    }
    return false;
}

void TfrmFinancialStmt::focusOn(DesignFocus focus) {
    if (focus == DesignFocus::Title)
        return editStmtTitle->setFocus();
    if (focus == DesignFocus::ColumnFormat)
        return cboColumnFormat->setFocus();
    const bool accounts = focus == DesignFocus::Accounts;
    // The tab is switched before the grid gets the focus, since a widget on a hidden page can't
    // take it. Index 0 is Accounts and 1 is Totals, the order in which buildProperties() adds
    // them.
    tabProperties->setCurrentIndex(accounts ? 0 : 1);
    ui::DBGrid& grid = accounts ? *gridAccounts : *gridTotals;
    grid.setFocus();
    selectFirstColumn(grid);
}

// The open cell is committed first; if its value is refused, no line is added and the editor
// stays.
void TfrmFinancialStmt::btnNewClick() {
    if (!commitEditors())
        return;
    if (run([this] { data_->tblFStmtLin.append(); })) {
        DBGrid1->setFocus();
        selectFirstColumn(*DBGrid1);
    }
}

void TfrmFinancialStmt::btnDeleteClick() {
    // A first line still being entered may leave the table empty as far as stored rows go, so a
    // pending row also counts as something to delete.
    if (!data_->tblFStmtLin.isEmpty() || pending(data_->tblFStmtLin))
        run([this] { data_->deleteCurrentLine(); });
}

void TfrmFinancialStmt::btnUpClick() {
    if (commitEditors())
        run([this] { data_->moveCurrentLine(true); });
}

void TfrmFinancialStmt::btnDownClick() {
    if (commitEditors())
        run([this] { data_->moveCurrentLine(false); });
}

void TfrmFinancialStmt::newRange() {
    // The order of the conditions matters: committing may change the line's type, so whether it is
    // a detail line is asked only afterwards, and the append comes last.
    if (commitEditors() && data_->currentLineIsDetail() && run([this] { data_->tblFStmtLAc.append(); })) {
        gridAccounts->setFocus();
        selectFirstColumn(*gridAccounts);
    }
}

void TfrmFinancialStmt::deleteRange() {
    // A range still being inserted has no stored record yet; cancelling the insert removes it.
    if (data_->tblFStmtLAc.state() == engine::DatasetState::Insert)
        return data_->tblFStmtLAc.cancel();
    if (!data_->tblFStmtLAc.isEmpty())
        run([this] { data_->tblFStmtLAc.deleteRecord(); });
}

void TfrmFinancialStmt::newLink() {
    if (commitEditors() && data_->currentLineIsDetail() && run([this] {
            // Settles the link being entered before the next one is appended. Both steps share one
            // run(), so a refusal of the first also prevents the append.
            data_->postOrDropLink();
            data_->tblFStmtLTo.append();
        })) {
        gridTotals->setFocus();
        selectFirstColumn(*gridTotals);
    }
}

void TfrmFinancialStmt::deleteLink() {
    if (data_->tblFStmtLTo.state() == engine::DatasetState::Insert)
        return data_->tblFStmtLTo.cancel();
    if (!data_->tblFStmtLTo.isEmpty())
        run([this] { data_->tblFStmtLTo.deleteRecord(); });
}

void TfrmFinancialStmt::btnAutoCreateClick() {
    if (!commitEditors())
        return;
    // Shows the wait cursor only while the dialog is built and placed. It has to be gone before
    // runModal(), which waits for the user.
    std::optional<ui::WaitCursor> wait(std::in_place);
    TfrmFinancialStmtAuto dialog(this, cboColumnFormat->currentText());
    dialog.adjustSize();
    // Centres the dialog on this window, using the size adjustSize() has just set. With the window
    // at (100, 100) sized 800 x 600 the centre is (499, 399); a 300 x 200 dialog has its own
    // centre at (149, 99) and moves to (350, 300).
    dialog.move(geometry().center() - dialog.rect().center());
    wait.reset();
    if (ui::dialogs().runModal(dialog) != QDialog::Accepted)
        return;
    // Kept even if the user then declines to replace the lines. The question comes only when there
    // are lines to lose.
    AutoIncomeStatement = dialog.incomeStatement();
    if (data_->hasLines() &&
        ui::dialogs().okCancel(_("AutoCreate will replace previous statement lines.")) != ui::Answer::Ok)
        return;
    ui::WaitCursor busy;
    run([this] {
        // Brings header input that is still only in the controls into the record before the lines
        // are created. A value refused here stops the creation through run().
        dsFStmt->updateRecord();
        data_->autoCreate(AutoIncomeStatement);
    });
}

// Stops at the first grid that refuses its cell, leaving that editor open and the later grids
// uncommitted. Callers must give up on false.
bool TfrmFinancialStmt::commitEditors() {
    for (ui::DBGrid* grid : {DBGrid1, gridAccounts, gridTotals})
        if (!grid->commitEditor())
            return false;
    return true;
}

// Cell editors go first, then the header controls, then the data object, so that save() sees all
// input. False means the window has to stay open.
bool TfrmFinancialStmt::save() {
    return commitEditors() && run([this] {
               dsFStmt->updateRecord();
               data_->save();
           });
}

bool TfrmFinancialStmt::restore() {
    // Without a pending header there is nothing to put back, which counts as success, so Cancel
    // can close.
    if (!data_->headerPending())
        return true;
    ui::WaitCursor wait;
    return run([this] { data_->restore(); });
}

bool TfrmFinancialStmt::btnOKClick() {
    if (!save())
        return false;
    if (data_->HeaderSaved)
        showInStatementList();
    // Set before close(), because close() calls closeEvent() at once, which would otherwise ask
    // about changes already dealt with.
    closingDone_ = true;
    close();
    return true;
}

void TfrmFinancialStmt::btnCancelClick() {
    // If the restore fails, run() has shown the message and the window stays open.
    if (!restore())
        return;
    closingDone_ = true;
    close();
}

void TfrmFinancialStmt::btnHelpClick() {
    ui::dialogs().information(_("Help is not available (context %1).").arg(kHelpContext));
}

void TfrmFinancialStmt::closeEvent(QCloseEvent* event) {
    if (closingDone_)
        return event->accept();
    // Brings text still in the header controls into the record, so that anythingPending() below
    // also counts a title just typed.
    try {
        dsFStmt->updateRecord();
    } catch (const std::exception&) {
        // A value the field refuses still counts as a change to ask about.
    }
    // Hands over the state and the two ways out, saving and restoring; the helper settles the
    // event.
    ui::closeEntryWindow(
        *this, *event,
        {data_->anythingPending(), data_->untouchedNew(), [this] { return save(); }, [this] { restore(); }});
}

void TfrmFinancialStmt::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The size doubles as a mark that the first showing is over, so later showings keep the size
    // the user gave the window.
    if (firstSize_.isValid())
        return;
    // Each grid shows its columns whole, with room for the row marks and a scroll bar.
    for (ui::DBGrid* grid : {DBGrid1, gridAccounts, gridTotals})
        grid->setMinimumWidth(grid->columnsWidth() + grid->verticalHeader()->width() +
                              grid->verticalScrollBar()->sizeHint().width() + 2 * grid->frameWidth());
    adjustSize();
    // showGrid() is a bool and adds one pixel for the grid line. With a section size of 24 a row
    // takes 25, so 16 rows and a header of 25 want 425; a viewport 300 high makes the window grow
    // by 125.
    const int rowHeight = DBGrid1->verticalHeader()->defaultSectionSize() + DBGrid1->showGrid();
    const int wanted = kShownLines * rowHeight + DBGrid1->horizontalHeader()->height();
    if (DBGrid1->viewport()->height() < wanted)
        resize(width(), height() + wanted - DBGrid1->viewport()->height());
    memoNotes->setFixedHeight(editStmtTitle->sizeHint().height() + cboColumnFormat->sizeHint().height() + 6);
    // Recorded last, after all the adjustments above, as this is the size the button panel's
    // callback returns to.
    firstSize_ = size();
}

}  // namespace vorlix::ledger_reports

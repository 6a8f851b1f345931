/*
 * Runs the wizard window through three pages, of which one is visible at a time: the report list,
 * the custom statements and the options. The visible page is itself the state that Next and Back
 * act on. The chosen period lives in the GLPeriod, GLYear, GLPeriodTo and GLYearTo members; the
 * edits only display it and write to it once their text has been validated. On the last page Next
 * checks everything, gathers the choices into a GLReportRun and hands it to launchGLReport.
 */
#include "ledger_reports/wizard/GLReportsForm.h"

#include "engine/Field.h"
#include "engine/Query.h"
#include "ledger/inquiry/AccountChoiceEvents.h"
#include "ledger/inquiry/GLFilterSubAccountList.h"
#include "ledger/inquiry/GLWizardRows.h"
#include "ledger_reports/wizard/GLReportLaunch.h"
#include "ledger_reports/wizard/StatementDelete.h"
#include "report/output/PreviewForm.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "shell/mainwindow/VorlixForm.h"
#include "shell/services/LookUpsData.h"
#include "shell/services/PeriodRangeEdits.h"
#include "shell/services/ReportPrinting.h"
#include "ui/controls/DBGrid.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"
#include "ui/pickers/Pickers.h"
#include "ui/windows/EventActions.h"
#include "ui/windows/LeaveCheck.h"
#include "ui/windows/WindowRegistry.h"
#include "ui/windows/WizardButtons.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace vorlix::ledger_reports {

namespace {

using Item = GLReportItem;

QPushButton* button(const QString& caption, const char* name, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

engine::Database& database() {
    return shell::shell().database();
}

// Today's last completed fiscal period under the company's year-end month.
ledger::FiscalPeriod companyDefaultPeriod() {
    // Without an open company record the year-end month is passed on as 0.
    engine::Table& company = shell::shell().tblCompany();
    const int yearEnd = company.active() && !company.isEmpty()
                            ? ledger::CompanyPeriods::read(company).yearEndMonth
                            : 0;
    return defaultReportPeriod(QDate::currentDate(), yearEnd);
}

// Gives 0 when no company record is available, which makes checksPass ask its later-year question
// for every positive year.
int companyFiscalYear() {
    engine::Table& company = shell::shell().tblCompany();
    return company.active() && !company.isEmpty() ? ledger::CompanyPeriods::read(company).fiscalYear : 0;
}

// Decides whether the AutoForex box is shown: it takes at least two currencies.
int currencyCount() {
    engine::Query q(database());
    q.sql = {"SELECT COUNT(*) FROM Currency"};
    q.open();
    return int(q.field(0).asInteger());
}

}  // namespace

// The table is opened before the pages are built, because the statement grid is attached to its
// data source. All three pages go into one layout; FormShow then hides two of them.
TfrmGLReports::TfrmGLReports(QWidget* parent)
    : QWidget(parent, Qt::Window), tblFStmt(database(), "FStmt"), dsFStmt(new ui::DataSource(this)) {
    setObjectName("frmGLReports");
    setWindowTitle(_("GL Reports"));
    tblFStmt.name = "tblFStmt";
    tblFStmt.setIndexName("StmtTitle1");
    tblFStmt.open();
    // Joined only once open: a table that fails to open leaves no source on it.
    dsFStmt->setDataset(&tblFStmt);

    auto* layout = new QVBoxLayout(this);
    pnlReports = buildReportsPage();
    pnlStatements = buildStatementsPage();
    pnlOptions = buildOptionsPage();
    for (QWidget* page : {pnlReports, pnlStatements, pnlOptions})
        layout->addWidget(page);

    const ui::WizardButtons wizard = ui::makeWizardButtons(
        *this, {[this] { btnBackClick(); }, [this] { btnNextClick(); }, [this] { btnCancelClick(); }});
    btnBack = wizard.btnBack;
    btnNext = wizard.btnNext;
    btnCancel = wizard.btnCancel;
    layout->addLayout(wizard.bar);
}

// Members are destroyed before the base class deletes the child widgets, so the data source, being
// a child, would otherwise still point at a table that is gone.
TfrmGLReports::~TfrmGLReports() {
    dsFStmt->setDataset(nullptr);  // the table goes before the child widgets
}

QWidget* TfrmGLReports::buildReportsPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(_("Choose a report."), page));
    lboReports = new QListWidget(page);
    lboReports->setObjectName("lboReports");
    // Rows are added in enum order because item() turns the selected row number straight back into
    // a GLReportItem.
    for (int i = 0; i < kGLReportItemCount; ++i)
        lboReports->addItem(_(itemText(GLReportItem(i))));
    layout->addWidget(lboReports);
    connect(lboReports, &QListWidget::itemDoubleClicked, this, [this] { btnNextClick(); });
    ui::onEnterKey(*lboReports, [this] { btnNextClick(); });
    return page;
}

QWidget* TfrmGLReports::buildStatementsPage() {
    auto* page = new QWidget(this);
    auto* layout = new QGridLayout(page);
    layout->addWidget(new QLabel(_("Choose a custom financial statement."), page), 0, 0, 1, 2);
    grdFStmt = new ui::DBGrid(page);
    grdFStmt->setObjectName("grdFStmt");
    grdFStmt->setDataSource(dsFStmt);
    grdFStmt->setColumns({{.fieldName = "StmtTitle", .title = _("Title"), .width = 250, .stretch = true}});
    grdFStmt->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdFStmt->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(grdFStmt, 1, 0, 4, 1);
    btnNew = button(_("Ne&w"), "btnNew", page);
    btnEdit = button(_("&Edit"), "btnEdit", page);
    btnDelete = button(_("&Delete"), "btnDelete", page);
    // The grid spans rows 1 to 4 and the buttons take 1 to 3; the stretch on row 4 keeps the
    // buttons together at the top.
    int row = 1;
    for (QPushButton* b : {btnNew, btnEdit, btnDelete})
        layout->addWidget(b, row++, 1);
    layout->setRowStretch(4, 1);
    connect(btnNew, &QPushButton::clicked, this, &TfrmGLReports::btnNewClick);
    connect(btnEdit, &QPushButton::clicked, this, &TfrmGLReports::btnEditClick);
    connect(btnDelete, &QPushButton::clicked, this, &TfrmGLReports::btnDeleteClick);
    grdFStmt->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The context menu and the buttons share their handlers, so the two always do the same thing.
    const std::pair<QString, void (TfrmGLReports::*)()> actions[] = {
        {_("New"), &TfrmGLReports::btnNewClick},
        {_("Edit"), &TfrmGLReports::btnEditClick},
        {_("Delete"), &TfrmGLReports::btnDeleteClick}};
    for (const auto& [text, handler] : actions) {
        auto* action = new QAction(text, grdFStmt);
        connect(action, &QAction::triggered, this, handler);
        grdFStmt->addAction(action);
    }
    // Item views receive mouse events on their viewport, so the double click is watched there,
    // while keys are watched on the grid itself.
    ui::onDoubleClick(*grdFStmt->viewport(), [this] { btnNextClick(); });
    ui::onEnterKey(*grdFStmt, [this] { btnNextClick(); });
    return page;
}

// Builds the rows of every report at once and gathers the report-specific ones into accountRow_
// and statementRows_, which showOptions shows or hides as groups. A new row for one kind of report
// must join its list or it will appear for all.
QWidget* TfrmGLReports::buildOptionsPage() {
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    lblReportTitle = new QLabel(page);
    lblReportTitle->setObjectName("lblReportTitle");
    QFont titleFont = lblReportTitle->font();
    titleFont.setBold(true);
    lblReportTitle->setFont(titleFont);
    grid->addWidget(lblReportTitle, 0, 0, 1, 2);

    // The order period, year, period to, year to is fixed by the helper, and the four named
    // pointers below depend on it.
    periodEdits_ = ledger::addPeriodRangeRow(*grid, 1, *page, *this);
    editGLPeriod = periodEdits_[0];
    editGLYear = periodEdits_[1];
    editGLPeriodTo = periodEdits_[2];
    editGLYearTo = periodEdits_[3];

    // The three lists take rows 2 to 4, which is why the account row starts at 5.
    cboSubAccount = ledger::addSubAccountRows(*grid, 2, *page, *this);

    pnlAccount = new QWidget(page);
    auto* accountRow = new QHBoxLayout(pnlAccount);
    accountRow->setContentsMargins(0, 0, 0, 0);
    editGLAccount = new QLineEdit(pnlAccount);
    editGLAccount->setObjectName("editGLAccount");
    editGLAccount->setFixedWidth(ui::scaled(80, shell::ScreenScale));
    editAccountName = new QLineEdit(pnlAccount);
    editAccountName->setObjectName("editAccountName");
    editAccountName->setMinimumWidth(ui::scaled(220, shell::ScreenScale));
    btnGLAccount = button("...", "btnGLAccount", pnlAccount);
    btnGLAccount->setFixedWidth(ui::scaled(24, shell::ScreenScale));
    // Both edits are read-only so that number, name and GLAccountID change only together; the
    // event filter turns input on them into a call of the picker.
    for (QLineEdit* e : {editGLAccount, editAccountName}) {
        e->setReadOnly(true);
        e->installEventFilter(this);
        accountRow->addWidget(e);
    }
    accountRow->addWidget(btnGLAccount);
    accountRow->addStretch();
    connect(btnGLAccount, &QPushButton::clicked, this, [this] { btnGLAccountClick(); });
    auto* lblAccount = new QLabel(_("Account:"), page);
    grid->addWidget(lblAccount, 5, 0);
    grid->addWidget(pnlAccount, 5, 1);
    accountRow_ = {lblAccount, pnlAccount};

    cboColumnFormat = new QComboBox(page);
    cboColumnFormat->setObjectName("cboColumnFormat");
    cboColumnFormat->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    memoFStmtNotes = new QPlainTextEdit(page);
    memoFStmtNotes->setObjectName("memoFStmtNotes");
    // Tab moves on to the next control instead of typing a tab into the notes.
    memoFStmtNotes->setTabChangesFocus(true);
    memoFStmtNotes->setFixedHeight(memoFStmtNotes->fontMetrics().lineSpacing() * 3 + 12);
    auto* checks = new QWidget(page);
    auto* checkRow = new QHBoxLayout(checks);
    checkRow->setContentsMargins(0, 0, 0, 0);
    chkAutoForex = new QCheckBox(_("AutoForex"), checks);
    chkValidate = new QCheckBox(_("Validate"), checks);
    chkAccountDetail = new QCheckBox(QString::fromUtf8("Detalle de Cuentas"), checks);
    chkAutoForex->setObjectName("chkAutoForex");
    chkValidate->setObjectName("chkValidate");
    chkAccountDetail->setObjectName("chkAccountDetail");
    for (QCheckBox* box : {chkAutoForex, chkValidate, chkAccountDetail})
        checkRow->addWidget(box);
    checkRow->addStretch();
    auto* lblFormat = new QLabel(_("Format:"), page);
    auto* lblNotes = new QLabel(_("Notes:"), page);
    grid->addWidget(lblFormat, 6, 0);
    grid->addWidget(cboColumnFormat, 6, 1, Qt::AlignLeft);
    grid->addWidget(lblNotes, 7, 0, Qt::AlignTop);
    grid->addWidget(memoFStmtNotes, 7, 1);
    grid->addWidget(checks, 8, 1);
    // The check boxes are listed through their container, which leaves their own hidden state to
    // showStatementOptions.
    statementRows_ = {lblFormat, cboColumnFormat, lblNotes, memoFStmtNotes, checks};
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(9, 1);
    return page;
}

// With no row selected the list reports -1, which is taken as the first report.
GLReportItem TfrmGLReports::item() const {
    return GLReportItem(std::max(lboReports->currentRow(), 0));
}

// Spontaneous show events come from the window system, for example when a minimised window is
// restored. Resetting on those would throw away what the user had chosen.
void TfrmGLReports::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

// Puts the wizard back to its starting state each time the program shows it, so a window that was
// closed and shown again keeps no old filters, account or period.
void TfrmGLReports::FormShow() {
    pnlReports->show();
    pnlStatements->hide();
    pnlOptions->hide();
    btnBack->setEnabled(false);
    btnNext->setText(_("&Next >"));
    lboReports->setCurrentRow(0);
    lboReports->setFocus();

    for (ledger::GLFilterSubAccountList* list : cboSubAccount)
        list->setSubAccountId(0);
    setAccount(0, {}, {});
    chkAutoForex->setChecked(false);
    chkValidate->setChecked(true);
    chkAccountDetail->setChecked(false);

    tblFStmt.refresh();
    tblFStmt.first();

    const ledger::FiscalPeriod period = companyDefaultPeriod();
    GLPeriod = period.period;
    GLYear = period.year;
    // 0 stands for "not entered" in both To values.
    GLPeriodTo = GLYearTo = 0;
    showStoredPeriod();
    adjustSize();
}

// Reached from the button, the Enter key and a double click alike. Errors from the database or a
// report are caught here and shown as a message, because an exception must not travel through Qt's
// event handling.
void TfrmGLReports::btnNextClick() {
    try {
        if (pnlReports->isVisible()) {
            const Item chosen = item();
            if (chosen == Item::Charts) {
                // Tested before anything is closed, so that the wizard stays open on its first
                // page if the charts window cannot be had.
                if (!ui::windowRegistry().hasWindow("frmGLCharts")) {
                    ui::dialogs().error(_("The %1 window is not available.").arg(_(itemText(chosen))));
                    return;
                }
                if (shell::frmVorlix)
                    shell::frmVorlix->mnuGLChartsClick();
                close();
                return;
            }
            pnlReports->hide();
            btnBack->setEnabled(true);
            if (chosen == Item::CustomStatements) {
                pnlStatements->show();
                grdFStmt->setFocus();
                adjustSize();
                return;
            }
            showOptions(false);
        } else if (pnlStatements->isVisible()) {
            // With no statement to choose, Next does nothing and the page stays.
            if (!hasStatement())
                return;
            pnlStatements->hide();
            showOptions(true);
        } else {
            preview();
        }
    } catch (const std::exception& e) {
        ui::dialogs().error(QString::fromUtf8(e.what()));
    }
}

// Expects the caller to have hidden the previous page. For a custom statement the title is that of
// the current table record, so the record must already be the chosen one.
void TfrmGLReports::showOptions(bool customStatement) {
    pnlOptions->show();
    btnNext->setText(_("&Preview"));
    lblReportTitle->setText(customStatement ? tblFStmt.fieldByName("StmtTitle").asString()
                                            : _(itemText(item())));
    // Relies on the enum order: the two ledger reports and the trial balance are values 0 to 2,
    // and everything after them is a statement.
    const bool ledgerReport = int(item()) <= int(Item::TrialBalance);
    for (QWidget* w : accountRow_)
        w->setVisible(ledgerReport);
    for (QWidget* w : statementRows_)
        w->setVisible(!ledgerReport);
    if (!ledgerReport)
        showStatementOptions(customStatement);
    // Writes the members back into the edits, so text that was typed but never accepted disappears
    // when the page is opened again.
    showStoredPeriod();
    editGLPeriod->setFocus();
    adjustSize();
}

void TfrmGLReports::showStatementOptions(bool customStatement) {
    chkAutoForex->setVisible(currencyCount() >= 2);
    chkValidate->setVisible(customStatement);
    chkAccountDetail->setVisible(customStatement);
    // A standard statement has no record of its own, so it starts with the first format of its
    // family and empty notes on each visit to the page.
    if (!customStatement) {
        cboColumnFormat->clear();
        cboColumnFormat->addItems(item() == Item::BalanceSheet ? balanceFormats() : netChangeFormats());
        cboColumnFormat->setCurrentIndex(0);
        memoFStmtNotes->clear();
        return;
    }
    memoFStmtNotes->setPlainText(tblFStmt.fieldByName("Notes").asString());
    const QString stored = tblFStmt.fieldByName("ColumnFormat").asString();
    // The stored format decides which family is offered. The list is only replaced when a family
    // was recognised.
    if (const std::optional<QStringList> formats = formatsFor(stored)) {
        cboColumnFormat->clear();
        cboColumnFormat->addItems(*formats);
    }
    // The match is by text. A stored name that is not in the list gives -1, which leaves nothing
    // selected.
    cboColumnFormat->setCurrentIndex(cboColumnFormat->findText(stored));
}

// Goes back one page: from the options to the statements for a custom one, otherwise to the report
// list. A successful preview also ends here, so the user can pick the next report at once.
void TfrmGLReports::btnBackClick() {
    if (pnlOptions->isVisible()) {
        pnlOptions->hide();
        btnNext->setText(_("&Next >"));
        if (item() == Item::CustomStatements) {
            pnlStatements->show();
            grdFStmt->setFocus();
            adjustSize();
            return;
        }
    }
    pnlStatements->hide();
    pnlReports->show();
    lboReports->setFocus();
    btnBack->setEnabled(false);
    adjustSize();
}

void TfrmGLReports::btnCancelClick() {
    for (QLineEdit* e : periodEdits_)
        if (e->hasFocus())
            editEnter(e);  // the stored value back, so that leaving it refuses nothing
    close();
}

void TfrmGLReports::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Alt)
        return;  // alone, it would only move the focus to nothing
    if (!ui::wizardKey(
            *event, [this] { btnCancelClick(); }, [this] { btnNextClick(); }))
        QWidget::keyPressEvent(event);
}

// The period and year edits show their stored value while focused and are
// validated when left; the account edits open the picker; Delete empties a
// sub-account list or the account.
bool TfrmGLReports::eventFilter(QObject* watched, QEvent* event) {
    auto* lineEdit = qobject_cast<QLineEdit*>(watched);
    const bool periodEdit = lineEdit && std::find(periodEdits_.begin(), periodEdits_.end(), lineEdit) != periodEdits_.end();
    // While validating_ is set, focus events are left alone. Otherwise the focus that refuse()
    // gives back to an edit would replace the rejected text with the stored value.
    if (periodEdit && event->type() == QEvent::FocusIn && !validating_) {
        editEnter(lineEdit);
    } else if (periodEdit && event->type() == QEvent::FocusOut && !validating_) {
        // Cancel leaves the stored value as it is.
        if (shell::focusMovesWithin(event) && QApplication::focusWidget() != btnCancel)
            ui::checkOnLeaving(*event, [this, lineEdit] { validate(lineEdit); });
    } else if (ledger::accountChoiceEvent(
                   watched, event, lineEdit && !periodEdit, [this](QChar key) { btnGLAccountClick(key); },
                   [this] { setAccount(0, {}, {}); })) {
        // Reporting the event as handled keeps the widget from acting on it a second time.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Shows the form in which the value is typed: 2024 becomes "24" and 2005 becomes "05", padded to
// two digits. A To value of 0 shows as an empty edit.
void TfrmGLReports::editEnter(QLineEdit* e) {
    if (e == editGLPeriod)
        e->setText(QString::number(GLPeriod));
    else if (e == editGLYear)
        e->setText(QString("%1").arg(GLYear % 100, 2, 10, QChar('0')));
    else if (e == editGLPeriodTo)
        e->setText(GLPeriodTo ? QString::number(GLPeriodTo) : QString());
    else if (e == editGLYearTo)
        e->setText(GLYearTo ? QString("%1").arg(GLYearTo % 100, 2, 10, QChar('0')) : QString());
    // With everything selected, the first key typed replaces the old value.
    e->selectAll();
}

// The stored values, years with four digits, a To value of 0 as an empty edit.
void TfrmGLReports::showStoredPeriod() {
    editGLPeriod->setText(QString::number(GLPeriod));
    editGLYear->setText(QString::number(GLYear));
    editGLPeriodTo->setText(GLPeriodTo ? QString::number(GLPeriodTo) : QString());
    editGLYearTo->setText(GLYearTo ? QString::number(GLYearTo) : QString());
}

// Each of the four checks writes its member only when the text is accepted, so after a refusal the
// stored period is still the last good one. The last return takes whatever edit is left, so only
// the four period edits may be passed in.
bool TfrmGLReports::validate(QLineEdit* e) {
    if (e == editGLPeriod)
        return ValidatePeriodEdit();
    if (e == editGLYear)
        return ValidateYearEdit();
    if (e == editGLPeriodTo)
        return ValidatePeriodToEdit();
    return ValidateYearToEdit();
}

void TfrmGLReports::refuse(QLineEdit* e, const QString& message) {
    // The flag goes up before the focus moves and stays up until the message is closed. Moving the
    // focus and opening a dialog both cause focus events, which would otherwise start another
    // validation inside this one.
    validating_ = true;
    e->setFocus();
    e->selectAll();
    ui::dialogs().error(message);
    validating_ = false;
}

bool TfrmGLReports::ValidatePeriodEdit() {
    const std::optional<int> period = typedPeriod(editGLPeriod->text());
    if (!period) {
        refuse(editGLPeriod, periodMessage());
        return false;
    }
    GLPeriod = *period;
    return true;
}

bool TfrmGLReports::ValidateYearEdit() {
    const std::optional<int> year = typedYear(editGLYear->text());
    if (!year) {
        refuse(editGLYear, yearMessage());
        return false;
    }
    GLYear = *year;
    // Replaces the typed digits by the full year, so the user sees which century was taken: 17
    // turns into 2017.
    editGLYear->setText(QString::number(GLYear));
    return true;
}

bool TfrmGLReports::ValidatePeriodToEdit() {
    // Emptying Period To gives up the whole range, so Year To is cleared with it; a Year To on its
    // own would have no meaning.
    if (editGLPeriodTo->text().trimmed().isEmpty()) {
        GLPeriodTo = GLYearTo = 0;
        editGLYearTo->clear();
        return true;
    }
    const std::optional<int> period = typedPeriod(editGLPeriodTo->text());
    if (!period) {
        refuse(editGLPeriodTo, periodToMessage());
        return false;
    }
    GLPeriodTo = *period;
    // Saves typing the year twice. For a ledger report a Year To that is already there stays; for
    // the others it is overwritten with the start year.
    if (periodToSetsYearTo(item(), GLYearTo)) {
        GLYearTo = GLYear;
        editGLYearTo->setText(editGLYear->text());
    }
    return true;
}

bool TfrmGLReports::ValidateYearToEdit() {
    // Blank means not entered, which differs from a wrong year: it is stored as 0 and accepted.
    if (editGLYearTo->text().trimmed().isEmpty()) {
        GLYearTo = 0;
        return true;
    }
    const std::optional<int> year = typedYear(editGLYearTo->text());
    if (!year) {
        refuse(editGLYearTo, yearMessage());
        return false;
    }
    GLYearTo = *year;
    editGLYearTo->setText(QString::number(GLYearTo));
    return true;
}

// The checks run in a fixed order and stop at the first failure, after which the options page is
// still open. The focused edit is validated before the range is examined, because
// checkReportPeriod works on the stored members and not on the texts.
bool TfrmGLReports::checksPass() {
    if (!shell::printerReady())
        return false;
    for (QLineEdit* e : periodEdits_)
        if (e->hasFocus() && !validate(e))
            return false;  // Enter checks the edit it was typed in
    // An open drop-down list is closed first, so that it does not stay above a message or the
    // preview.
    for (ledger::GLFilterSubAccountList* list : cboSubAccount)
        list->hidePopup();
    if (const auto refusal = checkReportPeriod(item(), {GLPeriod, GLYear, GLPeriodTo, GLYearTo})) {
        refuse(refusal->focus == PeriodEdit::PeriodTo ? editGLPeriodTo : editGLYearTo, refusal->message);
        return false;
    }
    // With a company fiscal year of 2024, a start year of 2025 asks for confirmation while 2024 or
    // 2023 goes straight on. Declining returns to the year edit.
    if (companyFiscalYear() < GLYear &&
        ui::dialogs().okCancel(laterYearWarning(), ui::Answer::Ok, _("Warning")) != ui::Answer::Ok) {
        // The flag keeps the focus change from running editEnter, so the year stays visible with
        // its four digits.
        validating_ = true;
        editGLYear->setFocus();
        validating_ = false;
        return false;
    }
    return true;
}

// Collects the choices into a plain structure, so the run does not depend on the widgets.
// Statement id and title are read from the current table record only for a custom statement.
void TfrmGLReports::preview() {
    if (!checksPass())
        return;
    GLReportRun run;
    run.item = item();
    run.period = {GLPeriod, GLYear, GLPeriodTo, GLYearTo};
    run.filters = filters();
    if (run.item == Item::CustomStatements) {
        run.stmtID = int(tblFStmt.fieldByName("StmtID").asInteger());
        run.stmtTitle = tblFStmt.fieldByName("StmtTitle").asString();
        run.validate = chkValidate->isChecked();
        run.accountDetail = chkAccountDetail->isChecked();
    }
    // Set for every item; the ledger reports and the trial balance do not read it.
    run.columnFormat = cboColumnFormat->currentText();
    const QString notes = memoFStmtNotes->toPlainText();
    // Splitting an empty text would give a list with one empty line, so no notes become an empty
    // list instead.
    run.notes = notes.isEmpty() ? QStringList() : notes.split('\n');
    // A box that was hidden for lack of a second currency counts as off even if it is still
    // ticked. isHidden looks at the box itself and not at whether its parents are visible.
    run.autoForex = !chkAutoForex->isHidden() && chkAutoForex->isChecked();
    report::TfrmPreview* shown = nullptr;
    {
        // The inner block ends the wait cursor before the wizard changes its page.
        ui::WaitCursor hourglass;
        shown = launchGLReport(database(), run, this);
    }
    // Without a preview the options page stays as it is, so the user can correct a choice and try
    // again.
    if (shown)
        btnBackClick();
}

// The account is included even when its row is hidden for a statement; the statement run leaves it
// unused. Names come from the texts on screen and ids from the selections behind them.
ReportFilters TfrmGLReports::filters() const {
    ReportFilters chosen;
    for (int i = 0; i < 3; ++i) {
        chosen.subAccountID[i] = int(cboSubAccount[size_t(i)]->subAccountId());
        chosen.subAccountName[i] = cboSubAccount[size_t(i)]->currentText();
    }
    chosen.accountID = GLAccountID;
    chosen.account = editGLAccount->text();
    chosen.accountName = editAccountName->text();
    return chosen;
}

// Id and texts must change together: the SQL filter uses the id, the caption the texts. An id of 0
// with empty texts means no account.
void TfrmGLReports::setAccount(int id, const QString& number, const QString& name) {
    GLAccountID = id;
    editGLAccount->setText(number);
    editAccountName->setText(name);
}

void TfrmGLReports::btnGLAccountClick(QChar firstKey) {
    // Read before the picker opens, since the picker takes the focus. It decides whether accounts
    // are listed by name or by number, and which edit gets the focus back.
    const bool nameFocused = editAccountName->hasFocus();
    ui::PickRequest request;
    request.kind = "GLAccount";
    request.currentId = GLAccountID ? QVariant(GLAccountID) : QVariant();
    request.firstKey = firstKey.isNull() ? QString() : QString(firstKey);
    request.caption = _("GL Account");
    request.order = nameFocused ? "AccountName1" : "GLAccount";
    // Closing the picker without a choice keeps the present account.
    if (const std::optional<QVariant> chosen = ui::pick(request, ui::globalRect(*editGLAccount));
        chosen && !chosen->isNull()) {
        engine::Query account(database());
        account.sql = {"SELECT GLAccount, AccountName FROM GLAccnt WHERE GLAccountID = :id"};
        account.setParam("id", *chosen);
        account.open();
        // If the chosen account is no longer found, the former one stays.
        if (!account.eof())
            setAccount(chosen->toInt(), account.fieldByName("GLAccount").asString(),
                       account.fieldByName("AccountName").asString());
    }
    QLineEdit* focus = nameFocused ? editAccountName : editGLAccount;
    focus->setFocus();
    focus->selectAll();
}

// The refresh comes first so that a statement stored since the last read can be found by its id.
void TfrmGLReports::showStatement(int stmtID) {
    tblFStmt.refresh();
    tblFStmt.locate({"StmtID"}, {stmtID});
}

// Guards the places that read fields of the current record, which needs an open table with at
// least one row.
bool TfrmGLReports::hasStatement() {
    return tblFStmt.active() && !tblFStmt.isEmpty();
}

void TfrmGLReports::btnNewClick() {
    grdFStmt->setFocus();
    // Id 0 asks for a new document, as opposed to the id of an existing one in btnEditClick.
    ui::windowRegistry().openDocument("FinancialStmt", 0);
}

void TfrmGLReports::btnEditClick() {
    // With nothing to edit, Edit acts as New.
    if (!hasStatement()) {
        btnNewClick();
        return;
    }
    ui::windowRegistry().openDocument("FinancialStmt", tblFStmt.fieldByName("StmtID").asInteger());
}

void TfrmGLReports::btnDeleteClick() {
    if (!hasStatement())
        return;
    // The title is read before the question, so the user confirms the statement by name.
    const QString title = tblFStmt.fieldByName("StmtTitle").asString();
    if (ui::dialogs().okCancel(_("Delete statement ") + "'" + title + "'" + "?", ui::Answer::Ok) != ui::Answer::Ok)
        return;
    // A failed delete is reported here and does not leave the handler, so the refresh below runs
    // either way and the grid shows what the table really holds.
    try {
        ui::WaitCursor hourglass;
        deleteStatement(database(), int(tblFStmt.fieldByName("StmtID").asInteger()));
    } catch (const std::exception& e) {
        ui::dialogs().error(QString::fromUtf8(e.what()));
    }
    tblFStmt.refresh();
}

}  // namespace vorlix::ledger_reports

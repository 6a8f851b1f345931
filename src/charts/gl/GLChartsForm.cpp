/*
 * Runs the GL charts wizard: a list of charts, an options page and Preview, which checks the
 * choices, builds the chart and shows it. The period and year edits are only a view of the numbers
 * in `options`: entering one shows the stored value, leaving it checks and stores the text. The
 * flag `validating_` switches both off while the form itself moves the focus or closes. Preview
 * gathers the other choices straight from the widgets and lets `options` complete the request.
 */
#include "charts/gl/GLChartsForm.h"

#include "charts/SalesChartForm.h"
#include "charts/gl/GLAccountChart.h"
#include "charts/gl/GLIncomeChart.h"
#include "charts/gl/GLRevExpChart.h"
#include "charts/gl/GLTopExpensesChart.h"
#include "engine/Field.h"
#include "ledger/accounts/GLAccountSearchForm.h"
#include "ledger/inquiry/AccountChoiceEvents.h"
#include "ledger/inquiry/GLFilterSubAccountList.h"
#include "ledger/inquiry/GLWizardRows.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "shell/mainwindow/VorlixForm.h"
#include "shell/services/LookUpsData.h"
#include "shell/services/PeriodRangeEdits.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Translate.h"
#include "ui/windows/EventActions.h"
#include "ui/windows/LeaveCheck.h"
#include "ui/windows/WizardButtons.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorlix::charts {

namespace {

// The chart names stand in Spanish in every language.
const char* const kChartNames[] = {"Ingreso por Periodo",
                                   "Ingreso por Año",
                                   "Ganancias, Gastos, Ingreso por Periodo",
                                   "Ganancias, Gastos, Ingreso por Año",
                                   "Cuenta por Periodo",
                                   "Cuenta por Año",
                                   "Top Gastos"};

QPushButton* button(const QString& caption, const char* name, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

// The width leaves room for two characters more than may be typed.
QLineEdit* edit(const char* name, int characters, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(characters);
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(characters + 2, '0')) + 12);
    return e;
}

// The period and year charts' builders.
using Builder = ChartContent (*)(engine::Database&, const GLChartRequest&);

// TopExpenses would fall to the default here, but preview calls its builder directly because that
// one also takes the rank window.
Builder builderOf(GLChart chart) {
    switch (chart) {
        case GLChart::IncomeByPeriod:
        case GLChart::IncomeByYear:
            return buildGLIncomeChart;
        case GLChart::RevExpByPeriod:
        case GLChart::RevExpByYear:
            return buildGLRevExpChart;
        case GLChart::AccountByPeriod:
        case GLChart::AccountByYear:
        default:
            return buildGLAccountChart;
    }
}

}  // namespace

TfrmGLCharts::TfrmGLCharts(QWidget* parent) : ChartWizard(parent, "frmGLCharts") {
    // The names must stand in the order of GLChart, since showOptions and choices cast the list's
    // current row to that enum.
    QStringList charts;
    for (const char* name : kChartNames)
        charts << QString::fromUtf8(name);
    buildChartList(charts);
    placeOptionsAndButtons(buildOptionsPage());

    // Translates the widgets built so far, so it must come after both pages are built and before
    // the fixed Spanish texts, which it could otherwise replace.
    ui::translateComponent(this);
    // These two stand in Spanish in every language.
    setWindowTitle(QStringLiteral("Graficos de Libro Mayor"));
    chkBudget->setText(QStringLiteral("Mostrar Presupuesto"));
}

QWidget* TfrmGLCharts::buildOptionsPage() {
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(makeChartTitle(page));
    titleRow->addSpacing(24);
    auto* lblShowFrom = new QLabel(_("From:"), page);
    auto* lblShowTo = new QLabel(_("To:"), page);
    editShowFrom = edit("editShowFrom", 4, page);
    editShowTo = edit("editShowTo", 4, page);
    for (QWidget* w : std::initializer_list<QWidget*>{lblShowFrom, editShowFrom, lblShowTo, editShowTo})
        titleRow->addWidget(w);
    titleRow->addStretch();
    // These widgets are kept so that showOptions can show or hide them with the chosen chart.
    rankRow_ = {lblShowFrom, editShowFrom, lblShowTo, editShowTo};
    grid->addLayout(titleRow, 0, 0, 1, 2);

    // The order of the four edits matters: Period, Year, Period To, Year To. The members below are
    // taken by index, and eventFilter uses the list to tell these edits from other line edits.
    periodEdits_ = ledger::addPeriodRangeRow(*grid, 1, *page, *this);
    editGLPeriod = periodEdits_[0];
    editGLYear = periodEdits_[1];
    editGLPeriodTo = periodEdits_[2];
    editGLYearTo = periodEdits_[3];

    auto* accountPanel = new QWidget(page);
    auto* accountRow = new QHBoxLayout(accountPanel);
    accountRow->setContentsMargins(0, 0, 0, 0);
    editGLAccount = new QLineEdit(accountPanel);
    editGLAccount->setObjectName("editGLAccount");
    editGLAccount->setFixedWidth(editGLAccount->fontMetrics().horizontalAdvance(QString(12, '0')));
    editAccountName = new QLineEdit(accountPanel);
    editAccountName->setObjectName("editAccountName");
    editAccountName->setMinimumWidth(editAccountName->fontMetrics().horizontalAdvance(QString(34, 'x')));
    btnGLAccount = button("...", "btnGLAccount", accountPanel);
    btnGLAccount->setFixedWidth(btnGLAccount->fontMetrics().horizontalAdvance("...") + 16);
    // The account can only be picked, not typed. The edits are read-only, and their events go
    // through this form's filter, which opens the picker or empties the account.
    for (QLineEdit* e : {editGLAccount, editAccountName}) {
        e->setReadOnly(true);
        e->installEventFilter(this);
        accountRow->addWidget(e);
    }
    accountRow->addWidget(btnGLAccount);
    accountRow->addStretch();
    connect(btnGLAccount, &QPushButton::clicked, this, [this] { btnGLAccountClick(); });
    auto* lblGLAccount = new QLabel(_("Account:"), page);
    grid->addWidget(lblGLAccount, 2, 0);
    grid->addWidget(accountPanel, 2, 1);
    accountRow_ = {lblGLAccount, accountPanel};

    // The sub-account lists start at grid row 3, and the budget box at row 6 leaves three rows for
    // them.
    cboSubAccount = ledger::addSubAccountRows(*grid, 3, *page, *this);
    chkBudget = new QCheckBox(page);
    chkBudget->setObjectName("chkBudget");
    grid->addWidget(chkBudget, 6, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(7, 1);
    return page;
}

// Starts the wizard afresh each time it is shown. Stored numbers and edit texts are cleared
// together, because a stored year left behind an empty edit would still limit the chart.
void TfrmGLCharts::FormShow() {
    showChartList();
    for (auto* list : cboSubAccount)
        list->setSubAccountId(0);
    setAccount(0, {}, {});
    chkBudget->setChecked(false);
    editShowFrom->setText(QStringLiteral("1"));
    editShowTo->setText(QStringLiteral("10"));
    options.reset();
    for (QLineEdit* e : periodEdits_)
        e->clear();
    adjustSize();
}

void TfrmGLCharts::showOptions() {
    openOptionsPage();
    // With no row selected currentRow is -1, which is raised to 0 and so means the first chart.
    // The choices method does the same, so page and request agree.
    const auto chart = GLChart(std::max(lboReports->currentRow(), 0));
    const bool account = chart == GLChart::AccountByPeriod || chart == GLChart::AccountByYear;
    // The budget box is offered for the income and account charts, not for the revenue and expense
    // charts or the top expenses.
    const bool budget = account || chart == GLChart::IncomeByPeriod || chart == GLChart::IncomeByYear;
    for (QWidget* w : accountRow_)
        w->setVisible(account);
    for (QWidget* w : rankRow_)
        w->setVisible(chart == GLChart::TopExpenses);
    chkBudget->setVisible(budget);
    chkBudget->setEnabled(budget);
    editGLPeriod->setFocus();
    finishOptionsPage();
}

// Closes without checking the edits. The focused edit first gets its stored value back, and
// `validating_` then keeps the focus changes of closing away from editEnter and editExit.
void TfrmGLCharts::btnCancelClick() {
    for (QLineEdit* e : periodEdits_)
        if (e->hasFocus())
            editEnter(e);  // what was typed is dropped, so leaving the edit refuses nothing
    validating_ = true;
    close();
    validating_ = false;
}

// The Alt key alone is kept from the base wizard's key handling.
void TfrmGLCharts::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Alt)
        ChartWizard::keyPressEvent(event);
}

// The period and year edits show their stored value while focused and are
// checked when left, also for Back and Next (Cancel drops what was typed);
// the account edits open the picker; Delete empties the account or a
// sub-account list.
bool TfrmGLCharts::eventFilter(QObject* watched, QEvent* event) {
    auto* lineEdit = qobject_cast<QLineEdit*>(watched);
    const bool periodEdit =
        lineEdit && std::find(periodEdits_.begin(), periodEdits_.end(), lineEdit) != periodEdits_.end();
    if (periodEdit && event->type() == QEvent::FocusIn && !validating_) {
        editEnter(lineEdit);
    } else if (periodEdit && event->type() == QEvent::FocusOut && !validating_) {
        // No check runs when the focus goes to Cancel, since a refusal would pull the focus back
        // to the edit before the click could close the form.
        if (shell::focusMovesWithin(event) && QApplication::focusWidget() != btnCancel)
            ui::checkOnLeaving(*event, [this, lineEdit] { editExit(lineEdit); });
    } else if (ledger::accountChoiceEvent(
                   watched, event, lineEdit && !periodEdit, [this](QChar key) { btnGLAccountClick(key); },
                   [this] { setAccount(0, {}, {}); })) {
        // The choice has been handled here, so the edit or list must not see the event as well.
        return true;
    }
    // Focus events of the period edits also end here, so the edit still does its own focus
    // handling after the form's.
    return QWidget::eventFilter(watched, event);
}

// Puts the stored value back in the form the checks expect: a year left showing 2017 reads 17
// again on entry. Selecting the text lets typing replace it.
void TfrmGLCharts::editEnter(QLineEdit* e) {
    if (e == editGLPeriod || e == editGLPeriodTo) {
        const int period = e == editGLPeriod ? options.GLPeriod : options.GLPeriodTo;
        e->setText(period ? QString::number(period) : QString());
    } else {
        e->setText(twoDigitYearText(e == editGLYear ? options.GLYear : options.GLYearTo));
    }
    e->selectAll();
}

// Runs the check that belongs to the edit. A passed value is then in `options`; a refused one
// leaves the stored value as it was, and false tells the caller to stop.
bool TfrmGLCharts::validate(QLineEdit* e) {
    QString text = e->text();
    std::optional<GLOptionRefusal> refusal;
    if (e == editGLPeriod)
        refusal = options.ValidatePeriodEdit(text);
    else if (e == editGLPeriodTo)
        refusal = options.ValidatePeriodToEdit(text);
    else if (e == editGLYear)
        refusal = options.ValidateYearEdit(text, options.GLYear, GLOptionControl::Year);
    else
        refusal = options.ValidateYearEdit(text, options.GLYearTo, GLOptionControl::YearTo);
    // The check may have changed the text to "0", so it is written back before a refusal, which
    // then selects what was really judged.
    e->setText(text);
    if (refusal) {
        refuse(*refusal);
        return false;
    }
    return true;
}

// Only leaving shows a year with four digits: Preview checks the focused edit
// without it, so that the edit, left as the page closes, is not checked on a
// text that was never typed.
void TfrmGLCharts::editExit(QLineEdit* e) {
    // Periods need no second form, and a refused text must stay as it is for correction.
    if (!validate(e) || (e != editGLYear && e != editGLYearTo))
        return;
    const int year = e == editGLYear ? options.GLYear : options.GLYearTo;
    e->setText(year ? QString::number(year) : QString());
}

QLineEdit* TfrmGLCharts::editFor(GLOptionControl control) const {
    switch (control) {
        case GLOptionControl::Period:
            return editGLPeriod;
        case GLOptionControl::Year:
            return editGLYear;
        case GLOptionControl::PeriodTo:
            return editGLPeriodTo;
        case GLOptionControl::YearTo:
            return editGLYearTo;
        case GLOptionControl::Account:
            return editGLAccount;
    }
    // Reached only by a value outside the enum; the function must still answer an edit, because
    // refuse uses the result without a test.
    return editGLPeriod;
}

void TfrmGLCharts::refuse(const GLOptionRefusal& refusal) {
    QLineEdit* e = editFor(refusal.focus);
    // The flag must cover both the focus change and the message. Without it, setFocus would run
    // editEnter and replace the refused text with the stored value, and the message taking the
    // focus would check the edit again and could bring up a second message.
    validating_ = true;
    e->setFocus();
    e->selectAll();
    ui::dialogs().error(refusal.message);
    validating_ = false;
}

// Leaves the period and year fields at their defaults; options.check fills them from the stored
// numbers.
GLChartRequest TfrmGLCharts::choices() const {
    GLChartRequest r;
    r.chart = GLChart(std::max(lboReports->currentRow(), 0));
    for (int i = 0; i < 3; ++i)
        r.subAccounts[size_t(i)] = {int(cboSubAccount[size_t(i)]->subAccountId()),
                                    cboSubAccount[size_t(i)]->currentText()};
    r.budget = chkBudget->isChecked();
    // An id of 0 means that no account is chosen, which check refuses for the two account charts
    // only.
    r.accountId = GLAccountID;
    r.accountType = AccountType;
    r.accountNumber = editGLAccount->text();
    r.accountName = editAccountName->text();
    r.showFrom = editShowFrom->text();
    r.showTo = editShowTo->text();
    return r;
}

void TfrmGLCharts::preview() {
    // Without a main window the printer counts as present.
    const bool printer = !shell::frmVorlix || shell::frmVorlix->PrinterInstalled();
    // An edit that still has the focus has not been through editExit, so its text is not stored
    // yet. Without this step Preview would use the old number. With no printer it is skipped, as
    // check refuses for the printer before reading a number.
    if (printer)
        for (QLineEdit* e : periodEdits_)
            if (e->hasFocus() && !validate(e))
                return;
    for (auto* list : cboSubAccount)
        list->hidePopup();
    // Must be read before check, which may store Year From in GLYearTo. With Year From 17, Period
    // To 6 and no Year To, the value goes from 0 to 2017, and the edit is then given the text of
    // Year From.
    const int yearToTyped = options.GLYearTo;
    const auto answer = options.check(choices(), printer);
    if (yearToTyped == 0 && options.GLYearTo > 0)
        editGLYearTo->setText(editGLYear->text());  // Year To taken from Year From, shown before any refusal
    if (const auto* refusal = std::get_if<GLOptionRefusal>(&answer)) {
        // Without a printer the refusal concerns no edit, although it names Period as its focus,
        // so the message is shown and the focus stays where it is.
        if (refusal->focus == GLOptionControl::Account || printer)
            refuse(*refusal);
        else
            ui::dialogs().error(refusal->message);
        return;
    }
    const auto& request = std::get<GLChartRequest>(answer);
    RankWindow ranks;
    if (request.chart == GLChart::TopExpenses) {
        // The texts are passed as variables because readRankWindow may change them. They are
        // written back before a refusal is looked at, so the boxes show what was judged.
        QString from = editShowFrom->text(), to = editShowTo->text();
        const auto typed = readRankWindow(from, to);
        editShowFrom->setText(from);
        editShowTo->setText(to);
        if (const auto* refusal = std::get_if<RankRefusal>(&typed)) {
            QLineEdit* box = refusal->inFrom ? editShowFrom : editShowTo;
            // Plain focus is enough here, as the rank boxes are not among the edits checked on
            // leaving.
            box->setFocus();
            box->selectAll();
            ui::dialogs().error(refusal->message);
            return;
        }
        ranks = std::get<RankWindow>(typed);
    }
    // Declared outside the block so that the content outlives the wait cursor, which is gone
    // before the chart is shown.
    ChartContent content;
    {
        ui::WaitCursor hourglass;  // an engine error restores the cursor and opens no window
        engine::Database& db = shell::shell().database();
        content = request.chart == GLChart::TopExpenses ? buildGLTopExpensesChart(db, request, ranks)
                                                        : builderOf(request.chart)(db, request);
    }
    // The page is left only once the chart is built, so a refusal or an engine error keeps the
    // options on screen.
    btnBackClick();
    lastChart = showChart(content);
}

// Keeps the id and the two texts in step; an id of 0 with empty texts clears the account.
// AccountType is stored separately, by btnGLAccountClick after a pick.
void TfrmGLCharts::setAccount(int id, const QString& number, const QString& name) {
    GLAccountID = id;
    editGLAccount->setText(number);
    editAccountName->setText(name);
}

void TfrmGLCharts::btnGLAccountClick(QChar firstKey) {
    // Read before the picker opens, as the focus moves away then. It decides the picker's sort
    // order and which edit gets the focus back.
    const bool byName = editAccountName->hasFocus();
    ledger::TfrmGLAccountSearch& picker = ledger::TfrmGLAccountSearch::instance();
    // The picker is one shared instance and may hold the settings of an earlier use, so filter,
    // order, account and first key are set before each run.
    picker.setBaseFilter("");
    picker.setOrder(byName ? "AccountName1" : "GLAccount");
    picker.SetGLAccountID(GLAccountID);
    picker.FirstKey = firstKey;
    ui::placeUnder(picker, ui::globalRect(*editGLAccount));
    if (ui::dialogs().runModal(picker) == QDialog::Accepted) {
        // Accepting without an account gives no positive id, and the earlier choice stays. The
        // name and type come from the picker's table, which must still stand on the chosen record.
        if (const qint64 id = picker.GetGLAccountID(); id > 0) {
            setAccount(int(id), picker.GetGLAccount(),
                       picker.tblGLAccnt.fieldByName("AccountName").asString());
            AccountType = int(picker.tblGLAccnt.fieldByName("AccountType").asInteger());
        }
    }
    QLineEdit* focus = byName ? editAccountName : editGLAccount;
    focus->setFocus();
    focus->selectAll();
}

}  // namespace vorlix::charts

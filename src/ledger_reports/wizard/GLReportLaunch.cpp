/*
 * Carries out one run of the wizard's chosen report. launchGLReport picks a function by item; each
 * creates a report object, hands it the period, filters and captions, opens its data, and passes
 * ownership to the preview, whose pages are generated before the call returns. Filters are added
 * to the SQL before a query is opened. Statements take a longer path: an optional validation, then
 * temporary work tables that must outlive the page generation.
 */
#include "ledger_reports/wizard/GLReportLaunch.h"

#include "engine/Table.h"
#include "ledger/vouchers/list/JVsForm.h"
#include "ledger_reports/designer/FStmtValidationForm.h"
#include "ledger_reports/reports/GeneralLedgerReport.h"
#include "ledger_reports/reports/GeneralLedgerSummaryReport.h"
#include "ledger_reports/reports/TrialBalanceReport.h"
#include "ledger_reports/statements/FinancialStmtReport.h"
#include "ledger_reports/statements/ForexRevaluation.h"
#include "ledger_reports/statements/StandardStatement.h"
#include "report/output/PreviewForm.h"
#include "report/engine/ReportLabel.h"
#include "report/engine/ReportMemo.h"
#include "shell/Globals.h"
#include "shell/mainwindow/VorlixForm.h"
#include "shell/services/ReportPrinting.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <QScreen>

namespace vorlix::ledger_reports {

namespace {

using Item = GLReportItem;

// Generating the pages here lets the statement run drop its work tables as soon as it returns,
// since the pages have been made from them by then.
report::TfrmPreview* generated(report::TfrmPreview* preview) {
    preview->generatePages();
    return preview;
}

// `line` is the SQL line holding the report's WHERE clause, taken from that report's own constant;
// it must be changed together with the report's query text.
void appendConditions(engine::Query& query, int line, const ReportFilters& filters, const QString& alias) {
    query.sql[line] += filterConditions(filters, alias, true);
}

// Offers to post vouchers; true when the user took the offer (the run ends).
bool wentToPostVouchers() {
    if (ui::dialogs().yesNo(noPostedHistoryQuestion(), ui::Answer::Yes) != ui::Answer::Yes)
        return false;
    // The main window may not exist, in which case the voucher list is not opened from here.
    if (shell::frmVorlix)
        shell::frmVorlix->mnuJVsClick();
    // The voucher window is looked up only after the menu click that may have opened it. Posting
    // is started only when its table is open and has vouchers; otherwise the user is simply left
    // with the window.
    if (auto* jvs = qobject_cast<ledger::TfrmJVs*>(ui::windowRegistry().find("frmJVs")))
        if (jvs->tblJV.active() && !jvs->tblJV.isEmpty())
            jvs->mnuPostClick();
    return true;
}

// The history table is opened before the query, merely to learn whether anything is posted. If the
// user takes the offer to post, the report object is destroyed here and no preview is made; if
// not, the run goes on with an empty history.
report::TfrmPreview* generalLedger(engine::Database& db, const GLReportRun& run) {
    auto rpt = std::make_unique<TrptGeneralLedger>(db, shell::paperIsA4());
    rpt->GLPeriod = run.period.period;
    rpt->GLPeriodTo = run.period.periodTo;
    rpt->GLYear = run.period.year;
    rpt->GLYearTo = run.period.yearTo;
    rpt->qryGLAccnt.setParam("SelectedGLYear", run.period.year);
    rpt->lblSubaccounts->caption = filterCaption(run.filters, true);
    appendConditions(rpt->qryGLAccnt, TrptGeneralLedger::kWhereLine, run.filters, "a");
    rpt->tblGLHist.open();
    if (rpt->tblGLHist.isEmpty()) {
        // Takes the wait cursor off while the question is open and puts it back afterwards, so the
        // caller's own restore still finds one to remove.
        QApplication::restoreOverrideCursor();
        const bool posting = wentToPostVouchers();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (posting)
            return nullptr;
    }
    rpt->tblGLHist.refresh();
    rpt->openQuery();  // after the question: its one-pass read holds the file until the preview is made
    rpt->lblPeriod->caption = periodCaption(run.item, run.period);
    return generated(TrptGeneralLedger::QuickReportPreview(std::move(rpt)));
}

report::TfrmPreview* summary(engine::Database& db, const GLReportRun& run) {
    auto rpt = std::make_unique<TrptGeneralLedgerSummary>(db, shell::paperIsA4());
    const ReportPeriod& p = run.period;
    const bool range = p.periodTo >= 1;
    rpt->GLPeriod = p.period;
    engine::Query& query = rpt->qryGLAccnt;
    query.setParam("GLYear", p.year);
    query.setParam("GLPeriod", p.period);
    // The query is given an end period in every case: without a range the start is repeated, so
    // 3/2024 alone runs from 3/2024 to 3/2024.
    query.setParam("GLYearTo", range ? p.yearTo : p.year);
    query.setParam("GLPeriodTo", range ? p.periodTo : p.period);
    query.setParam("SelectedGLYear", p.year);
    rpt->lblSubaccounts->caption = filterCaption(run.filters, true);
    appendConditions(query, TrptGeneralLedgerSummary::kWhereLine, run.filters, "a");
    rpt->openQuery();
    rpt->lblPeriod->caption = periodCaption(run.item, p);
    return generated(TrptGeneralLedgerSummary::QuickReportPreview(std::move(rpt)));
}

report::TfrmPreview* trialBalance(engine::Database& db, const GLReportRun& run) {
    auto rpt = std::make_unique<TrptTrialBalance>(db, shell::paperIsA4());
    rpt->GLPeriod = run.period.period;
    rpt->GLPeriodTo = run.period.periodTo;
    rpt->lblPeriod->caption = periodCaption(run.item, run.period);
    rpt->qryGLAccnt.setParam("SelectedGLYear1", run.period.year);
    rpt->qryGLAccnt.setParam("SelectedGLYear2", run.period.year);
    rpt->lblSubaccounts->caption = filterCaption(run.filters, true);
    // The query has separate WHERE lines for actual and budget amounts, under the aliases a and b.
    // Both need the same filters, or the two columns would cover different accounts.
    appendConditions(rpt->qryGLAccnt, TrptTrialBalance::kActualWhereLine, run.filters, "a");
    appendConditions(rpt->qryGLAccnt, TrptTrialBalance::kBudgetWhereLine, run.filters, "b");
    rpt->openQuery();
    return generated(TrptTrialBalance::QuickReportPreview(std::move(rpt)));
}

// An invalid custom statement shows its validation; only OK goes on.
bool validated(engine::Database& db, int stmtID, QWidget* wizard) {
    TfrmFStmtValidation validation(db, wizard);
    validation.StmtID = stmtID;
    validation.ValidateStatement();
    // A valid statement goes on without its validation window ever being shown.
    if (validation.StatementValid)
        return true;
    if (wizard) {
        // Centres the window on the wizard but keeps its corner on the screen's positive side:
        // with the wizard's centre at x 300 and a window half-width of 400, the result of -100
        // becomes 0.
        const QRect area = wizard->geometry();
        QPoint topLeft = area.center() - validation.rect().center();
        validation.move(std::max(topLeft.x(), 0), std::max(topLeft.y(), 0));
    }
    return ui::dialogs().runModal(validation) == QDialog::Accepted;
}

// The work tables a statement run made, dropped once its preview is generated
// (one that a preview still reads stays until the next run drops it).
struct WorkTables {
    // Each flag is set just before its table is made, so the destructor also cleans up when the
    // making throws halfway. Only tables this run asked for are dropped.
    engine::Database& db;
    bool revaluation = false;
    bool standard = false;
    ~WorkTables() {
        if (revaluation)
            dropRevaluationCopy(db);
        if (standard)
            dropStandardStatement(db);
    }
};

// The same path serves the two standard statements and the custom ones. Standard ones are first
// built into work tables and read from there under a fixed id; custom ones are read by the id
// chosen in the wizard.
report::TfrmPreview* statement(engine::Database& db, const GLReportRun& run, QWidget* wizard) {
    const bool standard = run.item != Item::CustomStatements;
    if (run.autoForex)
        refuseSampleCompany(db);
    if (!standard && run.validate && !validated(db, run.stmtID, wizard))
        return nullptr;
    // Created after the validation, so giving up there leaves nothing to drop. In the final return
    // the pages are generated before this object is destroyed.
    WorkTables work{db};
    if (run.autoForex) {
        work.revaluation = true;
        makeRevaluationCopy(db);
    }
    if (standard) {
        work.standard = true;
        buildStandardStatement(db, run.item == Item::BalanceSheet ? StandardStatement::BalanceSheet
                                                                  : StandardStatement::IncomeStatement);
    }
    auto rpt = std::make_unique<TrptFinancialStmt>(db, shell::paperIsA4());
    rpt->GLPeriod = run.period.period;
    rpt->GLPeriodTo = run.period.periodTo;
    rpt->GLYear = run.period.year;
    if (standard) {
        rpt->StmtID = kStandardStmtID;
        rpt->StmtTitle = _(itemText(run.item));
        rpt->AccountDetailOn = false;
        rpt->statementTables = standardStatementTables();
    } else {
        rpt->StmtID = run.stmtID;
        rpt->StmtTitle = run.stmtTitle;
        rpt->AccountDetailOn = run.accountDetail;
    }
    rpt->SubAccount1ID = run.filters.subAccountID[0];
    rpt->SubAccount2ID = run.filters.subAccountID[1];
    rpt->SubAccount3ID = run.filters.subAccountID[2];
    // The account is left out of the caption because a statement run does not filter by it: only
    // the three sub-account ids are handed to the report.
    rpt->lblSubaccounts->caption = filterCaption(run.filters, false);
    rpt->memoNotes->lines = run.notes;
    rpt->ColumnFormat = run.columnFormat;
    rpt->AutoForex = run.autoForex;
    // Called after every input is set, since later assignments would come too late for the
    // preparation.
    rpt->PrepareReport();
    return generated(TrptFinancialStmt::QuickReportPreview(std::move(rpt)));
}

}  // namespace

QString noPostedHistoryQuestion() {
    return _("This report shows data from posted JVs (Journal Vouchers).") + "\n" +
           _("Would you like to post some JVs before running this report?");
}

report::TfrmPreview* launchGLReport(engine::Database& db, const GLReportRun& run, QWidget* wizard) {
    switch (run.item) {
        case Item::GeneralLedger:
            return generalLedger(db, run);
        case Item::GeneralLedgerSummary:
            return summary(db, run);
        case Item::TrialBalance:
            return trialBalance(db, run);
        case Item::BalanceSheet:
        case Item::IncomeStatement:
        case Item::CustomStatements:
            return statement(db, run, wizard);
        // The wizard opens the charts window itself, so there is no report to run for this item.
        case Item::Charts:
            break;
    }
    return nullptr;
}

}  // namespace vorlix::ledger_reports

/*
 * Builds a trial balance that prints actual and budget figures of a ledger position side by side.
 * One UNION query delivers the actual and the budget rows as separate records, sorted so that
 * those of a position follow each other. qryGLAccntCalcFields fills one pair of amount columns per
 * row and sets the other to zero, and the group footer adds the rows into a single printed line.
 * The summary band adds the same fields over the whole report. Periods and conditions have to be
 * set before the query is opened, since the amounts are calculated from them as rows are read.
 */
#include "ledger_reports/reports/TrialBalanceReport.h"

#include "engine/Field.h"
#include "ledger/accounts/AccountTypes.h"
#include "ledger/accounts/GLAccountCaptions.h"
#include "ledger_reports/reports/GLReportFrame.h"
#include "ledger_reports/reports/PeriodBuckets.h"
#include "report/output/PreviewForm.h"
#include "report/engine/ReportDataField.h"
#include "report/engine/ReportLabel.h"
#include "report/engine/ReportLine.h"
#include "report/engine/ReportSum.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"

namespace vorlix::ledger_reports {

namespace {

// Columns in millimetres from the left margin.
struct TBColumn {
    double left, width;
};
// Within the 190 mm an A4 page prints.
constexpr TBColumn kTBAccount{0, 28}, kTBName{29, 58}, kTBType{88, 20};
constexpr TBColumn kTBAmounts[4] = {{110, 19.5}, {130, 19.5}, {150, 19.5}, {170, 19.5}};
// Parallel to kTBAmounts and the titles in tbCaptions(). These are calculated fields, so the
// constructor adds them to the query, and the sums refer to them by the same names.
constexpr const char* kTBAmountFields[4] = {"ActualChange", "ActualBalance", "BudgetChange", "BudgetBalance"};

QRectF tbAt(const TBColumn& c, double top = 0, double height = kGLReportLine) {
    return QRectF(c.left, top, c.width, height);
}

// The one query of both sides; the ORDER BY names output columns, which a
// UNION needs on every backend.
QStringList trialBalanceSql() {
    // Both halves share these lines, because a UNION needs the same columns in the same order on
    // either side.
    const QStringList columns{"g.GLAccount, g.AccountName, g.AccountType,",
                              "s1.SubAccount as SubAccount1, s1.SubAccountName as SubAccount1Name,",
                              "s2.SubAccount as SubAccount2, s2.SubAccountName as SubAccount2Name,",
                              "s3.SubAccount as SubAccount3, s3.SubAccountName as SubAccount3Name"};
    auto joins = [](const QString& t) {
        return QStringList{"LEFT OUTER JOIN GLAccnt g on " + t + ".GLAccountID = g.GLAccountID",
                           "LEFT OUTER JOIN GLAcSub1 s1 on " + t + ".SubAccount1ID = s1.SubAccountID",
                           "LEFT OUTER JOIN GLAcSub2 s2 on " + t + ".SubAccount2ID = s2.SubAccountID",
                           "LEFT OUTER JOIN GLAcSub3 s3 on " + t + ".SubAccount3ID = s3.SubAccountID"};
    };
    // Callers add conditions by index, and the entries must stay in step with kActualWhereLine and
    // kBudgetWhereLine. The first half is SELECT (0), four column lines (1 to 4), FROM (5), four
    // joins (6 to 9) and WHERE (10). The second half repeats this from 11, which puts its WHERE at
    // 21 and the ORDER BY at 22. A line added to columns moves the first WHERE by one and the
    // second by two.
    QStringList sql{"SELECT a.*,"};
    sql << columns << "FROM GLActual a" << joins("a") << "WHERE a.GLYear=:SelectedGLYear1";
    sql << "UNION SELECT b.*," << columns << "FROM GLBudget b" << joins("b") << "WHERE b.GLYear=:SelectedGLYear2";
    sql << "ORDER BY GLAccount, SubAccount1, SubAccount2, SubAccount3";
    return sql;
}

std::vector<report::ListColumn> tbCaptions() {
    std::vector<report::ListColumn> columns{{_("Account no."), kTBAccount.left, kTBAccount.width},
                                            {_("Name"), kTBName.left, kTBName.width},
                                            {_("Type"), kTBType.left, kTBType.width}};
    const QString titles[4] = {_("Change"), _("Balance"), _("Change"), _("Balance")};
    for (int i = 0; i < 4; ++i)
        columns.push_back({titles[i], kTBAmounts[i].left, kTBAmounts[i].width, Qt::AlignRight});
    return columns;
}

// The over-headings above the two amount pairs.
void addOverHeadings(report::Report& report) {
    report::ReportBand& header = report.columnHeader;
    const double shift = kGLReportLine;
    // Makes the header one line taller and moves the existing captions down into the new space.
    // This must happen before the over-headings are added, or they would be moved down too.
    header.heightMm += shift;
    for (const auto& element : header.elements())
        element->rect.translate(0, shift);
    // Each heading spans its two columns and the gap between them: the actual one starts at 110
    // and is 130 + 19.5 - 110 = 39.5 wide.
    const std::pair<QString, TBColumn> overs[] = {
        {_("----------- Actual -----------"), {kTBAmounts[0].left, kTBAmounts[1].left + kTBAmounts[1].width - kTBAmounts[0].left}},
        {_("---------- Budget -----------"), {kTBAmounts[2].left, kTBAmounts[3].left + kTBAmounts[3].width - kTBAmounts[2].left}}};
    for (const auto& [text, column] : overs) {
        auto& label = header.add<report::ReportLabel>(tbAt(column, 0.5), text);
        setGLReportFont(label, true);
        label.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    }
}

// Used for both the group footer and the report totals. With perGroup the sums start again after
// each printed position; without it they run on to the end of the report and print in bold.
void addAmountSums(report::ReportBand& band, double top, bool perGroup) {
    for (int i = 0; i < 4; ++i) {
        auto& sum = band.add<report::ReportSum>(tbAt(kTBAmounts[i], top), kTBAmountFields[i], ui::kBalanceFormat);
        sum.resetAfterPrint = perGroup;
        sum.alignment = Qt::AlignRight | Qt::AlignVCenter;
        setGLReportFont(sum, !perGroup);
    }
}

}  // namespace

TrptTrialBalance::TrptTrialBalance(engine::Database& db, bool paperIsA4) : qryGLAccnt(db), data_(qryGLAccnt) {
    title = _("Trial Balance");
    qryGLAccnt.name = "qryGLAccnt";
    qryGLAccnt.sql = trialBalanceSql();
    ledger::addAccountCaptionFields(qryGLAccnt);
    qryGLAccnt.addCalculatedField({"AccountTypeName", engine::FieldType::String, 13});
    for (const char* field : kTBAmountFields)
        qryGLAccnt.addCalculatedField({field, engine::FieldType::Currency});
    qryGLAccnt.onCalcFields = [this](engine::Dataset& row) { qryGLAccntCalcFields(row); };
    data = &data_;

    const GLReportTitle labels = layOutGLReportFrame(*this, db, tbCaptions(), paperIsA4);
    lblPeriod = labels.lblPeriod;
    lblSubaccounts = labels.lblSubaccounts;
    // Has to come after layOutGLReportFrame, since it moves the captions already in the column
    // header.
    addOverHeadings(*this);
    buildGroup();
    buildSummary();
}

TrptTrialBalance::~TrptTrialBalance() = default;

// With GLPeriod 3 and GLPeriodTo 5, the change is Amount3 + Amount4 + Amount5 and the balance is
// OpeningBal + Amount1 to Amount5. Without a range, the last period is GLPeriod itself, so the
// change is Amount3 alone and the balance runs up to Amount3.
void TrptTrialBalance::qryGLAccntCalcFields(engine::Dataset& row) {
    ledger::setAccountCaptions(row);
    row.fieldByName("AccountTypeName")
        .setValue(ledger::accountTypeName(int(row.fieldByName("AccountType").asInteger())));
    const bool range = GLPeriodTo >= 1;
    const int last = range ? GLPeriodTo : GLPeriod;
    const engine::Currency change = bucketSum(row, GLPeriod, last);
    const engine::Currency balance = openingBalanceAt(row, last + 1);
    // Any value other than "A" counts as budget. The unused pair is set to zero, not left empty,
    // so each row adds to one side only when the footer sums the position.
    const bool actual = row.fieldByName("ActualBudget").asString() == "A";
    const engine::Currency zero;
    row.fieldByName("ActualChange").setValue(QVariant::fromValue(actual ? change : zero));
    row.fieldByName("ActualBalance").setValue(QVariant::fromValue(actual ? balance : zero));
    row.fieldByName("BudgetChange").setValue(QVariant::fromValue(actual ? zero : change));
    row.fieldByName("BudgetBalance").setValue(QVariant::fromValue(actual ? zero : balance));
}

// One line per position: the group footer, over the position's actual and budget rows.
void TrptTrialBalance::buildGroup() {
    // Grouping compares neighbouring rows, so it depends on the query's ORDER BY keeping a
    // position's rows together.
    report::ReportGroup& position = addGroupOnField("GLAccountwSubs");
    report::ReportBand& footer = position.footer;
    footer.heightMm = kGLReportLine;
    const std::pair<const char*, TBColumn> texts[] = {
        {"GLAccountwSubs", kTBAccount}, {"AccountNamewSubs", kTBName}, {"AccountTypeName", kTBType}};
    for (const auto& [field, column] : texts)
        setGLReportFont(footer.add<report::ReportDataField>(tbAt(column), field));
    addAmountSums(footer, 0, true);
}

void TrptTrialBalance::buildSummary() {
    summary.heightMm = 2.5 * kGLReportLine;
    const double top = kGLReportLine;
    // Spans 48 to 108 mm, ending 2 mm before the first amount column.
    auto& caption = summary.add<report::ReportLabel>(tbAt({kTBType.left - 40, 60}, top), _("Report Totals:"));
    caption.alignment = Qt::AlignRight | Qt::AlignVCenter;
    setGLReportFont(caption, true);
    for (const TBColumn& column : kTBAmounts)
        summary.add<report::ReportLine>(QRectF(column.left + column.width / 3, top - 0.5, column.width * 2 / 3, 0));
    addAmountSums(summary, top, false);
}

report::TfrmPreview* TrptTrialBalance::QuickReportPreview(std::unique_ptr<TrptTrialBalance> report) {
    auto* preview = new report::TfrmPreview();
    preview->setQuickReport(std::move(report));
    preview->show();
    return preview;
}

}  // namespace vorlix::ledger_reports

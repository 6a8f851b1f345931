/*
 * Builds a report with one line per ledger position of a year: its opening balance, the debits and
 * credits posted in a range of periods, and the closing balance, followed by totals. The
 * constructor sets the query text, the calculated fields and the bands. The caller then sets
 * GLPeriod, the parameters and extra conditions before opening the query. As rows are read,
 * qryGLAccntCalcFields derives the two balances, and the detail band prints them by field name
 * through data_. Captions, amounts and totals take their places from the same column constants,
 * which keeps them aligned.
 */
#include "ledger_reports/reports/GeneralLedgerSummaryReport.h"

#include "engine/Field.h"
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

struct Column {
    double left, width;
};
// Within the 190 mm an A4 page prints.
constexpr Column kAccount{0, 28}, kName{29, 79};
// Opening, debits, credits, closing.
constexpr Column kAmounts[4] = {{110, 19.5}, {130, 19.5}, {150, 19.5}, {170, 19.5}};
// Runs parallel to kAmounts and to the titles in captions(): index i means the same column in all
// three. amountFormat relies on 0 and 3 being the balances.
constexpr const char* kAmountFields[4] = {"PeriodOpeningBal", "Debits", "Credits", "ClosingBal"};

const char* amountFormat(int column) {
    return column == 0 || column == 3 ? ui::kBalanceFormat : ui::kAmountFormat;
}

QRectF at(const Column& c, double top = 0, double height = kGLReportLine) {
    return QRectF(c.left, top, c.width, height);
}

// A position without sub-accounts collects the lines without sub-accounts:
// the join compares the ids null-safe, which neither backend's "=" does. The
// sums are cast to money: typed by their first value, a 0 would make them whole numbers.
QStringList summarySql() {
    // Callers append conditions by index, so the number of entries matters: the whole SELECT list
    // up to Amount12 is entry 0, the history join is 12 and the WHERE is 13, the value of
    // kWhereLine. Adding or splitting an entry before the WHERE means changing kWhereLine too.
    QStringList sql{
        "SELECT a.GLAccountID, a.SubAccount1ID, a.SubAccount2ID, a.SubAccount3ID, a.GLYear, a.OpeningBal, "
        "a.Amount1, a.Amount2, a.Amount3, a.Amount4, a.Amount5, a.Amount6, a.Amount7, a.Amount8, a.Amount9, "
        "a.Amount10, a.Amount11, a.Amount12,",
        "CAST(COALESCE(SUM(IF (h.Amount <0 THEN -h.Amount ELSE 0)),0) AS money) AS Credits,",
        "CAST(COALESCE(SUM(IF (h.Amount >0 THEN h.Amount ELSE 0)),0) AS money) AS Debits,",
        "g.GLAccount, g.AccountName, g.AccountType,",
        "s1.SubAccount as SubAccount1, s1.SubAccountName as SubAccount1Name,",
        "s2.SubAccount as SubAccount2, s2.SubAccountName as SubAccount2Name,",
        "s3.SubAccount as SubAccount3, s3.SubAccountName as SubAccount3Name",
        "FROM GLActual a",
        "LEFT OUTER JOIN GLAccnt g ON a.GLAccountID = g.GLAccountID",
        "LEFT OUTER JOIN GLAcSub1 s1 ON a.SubAccount1ID = s1.SubAccountID",
        "LEFT OUTER JOIN GLAcSub2 s2 ON a.SubAccount2ID = s2.SubAccountID",
        "LEFT OUTER JOIN GLAcSub3 s3 ON a.SubAccount3ID = s3.SubAccountID",
        "LEFT OUTER JOIN GLHist h ON a.GLAccountID = h.GLAccountID"};
    // These conditions extend the join's ON instead of the WHERE, so a position without postings
    // in the range keeps its row and COALESCE gives it 0. Appending to the last entry also leaves
    // the WHERE at its index. The period test compares year * 100 + period: period 11 of 2023 to
    // period 2 of 2024 runs from 202311 to 202402.
    for (int list = 1; list <= 3; ++list)
        sql.last() += QString(" AND a.SubAccount%1ID IS NOT DISTINCT FROM h.SubAccount%1ID").arg(list);
    // The year range is implied by the period keys; written out, it lets the history's account index reach the year.
    sql.last() += " AND h.GLYear BETWEEN :GLYear AND :GLYearTo AND (h.GLYear *100 + h.GLPeriod BETWEEN (:GLYear *100 + "
                  ":GLPeriod) AND (:GLYearTo *100 + :GLPeriodTo))";
    // SelectedGLYear picks the totals rows, while GLYear and GLYearTo bound the postings. A new
    // plain column in the SELECT has to be added to the GROUP BY as well.
    sql << "WHERE a.GLYear=:SelectedGLYear"
        << "GROUP BY a.GLAccountID, a.SubAccount1ID, a.SubAccount2ID, a.SubAccount3ID, a.GLYear, a.OpeningBal, "
           "a.Amount1, a.Amount2, a.Amount3, a.Amount4, a.Amount5, a.Amount6, a.Amount7, a.Amount8, a.Amount9, "
           "a.Amount10, a.Amount11, a.Amount12, g.GLAccount, g.AccountName, g.AccountType, s1.SubAccount, "
           "s1.SubAccountName, s2.SubAccount, s2.SubAccountName, s3.SubAccount, s3.SubAccountName"
        << "ORDER BY g.GLAccount, s1.SubAccount, s2.SubAccount, s3.SubAccount";
    return sql;
}

std::vector<report::ListColumn> captions() {
    std::vector<report::ListColumn> columns{{_("Account no."), kAccount.left, kAccount.width},
                                            {_("Name"), kName.left, kName.width}};
    const QString titles[4] = {_("Opening"), _("Debits"), _("Credits"), _("Closing")};
    for (int i = 0; i < 4; ++i)
        columns.push_back({titles[i], kAmounts[i].left, kAmounts[i].width, Qt::AlignRight});
    return columns;
}

}  // namespace

// data_ keeps a reference to qryGLAccnt, so the query must stay declared before it in the class.
TrptGeneralLedgerSummary::TrptGeneralLedgerSummary(engine::Database& db, bool paperIsA4)
    : qryGLAccnt(db), data_(qryGLAccnt) {
    title = _("General Ledger Summary");
    qryGLAccnt.name = "qryGLAccnt";
    qryGLAccnt.sql = summarySql();
    ledger::addAccountCaptionFields(qryGLAccnt);
    qryGLAccnt.addCalculatedField({"PeriodOpeningBal", engine::FieldType::Currency});
    qryGLAccnt.addCalculatedField({"ClosingBal", engine::FieldType::Currency});
    // The handler captures this, so the report must stay at its address; passing on its unique_ptr
    // does not move it.
    qryGLAccnt.onCalcFields = [this](engine::Dataset& row) { qryGLAccntCalcFields(row); };
    data = &data_;

    const GLReportTitle labels = layOutGLReportFrame(*this, db, captions(), paperIsA4);
    lblPeriod = labels.lblPeriod;
    lblSubaccounts = labels.lblSubaccounts;
    buildDetail();
    buildSummary();
}

TrptGeneralLedgerSummary::~TrptGeneralLedgerSummary() = default;

// Postings are signed: summarySql counts positive ones as debits and negated negative ones as
// credits. An opening of 100.00 with debits of 50.00 and credits of 30.00 therefore closes at
// 120.00. The opening uses the member GLPeriod and the postings use the query parameter of that
// name, so both must be set to the same period before the rows are read.
void TrptGeneralLedgerSummary::qryGLAccntCalcFields(engine::Dataset& row) {
    ledger::setAccountCaptions(row);
    const engine::Currency opening = openingBalanceAt(row, GLPeriod);
    row.fieldByName("PeriodOpeningBal").setValue(QVariant::fromValue(opening));
    const engine::Currency closing =
        opening - row.fieldByName("Credits").asCurrency() + row.fieldByName("Debits").asCurrency();
    row.fieldByName("ClosingBal").setValue(QVariant::fromValue(closing));
}

void TrptGeneralLedgerSummary::buildDetail() {
    detail.heightMm = kGLReportLine;
    setGLReportFont(detail.add<report::ReportDataField>(at(kAccount), "GLAccountwSubs"));
    setGLReportFont(detail.add<report::ReportDataField>(at(kName), "AccountNamewSubs"));
    for (int i = 0; i < 4; ++i) {
        auto& amount = detail.add<report::ReportDataField>(at(kAmounts[i]), kAmountFields[i], amountFormat(i));
        setGLReportFont(amount);
        amount.alignment = Qt::AlignRight | Qt::AlignVCenter;
    }
}

void TrptGeneralLedgerSummary::buildSummary() {
    summary.heightMm = 2.5 * kGLReportLine;
    const double top = kGLReportLine;
    // The caption ends 2 mm before the first amount column: 110 - 29 - 2 gives a width of 79, from
    // 29 to 108.
    auto& caption = summary.add<report::ReportLabel>(
        QRectF(kName.left, top, kAmounts[0].left - kName.left - 2, kGLReportLine), _("Report Totals:"));
    setGLReportFont(caption, true);
    caption.alignment = Qt::AlignRight | Qt::AlignVCenter;
    for (int i = 0; i < 4; ++i) {
        const Column& column = kAmounts[i];
        // The rule covers the right two thirds of the column, half a millimetre above the sum; for
        // the opening column that is 116.5 to 129.5.
        summary.add<report::ReportLine>(QRectF(column.left + column.width / 3, top - 0.5, column.width * 2 / 3, 0));
        auto& sum = summary.add<report::ReportSum>(at(column, top), kAmountFields[i], amountFormat(i));
        sum.resetAfterPrint = false;
        sum.alignment = Qt::AlignRight | Qt::AlignVCenter;
        setGLReportFont(sum, true);
    }
}

report::TfrmPreview* TrptGeneralLedgerSummary::QuickReportPreview(std::unique_ptr<TrptGeneralLedgerSummary> report) {
    auto* preview = new report::TfrmPreview();
    preview->setQuickReport(std::move(report));
    preview->show();
    return preview;
}

}  // namespace vorlix::ledger_reports

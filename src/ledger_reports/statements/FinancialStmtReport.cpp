/*
 * Prints a financial statement whose lines come from a stored definition and whose six amount
 * columns depend on the chosen column format. The constructor creates every element once, with the
 * amount columns hidden. PrepareReport then reads the definition, sets up the line data and
 * assigns values to the columns, so it has to run after the caller has set the options and before
 * anything is printed. During printing, the beforePrint handlers restyle the shared elements for
 * each line and fill the optional account rows below it. The column_ array ties together the
 * heading, rule, amount and account amount of each column.
 */
#include "ledger_reports/statements/FinancialStmtReport.h"

#include "engine/DisplayFormat.h"
#include "engine/Field.h"
#include "engine/Query.h"
#include "engine/Table.h"
#include "ledger/accounts/GLAccountCaptions.h"
#include "ledger_reports/statements/ForexRevaluation.h"
#include "ledger_reports/common/CompanyName.h"
#include "ledger_reports/common/MemoryTable.h"
#include "report/output/PreviewForm.h"
#include "report/engine/ReportDataField.h"
#include "report/engine/ReportLabel.h"
#include "report/engine/ReportLine.h"
#include "report/engine/ReportMemo.h"
#include "report/engine/ReportSystemField.h"
#include "ui/language/Translate.h"

namespace vorlix::ledger_reports {

namespace {

// The layout is drawn in pixels at 96 dots per inch on a band 760 wide.
double mm(double pixels) {
    return pixels * 25.4 / 96.0;
}

// Used by the statement lines and, through formatNumber, by the account rows, so both show amounts
// alike.
constexpr const char* kAmountFormat = "#,###,##0.00#;(#,###,##0.00#)";
// Columns start 85 pixels apart and are 84 wide, which leaves one pixel between them. The last one
// ends at 755 pixels, about 199.8 mm.
constexpr double kAmountLefts[6] = {246, 331, 416, 501, 586, 671};
constexpr double kAmountWidth = 84;
// 34 + 50 = 84, so a rule ends at the right edge of its column.
constexpr double kRuleOffset = 34, kRuleWidth = 50;  // over the right part of each amount column
// The height without notes equals kNotesTop, so the band then ends where the notes would have
// begun.
constexpr double kTitleHeight = 71, kTitleHeightWithoutNotes = 56;
constexpr double kSubaccountsTop = 41, kNotesTop = 56;
const QColor kDetailGrey(120, 120, 120);

void setPoints(report::ReportElement& element, int points, bool bold = false) {
    element.font.setPointSize(points);
    element.font.setBold(bold);
}

QRectF textRect(double left, double top, double width, double height = 14) {
    return QRectF(mm(left), mm(top), mm(width), mm(height));
}

}  // namespace

TrptFinancialStmt::TrptFinancialStmt(engine::Database& db, bool paperIsA4) : db_(db) {
    title = _("Financial Statement");
    pageSetup.paper = paperIsA4 ? report::Paper::A4 : report::Paper::Letter;
    pageSetup.margins = QMarginsF(5, 10, 5, 10);  // room for the 760 design pixels
    printIfEmpty = true;
    // The band owns what add() creates, and the members only point to it. All columns must be
    // complete before assignColumns runs, since it uses the headings, amounts and account amounts
    // without checking them.
    buildTitle();
    buildColumnHeader();
    buildDetail();
    buildAccountDetail();
    buildPageFooter();
}

TrptFinancialStmt::~TrptFinancialStmt() = default;

void TrptFinancialStmt::buildTitle() {
    titleBand.heightMm = mm(kTitleHeight);
    reportTitle_ = &titleBand.add<report::ReportLabel>(textRect(12, 10, 400), QString());
    setPoints(*reportTitle_, 10, true);
    lblPeriod = &titleBand.add<report::ReportLabel>(textRect(12, 26, 400), QString());
    setPoints(*lblPeriod, 8);
    lblCompanyName = &titleBand.add<report::ReportLabel>(textRect(0, 10, 760), QString());
    setPoints(*lblCompanyName, 10, true);
    lblCompanyName->alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    lblSubaccounts = &titleBand.add<report::ReportLabel>(textRect(12, kSubaccountsTop, 740), QString());
    setPoints(*lblSubaccounts, 8);
    memoNotes = &titleBand.add<report::ReportMemo>(textRect(12, kNotesTop, 740));
    setPoints(*memoNotes, 8);
    titleBand.beforePrint = [this](report::ReportBand& band, bool&) { TitleBeforePrint(band); };
}

void TrptFinancialStmt::buildColumnHeader() {
    columnHeader.heightMm = mm(32);
    for (int i = 0; i < 6; ++i) {
        Column& column = column_[size_t(i)];
        column.heading1 =
            &columnHeader.add<report::ReportLabel>(textRect(kAmountLefts[i], 0, kAmountWidth), "");
        column.heading2 =
            &columnHeader.add<report::ReportLabel>(textRect(kAmountLefts[i], 12, kAmountWidth), "");
        for (report::ReportLabel* label : {column.heading1, column.heading2}) {
            setPoints(*label, 8, true);
            label->alignment = Qt::AlignRight | Qt::AlignVCenter;
            // Hidden until assignColumns finds a value for the column.
            label->visible = false;
        }
        column.heading2->font.setUnderline(true);
    }
}

void TrptFinancialStmt::buildDetail() {
    detail.heightMm = mm(18);
    txtLineHeading = &detail.add<report::ReportDataField>(textRect(12, 0, 229), "LineHeading");
    setPoints(*txtLineHeading, 8);
    for (int i = 0; i < 6; ++i) {
        Column& column = column_[size_t(i)];
        column.rule = &detail.add<report::ReportLine>(
            QRectF(mm(kAmountLefts[i] + kRuleOffset), 0, mm(kRuleWidth), 0), mm(1));
        column.rule->visible = false;
        column.amount = &detail.add<report::ReportDataField>(textRect(kAmountLefts[i], 0, kAmountWidth),
                                                             QString(), kAmountFormat);
        setPoints(*column.amount, 8);
        column.amount->alignment = Qt::AlignRight | Qt::AlignVCenter;
        column.amount->visible = false;
    }
    detail.beforePrint = [this](report::ReportBand& band, bool&) { DetailBeforePrint(band); };
}

void TrptFinancialStmt::buildAccountDetail() {
    // The list band repeats below a statement line, once per account record of that line. The
    // count is asked for during printing, so it follows AccountDetailOn and the current line; it
    // is 0 while lines_ does not exist yet.
    report::ReportBand& rows = detail.addListBand(
        [this] { return AccountDetailOn && lines_ ? int(lines_->figures().detail.size()) : 0; });
    rows.heightMm = mm(16);
    lblGLAccountwSubs = &rows.add<report::ReportLabel>(textRect(0, 0, 240), QString());
    setPoints(*lblGLAccountwSubs, 8);
    lblGLAccountwSubs->color = kDetailGrey;
    for (int i = 0; i < 6; ++i) {
        auto& label = rows.add<report::ReportLabel>(textRect(kAmountLefts[i], 0, kAmountWidth), QString());
        setPoints(label, 8);
        label.color = kDetailGrey;
        label.alignment = Qt::AlignRight | Qt::AlignVCenter;
        column_[size_t(i)].accountAmount = &label;
    }
    rows.beforePrint = [this](report::ReportBand& band, bool& print) {
        AccountDetailBeforePrint(band, print);
    };
}

void TrptFinancialStmt::buildPageFooter() {
    pageFooter.heightMm = mm(18);
    pageFooter.add<report::ReportLine>(QRectF(mm(12), 0, mm(750), 0), mm(2));
    auto& printed = pageFooter.add<report::ReportSystemField>(
        textRect(12, 4, 370), report::ReportSystemField::Kind::PrintTime, _("Printed at "));
    setPoints(printed, 8);
    auto& page = pageFooter.add<report::ReportSystemField>(
        textRect(382, 4, 378), report::ReportSystemField::Kind::PageNumber, _("Page "));
    setPoints(page, 8);
    page.alignment = Qt::AlignRight | Qt::AlignVCenter;
}

void TrptFinancialStmt::PrepareReport() {
    // The type is qualified because the member ColumnFormat hides it inside the class.
    const ledger_reports::ColumnFormat format = columnFormatOf(ColumnFormat);
    definition_ = readStatement(db_, StmtID, statementTables, RangesRead::Without);

    StatementAmounts::Options options;
    options.year = GLYear;
    options.columnFormat = ColumnFormat;
    options.accountDetail = AccountDetailOn;
    options.rangesTable = statementTables.ranges;
    options.subAccountFilter = subAccountFilter(SubAccount1ID, SubAccount2ID, SubAccount3ID);
    // With AutoForex the amounts are read from a revalued copy of the actuals. The copy is made
    // with the same year and sub-account filter as the statement and must exist before the tables
    // are opened and the lines built below.
    if (AutoForex) {
        options.actualTable = sqlName(kRevaluedActual);
        revalueCopy(db_, GLYear, options.subAccountFilter);
    }

    reportTitle_->caption = StmtTitle;
    lblCompanyName->caption = companyName(db_);
    // Must come before the caption, the line data and the columns take the periods, so that all
    // three work with the same pair.
    applyPeriodToRule(format, GLPeriod, GLPeriodTo);
    lblPeriod->caption = periodText(GLPeriod, GLPeriodTo, GLYear);

    holdMemoryTables(
        {statementTables.lines, statementTables.ranges, statementTables.links, options.actualTable});
    lines_ = std::make_unique<StatementLineData>(db_, definition_, options);
    lines_->period = GLPeriod;
    lines_->periodTo = GLPeriodTo;
    // data is a plain pointer into lines_, so it has to be set again whenever lines_ is replaced.
    data = lines_.get();

    columns_ = statementColumns(format, GLPeriod, GLPeriodTo);
    assignColumns();
}

void TrptFinancialStmt::holdMemoryTables(const QStringList& sqlNames) {
    heldTables_.clear();
    for (QString name : sqlNames) {
        name.remove('"');
        if (!name.startsWith("\\Memory\\", Qt::CaseInsensitive))
            continue;
        auto table = std::make_unique<engine::Table>(db_, name);
        table->open();
        heldTables_.push_back(std::move(table));
    }
}

// A column without a value is blanked and hidden along with its headings. The visibility of
// heading2 also serves as the column's "in use" mark, which DetailBeforePrint reads for the rules.
void TrptFinancialStmt::assignColumns() {
    for (size_t i = 0; i < 6; ++i) {
        const StatementColumn& wanted = columns_[i];
        Column& column = column_[i];
        const bool shown = wanted.value.has_value();
        column.amount->fieldName = shown ? QString(valueName(*wanted.value)) : QString();
        column.amount->visible = shown;
        column.accountAmount->visible = shown;
        column.heading2->caption = wanted.heading2;
        column.heading2->visible = shown;
        column.heading1->caption = wanted.heading1;
        column.heading1->visible = shown && wanted.heading1Shown;
    }
}

// Without a sub-account caption the notes move up from 56 to 41 and take its place. Both positions
// are set on each call, so a later run with a caption moves them back.
void TrptFinancialStmt::TitleBeforePrint(report::ReportBand& band) {
    double notesTop = kNotesTop;
    if (lblSubaccounts->caption.isEmpty())
        notesTop = kSubaccountsTop;
    memoNotes->rect.moveTop(mm(notesTop));
    band.heightMm = mm(memoNotes->lines.isEmpty() ? kTitleHeightWithoutNotes : kTitleHeight);
}

// The same elements print every line, so position, height and weight are set anew for each known
// type. Totals start 4 pixels lower to leave room for the rule at the top of the band.
void TrptFinancialStmt::DetailBeforePrint(report::ReportBand& band) {
    const LineType type = lines_->lineType();
    double left = 0, height = 0, top = 0;
    bool bold = false, rules = false;
    if (type == LineType::Heading) {
        bold = true, left = 12, height = 18, top = 0;
    } else if (isDetailType(type)) {
        left = 36, height = 16, top = 0;
    } else if (isTotalType(type)) {
        left = 24, height = 20, top = 4, rules = true;
    } else {
        return;  // an unknown type keeps the style of the line before
    }
    band.heightMm = mm(height);
    txtLineHeading->font.setBold(bold);
    // The heading keeps its right edge before the first amount column.
    txtLineHeading->rect.setLeft(mm(left));
    // Moving the top keeps the size, while setLeft above changes the width: a detail line starting
    // at 36 still ends at 241 and is 205 wide.
    txtLineHeading->rect.moveTop(mm(top));
    for (Column& column : column_) {
        column.amount->rect.moveTop(mm(top));
        column.rule->visible = rules && column.heading2->visible;
    }
}

void TrptFinancialStmt::AccountDetailBeforePrint(report::ReportBand& band, bool& print) {
    const auto& records = lines_->figures().detail;
    const int item = band.currentItem();
    if (item < 0 || item >= int(records.size())) {
        print = false;
        return;
    }
    const AccountDetailRecord& record = records[size_t(item)];
    // A copy, because the sign rule changes the amounts in place and the record must keep its own
    // for a further print run.
    LedgerBlocks blocks = record.amounts;
    // Signs are applied before the values are computed, with the type of the statement line above,
    // so the account rows follow the same rule as that line.
    blocks.applySignRule(signRule(lines_->lineType(), ColumnFormat));
    const LineValues values = computeValues(blocks, GLPeriod, GLPeriodTo, columnFormatOf(ColumnFormat));
    for (size_t i = 0; i < 6; ++i) {
        const auto& value = columns_[i].value;
        // Empty both for an unused column and for a value that could not be computed; either way
        // the cell prints blank instead of zero.
        const auto amount = value ? values[*value] : std::nullopt;
        column_[i].accountAmount->caption =
            amount ? engine::formatNumber(amount->toDouble(), kAmountFormat) : QString();
    }
    lblGLAccountwSubs->caption =
        ledger::GLAccountwSubs(record.glAccount, record.subAccounts[0], record.subAccounts[1],
                               record.subAccounts[2]) +
        "  " +
        ledger::AccountNamewSubs(record.accountName, record.subAccountNames[0], record.subAccountNames[1],
                                 record.subAccountNames[2]);
}

// Takes over the report and shows it at once. It does not call PrepareReport, so the caller has to
// do that first.
report::TfrmPreview* TrptFinancialStmt::QuickReportPreview(std::unique_ptr<TrptFinancialStmt> report) {
    auto* preview = new report::TfrmPreview();
    preview->setQuickReport(std::move(report));
    preview->show();
    return preview;
}

}  // namespace vorlix::ledger_reports

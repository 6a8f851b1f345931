/*
 * Prints one section per ledger position: an opening line, its history lines with a running
 * balance, and a totals footer. qryGLAccnt drives the sections through data_, while the history of
 * all positions is read by one query as the first section is about to print, and history_ then
 * supplies each position's share. The before-print handlers pass state on through RunningBalance,
 * the two totals and linesPrinted_, so they rely on the bands coming in the order opening, lines,
 * footer. GLPeriod must be set before the query opens, as the opening balance is calculated from
 * it.
 */
#include "ledger_reports/reports/GeneralLedgerReport.h"

#include "engine/DisplayFormat.h"
#include "engine/Field.h"
#include "ledger/accounts/GLAccountCaptions.h"
#include "ledger/vouchers/list/JVListSource.h"
#include "ledger_reports/reports/GLReportFrame.h"
#include "ledger_reports/reports/PeriodBuckets.h"
#include "report/output/PreviewForm.h"
#include "report/engine/ReportDataField.h"
#include "report/engine/ReportLabel.h"
#include "report/engine/ReportLine.h"
#include "shell/Globals.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"

namespace vorlix::ledger_reports {

namespace {

struct Column {
    double left, width;
};
// Within the 190 mm an A4 page prints.
constexpr Column kAccount{0, 26}, kDate{27, 18}, kJVNo{46, 11}, kDescription{58, 71};
// Starts lie 20 mm apart and widths are 19.5, which leaves a gap of half a millimetre; the balance
// ends at 189.5.
constexpr Column kDebit{130, 19.5}, kCredit{150, 19.5}, kBalance{170, 19.5};
// Converts 34 units of 1/96 inch to millimetres, about 9.
constexpr double kFooterHeight = 34 * 25.4 / 96;

QRectF at(const Column& c, double top = 0, double height = kGLReportLine) {
    return QRectF(c.left, top, c.width, height);
}

// Callers append their conditions to the WHERE line by its index, kWhereLine, counted from 0. A
// line inserted above it moves that index, so the constant must change with it. The outer joins
// keep positions that have no sub-accounts.
QStringList generalLedgerSql() {
    return {"SELECT a.*,",
            "g.GLAccount, g.AccountName, g.AccountType,",
            "s1.SubAccount as SubAccount1, s1.SubAccountName as SubAccount1Name,",
            "s2.SubAccount as SubAccount2, s2.SubAccountName as SubAccount2Name,",
            "s3.SubAccount as SubAccount3, s3.SubAccountName as SubAccount3Name",
            "FROM GLActual a",
            "LEFT OUTER JOIN GLAccnt g on a.GLAccountID = g.GLAccountID",
            "LEFT OUTER JOIN GLAcSub1 s1 on a.SubAccount1ID = s1.SubAccountID",
            "LEFT OUTER JOIN GLAcSub2 s2 on a.SubAccount2ID = s2.SubAccountID",
            "LEFT OUTER JOIN GLAcSub3 s3 on a.SubAccount3ID = s3.SubAccountID",
            "WHERE a.GLYear=:SelectedGLYear",
            "ORDER BY g.GLAccount, s1.SubAccount, s2.SubAccount, s3.SubAccount"};
}

// The lines of the period or range of every position, in period, date and
// voucher order (the order of the history's period index, read backwards).
QStringList linesSql(bool oneYear) {
    // Across years the period is compared as year * 100 + period: from period 11 of 2023 to period
    // 2 of 2024 the bounds are 202311 and 202402, so 202312 is in and 202403 is out. Comparing
    // bare period numbers would fail there, as 11 is greater than 2.
    return {"SELECT GLAccountID, SubAccount1ID, SubAccount2ID, SubAccount3ID,",
            "Source, JVNumber, TransDate, Amount, TransDescription, VendorID, CustomerID",
            "FROM GLHist",
            oneYear ? "WHERE GLYear = :GLYear AND GLPeriod BETWEEN :GLPeriod AND :GLPeriodTo"
                    : "WHERE GLYear BETWEEN :GLYear AND :GLYearTo"
                      " AND GLYear * 100 + GLPeriod BETWEEN :From AND :To",
            "ORDER BY GLYear, GLPeriod, TransDate, JVNumber, GLHistID"};
}

std::vector<report::ListColumn> captions() {
    return {{_("Account"), kAccount.left, kAccount.width},
            {_("Date"), kDate.left, kDate.width},
            {_("JV no."), kJVNo.left - 8, kJVNo.width + 8, Qt::AlignRight},  // the title is wider than the numbers
            {_("Description"), kDescription.left + 2, kDescription.width - 2},
            {_("Debit"), kDebit.left, kDebit.width, Qt::AlignRight},
            {_("Credit"), kCredit.left, kCredit.width, Qt::AlignRight},
            {_("Balance"), kBalance.left, kBalance.width, Qt::AlignRight}};
}

// One row while the position printed history lines, none otherwise: the
// footer under a position's lines.
class FooterRow : public report::ReportData {
  public:
    // Keeps a reference, so the flag is read afresh for each position. The report declares
    // linesPrinted_ after footerRow_, so it is not yet initialised when this runs and must not be
    // read here.
    explicit FooterRow(const bool& linesPrinted) : linesPrinted_(linesPrinted) {}
    // Has to run after the position's history lines, which set the flag.
    void first() override { eof_ = !linesPrinted_; }
    void next() override { eof_ = true; }
    void prior() override {}
    bool eof() const override { return eof_; }
    QVariant value(const QString&) const override { return {}; }

  private:
    const bool& linesPrinted_;
    bool eof_ = true;
};

report::ReportLabel& rightAligned(report::ReportLabel& label, bool bold = false) {
    setGLReportFont(label, bold);
    label.alignment = Qt::AlignRight | Qt::AlignVCenter;
    return label;
}

}  // namespace

// data_ and history_ are built on qryGLAccnt and qryLines_, so the class must go on declaring the
// queries before them.
TrptGeneralLedger::TrptGeneralLedger(engine::Database& db, bool paperIsA4)
    : qryGLAccnt(db), tblGLHist(db, "GLHist"), tblVendor(db, "Vendor"), tblCustomer(db, "Customer"),
      qryLines_(db), data_(qryGLAccnt), history_(qryLines_),
      footerRow_(std::make_unique<FooterRow>(linesPrinted_)) {
    title = _("General Ledger");
    qryGLAccnt.name = "qryGLAccnt";
    qryGLAccnt.sql = generalLedgerSql();
    ledger::addAccountCaptionFields(qryGLAccnt);
    qryGLAccnt.addCalculatedField({"PeriodOpeningBal", engine::FieldType::Currency});
    qryGLAccnt.onCalcFields = [this](engine::Dataset& row) { qryGLAccntCalcFields(row); };

    tblGLHist.name = "tblGLHist";
    tblGLHist.readOnly = true;
    qryLines_.name = "qryLines";
    qryLines_.addCalculatedField({"Debit", engine::FieldType::Currency});
    qryLines_.addCalculatedField({"Credit", engine::FieldType::Currency});
    qryLines_.addCalculatedField({"TransDescriptionPlus", engine::FieldType::String, 100});
    qryLines_.onCalcFields = [this](engine::Dataset& row) { qryLinesCalcFields(row); };
    // Each generation reads the history as it then is.
    data_.beforeRun = [this] { linesLoaded_ = false; };
    // Opened up front because calculating a history line looks up its vendor or customer. Caching
    // suits this, as one party can occur on many lines and is looked up twice for each, for name
    // and number.
    for (engine::Table* lookup : {&tblVendor, &tblCustomer}) {
        lookup->cacheLookups = true;
        lookup->open();
    }
    data = &data_;

    const GLReportTitle labels = layOutGLReportFrame(*this, db, captions(), paperIsA4);
    lblPeriod = labels.lblPeriod;
    lblSubaccounts = labels.lblSubaccounts;
    // The history is added before its footer, since the footer's only row depends on what the
    // history has printed.
    buildMaster();
    buildHistory();
    buildHistoryFooter();
}

TrptGeneralLedger::~TrptGeneralLedger() = default;

// The account name runs across the date, number and description columns, from 27 to 130 mm, and
// the opening balance stands in the same column as the running balance below it.
void TrptGeneralLedger::buildMaster() {
    detail.heightMm = kGLReportLine + 1;
    setGLReportFont(detail.add<report::ReportDataField>(at(kAccount, 1), "GLAccountwSubs"), true);
    setGLReportFont(
        detail.add<report::ReportDataField>(QRectF(kDate.left, 1, kDebit.left - kDate.left, kGLReportLine),
                                            "AccountNamewSubs"),
        true);
    rightAligned(detail.add<report::ReportLabel>(
        QRectF(kDebit.left, 1, kBalance.left - kDebit.left, kGLReportLine), _("Opening Balance:")));
    auto& opening = detail.add<report::ReportDataField>(at(kBalance, 1), "PeriodOpeningBal", ui::kBalanceFormat);
    setGLReportFont(opening);
    opening.alignment = Qt::AlignRight | Qt::AlignVCenter;
    detail.beforePrint = [this](report::ReportBand&, bool&) { MasterBeforePrint(); };
}

void TrptGeneralLedger::buildHistory() {
    report::ReportBand& lines = addSubDetail(history_).band;
    lines.heightMm = kGLReportLine;
    auto& date = lines.add<report::ReportDataField>(at(kDate), "TransDate",
                                                    ledger::listDateFormat(shell::ShortDateFormat));
    setGLReportFont(date);
    auto& jv = lines.add<report::ReportDataField>(at(kJVNo), "JVNumber");
    setGLReportFont(jv);
    jv.alignment = Qt::AlignRight | Qt::AlignVCenter;
    setGLReportFont(lines.add<report::ReportDataField>(
        QRectF(kDescription.left + 2, 0, kDescription.width - 2, kGLReportLine), "TransDescriptionPlus"));
    for (const auto& [field, column] : {std::pair{"Debit", kDebit}, std::pair{"Credit", kCredit}}) {
        auto& amount = lines.add<report::ReportDataField>(at(column), field, ui::kAmountFormat);
        setGLReportFont(amount);
        amount.alignment = Qt::AlignRight | Qt::AlignVCenter;
    }
    // A label and not a data field: the running balance is no column of the query but builds up as
    // lines print.
    lblBalance = &rightAligned(lines.add<report::ReportLabel>(at(kBalance), QString()));
    lines.beforePrint = [this](report::ReportBand&, bool&) { HistoryBeforePrint(); };
}

void TrptGeneralLedger::buildHistoryFooter() {
    report::ReportBand& footer = addSubDetail(*footerRow_).band;
    footer.heightMm = kFooterHeight;
    const double top = 1.5;
    rightAligned(footer.add<report::ReportLabel>(
                     QRectF(kDescription.left, top, kDebit.left - kDescription.left - 2, kGLReportLine),
                     _("Period Totals:")),
                 true);
    // Each rule covers the right two thirds of its column, for debit from 136.5 to 149.5 mm.
    for (const Column& column : {kDebit, kCredit})
        footer.add<report::ReportLine>(QRectF(column.left + column.width / 3, top - 0.5, column.width * 2 / 3, 0));
    lblDebitTotal = &rightAligned(footer.add<report::ReportLabel>(at(kDebit, top), QString()), true);
    lblCreditTotal = &rightAligned(footer.add<report::ReportLabel>(at(kCredit, top), QString()), true);
    footer.beforePrint = [this](report::ReportBand&, bool&) { HistoryFooterBeforePrint(); };
}

// Reads GLPeriod at the time a row is calculated, so a value set after that does not reach the
// row.
void TrptGeneralLedger::qryGLAccntCalcFields(engine::Dataset& row) {
    ledger::setAccountCaptions(row);
    row.fieldByName("PeriodOpeningBal").setValue(QVariant::fromValue(openingBalanceAt(row, GLPeriod)));
}

// The sign picks the column: 250 gives a debit of 250, -75 a credit of 75, and the other field
// stays null. Zero counts as a credit. HistoryBeforePrint splits the amounts by the same test, and
// the two must stay alike or the totals would not match the columns above them.
void TrptGeneralLedger::qryLinesCalcFields(engine::Dataset& row) {
    const engine::Currency amount = row.fieldByName("Amount").asCurrency();
    const engine::Currency zero;
    row.fieldByName("Debit").setValue(amount > zero ? QVariant::fromValue(amount) : QVariant());
    row.fieldByName("Credit").setValue(amount <= zero ? QVariant::fromValue(-amount) : QVariant());

    QString text = row.fieldByName("TransDescription").asString();
    const QString source = row.fieldByName("Source").asString();
    // Adds the party to the text, so that in English "Rent" becomes "Rent for N (7)" for a party
    // named N with number 7. A line without a party ID, or whose party is not found, keeps its
    // plain description.
    auto withParty = [&](engine::Table& parties, const char* id, const char* key, const char* name,
                         const char* number) {
        const QVariant partyID = row.fieldByName(id).value();
        if (partyID.isNull())
            return;
        const QVariant partyName = parties.lookup({key}, {partyID}, name);
        if (!partyName.isNull())
            text += _(" for ") + partyName.toString() + " (" +
                    parties.lookup({key}, {partyID}, number).toString() + ")";
    };
    if (source == "AP")
        withParty(tblVendor, "VendorID", "VendorID", "VendorName", "VendorNo");
    else if (source == "AR")
        withParty(tblCustomer, "CustomerID", "CustomerID", "CustomerName", "CustomerNo");
    row.fieldByName("TransDescriptionPlus").setValue(text);
}

// Without a range the end falls back to the start, so period 3 is read as 3 to 3 and GLYearTo is
// ignored.
void TrptGeneralLedger::loadLines() {
    const bool range = GLPeriodTo > 0;
    const int yearTo = range ? GLYearTo : GLYear, periodTo = range ? GLPeriodTo : GLPeriod;
    qryLines_.sql = linesSql(yearTo == GLYear);
    // An earlier generation may have used the other form of the SQL, whose parameters differ:
    // From, To and GLYearTo occur only in the form that spans years.
    qryLines_.clearParams();
    qryLines_.setParam("GLYear", GLYear);
    qryLines_.setParam("GLPeriod", GLPeriod);
    qryLines_.setParam("GLPeriodTo", periodTo);
    if (yearTo != GLYear) {
        qryLines_.setParam("GLYearTo", yearTo);
        qryLines_.setParam("From", GLYear * 100 + GLPeriod);
        qryLines_.setParam("To", yearTo * 100 + periodTo);
    }
    history_.load();
}

// Prepares everything the position's lines and footer rely on. The lines must be loaded before
// select can pick out those of the current position, and the flag is set only after loadLines
// returns, so an exception leaves it false.
void TrptGeneralLedger::MasterBeforePrint() {
    if (!linesLoaded_) {  // read at the first position, where a failure cancels the generation
        loadLines();
        linesLoaded_ = true;
    }
    history_.select(qryGLAccnt);
    RunningBalance = qryGLAccnt.fieldByName("PeriodOpeningBal").asCurrency();
    debitTotal_ = creditTotal_ = engine::Currency();
    // Cleared for each position, or one without lines would print a footer because the position
    // before it had some.
    linesPrinted_ = false;
}

// Adds up as it goes, so it must run once per line and in print order. From an opening balance of
// 1000, amounts of 250 and -75 show 1250 and then 1175, with totals of 250 debit and 75 credit.
void TrptGeneralLedger::HistoryBeforePrint() {
    const auto amount = history_.value(QStringLiteral("Amount")).value<engine::Currency>();
    RunningBalance += amount;
    lblBalance->caption = engine::formatMoney(RunningBalance, ui::kBalanceFormat);
    if (amount > engine::Currency())  // as the Debit and Credit fields split it
        debitTotal_ += amount;
    else
        creditTotal_ -= amount;
    linesPrinted_ = true;
}

// The totals are complete by now, as the position's lines have all gone through
// HistoryBeforePrint.
void TrptGeneralLedger::HistoryFooterBeforePrint() {
    lblDebitTotal->caption = engine::formatMoney(debitTotal_, ui::kAmountFormat);
    lblCreditTotal->caption = engine::formatMoney(creditTotal_, ui::kAmountFormat);
}

// The report is moved into the preview, so the caller's pointer is empty afterwards; periods,
// conditions and labels have to be set before this call.
report::TfrmPreview* TrptGeneralLedger::QuickReportPreview(std::unique_ptr<TrptGeneralLedger> report) {
    auto* preview = new report::TfrmPreview();
    preview->setQuickReport(std::move(report));
    preview->show();
    return preview;
}

}  // namespace vorlix::ledger_reports

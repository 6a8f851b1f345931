/*
 * Lists invoices and payments as one stream of rows and totals each kind. The constructor sets up
 * the statement, the frame and the bands once; select() then swaps in the two selection lines, the
 * parameters and the captions, after which the caller opens the query. While printing, the title
 * band clears the two tallies, each detail row adds to the one its RecordType names, and the
 * summary band turns them into text, so the totals depend on the bands printing in that order.
 */
#include "receivables/reports/ARHistoryReport.h"

#include "engine/DisplayFormat.h"
#include "engine/Field.h"
#include "receivables/PaidBy.h"
#include "receivables/reports/ARReportSelection.h"
#include "report/engine/ListReportFrame.h"
#include "report/engine/ReportDataField.h"
#include "report/engine/ReportGroup.h"
#include "report/engine/ReportLabel.h"
#include "report/engine/TextFit.h"
#include "shell/Globals.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"

namespace vorlix::receivables {

using engine::Currency;

namespace {

// Indexes into the list historySql() returns, counted from 0; adjacent string literals without a
// comma between them form one entry. Adding or removing an entry above either line means changing
// these numbers, or select() overwrites the wrong part of the statement.
constexpr int kInvoiceSelectionLine = 4, kPaymentSelectionLine = 11;
constexpr double kLineMm = 4.5, kFontPoints = 8;
const char* const kBlankZeroFormat = "#,###,##0.00#;(#,###,##0.00#);#";

// Both halves of the union must yield the same columns in the same order, so each fills what it
// lacks with a cast constant. Payments are grouped because the join gives one row per ARInvPmt
// entry: two entries with discounts of 3.00 and 2.00 come back as one payment with 5.00. The empty
// entry holds the place of the payment selection line.
QStringList historySql() {
    return {
        "SELECT CAST(0 AS Int) PaymentID, 'I' RecordType, I.InvoiceNo, CAST('' AS CHAR(8)) ChequeNo, "
        "CAST(0 AS Int) PaidBy, I.InvoiceDate InvPmtDate, I.InvoiceAmount Amount,",
        "C.CustomerNo, C.CustomerName, CAST(0 AS FLOAT) DiscTakenAmount, CAST(0 AS FLOAT) WriteOffAmount",
        "FROM ARInv I",
        "LEFT OUTER JOIN Customer C ON I.CustomerID = C.CustomerID",
        "WHERE (I.Posted = true)",
        "UNION ALL",
        "SELECT P.PaymentID, 'P' RecordType, CAST('' AS CHAR(10)) InvoiceNo, P.ChequeNo, P.PaidBy, "
        "P.PaymentDate InvPmtDate, P.ChequeAmount Amount,",
        "C.CustomerNo, C.CustomerName, SUM(IP.DiscTakenAmount) AS DiscTakenAmount, "
        "SUM(IP.WriteOffAmount) AS WriteOffAmount",
        "FROM ARPmt P",
        "LEFT OUTER JOIN ARInvPmt IP ON IP.PaymentID = P.PaymentID",
        "LEFT OUTER JOIN Customer C ON P.CustomerID = C.CustomerID",
        "",
        "GROUP BY P.PaymentID, P.ChequeNo, P.PaidBy, P.PaymentDate, P.ChequeAmount, C.CustomerNo, "
        "C.CustomerName",
        // The customer number keeps two customers of one name apart in their groups.
        "ORDER BY CustomerName, CustomerNo, InvPmtDate, RecordType, InvoiceNo, ChequeNo NOCASE",
    };
}

// The union's amount columns come back as money from one backend and as floats from the other.
Currency money(const QVariant& value) {
    if (value.userType() == qMetaTypeId<Currency>())
        return value.value<Currency>();
    // A payment without ARInvPmt rows has null sums, which count as zero.
    return value.isNull() ? Currency() : Currency::fromDouble(value.toDouble());
}

QString amount(Currency value) {
    return engine::formatMoney(value, ui::kAmountFormat);
}

template <class Cell>
Cell& styled(Cell& cell, Qt::Alignment alignment, bool bold = false) {
    cell.font.setPointSize(kFontPoints);
    cell.font.setBold(bold);
    cell.alignment = alignment | Qt::AlignVCenter;
    return cell;
}

}  // namespace

QString arHistoryInvoiceTotal(int count, Currency total) {
    if (count < 1)
        return QString::number(count) + _(" invoices");
    return QString::number(count) + _(" invoices ") + amount(total);
}

QString arHistoryPaymentTotal(int count, Currency total, Currency discount, Currency writeOff) {
    if (count < 1)
        return QString::number(count) + _(" payments");
    return QString::number(count) + _(" payments ") + amount(total) + _("   Discount taken ") + amount(discount) +
           _("   Write-off ") + amount(writeOff);
}

TrptARHistory::TrptARHistory(engine::Database& db, bool paperIsA4)
    : qryARHistory(db), data_(qryARHistory, report::DatasetReportData::Read::Sequential) {
    title = _("AR History");
    if (paperIsA4)
        pageSetup.paper = report::Paper::A4;
    printIfEmpty = true;
    qryARHistory.name = "qryARHistory";
    qryARHistory.sql = historySql();
    qryARHistory.afterOpen = [](engine::Dataset& ds) {
        // The fields are looked up by name in the opened result, so their formats are set after
        // each opening.
        ds.fieldByName("Amount").displayFormat = ui::kAmountFormat;
        ds.fieldByName("InvPmtDate").displayFormat = "dd MMM yy";
    };
    data = &data_;
    const std::vector<report::ListColumn> columns = {
        {_("Customer"), 0, 16},        {_("Name"), 17, 38},
        {_("Date"), 56, 15},           {_("Invoice no."), 72, 18},
        {_("Paid by"), 91, 22},        {_("Reference"), 114, 18},
        {_("Amount"), 133, 20, Qt::AlignRight}, {_("Discount"), 154, 17, Qt::AlignRight},
        {_("Write-off"), 172, 17, Qt::AlignRight}};
    lblSelection = &report::applyListReportFrame(*this, columns);
    // Headings a language makes longer get a smaller font rather than being cut.
    for (const auto& element : columnHeader.elements()) {
        // The size is set before shrinking; the other way round it would undo the smaller font.
        // Elements that are not labels only get the size.
        element->font.setPointSize(kFontPoints);
        if (auto* label = dynamic_cast<report::ReportLabel*>(element.get()))
            report::shrinkToWidth(label->font, label->caption, label->rect.width(), 2);
    }
    // The period starts 6 mm to the right of the title and ends where the selection begins. With a
    // title 30 mm wide and a selection starting at 100, it runs from 36 for 64 mm; with the
    // selection at 40 only 4 would be left, so the 10 mm minimum applies.
    const double periodLeft = report::textWidthMm(titleBand.elements().front()->font, title) + 6;
    lblPeriod = &titleBand.add<report::ReportLabel>(
        QRectF(periodLeft, 0, std::max(10.0, lblSelection->rect.left() - periodLeft), 9), QString());
    lblPeriod->alignment = Qt::AlignLeft | Qt::AlignVCenter;
    buildBands();
}

// Places the cells at the left edges and widths of the columns the constructor gave to the list
// frame; a column moved there has to move here too.
void TrptARHistory::buildBands() {
    const auto field = [](report::ReportBand& band, const char* name, double left, double width,
                          Qt::Alignment alignment = Qt::AlignLeft) -> report::ReportDataField& {
        return styled(band.add<report::ReportDataField>(QRectF(left, 0.25, width, kLineMm), name), alignment);
    };
    const auto label = [](report::ReportBand& band, const QString& caption, double left, double top, double width,
                          Qt::Alignment alignment = Qt::AlignLeft, bool bold = false) -> report::ReportLabel& {
        return styled(band.add<report::ReportLabel>(QRectF(left, top, width, kLineMm), caption), alignment, bold);
    };

    report::ReportGroup& customer = addGroupOnField("CustomerNo");
    customer.header.heightMm = 5;
    field(customer.header, "CustomerNo", 0, 16).font.setBold(true);
    field(customer.header, "CustomerName", 17, 80).font.setBold(true);

    detail.heightMm = 4.75;
    field(detail, "InvPmtDate", 56, 15);
    field(detail, "InvoiceNo", 72, 18);
    auto& paidBy = label(detail, QString(), 91, 0.25, 22);
    field(detail, "ChequeNo", 114, 18);
    field(detail, "Amount", 133, 20, Qt::AlignRight);
    auto& discount = label(detail, QString(), 154, 0.25, 17, Qt::AlignRight);
    auto& writeOff = label(detail, QString(), 172, 0.25, 17, Qt::AlignRight);
    // The captured references name labels held by the band, not locals, so they stay valid after
    // buildBands() returns.
    detail.beforePrint = [this, &paidBy, &discount, &writeOff](report::ReportBand&, bool&) {
        paidBy.caption = PaidByText(data_.value("PaidBy").toInt(), shell::UserCountry == "United States");
        const Currency disc = money(data_.value("DiscTakenAmount"));
        const Currency off = money(data_.value("WriteOffAmount"));
        discount.caption = engine::formatMoney(disc, kBlankZeroFormat);
        writeOff.caption = engine::formatMoney(off, kBlankZeroFormat);
        // Invoice rows bring zero discount and write-off from the statement, so both kinds can
        // share the same additions.
        Tally& tally = data_.value("RecordType").toString() == "I" ? invoices_ : payments_;
        ++tally.count;
        tally.amount += money(data_.value("Amount"));
        tally.discount += disc;
        tally.writeOff += off;
    };

    summary.heightMm = 15;
    label(summary, _("Report Totals:"), 17, 1.5, 38, Qt::AlignLeft, true);
    auto& invoiceLine = label(summary, QString(), 56, 1.5, 133, Qt::AlignLeft, true);
    auto& paymentLine = label(summary, QString(), 56, 1.5 + kLineMm, 133, Qt::AlignLeft, true);
    summary.beforePrint = [this, &invoiceLine, &paymentLine](report::ReportBand&, bool&) {
        invoiceLine.caption = arHistoryInvoiceTotal(invoices_.count, invoices_.amount);
        paymentLine.caption =
            arHistoryPaymentTotal(payments_.count, payments_.amount, payments_.discount, payments_.writeOff);
    };
    // Without this, a second printing of the same report object would add to the totals of the
    // first.
    titleBand.beforePrint = [this](report::ReportBand&, bool&) { invoices_ = payments_ = {}; };
}

// Leaves the query closed for the caller to open. The two lines are assigned, not appended to, and
// old parameters are dropped, so a later call starts afresh. A date that was not chosen is an
// invalid QDate and sets no parameter.
void TrptARHistory::select(const ARReportInputs& in) {
    qryARHistory.close();
    const ARHistorySelection s = arHistorySelection(in);
    qryARHistory.sql[kInvoiceSelectionLine] = s.invoices.line;
    qryARHistory.sql[kPaymentSelectionLine] = s.payments.line;
    qryARHistory.clearParams();
    if (in.dateFrom.isValid())
        qryARHistory.setParam("DateFrom", in.dateFrom);
    if (in.dateTo.isValid())
        qryARHistory.setParam("DateTo", in.dateTo);
    lblPeriod->caption = arHistoryPeriodCaption(in);
    lblSelection->caption = arHistorySelectionCaption(in);
}

}  // namespace vorlix::receivables

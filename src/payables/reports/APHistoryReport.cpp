/*
 * Prints invoices and payments as one list grouped by vendor, from a single UNION query. The
 * constructor sets up the query, page frame and bands; select() then puts the conditions, dates
 * and title labels of a selection into them and has to run before printing, since the blank
 * condition lines would otherwise let every record in. While printing, the bands share two
 * tallies: the title band clears them, the detail band adds each row, and the summary band shows
 * the result.
 */
#include "payables/reports/APHistoryReport.h"

#include "engine/DisplayFormat.h"
#include "engine/Field.h"
#include "payables/common/PaidBy.h"
#include "payables/reports/APReportFrame.h"
#include "payables/reports/APReportSelection.h"
#include "report/engine/ReportDataField.h"
#include "report/engine/ReportGroup.h"
#include "report/engine/ReportLabel.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"

namespace vorlix::payables {

namespace {

// Zero-based positions of the two blank strings in historySql. The first SELECT is two adjacent
// literals that join into one entry, so count entries and not source lines; adding a line above
// either blank means changing these.
constexpr int kInvoiceSelectionLine = 4, kPaymentSelectionLine = 11;

// UNION ALL matches columns by position, so both halves must list the same ones in the same order,
// with constants standing in for what a kind lacks. Sorting on RecordType puts 'I' before 'P',
// hence invoices before payments on one date.
QStringList historySql() {
    return {
        "SELECT 'I' RecordType, I.InvoiceNo, CAST('' AS Char(8)) ChequeNo, CAST(0 AS Int) PaidBy, "
        "I.InvoiceDate InvChqDate, I.InvoiceAmount Amount,",
        "V.VendorNo, V.VendorName, CAST('' AS Char(40)) BankName",
        "FROM APInv I",
        "LEFT OUTER JOIN Vendor V ON I.VendorID = V.VendorID",
        "",
        "UNION ALL",
        "SELECT 'P' RecordType, '          ', P.ChequeNo, P.PaidBy, P.ChequeDate InvChqDate, P.ChequeAmount Amount,",
        "V.VendorNo, V.VendorName, B.BankName",
        "FROM APCheq P",
        "LEFT OUTER JOIN Vendor V ON P.VendorID = V.VendorID",
        "LEFT OUTER JOIN Bank B ON B.BankID = P.BankID",
        "",
        "ORDER BY VendorName, InvChqDate, RecordType, InvoiceNo, ChequeNo NOCASE",
    };
}

}  // namespace

// Without rows the sum is left out altogether, so no amount of zero is shown.
QString historyTotalLine(int count, engine::Currency sum, const QString& kind) {
    if (count == 0)
        return "0 " + kind;
    return QString::number(count) + " " + kind + "   " + engine::formatMoney(sum, ui::kAmountFormat);
}

TrptAPHistory::TrptAPHistory(engine::Database& db, bool paperIsA4) : qryAPHistory(db), data_(qryAPHistory, report::DatasetReportData::Read::Sequential) {
    title = _("AP History");
    qryAPHistory.name = "qryAPHistory";
    qryAPHistory.sql = historySql();
    // Set on opening rather than once, because select() closes the query and changes its SQL
    // between runs.
    qryAPHistory.afterOpen = [](engine::Dataset& ds) {
        ds.fieldByName("Amount").displayFormat = ui::kAmountFormat;
        ds.fieldByName("InvChqDate").displayFormat = "dd MMM yy";
    };
    data = &data_;
    // Columns are given as heading, left edge and width in millimetres. Name and Bank share the
    // same place on purpose; buildBands moves Bank to a second line. The title has to be set
    // before this call, which measures it.
    const APReportFrame frame = applyAPReportFrame(*this, paperIsA4,
                                                   {{_("Vendor no."), 0, 24},
                                                    {_("Name"), 25, 36},
                                                    {_("Bank"), 25, 36},
                                                    {_("Date"), 62, 15},
                                                    {_("Invoice no."), 78, 20},
                                                    {_("Paid by"), 99, 25},
                                                    {_("Reference"), 125, 20},
                                                    {_("Amount"), 146, 24, Qt::AlignRight}},
                                                   unitsMm(12));
    lblPeriod = frame.afterTitle;
    lblSelection = frame.selection;
    buildBands();
}

void TrptAPHistory::buildBands() {
    // "Name" heads the vendor line, "Bank" the rows under it.
    auto& header = columnHeader;
    header.heightMm = 11;
    for (const auto& element : header.elements())
        if (element->rect.top() > 6)  // the lower rule
            element->rect.moveTop(10.5);
    // Picked by position, so adding a column before Bank or changing the order of the header
    // elements would move the wrong heading.
    auto* bank = header.elements()[3].get();
    bank->rect.moveTop(5.5);

    report::ReportGroup& vendor = addGroupOnField("VendorNo");
    vendor.header.heightMm = 5;
    addFieldCell(vendor.header, "VendorNo", 0, 0.25, 24).font.setBold(true);
    addFieldCell(vendor.header, "VendorName", 25, 0.25, 80).font.setBold(true);

    detail.heightMm = 4.75;
    addFieldCell(detail, "BankName", 25, 0, 36);
    addFieldCell(detail, "InvChqDate", 62, 0, 15);
    addFieldCell(detail, "InvoiceNo", 78, 0, 20);
    auto& paidBy = addLabelCell(detail, QString(), 99, 0, 25);
    addFieldCell(detail, "ChequeNo", 125, 0, 20);
    addFieldCell(detail, "Amount", 146, 0, 24, Qt::AlignRight);
    // Runs for each detail row before it prints, so the totals are gathered in the same pass as
    // the printing. The method's text needs a label filled in here, because the query delivers
    // only its number.
    detail.beforePrint = [this, &paidBy](report::ReportBand&, bool&) {
        paidBy.caption = paidByText(data_.value("PaidBy").toInt());
        Tally& tally = data_.value("RecordType").toString() == "I" ? invoices_ : payments_;
        ++tally.count;
        tally.sum += data_.value("Amount").value<engine::Currency>();
    };

    summary.heightMm = 15;
    addLabelCell(summary, _("Report Totals:"), 25, 1.5, 36, Qt::AlignLeft, true);
    auto& invoiceLine = addLabelCell(summary, QString(), 62, 1.5, 108, Qt::AlignLeft, true);
    auto& paymentLine = addLabelCell(summary, QString(), 62, 1.5 + kAPLineMm, 108, Qt::AlignLeft, true);
    // The captions are made here and not in buildBands, as the tallies are complete only after the
    // last detail row.
    summary.beforePrint = [this, &invoiceLine, &paymentLine](report::ReportBand&, bool&) {
        invoiceLine.caption = historyTotalLine(invoices_.count, invoices_.sum, _("invoices"));
        paymentLine.caption = historyTotalLine(payments_.count, payments_.sum, _("payments"));
    };
    // Starting from zero at the title keeps a second run, such as a print after a preview, from
    // adding to the totals of the first.
    titleBand.beforePrint = [this](report::ReportBand&, bool&) { invoices_ = payments_ = {}; };
}

// May be called again for another selection. The query is closed before its text changes, and both
// condition lines are overwritten, so nothing of the former selection stays in the SQL.
void TrptAPHistory::select(const APReportInputs& in) {
    qryAPHistory.close();
    const HistorySelection s = historySelection(in);
    qryAPHistory.sql[kInvoiceSelectionLine] = s.invoices.line;
    qryAPHistory.sql[kPaymentSelectionLine] = s.payments.line;
    // Drops the dates of the previous selection; a date left empty this time would otherwise keep
    // its old value.
    qryAPHistory.clearParams();
    if (in.dateFrom.isValid())
        qryAPHistory.setParam("DateFrom", in.dateFrom);
    if (in.dateTo.isValid())
        qryAPHistory.setParam("DateTo", in.dateTo);
    lblPeriod->caption = periodLabel(in);
    lblSelection->caption = partyLabel(in, true);
    // Has to follow the captions, since the labels are sized from their text.
    fitTitleLabels(*lblPeriod, *lblSelection, pageSetup.printableRectMm().width());
}

}  // namespace vorlix::payables

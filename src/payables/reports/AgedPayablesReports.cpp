/*
 * Lays out the aged payables in two forms: one line per invoice with vendor totals, or vendor
 * lines alone. The constructor places bands and cells once; select() then sets the date, SQL and
 * captions, and has to run before the query is opened. Both forms read invoice rows and total them
 * in the vendor footer, which gives the summary form its vendor lines. A flag raised by those
 * footers picks the caption of the report totals.
 */
#include "payables/reports/AgedPayablesReports.h"

#include "payables/reports/APReportFrame.h"
#include "payables/reports/APReportSelection.h"
#include "payables/reports/AgedPayablesQuery.h"
#include "report/engine/ReportDataField.h"
#include "report/engine/ReportGroup.h"
#include "report/engine/ReportLabel.h"
#include "report/engine/ReportLine.h"
#include "report/engine/ReportSum.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"

namespace vorlix::payables {

namespace {

// The six money columns from the right edge: Amount, Owing, Current, Over 30, Over 60, Over 90.
constexpr double kMoneyWidthMm = 21;
// Columns run from 0 (Amount) to 5 (Over 90). On a printable width of 190 mm, column 0 starts at
// 190 - 6 * 21 = 64 and column 5 at 169, ending at the right edge.
double moneyLeft(double pageWidth, int column) {
    return pageWidth - (6 - column) * kMoneyWidthMm;
}

constexpr const char* kAgeFields[] = {"AgePeriod1Amt", "AgePeriod2Amt", "AgePeriod3Amt", "AgePeriod4Amt"};

}  // namespace

AgedPayablesReport::AgedPayablesReport(engine::Database& db, bool paperIsA4, bool summary)
    : qryAPInv(db), summary_(summary), asOf_(std::make_shared<QDate>(QDate::currentDate())), data_(qryAPInv, report::DatasetReportData::Read::Sequential) {
    // In this constructor summary is the flag and hides the report's summary band of the same
    // name; the other methods read the flag as summary_.
    title = summary ? _("Aged Payables Summary") : _("Aged Payables");
    qryAPInv.name = "qryAPInv";
    qryAPInv.sql = agedPayablesSql(summary);
    addAgedFields(qryAPInv, asOf_);
    data = &data_;

    // applyAPReportFrame() sets the paper too, but the column positions need the printable width
    // before that call.
    if (paperIsA4)
        pageSetup.paper = report::Paper::A4;
    const double width = pageSetup.printableRectMm().width();
    std::vector<report::ListColumn> columns{{_("Vendor"), 0, 40}};
    if (!summary)
        columns.insert(columns.end(), {{_("Invoice no."), 22, 20},
                                       {_("Date"), 43, 16},
                                       {_("Age"), 58, 10, Qt::AlignRight},
                                       {_("Amount"), moneyLeft(width, 0), kMoneyWidthMm, Qt::AlignRight}});
    const char* ageCaptions[] = {"Owing", "Current", "Over 30", "Over 60", "Over 90"};
    // Column 0 is the Amount, which the summary form lacks, so these start at 1.
    for (int i = 0; i < 5; ++i)
        columns.push_back({_(ageCaptions[i]), moneyLeft(width, i + 1), kMoneyWidthMm, Qt::AlignRight});
    const APReportFrame frame = applyAPReportFrame(*this, paperIsA4, columns, unitsMm(12));
    lblAsOf = frame.afterTitle;
    lblSelection = frame.selection;

    // Rows of one vendor have to arrive together, which the query's ORDER BY on name and number
    // provides. Otherwise a vendor would print several footers with partial totals.
    report::ReportGroup& vendor = addGroupOnField("VendorNo");
    if (!summary) {  // the summary's invoice line is empty and takes no room
        vendor.header.heightMm = 5;
        addFieldCell(vendor.header, "VendorNo", 0, 0.25, 20).font.setBold(true);
        addFieldCell(vendor.header, "VendorNamePhone", 22, 0.25, 110).font.setBold(true);
        detail.heightMm = 4.75;
        auto& notPosted = addLabelCell(detail, _("Not Posted"), 2, 0, 20);
        // One label serves all rows, so Posted is read again before each is printed. The field
        // exists only in the detail query, so the handler has to stay out of the summary form.
        detail.beforePrint = [this, &notPosted](report::ReportBand&, bool&) {
            notPosted.visible = !data_.value("Posted").toBool();
        };
        addFieldCell(detail, "InvoiceNo", 22, 0, 20);
        addFieldCell(detail, "InvoiceDate", 43, 0, 16);
        addFieldCell(detail, "Age", 58, 0, 10, Qt::AlignRight);
        addFieldCell(detail, "InvoiceAmount", moneyLeft(width, 0), 0, kMoneyWidthMm, Qt::AlignRight);
        addFieldCell(detail, "Owing", moneyLeft(width, 1), 0, kMoneyWidthMm, Qt::AlignRight);
        for (int i = 0; i < 4; ++i)
            addFieldCell(detail, kAgeFields[i], moneyLeft(width, i + 2), 0, kMoneyWidthMm, Qt::AlignRight);
    }
    buildVendorFooter();
    buildSummary();
}

void AgedPayablesReport::buildVendorFooter() {
    const double width = pageSetup.printableRectMm().width();
    // The constructor adds the vendor group before calling this, so front() is that group.
    report::ReportBand& footer = groups().front().footer;
    const double top = 0.75, second = top + kAPLineMm;
    if (summary_) {
        addFieldCell(footer, "VendorNo", 0, top, 20);
        // Starts at 22 mm and ends 2 mm before the Owing column.
        addFieldCell(footer, "VendorNamePhone", 22, top, moneyLeft(width, 1) - 24);
    } else {
        footer.add<report::ReportLine>(QRectF(moneyLeft(width, 1) + 4, 0.5, width - moneyLeft(width, 1) - 4, 0));
        addLabelCell(footer, _("Vendor Totals:"), 0, top, moneyLeft(width, 1) - 2, Qt::AlignRight, true);
    }
    auto& domesticLabel = addLabelCell(footer, summary_ ? _("Domestic:") : _("Vendor Totals (Domestic):"), 0, second,
                                       moneyLeft(width, 1) - 2, Qt::AlignRight, true);
    // Each element of the second line has to be in this list, because showDomesticLine() shows or
    // hides what it is given.
    std::vector<report::ReportElement*> domesticLine{&domesticLabel};
    addSumCell(footer, "Owing", moneyLeft(width, 1), top, kMoneyWidthMm, true);
    domesticLine.push_back(&addSumCell(footer, "OwingDomestic", moneyLeft(width, 1), second, kMoneyWidthMm, true));
    for (int i = 0; i < 4; ++i) {
        addSumCell(footer, kAgeFields[i], moneyLeft(width, i + 2), top, kMoneyWidthMm, true);
        domesticLine.push_back(&addSumCell(footer, QString(kAgeFields[i]) + "Domestic", moneyLeft(width, i + 2),
                                           second, kMoneyWidthMm, true));
    }
    // Rows of 38 units with the domestic line, 22 without (34 and 18 in the summary).
    showDomesticLine(footer, domesticLine, data_, unitsMm(summary_ ? 34 : 38), unitsMm(summary_ ? 18 : 22),
                     domesticPrinted_);
}

void AgedPayablesReport::buildSummary() {
    const double width = pageSetup.printableRectMm().width();
    summary.heightMm = 7;
    summary.add<report::ReportLine>(QRectF(moneyLeft(width, 1) + 4, 0.75, width - moneyLeft(width, 1) - 4, 0));
    auto& caption = addLabelCell(summary, QString(), 0, 1.5, moneyLeft(width, 1) - 2, Qt::AlignRight, true);
    // Only domestic amounts are added up over the whole report, since vendors may have different
    // currencies.
    addSumCell(summary, "OwingDomestic", moneyLeft(width, 1), 1.5, kMoneyWidthMm, false);
    for (int i = 0; i < 4; ++i)
        addSumCell(summary, QString(kAgeFields[i]) + "Domestic", moneyLeft(width, i + 2), 1.5, kMoneyWidthMm, false);
    // Whether a domestic line was printed is known only after the last vendor footer, so the
    // caption is chosen as this band prints.
    summary.beforePrint = [this, &caption](report::ReportBand&, bool&) {
        caption.caption = domesticPrinted_ ? _("Report Totals (Domestic):") : _("Report Totals:");
    };
    // The totals and the flag start again with every run of the report.
    titleBand.beforePrint = [this](report::ReportBand&, bool&) { domesticPrinted_ = false; };
}

void AgedPayablesReport::select(const APReportInputs& in) {
    // The query's handler shares the date object behind asOf_, so the date is written into it. A
    // new pointer would leave the handler with the old date.
    AsOfDate = in.asOf;
    *asOf_ = in.asOf;
    qryAPInv.close();
    selectAged(qryAPInv, in);
    // Both captions have to be set before fitTitleLabels(), which sizes the labels by their text.
    lblAsOf->caption = asOfLabel(in.asOf);
    lblSelection->caption = partyLabel(in);
    fitTitleLabels(*lblAsOf, *lblSelection, pageSetup.printableRectMm().width());
}

// The two report classes differ only in the flag they pass; select() and the query come from the
// base class.
TrptAgedPayables::TrptAgedPayables(engine::Database& db, bool paperIsA4) : AgedPayablesReport(db, paperIsA4, false) {}

TrptAgedPayablesSummary::TrptAgedPayablesSummary(engine::Database& db, bool paperIsA4)
    : AgedPayablesReport(db, paperIsA4, true) {}

}  // namespace vorlix::payables

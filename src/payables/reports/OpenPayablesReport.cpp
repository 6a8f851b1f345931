/*
 * Lists open invoices under their vendor, with totals in two currencies. The query joins each
 * invoice to its vendor and the vendor's exchange rate, and a calculated field turns the owing
 * amount into home currency for every row. The bands sum both amounts per vendor but only the
 * domestic one for the whole report. While printing, domesticPrinted_ links the bands: the title
 * clears it, the vendor footers are given it, and the summary reads it to word its caption.
 */
#include "payables/reports/OpenPayablesReport.h"

#include "engine/CalcFields.h"
#include "engine/Field.h"
#include "payables/reports/APAging.h"
#include "payables/reports/APReportFrame.h"
#include "payables/reports/APReportSelection.h"
#include "report/engine/ReportDataField.h"
#include "report/engine/ReportGroup.h"
#include "report/engine/ReportLabel.h"
#include "report/engine/ReportLine.h"
#include "report/engine/ReportSum.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"

namespace vorlix::payables {

namespace {

// kSelect is a single entry, so index 0 holds everything up to the WHERE clause and index 1 the
// ORDER BY.
constexpr int kOpenSelectionLine = 0;
// I.* carries the invoice's own CurrencyID; the vendor's decides the rate.
constexpr const char* kSelect =
    "SELECT I.*, V.VendorNo, V.VendorName, C.ExchangeRate FROM APInv I "
    "INNER JOIN Vendor V ON I.VendorID = V.VendorID INNER JOIN Currency C ON V.CurrencyID = C.CurrencyID "
    "WHERE I.Owing <> 0";

constexpr double kOwingLeft = 139, kMoneyWidth = 18;

// The owing amount in the home currency, from fields found once per open.
class OwingDomesticCalc {
  public:
    // Looks up all three fields by name, so OwingDomestic must already have been added to the
    // query as a calculated field when this object is made.
    explicit OwingDomesticCalc(engine::Dataset& row)
        : owing_(row.fieldByName("Owing")),
          rate_(row.fieldByName("ExchangeRate")),
          domestic_(row.fieldByName("OwingDomestic")) {}
    void set() { domestic_.setValue(QVariant::fromValue(domesticAmount(owing_.asCurrency(), rate_.asFloat()))); }

  private:
    engine::Field& owing_;
    engine::Field& rate_;
    engine::Field& domestic_;
};

}  // namespace

TrptOpenPayables::TrptOpenPayables(engine::Database& db, bool paperIsA4) : qryAPInv(db), data_(qryAPInv, report::DatasetReportData::Read::Sequential) {
    title = _("Open Payables");
    qryAPInv.name = "qryAPInv";
    // Sorting by name and then number keeps a vendor's invoices adjacent, which the VendorNo group
    // relies on; two vendors with the same name still form two groups.
    qryAPInv.sql = {kSelect, "ORDER BY V.VendorName, V.VendorNo, I.InvoiceDate, I.InvoiceNo NOCASE"};
    qryAPInv.addCalculatedField({"OwingDomestic", engine::FieldType::Currency});
    engine::calculateWithFieldsFoundOnce<OwingDomesticCalc>(qryAPInv);
    qryAPInv.afterOpen = [](engine::Dataset& ds) {
        for (const char* money : {"InvoiceAmount", "PaidAmount", "Owing", "DiscountAmount"})
            ds.fieldByName(money).displayFormat = ui::kAmountFormat;
        for (const char* date : {"InvoiceDate", "DueDate", "DiscountDate"})
            ds.fieldByName(date).displayFormat = "dd MMM yy";
    };
    data = &data_;

    const APReportFrame frame = applyAPReportFrame(*this, paperIsA4,
                                                   {{_("Vendor no."), 0, 24},
                                                    {_("Name"), 25, 27},
                                                    {_("Invoice no."), 53, 18},
                                                    {_("Date"), 72, 14},
                                                    {_("Due"), 87, 14},
                                                    {_("Amount"), 102, 18, Qt::AlignRight},
                                                    {_("Paid"), 121, 17, Qt::AlignRight},
                                                    {_("Owing"), kOwingLeft, kMoneyWidth, Qt::AlignRight},
                                                    {_("Discount"), 158, 16, Qt::AlignRight},
                                                    {_("Date"), 176, 14}},
                                                   0);
    lblSelection = frame.selection;
    buildBands();
}

void TrptOpenPayables::buildBands() {
    // A new group starts whenever VendorNo differs from the row before, so the query's sort order
    // and this field have to be changed together.
    report::ReportGroup& vendor = addGroupOnField("VendorNo");
    vendor.header.heightMm = 5;
    addFieldCell(vendor.header, "VendorNo", 0, 0.25, 24).font.setBold(true);
    addFieldCell(vendor.header, "VendorName", 25, 0.25, 80).font.setBold(true);

    detail.heightMm = 4.75;
    auto& notPosted = addLabelCell(detail, _("Not Posted"), 25, 0, 27);
    // Posted is read afresh for each row, since one label object serves them all. It uses the
    // space under the vendor's name, which detail rows leave free. The capture refers to the label
    // itself, not to the local name, so it holds after this method returns.
    detail.beforePrint = [this, &notPosted](report::ReportBand&, bool&) {
        notPosted.visible = !data_.value("Posted").toBool();
    };
    addFieldCell(detail, "InvoiceNo", 53, 0, 18);
    addFieldCell(detail, "InvoiceDate", 72, 0, 14);
    addFieldCell(detail, "DueDate", 87, 0, 14);
    addFieldCell(detail, "InvoiceAmount", 102, 0, 18, Qt::AlignRight);
    addFieldCell(detail, "PaidAmount", 121, 0, 17, Qt::AlignRight);
    addFieldCell(detail, "Owing", kOwingLeft, 0, kMoneyWidth, Qt::AlignRight);
    addFieldCell(detail, "DiscountAmount", 158, 0, 16, Qt::AlignRight);
    addFieldCell(detail, "DiscountDate", 176, 0, 14);

    report::ReportBand& footer = vendor.footer;
    // The footer has room for two lines, the second one kAPLineMm below the first: the total in
    // the vendor's currency, then the domestic total. Captions start at 60 mm and end at 137 mm, 2
    // mm before the owing column.
    const double top = 0.75, second = top + kAPLineMm;
    footer.add<report::ReportLine>(QRectF(kOwingLeft + 4, 0.5, kMoneyWidth - 4, 0));
    addLabelCell(footer, _("Vendor Total:"), 60, top, kOwingLeft - 62, Qt::AlignRight, true);
    addSumCell(footer, "Owing", kOwingLeft, top, kMoneyWidth, true);
    auto& domesticLabel =
        addLabelCell(footer, _("Vendor Total (Domestic):"), 60, second, kOwingLeft - 62, Qt::AlignRight, true);
    auto& domesticSum = addSumCell(footer, "OwingDomestic", kOwingLeft, second, kMoneyWidth, true);
    showDomesticLine(footer, {&domesticLabel, &domesticSum}, data_, unitsMm(38), unitsMm(22), domesticPrinted_);

    summary.heightMm = 7;
    summary.add<report::ReportLine>(QRectF(kOwingLeft + 4, 0.75, kMoneyWidth - 4, 0));
    // The caption starts empty because its wording depends on what the vendor footers did, which
    // is known only when the summary prints.
    auto& caption = addLabelCell(summary, QString(), 60, 1.5, kOwingLeft - 62, Qt::AlignRight, true);
    // Vendors may have different currencies, so the report total adds OwingDomestic rather than
    // Owing, and it does not restart with a group.
    addSumCell(summary, "OwingDomestic", kOwingLeft, 1.5, kMoneyWidth, false);
    summary.beforePrint = [this, &caption](report::ReportBand&, bool&) {
        caption.caption = domesticPrinted_ ? _("Report Total (Domestic):") : _("Report Total:");
    };
    // Clearing the flag at the title lets the same report object print again without the caption
    // of the previous run.
    titleBand.beforePrint = [this](report::ReportBand&, bool&) { domesticPrinted_ = false; };
}

void TrptOpenPayables::select(const APReportInputs& in) {
    qryAPInv.close();
    // Starts from the constant each time, so conditions of an earlier selection do not pile up.
    // The added text lands right after "I.Owing <> 0" and has to continue that WHERE clause.
    qryAPInv.sql[kOpenSelectionLine] = QString(kSelect) + payablesConditions(in);
    lblSelection->caption = partyLabel(in);
}

}  // namespace vorlix::payables

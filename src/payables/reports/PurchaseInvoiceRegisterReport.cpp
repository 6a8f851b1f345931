/*
 * Prints posted purchase invoices with their tax split out, in invoice and domestic currency. For
 * each invoice row the main query calls calcRow, which runs a second query over the invoice's
 * ledger lines, adds up those that count as tax and fills four calculated fields. The bands print
 * these fields and total the domestic ones. select replaces the WHERE line and its parameters,
 * while the exclusion of tax remittances stays in a line of its own.
 */
#include "payables/reports/PurchaseInvoiceRegisterReport.h"

#include "engine/Field.h"
#include "payables/reports/APAging.h"
#include "payables/reports/APReportFrame.h"
#include "payables/reports/APReportSelection.h"
#include "payables/reports/PurchaseTax.h"
#include "report/engine/ReportLabel.h"
#include "report/engine/ReportDataField.h"
#include "report/engine/ReportLine.h"
#include "report/engine/ReportSum.h"
#include "shell/Globals.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"

namespace vorlix::payables {

namespace {

// Positions in qryAPInv.sql, counted from 0. The two string pieces of the joins form one entry, so
// WHERE is 2 and the blank entry after it is 3.
constexpr int kRegisterSelectionLine = 2, kExclusionLine = 3;
// Tax remittances are left out, their description written with or without the
// accent in any case; an invoice without a description stays.
constexpr const char* kExclusion =
    "AND UPPER(COALESCE(I.Description, '')) NOT LIKE '%DECLARACIÓN DE IMPUESTOS%' "
    "AND UPPER(COALESCE(I.Description, '')) NOT LIKE '%DECLARACION DE IMPUESTOS%'";

struct Column {
    double left, width;
};
// The columns are 21 mm wide with 1 mm between them: Subtotal ends at 102 and the next starts at
// 103. Heading, detail and summary all use these values, so a column moves in all three at once.
constexpr Column kSubtotal{81, 21}, kSubDomestic{103, 21}, kTax{125, 21}, kTaxDomestic{147, 21}, kTotal{169, 21};

}  // namespace

// The country is copied once here, so the tax column's heading and the choice of tax lines in
// calcRow agree for the life of the report.
TrptPurchaseInvoiceRegister::TrptPurchaseInvoiceRegister(engine::Database& db, bool paperIsA4)
    : qryAPInv(db), qryAPInvDet(db), country_(shell::UserCountry), data_(qryAPInv) {
    title = QStringLiteral("Registro Factura Compra");
    prepareQueries();
    data = &data_;
    const APReportFrame frame =
        applyAPReportFrame(*this, paperIsA4,
                           {{_("Invoice no."), 0, 20},
                            {_("Date"), 21, 14},
                            {_("Vendor"), 36, 44},
                            {_("Subtotal"), kSubtotal.left, kSubtotal.width, Qt::AlignRight},
                            {_("Domestic"), kSubDomestic.left, kSubDomestic.width, Qt::AlignRight},
                            {taxHeading(country_), kTax.left, kTax.width, Qt::AlignRight},
                            {_("Domestic"), kTaxDomestic.left, kTaxDomestic.width, Qt::AlignRight},
                            {_("Total"), kTotal.left, kTotal.width, Qt::AlignRight}},
                           0);
    lblPeriod = frame.selection;
    buildBands();
}

void TrptPurchaseInvoiceRegister::prepareQueries() {
    qryAPInv.name = "qryAPInv";
    qryAPInv.sql = {
        "SELECT I.APInvoiceID, I.InvoiceNo, I.InvoiceDate, I.InvoiceAmount, Cu.ExchangeRate, V.VendorNo, V.VendorName",
        "From APInv I LEFT OUTER JOIN Vendor V on I.VendorID = V.VendorID LEFT OUTER JOIN Currency Cu on "
        "I.CurrencyID = Cu.CurrencyID",
        "WHERE (I.Posted = true)",
        "",
        "ORDER BY I.InvoiceNo",
    };
    // Fills the blank entry of the list above. select does not touch it, so the exclusion applies
    // to whatever is selected, and it begins with AND because it continues the WHERE line.
    qryAPInv.sql[kExclusionLine] = kExclusion;
    using engine::FieldType;
    for (const char* money : {"TaxAmount", "Subtotal", "SubDomestic", "TaxDomestic"})
        qryAPInv.addCalculatedField({money, FieldType::Currency});
    qryAPInv.onCalcFields = [this](engine::Dataset& row) { calcRow(row); };
    qryAPInv.afterOpen = [](engine::Dataset& ds) {
        for (const char* money : {"InvoiceAmount", "TaxAmount", "Subtotal", "SubDomestic", "TaxDomestic"})
            ds.fieldByName(money).displayFormat = ui::kAmountFormat;
        ds.fieldByName("InvoiceDate").displayFormat = "dd MMM yy";
    };

    qryAPInvDet.name = "qryAPInvDet";
    // A wide first choice by account name, the same for every country; calcRow then narrows it
    // with isTaxAccount. For Canada, a "PST Paid" line is fetched here but not counted. A new tax
    // word must be matched by this list as well as by taxWords, or its lines never reach calcRow.
    qryAPInvDet.sql = {
        "SELECT D.GLAmount, G.GLAccount, G.AccountName ",
        "FROM APInvDet D",
        "INNER JOIN GLaccnt G ON G.GLAccountID = D.GLAccountID",
        "WHERE APInvoiceID = :APinvoiceID ",
        "AND (AccountName LIKE '%GST%' ",
        "OR AccountName LIKE '%HST%' ",
        "OR AccountName LIKE '%VAT%' ",
        "OR AccountName LIKE '%IVA%' ",
        "OR AccountName LIKE '%PST%'",
        "OR UPPER(AccountName) LIKE '%TAX%'",
        "OR UPPER(AccountName) LIKE '%IMPUESTO%')",
    };
}

// Runs once per calculated row and reuses the one detail query, which is closed before its
// parameter changes and again after reading. The subtotal is what remains of the invoice amount:
// with 113.00 invoiced and a 13.00 HST line, TaxAmount is 13.00 and Subtotal 100.00. Both are then
// converted at the same rate.
void TrptPurchaseInvoiceRegister::calcRow(engine::Dataset& row) {
    qryAPInvDet.close();
    qryAPInvDet.setParam("APinvoiceID", row.fieldByName("APInvoiceID").value());
    qryAPInvDet.open();
    engine::Currency tax;
    for (qryAPInvDet.first(); !qryAPInvDet.eof(); qryAPInvDet.next())
        if (isTaxAccount(qryAPInvDet.fieldByName("AccountName").asString(), country_))
            tax += qryAPInvDet.fieldByName("GLAmount").asCurrency();
    qryAPInvDet.close();
    const engine::Currency subtotal = row.fieldByName("InvoiceAmount").asCurrency() - tax;
    const double rate = row.fieldByName("ExchangeRate").asFloat();
    row.fieldByName("TaxAmount").setValue(QVariant::fromValue(tax));
    row.fieldByName("Subtotal").setValue(QVariant::fromValue(subtotal));
    row.fieldByName("SubDomestic").setValue(QVariant::fromValue(domesticAmount(subtotal, rate)));
    row.fieldByName("TaxDomestic").setValue(QVariant::fromValue(domesticAmount(tax, rate)));
}

void TrptPurchaseInvoiceRegister::buildBands() {
    detail.heightMm = 4.75;
    addFieldCell(detail, "InvoiceNo", 0, 0, 20);
    addFieldCell(detail, "InvoiceDate", 21, 0, 14);
    addFieldCell(detail, "VendorName", 36, 0, 44);
    const std::pair<const char*, Column> money[] = {{"Subtotal", kSubtotal},
                                                    {"SubDomestic", kSubDomestic},
                                                    {"TaxAmount", kTax},
                                                    {"TaxDomestic", kTaxDomestic},
                                                    {"InvoiceAmount", kTotal}};
    for (const auto& [field, column] : money)
        addFieldCell(detail, field, column.left, 0, column.width, Qt::AlignRight);

    summary.heightMm = 7;
    // Subtotal gets no total, so the caption may run through its column, from 34 to 100 mm.
    addLabelCell(summary, _("Report Total:"), 34, 1.5, kSubtotal.left + kSubtotal.width - 36, Qt::AlignRight, true);
    // Only the domestic columns are summed; the others hold amounts in each invoice's own
    // currency, which cannot be added together.
    for (Column column : {kSubDomestic, kTaxDomestic}) {
        summary.add<report::ReportLine>(QRectF(column.left + 4, 0.75, column.width - 4, 0));
        addSumCell(summary, column.left == kSubDomestic.left ? "SubDomestic" : "TaxDomestic", column.left, 1.5,
                   column.width, false);
    }
}

void TrptPurchaseInvoiceRegister::select(const APReportInputs& in) {
    qryAPInv.close();
    const SelectionLine s = registerSelection(in);
    qryAPInv.sql[kRegisterSelectionLine] = s.line;
    // Each parameter is set only when its input is given, so old ones are cleared first. Those set
    // here have to match the ones named in the line from registerSelection.
    qryAPInv.clearParams();
    if (in.dateFrom.isValid())
        qryAPInv.setParam("DateFrom", in.dateFrom);
    if (in.dateTo.isValid())
        qryAPInv.setParam("DateTo", in.dateTo);
    if (!in.country.isEmpty())
        qryAPInv.setParam("Country", registerCountryPattern(in.country));
    lblPeriod->caption = registerLabel(in);
}

}  // namespace vorlix::payables

/*
 * Prints invoices from a query that returns totals and taxable amounts, so each row's taxes,
 * amount before tax and home-currency amount are calculated as the row is read. While the lines
 * print, their taxes gather in TaxTotals; the title band starts that collection anew and the
 * summary band turns it into lines of text. Callers run apply(), which sets the WHERE line, and
 * then openQuery() before printing.
 */
#include "sales/reports/SalesInvoiceRegisterReport.h"

#include "engine/DisplayFormat.h"
#include "report/engine/ReportDataField.h"
#include "report/engine/ReportLabel.h"
#include "report/engine/ReportLine.h"
#include "report/engine/ReportSum.h"
#include "sales/reports/SalesReportFrame.h"
#include "sales/reports/SalesReportQuery.h"
#include "shell/Globals.h"
#include "shell/services/Rounding.h"
#include "ui/language/Translate.h"

#include <QHash>

namespace vorlix::sales {

namespace {

using engine::Currency;

// The tax of code `code` at `rate`: on the first taxable amount of that code, else 0.
Currency taxOf(engine::Dataset& d, const QString& code, double rate) {
    // The first matching place wins, and later ones with the same code are not added. A code found
    // in place 2 with 200.00 taxable at rate 5 gives 200.00 * 5 / 100 = 10.00.
    for (int k = 1; k <= 3; ++k)
        if (d.fieldByName(QString("TaxableAmtCode%1").arg(k)).asString() == code)
            return shell::RoundCentsCurrency(d.fieldByName(QString("TaxableAmount%1").arg(k)).asFloat() * rate / 100);
    return Currency();
}

Currency money(engine::Dataset& d, const char* field) {
    return Currency::fromDouble(d.fieldByName(field).asFloat());
}

}  // namespace

TrptSalesInvoiceRegister::TrptSalesInvoiceRegister(engine::Database& db, bool paperIsA4)
    : qryARInv(db), data_(qryARInv, report::DatasetReportData::Read::Sequential) {
    title = _("Sales Invoice Register");
    data = &data_;
    applySalesReportFrame(*this, paperIsA4, 42);
    lblPeriod = &addSalesLabel(titleBand, pxRect(360, 19, kBandWidth - 360, 15), {}, true, Qt::AlignRight);

    qryARInv.name = "qryARInv";
    // Adjacent literals join into one list entry: the three SELECT pieces are entry 0, which makes
    // the WHERE line entry 2, the value of kWhereLine. A comma between the pieces would make
    // apply() overwrite the wrong line.
    qryARInv.sql = QStringList{
        "SELECT I.InvoiceNo, I.InvoiceDate, I.InvoiceAmount, I.Tax1ID, I.Tax2ID, I.Tax1Code, I.Tax2Code, "
        "I.Tax1Rate, I.Tax2Rate, I.TaxableAmount1, I.TaxableAmount2, I.TaxableAmount3, I.TaxableAmtCode1, "
        "I.TaxableAmtCode2, I.TaxableAmtCode3, I.ExchangeRate, C.CustomerNo, C.CustomerName",
        "From ARInv I LEFT OUTER JOIN Customer C on I.CustomerID = C.CustomerID",
        "WHERE (I.Posted = true)",
        "ORDER BY I.InvoiceNo"};
    qryARInv.readOnly = true;
    using engine::FieldType;
    for (const char* field : {"Tax1Amount", "Tax2Amount", "Subtotal", "SubDomestic"})
        qryARInv.addCalculatedField({field, FieldType::Currency});
    qryARInv.onCalcFields = [](engine::Dataset& d) {
        const Currency tax1 = taxOf(d, d.fieldByName("Tax1Code").asString(), d.fieldByName("Tax1Rate").asFloat());
        const Currency tax2 = taxOf(d, d.fieldByName("Tax2Code").asString(), d.fieldByName("Tax2Rate").asFloat());
        // The amount before tax is what remains of the total, so it and the two taxes add up to
        // InvoiceAmount: 110.00 with taxes of 6.00 and 4.00 leaves 100.00. Both taxes must
        // therefore be computed first.
        const Currency subtotal = money(d, "InvoiceAmount") - tax1 - tax2;
        d.fieldByName("Tax1Amount").setValue(QVariant::fromValue(tax1));
        d.fieldByName("Tax2Amount").setValue(QVariant::fromValue(tax2));
        d.fieldByName("Subtotal").setValue(QVariant::fromValue(subtotal));
        d.fieldByName("SubDomestic")
            .setValue(QVariant::fromValue(registerDomestic(subtotal, d.fieldByName("ExchangeRate").asFloat())));
    };

    columnHeader.heightMm = px(28);
    columnHeader.add<report::ReportLine>(pxRect(12, 1, 750, 0), px(2));
    columnHeader.add<report::ReportLine>(pxRect(12, 21, 750, 0), px(2));
    // N_ marks the captions for translation and _() looks them up in the loop below, so the table
    // holds the source text.
    const struct {
        const char* caption;
        int left, width;
        bool right;
    } titles[] = {{N_("Invoice no."), 12, 70, false}, {N_("Date"), 88, 50, false},  {N_("Customer"), 140, 200, false},
                  {N_("Subtotal"), 346, 80, true},    {N_("Domestic"), 428, 85, true}, {N_("Tax 1"), 523, 60, true},
                  {N_("Tax 2"), 599, 60, true},       {N_("Total"), 667, 85, true}};
    for (const auto& t : titles)
        addSalesLabel(columnHeader, pxRect(t.left, 6, t.width, 15), _(t.caption), true,
                      t.right ? Qt::AlignRight : Qt::AlignLeft);

    detail.heightMm = px(16);
    const struct {
        const char* field;
        int left, width;
        bool right;
        const char* format;
    } cells[] = {{"InvoiceNo", 12, 60, false, ""},          {"InvoiceDate", 76, 57, false, "dd MMM yy"},
                 {"CustomerName", 140, 204, false, ""},      {"Subtotal", 346, 80, true, kSalesMoneyFormat},
                 {"SubDomestic", 428, 85, true, kSalesMoneyFormat}, {"Tax1Amount", 515, 60, true, kSalesMoneyFormat},
                 {"Tax1Code", 578, 12, false, ""},           {"Tax2Amount", 591, 60, true, kSalesMoneyFormat},
                 {"Tax2Code", 654, 12, false, ""},           {"InvoiceAmount", 667, 85, true, kSalesMoneyFormat}};
    for (const auto& c : cells) {
        auto& field = detail.add<report::ReportDataField>(pxRect(c.left, 0, c.width, 15), c.field, c.format);
        useFormFont(field);
        field.alignment = (c.right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
    // The hook reads the query's current row, the invoice about to print, so each line adds its
    // own taxes.
    detail.beforePrint = [this](report::ReportBand&, bool&) { collectTaxes(); };
    titleBand.beforePrint = [this](report::ReportBand&, bool&) { TaxTotals.startRun(); };

    summary.heightMm = px(20);
    lblReportTotals = &addSalesLabel(summary, pxRect(242, 4, 180, 15), _("Report Total:"), false, Qt::AlignRight);
    // Left 423 plus width 90 ends at 513, as the SubDomestic cell does with 428 plus 85, so the
    // total stands under its column.
    auto& total = summary.add<report::ReportSum>(pxRect(423, 4, 90, 15), "SubDomestic", kSalesMoneyFormat);
    useFormFont(total);
    total.alignment = Qt::AlignRight | Qt::AlignVCenter;
    total.resetAfterPrint = false;
    summary.add<report::ReportLine>(pxRect(454, 0, 59, 0));
    lineTaxTotals = &summary.add<report::ReportLine>(pxRect(539, 0, 123, 0));
    // Which taxes occur is known only at the end, so a label for each slot and one more for the
    // "Other" line are made now, hidden. SummaryBeforePrint() fills and shows those it needs.
    for (int n = 1; n <= RegisterTaxSummary::kSlots + 1; ++n) {
        lblTaxTotal.push_back(&addSalesLabel(summary, pxRect(539, 0, 220, 15), {}));
        lblTaxTotal.back()->visible = false;
    }
    summary.beforePrint = [this](report::ReportBand& band, bool&) { SummaryBeforePrint(band); };
}

TrptSalesInvoiceRegister::~TrptSalesInvoiceRegister() = default;

void TrptSalesInvoiceRegister::collectTaxes() {
    // Each invoice's tax in home currency, so that invoices of several currencies add up.
    const double rate = qryARInv.fieldByName("ExchangeRate").asFloat();
    for (const char* n : {"1", "2"}) {
        const qint64 taxId = qryARInv.fieldByName(QString("Tax%1ID").arg(n)).asInteger();
        // A tax without a positive ID is left out of the tax summary, though its amount still
        // prints in the invoice's line.
        if (taxId > 0)
            TaxTotals.add(taxId, qryARInv.fieldByName(QString("Tax%1Rate").arg(n)).asFloat(),
                          registerDomestic(qryARInv.fieldByName(QString("Tax%1Amount").arg(n)).value().value<Currency>(),
                                           rate));
    }
}

void TrptSalesInvoiceRegister::SummaryBeforePrint(report::ReportBand& band) {
    const double scale = shell::ScreenScale;
    QHash<qint64, QString> names;
    // The names need a query of their own, as qryARInv belongs to the running report, and it runs
    // only when there is a tax to name. An ID missing from the result gives an empty name, leaving
    // the rate and amount.
    if (TaxTotals.count() > 0) {
        engine::Query taxes(qryARInv.database());
        taxes.setSql("SELECT TaxID, TaxName FROM Tax");
        taxes.open();
        for (; !taxes.eof(); taxes.next())
            names.insert(taxes.field(0).asInteger(), taxes.field(1).asString());
        lblReportTotals->caption = _("Report Totals:");
    }
    lineTaxTotals->visible = TaxTotals.count() > 0;
    // Slots count from 1 and labels from 0, so slot 1 uses lblTaxTotal[0]. The last label is kept
    // for the "Other" line.
    for (int n = 1; n <= TaxTotals.count(); ++n) {
        const RegisterTaxSummary::Slot& slot = TaxTotals.slot(n);
        report::ReportLabel& label = *lblTaxTotal[std::size_t(n - 1)];
        label.visible = true;
        label.rect.moveTo(px(RegisterTaxSummary::linesLeft(scale)), px(RegisterTaxSummary::lineTop(n, scale)));
        label.caption = names.value(slot.taxId) + " @ " + QString::number(slot.rate) + "%   " +
                        engine::formatMoney(slot.amount, kSalesMoneyFormat);
    }
    if (TaxTotals.other() != Currency()) {
        report::ReportLabel& label = *lblTaxTotal.back();
        label.visible = true;
        label.rect.moveTo(px(RegisterTaxSummary::linesLeft(scale)), px(RegisterTaxSummary::otherTop(scale)));
        label.caption = _("Other ") + engine::formatMoney(TaxTotals.other(), kSalesMoneyFormat);
    }
    // The height depends on the taxes collected, so it is set here, before the band prints.
    band.heightMm = px(TaxTotals.bandHeight(scale));
}

void TrptSalesInvoiceRegister::apply(const SalesReportQuery& q) {
    qryARInv.close();
    qryARInv.sql[kWhereLine] = q.whereLine;
    for (const auto& [name, date] : q.params)
        qryARInv.setParam(name, date);
    // Of the captions in q only this one is used: both register filters in the catalog write to
    // the period label.
    lblPeriod->caption = q.lblPeriod;
}

void TrptSalesInvoiceRegister::openQuery() {
    qryARInv.close();
    data_.openForRun();
}

}  // namespace vorlix::sales

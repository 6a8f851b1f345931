/*
 * Builds the sample report that the export tests print. The constructor first fills the rows in
 * memory, then lays out the list frame, the customer group with its header and footer, the detail
 * line and the summary over them. The number of rows and the band heights together decide where
 * page 2 begins, so changing either can move rows that the tests expect on a certain page.
 */
#include "FixtureReport.h"

#include "engine/Currency.h"
#include "report/engine/ListReportFrame.h"
#include "report/engine/ReportDataField.h"
#include "report/engine/ReportExpression.h"
#include "report/engine/ReportLabel.h"
#include "report/engine/ReportSum.h"
#include "ui/language/Formats.h"

namespace vorlix::report::testing {

namespace {

// A currency unit is a ten-thousandth, so 1050 cents become 105000 units, or 10.50.
QVariant money(std::int64_t cents) {
    return QVariant::fromValue(engine::Currency::fromUnits(cents * 100));
}

void addRow(std::vector<QVariantMap>& rows, const QString& customer, int invoiceNo, QVariant amount) {
    rows.push_back({{"CustomerName", customer},
                    {"InvoiceNo", invoiceNo},
                    {"Description", QString("Invoice %1").arg(invoiceNo)},
                    {"Amount", amount}});
}

}  // namespace

FixtureReport::FixtureReport() {
    // Raised before each use, so the first invoice is 1001, and the numbers run on through all
    // customers.
    int invoiceNo = 1000;
    for (int i = 1; i <= 10; ++i)
        addRow(rows.rows, "Alpha", ++invoiceNo, money(1050 * i));
    for (int i = 1; i <= 10; ++i)
        addRow(rows.rows, "Beta", ++invoiceNo, money(100000));
    addRow(rows.rows, "Gamma", ++invoiceNo, money(-5000));
    // Given in units because 20.125 is no whole number of cents; it makes the amount format show
    // its optional third decimal.
    addRow(rows.rows, "Gamma", ++invoiceNo, QVariant::fromValue(engine::Currency::fromUnits(201250)));
    addRow(rows.rows, "Gamma", ++invoiceNo, money(3000));

    title = "Invoices: by customer";
    pageSetup.paper = Paper::A4;
    data = &rows;
    const QString amountFormat = ui::kAmountFormat;

    applyListReportFrame(*this,
                         {{"Invoice", 0, 30}, {"Description", 35, 80}, {"Amount", 150, 40, Qt::AlignRight}});

    // The group breaks when CustomerName changes, so the rows above must be added customer by
    // customer.
    ReportGroup& customer = addGroupOnField("CustomerName");
    customer.header.heightMm = 8;
    customer.header.add<ReportDataField>(QRectF(0, 1, 100, 6), "CustomerName").font.setBold(true);

    detail.heightMm = 10;
    detail.add<ReportDataField>(QRectF(0, 2, 30, 6), "InvoiceNo");
    detail.add<ReportDataField>(QRectF(35, 2, 80, 6), "Description");
    detail.add<ReportDataField>(QRectF(150, 2, 40, 6), "Amount", amountFormat).alignment = Qt::AlignRight;

    customer.footer.heightMm = 8;
    // Evaluated when the footer prints, with the data standing on a row of the group just ended.
    // It captures this, so the report must stay at its address once built.
    customer.footer.add<ReportExpression>(
        QRectF(35, 1, 80, 6), [this] { return "Total " + rows.value("CustomerName").toString(); });
    customer.footer.add<ReportSum>(QRectF(150, 1, 40, 6), "Amount", amountFormat).alignment = Qt::AlignRight;

    summary.heightMm = 8;
    summary.add<ReportLabel>(QRectF(35, 1, 80, 6), "Grand total");
    auto& total = summary.add<ReportSum>(QRectF(150, 1, 40, 6), "Amount", amountFormat);
    total.alignment = Qt::AlignRight;
    // The sum in the group footer starts again after each customer; this one is told to keep its
    // value.
    total.resetAfterPrint = false;
}

}  // namespace vorlix::report::testing

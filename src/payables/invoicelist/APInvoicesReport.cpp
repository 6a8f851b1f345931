// The printed AP invoice list: see APInvoicesReport.h.
#include "payables/invoicelist/APInvoicesReport.h"

#include "payables/invoicelist/APInvoiceListFields.h"
#include "report/engine/ListReportFrame.h"
#include "report/engine/ReportDataField.h"
#include "report/engine/ReportLabel.h"
#include "report/engine/ReportLine.h"
#include "report/engine/ReportSum.h"
#include "report/output/PreviewForm.h"
#include "ui/language/Translate.h"

namespace vorlix::payables {

namespace {

// Millimetres from the left margin; the columns fit A4 and Letter.
struct Column {
    QString caption;
    const char* field;
    double left, width;
    Qt::Alignment alignment = Qt::AlignLeft;
    const char* format = "";
};

constexpr double kLineMm = 4.5;

}  // namespace

TrptAPInvoices::TrptAPInvoices(const engine::Table& list, bool paperIsA4, bool outstanding)
    : tblVendor(list.database(), "Vendor"), tblAPInv(list.database(), "APInv"), data_(tblAPInv) {
    title = outstanding ? _("AP Invoices (Outstanding)") : _("AP Invoices");
    if (paperIsA4)
        pageSetup.paper = report::Paper::A4;
    printIfEmpty = true;
    tblAPInv.readOnly = true;
    tblVendor.readOnly = true;
    tblVendor.cacheLookups = true;
    tblVendor.open();
    prepareAPInvoiceListTable(tblAPInv, tblVendor);
    tblAPInv.setIndexName(list.indexName());
    if (!list.filter().isEmpty())
        tblAPInv.setFilter(list.filter());
    tblAPInv.setFiltered(list.filtered());
    tblAPInv.open();
    data = &data_;

    const Column columns[] = {
        {_("Date"), "InvoiceDate", 0, 16, Qt::AlignLeft, "dd MMM yy"},
        {_("Vendor no."), "VendorNo", 17, 18},
        {_("Name"), "VendorName", 36, 48},
        {_("Invoice no."), "InvoiceNo", 85, 18},
        {_("Amount"), "InvoiceAmount", 104, 22, Qt::AlignRight, kListAmountFormat},
        {_("Owing"), "Owing", 127, 22, Qt::AlignRight, kListAmountFormat},
        {_("Due"), "DueDate", 151, 16, Qt::AlignLeft, "dd MMM yy"},
        {_("Period"), "Periodppyyyy", 168, 12, Qt::AlignRight},
        {_("Posted"), "Posted", 181, 10, Qt::AlignHCenter},
    };
    std::vector<report::ListColumn> header;
    for (const Column& c : columns)
        header.push_back({c.caption, c.left, c.width, c.alignment});
    report::applyListReportFrame(*this, header);
    detail.heightMm = 5;
    for (const Column& c : columns) {
        auto& cell =
            detail.add<report::ReportDataField>(QRectF(c.left, 0.25, c.width, kLineMm), c.field, c.format);
        cell.font.setPointSize(8);
        cell.alignment = c.alignment | Qt::AlignVCenter;
    }

    summary.heightMm = 7;
    auto& caption = summary.add<report::ReportLabel>(QRectF(64, 1.5, 38, kLineMm), _("Report Totals:"));
    caption.font.setPointSize(8);
    caption.font.setBold(true);
    caption.alignment = Qt::AlignRight | Qt::AlignVCenter;
    for (const Column& c : {columns[4], columns[5]}) {
        summary.add<report::ReportLine>(QRectF(c.left + 6, 0.5, c.width - 6, 0));
        auto& sum = summary.add<report::ReportSum>(QRectF(c.left, 1.5, c.width, kLineMm), c.field, c.format);
        sum.font.setPointSize(8);
        sum.alignment = Qt::AlignRight | Qt::AlignVCenter;
        sum.resetAfterPrint = false;
    }
    summary.beforePrint = [this](report::ReportBand&, bool& print) { print = !tblAPInv.isEmpty(); };
}

report::TfrmPreview* TrptAPInvoices::QuickReportPreview(std::unique_ptr<TrptAPInvoices> report) {
    auto* preview = new report::TfrmPreview();
    preview->setQuickReport(std::move(report));
    preview->show();
    return preview;
}

}  // namespace vorlix::payables

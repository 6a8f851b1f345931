// The printed receipts list: see InvReceiptsReport.h.
#include "inventory/receipts/InvReceiptsReport.h"

#include "inventory/receipts/ReceiptListFields.h"
#include "report/engine/ListReportFrame.h"
#include "report/engine/ReportDataField.h"
#include "report/output/PreviewForm.h"
#include "ui/language/Translate.h"

namespace vorlix::inventory {

namespace {

// Millimetres from the left margin; the columns fit A4 and Letter.
struct Column {
    QString caption;
    const char* field;
    double left, width;
    const char* format = "";
};

}  // namespace

TrptInvReceipts::TrptInvReceipts(const engine::Table& list, bool paperIsA4)
    : tblAPInv(list.database(), "APInv"), tblIReceipt(list.database(), "IReceipt"), data_(tblIReceipt) {
    title = _("Inventory Receipts");
    if (paperIsA4)
        pageSetup.paper = report::Paper::A4;
    printIfEmpty = true;
    tblAPInv.readOnly = true;
    tblAPInv.open();
    tblIReceipt.readOnly = true;
    prepareReceiptListTable(tblIReceipt, tblAPInv);
    tblIReceipt.setIndexName(list.indexName());
    if (!list.filter().isEmpty())
        tblIReceipt.setFilter(list.filter());
    tblIReceipt.setFiltered(list.filtered());
    tblIReceipt.open();
    data = &data_;

    const Column columns[] = {
        {_("Date"), "ReceiptDate", 0, 17, "dd MMM yy"},
        {_("Receipt no."), "ReceiptNo", 18, 20},
        {_("PO"), "PurchaseOrderNo", 39, 20},
        {_("Vendor"), "VendorName", 60, 50},
        {_("Warehouse"), "Warehouse", 111, 30},
        {_("Period"), "Periodppyyyy", 142, 15},
        {_("Posted"), "Posted", 158, 10},
        {_("Invoice no."), "InvoiceNo", 169, 20},
    };
    std::vector<report::ListColumn> header;
    for (const Column& c : columns)
        header.push_back({c.caption, c.left, c.width, Qt::AlignLeft});
    report::applyListReportFrame(*this, header);
    detail.heightMm = 5;
    for (const Column& c : columns) {
        auto& cell =
            detail.add<report::ReportDataField>(QRectF(c.left, 0.25, c.width, 4.5), c.field, c.format);
        cell.font.setPointSize(8);
        cell.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    }
}

report::TfrmPreview* TrptInvReceipts::QuickReportPreview(std::unique_ptr<TrptInvReceipts> report) {
    auto* preview = new report::TfrmPreview();
    preview->setQuickReport(std::move(report));
    preview->show();
    return preview;
}

}  // namespace vorlix::inventory

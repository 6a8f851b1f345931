#include "inventory/history/InvHistoryReport.h"

#include "inventory/history/InvHistoryRows.h"
#include "report/ListReportFrame.h"
#include "report/PreviewForm.h"
#include "report/ReportDataField.h"
#include "ui/Translate.h"

#include <QPageLayout>

namespace vorlix::inventory {

namespace {

// Millimetres from the left margin; the columns fit landscape A4 and Letter.
struct Column {
    QString caption;
    const char* field;
    double left, width;
    Qt::Alignment alignment = Qt::AlignLeft;
    const char* format = "";
};

}  // namespace

TrptInvHistory::TrptInvHistory(const engine::Table& list, bool paperIsA4)
    : names(list.database()), tblIHist(list.database(), "IHist"), data_(tblIHist) {
    title = _("Inventory History");
    pageSetup.orientation = QPageLayout::Landscape;
    if (paperIsA4)
        pageSetup.paper = report::Paper::A4;
    prepareInvHistoryTable(tblIHist, "dd MMM yy", names);
    if (!list.filter().isEmpty())
        tblIHist.setFilter(list.filter());
    tblIHist.setFiltered(list.filtered());
    tblIHist.open();
    data = &data_;

    const Column columns[] = {
        {_("Period"), "Periodppyyyy", 0, 14},
        {_("Date"), "TransDate", 15, 17},
        {_("Item no."), "ItemNo", 33, 24},
        {_("Description"), "ItemDescription", 58, 55},
        {_("Type"), "TypeText", 114, 20},
        {_("Quantity"), "Quantity", 135, 18, Qt::AlignRight},
        {_("Unit Cost"), "UnitCost", 154, 20, Qt::AlignRight},
        {_("Warehouse"), "WarehouseName", 176, 28},
        {_("Description"), "TransDescription", 205, 50},
    };
    std::vector<report::ListColumn> header;
    for (const Column& c : columns)
        header.push_back({c.caption, c.left, c.width, c.alignment});
    report::applyListReportFrame(*this, header);
    detail.heightMm = 5;
    for (const Column& c : columns) {
        auto& cell = detail.add<report::ReportDataField>(QRectF(c.left, 0.25, c.width, 4.5), c.field, c.format);
        cell.font.setPointSize(8);
        cell.alignment = c.alignment | Qt::AlignVCenter;
    }
}

report::TfrmPreview* TrptInvHistory::QuickReportPreview(std::unique_ptr<TrptInvHistory> report) {
    auto* preview = new report::TfrmPreview();
    preview->setQuickReport(std::move(report));
    preview->show();
    return preview;
}

}  // namespace vorlix::inventory

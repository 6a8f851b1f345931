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

TrptInvHistory::TrptInvHistory(engine::Database& db, bool paperIsA4) : qryIHist(db), data_(qryIHist) {
    title = _("Inventory History");
    pageSetup.orientation = QPageLayout::Landscape;
    if (paperIsA4)
        pageSetup.paper = report::Paper::A4;
    qryIHist.name = "qryIHist";
    prepareInvHistoryQuery(qryIHist, "dd MMM yy");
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
        auto& cell =
            detail.add<report::ReportDataField>(QRectF(c.left, 0.25, c.width, 4.5), c.field, c.format);
        cell.font.setPointSize(8);
        cell.alignment = c.alignment | Qt::AlignVCenter;
    }
}

void TrptInvHistory::openWith(const QStringList& sql) {
    qryIHist.close();
    qryIHist.sql = sql;
    qryIHist.open();
}

report::TfrmPreview* TrptInvHistory::QuickReportPreview(std::unique_ptr<TrptInvHistory> report) {
    auto* preview = new report::TfrmPreview();
    preview->setQuickReport(std::move(report));
    preview->show();
    return preview;
}

}  // namespace vorlix::inventory

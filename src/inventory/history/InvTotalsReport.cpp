#include "inventory/history/InvTotalsReport.h"

#include "report/ListReportFrame.h"
#include "report/PreviewForm.h"
#include "report/ReportDataField.h"
#include "ui/Translate.h"

namespace vorlix::inventory {

namespace {

// Millimetres from the left margin; the columns fit A4 and Letter.
struct Column {
    QString caption;
    const char* field;
    double left, width;
    Qt::Alignment alignment = Qt::AlignLeft;
};

}  // namespace

TrptInvTotals::TrptInvTotals(engine::Database& db, bool paperIsA4) : qryIBalance(db), data_(qryIBalance) {
    title = _("Inventory Totals");
    if (paperIsA4)
        pageSetup.paper = report::Paper::A4;
    printIfEmpty = true;
    qryIBalance.name = "qryIBalance";
    qryIBalance.readOnly = true;
    data = &data_;

    const Column columns[] = {
        {_("Item no."), "ItemNo", 0, 30},
        {_("Description"), "ItemDescription", 31, 85},
        {_("Warehouse"), "WarehouseName", 117, 40},
        {_("Quantity On Hand"), "QtyOnHand", 158, 30, Qt::AlignRight},
    };
    std::vector<report::ListColumn> header;
    for (const Column& c : columns)
        header.push_back({c.caption, c.left, c.width, c.alignment});
    report::applyListReportFrame(*this, header);
    detail.heightMm = 5;
    for (const Column& c : columns) {
        auto& cell = detail.add<report::ReportDataField>(QRectF(c.left, 0.25, c.width, 4.5), c.field);
        cell.font.setPointSize(8);
        cell.alignment = c.alignment | Qt::AlignVCenter;
    }
}

void TrptInvTotals::openWith(const QStringList& sql) {
    qryIBalance.close();
    qryIBalance.sql = sql;
    qryIBalance.open();
}

report::TfrmPreview* TrptInvTotals::QuickReportPreview(std::unique_ptr<TrptInvTotals> report) {
    auto* preview = new report::TfrmPreview();
    preview->setQuickReport(std::move(report));
    preview->show();
    return preview;
}

}  // namespace vorlix::inventory

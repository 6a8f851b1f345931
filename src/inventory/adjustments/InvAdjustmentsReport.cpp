// The printed adjustments list: see InvAdjustmentsReport.h.
#include "inventory/adjustments/InvAdjustmentsReport.h"

#include "inventory/adjustments/AdjustmentListFields.h"
#include "report/engine/ListReportFrame.h"
#include "report/output/PreviewForm.h"
#include "report/engine/ReportDataField.h"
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

TrptInvAdjustments::TrptInvAdjustments(const engine::Table& list, bool paperIsA4)
    : tblIAdjust(list.database(), "IAdjust"), data_(tblIAdjust) {
    title = _("Inventory Adjustments");
    if (paperIsA4)
        pageSetup.paper = report::Paper::A4;
    printIfEmpty = true;
    tblIAdjust.readOnly = true;
    prepareAdjustmentListTable(tblIAdjust);
    if (!list.filter().isEmpty())
        tblIAdjust.setFilter(list.filter());
    tblIAdjust.setFiltered(list.filtered());
    tblIAdjust.open();
    data = &data_;

    const Column columns[] = {
        {_("Period"), "Periodppyyyy", 0, 16},
        {_("Date"), "AdjDate", 17, 19, "dd MMM yy"},
        {_("Description"), "AdjDescription", 37, 80},
        {_("Warehouse"), "Warehouse", 118, 30},
        {_("From"), "From", 149, 30},
        {_("Posted"), "Posted", 180, 10},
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

report::TfrmPreview* TrptInvAdjustments::QuickReportPreview(std::unique_ptr<TrptInvAdjustments> report) {
    auto* preview = new report::TfrmPreview();
    preview->setQuickReport(std::move(report));
    preview->show();
    return preview;
}

}  // namespace vorlix::inventory

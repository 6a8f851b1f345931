// The printed list of journal vouchers: see JVsReport.h.
#include "ledger/vouchers/list/JVsReport.h"

#include "ledger/vouchers/list/JVListSource.h"

#include "report/engine/ListReportFrame.h"
#include "report/output/PreviewForm.h"
#include "report/engine/ReportDataField.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"

namespace vorlix::ledger {

namespace {

// A column of the list: its title, field and place in millimetres from the
// left margin (the columns fit A4 and Letter).
struct Column {
    QString caption;
    const char* field;
    double left, width;
    const char* format = "";
    Qt::Alignment alignment = Qt::AlignLeft;
};

}  // namespace

TrptJVs::TrptJVs(const engine::Table& list, bool paperIsA4) : tblJV(list.database(), "JV"), data_(tblJV) {
    title = _("Journal Vouchers");
    if (paperIsA4)
        pageSetup.paper = report::Paper::A4;
    printIfEmpty = true;

    tblJV.name = "tblJV";
    tblJV.readOnly = true;
    prepareJVListTable(tblJV);
    tblJV.setIndexName(list.indexName());
    if (!list.filter().isEmpty())
        tblJV.setFilter(list.filter());
    tblJV.setFiltered(list.filtered());
    tblJV.open();
    data = &data_;

    buildColumns();
}

void TrptJVs::buildColumns() {
    const Column columns[] = {
        {_("Period"), "Periodppyyyy", 0, 16},
        {QStringLiteral("Asiento"), "JVNumber", 17, 15},
        {_("Source"), "SourceType", 33, 14},
        {_("Date"), "TransDate", 48, 19, "dd MMM yy"},
        {_("Description"), "TransDescription", 68, 86},
        {_("Amount"), "JVAmount", 155, 24, ui::kAmountFormat, Qt::AlignRight},
        {_("Posted"), "Posted", 181, 9},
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

report::TfrmPreview* TrptJVs::QuickReportPreview(std::unique_ptr<TrptJVs> report) {
    auto* preview = new report::TfrmPreview();
    preview->setQuickReport(std::move(report));
    preview->show();
    return preview;
}

}  // namespace vorlix::ledger

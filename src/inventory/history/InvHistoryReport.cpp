/*
 * Prints the history through a query of its own, prepared like the window's but with a fixed date
 * format. The constructor sets up page, query and columns without opening anything; openWith()
 * then supplies the text and reads the rows, and the preview takes over the finished report.
 */
#include "inventory/history/InvHistoryReport.h"

#include "inventory/history/InvHistoryRows.h"
#include "report/engine/ListReportColumns.h"
#include "report/output/PreviewForm.h"
#include "ui/language/Translate.h"

#include <QPageLayout>

namespace vorlix::inventory {

TrptInvHistory::TrptInvHistory(engine::Database& db, bool paperIsA4) : qryIHist(db), data_(qryIHist) {
    title = _("Inventory History");
    pageSetup.orientation = QPageLayout::Landscape;
    if (paperIsA4)
        pageSetup.paper = report::Paper::A4;
    qryIHist.name = "qryIHist";
    prepareInvHistoryQuery(qryIHist, "dd MMM yy");
    data = &data_;

    // The two numbers are a column's start and width: Date starts at 15 and is 17 wide, so it ends
    // at 32 and the next column starts at 33. Widening one column means moving those after it.
    report::applyListReportColumns(*this, {
                                              {_("Period"), "Periodppyyyy", 0, 14},
                                              {_("Date"), "TransDate", 15, 17},
                                              {_("Item no."), "ItemNo", 33, 24},
                                              {_("Description"), "ItemDescription", 58, 55},
                                              {_("Type"), "TypeText", 114, 20},
                                              {_("Quantity"), "Quantity", 135, 18, Qt::AlignRight},
                                              {_("Unit Cost"), "UnitCost", 154, 20, Qt::AlignRight},
                                              {_("Warehouse"), "WarehouseName", 176, 28},
                                              {_("Description"), "TransDescription", 205, 50},
                                          });
}

// Replaces the text but keeps the calculated fields and formats set at construction, so the new
// text must still select the fields these and the columns name.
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

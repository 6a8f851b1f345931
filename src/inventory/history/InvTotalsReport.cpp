/*
 * Prints the inventory totals from a query of its own, so printing does not move the cursor of the
 * window's query. The constructor sets up page and columns but leaves the query closed; openWith
 * has to supply the text and open it before the preview is shown.
 */
#include "inventory/history/InvTotalsReport.h"

#include "report/engine/ListReportColumns.h"
#include "report/output/PreviewForm.h"
#include "ui/language/Translate.h"

namespace vorlix::inventory {

TrptInvTotals::TrptInvTotals(engine::Database& db, bool paperIsA4) : qryIBalance(db), data_(qryIBalance) {
    title = _("Inventory Totals");
    if (paperIsA4)
        pageSetup.paper = report::Paper::A4;
    printIfEmpty = true;
    qryIBalance.name = "qryIBalance";
    qryIBalance.readOnly = true;
    data = &data_;

    // The numbers are start and width, with one unit between columns: 31 + 85 = 116, so the
    // warehouse starts at 117. Widening a column means moving those after it.
    report::applyListReportColumns(*this, {
                                              {_("Item no."), "ItemNo", 0, 30},
                                              {_("Description"), "ItemDescription", 31, 85},
                                              {_("Warehouse"), "WarehouseName", 117, 40},
                                              {_("Quantity On Hand"), "QtyOnHand", 158, 30, Qt::AlignRight},
                                          });
}

void TrptInvTotals::openWith(const QStringList& sql) {
    // Closed first, so the report can be opened again with another text.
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

// The printed adjustments list: see InvAdjustmentsReport.h.
#include "inventory/adjustments/InvAdjustmentsReport.h"

#include "inventory/adjustments/AdjustmentListFields.h"
#include "report/engine/ListReportColumns.h"
#include "ui/language/Translate.h"

namespace vorlix::inventory {

TrptInvAdjustments::TrptInvAdjustments(const engine::Table& list, bool paperIsA4)
    : tblIAdjust(list.database(), "IAdjust"), data_(tblIAdjust) {
    title = _("Inventory Adjustments");
    if (paperIsA4)
        pageSetup.paper = report::Paper::A4;
    printIfEmpty = true;
    tblIAdjust.readOnly = true;
    prepareAdjustmentListTable(tblIAdjust);
    report::openAsListed(tblIAdjust, list);
    data = &data_;

    report::applyListReportColumns(*this, {
                                              {_("Period"), "Periodppyyyy", 0, 16},
                                              {_("Date"), "AdjDate", 17, 19, Qt::AlignLeft, "dd MMM yy"},
                                              {_("Description"), "AdjDescription", 37, 80},
                                              {_("Warehouse"), "Warehouse", 118, 30},
                                              {_("From"), "From", 149, 30},
                                              {_("Posted"), "Posted", 180, 10},
                                          });
}

}  // namespace vorlix::inventory

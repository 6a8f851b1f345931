// The printed list of journal vouchers: see JVsReport.h.
#include "ledger/vouchers/list/JVsReport.h"

#include "ledger/vouchers/list/JVListSource.h"

#include "report/engine/ListReportColumns.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"

namespace vorlix::ledger {

// Builds a report over its own table, so printing does not move the list window's cursor. The
// constructor sets the table up, opens it the way the list is shown, hands it to the report
// through data_ and lays out the columns. data_ is bound to tblJV while members are initialised,
// so tblJV must stay declared before it.
TrptJVs::TrptJVs(const engine::Table& list, bool paperIsA4) : tblJV(list.database(), "JV"), data_(tblJV) {
    title = _("Journal Vouchers");
    if (paperIsA4)
        pageSetup.paper = report::Paper::A4;
    printIfEmpty = true;

    tblJV.name = "tblJV";
    tblJV.readOnly = true;
    prepareJVListTable(tblJV);
    report::openAsListed(tblJV, list);
    data = &data_;

    buildColumns();
}

void TrptJVs::buildColumns() {
    // Each row gives title, field, start and width: Period covers 0 to 16 and the next column
    // starts at 17.
    report::applyListReportColumns(*this,
                                   {
                                       {_("Period"), "Periodppyyyy", 0, 16},
                                       {QStringLiteral("Asiento"), "JVNumber", 17, 15},
                                       {_("Source"), "SourceType", 33, 14},
                                       {_("Date"), "TransDate", 48, 19, Qt::AlignLeft, "dd MMM yy"},
                                       {_("Description"), "TransDescription", 68, 86},
                                       {_("Amount"), "JVAmount", 155, 24, Qt::AlignRight, ui::kAmountFormat},
                                       {_("Posted"), "Posted", 181, 9},
                                   });
}

}  // namespace vorlix::ledger

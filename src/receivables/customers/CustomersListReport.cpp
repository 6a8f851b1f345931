/*
 * Prints the customers through a table of its own, set to the index and filter of the list window.
 * Using a second table means that printing does not move the list's current row. The constructor
 * prepares and opens the table, then lays out the columns and the detail band.
 */
#include "receivables/customers/CustomersListReport.h"

#include "report/engine/ListReportFrame.h"
#include "report/engine/ReportDataField.h"
#include "report/engine/ReportMemo.h"
#include "ui/language/Translate.h"

#include <QRegularExpression>

namespace vorlix::receivables {

TrptCustomers::TrptCustomers(const engine::Table& shown) : tblCustomer(shown.database(), "Customer") {
    title = _("Customers");
    tblCustomer.readOnly = true;
    tblCustomer.setIndexName(shown.indexName());
    if (!shown.filter().isEmpty())
        tblCustomer.setFilter(shown.filter());
    tblCustomer.setFiltered(shown.filtered());
    tblCustomer.open();
    // data_ owns the adapter and data merely points to it. The adapter refers to tblCustomer,
    // which is declared earlier and so is destroyed after it.
    data_ = std::make_unique<report::DatasetReportData>(tblCustomer);
    data = data_.get();

    const std::vector<report::ListColumn> columns{{_("Customer no."), 0, 25, Qt::AlignLeft},
                                                  {_("Name"), 27, 60, Qt::AlignLeft},
                                                  {_("Phone"), 89, 30, Qt::AlignLeft},
                                                  {_("Notes"), 121, 70, Qt::AlignLeft}};
    report::applyListReportFrame(*this, columns);
    detail.heightMm = 5;
    const char* fields[] = {"CustomerNo", "CustomerName", "Phone"};
    // The three fields pair with the first three columns by index; the fourth column, the notes,
    // needs a memo.
    for (int i = 0; i < 3; ++i)
        detail.add<report::ReportDataField>(
            QRectF(columns[size_t(i)].leftMm, 0.5, columns[size_t(i)].widthMm, 4.5), fields[i]);
    auto& notes = detail.add<report::ReportMemo>(QRectF(columns[3].leftMm, 0.5, columns[3].widthMm, 4.5));
    detail.beforePrint = [this, &notes](report::ReportBand&, bool&) {
        // "\r\n" stands first in the pattern so that it counts as one break: "a\r\nb" gives two
        // lines, not three with an empty one between.
        notes.lines = tblCustomer.fieldByName("Notes").asString().split(QRegularExpression("\\r\\n|\\r|\\n"));
    };
}

}  // namespace vorlix::receivables

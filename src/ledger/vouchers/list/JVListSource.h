// The voucher table as the JV list and its report read it: the calculated
// Period and Source columns, the Yes/No texts of the two flags and the date
// format of the lists, shared so that the grid and the printed list agree.
#pragma once

#include <QString>

namespace vorlix::engine {
class Table;
}

namespace vorlix::ledger {

// "3/2024": period and year as plain integers.
QString periodYearText(int period, int year);
// "GL JV", "AR Inv"; an AP payment ("AP Chq") reads "AP Pmt".
QString sourceTypeText(const QString& source, const QString& transType);
// "dd MMM yyyy", or "MMM d, yyyy" when the short date format starts with a month.
QString listDateFormat(const QString& shortDateFormat);

// Adds the calculated fields Periodppyyyy and SourceType to `tblJV` and makes
// Posted and Recurring read "Yes"/"No" and TransDate use the list's date
// format. REQUIRES: tblJV is over "JV.DAT" and not yet open.
void prepareJVListTable(engine::Table& tblJV);

}  // namespace vorlix::ledger

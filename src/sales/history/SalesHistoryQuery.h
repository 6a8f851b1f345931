// The sales history statement: eight numbered lines over the posted invoice
// lines with their invoice, item, item type, customer and salesman. The filter
// rewrites the FROM line (which table drives the join) and the WHERE line, the
// sort orders line 6 and the row limit line 7, the last of the statement.
#pragma once

#include "sales/common/SalesSelection.h"

#include <QString>
#include <QStringList>
#include <array>

namespace vorlix::engine {
class Query;
}

namespace vorlix::sales {

class SalesHistoryQuery {
  public:
    static constexpr int kFromLine = 1;
    static constexpr int kWhereLine = 5;
    static constexpr int kOrderLine = 6;
    static constexpr int kTopLine = 7;

    // The statement of a new browser: Period descending, limit 100, no filter.
    static QStringList lines();

    // One entry of Sort by. `column` is the grid field whose title shows bold.
    struct Sort {
        const char* name;     // "mnuSortPeriodAscending"
        const char* orderBy;  // line 6
        const char* column;   // "Periodppyyyy"
        bool descending;      // the Descending entry of an order with both
        bool hasDirections;   // Ascending and Descending entries
    };
    static const std::array<Sort, 22>& sorts();
    static int defaultSort();  // Period, Descending
    // The entry a click on the title of `column` chooses while `current` is in
    // force: Period and Date start descending-to-ascending, number columns
    // ascending; each further click on the same title alternates. -1 when
    // the column has no order.
    static int titleClickSort(const QString& column, int current);

    // "100", "1,000", ... "1,500,000" and the TOP line of each.
    static const QStringList& limitTexts();
    static QString topLine(int limitIndex);

    static QString unfilteredWhere();
    static QString lineDrivenFrom();
    // True when the selection narrows anything.
    static bool filtered(const SalesSelection& selection);
    // The WHERE line: the posted (and sales-type) start, then each condition
    // in its fixed order; ids and years as numbers, texts as literals, dates
    // as :DateFrom and :DateTo.
    static QString whereLine(const SalesSelection& selection);
    // Header conditions (customer, year, period, invoice number, country) let
    // the invoices drive the join; otherwise the lines do.
    static QString fromLine(const SalesSelection& selection);
    // Writes lines 1 and 5 and the date parameters into `query` (closed first).
    static void apply(engine::Query& query, const SalesSelection& selection);

    // Calculated fields (Periodppyyyy, ExtAmount, Domestic, Profit, FullName)
    // and display formats; `dateFormat` shows InvoiceDate. Before opening.
    static void prepare(engine::Query& query, const QString& dateFormat);
};

}  // namespace vorlix::sales

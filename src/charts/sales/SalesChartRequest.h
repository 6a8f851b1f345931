// What a sales chart builder reads from the sales charts wizard: the chart
// chosen, the selection, the texts the foot lines name and the date format,
// and the selection written as WHERE conditions and foot lines.
#pragma once

#include "sales/common/SalesSelection.h"

#include <QString>
#include <QStringList>
#include <initializer_list>

namespace vorlix::engine {
class Query;
}

namespace vorlix::charts {

// In the order of the wizard's list.
enum class SalesChart {
    ByMonth,
    ByMonthTopSalesmen,
    ByMonthTopCountries,
    ByQuarter,
    ByQuarterTopSalesmen,
    ByQuarterTopCountries,
    ByYear,
    TopCustomers,
    TopItems,
    TopItemTypes,
    TopSubtypes,
    TopCountries,
};

struct SalesChartRequest {
    SalesChart chart = SalesChart::ByMonth;
    sales::SalesSelection selection;  // country as typed
    QString salesmanText, customerText, itemTypeText, subtypeText, itemText;
    QString dateFormat = "dd MMM yyyy";  // of the date foot lines
};

enum class SalesFilter { Salesman, Customer, ItemType, Subtype, Item, Country, Dates };

struct SalesFilterUse {
    SalesFilter filter;
    bool translatedFoot = true;  // some charts name a filter untranslated
};

// The filters in force among `uses`, in that order: each appends its
// condition to `where` and, when `foot` is given, its foot line.
void applySalesFilters(const SalesChartRequest& request, std::initializer_list<SalesFilterUse> uses,
                       QString& where, QStringList* foot);

// Whether the chart's item type is chosen (then the non-sales lines count).
bool chosenItemType(const SalesChartRequest& request, std::initializer_list<SalesFilterUse> uses);

// The WHERE line before the conditions: posted lines of sales items, or of
// any item when an item type is chosen.
QString salesWhereStart(bool itemTypeChosen);

// The shared lines of every sales chart statement.
extern const char* const kSalesAmountLine;
extern const char* const kSalesFromLine;
extern const char* const kSalesItemAndTypeJoin;
extern const char* const kSalesItemJoin;
extern const char* const kSalesCustomerJoin;

// The date parameters the conditions name, into `query`.
void setSalesDates(engine::Query& query, const SalesChartRequest& request);

}  // namespace vorlix::charts

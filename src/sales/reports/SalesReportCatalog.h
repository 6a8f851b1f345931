// The fourteen reports of the sales reports wizard in the order of its list
// (the position is the report's number): the list text, the filters each one
// reads in the order it applies them, the label that shows each filter's
// caption, and where its options stand on the wizard's second page.
#pragma once

#include <QString>
#include <array>
#include <span>
#include <vector>

namespace vorlix::sales {

enum class SalesFilter { Salesman, Customer, ItemType, Subtype, Item, Currency, Country };

// The title label a filter's caption joins: lblSelection, lblSelection2 or lblPeriod.
enum class CaptionLabel { Selection, Selection2, Period };

// How the WHERE line starts: the register reads every posted invoice; Sales by
// Type always leaves out non-sales item types; the others do so unless an item
// type is chosen (through the item type alias T, or ITy where T is the customer type).
enum class SalesBase { Register, NonSalesAlways, NonSalesUnlessType, NonSalesUnlessTypeITy };

struct SalesFilterUse {
    SalesFilter filter;
    CaptionLabel label;
};

struct SalesReportEntry {
    const char* listText;  // untranslated; shown through _()
    SalesBase base;
    std::vector<SalesFilterUse> filters;
};

// All fourteen, by number.
std::span<const SalesReportEntry> salesReports();
// REQUIRES: 0 <= number < 14.
const SalesReportEntry& salesReport(int number);

// The option rows of the second page, in their fixed order.
enum class OptionRow { Period, Dates, Salesman, Customer, ItemType, Subtype, Item, Currency, Country };
inline constexpr int kOptionRowCount = 9;

// Design Top of each row's inputs for a report (0: the row is hidden). Period
// and dates are always shown, then the report's filters 28 pixels apart; three
// filters start at 66, four at 58 and five at 48.
std::array<int, kOptionRowCount> optionRowTops(const SalesReportEntry& report);

}  // namespace vorlix::sales

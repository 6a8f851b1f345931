/*
 * Keeps the fixed list of reports and works out where the wizard's option rows stand for each. A
 * position in the list is the report's number, which the report classes also use to find their
 * entry, so the entries must keep their order. An entry's filters are mapped to option rows, and
 * the shown rows are stacked without gaps.
 */
#include "sales/reports/SalesReportCatalog.h"

#include "ui/language/Translate.h"

namespace vorlix::sales {

namespace {

using F = SalesFilter;
constexpr CaptionLabel S1 = CaptionLabel::Selection;
constexpr CaptionLabel S2 = CaptionLabel::Selection2;
constexpr CaptionLabel P = CaptionLabel::Period;

// Built on the first call and kept until the program ends, so the references and spans handed out
// stay valid.
const std::vector<SalesReportEntry>& entries() {
    static const std::vector<SalesReportEntry> all = {
        {N_("Sales Invoice Register"), SalesBase::Register, {{F::Currency, P}, {F::Country, P}}},
        {N_("Sales by Type"), SalesBase::NonSalesAlways, {{F::Salesman, S1}, {F::Customer, S2}, {F::Country, S2}}},
        {N_("Sales by Type /Item"),
         SalesBase::NonSalesUnlessType,
         {{F::Salesman, S1}, {F::Customer, S1}, {F::ItemType, S2}, {F::Country, S2}}},
        {N_("Sales by Type /Item /Customer"),
         SalesBase::NonSalesUnlessType,
         {{F::Salesman, S1}, {F::ItemType, S2}, {F::Item, S2}, {F::Country, S2}}},
        {N_("Sales by Type /Subtype"),
         SalesBase::NonSalesUnlessType,
         {{F::Salesman, S1}, {F::Customer, S1}, {F::ItemType, S2}, {F::Country, S2}}},
        {N_("Sales by Type /Subtype /Item"),
         SalesBase::NonSalesUnlessType,
         {{F::Salesman, S1}, {F::Customer, S1}, {F::ItemType, S2}, {F::Country, S2}}},
        {N_("Sales by Customer"),
         SalesBase::NonSalesUnlessType,
         {{F::Salesman, S1}, {F::ItemType, S2}, {F::Subtype, S2}, {F::Item, S2}, {F::Country, S2}}},
        {N_("Sales by Customer /Type /Item"),
         SalesBase::NonSalesUnlessType,
         {{F::Salesman, S1}, {F::Customer, S1}, {F::ItemType, S2}, {F::Country, S2}}},
        {N_("Sales by Salesman"),
         SalesBase::NonSalesUnlessType,
         {{F::ItemType, S1}, {F::Subtype, S1}, {F::Item, S2}, {F::Country, S2}}},
        {N_("Sales by Salesman /Customer"),
         SalesBase::NonSalesUnlessType,
         {{F::ItemType, S1}, {F::Subtype, S1}, {F::Item, S2}, {F::Country, S2}}},
        {N_("Sales by Salesman /Type"),
         SalesBase::NonSalesUnlessType,
         {{F::Salesman, S1}, {F::ItemType, S2}, {F::Country, S2}}},
        {N_("Sales by Customer Type"),
         SalesBase::NonSalesUnlessTypeITy,
         {{F::Salesman, S1}, {F::ItemType, S2}, {F::Subtype, S2}, {F::Item, S2}, {F::Country, S2}}},
        {N_("Sales by Customer Type /Customer"),
         SalesBase::NonSalesUnlessTypeITy,
         {{F::Salesman, S1}, {F::ItemType, S2}, {F::Subtype, S2}, {F::Item, S2}, {F::Country, S2}}},
        {N_("Sales by Country"),
         SalesBase::NonSalesUnlessType,
         {{F::Salesman, S1}, {F::ItemType, S2}, {F::Subtype, S2}, {F::Item, S2}}},
    };
    return all;
}

// A plain cast would pick the wrong row: OptionRow starts with Period and Dates, so Salesman is 0
// as a filter but 2 as a row.
OptionRow rowOf(SalesFilter filter) {
    switch (filter) {
        case F::Salesman: return OptionRow::Salesman;
        case F::Customer: return OptionRow::Customer;
        case F::ItemType: return OptionRow::ItemType;
        case F::Subtype: return OptionRow::Subtype;
        case F::Item: return OptionRow::Item;
        case F::Currency: return OptionRow::Currency;
        case F::Country: return OptionRow::Country;
    }
    return OptionRow::Country;
}

}  // namespace

std::span<const SalesReportEntry> salesReports() {
    return entries();
}

const SalesReportEntry& salesReport(int number) {
    // at() throws std::out_of_range from 14 upwards; a negative number becomes a huge index and
    // throws as well.
    return entries().at(std::size_t(number));
}

// Sales by Type has three filters, so Period stands at 66, Dates at 94, Salesman at 122, Customer
// at 150 and Country at 178. With five filters the rows run from 48 to 216.
std::array<int, kOptionRowCount> optionRowTops(const SalesReportEntry& report) {
    std::array<bool, kOptionRowCount> shown{};
    for (const SalesFilterUse& use : report.filters)
        shown[std::size_t(rowOf(use.filter))] = true;
    const std::size_t filters = report.filters.size();
    int top = filters >= 5 ? 48 : filters == 4 ? 58 : 66;
    std::array<int, kOptionRowCount> tops{};
    tops[std::size_t(OptionRow::Period)] = top;
    tops[std::size_t(OptionRow::Dates)] = top += 28;
    // Walks the rows in OptionRow order, whatever order the entry lists its filters in. top
    // advances only for a shown row, and a hidden one keeps its initial 0.
    for (std::size_t row = std::size_t(OptionRow::Salesman); row < tops.size(); ++row)
        if (shown[row])
            tops[row] = top += 28;
    return tops;
}

}  // namespace vorlix::sales

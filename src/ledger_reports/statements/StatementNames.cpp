/*
 * Recognises line types and column formats from their stored names, which are compared in
 * translated form, and derives from them whether a budget is needed and which sign rule applies.
 * Line types are looked up through a per-thread list of translated names, as this happens for
 * every line; formats are translated anew on each call. A name that matches nothing becomes
 * Unknown rather than an error.
 */
#include "ledger_reports/statements/StatementNames.h"

#include "ui/language/Translate.h"

#include <array>
#include <iterator>

namespace vorlix::ledger_reports {

namespace {

// lineTypeNames keeps its names in this order, and lineTypeOf uses the index of a name to find its
// type here. Unknown is left out because it has no name to match.
constexpr LineType kLineTypes[] = {LineType::Heading,    LineType::Detail, LineType::DetailRevenue,
                                   LineType::DetailLiEq, LineType::Total,  LineType::TotalRevenue,
                                   LineType::TotalLiEq};

constexpr ColumnFormat kFormats[] = {ColumnFormat::NetChangeSimple,      ColumnFormat::NetChangeComparePeriod,
                                     ColumnFormat::NetChangeCompareYear, ColumnFormat::NetChangeCompareBudget,
                                     ColumnFormat::BalanceSimple,        ColumnFormat::BalanceComparePeriod,
                                     ColumnFormat::BalanceCompareYear,   ColumnFormat::BalanceCompareBudget};

}  // namespace

// Returns the untranslated name; the lookups below pass it through _() before comparing. Unknown
// gives an empty text.
const char* englishName(LineType type) {
    switch (type) {
        case LineType::Heading:
            return N_("Heading");
        case LineType::Detail:
            return N_("Detail");
        case LineType::DetailRevenue:
            return N_("Detail Revenue");
        case LineType::DetailLiEq:
            return N_("Detail Li Eq");
        case LineType::Total:
            return N_("Total");
        case LineType::TotalRevenue:
            return N_("Total Revenue");
        case LineType::TotalLiEq:
            return N_("Total Li Eq");
        case LineType::Unknown:
            break;
    }
    return "";
}

const char* englishName(ColumnFormat format) {
    switch (format) {
        case ColumnFormat::NetChangeSimple:
            return N_("Net Change: Simple");
        case ColumnFormat::NetChangeComparePeriod:
            return N_("Net Change: Compare period");
        case ColumnFormat::NetChangeCompareYear:
            return N_("Net Change: Compare year");
        case ColumnFormat::NetChangeCompareBudget:
            return N_("Net Change: Compare budget");
        case ColumnFormat::BalanceSimple:
            return N_("Balance: Simple");
        case ColumnFormat::BalanceComparePeriod:
            return N_("Balance: Compare period");
        case ColumnFormat::BalanceCompareYear:
            return N_("Balance: Compare year");
        case ColumnFormat::BalanceCompareBudget:
            return N_("Balance: Compare budget");
        case ColumnFormat::Unknown:
            break;
    }
    return "";
}

namespace {

// The line type names in the language of the run, translated once per language:
// every printed line is recognised by them.
const std::array<QString, std::size(kLineTypes)>& lineTypeNames() {
    // Each thread has its own list, so no lock is needed.
    thread_local QString language;
    thread_local std::array<QString, std::size(kLineTypes)> names;
    const QString now = platform::currentLanguage();
    // The empty check covers the first call: a `language` not yet set would equal an empty
    // language name, and the names would never be filled.
    if (names[0].isEmpty() || now != language) {
        for (size_t i = 0; i < names.size(); ++i)
            names[i] = _(englishName(kLineTypes[i]));
        language = now;
    }
    return names;
}

}  // namespace

// The match is exact, including case. A type stored in another language than the current one is
// Unknown.
LineType lineTypeOf(const QString& stored) {
    const auto& names = lineTypeNames();
    for (size_t i = 0; i < names.size(); ++i)
        if (stored == names[i])
            return kLineTypes[i];
    return LineType::Unknown;
}

ColumnFormat columnFormatOf(const QString& stored) {
    for (ColumnFormat format : kFormats)
        if (stored == _(englishName(format)))
            return format;
    // A second accepted name for the period comparison; englishName does not return it.
    if (stored == _(N_("Net Change: Compare month")))
        return ColumnFormat::NetChangeComparePeriod;
    return ColumnFormat::Unknown;
}

bool isDetailType(LineType type) {
    return type == LineType::Detail || type == LineType::DetailRevenue || type == LineType::DetailLiEq;
}

bool isTotalType(LineType type) {
    return type == LineType::Total || type == LineType::TotalRevenue || type == LineType::TotalLiEq;
}

// Decides in StatementAmounts both whether the budget table is read and whether it is added.
bool usesBudget(ColumnFormat format) {
    return format == ColumnFormat::NetChangeCompareBudget || format == ColumnFormat::BalanceCompareBudget;
}

// Tests the text, not the recognised format, so a name that columnFormatOf does not know still
// counts if it contains these words.
bool isNetChangeFamily(const QString& storedFormat) {
    return storedFormat.contains(_(N_("Net Change")));
}

// Gives a rule only where line type and format family go together: revenue lines with net change,
// Li Eq lines with balance. The second flag is set only for that family's budget comparison. With
// English names, Total Revenue under "Net Change: Compare budget" gives true, true; under "Net
// Change: Simple" it gives true, false; under a balance format it gets the default rule.
SignRule signRule(LineType type, const QString& storedFormat) {
    const ColumnFormat format = columnFormatOf(storedFormat);
    if ((type == LineType::DetailRevenue || type == LineType::TotalRevenue) &&
        storedFormat.contains(_(N_("Net"))))
        return {true, format == ColumnFormat::NetChangeCompareBudget};
    // The two texts together cover all four balance formats, the second matching each of the
    // comparisons.
    if ((type == LineType::DetailLiEq || type == LineType::TotalLiEq) &&
        (storedFormat.contains(_(N_("Balance: Simple"))) || storedFormat.contains(_(N_("Balance: Compare")))))
        return {true, format == ColumnFormat::BalanceCompareBudget};
    // Headings, plain Detail and Total lines, Unknown types and pairs from different families get
    // the default rule.
    return {};
}

}  // namespace vorlix::ledger_reports

// The one place where a statement's stored line type and column format are
// recognised. Both are stored as the display name in the language in force
// when they were written, so each is compared with the catalogue translation
// of its English name: a statement written in Spanish is recognised only in
// Spanish.
#pragma once

#include <QString>

namespace vorlix::ledger_reports {

enum class LineType { Heading, Detail, DetailRevenue, DetailLiEq, Total, TotalRevenue, TotalLiEq, Unknown };

enum class ColumnFormat {
    NetChangeSimple,
    NetChangeComparePeriod,  // also the older stored name "Net Change: Compare month"
    NetChangeCompareYear,
    NetChangeCompareBudget,
    BalanceSimple,
    BalanceComparePeriod,
    BalanceCompareYear,
    BalanceCompareBudget,
    Unknown
};

// The English names, as the catalogue knows them (N_ texts).
const char* englishName(LineType type);
const char* englishName(ColumnFormat format);

// Exact equality with the translated names; Unknown for any other text.
LineType lineTypeOf(const QString& stored);
ColumnFormat columnFormatOf(const QString& stored);

bool isDetailType(LineType type);
bool isTotalType(LineType type);
bool usesBudget(ColumnFormat format);
// The net change family: the stored format contains "Net Change" (translated).
bool isNetChangeFamily(const QString& storedFormat);

// Which blocks of a line's amounts change sign: revenue lines in a format
// containing "Net", liability and equity lines in a format containing
// "Balance: Simple" or "Balance: Compare" (texts compared translated).
struct SignRule {
    bool negateActual = false;
    bool negateBudget = false;
};
SignRule signRule(LineType type, const QString& storedFormat);

}  // namespace vorlix::ledger_reports

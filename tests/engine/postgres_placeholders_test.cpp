// "?" placeholders become $n only where they are placeholders; names are
// folded to lower case and quoted.
#include "engine/postgres/PgDdl.h"
#include "engine/postgres/PgPlaceholders.h"

#include <gtest/gtest.h>

namespace vorlix::engine::postgres {
namespace {

// Feeds tables of inputs to two text functions, numberPlaceholders and quoteName, and compares
// their results exactly; no server is needed. A placeholder case also states how many parameters
// should be counted.
struct Case {
    const char* sql;
    const char* expected;
    int count;
};

TEST(PostgresPlaceholders, NumbersOnlyPlaceholdersOutsideQuotesAndComments)
{
    // A doubled quote stays inside its literal or name, so the mark in 'it''s ?' is text and the
    // next one becomes $1. A literal that is never closed runs to the end of the statement, giving
    // a count of 0.
    const Case cases[] = {
        {"SELECT * FROM t WHERE a = ? AND b = ?", "SELECT * FROM t WHERE a = $1 AND b = $2", 2},
        {"SELECT '?', ? FROM t", "SELECT '?', $1 FROM t", 1},
        {"SELECT 'it''s ?', ?", "SELECT 'it''s ?', $1", 1},
        {"SELECT \"odd?name\", \"a\"\"?\" FROM t WHERE x=?", "SELECT \"odd?name\", \"a\"\"?\" FROM t WHERE x=$1", 1},
        {"SELECT ? -- why?\n, ? /* what? */ , ?", "SELECT $1 -- why?\n, $2 /* what? */ , $3", 3},
        {"SELECT 'unterminated ?", "SELECT 'unterminated ?", 0},
        {"SELECT 1", "SELECT 1", 0},
    };
    for (const Case& c : cases) {
        const NumberedSql out = numberPlaceholders(QString::fromUtf8(c.sql));
        EXPECT_EQ(out.text.toStdString(), c.expected) << c.sql;
        EXPECT_EQ(out.parameterCount, c.count) << c.sql;
    }
}

TEST(PostgresNames, FoldedAndQuotedWhateverTheirLetters) {
    // A double quote inside a name is doubled, folding reaches accented capitals, and an empty
    // name still gets its quotes.
    const std::pair<const char*, const char*> cases[] = {
        {"GLAccountID", "\"glaccountid\""},     {"_rid", "\"_rid\""},
        {"Sub Account 1", "\"sub account 1\""}, {"Odd\"Name", "\"odd\"\"name\""},
        {"A\u00d1O", "\"a\u00f1o\""},           {"", "\"\""},
    };
    for (const auto& [name, quoted] : cases)
        EXPECT_EQ(quoteName(QString::fromUtf8(name)).toStdString(), quoted) << name;
}

}  // namespace
}  // namespace vorlix::engine::postgres

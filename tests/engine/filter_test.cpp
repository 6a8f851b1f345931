// Filter expressions of the windows as bound SQL conditions: rows of
// expression, SQLite condition, PostgreSQL condition and the values bound.
#include "engine/sql/Filter.h"
#include "engine/Currency.h"
#include "engine/EngineError.h"

#include <gtest/gtest.h>
#include <QDate>

using namespace vorlix::engine;
using vorlix::engine::sql::translateFilter;

namespace {

// The tests call translateFilter directly, with no database: each passes a filter text, a backend
// and this lookup, then checks the returned condition and bound values, or the EngineError thrown.
// The lookup plays the part of a table's definition. The type it returns decides how a literal is
// bound, so 10 becomes a Currency against an amount and 4 a qint64 against a Smallint. For a name
// it does not know it returns nullopt, which the translator reports as an unknown field.
std::optional<FieldDef> fieldOf(const QString& name) {
    static const std::vector<FieldDef> fields{
        {"AccountType", FieldType::Smallint}, {"Suspended", FieldType::Boolean},
        {"ItemTypeID", FieldType::Integer},   {"Country", FieldType::String, 30},
        {"TransDate", FieldType::Date},       {"Owing", FieldType::Currency},
        {"Rate", FieldType::Float},           {"Total Change", FieldType::Currency},
        {"PaidBy", FieldType::Smallint}};
    // Names match in any case, and the caller gets a copy of the definition.
    for (const FieldDef& f : fields)
        if (f.name.compare(name, Qt::CaseInsensitive) == 0)
            return f;
    return std::nullopt;
}

// One list of values serves both backends, so a filter that binds differently on each does not fit
// here; a column differing from a value is such a filter and has its own test.
struct Row {
    const char* expression;
    const char* sqlite;
    const char* postgres;
    QVariantList values;
};

// Writes each value as its type name and text, so a qint64 4 and a string "4" do not pass for each
// other, and a mismatch is readable in the test output.
std::string show(const QVariantList& values) {
    QStringList parts;
    for (const QVariant& v : values) {
        const QString text =
            v.userType() == qMetaTypeId<Currency>() ? v.value<Currency>().toPlainString() : v.toString();
        // Both texts go into a single arg call, so a "%1" or "%2" inside a value would not be
        // taken for a placeholder.
        parts << QStringLiteral("%1:%2").arg(QString::fromLatin1(v.typeName()), text);
    }
    return parts.join(", ").toStdString();
}

TEST(Filter, TranslatesEachForm) {
    // Null becomes IS NULL or IS NOT NULL with nothing bound, while every other literal becomes a
    // "?" with its value listed in order. A Boolean column is wrapped in COALESCE so that Null
    // counts as false. A doubled quote in the text is bound as a single one. Currency counts
    // ten-thousandths, so 100000 units are the 10 of [Total Change] > 10.
    const Row rows[] = {
        {"(AccountType = 4) AND (Suspended <> true)",
         "(\"AccountType\" = ?) AND (COALESCE(\"Suspended\", 0) <> ?)",
         "(\"accounttype\" = ?) AND (COALESCE(\"suspended\", FALSE) <> ?)",
         {qint64(4), true}},
        {"ItemTypeID = null", "\"ItemTypeID\" IS NULL", "\"itemtypeid\" IS NULL", {}},
        {"ItemTypeID <> NULL or not (AccountType >= -2)",
         "\"ItemTypeID\" IS NOT NULL OR NOT (\"AccountType\" >= ?)",
         "\"itemtypeid\" IS NOT NULL OR NOT (\"accounttype\" >= ?)",
         {qint64(-2)}},
        {"(UPPER(Country) LIKE 'CA%')",
         "(UPPER(\"Country\") LIKE ?)",
         "(UPPER(\"country\") LIKE ?)",
         {QString("CA%")}},
        {"Country = 'Côte d''Ivoire'", "\"Country\" = ?", "\"country\" = ?", {QString("Côte d'Ivoire")}},
        {"(TransDate BETWEEN '2024-01-01' AND '2024-01-31')",
         "(\"TransDate\" BETWEEN ? AND ?)",
         "(\"transdate\" BETWEEN ? AND ?)",
         {QDate(2024, 1, 1), QDate(2024, 1, 31)}},
        {"(PaidBy >= 4 AND PaidBy <= 6)",
         "(\"PaidBy\" >= ? AND \"PaidBy\" <= ?)",
         "(\"paidby\" >= ? AND \"paidby\" <= ?)",
         {qint64(4), qint64(6)}},
        {"[Total Change] > 10",
         "\"Total Change\" > ?",
         "\"total change\" > ?",
         {QVariant::fromValue(Currency::fromUnits(100000))}},
        {"Rate < 1.5 AND AccountType IN (1, 2)",
         "\"Rate\" < ? AND \"AccountType\" IN (?, ?)",
         "\"rate\" < ? AND \"accounttype\" IN (?, ?)",
         {1.5, qint64(1), qint64(2)}},
        {"Suspended = false",
         "COALESCE(\"Suspended\", 0) = ?",
         "COALESCE(\"suspended\", FALSE) = ?",
         {false}},
    };
    for (const Row& row : rows) {
        const auto lite = translateFilter(row.expression, Backend::SQLite, fieldOf);
        const auto pg = translateFilter(row.expression, Backend::PostgreSQL, fieldOf);
        EXPECT_EQ(lite.condition, row.sqlite) << row.expression;
        EXPECT_EQ(pg.condition, row.postgres) << row.expression;
        EXPECT_EQ(show(lite.values), show(row.values)) << row.expression;
        EXPECT_EQ(show(pg.values), show(row.values)) << row.expression;
    }
}

// SQLite seeks an index for neither side of <>: a column that differs from a
// value is asked as the two ranges around it, the value bound once for each.
TEST(Filter, DifferenceFromAValueIsTwoRangesOnSQLite) {
    // 5000 units of a ten-thousandth are the 0.5 in the filter text.
    const QVariant half = QVariant::fromValue(Currency::fromUnits(5000));
    const auto lite = translateFilter("Owing <> 0.5", Backend::SQLite, fieldOf);
    EXPECT_EQ(lite.condition, "(\"Owing\" < ? OR \"Owing\" > ?)");
    EXPECT_EQ(show(lite.values), show({half, half}));
    // The filter may spell the operator != as well; the SQL has <> either way.
    const auto pg = translateFilter("Owing != 0.5", Backend::PostgreSQL, fieldOf);
    EXPECT_EQ(pg.condition, "\"owing\" <> ?");
    EXPECT_EQ(show(pg.values), show({half}));
    // Anything but a column against a value keeps <>.
    EXPECT_EQ(translateFilter("UPPER(Country) <> 'X'", Backend::SQLite, fieldOf).condition,
              "UPPER(\"Country\") <> ?");
    // Two columns are compared directly, so no value is bound.
    EXPECT_EQ(translateFilter("Rate <> AccountType", Backend::SQLite, fieldOf).condition,
              "\"Rate\" <> \"AccountType\"");
}

TEST(Filter, RefusesUnknownFieldsAndMalformedText) {
    // The second text only has to occur somewhere in the message. Without quotes nan is read as a
    // field name and refused as unknown; in quotes it is read as an amount and refused as invalid.
    // 2024-02-30 has the form of a date but is not in the calendar.
    const std::pair<const char*, const char*> rows[] = {
        {"(Paid >= 4 AND PaidBy <= 6)", "Unknown field Paid"},
        {"AccountType = ", "Expected"},
        {"(AccountType = 4", "Unclosed"},
        {"Country = 'open", "Unterminated"},
        {"AccountType = 4 4", "Unexpected"},
        {"TransDate = '2024-02-30'", "Invalid date"},
        {"Owing = 'abc'", "Invalid amount"},
        {"AccountType = 1.5", "whole number"},
        {"AccountType > null", "Null"},
        {"", "Empty"},
        {"Rate = nan", "Unknown field nan"},
        {"Owing = 'nan'", "Invalid amount"},
        {"Owing = 'inf'", "Invalid amount"},
    };
    // Parentheses this deep would exhaust the stack of a parser that recursed without a limit, so
    // the translator has to stop early with an error.
    const QString deep = QString(100000, '(') + "AccountType = 1" + QString(100000, ')');
    const QString nots = QString("NOT ").repeated(100000) + "AccountType = 1";
    for (const auto& [expression, named] : rows) {
        try {
            translateFilter(expression, Backend::SQLite, fieldOf);
            // Reached only when nothing was thrown; the failure is recorded and the remaining rows
            // still run.
            ADD_FAILURE() << expression;
        } catch (const EngineError& e) {
            EXPECT_EQ(e.code(), SqlError) << expression;
            EXPECT_TRUE(e.message().contains(named)) << expression << " -> " << e.message().toStdString();
        }
    }
    for (const Backend backend : {Backend::SQLite, Backend::PostgreSQL}) {
        try {
            translateFilter(deep, backend, fieldOf);
            ADD_FAILURE() << "100,000 nested parentheses accepted";
        } catch (const EngineError& e) {
            EXPECT_EQ(e.code(), SqlError);
            EXPECT_TRUE(e.message().contains("nested more than 64 deep")) << e.message().toStdString();
            // The filter itself is 200,015 characters long, so a message quoting it in full would
            // fail here.
            EXPECT_LT(e.message().size(), 200) << "the filter is shown cut";
        }
        // Nesting within the limit, and a long run of NOTs, which takes no recursion.
        const QString ok = QString(64, '(') + "AccountType = 1" + QString(64, ')');
        // Exactly 64 levels is the deepest nesting still accepted; the limit refuses only what
        // goes beyond it.
        EXPECT_NO_THROW(translateFilter(ok, backend, fieldOf));
        EXPECT_NO_THROW(translateFilter(nots, backend, fieldOf));
    }
}

}  // namespace

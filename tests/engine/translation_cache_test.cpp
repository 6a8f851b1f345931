// The translations a connection keeps: a statement run again is not translated again.
#include "engine/sql/TranslationCache.h"

#include <gtest/gtest.h>

using namespace vorlix::engine;

namespace {

// "Ledger" and "Chart" exist; every other table is missing.
std::optional<TableDef> ledgerSchema(const QString& table) {
    if (table.compare("Ledger", Qt::CaseInsensitive) == 0)
        return TableDef{"Ledger", {{"AccountID", FieldType::Integer}, {"SubID", FieldType::Integer}}, {}};
    if (table.compare("Chart", Qt::CaseInsensitive) == 0)
        return TableDef{"Chart", {{"AccountID", FieldType::Integer}, {"Name", FieldType::String, 30}}, {}};
    return std::nullopt;
}

TEST(TranslationCache, AStatementRunAgainAsksTheSchemaOnlyTheFirstTime) {
    const char* statements[] = {
        "SELECT L.AccountID, C.Name FROM Ledger L INNER JOIN Chart C ON C.AccountID = L.AccountID",
        // Aliases named again after a FROM that separates operands.
        "SELECT L.SubID FROM Ledger L LEFT JOIN Ledger N ON N.AccountID = L.AccountID "
        "AND N.SubID IS NOT DISTINCT FROM L.SubID",
        "SELECT L.SubID FROM Ledger L WHERE EXTRACT(Year FROM L.AccountID) = 1",
    };
    for (const char* statement : statements) {
        sql::TranslationCache cache(Backend::SQLite);
        int asked = 0;
        const sql::TableDefLookup counted = [&](const QString& table) {
            ++asked;
            return ledgerSchema(table);
        };
        const auto first = cache.translate(statement, counted, 1);
        const int askedFirst = asked;
        EXPECT_EQ(cache.translate(statement, counted, 1).get(), first.get()) << statement;
        EXPECT_EQ(asked, askedFirst) << statement;
    }
}

}  // namespace

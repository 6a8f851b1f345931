// The company's data model as created on both backends: the catalogue read back
// matches the definitions, and the indexes enforce and order what the windows
// rely on (required fields, unique names without regard to case, descending
// voucher lists, Null sub-accounts in keys, ids that are never reused).
#include "shell/CompanyTables.h"
#include "shell/tables/CompanyTableDefs.h"

#include "engine/EngineError.h"
#include "engine/Table.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <sodium.h>
#include <QDate>
#include <map>
#include <utility>

namespace vorlix::shell {
namespace {

using engine::EngineError;
using engine::FieldType;
using engine::Table;
using engine::TableDef;
using Values = std::vector<std::pair<QString, QVariant>>;

// One line per field and index, e.g. "  AccountName String(50) required" and
// "  index AccountName1 (AccountName) unique nocase".
QString render(const TableDef& t) {
    // Both sides of the catalogue comparison go through this text, so a property that is not
    // printed here is not compared by that test.
    QString out = t.name + "\n";
    for (const auto& f : t.fields) {
        out += "  " + f.name + " " + engine::fieldTypeName(f.type);
        // The size is printed for strings only; a size that differs on any other type leaves the
        // text unchanged.
        if (f.type == FieldType::String)
            out += QString("(%1)").arg(f.size);
        out += f.required ? " required\n" : "\n";
    }
    for (const auto& ix : t.indexes) {
        QStringList keys;
        // Direction is asked for per key position, so a mixed index comes out as "(A, B desc)".
        for (int i = 0; i < ix.fields.size(); ++i)
            keys << ix.fields[i] + (ix.descending(i) ? " desc" : "");
        // A primary index is printed as "primary" whatever name it carries, so the catalogue may
        // report a different name for it without failing the comparison.
        out += "  index " + (ix.primary ? QString("primary") : ix.name) + " (" + keys.join(", ") + ")";
        if (ix.unique && !ix.primary)
            out += " unique";
        if (ix.caseInsensitive)
            out += " nocase";
        out += "\n";
    }
    return out;
}

// `uniqueSecondary` leaves out primary indexes, so `primary + uniqueSecondary` never counts an
// index twice. `perType` is keyed by the engine's type name and has no entry for a type that no
// field uses.
struct ModelCounts {
    int tables = 0, fields = 0, indexes = 0, primary = 0, uniqueSecondary = 0;
    std::map<QString, int> perType;
};

ModelCounts count(const std::vector<TableDef>& defs) {
    ModelCounts c;
    c.tables = int(defs.size());
    for (const auto& t : defs) {
        c.fields += int(t.fields.size());
        c.indexes += int(t.indexes.size());
        for (const auto& f : t.fields)
            ++c.perType[engine::fieldTypeName(f.type)];
        for (const auto& ix : t.indexes) {
            // Primary is tested first, so a primary index that is also flagged unique counts once,
            // as primary.
            if (ix.primary)
                ++c.primary;
            else if (ix.unique)
                ++c.uniqueSecondary;
        }
    }
    return c;
}

// A change to the model has to be made here too. Adding one String field, for instance, moves both
// the field total and the String entry, because the per-type numbers add up to 577.
TEST(CompanyTableDefinitions, MatchTheSizeOfTheDataModel) {
    const ModelCounts c = count(CompanyTables::definitions());
    EXPECT_EQ(c.tables, 56);
    EXPECT_EQ(c.fields, 577);
    EXPECT_EQ(c.indexes, 220);
    EXPECT_EQ(c.primary, 46);
    // With 46 primary and 23 other unique indexes, the remaining 151 of the 220 only sort and
    // accept duplicates.
    EXPECT_EQ(c.uniqueSecondary, 23);
    const std::map<QString, int> perType{{"String", 147}, {"Smallint", 49}, {"Integer", 180}, {"AutoInc", 5},
                                         {"Boolean", 73}, {"Float", 39},    {"Currency", 60}, {"Date", 11},
                                         {"Memo", 12},    {"Graphic", 1}};
    EXPECT_EQ(c.perType, perType);
}

TEST(CompanyTableDefinitions, AreInCreationOrderWithPrimaryIndexFirst) {
    QStringList names;
    for (const auto& t : CompanyTables::definitions()) {
        names << t.name;
        // The loop starts at 1 because position 0 is the one place where a primary index is
        // allowed. Ten tables are keyless, which leaves 46 with indexes; together with the 46
        // primaries counted above, each of those has exactly one, in first place.
        for (size_t i = 1; i < t.indexes.size(); ++i)
            EXPECT_FALSE(t.indexes[i].primary) << t.name.toStdString();
        // Nine names end in "Ctl" and Logo makes ten. The comparison works both ways: a keyless
        // table that gains an index fails as surely as another table that loses its indexes.
        const bool keyless = t.name.endsWith("Ctl") || t.name == "Logo";
        EXPECT_EQ(t.indexes.empty(), keyless) << t.name.toStdString();
    }
    // Joining the names checks their order as well as their presence. The order is not strictly
    // alphabetical (ItemType comes before ItemSubtype), so sorting the definitions would break
    // this.
    EXPECT_EQ(
        names.join(" "),
        "APCheq APChqCtl APInv APInvChq APInvCtl APInvDet ARInv ARInvCtl ARInvDet ARInvPmt ARPmt ARPmtCtl "
        "Bank CBalance CContact Company Currency CustCtl Customer CusType FStmt FStmtCtl FStmtLAc FStmtLin "
        "FStmtLTo GLAccnt GLAcSub1 GLAcSub2 GLAcSub3 GLActual GLBudget GLHist IAdjDet IAdjust IBalance IHist "
        "IRecDet IReceipt Item ItemCtl ItemType ItemSubtype JV JVCtl JVDet Logo Salesman Tax Users VBalance "
        "VContact VendCtl Vendor VendGLAC VendType Warehse");
}

// Both libsodium lengths include the terminating zero, which a String field does not store, hence
// the two subtractions of 1.
TEST(CompanyTableDefinitions, PasswordColumnsHoldTheirProtectedForms) {
    // An argon2id encoding, and a base64 secretbox value of a clear text of up to 100 bytes.
    EXPECT_GE(tables::UsersTable().field("Password")->size, int(crypto_pwhash_STRBYTES) - 1);
    // 24 bytes of nonce, 16 of authentication tag and 100 of text make 140 bytes. Padded base64
    // turns them into 47 groups of 4, so the column needs at least 188 characters.
    const size_t sealed = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + 100;
    EXPECT_GE(tables::CompanyTable().field("EmailPassword")->size,
              int(sodium_base64_ENCODED_LEN(sealed, sodium_base64_VARIANT_ORIGINAL)) - 1);
}

class CompanyTablesTest : public test::BothBackends {
  protected:
    // Each test calls this itself instead of leaving it to a set-up step, because one of them has
    // to plant a table before creation starts.
    void createCompanyTables() { CompanyTables(db()).CreateCompanyTables(); }

    // Appends one row and posts it; the engine's error propagates.
    void insert(const QString& table, const Values& values) {
        // A new Table is opened for each row, so no cursor position or pending edit carries over
        // from one call to the next.
        Table t(db(), table);
        t.open();
        t.append();
        for (const auto& [field, value] : values)
            t.fieldByName(field).setValue(value);
        try {
            t.post();
        } catch (...) {
            // The refused row is still pending after a failed post. Cancelling drops it before the
            // table goes out of scope, and the bare `throw` passes on the same exception, so
            // callers can still read its code.
            t.cancel();
            throw;
        }
    }

    // Gives the engine's error code, or 0 once the row is posted. An expected 0 therefore also
    // leaves a row behind for the checks that follow. Exceptions of other types are not caught and
    // fail the test.
    int insertError(const QString& table, const Values& values) {
        try {
            insert(table, values);
        } catch (const EngineError& e) {
            return e.code();
        }
        return 0;
    }

    // The values of integer `field` in the order of index `indexName`.
    std::vector<qint64> column(const QString& table, const QString& indexName, const QString& field) {
        // The index is chosen before the table is opened, and the walk then follows its order from
        // the first row to the end.
        Table t(db(), table);
        t.setIndexName(indexName);
        t.open();
        std::vector<qint64> out;
        for (t.first(); !t.eof(); t.next())
            out.push_back(t.fieldByName(field).asInteger());
        return out;
    }
};

TEST_P(CompanyTablesTest, CatalogueReadBackMatchesTheDefinitionsAndEveryTableIsEmpty) {
    createCompanyTables();
    // The loop below finds missing or altered tables; this count also catches a table that no
    // definition describes.
    EXPECT_EQ(db().tableNames().size(), 56);
    for (const auto& def : CompanyTables::definitions()) {
        const auto stored = db().tableDef(def.name);
        // This has to be an ASSERT, since the next line dereferences `stored`.
        ASSERT_TRUE(stored.has_value()) << def.name.toStdString();
        EXPECT_EQ(render(*stored).toStdString(), render(def).toStdString());
        // The name with ".DAT" is opened here on purpose of coverage: the other tests of this
        // suite pass the bare table name, and both forms must reach the same table.
        Table t(db(), def.name + ".DAT");
        t.open();
        EXPECT_EQ(t.recordCount(), 0) << def.name.toStdString();
    }
}

TEST_P(CompanyTablesTest, GLAccntRefusesAMissingAccountTypeAndAcceptsAMissingRetainedEarnings) {
    createCompanyTables();
    // The exception is caught here rather than through insertError because the message must name
    // the missing field, not just carry the right code.
    try {
        insert("GLAccnt", {{"GLAccountID", 1}, {"GLAccount", "1000"}, {"AccountName", "Cash"}});
        FAIL() << "a GLAccnt row without AccountType was posted";
    } catch (const EngineError& e) {
        EXPECT_EQ(e.code(), engine::RequiredField);
        EXPECT_TRUE(e.message().contains("AccountType")) << e.message().toStdString();
    }
    // The same id, number and name are used again. Had the refused row been kept, this insert
    // would fail as a duplicate.
    insert("GLAccnt",
           {{"GLAccountID", 1}, {"GLAccount", "1000"}, {"AccountName", "Cash"}, {"AccountType", 1}});
    Table t(db(), "GLAccnt");
    t.open();
    ASSERT_EQ(t.recordCount(), 1);
    EXPECT_TRUE(t.fieldByName("RetainedEarnings").isNull());
}

TEST_P(CompanyTablesTest, UniqueIndexesRefuseDuplicatesAndNamesDifferingOnlyInCase) {
    createCompanyTables();
    insert("GLAccnt",
           {{"GLAccountID", 1}, {"GLAccount", "1000"}, {"AccountName", "Cash"}, {"AccountType", 1}});
    insert("GLAccnt",
           {{"GLAccountID", 2}, {"GLAccount", "4000"}, {"AccountName", "Café"}, {"AccountType", 3}});
    // Each case repeats one value of an existing row and changes the other, so a refusal points to
    // a single index. The last one needs case folding beyond ASCII, since "é" must equal "É".
    const struct {
        const char* what;
        const char* number;
        const char* name;
    } refused[] = {
        {"same account number", "1000", "Petty cash"},
        {"name differing in case", "1010", "CASH"},
        {"accented name differing in case", "4010", "CAFÉ"},
    };
    int id = 10;
    // The ids run 11, 12, 13 and are always new, so the primary key cannot be the cause of the
    // violation.
    for (const auto& c : refused)
        EXPECT_EQ(insertError("GLAccnt", {{"GLAccountID", ++id},
                                          {"GLAccount", c.number},
                                          {"AccountName", c.name},
                                          {"AccountType", 1}}),
                  engine::KeyViolation)
            << c.what;

    // Customer names only sort; two customers may share one.
    insert("Customer", {{"CustomerID", 10000}, {"CustomerNo", "1001"}, {"CustomerName", "Acme"}});
    EXPECT_EQ(
        insertError("Customer", {{"CustomerID", 10001}, {"CustomerNo", "1002"}, {"CustomerName", "Acme"}}),
        0);
}

TEST_P(CompanyTablesTest, JVDescendingIndexesListLatestVouchersFirst) {
    createCompanyTables();
    // Rows go in by rising id, which matches neither expected order, so a listing in storage order
    // would fail both checks.
    const struct {
        int id, year, period, number;
        const char* text;
    } vouchers[] = {
        {1, 2023, 12, 5, "Rent"},    {2, 2024, 1, 3, "rent"},  {3, 2024, 1, 7, "Accrual"},
        {4, 2023, 12, 9, "Accrual"}, {5, 2024, 2, 1, "Sales"},
    };
    for (const auto& v : vouchers)
        insert("JV", {{"JVID", v.id},
                      {"GLYear", v.year},
                      {"GLPeriod", v.period},
                      {"JVNumber", v.number},
                      {"TransDescription", v.text}});

    // Year, period and number all fall: 2024/2/1, 2024/1/7, 2024/1/3, 2023/12/9, 2023/12/5, which
    // are ids 5, 3, 2, 4, 1.
    EXPECT_EQ(column("JV", "PeriodJVNumberDESC", "JVID"), (std::vector<qint64>{5, 3, 2, 4, 1}));
    // Up on the text without regard to case ("Rent" = "rent"), down on period and number.
    EXPECT_EQ(column("JV", "Description_PeriodJVNumberDESC", "JVID"), (std::vector<qint64>{3, 4, 2, 1, 5}));
}

TEST_P(CompanyTablesTest, LedgerTotalsKeyTreatsNullSubAccountsAsEqual) {
    createCompanyTables();
    const Values key{{"GLAccountID", 1}, {"GLYear", 2024}};
    // Takes a copy of the common key and appends the extra fields. Sub-accounts that are not named
    // stay Null, which is what this test is about.
    auto with = [&](Values extra) {
        Values v = key;
        v.insert(v.end(), extra.begin(), extra.end());
        return v;
    };
    insert("GLActual", with({{"ActualBudget", "A"}}));
    EXPECT_EQ(insertError("GLBudget", with({{"ActualBudget", "B"}})), 0);
    // Null and 7 are different key values, so this row may stand beside the first one.
    EXPECT_EQ(insertError("GLActual", with({{"ActualBudget", "A"}, {"SubAccount1ID", 7}})), 0);
    // A plain SQL unique index treats Nulls as distinct and would let this second row in. The
    // ledger needs one total per key, so Null has to count as equal to Null.
    EXPECT_EQ(insertError("GLActual", with({{"ActualBudget", "A"}})), engine::KeyViolation);
    EXPECT_EQ(insertError("GLActual", with({{"ActualBudget", "A"}, {"SubAccount1ID", 7}})),
              engine::KeyViolation);
}

TEST_P(CompanyTablesTest, GLHistIdsKeepRisingAfterTheLastRowsAreDeleted) {
    createCompanyTables();
    // GLHistID is left out so that the engine hands it out; the rows differ in JVNumber alone.
    auto post = [&](int jvNumber) {
        insert("GLHist", {{"GLAccountID", 1},
                          {"GLYear", 2024},
                          {"GLPeriod", 1},
                          {"Source", "GL"},
                          {"JVNumber", jvNumber},
                          {"TransDate", QDate(2024, 1, 15)},
                          {"Amount", 12.5}});
    };
    for (int n = 1; n <= 3; ++n)
        post(n);
    EXPECT_EQ(column("GLHist", "", "GLHistID"), (std::vector<qint64>{1, 2, 3}));
    {
        Table t(db(), "GLHist");
        t.open();
        // Each delete is preceded by a move to the last row, so ids 3 and 2 go and 1 stays.
        t.last();
        t.deleteRecord();
        t.last();
        t.deleteRecord();
    }
    post(4);
    // Highest plus one would give 2 again. The expected 4 shows that the counter outlives the rows
    // it numbered.
    EXPECT_EQ(column("GLHist", "", "GLHistID"), (std::vector<qint64>{1, 4}));
}

TEST_P(CompanyTablesTest, CreationStopsAtTheFirstTableTheEngineRefuses) {
    db().createTable(tables::CBalanceTable());  // left behind by an earlier attempt
    EXPECT_THROW(createCompanyTables(), EngineError);

    // The flag turns false after CBalance has been checked. The 13 tables before it must exist,
    // since creation does not undo them, CBalance exists because it was planted, and everything
    // from CContact on must be absent.
    bool beforeFailure = true;
    for (const auto& def : CompanyTables::definitions()) {
        EXPECT_EQ(db().tableExists(def.name), beforeFailure || def.name == "CBalance")
            << def.name.toStdString();
        if (def.name == "CBalance")
            beforeFailure = false;
    }
}

VORLIX_BOTH_BACKENDS(CompanyTablesTest);

// Company folders exist in local mode only.
TEST(CompanyFolder, IsACompanyOnceItHoldsTheCompanyTable) {
    // Creating the Company table alone is enough to change the answer; the other 55 are not
    // needed.
    test::TestDatabase company(engine::Backend::SQLite);
    EXPECT_FALSE(engine::Database::isCompanyFolder(company.directory()));
    CompanyTables(company.db()).CreateTableCompany();
    EXPECT_TRUE(engine::Database::isCompanyFolder(company.directory()));
}

}  // namespace
}  // namespace vorlix::shell

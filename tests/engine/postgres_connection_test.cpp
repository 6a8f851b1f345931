// The server backend at the Connection level: schema round trip, values of
// every field type, keys and their errors, identities, memory tables,
// transactions and maintenance. Each test gets its own server database.
#include "engine/Currency.h"
#include "engine/postgres/PostgresConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QDate>
#include <limits>

namespace vorlix::engine {
namespace {

// Exercises the connection interface against a live server. SetUp() gives the running test a fresh
// TestDatabase, conn() borrows its connection, and openSecond() adds an independent session where
// a test needs another client's view. Rows go in through insert() and come back through prepared
// statements, mostly over the table that everyType() defines. Expected failures pass through
// errorCode(), which turns a thrown EngineError into a number that can be compared.
class PostgresConnection : public ::testing::Test {
protected:
    void SetUp() override { company_ = std::make_unique<test::TestDatabase>(Backend::PostgreSQL); }
    Connection& conn() { return company_->db().connection(); }

    // A second session on the same database, as another workstation has.
    std::unique_ptr<Connection> openSecond()
    {
        // The caller owns this session, which ends when the pointer is destroyed. It must not
        // outlive company_, whose database it uses.
        return openPostgresCompany(company_->directory(), company_->settings());
    }

    void insert(const QString& table, const QStringList& columns, const QVariantList& values)
    {
        QStringList marks;
        for (int i = 0; i < columns.size(); ++i)
            marks << "?";
        // The column names go in unquoted, so the server folds them to lower case. With columns
        // name and notes the text becomes INSERT INTO "sample" (name, notes) VALUES (?, ?).
        Statement& s = conn().prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                          .arg(conn().physicalName(table), columns.join(", "), marks.join(", ")));
        // Values are matched to columns by position alone, so both lists must have the same order
        // and length.
        s.bindAll(values);
        s.step();
    }

    // Returns 0 when the action completes, so comparing with 0 asserts success. An exception of
    // another type passes through and fails the test.
    int errorCode(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const EngineError& e) {
            return e.code();
        }
        return 0;
    }

    std::unique_ptr<test::TestDatabase> company_;
};

TableDef everyType()
{
    // SampleID comes first and is filled by the server, so the value at index i of a written list
    // reads back at column i + 1. Name is the one field an insert must supply. Name1 is unique and
    // ignores letter case; DayDESC is neither and sorts both its fields descending.
    TableDef def;
    def.name = "Sample";
    def.add("SampleID", FieldType::AutoInc)
        .str("Name", 20, true)
        .add("Small", FieldType::Smallint)
        .add("Whole", FieldType::Integer)
        .add("Flag", FieldType::Boolean)
        .add("Rate", FieldType::Float)
        .add("Amount", FieldType::Currency)
        .add("Day", FieldType::Date)
        .add("Notes", FieldType::Memo)
        .add("Picture", FieldType::Graphic)
        .primary({"SampleID"})
        .idx("Name1", {"Name"}, true, true)
        .idx("DayDESC", {"Day", "Whole"}, false, false, {true, true});
    return def;
}

TEST_F(PostgresConnection, DefinitionRoundTripsThroughTheCatalogue)
{
    conn().createTable(everyType());

    // The lookup differs from the definition in letter case and carries the .DAT suffix, yet must
    // find the same table. Comparing the JSON forms covers fields and indexes in one check.
    const std::optional<TableDef> read = conn().tableDef("sample.DAT");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->toJson(), everyType().toJson());
    EXPECT_EQ(conn().tableNames(), QStringList{"Sample"});
    EXPECT_GT(conn().tableId("SAMPLE"), 0);
    EXPECT_EQ(conn().physicalName("Sample.DAT"), "\"sample\"");
    // A table keyed by its AutoInc field uses that field as row identity. The Pairs table in a
    // later test falls back to _rid.
    EXPECT_EQ(conn().rowIdColumn(*read), "SampleID");

    // Another session sees the same definition and the same id for its locks.
    const auto other = openSecond();
    EXPECT_EQ(other->tableId("Sample"), conn().tableId("Sample"));

    conn().dropTable("Sample");
    // Asking for the definition of a missing table gives an empty result, while asking for its id
    // or dropping it throws.
    EXPECT_FALSE(conn().tableDef("Sample"));
    EXPECT_EQ(errorCode([&] { conn().tableId("Sample"); }), TableNotFound);
    EXPECT_EQ(errorCode([&] { conn().dropTable("Sample"); }), TableNotFound);
}

TEST_F(PostgresConnection, ValuesOfEveryTypeReadBackAsWritten)
{
    conn().createTable(everyType());
    // The explicit length carries the bytes past the embedded zero: nine written bytes and the
    // literal's own closing zero make 10.
    const QByteArray picture("BM\0\x01\xff\"'\\x", 10);
    // These values break a careless conversion: both kinds of quotes and a question mark inside
    // text, the lowest Smallint, the highest Integer, and 0.1 + 0.2, which is not the same double
    // as 0.3. The currency counts ten-thousandths, so -1234567891 units are -123456.7891.
    const QVariantList values{QString("Árbol \"ñ\" '?'"), qint64(-32768),   qint64(2147483647),
                              true,                       0.1 + 0.2,        QVariant::fromValue(Currency::fromUnits(-1234567891)),
                              QDate(2024, 2, 29),         QString("a\nb"),  picture};
    const QStringList columns{"name", "small", "whole", "flag", "rate", "amount", "day", "notes", "picture"};
    insert("Sample", columns, values);
    insert("Sample", {"name"}, {QString("only name")});

    Statement& s = conn().prepare("SELECT * FROM sample ORDER BY sampleid");
    ASSERT_TRUE(s.step());
    EXPECT_EQ(s.column(0), QVariant(qint64(1)));
    // Column 0 holds SampleID, hence the shift by one between the list and the result.
    for (int i = 0; i < values.size(); ++i)
        EXPECT_EQ(s.column(i + 1), values[i]) << columns[i].toStdString();
    EXPECT_EQ(s.column(6).value<Currency>(), Currency::fromUnits(-1234567891));
    // The server column is lower case, but the statement reports the name as the definition spells
    // it.
    EXPECT_EQ(s.columnName(2), "Small");
    ASSERT_TRUE(s.columnDef(1));
    EXPECT_EQ(s.columnDef(1)->type, FieldType::String);
    EXPECT_EQ(s.columnDef(1)->size, 20);
    EXPECT_EQ(s.columnDef(6)->type, FieldType::Currency);

    ASSERT_TRUE(s.step());
    // Columns 0 and 1 hold the generated id and the name; the remaining columns, 2 to 9, were left
    // out of the insert and must be Null.
    for (int i = 2; i <= int(values.size()); ++i)
        EXPECT_TRUE(s.column(i).isNull()) << i;
    EXPECT_FALSE(s.step());

    Statement& computed = conn().prepare("SELECT sum(amount), count(*) FROM sample");
    ASSERT_TRUE(computed.step());
    // A sum belongs to no table field, so there is no definition to report for it.
    EXPECT_FALSE(computed.columnDef(0));
    EXPECT_EQ(computed.column(1), QVariant(qint64(2)));
}

// The server's texts at the ends of each type's range read back as those values.
TEST_F(PostgresConnection, ValuesAtTheEndsOfTheirRangesReadBack)
{
    // The parentheses matter because a cast binds tighter than a minus sign. The lowest int8 is
    // reached by subtraction, since 9223372036854775808 without its sign does not fit the type.
    const struct {
        const char* expression;
        QVariant value;
    } cases[] = {
        {"(-9223372036854775807 - 1)::int8", qint64(std::numeric_limits<qint64>::min())},
        {"(-32768)::int2", qint64(-32768)},
        {"1e-300::float8", 1e-300},
        {"(-1.5)::float4", -1.5},
        {"'-Infinity'::float8", -std::numeric_limits<double>::infinity()},
        {"DATE '0001-01-01'", QDate(1, 1, 1)},
        {"DATE '9999-12-31'", QDate(9999, 12, 31)},
    };
    for (const auto& c : cases) {
        Statement& s = conn().prepare(QStringLiteral("SELECT %1").arg(c.expression));
        ASSERT_TRUE(s.step()) << c.expression;
        EXPECT_EQ(s.column(0), c.value) << c.expression;
    }
}

TEST_F(PostgresConnection, UniqueIndexesRefuseDuplicates)
{
    conn().createTable(everyType());
    insert("Sample", {"name"}, {QString("árbol")});
    // Case-insensitive but accent-sensitive.
    EXPECT_EQ(errorCode([&] { insert("Sample", {"name"}, {QString("Árbol")}); }), KeyViolation);
    EXPECT_EQ(errorCode([&] { insert("Sample", {"name"}, {QString("arbol")}); }), 0);

    TableDef pairs;
    pairs.name = "Pairs";
    pairs.add("A", FieldType::Integer).add("B", FieldType::Integer).primary({"A", "B"});
    conn().createTable(pairs);
    // B is left out and so is Null. An ordinary SQL unique index regards Nulls as distinct and
    // would accept (1, Null) twice.
    insert("Pairs", {"a"}, {1});
    // A Null part counts as a value of its own: the second row is the same key.
    EXPECT_EQ(errorCode([&] { insert("Pairs", {"a"}, {1}); }), KeyViolation);
    EXPECT_EQ(conn().rowIdColumn(pairs), "_rid");
}

TEST_F(PostgresConnection, RequiredFieldIsNamedAsDefined)
{
    conn().createTable(everyType());
    // The try block is written out because errorCode() returns the number alone, and the message
    // must be checked too: it has to say 'Name', although the server knows the column as name.
    try {
        insert("Sample", {"whole"}, {1});
        FAIL() << "a row without its required field was accepted";
    } catch (const EngineError& e) {
        EXPECT_EQ(e.code(), RequiredField);
        EXPECT_TRUE(e.message().contains("'Name'")) << e.message().toStdString();
    }
}

TEST_F(PostgresConnection, AutoIncValuesAreNeverReused)
{
    conn().createTable(everyType());
    // The rows take ids 1 to 3 and the delete removes 2 and 3. Taking the highest remaining id
    // plus one would give 2 again; the expected 4 shows that the counter does not go back.
    for (const char* name : {"a", "b", "c"})
        insert("Sample", {"name"}, {QString(name)});
    conn().exec("DELETE FROM sample WHERE sampleid >= 2");
    insert("Sample", {"name"}, {QString("d")});

    Statement& s = conn().prepare("SELECT max(sampleid) FROM sample");
    ASSERT_TRUE(s.step());
    EXPECT_EQ(s.column(0), QVariant(qint64(4)));
}

TEST_F(PostgresConnection, OrderTermsPutNullsFirstAndIgnoreCase)
{
    conn().createTable(everyType());
    // Sorting is done on Notes, a copy of the name, because the required Name could not hold the
    // Null this test needs.
    for (const char* name : {"b", "C", "a"})
        insert("Sample", {"name", "notes"}, {QString(name), QString(name)});
    insert("Sample", {"name"}, {QString("z")});  // notes Null

    const auto order = [&](bool descending) {
        // The server by default puts Nulls last when ascending and first when descending, so
        // orderTerm has to override both directions. Ignoring case also matters: compared by
        // bytes, "C" would come before "a".
        Statement& s = conn().prepare("SELECT notes FROM sample ORDER BY " +
                                      conn().orderTerm(conn().quoteIdentifier("Notes"), descending, true));
        QStringList seen;
        while (s.step())
            seen << (s.column(0).isNull() ? QString("null") : s.column(0).toString());
        return seen;
    };
    EXPECT_EQ(order(false), (QStringList{"null", "a", "b", "C"}));
    EXPECT_EQ(order(true), (QStringList{"C", "b", "a", "null"}));
}

TEST_F(PostgresConnection, MemoryTablesBelongToTheConnection)
{
    TableDef work = everyType();
    work.name = "\\Memory\\Work";
    conn().createTable(work);
    EXPECT_EQ(conn().physicalName(work.name), "pg_temp.\"mem_work\"");
    // The definition comes back under its full memory name as first written, whatever letter case
    // the lookup used.
    EXPECT_EQ(conn().tableDef("\\memory\\WORK")->toJson(), work.toJson());
    EXPECT_LT(conn().tableId(work.name), 0);
    EXPECT_FALSE(conn().tableNames().contains(work.name));
    EXPECT_FALSE(openSecond()->tableDef(work.name));

    // One made by SQL is described from its columns.
    conn().exec("CREATE TEMP TABLE mem_made (code varchar(10) NOT NULL, total numeric(19,4), "
                "_rid bigint GENERATED ALWAYS AS IDENTITY)");
    const std::optional<TableDef> made = conn().tableDef("\\Memory\\Made");
    ASSERT_TRUE(made);
    // The table has three columns but two fields, because the identity column _rid is kept out of
    // the definition. From the others, varchar(10) gives a String of size 10, NOT NULL gives
    // required, and numeric(19,4) gives Currency.
    ASSERT_EQ(made->fields.size(), 2u);
    EXPECT_EQ(made->fields[0].type, FieldType::String);
    EXPECT_EQ(made->fields[0].size, 10);
    EXPECT_TRUE(made->fields[0].required);
    EXPECT_EQ(made->fields[1].type, FieldType::Currency);

    conn().dropTable(work.name);
    EXPECT_FALSE(conn().tableDef(work.name));
}

TEST_F(PostgresConnection, CommitAfterAFailedStatementRollsBackAndSaysSo)
{
    conn().createTable(everyType());
    conn().begin();
    insert("Sample", {"name"}, {QString("kept?")});
    // The name differs from the first only in letter case, so the unique index refuses it, and the
    // server then marks the whole transaction as failed.
    EXPECT_EQ(errorCode([&] { insert("Sample", {"name"}, {QString("KEPT?")}); }), KeyViolation);
    // PostgreSQL answers a COMMIT of a failed transaction with a rollback and no error. The
    // connection must raise one itself, or the caller would believe the first row was saved.
    EXPECT_EQ(errorCode([&] { conn().commit(true); }), SqlError);
    EXPECT_FALSE(conn().inTransaction());

    Statement& s = conn().prepare("SELECT count(*) FROM sample");
    ASSERT_TRUE(s.step());
    EXPECT_EQ(s.column(0), QVariant(qint64(0)));
}

// Another session makes a table again with another column type under a
// statement prepared here: outside a transaction it is prepared again and
// runs at once. Inside one, where nothing here tells that the table changed,
// the refusal aborts the transaction; once rolled back, the statement runs.
TEST_F(PostgresConnection, AStatementOverATableMadeAgainElsewhereIsPreparedAgain)
{
    const std::unique_ptr<Connection> second = openSecond();
    // The value is pasted into the SQL as a literal, so a caller passes text with its quotes, as
    // in 'x'.
    const auto makeSample = [&second](FieldType type, const QString& value) {
        if (second->tableDef("Sample"))
            second->dropTable("Sample");
        TableDef def;
        def.name = "Sample";
        if (type == FieldType::String)
            def.str("Value", 5);
        else
            def.add("Value", type);
        second->createTable(def);
        second->exec("INSERT INTO sample (value) VALUES (" + value + ")");
    };
    // The SQL text is the same on each call, which is what lets a statement prepared for the
    // earlier column type be met again.
    const auto readValue = [this] {
        Statement& s = conn().prepare("SELECT value FROM sample");
        const QVariant value = s.step() ? s.column(0) : QVariant();
        s.reset();
        return value;
    };
    makeSample(FieldType::Integer, "7");
    EXPECT_EQ(readValue(), QVariant(qint64(7)));
    makeSample(FieldType::String, "'x'");
    EXPECT_EQ(readValue(), QVariant(QString("x")));

    // The table is replaced before begin(), so the outdated statement is first run inside the
    // transaction.
    makeSample(FieldType::Integer, "8");
    conn().begin();
    EXPECT_EQ(errorCode([&] { readValue(); }), SqlError);
    EXPECT_EQ(errorCode([&] { conn().commit(true); }), SqlError);  // rolled back
    EXPECT_FALSE(conn().inTransaction());
    EXPECT_EQ(readValue(), QVariant(qint64(8)));
}

TEST_F(PostgresConnection, MaintenanceRunsAndBackupsAreRefused)
{
    conn().createTable(everyType());
    insert("Sample", {"name"}, {QString("x")});
    EXPECT_TRUE(conn().verifyTable("Sample"));
    conn().repairTable("Sample");
    conn().optimiseTable("Sample.DAT");
    EXPECT_EQ(errorCode([&] { conn().repairTable("Missing"); }), TableNotFound);
    // The server backend has no file copy to offer and refuses with InvalidState.
    EXPECT_EQ(errorCode([&] { conn().copyTo("/tmp", {}); }), InvalidState);
}

TEST_F(PostgresConnection, UnreachableServerIsAConnectionFailure)
{
    // Working on a copy leaves the port of the test's own settings intact, so the second check
    // fails because of the database name alone.
    SessionSettings settings = company_->settings();
    settings.remotePort = 1;
    EXPECT_EQ(errorCode([&] { openPostgresCompany(company_->directory(), settings); }), ConnectionFailed);
    EXPECT_EQ(errorCode([&] { openPostgresCompany("no_such_database", company_->settings()); }), ConnectionFailed);
}

}  // namespace
}  // namespace vorlix::engine

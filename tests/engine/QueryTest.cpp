// Queries on both backends: parameters, paged reading, counts, read-only
// results, the catalogue's spelling of column names and SELECT ... INTO memory.
#include "SampleTables.h"
#include "support/TestDatabase.h"

#include "engine/EngineError.h"
#include "engine/Query.h"
#include "engine/Transaction.h"

#include <algorithm>
#include <functional>

namespace vorlix::test {
namespace {

using engine::Query;
using engine::Table;

class Queries : public BothBackends {
  protected:
    void SetUp() override {
        BothBackends::SetUp();
        if (HasFatalFailure())
            return;
        db().createTable(customerDef());
        Table t(db(), "Customer");
        t.open();
        engine::Transaction tx(db());
        for (int i = 1; i <= 230; ++i)
            t.appendRecord(
                {QVariant(), QString("C%1").arg(i, 3, 10, QChar('0')), i % 2 ? "Odd" : "Even", i * 1.5});
        tx.commit();
    }
};

TEST_P(Queries, ParametersPagesAndCount) {
    Query q(db());
    q.sql << "SELECT CustomerNo, Balance"
          << "FROM Customer"
          << "WHERE CustomerName = :name AND Balance > :min"
          << "ORDER BY CustomerNo";
    q.setParam("name", "Odd");
    q.setParam(":min", 3.0);
    q.open();
    EXPECT_EQ(q.recordCount(), 114);  // odd numbers 3..229
    ASSERT_EQ(q.fieldCount(), 2);
    EXPECT_EQ(q.field(0).name(), "CustomerNo");  // the catalogue's spelling on every backend
    EXPECT_EQ(q.field(1).type(), engine::FieldType::Currency);
    EXPECT_EQ(q.fieldByName("CustomerNo").asString(), "C003");
    const QStringList numbers = column(q, "CustomerNo");
    ASSERT_EQ(numbers.size(), 114);
    EXPECT_EQ(numbers.back(), "C229");
    q.last();
    EXPECT_EQ(q.fieldByName("Balance").asCurrency().toPlainString(), "343.5");

    q.close();
    q.sql[2] = "WHERE CustomerName = :name";  // windows replace lines by number
    q.setParam("name", "Even");
    q.open();
    EXPECT_EQ(q.recordCount(), 115);
}

TEST_P(Queries, ResultsAreReadOnlyAndBookmarksWork) {
    Query q(db());
    q.setSql("SELECT CustomerNo FROM Customer\nORDER BY CustomerNo");
    q.open();
    EXPECT_THROW(q.edit(), engine::EngineError);
    EXPECT_THROW(q.append(), engine::EngineError);
    q.setRecNo(150);
    const auto mark = q.bookmark();
    q.first();
    q.gotoBookmark(mark);
    EXPECT_EQ(q.fieldByName("CustomerNo").asString(), "C151");
}

TEST_P(Queries, AggregatesAndExecSql) {
    Query q(db());
    q.setSql("UPDATE Customer SET CustomerName = 'Big' WHERE Balance >= :limit");
    q.setParam("limit", 300.0);
    EXPECT_EQ(q.execSql(), 31);  // 200..230
    EXPECT_EQ(q.rowsAffected(), 31);

    Query sum(db());
    sum.setSql(
        "SELECT CustomerName, COUNT(*) AS N, SUM(Balance) AS Total FROM Customer GROUP BY CustomerName "
        "ORDER BY CustomerName");
    sum.open();
    EXPECT_EQ(column(sum, "CustomerName"), QStringList({"Big", "Even", "Odd"}));
    sum.first();
    EXPECT_EQ(sum.fieldByName("N").asInteger(), 31);
    EXPECT_EQ(sum.fieldByName("Total").asCurrency().toPlainString(), "9997.5");  // 1.5 * (200 + ... + 230)
}

// Values given with the run bind by position, a repeated name included, and the named values stay aside.
TEST_P(Queries, ExecSqlWithValuesBindsThemInTextOrder) {
    Query q(db());
    q.setSql("INSERT INTO Customer (CustomerNo, CustomerName, Balance) VALUES (:v, :v, :v), (:v, :v, :v)");
    q.setParam("v", "ignored");
    EXPECT_EQ(q.execSql({"X1", "First", 1.5, "X2", QVariant(), 2.5}), 2);
    Query read(db());
    read.setSql("SELECT CustomerNo, CustomerName, Balance FROM Customer WHERE CustomerNo LIKE 'X%' "
                "ORDER BY CustomerNo");
    read.open();
    EXPECT_EQ(column(read, "CustomerNo"), QStringList({"X1", "X2"}));
    read.last();
    EXPECT_TRUE(read.fieldByName("CustomerName").isNull());
    EXPECT_EQ(read.fieldByName("Balance").asCurrency().toPlainString(), "2.5");
    try {
        q.execSql({"X3"});
        ADD_FAILURE() << "ran with too few values";
    } catch (const engine::EngineError& e) {
        EXPECT_EQ(e.code(), engine::SqlError);
    }
}

TEST_P(Queries, SelectIntoMemoryTableCreatesAndFillsIt) {
    Query q(db());
    q.setSql(
        "SELECT CustomerID, CustomerNo, Balance INTO \"\\Memory\\Work\" FROM Customer WHERE Balance < :b");
    q.setParam("b", 6.0);
    q.execSql();
    Table t(db(), "\\Memory\\Work");
    t.open();
    EXPECT_EQ(t.recordCount(), 3);
    EXPECT_EQ(t.fieldByName("CustomerNo").asString(), "C001");
    EXPECT_EQ(t.fieldByName("Balance").type(), engine::FieldType::Currency);
    t.close();
    q.setParam("b", 3.0);
    q.execSql();  // replaces the earlier one
    t.open();
    EXPECT_EQ(t.recordCount(), 1);

    Query read(db());
    read.setSql("SELECT * FROM \"\\Memory\\Work\"");
    read.open();
    EXPECT_FALSE(read.findField("_rid"));
    EXPECT_EQ(read.fieldCount(), 3);
}

TEST_P(Queries, SelectIntoFromAnEmptyResultKeepsComputedColumnsNumeric) {
    Query q(db());
    q.setSql("SELECT CustomerNo, COUNT(*) AS N INTO \"\\Memory\\Empty\" FROM Customer WHERE 1 = 2 GROUP BY CustomerNo");
    q.execSql();
    Query add(db());
    add.setSql("INSERT INTO \"\\Memory\\Empty\" (CustomerNo, N) VALUES ('C9', 5)");
    add.execSql();
    Query read(db());
    read.setSql("SELECT CASE WHEN N > 3 THEN N ELSE 0 END AS M FROM \"\\Memory\\Empty\"");
    read.open();
    EXPECT_EQ(read.fieldByName("M").asInteger(), 5);
}

// Translations are kept per statement text: one run again after its table was
// replaced (by SQL, by SELECT ... INTO or through the catalogue) must follow the
// new column types ("+" joins text but adds numbers).
TEST_P(Queries, StatementRunAgainFollowsItsTableThroughSchemaChanges) {
    auto run = [&](const QString& text) {
        Query q(db());
        q.setSql(text);
        q.execSql();
    };
    Query read(db());
    read.setSql("SELECT A + B AS C FROM \"\\Memory\\Pair\"");
    auto sum = [&] {
        read.close();
        read.open();
        return read.fieldByName("C").asString();
    };
    run("CREATE TABLE \"\\Memory\\Pair\" (A CHAR(5), B CHAR(5))");
    run("INSERT INTO \"\\Memory\\Pair\" (A, B) VALUES ('1', '2')");
    EXPECT_EQ(sum(), "12");

    run("DROP TABLE \"\\Memory\\Pair\"");
    run("CREATE TABLE \"\\Memory\\Pair\" (A int, B int)");
    run("INSERT INTO \"\\Memory\\Pair\" (A, B) VALUES (1, 2)");
    EXPECT_EQ(sum(), "3");

    run("SELECT CustomerNo AS A, CustomerName AS B INTO \"\\Memory\\Pair\" FROM Customer "
        "WHERE CustomerNo = 'C001'");
    EXPECT_EQ(sum(), "C001Odd");

    read.close();
    db().dropTable("\\Memory\\Pair");
    engine::TableDef numbers;
    numbers.name = "\\Memory\\Pair";
    numbers.fields = {{"A", engine::FieldType::Integer}, {"B", engine::FieldType::Integer}};
    db().createTable(numbers);
    run("INSERT INTO \"\\Memory\\Pair\" (A, B) VALUES (4, 5)");
    EXPECT_EQ(sum(), "9");
}

// A query opened again over the same statement keeps its column layout only
// while its table stays as it was.
TEST_P(Queries, AQueryOpenedAgainTakesTheColumnsOfItsChangedTable) {
    const auto run = [&](const QString& text) {
        Query q(db());
        q.setSql(text);
        q.execSql();
    };
    Query read(db());
    read.setSql("SELECT A FROM \"\\Memory\\Pair\"");
    run("CREATE TABLE \"\\Memory\\Pair\" (A CHAR(5))");
    run("INSERT INTO \"\\Memory\\Pair\" (A) VALUES ('x')");
    read.open();
    read.close();
    read.open();
    EXPECT_EQ(read.field(0).type(), engine::FieldType::String);
    EXPECT_EQ(read.fieldByName("A").asString(), "x");

    read.close();
    run("DROP TABLE \"\\Memory\\Pair\"");
    run("CREATE TABLE \"\\Memory\\Pair\" (A int)");
    run("INSERT INTO \"\\Memory\\Pair\" (A) VALUES (7)");
    read.open();
    EXPECT_EQ(read.field(0).type(), engine::FieldType::Integer);
    EXPECT_EQ(read.fieldByName("A").asInteger(), 7);
}

// Inside a transaction too, a statement read before its table was made again
// with another column type (in the transaction or before it) reads the new
// table, and the transaction goes on to commit what it wrote around the read.
TEST_P(Queries, AQueryOpenedAgainInATransactionTakesTheColumnsOfItsChangedTable) {
    const auto run = [&](const QString& text) {
        Query q(db());
        q.setSql(text);
        q.execSql();
    };
    const auto makePair = [&](const QString& type, const QString& value) {
        run("DROP TABLE \"\\Memory\\Pair\"");
        run("CREATE TABLE \"\\Memory\\Pair\" (A " + type + ")");
        run("INSERT INTO \"\\Memory\\Pair\" (A) VALUES (" + value + ")");
    };
    const auto addCustomer = [&](const QString& number) {
        Table t(db(), "Customer");
        t.open();
        t.appendRecord({QVariant(), number, "Even", 1.0});
    };
    Query read(db());
    read.setSql("SELECT A FROM \"\\Memory\\Pair\"");
    run("CREATE TABLE \"\\Memory\\Pair\" (A CHAR(5))");
    run("INSERT INTO \"\\Memory\\Pair\" (A) VALUES ('x')");
    read.open();
    read.close();
    {
        engine::Transaction tx(db());
        addCustomer("T1");
        makePair("int", "7");
        read.open();
        EXPECT_EQ(read.field(0).type(), engine::FieldType::Integer);
        EXPECT_EQ(read.fieldByName("A").asInteger(), 7);
        read.close();
        addCustomer("T2");
        tx.commit();
    }
    makePair("CHAR(5)", "'y'");
    {
        engine::Transaction tx(db());
        addCustomer("T3");
        read.open();
        EXPECT_EQ(read.fieldByName("A").asString(), "y");
        read.close();
        addCustomer("T4");
        tx.commit();
    }
    Query written(db());
    written.setSql("SELECT CustomerNo FROM Customer WHERE CustomerNo LIKE 'T%' ORDER BY CustomerNo");
    written.open();
    EXPECT_EQ(column(written, "CustomerNo"), QStringList({"T1", "T2", "T3", "T4"}));
}

TEST_P(Queries, BadStatementIsAnSqlError) {
    Query q(db());
    q.setSql("SELECT NoSuchColumn FROM Customer");
    try {
        q.open();
        FAIL();
    } catch (const engine::EngineError& e) {
        EXPECT_EQ(e.code(), engine::SqlError);
    }
    EXPECT_FALSE(q.active());
}

// A bulk read keeps one cursor between pages: the same rows in the same order,
// also when it starts in the middle, and a write made afterwards is seen.
TEST_P(Queries, SequentialReadGivesTheSameRowsAsPagedReading) {
    Query q(db());
    q.sql << "SELECT CustomerNo FROM Customer ORDER BY CustomerNo DESC";
    q.open();
    auto readAll = [&q](qint64 from) {
        QStringList numbers;
        q.setRecNo(from);
        for (; !q.eof(); q.next())
            numbers << q.fieldByName("CustomerNo").asString();
        return numbers;
    };
    const QStringList paged = readAll(0);
    ASSERT_EQ(paged.size(), 230);
    {
        engine::SequentialRead bulk(q);
        EXPECT_EQ(readAll(0), paged);
        EXPECT_EQ(readAll(120), paged.mid(120));
    }
    q.close();
    Table t(db(), "Customer");
    t.open();
    t.appendRecord({QVariant(), "C999", "Odd", 1.0});
    q.open();
    engine::SequentialRead bulk(q);
    EXPECT_EQ(readAll(0).first(), "C999");
}

// A query opened inside a bulk read takes its first page from the read's
// cursor: every row once and in order, whatever the size against that page.
TEST_P(Queries, QueryOpenedInsideASequentialReadGivesEveryRowOnce) {
    for (const int rows : {0, 29, 30, 31, 49, 50, 51, 230}) {
        Query paged(db()), bulk(db());
        for (Query* q : {&paged, &bulk}) {
            q->sql << "SELECT CustomerNo FROM Customer WHERE CustomerNo <= :last ORDER BY CustomerNo";
            q->setParam("last", QString("C%1").arg(rows, 3, 10, QChar('0')));
        }
        paged.open();
        engine::SequentialRead read(bulk);
        bulk.open();
        const QStringList expected = column(paged, "CustomerNo");
        EXPECT_EQ(expected.size(), rows);
        EXPECT_EQ(column(bulk, "CustomerNo"), expected) << rows;
    }
}

// Grids paint rows by position while an export reads on: the export still
// gets every row once, in order, and the painted rows are the right ones.
TEST_P(Queries, SequentialReadSurvivesPositionalReadsInBetween) {
    Query q(db());
    q.sql << "SELECT CustomerNo FROM Customer ORDER BY CustomerNo";
    q.open();
    const QStringList paged = column(q, "CustomerNo");
    engine::SequentialRead bulk(q);
    QStringList read, painted;
    for (q.first(); !q.eof(); q.next()) {
        read << q.fieldByName("CustomerNo").asString();
        if (read.size() % 60 == 0)
            q.visitRow(5, [&] { painted << q.fieldByName("CustomerNo").asString(); });
    }
    EXPECT_EQ(read, paged);
    EXPECT_EQ(painted, QStringList(3, paged[5]));
}

// A bulk read gives each row once, from one run of its statement, while
// another workstation inserts a row ahead of those read or deletes one of
// them after the first page was read. On a server the write may also come
// while the loop reads: the loop reads the rows as they were when it began
// (on SQLite the read's cursor holds the writer off until its end).
TEST_P(Queries, ABulkReadGivesEachRowOnceWhileAnotherWorkstationWrites) {
    Table theirs(company().openAnother(), "Customer");
    theirs.open();
    const auto rowsNow = [this] {
        Query q(db());
        q.sql << "SELECT CustomerNo FROM Customer ORDER BY CustomerNo";
        q.open();
        return column(q, "CustomerNo");
    };
    int inserted = 0;
    const std::function<void()> writes[] = {
        [&] { theirs.appendRecord({QVariant(), QString("B%1").arg(++inserted), "Even", 1.0}); },
        [&] {
            ASSERT_TRUE(theirs.locate({"CustomerNo"}, {rowsNow().at(5)}));
            theirs.deleteRecord();
        },
    };
    for (const bool whileReading : {false, true}) {
        if (whileReading && GetParam() == engine::Backend::SQLite)
            continue;
        for (const auto& write : writes) {
            const QStringList before = rowsNow();
            Query q(db());
            q.sql << "SELECT CustomerNo FROM Customer ORDER BY CustomerNo";
            q.open();
            if (!whileReading)
                write();
            engine::SequentialRead bulk(q);
            QStringList read;
            for (q.first(); !q.eof(); q.next()) {
                read << q.fieldByName("CustomerNo").asString();
                if (whileReading && read.size() == 10)
                    write();
            }
            const QStringList expected = whileReading ? before : rowsNow();
            // Compared whole: a difference prints the case, not every row.
            EXPECT_TRUE(read == expected) << "while reading " << whileReading << ": " << read.size()
                                          << " rows read of " << expected.size();
        }
    }
}

// A result that fits the page read on opening ends there, also when it fills
// that page exactly; a refresh counts the rows written since.
TEST_P(Queries, AResultOfOneFirstPageEndsThereUntilRefreshed) {
    for (const int rows : {29, 30, 31, 49, 50, 51}) {
        Query q(db());
        q.sql << "SELECT CustomerNo FROM Customer WHERE CustomerNo <= :last ORDER BY CustomerNo";
        q.setParam("last", QString("C%1").arg(rows, 3, 10, QChar('0')));
        q.open();
        EXPECT_EQ(column(q, "CustomerNo").size(), rows);
        EXPECT_EQ(q.recordCount(), rows);
        Table t(db(), "Customer");
        t.open();
        t.appendRecord({QVariant(), "C000", "Even", 1.0});
        q.refresh();
        EXPECT_EQ(q.recordCount(), rows + 1);
        EXPECT_EQ(column(q, "CustomerNo").first(), "C000");
        ASSERT_TRUE(t.locate({"CustomerNo"}, {"C000"}));
        t.deleteRecord();
    }
}

// Pages are read with the statement's own LIMIT where it takes one: a TOP
// ending inside, at or past a page boundary keeps its count, and a comment
// ending the statement leaves the page's LIMIT in force.
TEST_P(Queries, PagesKeepTheStatementsEnd) {
    const struct {
        const char* end;
        int rows;
    } cases[] = {{"TOP 30", 30}, {"TOP 50", 50}, {"TOP 51", 51}, {"TOP 160", 160}, {"TOP 500", 230},
                 {"-- newest last", 230}};
    for (const auto& c : cases) {
        Query q(db());
        q.sql << "SELECT CustomerNo FROM Customer ORDER BY CustomerNo" << c.end;
        q.open();
        const QStringList numbers = column(q, "CustomerNo");
        ASSERT_EQ(numbers.size(), c.rows) << c.end;
        EXPECT_EQ(numbers.back(), QString("C%1").arg(c.rows, 3, 10, QChar('0'))) << c.end;
        EXPECT_EQ(q.recordCount(), c.rows) << c.end;
        q.last();
        EXPECT_EQ(q.fieldByName("CustomerNo").asString(), numbers.back()) << c.end;
        engine::SequentialRead bulk(q);
        EXPECT_EQ(column(q, "CustomerNo"), numbers) << c.end;
    }
}

// A grouped result is read whole on opening up to a size and in pages past
// it: every row once and in order, with a TOP ending before, at and after that
// size, walked from the start, from the middle and in a bulk read.
TEST_P(Queries, GroupedResultsReadLikeAnyOther) {
    const QString from = "FROM Customer A, Customer B WHERE B.CustomerNo <= 'C005'";  // 1,150 pairs
    for (const char* top : {"TOP 999", "TOP 1000", "TOP 1001", "TOP 1002", ""}) {
        Query plain(db()), grouped(db());
        plain.sql << "SELECT A.CustomerNo, B.CustomerNo AS Other, A.Balance AS Total " + from
                  << "ORDER BY A.CustomerNo DESC, Other" << top;
        grouped.sql << "SELECT A.CustomerNo, B.CustomerNo AS Other, SUM(A.Balance) AS Total " + from
                    << "GROUP BY A.CustomerNo, B.CustomerNo ORDER BY A.CustomerNo DESC, Other" << top;
        plain.open();
        grouped.open();
        auto text = [](Query& q) {
            return q.fieldByName("CustomerNo").asString() + q.fieldByName("Other").asString() +
                   q.fieldByName("Total").asCurrency().toPlainString();
        };
        auto rows = [&text](Query& q, qint64 start) {
            QStringList read;
            for (q.setRecNo(start); !q.eof(); q.next())
                read << text(q);
            return read;
        };
        const QStringList expected = rows(plain, 0);
        ASSERT_EQ(expected.size(), *top ? std::min(1150, QString(top).mid(4).toInt()) : 1150) << top;
        // Compared whole: a difference prints the case, not a thousand rows.
        EXPECT_TRUE(rows(grouped, 0) == expected) << top;
        EXPECT_TRUE(rows(grouped, 990) == expected.mid(990)) << top;
        EXPECT_EQ(grouped.recordCount(), expected.size()) << top;
        for (const qint64 at : {qint64(995), qint64(expected.size() - 1)}) {
            grouped.setRecNo(at);
            const engine::Bookmark mark = grouped.bookmark();
            grouped.first();
            grouped.gotoBookmark(mark);
            EXPECT_EQ(text(grouped), expected[at]) << top << " " << at;
        }
        engine::SequentialRead bulk(grouped);
        EXPECT_TRUE(rows(grouped, 0) == expected) << top;
    }
}

// A refresh reads a grouped result again: a group added meanwhile shows.
TEST_P(Queries, ARefreshedGroupedResultShowsGroupsAddedMeanwhile) {
    Query q(db());
    q.setSql("SELECT CustomerName, COUNT(*) AS N FROM Customer GROUP BY CustomerName ORDER BY CustomerName");
    q.open();
    EXPECT_EQ(column(q, "CustomerName"), QStringList({"Even", "Odd"}));
    Table t(db(), "Customer");
    t.open();
    t.appendRecord({QVariant(), "C999", "Alone", 1.0});
    q.refresh();
    EXPECT_EQ(q.recordCount(), 3);
    EXPECT_EQ(column(q, "CustomerName"), QStringList({"Alone", "Even", "Odd"}));
}

// A compound column that is Null in its first member and a table column in
// another takes that column's type, whatever the first row holds.
TEST_P(Queries, ACompoundColumnTakesTheTypeOfATableColumnInIt) {
    Query q(db());
    q.sql << "SELECT CustomerNo, CAST(Null AS money) AS Balance FROM Customer WHERE CustomerNo = 'C001'"
          << "UNION ALL SELECT CustomerNo, Balance FROM Customer WHERE CustomerNo = 'C002'"
          << "ORDER BY 1";
    q.open();
    EXPECT_TRUE(q.fieldByName("Balance").isNull());
    EXPECT_EQ(q.fieldByName("Balance").type(), engine::FieldType::Currency);
    EXPECT_EQ(column(q, "CustomerNo"), QStringList({"C001", "C002"}));
}

VORLIX_BOTH_BACKENDS(Queries);

}  // namespace
}  // namespace vorlix::test

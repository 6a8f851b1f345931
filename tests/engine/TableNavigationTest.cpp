// Reading tables on both backends: order by index, paging past the cached
// window, ranges, key searches, Locate, Lookup, filters and bookmarks.
#include "SampleTables.h"
#include "support/TestDatabase.h"

#include "engine/EngineError.h"
#include "engine/Query.h"
#include "engine/Transaction.h"

#include <QDate>

#include <tuple>
#include <utility>
#include <vector>

namespace vorlix::test {
namespace {

using engine::EngineError;
using engine::Table;

class TableNavigation : public BothBackends {
  protected:
    void SetUp() override {
        BothBackends::SetUp();
        if (HasFatalFailure())
            return;
        db().createTable(customerDef());
        db().createTable(actualDef());
    }
    // GLActual rows: account, sub-account (null when absent), year, amount.
    void fillActuals(Table& t) {
        t.open();
        appendRows(t, {{100, QVariant(), 2023, 1.0},
                       {100, 1, 2023, 2.0},
                       {100, 2, 2023, 3.0},
                       {100, 1, 2024, 4.0},
                       {200, QVariant(), 2023, 5.0},
                       {300, 1, 2022, 6.0}});
    }
};

TEST_P(TableNavigation, WalksEveryRowAcrossPagesInIndexOrder) {
    Table t(db(), "Customer.DAT");
    t.open();
    for (int i = 250; i >= 1; --i)
        t.appendRecord({QVariant(), QString("C%1").arg(i, 4, 10, QChar('0'))});
    t.setIndexName("CustomerNo");
    const QStringList numbers = column(t, "CustomerNo");
    ASSERT_EQ(numbers.size(), 250);
    EXPECT_EQ(numbers.front(), "C0001");
    EXPECT_EQ(numbers.back(), "C0250");
    EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
    EXPECT_EQ(t.recordCount(), 250);

    t.last();
    EXPECT_TRUE(t.eof());
    EXPECT_EQ(t.fieldByName("CustomerNo").asString(), "C0250");
    // Walking backwards across the page boundary.
    for (int i = 0; i < 150; ++i)
        t.prior();
    EXPECT_EQ(t.fieldByName("CustomerNo").asString(), "C0100");
    EXPECT_EQ(t.recNo(), 99);
    t.setRecNo(0);
    t.prior();
    EXPECT_TRUE(t.bof());
    EXPECT_EQ(t.moveBy(10), 10);
    EXPECT_EQ(t.fieldByName("CustomerNo").asString(), "C0011");
}

// Pages after the first follow on from the last row read: names repeated
// and missing across the page ends, a descending key, and rows written
// through the cursor are each read once, at the positions a count gives.
TEST_P(TableNavigation, PagesFollowOnAcrossRepeatedAndNullKeys) {
    Table t(db(), "Customer");
    t.open();
    for (int i = 1; i <= 330; ++i)
        t.appendRecord({QVariant(), QString("C%1").arg(i, 4, 10, QChar('0')),
                        i % 7 == 0 ? QVariant() : QVariant(QString("N%1").arg(i % 3))});
    t.setIndexName("CustomerName");
    QStringList expected;
    for (const char* name : {"", "N0", "N1", "N2"})
        for (int i = 1; i <= 330; ++i)
            if ((i % 7 == 0) == (*name == 0) && (*name == 0 || QString("N%1").arg(i % 3) == name))
                expected << QString("C%1").arg(i, 4, 10, QChar('0'));
    EXPECT_EQ(column(t, "CustomerNo"), expected);
    t.setRecNo(260);
    EXPECT_EQ(t.fieldByName("CustomerNo").asString(), expected[260]);

    t.setRecNo(120);
    t.edit();
    t.fieldByName("CustomerName").setValue("A");  // now the first after the 47 without a name
    t.post();
    expected.move(120, 47);
    EXPECT_EQ(column(t, "CustomerNo"), expected);

    Table actual(db(), "GLActual");
    actual.open();
    for (int i = 0; i < 260; ++i)
        actual.appendRecord({1000 + i, i % 2 == 0 ? QVariant() : QVariant(i), 2000 + i % 25, 1.0});
    actual.setIndexName("YearDESC");
    const QStringList years = column(actual, "GLYear");
    ASSERT_EQ(years.size(), 260);
    EXPECT_TRUE(std::is_sorted(years.rbegin(), years.rend()));
    QStringList accounts = column(actual, "GLAccountID");
    accounts.removeDuplicates();
    EXPECT_EQ(accounts.size(), 260);
}

// A bulk walk reads on by key from the last row it read, while another
// workstation writes within its first page: a row inserted behind it is not
// read, one inserted ahead is, a row deleted ahead is not, and none comes twice.
TEST_P(TableNavigation, ABulkWalkGivesEachRowOnceWhileAnotherWorkstationWrites) {
    Table t(db(), "Customer");
    t.open();
    QStringList expected;
    engine::Transaction tx(db());
    for (int i = 10; i <= 1200; i += 10) {
        t.appendRecord({QVariant(), QString("C%1").arg(i, 4, 10, QChar('0'))});
        if (i != 600)
            expected << QString("C%1").arg(i, 4, 10, QChar('0'));
        if (i == 500)
            expected << "C0505";
    }
    tx.commit();
    t.setIndexName("CustomerNo");
    Table theirs(company().openAnother(), "Customer");
    theirs.open();
    engine::SequentialRead bulk(t);
    QStringList read;
    for (t.first(); !t.eof(); t.next()) {
        read << t.fieldByName("CustomerNo").asString();
        if (read.size() == 10) {
            theirs.appendRecord({QVariant(), "C0005"});
            theirs.appendRecord({QVariant(), "C0505"});
            ASSERT_TRUE(theirs.locate({"CustomerNo"}, {"C0600"}));
            theirs.deleteRecord();
        }
    }
    EXPECT_TRUE(read == expected) << read.size() << " rows read of " << expected.size();
}

// A grid's first question, "at least n rows?", answered for sets shorter
// and longer than the page read on opening, under a filter too.
TEST_P(TableNavigation, CountAtMostAroundTheFirstPage) {
    Table t(db(), "Customer");
    t.open();
    t.setIndexName("CustomerNo");
    // Rows in the table, the answer, the answer with the suspended (every other row) filtered out.
    const std::vector<std::tuple<int, int, int>> cases{{0, 0, 0},    {24, 24, 12}, {25, 25, 13}, {26, 26, 13},
                                                       {49, 49, 25}, {50, 50, 25}, {51, 50, 26}, {130, 50, 50}};
    int rows = 0;
    for (const auto& [size, expected, filtered] : cases) {
        for (; rows < size; ++rows)
            t.appendRecord(
                {QVariant(), QString("C%1").arg(rows, 4, 10, QChar('0')), QVariant(), 1.0, rows % 2 == 1});
        t.setFiltered(false);
        t.close();
        t.open();
        EXPECT_EQ(t.countAtMost(50), expected) << size;
        t.setFilter("Suspended = false");
        t.setFiltered(true);
        EXPECT_EQ(t.countAtMost(50), filtered) << size;
    }
}

// A cursor opened again reads the table as it is now: a memory table made
// anew with other columns between its closing and its opening, and the
// company closed and opened again.
// Past the first page the count is asked on from its last row by key; in a
// descending order the Null keys follow every other row, also when that last
// row is one of them.
TEST_P(TableNavigation, CountAtMostPastTheFirstPageInADescendingOrder) {
    engine::TableDef dated;
    dated.name = "Dated";
    dated.add("DatedID", engine::FieldType::AutoInc)
        .add("Day", engine::FieldType::Date)
        .primary({"DatedID"})
        .idx("DayDESC", {"Day"}, false, false, {true});
    db().createTable(dated);
    Table t(db(), "Dated");
    t.setIndexName("DayDESC");
    t.open();
    // Rows with a day, rows without, the answer.
    const std::vector<std::tuple<int, int, int>> cases{{30, 19, 49}, {30, 20, 50}, {60, 0, 50},
                                                       {10, 39, 49}, {10, 40, 50}};
    for (const auto& [days, nulls, expected] : cases) {
        t.emptyTable();
        for (int i = 0; i < days; ++i)
            t.appendRecord({QVariant(), QDate(2024, 1, 1).addDays(i)});
        for (int i = 0; i < nulls; ++i)
            t.appendRecord({QVariant(), QVariant()});
        t.close();
        t.open();
        EXPECT_EQ(t.countAtMost(50), expected) << days << " " << nulls;
    }
}

TEST_P(TableNavigation, ReopenedCursorReadsTheTableAsItIsNow) {
    engine::TableDef work;
    work.name = "\\Memory\\Work";
    work.str("Code", 5).add("Amount", engine::FieldType::Integer);
    db().createTable(work);
    Table t(db(), work.name);
    t.open();
    t.appendRecord({"A", 7});
    t.close();
    db().dropTable(work.name);
    work.fields = {{"Code", engine::FieldType::String, 5}, {"Note", engine::FieldType::String, 20}};
    db().createTable(work);
    t.open();
    t.appendRecord({"B", "new"});
    EXPECT_EQ(column(t, "Note"), QStringList({"new"}));
    EXPECT_EQ(t.findField("Amount"), nullptr);
    t.close();

    Table customers(db(), "Customer");
    customers.open();
    customers.appendRecord({QVariant(), "C1", "Alfa"});
    customers.close();
    db().close();
    db().open();
    customers.open();
    EXPECT_EQ(column(customers, "CustomerName"), QStringList({"Alfa"}));
}

// A filtered walk reads on from each page's last row: positions stay right.
TEST_P(TableNavigation, FilteredWalkAcrossPagesKeepsOrderAndPositions) {
    Table t(db(), "Customer.DAT");
    t.open();
    for (int i = 1; i <= 500; ++i)
        t.appendRecord({QVariant(), QString("C%1").arg(i, 4, 10, QChar('0')), i % 2 == 0 ? "Even" : "Odd"});
    t.setIndexName("CustomerNo");
    t.setFilter("CustomerName = 'Even'");
    t.setFiltered(true);
    const QStringList numbers = column(t, "CustomerNo");
    ASSERT_EQ(numbers.size(), 250);
    EXPECT_EQ(numbers.front(), "C0002");
    EXPECT_EQ(numbers.back(), "C0500");
    EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
    EXPECT_EQ(t.recordCount(), 250);
    t.first();
    for (int i = 0; i < 149; ++i)
        t.next();
    EXPECT_EQ(t.fieldByName("CustomerNo").asString(), "C0300");
    EXPECT_EQ(t.recNo(), 149);
    for (int i = 0; i < 60; ++i)
        t.prior();
    EXPECT_EQ(t.fieldByName("CustomerNo").asString(), "C0180");
    EXPECT_EQ(t.recNo(), 89);
}

TEST_P(TableNavigation, EmptyTableIsBothBofAndEof) {
    Table t(db(), "customer");
    t.open();
    EXPECT_TRUE(t.isEmpty());
    EXPECT_TRUE(t.eof());
    EXPECT_TRUE(t.bof());
    EXPECT_EQ(t.recNo(), -1);
    EXPECT_EQ(t.recordCount(), 0);
    EXPECT_TRUE(t.fieldByName("CustomerNo").isNull());
}

TEST_P(TableNavigation, DescendingIndexPutsLatestYearFirst) {
    Table t(db(), "GLActual");
    fillActuals(t);
    t.setIndexName("YearDESC");
    EXPECT_EQ(column(t, "GLYear"), QStringList({"2024", "2023", "2023", "2023", "2023", "2022"}));
}

TEST_P(TableNavigation, RangesOnWholeAndPartialKeysWithNulls) {
    Table t(db(), "GLActual");
    fillActuals(t);
    struct Case {
        QVariantList start, end;
        QStringList amounts;
    } cases[] = {
        {{100}, {100}, {"1", "2", "4", "3"}},           // part of the key
        {{100, 1}, {100, 1}, {"2", "4"}},               // two of three parts
        {{100, QVariant()}, {100, QVariant()}, {"1"}},  // Null matches only Null
        {{100, 1, 2024}, {100, 1, 2024}, {"4"}},        // whole key
        {{100, 1, 2024}, {100}, {"4", "3"}},            // from a row to its key's end
        {{100, 2, 2023}, {100}, {"3"}},                 // the same again from another row
        {{100, QVariant(), 2024}, {100}, {"2", "4", "3"}},  // from a Null part: the Nulls lie before
        {{150}, {300}, {"5", "6"}},                     // between keys
        {{400}, {500}, {}},                             // nothing
    };
    for (const auto& c : cases) {
        t.setRange(c.start, c.end);
        EXPECT_EQ(column(t, "Amount"), c.amounts) << c.start.size() << " " << c.start.value(0).toInt();
    }
    t.cancelRange();
    EXPECT_EQ(t.recordCount(), 6);
}

TEST_P(TableNavigation, FindKeyAndFindNearest) {
    Table t(db(), "GLActual");
    fillActuals(t);
    EXPECT_TRUE(t.findKey({100, 2}));
    EXPECT_EQ(t.fieldByName("Amount").asString(), "3");
    EXPECT_TRUE(t.findKey({100, QVariant(), 2023}));
    EXPECT_EQ(t.fieldByName("Amount").asString(), "1");
    EXPECT_FALSE(t.findKey({100, 3}));
    EXPECT_EQ(t.fieldByName("Amount").asString(), "1");  // stays where it was

    t.findNearest({150});
    EXPECT_EQ(t.fieldByName("GLAccountID").asInteger(), 200);
    t.findNearest({999});
    EXPECT_EQ(t.fieldByName("GLAccountID").asInteger(), 300);
}

// A row found by key is walked from by key (its position is never counted), and
// the walk must agree with the index order on every side, across pages.
TEST_P(TableNavigation, WalkingFromARowFoundByKeyFollowsTheIndex) {
    Table t(db(), "Customer.DAT");
    t.open();
    for (int i = 1; i <= 250; ++i)
        t.appendRecord({QVariant(), QString("C%1").arg(i, 4, 10, QChar('0'))});
    t.setIndexName("CustomerNo");
    ASSERT_TRUE(t.locate({"CustomerNo"}, {"C0120"}));
    for (int i = 0; i < 110; ++i)
        t.next();
    EXPECT_EQ(t.fieldByName("CustomerNo").asString(), "C0230");
    for (int i = 0; i < 220; ++i)
        t.prior();
    EXPECT_EQ(t.fieldByName("CustomerNo").asString(), "C0010");
    EXPECT_EQ(t.recNo(), 9);

    ASSERT_TRUE(t.locate({"CustomerNo"}, {"C0250"}));
    t.next();
    EXPECT_TRUE(t.eof());
    EXPECT_EQ(t.fieldByName("CustomerNo").asString(), "C0250");
    t.deleteRecord();  // the last row: its neighbour before it becomes current
    EXPECT_EQ(t.fieldByName("CustomerNo").asString(), "C0249");
    ASSERT_TRUE(t.locate({"CustomerNo"}, {"C0100"}));
    t.deleteRecord();
    EXPECT_EQ(t.fieldByName("CustomerNo").asString(), "C0101");
    t.prior();
    EXPECT_EQ(t.fieldByName("CustomerNo").asString(), "C0099");
    EXPECT_EQ(t.recordCount(), 248);
}

// Walking by key past the rows read first reaches the rows whose key is Null
// (they sort first) and none twice, from a row found whole or by a typed
// prefix (read with the rows around it).
TEST_P(TableNavigation, WalkingByKeyReachesTheNullKeysOnce) {
    Table t(db(), "Customer");
    t.open();
    appendRows(t, {{QVariant(), "N1", QVariant()}, {QVariant(), "B1", "Beta"}, {QVariant(), "N2", QVariant()},
                   {QVariant(), "A1", "Alfa"}, {QVariant(), "C1", "Gamma"}});
    t.setIndexName("CustomerName");
    for (const auto& [name, options] : {std::pair<QString, int>{"Beta", 0}, {"Be", engine::LocatePartialKey}}) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(t.locate({"CustomerName"}, {name}, options));
        QStringList walked;
        for (t.prior(); !t.bof(); t.prior())
            walked << t.fieldByName("CustomerNo").asString();
        EXPECT_EQ(walked, QStringList({"A1", "N2", "N1"}));
        walked.clear();
        for (t.next(); !t.eof(); t.next())
            walked << t.fieldByName("CustomerNo").asString();
        EXPECT_EQ(walked, QStringList({"N2", "A1", "B1", "C1"}));
    }
}

// A search typed from the start of the order's leading field (a picker's find
// box) reads the row found with the rows around it, as a row found whole reads
// both sides at once: the walk from it must agree with the index order and the
// filter on every side, past that first page and at the end of the set, and a
// prefix nothing starts leaves the cursor put.
TEST_P(TableNavigation, TypedSearchWalksTheOrderFromTheRowFound) {
    Table t(db(), "Customer");
    t.open();
    for (int i = 0; i < 40; ++i)  // K00, k01, K02, ...: the case-insensitive order is the numbers'
        t.appendRecord({QVariant(), QString("%1%2").arg(i % 2 ? 'k' : 'K').arg(i, 2, 10, QChar('0')),
                        QVariant(), QVariant(), i % 3 == 0});
    t.setIndexName("CustomerNo");
    t.setFilter("Suspended <> true");
    t.setFiltered(true);
    const auto walk = [&t](bool forward, int steps) {
        QStringList seen;
        for (int i = 0; i < steps && !(forward ? t.eof() : t.bof()); ++i) {
            forward ? t.next() : t.prior();
            if (!(forward ? t.eof() : t.bof()))
                seen << t.fieldByName("CustomerNo").asString();
        }
        return seen;
    };
    const int options = engine::LocatePartialKey | engine::LocateCaseInsensitive;
    ASSERT_TRUE(t.locate({"CustomerNo"}, {"k1"}, options));
    EXPECT_EQ(t.fieldByName("CustomerNo").asString(), "K10");
    EXPECT_EQ(walk(true, 15), QStringList({"k11", "k13", "K14", "K16", "k17", "k19", "K20", "K22", "k23", "k25",
                                           "K26", "K28", "k29", "k31", "K32"}));
    EXPECT_EQ(walk(true, 10), QStringList({"K34", "k35", "k37", "K38"}));
    EXPECT_TRUE(t.eof());
    ASSERT_TRUE(t.locate({"CustomerNo"}, {"K2"}, options));
    EXPECT_EQ(t.fieldByName("CustomerNo").asString(), "K20");
    EXPECT_EQ(walk(false, 4), QStringList({"k19", "k17", "K16", "K14"}));
    ASSERT_TRUE(t.locate({"CustomerNo"}, {"K20"}));  // found whole: the rows on both sides read together
    EXPECT_EQ(walk(false, 4), QStringList({"k19", "k17", "K16", "K14"}));
    EXPECT_EQ(walk(true, 6), QStringList({"K16", "k17", "k19", "K20", "K22", "k23"}));
    EXPECT_FALSE(t.locate({"CustomerNo"}, {"k0z"}, options));  // rows lie beyond, none starts so
    EXPECT_FALSE(t.locate({"CustomerNo"}, {"k5"}, options));   // no row lies beyond
    EXPECT_EQ(t.fieldByName("CustomerNo").asString(), "k23");

    // A longer text finding the row already found stays on it with its neighbours;
    // moved off it, the same text finds it again.
    ASSERT_TRUE(t.locate({"CustomerNo"}, {"k1"}, options));
    ASSERT_TRUE(t.locate({"CustomerNo"}, {"K10"}, options));
    EXPECT_EQ(t.fieldByName("CustomerNo").asString(), "K10");
    EXPECT_EQ(walk(false, 2), QStringList({"K08", "k07"}));
    ASSERT_TRUE(t.locate({"CustomerNo"}, {"k10"}, options));
    EXPECT_EQ(t.fieldByName("CustomerNo").asString(), "K10");
    EXPECT_EQ(walk(true, 2), QStringList({"k11", "k13"}));
    EXPECT_FALSE(t.locate({"CustomerNo"}, {"K10x"}, options));
    EXPECT_EQ(t.fieldByName("CustomerNo").asString(), "k13");

    // Case folds beyond ASCII as the index's collation does.
    t.appendRecord({QVariant(), "ÑA1", QVariant(), QVariant(), false});
    ASSERT_TRUE(t.locate({"CustomerNo"}, {"ña"}, options));
    EXPECT_EQ(t.fieldByName("CustomerNo").asString(), "ÑA1");
    EXPECT_FALSE(t.locate({"CustomerNo"}, {"ña"}, engine::LocatePartialKey));  // the index folds, the search not
}

// Searches one after the other on one cursor, as a picker's find box sends
// them key by key: a prefix growing and shrinking, the letter case minded or
// not, and the order changed between them each find the first row that
// matches in the order then current, or leave the cursor put.
TEST_P(TableNavigation, SuccessiveSearchesEachFindTheirOwnRow) {
    Table t(db(), "Customer");
    t.open();
    appendRows(t, {{QVariant(), "K1", "Delta"}, {QVariant(), "k12", "Beta"}, {QVariant(), "K123", "Alfa"},
                   {QVariant(), "k2", "Gamma"}, {QVariant(), "B1", "Zeta"}});
    t.setIndexName("CustomerNo");
    const int folded = engine::LocatePartialKey | engine::LocateCaseInsensitive;
    struct Search {
        QString index, typed;
        int options;
        QString expectNo;  // where the cursor is after it
    } searches[] = {
        {"CustomerNo", "k", folded, "K1"},          {"CustomerNo", "k1", folded, "K1"},
        {"CustomerNo", "k12", folded, "k12"},       {"CustomerNo", "k123", folded, "K123"},
        {"CustomerNo", "k1", folded, "K1"},         {"CustomerNo", "K2", folded, "k2"},
        {"CustomerNo", "k3", folded, "k2"},         {"CustomerNo", "k1", engine::LocatePartialKey, "k12"},
        {"CustomerName", "K12", folded, "K123"},    {"CustomerName", "k", folded, "K123"},
        {"CustomerNo", "k", folded, "K1"},
    };
    for (const Search& s : searches) {
        SCOPED_TRACE((s.index + " " + s.typed).toStdString());
        if (t.indexName() != s.index)
            t.setIndexName(s.index);
        EXPECT_EQ(t.locate({"CustomerNo"}, {s.typed}, s.options), s.typed != "k3");
        EXPECT_EQ(t.fieldByName("CustomerNo").asString(), s.expectNo);
    }
}

// A read-only table asked for some fields reads those, its indexes' and its
// lookup keys'; the others are not its fields, yet its filter and searches
// may still name them. Writing through it is refused at opening.
TEST_P(TableNavigation, TableReadingSomeFieldsOnly) {
    Table all(db(), "Customer");
    all.open();
    appendRows(all, {{QVariant(), "B2", "Bob", 20.0, false}, {QVariant(), "A1", "Ann", 10.0, true}});
    Table t(db(), "Customer");
    t.readFields = {"customername"};
    EXPECT_THROW(t.open(), EngineError);
    EXPECT_FALSE(t.active());
    t.readOnly = true;
    t.setIndexName("CustomerNo");
    t.open();
    QStringList names;
    for (int i = 0; i < t.fieldCount(); ++i)
        names << t.field(i).name();
    EXPECT_EQ(names, QStringList({"CustomerID", "CustomerNo", "CustomerName"}));
    EXPECT_EQ(column(t, "CustomerName"), QStringList({"Ann", "Bob"}));
    t.setFilter("Suspended <> true");
    t.setFiltered(true);
    EXPECT_EQ(column(t, "CustomerNo"), QStringList({"B2"}));
    EXPECT_TRUE(t.locate({"Balance"}, {20.0}));
    EXPECT_EQ(t.lookup({"CustomerNo"}, {"B2"}, "CustomerName").toString(), "Bob");
    EXPECT_THROW(t.lookup({"CustomerNo"}, {"B2"}, "Balance"), EngineError);
    t.close();
    t.open();  // the statements taken up again read the same fields
    EXPECT_EQ(t.fieldCount(), 3);
    EXPECT_EQ(t.fieldByName("CustomerName").asString(), "Bob");

    Table byName(db(), "Customer");
    byName.readOnly = true;
    byName.readFields = {"CustomerNo"};
    byName.addLookupField({"Owner", engine::FieldType::String, 30}, {"Suspended"}, t, {"Suspended"},
                          "CustomerName");
    byName.open();
    EXPECT_NE(byName.findField("Suspended"), nullptr);  // a lookup's key
    EXPECT_EQ(byName.findField("Balance"), nullptr);
}

TEST_P(TableNavigation, LocateAndLookup) {
    Table t(db(), "Customer");
    t.open();
    appendRows(t, {{QVariant(), "A1", "Árbol Verde", 10.0},
                   {QVariant(), "B2", "Banco", QVariant()},
                   {QVariant(), "C3", QVariant(), 30.0}});
    using engine::LocateCaseInsensitive;
    using engine::LocatePartialKey;
    struct Case {
        QString value;
        int options;
        QString expectNo;  // empty: not found
    } cases[] = {
        {"Banco", 0, "B2"},
        {"banco", 0, ""},
        {"banco", LocateCaseInsensitive, "B2"},
        {"ÁRBOL VERDE", LocateCaseInsensitive, "A1"},
        {"Árb", LocatePartialKey, "A1"},
        {"árb", LocatePartialKey | LocateCaseInsensitive, "A1"},
        {"Ban", 0, ""},
    };
    for (const auto& c : cases) {
        t.first();
        const bool found = t.locate({"CustomerName"}, {c.value}, c.options);
        EXPECT_EQ(found, !c.expectNo.isEmpty()) << c.value.toStdString();
        if (found) {
            EXPECT_EQ(t.fieldByName("CustomerNo").asString(), c.expectNo) << c.value.toStdString();
        }
    }
    EXPECT_TRUE(t.locate({"CustomerName"}, {QVariant()}));
    EXPECT_EQ(t.fieldByName("CustomerNo").asString(), "C3");
    EXPECT_TRUE(t.locate({"Balance", "CustomerNo"}, {QVariant(), "B2"}));

    t.first();
    EXPECT_EQ(t.lookup({"CustomerNo"}, {"C3"}, "Balance").value<engine::Currency>().toPlainString(), "30");
    EXPECT_TRUE(t.lookup({"CustomerNo"}, {"Z9"}, "Balance").isNull());
    EXPECT_EQ(t.fieldByName("CustomerNo").asString(), "A1");  // lookup does not move
}

// A cached lookup keeps its answer while others change the row, and asks again
// once written through or reopened.
TEST_P(TableNavigation, CachedLookupsLastUntilWrittenThroughOrReopened) {
    Table t(db(), "Customer");
    t.cacheLookups = true;
    t.open();
    appendRows(t, {{QVariant(), "A1", "Ann", 10.0}, {QVariant(), "B2", "Bob", 20.0}});
    auto balanceOf = [&](const char* no) {
        return t.lookup({"CustomerNo"}, {no}, "Balance").value<engine::Currency>().toPlainString();
    };
    auto setBalanceElsewhere = [&](const char* no, double balance) {
        Table other(db(), "Customer");
        other.open();
        ASSERT_TRUE(other.locate({"CustomerNo"}, {no}));
        other.edit();
        other.fieldByName("Balance").setValue(balance);
        other.post();
    };
    EXPECT_EQ(balanceOf("A1"), "10");
    EXPECT_TRUE(t.lookup({"CustomerNo"}, {"Z9"}, "Balance").isNull());
    setBalanceElsewhere("A1", 11);
    EXPECT_EQ(balanceOf("A1"), "10");
    EXPECT_EQ(balanceOf("B2"), "20");
    t.appendRecord({QVariant(), "Z9", "Zoe", 90.0});
    EXPECT_EQ(balanceOf("A1"), "11");
    EXPECT_EQ(balanceOf("Z9"), "90");
    setBalanceElsewhere("Z9", 91);
    t.close();
    t.open();
    EXPECT_EQ(balanceOf("Z9"), "91");
}

// The rows a page's cached lookup fields name are read with the page: a name
// changed afterwards shows once the lookups are forgotten; a key no row holds
// and a Null key show nothing, also once the fields are made again.
TEST_P(TableNavigation, CachedLookupsOfAPageAreReadWithIt) {
    engine::TableDef invoiceDef;
    invoiceDef.name = "Invoice";
    invoiceDef.add("InvoiceID", engine::FieldType::AutoInc)
        .add("CustomerID", engine::FieldType::Integer)
        .primary({"InvoiceID"});
    db().createTable(invoiceDef);
    Table customers(db(), "Customer");
    customers.open();
    appendRows(customers, {{QVariant(), "A1", "Ann"}, {QVariant(), "B2", "Bob"}});
    const QVariant bob = customers.fieldByName("CustomerID").value();
    customers.first();
    const QVariant ann = customers.fieldByName("CustomerID").value();
    Table invoices(db(), "Invoice");
    invoices.open();
    appendRows(invoices, {{QVariant(), ann}, {QVariant(), bob}, {QVariant(), 999}, {QVariant(), QVariant()}});
    invoices.close();

    Table names(db(), "Customer");
    names.readOnly = true;
    names.cacheLookups = true;
    names.open();
    invoices.addLookupField({"Name", engine::FieldType::String, 30}, {"CustomerID"}, names, {"CustomerID"},
                            "CustomerName");
    invoices.open();
    ASSERT_TRUE(customers.locate({"CustomerNo"}, {"B2"}));
    customers.edit();
    customers.fieldByName("CustomerName").setValue("Robert");
    customers.post();
    EXPECT_EQ(column(invoices, "Name"), QStringList({"Ann", "Bob", "", ""}));
    names.forgetLookups();
    EXPECT_EQ(column(invoices, "Name"), QStringList({"Ann", "Robert", "", ""}));
    ASSERT_TRUE(invoices.locate({"CustomerID"}, {999}));
    invoices.edit();
    invoices.fieldByName("CustomerID").setValue(ann);
    invoices.post();
    invoices.close();  // its key field is made again
    invoices.open();
    EXPECT_EQ(column(invoices, "Name"), QStringList({"Ann", "Robert", "Ann", ""}));
}

// Renewed lookups answer as the rows stood when the renewal read them, with
// the next statement sent or else the first lookup: keys asked before come
// back changed or gone, with a key never asked.
TEST_P(TableNavigation, RenewedLookupsShowWhatChangedElsewhere) {
    Table customers(db(), "Customer");
    customers.open();
    appendRows(customers, {{QVariant(), "A1", "Ann"}, {QVariant(), "B2", "Bob"}, {QVariant(), "C3", "Cid"}});
    QVariantList ids;
    for (customers.first(); !customers.eof(); customers.next())
        ids << customers.fieldByName("CustomerID").value();
    Table names(db(), "Customer");
    names.cacheLookups = true;
    names.open();
    auto name = [&](const QVariant& id) { return names.lookup({"CustomerID"}, {id}, "CustomerName"); };
    EXPECT_EQ(name(ids[0]).toString(), "Ann");
    EXPECT_EQ(name(ids[1]).toString(), "Bob");
    EXPECT_TRUE(name(999).isNull());
    ASSERT_TRUE(customers.locate({"CustomerNo"}, {"B2"}));
    customers.edit();
    customers.fieldByName("CustomerName").setValue("Robert");
    customers.post();
    ASSERT_TRUE(customers.locate({"CustomerNo"}, {"A1"}));
    customers.deleteRecord();
    EXPECT_EQ(name(ids[1]).toString(), "Bob");  // kept until renewed

    names.renewLookups();
    EXPECT_EQ(name(ids[2]).toString(), "Cid");
    EXPECT_EQ(name(ids[1]).toString(), "Robert");
    EXPECT_TRUE(name(ids[0]).isNull());
    EXPECT_TRUE(name(999).isNull());

    names.renewLookups();
    customers.refresh();
    ASSERT_TRUE(customers.locate({"CustomerNo"}, {"B2"}));
    customers.edit();
    customers.fieldByName("CustomerName").setValue("Bobby");
    customers.post();
    EXPECT_EQ(name(ids[1]).toString(), "Robert");
    EXPECT_EQ(name(ids[2]).toString(), "Cid");
    names.renewLookups();
    EXPECT_EQ(name(ids[1]).toString(), "Bobby");
}

TEST_P(TableNavigation, FiltersNarrowTheRowsWhileFiltered) {
    Table t(db(), "Customer");
    t.open();
    appendRows(t, {{QVariant(), "A1", "Ann", 10.0, true},
                   {QVariant(), "B2", "Bob", 20.0, false},
                   {QVariant(), "C3", "Cid", 30.0, QVariant()}});
    t.setFilter("(Balance >= 20) AND (Suspended <> true)");
    EXPECT_EQ(t.recordCount(), 3);  // not applied until filtered
    t.setFiltered(true);
    EXPECT_EQ(column(t, "CustomerNo"), QStringList({"B2", "C3"}));
    t.setFilter("CustomerName = null");
    EXPECT_TRUE(t.isEmpty());
    EXPECT_THROW(t.setFilter("(Balance >= "), EngineError);
    EXPECT_EQ(t.filter(), "CustomerName = null");
    t.setFiltered(false);
    EXPECT_EQ(t.recordCount(), 3);
}

TEST_P(TableNavigation, BookmarksReturnToTheRowUntilItIsDeleted) {
    Table t(db(), "Customer");
    t.open();
    appendRows(t, {{QVariant(), "A1"}, {QVariant(), "B2"}, {QVariant(), "C3"}});
    t.setIndexName("CustomerNo");
    t.findKey({"B2"});
    const engine::Bookmark mark = t.bookmark();
    t.first();
    t.gotoBookmark(mark);
    EXPECT_EQ(t.fieldByName("CustomerNo").asString(), "B2");
    EXPECT_TRUE(t.bookmarkValid(mark));
    t.deleteRecord();
    EXPECT_FALSE(t.bookmarkValid(mark));
    try {
        t.gotoBookmark(mark);
        FAIL() << "a deleted row's bookmark must fail";
    } catch (const EngineError& e) {
        EXPECT_EQ(e.code(), engine::RecordChanged);
    }
}

TEST_P(TableNavigation, UnknownTableAndFieldAreNamedInTheError) {
    Table t(db(), "NoSuch.DAT");
    try {
        t.open();
        FAIL();
    } catch (const EngineError& e) {
        EXPECT_EQ(e.code(), engine::TableNotFound);
        EXPECT_TRUE(e.message().contains("NoSuch"));
    }
    Table c(db(), "Customer");
    c.open();
    EXPECT_THROW(c.fieldByName("Nope"), EngineError);
    EXPECT_EQ(&c.fieldByName("customerno"), &c.fieldByName("CustomerNo"));
}

// Names that begin with an accented capital stand with their letter, on both
// backends, in a case-insensitive index and in a NOCASE order; typing a name
// finds it with its accents as typed, wherever it stands.
TEST_P(TableNavigation, AccentedNamesSortWithTheirLetterAndAreFoundAsTyped) {
    Table t(db(), "Customer");
    t.open();
    for (const char* name :
         {"Zapata", "Óscar", "Álvarez", "ortiz", "Alvarez", "alba", "Ñandú", "Nunca", "Munoz"})
        t.appendRecord({QVariant(), QString(name), QString(name)});
    const QStringList order{"alba",  "Alvarez", "Álvarez", "Munoz", "Ñandú",
                            "Nunca", "ortiz",   "Óscar",   "Zapata"};
    t.setIndexName("CustomerNo");
    EXPECT_EQ(column(t, "CustomerNo"), order);
    engine::Query q(db());
    q.setSql("SELECT CustomerName FROM Customer ORDER BY CustomerName NOCASE");
    q.open();
    EXPECT_EQ(column(q, "CustomerName"), order);

    const int options = engine::LocatePartialKey | engine::LocateCaseInsensitive;
    const std::pair<const char*, const char*> typed[] = {
        {"Ál", "Álvarez"}, {"ál", "Álvarez"}, {"Al", "alba"}, {"Alv", "Alvarez"}, {"A", "alba"},
        {"ó", "Óscar"},    {"O", "ortiz"},    {"ñ", "Ñandú"}, {"N", "Nunca"},
    };
    for (const auto& [text, found] : typed) {
        t.last();
        ASSERT_TRUE(t.locate({"CustomerNo"}, {QString(text)}, options)) << text;
        EXPECT_EQ(t.fieldByName("CustomerNo").asString(), found) << text;
    }
    EXPECT_FALSE(t.locate({"CustomerNo"}, {QString("Áz")}, options));
}

VORLIX_BOTH_BACKENDS(TableNavigation);

}  // namespace
}  // namespace vorlix::test

// The SQLite connection below the engine: schema round trips, stored types,
// unique indexes (letter case, Null parts), row identity and memory tables.
#include "sqlite_test_company.h"

#include "engine/Currency.h"

#include <sqlite3.h>
#include <QDate>
#include <QFile>

using namespace vorlix::engine;

// Drives the SQLite connection directly, mostly through sessions that open() gives on one company
// file, so a test can close and reopen it or hold two at once. The definitions accounts(),
// everySqliteType() and totals() supply tables with different kinds of row identity and key. Tests
// write with run(), read with column() or a prepared statement, and compare error codes, where 0
// means success. The last test also edits a file through the plain SQLite library to give it an
// older index order, and damages it in a second pass.
class SqliteConnection : public vorlix::test::SqliteCompanyTest {};

namespace {

TableDef accounts() {
    TableDef d;
    d.name = "GLAccnt";
    // The two unique indexes differ on purpose: GLAccount compares letters exactly, AccountName1
    // ignores their case. TypeDESC mixes directions, type descending and account ascending, so a
    // round trip must keep one flag per field.
    d.add("GLAccountID", FieldType::AutoInc)
        .str("GLAccount", 10, true)
        .str("AccountName", 40, true)
        .add("AccountType", FieldType::Smallint, true)
        .add("RetainedEarnings", FieldType::Boolean)
        .primary({"GLAccountID"})
        .idx("GLAccount", {"GLAccount"}, true)
        .idx("AccountName1", {"AccountName"}, true, true)
        .idx("TypeDESC", {"AccountType", "GLAccount"}, false, false, {true, false});
    return d;
}

// One field of every type, no AutoInc: rows are identified by the hidden column.
TableDef everySqliteType() {
    TableDef d;
    d.name = "Sample";
    d.str("Name", 5)
        .add("Small", FieldType::Smallint)
        .add("Whole", FieldType::Integer)
        .add("Flag", FieldType::Boolean)
        .add("Rate", FieldType::Float)
        .add("Amount", FieldType::Currency)
        .add("Day", FieldType::Date)
        .add("Notes", FieldType::Memo)
        .add("Picture", FieldType::Graphic);
    return d;
}

// A key whose middle part may be Null, as the ledger totals' account key.
TableDef totals() {
    TableDef d;
    d.name = "GLActual";
    // SubAccount1ID is the one key part not marked as required, so it may be Null.
    d.add("GLAccountID", FieldType::Integer, true)
        .add("SubAccount1ID", FieldType::Integer)
        .add("GLYear", FieldType::Smallint, true)
        .primary({"GLAccountID", "SubAccount1ID", "GLYear"});
    return d;
}

// GLAccountID is left out so that the database assigns it; the three parameters are the table's
// required fields.
const QString insertAccount =
    "INSERT INTO \"GLAccnt\" (GLAccount, AccountName, AccountType) VALUES (?, ?, ?)";

}  // namespace

TEST_F(SqliteConnection, DefinitionsRoundTripThroughTheCatalogueAcrossConnections) {
    auto a = open();
    a->createTable(accounts());
    a->createTable(everySqliteType());
    // This session opens after the tables were made, so what it knows of them can only come from
    // the file.
    auto b = open();
    ASSERT_TRUE(b->tableDef("glaccnt.dat"));
    EXPECT_EQ(b->tableDef("glaccnt.dat")->toJson().toStdString(), accounts().toJson().toStdString());
    EXPECT_EQ(b->tableDef("Sample")->toJson().toStdString(), everySqliteType().toJson().toStdString());
    EXPECT_EQ(b->tableNames(), QStringList({"GLAccnt", "Sample"}));
    // Both sessions must arrive at the same id, whichever spelling of the name they use.
    EXPECT_EQ(a->tableId("GLAccnt"), b->tableId("GLACCNT.DAT"));
    EXPECT_NE(a->tableId("GLAccnt"), a->tableId("Sample"));
    EXPECT_EQ(errorCode([&] { b->tableId("Nothing"); }), TableNotFound);
    EXPECT_FALSE(b->tableDef("Nothing"));
    EXPECT_EQ(b->rowIdColumn(accounts()), "GLAccountID");
    EXPECT_EQ(b->rowIdColumn(everySqliteType()), "_rid");

    // The other session has already looked up these tables, so it must notice a drop it did not
    // make itself.
    b->dropTable("Sample.DAT");
    EXPECT_EQ(a->tableNames(), QStringList({"GLAccnt"}));
    EXPECT_EQ(errorCode([&] { a->dropTable("Sample"); }), TableNotFound);
}

TEST_F(SqliteConnection, CreateTableInsideARolledBackTransactionLeavesNothing) {
    auto c = open();
    c->begin();
    c->createTable(accounts());
    c->rollback();
    // The rollback has to undo the catalogue entry together with the table, including whatever the
    // connection remembers of it.
    EXPECT_FALSE(c->tableDef("GLAccnt"));
    EXPECT_TRUE(c->tableNames().isEmpty());
}

TEST_F(SqliteConnection, ValuesKeepTheirTypesAndStorageClasses) {
    auto c = open();
    c->createTable(everySqliteType());
    // The length is given because the text holds a zero byte, where a plain conversion would stop
    // after "BM".
    const QByteArray picture("BM\0\x01\xff", 5);
    // A long memo with a two-byte letter at its end shows a cut or a wrong byte count at once.
    const QString notes = QString(5000, u'x') + "ñ";
    // The Whole value 3000000000 exceeds 32 bits and must still come back intact. The amount of
    // 120000 units is exactly 12, a whole number that could slip into integer storage, which the
    // typeof check further down rules out.
    run(*c,
        "INSERT INTO Sample (Name, Small, Whole, Flag, Rate, Amount, Day, Notes, Picture) VALUES "
        "(?,?,?,?,?,?,?,?,?)",
        {"Árbol", 7, qint64(3000000000), true, 2.5, QVariant::fromValue(Currency::fromUnits(120000)),
         QDate(2024, 2, 29), notes, picture});
    // Name is not required in this table, so a row with nothing but Nulls is accepted.
    run(*c, "INSERT INTO Sample (Name) VALUES (?)", {QVariant()});

    Statement& s = c->prepare(
        "SELECT Name, Small, Whole, Flag, Rate, Amount, Day, Notes, Picture, _rid FROM Sample "
        "ORDER BY _rid");
    ASSERT_TRUE(s.step());
    EXPECT_EQ(s.column(0), QVariant(QString("Árbol")));
    EXPECT_EQ(s.column(1), QVariant(qint64(7)));
    EXPECT_EQ(s.column(2), QVariant(qint64(3000000000)));
    EXPECT_EQ(s.column(3), QVariant(true));
    EXPECT_EQ(s.column(4), QVariant(2.5));
    EXPECT_EQ(s.column(5).value<Currency>(), Currency::fromUnits(120000));
    EXPECT_EQ(s.column(6), QVariant(QDate(2024, 2, 29)));
    EXPECT_EQ(s.column(7).toString(), notes);
    EXPECT_EQ(s.column(8).toByteArray(), picture);
    ASSERT_TRUE(s.columnDef(5));
    EXPECT_EQ(s.columnDef(5)->type, FieldType::Currency);
    EXPECT_EQ(s.columnDef(0)->size, 5);
    ASSERT_TRUE(s.step());
    // The loop stops before column 9, the _rid, which is filled even in this empty row.
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(s.column(i).isNull()) << i;
    EXPECT_FALSE(s.step());

    // Whole amounts stay REAL and dates stay text, so SQL arithmetic and comparisons behave.
    EXPECT_EQ(column(*c,
                     "SELECT typeof(Amount) || typeof(Day) || typeof(Flag) || typeof(Rate) FROM Sample "
                     "WHERE Name IS NOT NULL"),
              QVariantList{"realtextintegerreal"});
    // Both rows are counted, but SUM skips the Null rate of the second, leaving 2.5. Neither
    // expression comes from a field, so a definition is not available for them.
    Statement& expr = c->prepare("SELECT COUNT(*), SUM(Rate) FROM Sample");
    ASSERT_TRUE(expr.step());
    EXPECT_FALSE(expr.columnDef(0));
    EXPECT_EQ(expr.column(0), QVariant(qint64(2)));
    EXPECT_EQ(expr.column(1), QVariant(2.5));
}

TEST_F(SqliteConnection, TextFoldsAccentedLettersOnlyWhereAsked)
{
    auto c = open();
    struct Case {
        QString expression;
        QVariant expected;
    };
    // SQLite's own UPPER and LOWER change ASCII letters only, and its LIKE ignores ASCII case by
    // default, so the connection has to replace this behaviour. In the name order base letters
    // decide first and accents only break a tie: 'Árbol' comes after 'arbol', yet before 'arce',
    // because b precedes c. Comparisons yield 1 or 0 as integers.
    const Case cases[] = {
        {"UPPER('árbol ñandú')", "ÁRBOL ÑANDÚ"},
        {"LOWER('ÁÉ')", "áé"},
        {"UPPER(NULL) IS NULL", qint64(1)},
        {"'Árbol' = 'árbol'" + c->collateNoCase(), qint64(1)},
        {"'Árbol' = 'arbol'" + c->collateNoCase(), qint64(0)},
        {"'Zeta' > 'árbol'" + c->collateNoCase(), qint64(1)},  // letters before accents
        {"'Árbol' > 'arbol'" + c->collateNoCase(), qint64(1)},
        {"'Árbol' < 'arce'" + c->collateNoCase(), qint64(1)},
        {"'nandu' < 'ñandú' AND 'ñandú' < 'nunca'" + c->collateNoCase(), qint64(1)},
        {"'e' || char(769) || 'l' < 'ez'" + c->collateNoCase(), qint64(1)},  // an accent written apart
        {"'abc' LIKE 'A%'", qint64(0)},  // LIKE keeps letter case, as on the server
        {"UPPER('árbol') LIKE 'ÁR%'", qint64(1)},
    };
    for (const Case& k : cases)
        EXPECT_EQ(column(*c, "SELECT " + k.expression), QVariantList{k.expected}) << k.expression.toStdString();
}

TEST_F(SqliteConnection, UniqueIndexesRefuseDuplicatesAndNameTheIndex) {
    auto c = open();
    c->createTable(accounts());
    // The row the cases below collide with: account 1000, name "árbol".
    run(*c, insertAccount, {"1000", "árbol", 1});

    struct Case {
        const char* account;
        const char* name;
        int code;
        const char* index;
    };
    // Refused rows leave nothing behind, so account 2000 is still free when the last case inserts
    // it successfully.
    const Case cases[] = {
        {"1000", "Other", KeyViolation, "GLAccount"},     // exact-case index
        {"2000", "Árbol", KeyViolation, "AccountName1"},  // case-insensitive, accented capital
        {"2000", "ÁRBOL", KeyViolation, "AccountName1"},
        {"2000", "arbol", 0, ""},  // an accent is not a letter case
    };
    for (const Case& k : cases) {
        QString message;
        EXPECT_EQ(errorCode(
                      [&] {
                          run(*c, insertAccount, {k.account, k.name, 1});
                      },
                      &message),
                  k.code)
            << k.name;
        // For the accepted row the message stays empty and so does the expected index name; an
        // empty text is contained in any text, so the check holds there too.
        EXPECT_TRUE(message.contains(k.index) && (k.code == 0 || message.contains("GLAccnt")))
            << message.toStdString();
    }

    QString message;
    // AccountType is left out although it is required, and the message must name that field.
    EXPECT_EQ(errorCode([&] { run(*c, "INSERT INTO GLAccnt (GLAccount, AccountName) VALUES ('3', 'x')"); },
                        &message),
              RequiredField);
    EXPECT_TRUE(message.contains("AccountType")) << message.toStdString();
    EXPECT_EQ(errorCode([&] { run(*c, "SELECT nothing FROM GLAccnt"); }), SqlError);
}

TEST_F(SqliteConnection, UniqueKeysWithNullPartsTreatNullsAsEqual) {
    auto c = open();
    c->createTable(totals());
    const QString insert = "INSERT INTO GLActual (GLAccountID, SubAccount1ID, GLYear) VALUES (?, ?, ?)";
    // SQLite treats Nulls in a unique index as distinct, so on its own it would accept this row
    // twice. The connection must make (1, Null, 2024) equal to itself.
    run(*c, insert, {1, QVariant(), 2024});
    QString message;
    EXPECT_EQ(errorCode([&] { run(*c, insert, {1, QVariant(), 2024}); }, &message), KeyViolation);
    EXPECT_TRUE(message.contains("GLActual") && message.contains("primary")) << message.toStdString();
    EXPECT_EQ(errorCode([&] { run(*c, insert, {1, 5, 2024}); }), 0);
    // The same key without a Null must be reported in the same way, naming the table and its
    // primary key.
    EXPECT_EQ(errorCode([&] { run(*c, insert, {1, 5, 2024}); }, &message), KeyViolation);
    EXPECT_TRUE(message.contains("GLActual") && message.contains("primary")) << message.toStdString();
    EXPECT_EQ(errorCode([&] { run(*c, insert, {1, QVariant(), 2025}); }), 0);
    // Ordering by the key puts the Null sub-account first.
    EXPECT_EQ(column(*c, "SELECT SubAccount1ID FROM GLActual WHERE GLYear = 2024 ORDER BY " +
                             c->orderTerm("SubAccount1ID", false, false)),
              QVariantList({QVariant(), qint64(5)}));
}

TEST_F(SqliteConnection, AutoIncValuesAreNeverReused) {
    {
        // The block closes the first session before the file is opened again, so the rule cannot
        // rest on a counter held in memory.
        auto c = open();
        c->createTable(accounts());
        for (const char* no : {"1", "2", "3"})
            run(*c, insertAccount, {no, no, 1});
        // Ids 2 and 3 disappear. A plain SQLite rowid would continue from the highest one left and
        // hand out 2; the next row must get 4.
        run(*c, "DELETE FROM GLAccnt WHERE GLAccountID >= 2");
    }
    auto c = open();
    run(*c, insertAccount, {"4", "4", 1});
    EXPECT_EQ(column(*c, "SELECT GLAccountID FROM GLAccnt ORDER BY GLAccountID"),
              QVariantList({qint64(1), qint64(4)}));
}

TEST_F(SqliteConnection, PreparedStatementsAreCachedAndRunAgain) {
    auto c = open();
    c->createTable(accounts());
    Statement& first = c->prepare(insertAccount);
    first.bindAll({"1", "a", 1});
    // An INSERT yields no rows, so step() returns false even though it succeeded; rowsAffected()
    // tells what it did.
    EXPECT_FALSE(first.step());
    EXPECT_EQ(first.rowsAffected(), 1);
    Statement& again = c->prepare(insertAccount);
    // The same SQL text gives back the same object, so two references to it share their bindings
    // and position.
    EXPECT_EQ(&first, &again);
    // Binding is allowed on a statement that has already run, and the next step() starts it
    // afresh.
    again.bindAll({"2", "b", 1});
    again.step();

    const QString select = "SELECT GLAccount FROM GLAccnt WHERE GLAccount >= ? ORDER BY GLAccount";
    Statement& read = c->prepare(select);
    read.bind(0, "1");
    ASSERT_TRUE(read.step());
    EXPECT_EQ(read.column(0), QVariant("1"));
    EXPECT_EQ(column(*c, select, {"2"}), QVariantList{"2"});  // preparing again restarts the run
    // Parameters count from 0, so index 1 lies beyond the only placeholder.
    EXPECT_EQ(errorCode([&] { c->prepare(select).bind(1, "x"); }), SqlError);
}

// Statements that may change the schema make the connection read its catalogue again.
TEST(MayChangeSchema, KnowsCreateDropAndAlterByTheirFirstWord) {
    // The first word must match as a whole: CREATE alone counts, CREATED_AT and DROPS do not.
    // Leading white space and letter case are ignored, and the same words later in the statement
    // have no effect.
    const std::pair<const char*, bool> cases[] = {
        {"CREATE TABLE t (a INT)", true}, {"  \n drop table t", true},  {"Alter TABLE t ADD b INT", true},
        {"CREATE", true},                 {"INSERT INTO dropped VALUES (1)", false},
        {"CREATED_AT", false},            {"DROPS", false},             {"SELECT 'CREATE'", false},
        {"", false},
    };
    for (const auto& [sql, changes] : cases)
        EXPECT_EQ(mayChangeSchema(sql), changes) << sql;
}

TEST_F(SqliteConnection, MemoryTablesArePrivateAndDescribeThemselves) {
    auto a = open();
    auto b = open();
    TableDef work;
    work.name = "\\Memory\\Work";
    work.add("ID", FieldType::AutoInc)
        .str("Name", 30, true)
        .add("Amount", FieldType::Currency)
        .primary({"ID"})
        .idx("Name1DESC", {"Name", "Amount"}, true, true, {true, true});
    a->createTable(work);

    std::optional<TableDef> read = a->tableDef("\\memory\\work");
    ASSERT_TRUE(read);
    work.name = "Work";
    EXPECT_EQ(read->toJson().toStdString(), work.toJson().toStdString());
    // Memory tables get negative ids, which must stay the same for one table however its name is
    // spelled.
    EXPECT_LT(a->tableId("\\Memory\\Work"), 0);
    EXPECT_EQ(a->tableId("\\Memory\\Work"), a->tableId("\\MEMORY\\work"));
    EXPECT_EQ(a->physicalName("\\Memory\\Work"), "mem.\"Work\"");
    EXPECT_TRUE(a->tableNames().isEmpty());
    // The other session has the same company file open and still must not find the table.
    EXPECT_FALSE(b->tableDef("\\Memory\\Work"));

    run(*a, "INSERT INTO mem.Work (Name, Amount) VALUES (?, ?)", {"a", 1.5});
    // The unique index covers name and amount together and ignores case, so ("A", 1.5) repeats
    // ("a", 1.5).
    EXPECT_EQ(errorCode([&] {
                  run(*a, "INSERT INTO mem.Work (Name, Amount) VALUES (?, ?)", {"A", 1.5});
              }),
              KeyViolation);
    // A cursor still reading the table keeps it from being dropped.
    Statement& cursor = a->prepare("SELECT Amount FROM mem.Work");
    ASSERT_TRUE(cursor.step());
    EXPECT_EQ(cursor.column(0).value<Currency>(), Currency::fromUnits(15000));
    EXPECT_EQ(errorCode([&] { a->dropTable("\\Memory\\Work"); }), TableInUse);
    // Resetting ends the read, and only then can the drop below succeed.
    cursor.reset();

    a->dropTable("\\Memory\\Work");
    EXPECT_FALSE(a->tableDef("\\Memory\\Work"));
    EXPECT_EQ(errorCode([&] { a->tableId("\\Memory\\Work"); }), TableNotFound);
}

// A company file written when the case-insensitive order put accented letters
// after "z" is re-sorted when opened, so its index seeks and walks in the order
// of today; its rows and their uniqueness stay as they were. A damaged file
// still opens, for its repair, which writes the indexes anew.
TEST_F(SqliteConnection, IndexesOfAnOlderNameOrderAreSortedAgainOnOpening) {
    TableDef types;
    types.name = "CusType";
    types.add("TypeID", FieldType::AutoInc).str("TypeName", 30, true);
    types.primary({"TypeID"}).idx("TypeName1", {"TypeName"}, true, true);
    // The mix of plain and accented initials makes the two orders differ. By code point the
    // accented names follow Zapata; in today's order Álvarez stands right after Alvarez.
    const QStringList names{"Zapata", "Óscar", "Álvarez", "Alvarez", "Ortiz", "árbol"};
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "damaged" : "intact");
        QTemporaryDir company;
        // Declared outside the block because the damage is done after the session that computes it
        // has closed.
        qint64 typesRootOffset = 0;
        {
            auto c = openSqliteCompany(company.path());
            c->createTable(accounts());
            c->createTable(types);
            c->begin();
            // The rows go in as one transaction, which spares a commit for each of the 3000.
            for (int i = 1; i <= 3000; ++i)  // an inner root page over many leaves
                run(*c, "INSERT INTO CusType (TypeName) VALUES (?)", {QString("Type %1").arg(i)});
            c->commit(true);
            const qint64 root =
                column(*c, "SELECT rootpage FROM sqlite_master WHERE name = 'CusType'").value(0).toLongLong();
            // SQLite numbers its pages from 1, so root page 5 with pages of 4096 bytes would start
            // at 4 * 4096 = 16384. The extra 8 steps over the start of the page header, leaving
            // the page type and cell count as they are; writing from 16392 spoils the child
            // pointers.
            typesRootOffset = (root - 1) * column(*c, "PRAGMA page_size").value(0).toLongLong() + 8;
        }
        // The file is now opened without the engine, which would otherwise apply its present order
        // to the rows added below.
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(company.filePath("company.DAT").toUtf8().constData(), &raw), SQLITE_OK);
        // SQLite passes byte lengths with the text and does not promise a closing zero, so the
        // lengths must be used.
        const auto olderOrder = [](void*, int lenA, const void* a, int lenB, const void* b) {
            return QString::compare(QString::fromUtf8(static_cast<const char*>(a), lenA).toCaseFolded(),
                                    QString::fromUtf8(static_cast<const char*>(b), lenB).toCaseFolded());
        };
        // A collation belongs to one open handle. It must be registered under the name the table's
        // index refers to, or SQLite could not insert into that index.
        sqlite3_create_collation_v2(raw, "VORLIX_NOCASE", SQLITE_UTF8, nullptr, olderOrder, nullptr);
        // Each account number is the name's position in the list, so Óscar becomes account 1,
        // which a later check looks up. SQLite files the names in the index as Alvarez, Ortiz,
        // Zapata, Álvarez, árbol, Óscar.
        for (int i = 0; i < names.size(); ++i)
            ASSERT_EQ(sqlite3_exec(raw,
                                   QString("INSERT INTO GLAccnt (GLAccount, AccountName, AccountType) "
                                           "VALUES ('%1', '%2', 1)")
                                       .arg(i)
                                       .arg(names[i])
                                       .toUtf8()
                                       .constData(),
                                   nullptr, nullptr, nullptr),
                      SQLITE_OK);
        // Putting user_version back to 0 makes the file look like one whose indexes have not been
        // sorted again, so opening it has that work to do.
        sqlite3_exec(raw, "PRAGMA user_version = 0", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
        if (damaged) {
            QFile file(company.filePath("company.DAT"));
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.seek(typesRootOffset));
            // Overwrites 512 bytes in the root page of CusType alone; the rows of GLAccnt are
            // untouched and must still read back correctly.
            file.write(QByteArray(512, '\x01'));
        }

        // Opening must succeed in both passes, since repairTable() can only be called on an open
        // connection.
        auto c = openSqliteCompany(company.path());
        if (damaged) {
            EXPECT_FALSE(c->verifyTable("CusType"));
            c->repairTable("CusType");
        }
        // This check covers the whole file, including whether index entries are in the order of
        // the current collation.
        EXPECT_EQ(column(*c, "PRAGMA integrity_check"), QVariantList{"ok"});
        // INDEXED BY forces the query through the name index. With a table scan and a separate
        // sort the right answer would appear even if the index were still in its older order.
        EXPECT_EQ(column(*c,
                         "SELECT AccountName FROM GLAccnt INDEXED BY GLAccnt_AccountName1 "
                         "WHERE AccountName >= 'A'" +
                             c->collateNoCase() + " ORDER BY AccountName" + c->collateNoCase()),
                  QVariantList({"Alvarez", "Álvarez", "árbol", "Ortiz", "Óscar", "Zapata"}));
        // An exact lookup descends the index by comparisons, so a single misplaced entry could
        // hide the row. Óscar was inserted as account 1.
        EXPECT_EQ(column(*c,
                         "SELECT GLAccount FROM GLAccnt INDEXED BY GLAccnt_AccountName1 WHERE AccountName = "
                         "'ÓSCAR'" +
                             c->collateNoCase()),
                  QVariantList{"1"});
        // Account 9 is unused, so only the name can cause the refusal: ÁRBOL equals the stored
        // árbol when case is ignored.
        EXPECT_EQ(errorCode([&] {
                      run(*c,
                          "INSERT INTO GLAccnt (GLAccount, AccountName, AccountType) "
                          "VALUES ('9', 'ÁRBOL', 1)");
                  }),
                  KeyViolation);
    }
}

// Opening failures, integrity checks, repair of a table and of a whole damaged
// company, optimise and consistent copies of a local company database.
#include "sqlite_test_company.h"

#include "engine/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

using namespace vorlix::engine;

// Exercises a company database at file level: bytes of company.DAT are overwritten or cut off,
// then the error codes, verification and repair are checked. A test builds the Customer table with
// customers() and fill(), and where it damages the file it first lets the connection go out of
// scope, so that overwrite() works on a closed file. The next open then meets the damage. Copy
// tests use a second connection as a concurrent writer, and row counts and SQLite's own integrity
// check judge the outcome.
class SqliteMaintenance : public vorlix::test::SqliteCompanyTest {};

namespace {

// CustomerNo is unique without regard to case, which the repair test relies on when 'c1' collides
// with C1. CustomerName1 is a second index whose pages can be damaged without touching the rows
// themselves.
TableDef customers() {
    TableDef d;
    d.name = "Customer";
    d.add("CustomerID", FieldType::AutoInc).str("CustomerNo", 10, true).str("CustomerName", 40);
    d.primary({"CustomerID"})
        .idx("CustomerNo", {"CustomerNo"}, true, true)
        .idx("CustomerName1", {"CustomerName"}, false, true);
    return d;
}

// One transaction holds the whole batch. On an empty table row i gets CustomerID i, number "C" + i
// and a name ending in i, so fill(c, 3) ends with 3, C3 and "Customer name number 3"; tests count
// and compare rows on that basis.
void fill(Connection& c, int rows) {
    c.begin();
    for (int i = 1; i <= rows; ++i) {
        Statement& s = c.prepare("INSERT INTO Customer (CustomerNo, CustomerName) VALUES (?, ?)");
        s.bindAll({QString("C%1").arg(i), QString("Customer name number %1").arg(i)});
        s.step();
    }
    c.commit(true);
}

// ReadWrite creates a missing file but keeps the content of an existing one, where WriteOnly alone
// would truncate it. A failed ASSERT leaves just this helper, and the calling test runs on.
void overwrite(const QString& path, qint64 offset, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(offset));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

}  // namespace

TEST_F(SqliteMaintenance, OpeningFailsForAMissingFolderOrAFileThatIsNoDatabase) {
    EXPECT_EQ(errorCode([&] { openSqliteCompany(folder.filePath("missing")); }), ConnectionFailed);
    // The folder exists here and the file is created with 4096 bytes that lack the SQLite header,
    // so the failure is reported as damage and not as a failed connection.
    overwrite(folder.filePath("company.DAT"), 0, QByteArray(4096, 'x'));
    EXPECT_EQ(errorCode([&] { open(); }), TableDamaged);
}

TEST_F(SqliteMaintenance, OpeningUsesARollbackJournalAndCreatesTheLockFile) {
    auto c = open();
    EXPECT_EQ(column(*c, "PRAGMA journal_mode"), QVariantList{"delete"});
    // 2 is SQLite's FULL level.
    EXPECT_EQ(column(*c, "PRAGMA synchronous"), QVariantList{qint64(2)});
    EXPECT_TRUE(QFile::exists(folder.filePath("company.lck")));
}

TEST_F(SqliteMaintenance, CopyToWritesAConsistentCopyThatOpens) {
    auto c = open();
    c->createTable(customers());
    fill(*c, 300);
    auto writer = open();
    writer->begin();  // a transaction in progress elsewhere is not part of the copy
    run(*writer, "INSERT INTO Customer (CustomerNo) VALUES ('Uncommitted')");

    const QString target = folder.filePath("backup/Monday");
    // The total starts at -1 so that a callback that is never called fails the check below.
    qint64 lastDone = 0, lastTotal = -1;
    c->copyTo(target, [&](qint64 done, qint64 total) {
        lastDone = done;
        lastTotal = total;
        return true;
    });
    writer->rollback();
    EXPECT_GT(lastTotal, 0);
    EXPECT_EQ(lastDone, lastTotal);
    // The listing has to come before the copy is opened, because opening creates company.lck
    // beside it.
    EXPECT_EQ(QDir(target).entryList(QDir::Files), QStringList{"company.DAT"});
    auto copy = openSqliteCompany(target);
    EXPECT_EQ(copy->tableDef("Customer")->toJson().toStdString(), customers().toJson().toStdString());
    EXPECT_EQ(column(*copy, "SELECT COUNT(*) FROM Customer"), QVariantList{qint64(300)});
}

// A writer that commits while the copy reads waits for it: the copy holds the
// company as it was, whole, and the writer's rows arrive after.
TEST_F(SqliteMaintenance, AWriterCommittingDuringTheCopyWaitsForIt) {
    auto c = open();
    c->createTable(customers());
    fill(*c, 300);
    auto writer = open();
    // Set by the writer's thread and read in the progress callback, hence atomic.
    std::atomic<bool> committed{false};
    std::thread writing;
    bool waitedForCopy = false;
    c->copyTo(folder.filePath("backup"), [&](qint64 done, qint64) {
        // The thread starts once, even if zero progress is reported again: assigning to a
        // std::thread that is still joinable would terminate the program.
        if (done == 0 && !writing.joinable()) {
            writing = std::thread([&] {
                writer->begin();
                for (int i = 1; i <= 50; ++i)
                    run(*writer, QString("INSERT INTO Customer (CustomerNo) VALUES ('W%1')").arg(i));
                writer->commit(true);
                committed = true;
            });
            // Gives the writer time to reach its commit while the callback holds the copy up. A
            // commit that got through within these 300 ms would leave waitedForCopy false.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            waitedForCopy = !committed;
        }
        return true;
    });
    // Joining first makes sure the 50 rows are committed before they are counted: 300 + 50 in the
    // company, 300 in the copy.
    writing.join();
    EXPECT_TRUE(waitedForCopy);
    EXPECT_EQ(column(*c, "SELECT COUNT(*) FROM Customer"), QVariantList{qint64(350)});
    auto copy = openSqliteCompany(folder.filePath("backup"));
    EXPECT_EQ(column(*copy, "SELECT COUNT(*) FROM Customer"), QVariantList{qint64(300)});
    EXPECT_EQ(column(*copy, "PRAGMA integrity_check"), QVariantList{"ok"});
}

TEST_F(SqliteMaintenance, CopyInsideATransactionIsRefused) {
    auto c = open();
    c->createTable(customers());
    c->begin();
    // The transaction that matters is the connection's own; one open on another connection does
    // not prevent a copy, as CopyToWritesAConsistentCopyThatOpens shows.
    EXPECT_EQ(errorCode([&] { c->copyTo(folder.filePath("backup"), {}); }), SqlError);
    c->rollback();
}

TEST_F(SqliteMaintenance, CancelledCopyLeavesNoFileBehind) {
    auto c = open();
    c->createTable(customers());
    fill(*c, 3000);
    const QString target = folder.filePath("backup/Monday");
    EXPECT_EQ(errorCode([&] { c->copyTo(target, [](qint64, qint64) { return false; }); }), Cancelled);
    // Files alone are listed, so the target folder itself may remain.
    EXPECT_EQ(QDir(target).entryList(QDir::Files), QStringList{});
}

TEST_F(SqliteMaintenance, RepairKeepsEveryRowThatCanStillBeRead) {
    struct Case {
        const char* damagedPage;  // which page of the company file is overwritten
        bool rowsLost;
    };
    // An index can be rebuilt from the table, so damage to its root costs no rows. A leaf of the
    // table holds the rows themselves, and those on the overwritten leaf are lost.
    const Case cases[] = {
        {"SELECT rootpage FROM sqlite_master WHERE name = 'Customer_CustomerName1'", false},
        {"SELECT pageno FROM dbstat WHERE name = 'Customer' AND pagetype = 'leaf' LIMIT 1 OFFSET 5", true},
    };
    for (const Case& k : cases) {
        QTemporaryDir company;
        qint64 pageOffset = 0;
        {
            auto c = openSqliteCompany(company.path());
            c->createTable(customers());
            fill(*c, 2000);
            EXPECT_TRUE(c->verifyTable("Customer"));
            const qint64 page = column(*c, k.damagedPage).value(0).toLongLong();
            // SQLite numbers pages from 1: with pages of 4096 bytes, page 7 starts at 6 * 4096 =
            // 24576.
            pageOffset = (page - 1) * column(*c, "PRAGMA page_size").value(0).toLongLong();
        }
        // Skipping 8 bytes keeps the start of the page header, with page type and cell count, so
        // the page still looks like a b-tree page while what follows is garbage.
        overwrite(company.filePath("company.DAT"), pageOffset + 8, QByteArray(512, '\x7f'));

        auto c = openSqliteCompany(company.path());
        EXPECT_FALSE(c->verifyTable("Customer.DAT")) << k.damagedPage;
        c->repairTable("Customer.DAT");
        EXPECT_TRUE(c->verifyTable("Customer"));
        EXPECT_EQ(column(*c, "PRAGMA integrity_check"), QVariantList{"ok"});
        const qint64 rows = column(*c, "SELECT COUNT(*) FROM Customer").value(0).toLongLong();
        EXPECT_EQ(rows < 2000, k.rowsLost) << rows;
        EXPECT_GT(rows, 1800);  // only the rows of the damaged page are gone
        EXPECT_EQ(errorCode([&] { run(*c, "INSERT INTO Customer (CustomerNo) VALUES ('c1')"); }),
                  KeyViolation);
        run(*c, "INSERT INTO Customer (CustomerNo) VALUES ('New')");
        // The refused 'c1' used up no number, so the new row gets 2000 + 1, also when rows were
        // lost.
        EXPECT_EQ(column(*c, "SELECT MAX(CustomerID) FROM Customer"), QVariantList{qint64(2001)});
    }
    auto c = open();
    EXPECT_EQ(errorCode([&] { c->verifyTable("Nothing"); }), TableNotFound);
}

TEST_F(SqliteMaintenance, OptimiseReclaimsSpaceAndKeepsTheRows) {
    auto c = open();
    c->createTable(customers());
    fill(*c, 3000);
    run(*c, "DELETE FROM Customer WHERE CustomerID > 10");
    // Measured after the delete, since SQLite normally keeps freed pages in the file; the
    // shrinking is then the work of optimiseTable.
    const qint64 before = QFileInfo(folder.filePath("company.DAT")).size();
    c->optimiseTable("Customer");
    EXPECT_LT(QFileInfo(folder.filePath("company.DAT")).size(), before);
    EXPECT_EQ(column(*c, "SELECT COUNT(*) FROM Customer"), QVariantList{qint64(10)});
    EXPECT_TRUE(c->verifyTable("Customer"));
}

TEST_F(SqliteMaintenance, ADamagedCompanyIsOfferedTheRepairAndOpensWithTheReadableRows) {
    struct Case {
        const char* damage;
        bool allRowsKept;
    };
    const Case cases[] = {{"truncated to 85%", false}, {"truncated to 40%", false}, {"zeroed header", true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.damage);
        QTemporaryDir company;
        const QString file = company.filePath("company.DAT");
        {
            auto c = openSqliteCompany(company.path());
            // A folder counts as a company once its database has a Company table, so Customer
            // alone would not give the state expected below.
            TableDef settings;
            settings.name = "Company";
            settings.str("CompanyName", 40);
            c->createTable(settings);
            run(*c, "INSERT INTO Company (CompanyName) VALUES ('Acme')");
            c->createTable(customers());
            fill(*c, 3000);
        }
        EXPECT_EQ(Database::companyFolderState(company.path()), CompanyFolderState::Company);
        if (QString(k.damage).startsWith("truncated")) {
            // The label doubles as the parameter: "truncated to 85%" yields "85%", then 85, and a
            // file of 200000 bytes is cut to 170000.
            const int percent = QString(k.damage).section(' ', 2).chopped(1).toInt();
            QFile f(file);
            ASSERT_TRUE(f.resize(QFileInfo(file).size() * percent / 100));
        } else {
            // The SQLite file header is the first 100 bytes; the pages with the rows stay
            // untouched, which is why this case must keep all 3000.
            overwrite(file, 0, QByteArray(100, '\0'));
        }
        EXPECT_EQ(Database::companyFolderState(company.path()), CompanyFolderState::Damaged);
        EXPECT_TRUE(Database::isCompanyFolder(company.path()));

        const QString copy = Database::repairCompanyFolder(company.path());
        EXPECT_EQ(copy, file + ".damaged");
        EXPECT_TRUE(QFile::exists(copy));
        EXPECT_EQ(Database::companyFolderState(company.path()), CompanyFolderState::Company);
        auto c = openSqliteCompany(company.path());
        EXPECT_EQ(column(*c, "PRAGMA integrity_check"), QVariantList{"ok"});
        EXPECT_EQ(column(*c, "SELECT CompanyName FROM Company"), QVariantList{"Acme"});
        const qint64 rows = column(*c, "SELECT COUNT(*) FROM Customer").value(0).toLongLong();
        // Rebuilds the name from the number, 'C17' giving 'Customer name number 17', so a row with
        // mixed-up or garbled fields makes the two counts differ.
        EXPECT_EQ(column(*c, "SELECT COUNT(*) FROM Customer WHERE CustomerName = "
                             "'Customer name number ' || SUBSTR(CustomerNo, 2)"),
                  QVariantList{rows})
            << "every row read back is a row that was written";
        if (k.allRowsKept)
            EXPECT_EQ(rows, 3000);
        else
            EXPECT_GT(rows, 0);
        std::printf("%s: %lld of 3000 rows kept\n", k.damage, rows);
    }
}

TEST_F(SqliteMaintenance, FolderStatesBeforeOpening) {
    EXPECT_EQ(Database::companyFolderState(folder.path()), CompanyFolderState::NoCompany);
    // The reset closes the connection at once and leaves company.DAT behind.
    open().reset();  // company.DAT without a Company table
    EXPECT_EQ(Database::companyFolderState(folder.path()), CompanyFolderState::NoCompany);
}

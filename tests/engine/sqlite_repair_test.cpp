// Repair of a table whose first page is damaged: the rows on its intact pages
// come back, the table is usable, the file passes the integrity check, and the
// other tables keep their rows.
#include "sqlite_test_company.h"

#include "engine/Database.h"

#include <QFile>

using namespace vorlix::engine;

class SqliteRepair : public vorlix::test::SqliteCompanyTest {};

namespace {

// One record and no AutoInc field, as the company settings table.
TableDef companyDef() {
    TableDef d;
    d.name = "Company";
    d.add("CompanyNo", FieldType::Smallint)
        .str("CompanyName", 40, true)
        .add("FiscalYear", FieldType::Smallint);
    d.primary({"CompanyNo"});
    return d;
}

TableDef customerDef() {
    TableDef d;
    d.name = "Customer";
    d.add("CustomerID", FieldType::AutoInc).str("CustomerNo", 10, true).str("CustomerName", 40);
    d.primary({"CustomerID"}).idx("CustomerNo", {"CustomerNo"}, true, true);
    return d;
}

void overwriteBytes(const QString& path, qint64 offset, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(offset));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

const char* kCompanyRows = "SELECT GROUP_CONCAT(CompanyNo || ':' || CompanyName) FROM Company";
const char* kCustomerRows =
    "SELECT COUNT(*) || '/' || SUM(CustomerID) || '/' || MAX(CustomerNo) FROM Customer";

}  // namespace

TEST_F(SqliteRepair, DamagedRootKeepsTheRowsOfIntactPagesAndTheOtherTables) {
    struct Case {
        const char* table;
        char garbage;  // 0x7f reads back as a row of Nulls unless the cells are checked
    };
    // Company's root is its only page, so its row is lost; Customer's root is an
    // inner page over 3000 rows on intact leaves, which are all found again.
    const Case cases[] = {
        {"Company", '\x7f'}, {"Company", '\x01'}, {"Customer", '\x7f'}, {"Customer", '\x01'}};
    for (const Case& k : cases) {
        SCOPED_TRACE(QString("%1, garbage %2").arg(k.table).arg(int(k.garbage)).toStdString());
        QTemporaryDir company;
        qint64 offset = 0;
        QVariantList companyRows, customerRows;
        {
            auto c = openSqliteCompany(company.path());
            c->createTable(customerDef());
            c->createTable(companyDef());
            c->begin();
            run(*c, "INSERT INTO Company (CompanyNo, CompanyName, FiscalYear) VALUES (1, 'Acme', 2023)");
            for (int i = 1; i <= 3000; ++i)
                run(*c, "INSERT INTO Customer (CustomerNo, CustomerName) VALUES (?, ?)",
                    {QString("C%1").arg(i, 4, 10, QChar('0')), QString("Customer number %1").arg(i)});
            c->commit(true);
            companyRows = column(*c, kCompanyRows);
            customerRows = column(*c, kCustomerRows);
            const qint64 root = column(*c, "SELECT rootpage FROM sqlite_master WHERE name = ?", {k.table})
                                    .value(0)
                                    .toLongLong();
            offset = (root - 1) * column(*c, "PRAGMA page_size").value(0).toLongLong() + 8;
        }
        overwriteBytes(company.filePath("company.DAT"), offset, QByteArray(512, k.garbage));

        auto c = openSqliteCompany(company.path());
        EXPECT_FALSE(c->verifyTable(k.table));
        c->begin();
        EXPECT_EQ(errorCode([&] { c->repairTable(k.table); }), SqlError) << "not inside a transaction";
        c->rollback();
        c->repairTable(QString(k.table) + ".DAT");
        EXPECT_TRUE(c->verifyTable(k.table));
        EXPECT_EQ(column(*c, "PRAGMA integrity_check"), QVariantList{"ok"});
        const bool companyDamaged = QString(k.table) == "Company";
        EXPECT_EQ(column(*c, kCompanyRows), companyDamaged ? QVariantList{QVariant()} : companyRows);
        EXPECT_EQ(column(*c, kCustomerRows), customerRows);
        run(*c, companyDamaged ? "INSERT INTO Company (CompanyNo, CompanyName) VALUES (1, 'Again')"
                               : "INSERT INTO Customer (CustomerNo) VALUES ('New')");
        EXPECT_EQ(column(*c, kCompanyRows), companyDamaged ? QVariantList{"1:Again"} : companyRows);
        EXPECT_EQ(column(*c, kCustomerRows),
                  companyDamaged ? customerRows : QVariantList{"3001/" + QString::number(3001 * 3002 / 2) + "/New"});
        EXPECT_EQ(c->tableNames(), QStringList({"Company", "Customer"}));
    }
}

namespace {

// Two tables of one shape, as the customer and vendor types.
TableDef typeDef(const QString& name) {
    TableDef d;
    d.name = name;
    d.add("TypeID", FieldType::AutoInc).str("TypeName", 30, true);
    d.primary({"TypeID"}).idx("TypeName1", {"TypeName"}, true, true);
    return d;
}

}  // namespace

TEST_F(SqliteRepair, DamagedTablesOfOneShapeGetNoRowsOfEachOther) {
    // Both roots are inner pages over 3000 rows; a damaged root leaves its leaves
    // to no b-tree, and a leaf of one table fits the other just as well.
    const QStringList tables{"CusType", "VendType"};
    struct Case {
        QStringList damaged;
        bool wholeFile;  // the repair of a damaged company file, else the repair of the first table
    };
    const Case cases[] = {
        {{"CusType"}, false}, {{"CusType", "VendType"}, true}, {{"CusType", "VendType"}, false}};
    for (const auto& [damaged, wholeFile] : cases) {
        SCOPED_TRACE((damaged.join(", ") + (wholeFile ? " in the whole file" : "")).toStdString());
        QTemporaryDir company;
        std::vector<qint64> offsets;
        {
            auto c = openSqliteCompany(company.path());
            for (const QString& table : tables)
                c->createTable(typeDef(table));
            c->begin();
            for (const QString& table : tables)
                for (int i = 1; i <= 3000; ++i)
                    run(*c, QString("INSERT INTO %1 (TypeName) VALUES (?)").arg(table),
                        {QString("%1 type %2").arg(table).arg(i)});
            c->commit(true);
            const qint64 pageSize = column(*c, "PRAGMA page_size").value(0).toLongLong();
            for (const QString& table : damaged) {
                const qint64 root = column(*c, "SELECT rootpage FROM sqlite_master WHERE name = ?", {table})
                                        .value(0)
                                        .toLongLong();
                offsets.push_back((root - 1) * pageSize + 8);
            }
        }
        for (const qint64 offset : offsets)
            overwriteBytes(company.filePath("company.DAT"), offset, QByteArray(512, '\x01'));

        if (wholeFile)
            Database::repairCompanyFolder(company.path());
        auto c = openSqliteCompany(company.path());
        if (!wholeFile)
            c->repairTable(damaged.front());
        EXPECT_EQ(column(*c, "PRAGMA integrity_check"), QVariantList{"ok"});
        for (const QString& table : tables) {
            SCOPED_TRACE(table.toStdString());
            EXPECT_TRUE(c->verifyTable(table));
            EXPECT_EQ(
                column(*c, QString("SELECT COUNT(*) FROM %1 WHERE TypeName NOT LIKE '%1 %'").arg(table)),
                QVariantList{0});
            if (damaged.size() == 1) {
                EXPECT_EQ(column(*c, QString("SELECT COUNT(*) FROM %1").arg(table)), QVariantList{3000});
            }
        }
    }
}

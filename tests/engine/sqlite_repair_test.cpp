// Repair of a table whose first page is damaged: the rows on its intact pages
// come back, the table is usable, the file passes the integrity check, and the
// other tables keep their rows.
#include "sqlite_test_company.h"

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

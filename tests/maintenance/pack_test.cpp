// Pack/Repair: every table in its order, the guard's refusals (another
// workstation, a visible window), the release of hidden windows, a damaged
// table brought back, an engine error that stops the run, and Cancel.
#include "engine/Table.h"
#include "engine/Transaction.h"
#include "maintenance/PackForm.h"
#include "maintenance/PackRun.h"
#include "support/company/TestCompany.h"
#include "ui/windows/WindowRegistry.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <QFile>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

namespace vorlix::maintenance {
namespace {

// Runs Pack/Repair on a test company, mostly through the OK handler of its dialog, and judges the
// run by the bar, the logged messages and the tables afterwards. PackCompany opens the Company
// table first, as the tests also check that it is open again after a run, a refusal or an error.
// The bar's position tells the outcomes apart: 0 for a refusal, 1 for an error during repair and
// 57 for a full run. That total matches the progress calls of PackRun, one with an empty name and
// then one for each of the 56 tables.
struct PackCompany {
    explicit PackCompany(engine::Backend backend = engine::Backend::SQLite) : company(backend) {
        company.context().tblCompany().open();
    }
    // Runs the dialog's OK and answers the bar's position.
    int pack() {
        TfrmPack dialog;
        ui::windowRegistry().add(&dialog);
        dialog.btnOKClick();
        // The dialog is accepted after a refusal or an engine error too, so the result alone does
        // not tell whether the tables were packed.
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        maximum = dialog.ProgressBar1->maximum();
        return std::max(dialog.ProgressBar1->value(), 0);  // -1 until the job starts
    }
    // Filled by pack() from the bar of its latest run, because the dialog is gone when the caller
    // looks.
    int maximum = 0;
    bool companyOpen() { return company.context().tblCompany().active(); }
    test::TestCompany company;
};

// Adds customers with ids 1 to count in one transaction, so it expects a table without those ids.
// The numbers are padded to four digits: 7 becomes "C0007".
void addCustomers(engine::Database& db, int count) {
    engine::Transaction tx(db, {"Customer"});
    engine::Table customers(db, "Customer");
    customers.open();
    for (int i = 1; i <= count; ++i) {
        customers.append();
        customers.fieldByName("CustomerID").setValue(i);
        customers.fieldByName("CustomerNo").setValue(QString("C%1").arg(i, 4, 10, QChar('0')));
        customers.fieldByName("CustomerName").setValue(QString("Customer number %1").arg(i));
        customers.post();
    }
    tx.commit();
}

int rowCount(engine::Database& db, const QString& table) {
    engine::Table t(db, table);
    t.open();
    return t.recordCount();
}

TEST(PackRun, EveryTableOnceInItsOrder) {
    PackCompany pack;
    QStringList all = pack.company.db().tableNames();
    QStringList order = PackRun::tables();
    EXPECT_EQ(order.size(), 56);
    EXPECT_EQ(order.first(), "JVDet.DAT");
    EXPECT_EQ(order.mid(54), QStringList({"Logo.DAT", "VendGLAC.DAT"}));
    // Cuts ".DAT" so that the names can be compared with those of the database. Only this copy
    // changes; the last check asks PackRun::tables() again.
    for (QString& name : order)
        name.chop(4);
    all.sort(Qt::CaseInsensitive);
    QStringList sorted = order;
    sorted.sort(Qt::CaseInsensitive);
    // Comparing the sorted lists shows both that no table is missing and that none comes twice.
    // Case is levelled because the two sources need not spell a name alike.
    EXPECT_EQ(sorted.join(",").toLower(), all.join(",").toLower());

    QStringList done;
    PackRun(pack.company.db()).run([&](const QString& table) { done << table; });
    EXPECT_EQ(done, QStringList({""}) + PackRun::tables());
}

class Pack : public ::testing::TestWithParam<engine::Backend> {};

TEST_P(Pack, CleanCompanyKeepsItsRowsAndTheBarEndsFull) {
    PackCompany pack(GetParam());
    addCustomers(pack.company.db(), 20);
    EXPECT_EQ(pack.pack(), 57);
    EXPECT_EQ(pack.maximum, 57);
    EXPECT_TRUE(pack.company.dialogs().log().isEmpty())
        << pack.company.dialogs().log().join("\n").toStdString();
    EXPECT_TRUE(pack.companyOpen());
    EXPECT_EQ(rowCount(pack.company.db(), "Customer"), 20);
}

TEST_P(Pack, AnotherWorkstationHoldingTheCompanyRefusesIt) {
    PackCompany pack(GetParam());
    // A second connection keeps the Company table open during the run, which stops the pack from
    // having the company to itself. The refusal must also leave this workstation as it was, with
    // the table open and not exclusive.
    engine::Table elsewhere(pack.company.server().openAnother(), "Company");
    elsewhere.open();
    EXPECT_EQ(pack.pack(), 0);
    EXPECT_EQ(pack.company.dialogs().log(), QStringList({"error: No one else can be using Vorlix Contable"}));
    EXPECT_TRUE(pack.companyOpen());
    EXPECT_FALSE(pack.company.context().tblCompany().exclusive);
}

VORLIX_BOTH_BACKENDS(Pack);

TEST(PackGuard, VisibleWindowRefusesAndHiddenOnesAreReleased) {
    PackCompany pack;
    // The windows are created with new and have no parent, because the pack deletes hidden ones. A
    // QPointer turns null when its window is deleted, which is how the checks below see a release.
    auto addWindow = [](const QString& name) {
        auto* window = new QWidget;
        window->setObjectName(name);
        ui::windowRegistry().add(window);
        return QPointer<QWidget>(window);
    };
    QPointer<QWidget> calendar = addWindow("frmCalendar");
    QPointer<QWidget> customers = addWindow("frmCustomers");
    QPointer<QWidget> vendors = addWindow("frmVendors");  // newer: visited first
    customers->show();
    EXPECT_EQ(pack.pack(), 0);
    EXPECT_EQ(pack.company.dialogs().log(),
              QStringList({"error: All forms must be closed before running this option"}));
    EXPECT_TRUE(pack.companyOpen());
    // Windows are visited from the newest, so the hidden vendors window was already released when
    // the visible customers window stopped the run. A refusal therefore does not bring released
    // windows back.
    EXPECT_TRUE(vendors.isNull());
    ASSERT_FALSE(customers.isNull());

    customers->hide();
    pack.company.dialogs().clearLog();
    EXPECT_EQ(pack.pack(), 57);
    EXPECT_TRUE(pack.company.dialogs().log().isEmpty());
    EXPECT_TRUE(customers.isNull());
    EXPECT_EQ(ui::windowRegistry().find("frmCustomers"), nullptr);
    // The calendar stays although it is hidden during both runs, so the test has to delete it
    // itself.
    EXPECT_FALSE(calendar.isNull());
    delete calendar.data();
}

// The 3000 customers make the table large enough for its root to be an inner page, which the
// damage below relies on. The single account shows that an undamaged table keeps its row.
TEST(PackRepair, DamagedTableComesBackWithTheRowsThatCanBeRead) {
    PackCompany pack;
    engine::Database& db = pack.company.db();
    addCustomers(db, 3000);
    {
        engine::Table accounts(db, "GLAccnt");
        accounts.open();
        accounts.insert();
        accounts.fieldByName("GLAccountID").setValue(1);
        accounts.fieldByName("GLAccount").setValue("1000");
        accounts.fieldByName("AccountName").setValue("Cash");
        accounts.fieldByName("AccountType").setValue(1);
        accounts.post();
    }
    // The table and the database are closed before the file is touched, so that the rows are in
    // the file and the damage is read from it on reopening.
    pack.company.context().tblCompany().close();
    db.close();

    // The root of Customer is an inner page over intact leaves, as a torn write leaves it.
    const QString file = pack.company.directory() + "/company.DAT";
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    // Pages count from 1, so a page starts at (rootpage - 1) * page_size; with root page 5 and
    // pages of 4096 bytes the offset is 4 * 4096 + 8 = 16392. The 8 skips the start of the page
    // header, so the page still says it is an inner one while its child pointers are overwritten.
    sqlite3_prepare_v2(
        raw,
        "SELECT (rootpage - 1) * (SELECT page_size FROM pragma_page_size) + 8 FROM sqlite_master "
        "WHERE name = 'Customer'",
        -1, &statement, nullptr);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    const qint64 offset = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    sqlite3_close(raw);
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek(offset));
        f.write(QByteArray(512, '\x01'));
    }
    db.open();
    pack.company.context().tblCompany().open();
    // Proves that the damage took hold; otherwise the checks after the pack could pass without any
    // repair.
    EXPECT_FALSE(db.verifyTable("Customer"));

    EXPECT_EQ(pack.pack(), 57);
    EXPECT_TRUE(pack.company.dialogs().log().isEmpty())
        << pack.company.dialogs().log().join("\n").toStdString();
    EXPECT_TRUE(db.verifyTable("Customer"));
    EXPECT_EQ(rowCount(db, "Customer"), 3000);
    EXPECT_EQ(rowCount(db, "GLAccnt"), 1);
    engine::Table customers(db, "Customer");
    customers.open();
    // A repaired table must also accept new rows, not just give back the old ones.
    customers.append();
    customers.fieldByName("CustomerID").setValue(3001);
    customers.fieldByName("CustomerNo").setValue("New");
    customers.post();
    EXPECT_EQ(customers.recordCount(), 3001);
}

TEST(PackErrors, EngineErrorStopsTheRestAndTheCompanyOpensAgain) {
    PackCompany pack;
    // The pack still expects IHist in its list, so the missing table makes the engine fail
    // partway.
    pack.company.db().dropTable("IHist");
    const int position = pack.pack();
    EXPECT_EQ(position, 1);  // every repair runs before the first optimise
    ASSERT_EQ(pack.company.dialogs().log().size(), 1);
    EXPECT_TRUE(pack.company.dialogs().lastLine().startsWith("error: "))
        << pack.company.dialogs().lastLine().toStdString();
    EXPECT_TRUE(pack.companyOpen());
}

TEST(PackDialog, CancelChangesNothing) {
    PackCompany pack;
    TfrmPack dialog;
    dialog.btnCancel->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.windowTitle(), "Pack/Repair Tables");
    // The bar may stand at -1 or 0 before a job starts, so the check accepts both.
    EXPECT_LT(dialog.ProgressBar1->value(), 1);
    EXPECT_TRUE(pack.company.dialogs().log().isEmpty());
    EXPECT_TRUE(pack.companyOpen());
}

}  // namespace
}  // namespace vorlix::maintenance

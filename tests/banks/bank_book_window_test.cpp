// The bank book window: its bank choice from the menu and the banks list, the
// grid it fills, and Source and JV on a row.
#include "bank_ledger_fixture.h"
#include "banks/BankCombo.h"
#include "banks/BankRegistration.h"
#include "banks/book/BankBookForm.h"
#include "engine/Transaction.h"
#include "ledger/vouchers/entry/JVForm.h"
#include "ledger/vouchers/posting/JVPosting.h"
#include "ledger/vouchers/posting/UnpostedVoucherWriter.h"
#include "shell/mainwindow/ModuleCommands.h"
#include "support/company/ScopedOpener.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace vorlix::banks {
namespace {

using OpenResult = ui::WindowRegistry::OpenResult;
using test::BankLedgerTest;
using test::ScopedOpener;

class BankBookWindow : public BankLedgerTest {
  protected:
    // Bank 1 posts to ledger account 1, the default account of addLine, so the lines a test adds
    // appear in this bank's book.
    BankBookWindow() {
        addBank(1, "Main", 1);
        registerBanks();
    }
    ~BankBookWindow() override {
        // windows() returns a list of its own, so deleting a window does not disturb the loop.
        // This destructor runs before those of the base fixtures, so the windows go while the test
        // company still exists.
        for (QWidget* w : ui::windowRegistry().windows())
            delete w;
        QApplication::processEvents();
    }
    TfrmBankBook* book() { return qobject_cast<TfrmBankBook*>(ui::windowRegistry().find("frmBankBook")); }
    // The oldest voucher window on screen. The registry keeps a window until it is destroyed, so
    // one that was closed but still exists has to be passed over by its visibility.
    static ledger::TfrmJV* openVoucher() {
        for (QWidget* w : ui::windowRegistry().windows())
            if (auto* jv = qobject_cast<ledger::TfrmJV*>(w); jv && jv->isVisible())
                return jv;
        return nullptr;
    }
    QStringList gridRow(int r) {
        QStringList cells;
        for (int c = 0; c < book()->StringGrid1->columnCount(); ++c) {
            // A cell that was never filled has no item; it reads as empty text, so a blank row can
            // be compared like any other.
            const QTableWidgetItem* item = book()->StringGrid1->item(r, c);
            cells << (item ? item->text() : QString());
        }
        return cells;
    }
};

TEST_P(BankBookWindow, OpenerShowsTheBanksLastLinesWithTheLastSelected) {
    // One line a day from 1 January, two more than the grid shows. The first row is therefore the
    // third line, 3 January, with a balance of 3 x -1.50 = -4.50; the last is 29 October with 302
    // x -1.50 = -453.00. Negative amounts appear in parentheses.
    for (int i = 0; i < 302; ++i)
        addLine({QDate(2021, 1, 1).addDays(i), "-1.5"});
    ASSERT_EQ(ui::windowRegistry().openDocument("BankBook", 1), OpenResult::Shown);
    TfrmBankBook* window = book();
    ASSERT_TRUE(window && window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Bank Book");
    EXPECT_EQ(window->findChild<QPushButton*>("btnJV")->text(), "Asiento");
    EXPECT_EQ(window->StringGrid1->rowCount(), 300);
    EXPECT_EQ(window->StringGrid1->currentRow(), 299);
    EXPECT_EQ(gridRow(0), QStringList({"03 Jan 2021", "", "Line", "(1.50)", "(4.50)"}));
    EXPECT_EQ(gridRow(299), QStringList({"29 Oct 2021", "", "Line", "(1.50)", "(453.00)"}));
}

TEST_P(BankBookWindow, WithoutDefaultCurrencyTheMenuOpensNoBankAndAnEmptyGrid) {
    addLine({QDate(2021, 3, 5), "10"});
    // A Null default currency leaves no default bank to choose, although bank 1 exists and has a
    // line.
    setDefaultCurrency(QVariant());
    shell::runModuleCommand(*shell::findModuleCommand("mnuBankBookClick"));
    TfrmBankBook* window = book();
    ASSERT_TRUE(window && window->isVisible());
    EXPECT_EQ(window->cboBank->bankID(), 0);
    // An empty book keeps one blank row instead of none.
    EXPECT_EQ(window->StringGrid1->rowCount(), 1);
    EXPECT_EQ(gridRow(0), QStringList({"", "", "", "", ""}));
    company.context().tblCompany().edit();
    company.context().tblCompany().fieldByName("DefaultCurrencyID").setValue(1);
    company.context().tblCompany().post();
    // `window` is not fetched again: the command has to fill the window already open, which now
    // finds a default bank.
    shell::runModuleCommand(*shell::findModuleCommand("mnuBankBookClick"));
    EXPECT_EQ(window->cboBank->currentText(), "Main");
    EXPECT_EQ(gridRow(0)[3], "10.00");
    // Clears the choice first, so that "Main" below can come only from opening with id 0.
    window->SetBankID(0);
    ASSERT_EQ(ui::windowRegistry().openDocument("BankBook", 0), OpenResult::Shown);  // the default bank again
    EXPECT_EQ(window->cboBank->currentText(), "Main");
}

TEST_P(BankBookWindow, SourceAndJVOfARow) {
    // Voucher 7 exists for the second line; the third line names voucher 9, which has no row. The
    // dates rise, so the lines are grid rows 0, 1 and 2 in the order added.
    addVoucher(7, 2021, 3, 1003, 875);
    addLine(
        {QDate(2021, 3, 1), "-20", "AP", "Inv", "AP Invoice: 0000000042 paper", 4, {}, 2021, 3, 1, {}, 42});
    addLine({QDate(2021, 3, 2), "875", "GL", "JV", "Transfer", {}, {}, 2021, 3, 1, 7, {}, 1003});
    addLine({QDate(2021, 3, 3), "5", "GL", "JV", "Gone", {}, {}, 2021, 3, 1, 9, {}, 1004});
    insert("Vendor", {{"VendorID", 4}, {"VendorNo", "V04"}, {"VendorName", "Paper Co"}});
    // Only id 42 answers NotFound, so the message below also proves that the row's invoice id
    // reached the opener.
    ScopedOpener purged("APInvoice",
                        [](qint64 id) { return id == 42 ? OpenResult::NotFound : OpenResult::Shown; });
    ASSERT_EQ(ui::windowRegistry().openDocument("BankBook", 1), OpenResult::Shown);
    TfrmBankBook* window = book();

    window->StringGrid1->setCurrentCell(0, 0);
    window->mnuSourceClick();
    EXPECT_EQ(company.dialogs().lastLine(),
              "information: Source not found for 'Paper Co (V04)'...\nIt may have been purged.");

    window->StringGrid1->setCurrentCell(1, 0);
    window->mnuJVClick();
    ledger::TfrmJV* jv = openVoucher();
    ASSERT_TRUE(jv);
    EXPECT_EQ(jv->findChild<QLabel*>("lblTotals")->text(), "Debits: 875.00   Credits: 875.00CR");
    // Closes this voucher so that the final check can find only a window opened by the last row.
    jv->btnCancelClick();

    window->StringGrid1->setCurrentCell(2, 0);
    window->mnuSourceClick();  // Source of a "GL" row is its voucher
    EXPECT_EQ(company.dialogs().lastLine(),
              "information: JV '1004' not found...\nIt may have been deleted or purged.");
    EXPECT_EQ(openVoucher(), nullptr);
}

// Voucher ids start at 0, as the voucher window's own numbering does: the first
// voucher of a fresh company opens from the drill-downs and unposts like any other.
TEST_P(BankBookWindow, AFreshCompanysFirstPostedVoucherHasIdZeroAndOpensAndUnposts) {
    setDefaultCurrency(1);
    {
        // The block ends the life of the writer, the transaction and the exclusively opened
        // control table before the posting locks its tables.
        engine::Table jvCtl(db(), "JVCtl");
        ledger::openJVControlExclusively(jvCtl);
        engine::Transaction transaction(db(), {"JV", "JVDet", "JVCtl"});
        ledger::UnpostedVoucherWriter writer(db(), jvCtl);
        ledger::Voucher payment{.period = {2021, 3}, .source = "AP", .transType = "Chq",
                                .description = "AP Payment", .transDate = QDate(2021, 3, 4)};
        // Two lines that balance: -50 on account 1, the bank's, and 50 on account 2.
        const ledger::JVNumbers numbers = writer.write(
            payment, {{1, {1, {}, {}, {}, engine::Currency::fromDouble(-50), {}}},
                      {2, {2, {}, {}, {}, engine::Currency::fromDouble(50), {}}}});
        // Comes before the commit, so that whatever the writer still holds is written within the
        // transaction.
        writer.flush();
        transaction.commit();
        EXPECT_EQ(numbers.jvid, 0);
        EXPECT_EQ(numbers.jvNumber, 1001);
    }
    ledger::JVPosting posting(db());
    ASSERT_TRUE(posting.lockTables());
    EXPECT_EQ(posting.postAll(), 1);
    posting.unlockTables();
    // Both posted lines carry voucher id 0, which here is a real id and must not be taken for "no
    // voucher".
    EXPECT_EQ(rows("SELECT JVID, GLAccountID FROM GLHist ORDER BY GLAccountID"), (QStringList{"0 1", "0 2"}));

    ASSERT_EQ(ui::windowRegistry().openDocument("BankBook", 1), OpenResult::Shown);
    // Account 1 received one of the two lines, so the book has a single row.
    book()->StringGrid1->setCurrentCell(0, 0);
    book()->mnuJVClick();
    ledger::TfrmJV* jv = openVoucher();
    ASSERT_TRUE(jv);
    EXPECT_EQ(jv->tblJV().fieldByName("JVID").asInteger(), 0);
    EXPECT_EQ(jv->findChild<QLabel*>("lblTotals")->text(), "Debits: 50.00   Credits: 50.00CR");

    // Set before the click, because the question is asked while btnUnpostClick runs.
    company.dialogs().answer(ui::Answer::Yes);
    jv->btnUnpostClick();
    EXPECT_EQ(company.dialogs().lastLine(), "yesNo: Unpost this JV?");
    // Unposting removes the ledger lines but keeps the voucher, now marked as not posted.
    EXPECT_EQ(count("SELECT COUNT(*) FROM GLHist"), 0);
    EXPECT_EQ(rows("SELECT JVID, Posted FROM JV"), QStringList{"0 False"});
}

VORLIX_BOTH_BACKENDS(BankBookWindow);

}  // namespace
}  // namespace vorlix::banks

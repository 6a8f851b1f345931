// The receipts list, offscreen: newest first with its looked-up columns,
// exact find, delete of unposted receipts only, the closing offer to post,
// and the vendor list's opener.
#include "receipt_fixture.h"

#include "inventory/receipts/InvReceiptsFilterForm.h"
#include "inventory/receipts/InvReceiptsFindForm.h"
#include "inventory/receipts/InvReceiptsForm.h"
#include "inventory/receipts/InvReceiptsPostForm.h"
#include "inventory/receipts/ReceiptsRegistration.h"
#include "ui/controls/DBGrid.h"
#include "ui/windows/WindowRegistry.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QLineEdit>
#include <QPointer>

namespace vorlix::inventory {
namespace {

// Runs the receipts list with its find, filter and posting dialogs over two receipts: number 12,
// posted and invoiced for vendor 1, and number 13, unposted with one line for vendor 2. Most menu
// actions work on the current row, so the tests first move the list with findReceipt or first and
// then look at what is enabled, opened or deleted. Openers are replaced in the shared window
// registry to catch the id passed on, and dialog answers are queued before the action that asks.
class ReceiptsListTest : public test::ReceiptTest {
  protected:
    ReceiptsListTest() {
        addWarehouse(1, "Main");
        addVendor(1);
        addVendor(2);
        addReceipt(1, "12", 1, 1, "P1", true);
        addReceipt(2, "13", 2, 1);
        addReceiptLine(2, 1, 10, 1, 1);
        // Only the date changes; the period in the row stays 3/2024.
        execute("UPDATE IReceipt SET ReceiptDate = '2024-03-20' WHERE ReceiptID = 2");
        insert("APInv", {{"APInvoiceID", 7},
                         {"VendorID", 1},
                         {"InvoiceNo", "INV-7"},
                         {"ReceiptID", 1},
                         {"Posted", false}});
    }
    void execute(const QString& sql) {
        engine::Query q(db());
        q.setSql(sql);
        q.execSql();
    }
    // Reads the displayed texts, so Posted gives Yes or No, and a missing invoice leaves a blank
    // at the end. The walk ends at eof, so a test that needs a certain current row must move there
    // afterwards.
    static QStringList shown(TfrmInvReceipts& list) {
        QStringList out;
        for (list.tblIReceipt.first(); !list.tblIReceipt.eof(); list.tblIReceipt.next()) {
            QStringList f;
            for (const char* name :
                 {"ReceiptNo", "VendorNo", "Warehouse", "Periodppyyyy", "Posted", "InvoiceNo"})
                f << list.tblIReceipt.fieldByName(name).text();
            out << f.join(' ');
        }
        return out;
    }
};

TEST_P(ReceiptsListTest, ShowsNewestFirstAndFindsExactNumbersOnly) {
    TfrmInvReceipts list;
    list.show();
    EXPECT_EQ(shown(list), (QStringList{"13 V2 Main 3/2024 No ", "12 V1 Main 3/2024 Yes INV-7"}));
    TfrmInvReceiptsFind* find = list.findDialog();
    find->show();
    // Numbers are compared as text: 00012 does not find 12, and the dialog stays open for another
    // try.
    find->editReceiptNo->setText("00012");
    find->btnOKClick();
    EXPECT_EQ(company.dialogs().lastLine(), "error: Receipt '00012' not found");
    EXPECT_TRUE(find->isVisible());
    find->editReceiptNo->setText("12");
    find->btnOKClick();
    EXPECT_FALSE(find->isVisible());
    // A successful find also empties the edit for the next search.
    EXPECT_TRUE(find->editReceiptNo->text().isEmpty());
    EXPECT_EQ(list.tblIReceipt.fieldByName("ReceiptNo").asString(), "12");

    // Receipt 12 has its invoice, so it can be opened but not created. Moving to 13 turns both
    // around.
    EXPECT_TRUE(list.mnuInvoice->isEnabled());
    EXPECT_FALSE(list.mnuCreateInvoice->isEnabled());
    list.tblIReceipt.first();
    EXPECT_FALSE(list.mnuInvoice->isEnabled());
    EXPECT_TRUE(list.mnuCreateInvoice->isEnabled());

    list.DBGrid1TitleClick(1);  // "Receipt no.": sorts once the click has ended
    // Runs the sort that the click has left for later; without it the old order would still be
    // read.
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(list).first().left(2), "12");
    EXPECT_TRUE(list.findChild<QAction*>("mnuSortReceiptNo")->isChecked());
    const auto boldTitle = [&](int column) {
        return list.DBGrid1->model()->headerData(column, Qt::Horizontal, Qt::FontRole).value<QFont>().bold();
    };
    EXPECT_TRUE(boldTitle(1));
    // Bold marks the sorted column, so the first column must not keep it.
    EXPECT_FALSE(boldTitle(0));
}

TEST_P(ReceiptsListTest, TheFilterDialogQuotesThePurchaseOrderAndCancelPutsBackWhatItShowed) {
    // The doubled quote is SQL escaping; the stored value is A'7.
    execute("UPDATE IReceipt SET PurchaseOrderNo = 'A''7' WHERE ReceiptID = 2");
    TfrmInvReceipts list;
    list.show();
    TfrmInvReceiptsFilter* filter = list.filterDialog();
    filter->show();
    filter->editPurchaseOrderNo->setText("A'7");
    filter->selectWarehouse(1);
    filter->btnOKClick();
    // The quote is doubled again in the filter, and no vendor was chosen, so that condition is
    // absent.
    EXPECT_EQ(list.tblIReceipt.filter(), "(WarehouseID = 1) AND (PurchaseOrderNo = 'A''7')");
    EXPECT_TRUE(list.mnuFilter->isChecked());
    EXPECT_EQ(shown(list), QStringList{"13 V2 Main 3/2024 No "});

    filter->show();
    filter->editPurchaseOrderNo->setText("zzz");
    filter->btnCancelClick();
    // Cancel returns to the values last applied with OK, not to empty fields.
    EXPECT_EQ(filter->editPurchaseOrderNo->text(), "A'7");
    // Reset only clears the dialog's fields; the OK after it takes the filter off the list.
    filter->btnResetClick();
    filter->btnOKClick();
    EXPECT_FALSE(list.mnuFilter->isChecked());
    EXPECT_EQ(shown(list).size(), 2);
}

TEST_P(ReceiptsListTest, PhoneAndEmailFollowTheVendorAndVendorOpensIt) {
    execute("UPDATE Vendor SET Phone = '555-0101', EMail = 'a@b.example' WHERE VendorID = 2");
    qint64 opened = 0;
    // Registering returns the opener that was there before. It is put back at the end, because
    // this lambda refers to a local of the test.
    const auto previous = ui::windowRegistry().registerOpener("Vendor", [&](qint64 id) {
        opened = id;
        return ui::WindowRegistry::OpenResult::Shown;
    });
    TfrmInvReceipts list;
    list.show();
    EXPECT_TRUE(list.popPhone->isEnabled());  // receipt 13 of vendor 2
    EXPECT_TRUE(list.popEMail->isEnabled());
    list.mnuVendorClick();
    EXPECT_EQ(opened, 2);
    // Vendor 1 was given no phone or address, so moving to its receipt must switch both entries
    // off.
    ASSERT_TRUE(list.findReceipt("12"));
    EXPECT_FALSE(list.popPhone->isEnabled());
    EXPECT_FALSE(list.popEMail->isEnabled());
    ui::windowRegistry().registerOpener("Vendor", previous);
}

TEST_P(ReceiptsListTest, CreateInvoiceAsksThePayablesOpenerForTheCurrentReceipt) {
    qint64 asked = 0;
    const auto previous = ui::windowRegistry().registerOpener("APInvoiceFromReceipt", [&](qint64 id) {
        asked = id;
        return ui::WindowRegistry::OpenResult::Shown;
    });
    TfrmInvReceipts list;
    list.show();
    list.mnuCreateInvoiceClick();
    // The opener gets the receipt's id 2, not its number 13.
    EXPECT_EQ(asked, 2);
    // Set back to 0 so that a second call would show.
    asked = 0;
    ASSERT_TRUE(list.findReceipt("12"));
    list.mnuCreateInvoiceClick();  // it has its invoice already
    EXPECT_EQ(asked, 0);
    ui::windowRegistry().registerOpener("APInvoiceFromReceipt", previous);
}

TEST_P(ReceiptsListTest, DeletesUnpostedReceiptsWithTheirLinesOnly) {
    TfrmInvReceipts list;
    list.show();
    // One answer for the notice about the posted receipt, one for the question before deleting the
    // other.
    company.dialogs().answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    ASSERT_TRUE(list.findReceipt("12"));
    list.mnuDeleteClick();
    EXPECT_TRUE(company.dialogs().lastLine().startsWith("information: Posted receipts cannot be deleted..."));
    ASSERT_TRUE(list.findReceipt("13"));
    list.mnuDeleteClick();
    EXPECT_EQ(count("SELECT COUNT(*) FROM IReceipt"), 1);
    // The only line belonged to receipt 13, so none may be left behind.
    EXPECT_EQ(count("SELECT COUNT(*) FROM IRecDet"), 0);
}

TEST_P(ReceiptsListTest, ClosingOffersPostingAndAbortKeepsTheListOpen) {
    TfrmInvReceipts list;
    list.show();
    // A bare widget with the entry window's object name is enough, since the check for open
    // windows goes by that name.
    QWidget entry;
    entry.setObjectName("frmInvReceipt");
    ui::windowRegistry().add(&entry);
    // Acts as the user clicking OK in the posting dialog that closing the list brings up.
    company.dialogs().modalActing([](QDialog& d) { static_cast<TfrmInvReceiptsPost&>(d).btnOKClick(); });
    list.close();
    EXPECT_TRUE(list.isVisible());  // Abort: an entry window is open

    company.dialogs().modal(QDialog::Rejected);  // Cancel hides the list, posting nothing
    list.close();
    EXPECT_FALSE(list.isVisible());
    // Receipt 13 is still unposted after both attempts to close.
    EXPECT_EQ(count("SELECT COUNT(*) FROM IReceipt WHERE Posted = false"), 1);
}

TEST_P(ReceiptsListTest, TheVendorListOpensTheReceiptsOfOneVendor) {
    registerReceipts();
    EXPECT_EQ(ui::windowRegistry().openDocument("VendorReceipts", 2), ui::WindowRegistry::OpenResult::Shown);
    QPointer<TfrmInvReceipts> list =
        qobject_cast<TfrmInvReceipts*>(ui::windowRegistry().find("frmInvReceipts"));
    ASSERT_TRUE(list);
    // The opener filters by vendor id, which leaves receipt 13 alone in the list.
    EXPECT_EQ(list->tblIReceipt.filter(), "(VendorID = 2)");
    EXPECT_TRUE(list->mnuFilter->isChecked());
    EXPECT_EQ(shown(*list), QStringList{"13 V2 Main 3/2024 No "});
    // The filter dialog is filled in too, so opening it shows the filter in force and OK would
    // keep it.
    EXPECT_EQ(list->filterDialog()->SelectedVendorID, 2);
    EXPECT_EQ(list->filterDialog()->editVendor->text(), "Vendor");
    // The opener created this window, so no local object ends its life here.
    delete list.data();
}

INSTANTIATE_TEST_SUITE_P(Backends, ReceiptsListTest,
                         ::testing::Values(engine::Backend::SQLite, engine::Backend::PostgreSQL),
                         [](const auto& info) {
                             return info.param == engine::Backend::SQLite ? "SQLite" : "PostgreSQL";
                         });

}  // namespace
}  // namespace vorlix::inventory

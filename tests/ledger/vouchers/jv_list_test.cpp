// The JV list window: its calculated columns, filter caption, sort orders and
// the Delete command (one transaction over the voucher and its lines).
#include "../jv_list_fixture.h"

#include "ledger/vouchers/list/JVListRegistration.h"
#include "ledger/vouchers/list/JVListSource.h"
#include "ledger/vouchers/list/JVsFilterForm.h"
#include "ledger/vouchers/list/JVsForm.h"
#include "shell/mainwindow/ModuleCommands.h"
#include "ui/controls/DBGrid.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QToolButton>

namespace vorlix::ledger {
namespace {

using test::JVListFixture;
using test::VoucherRow;

// Checks the list from its text helpers up to its commands. The window tests start from four
// stored vouchers in three periods, drive the window through its click handlers, and read results
// back from the grid model, the table, the dialog log or SQL counts. Commands act on the table's
// current row, so tests locate a voucher by JVID first; voucher numbers repeat between periods.
// Dialog answers and handlers are queued before the click that uses them, because the dialog runs
// inside that click.
TEST(JVListSource, SourceColumnNamesEachKindOfVoucher) {
    const struct {
        const char* source;
        const char* transType;
        const char* shown;
    } cases[] = {
        {"AP", "Chq", "AP Pmt"}, {"AP", "Inv", "AP Inv"}, {"AR", "Inv", "AR Inv"}, {"AR", "Pmt", "AR Pmt"},
        {"GL", "JV", "GL JV"},   {"GL", "JVR", "GL JVR"}, {"IN", "Adj", "IN Adj"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sourceTypeText(c.source, c.transType), c.shown) << c.source << " " << c.transType;
    EXPECT_EQ(periodYearText(12, 2024), "12/2024");
    EXPECT_EQ(periodYearText(3, 2024), "3/2024");
    // The order of day and month follows the given format, while the month itself is spelled as a
    // short name.
    EXPECT_EQ(listDateFormat("MM/dd/yyyy"), "MMM d, yyyy");
    EXPECT_EQ(listDateFormat("dd/MM/yyyy"), "dd MMM yyyy");
}

class JVListWindow : public ::testing::Test, public JVListFixture {
protected:
    void SetUp() override {
        addVoucher({1, 2024, 12, 1001, "AP", "Chq", {2024, 12, 3}, "Vendor payment", 40});
        addVoucher({2, 2024, 11, 1001, "GL", "JV", {2024, 11, 30}, "Depreciation", 75, true});
        // Voucher 3 is the one that may be deleted: source GL and not posted. Its two lines of 20
        // and -20 let the tests see whether lines follow the voucher. Voucher 2 fails on being
        // posted, 1 and 4 on their source.
        addVoucher({3, 2024, 11, 1002, "GL", "JV", {2024, 11, 2}, "Accrual", 20});
        addLine(3, 1, 5000, 20);
        addLine(3, 2, 2000, -20);
        addVoucher({4, 2024, 10, 1001, "AP", "Inv", {2024, 10, 1}, "Vendor invoice", 60});
        list = std::make_unique<TfrmJVs>();
    }
    void TearDown() override {
        list.reset();
    }
    QString cell(int row, int column) {
        return list->DBGrid1->model()->index(row, column).data().toString();
    }
    bool locate(qint64 jvid) { return list->tblJV.locate({"JVID"}, {jvid}); }

    std::unique_ptr<TfrmJVs> list;
};

TEST_F(JVListWindow, ShowsPeriodSourceAndFlagsNewestPeriodFirst) {
    EXPECT_EQ(cell(0, 0), "12/2024");
    EXPECT_EQ(cell(0, 2), "AP Pmt");
    EXPECT_EQ(cell(0, 7), "No");
    // Within 11/2024 the higher number comes first, so row 1 is 1002 and row 2 is the posted 1001.
    EXPECT_EQ(cell(1, 1), "1002");
    EXPECT_EQ(cell(2, 7), "Yes");
    EXPECT_EQ(list->DBGrid1->model()->headerData(1, Qt::Horizontal).toString(), "Asiento");
}

TEST_F(JVListWindow, CaptionEndsFilteredWhileAFilterApplies) {
    // A child widget does not count as visible while its window is hidden, so the list has to be
    // shown for the check on imgFilterOff.
    list->show();
    EXPECT_EQ(list->windowTitle(), "Journal Vouchers");
    company.dialogs().modal(QDialog::Accepted, [](QDialog& d) {
        auto& filter = static_cast<TfrmJVsFilter&>(d);
        filter.cboSource->setCurrentIndex(0);  // AP invoices
        filter.optPostedNo->setChecked(true);
        filter.btnOKClick();
    });
    list->mnuFilterClick();
    // One choice in the source box, AP invoices, gives two conditions, since the source alone
    // would let AP payments through.
    EXPECT_EQ(list->tblJV.filter(), "(Source = 'AP') AND (TransType = 'Inv') AND (Posted = false)");
    EXPECT_EQ(list->windowTitle(), "Journal Vouchers (Filtered)");
    EXPECT_TRUE(list->mnuFilter->isChecked());
    EXPECT_TRUE(list->imgFilterOff->isVisible());
    EXPECT_EQ(list->tblJV.recordCount(), 1);

    list->imgFilterOffClick();
    EXPECT_EQ(list->windowTitle(), "Journal Vouchers");
    EXPECT_FALSE(list->tblJV.filtered());
    EXPECT_FALSE(list->mnuFilter->isChecked());
    EXPECT_EQ(list->tblJV.recordCount(), 4);
    list->hide();
}

TEST_F(JVListWindow, TheMainMenuBringsTheListBackUnfilteredAndReadAgain) {
    registerJVListWindows();
    const shell::ModuleCommand& jvs = *shell::findModuleCommand("mnuJVsClick");
    shell::runModuleCommand(jvs);
    // The window made by the menu command is found by name and owned by the test from here on,
    // which deletes it at the end.
    std::unique_ptr<TfrmJVs> shown(qobject_cast<TfrmJVs*>(ui::windowRegistry().find("frmJVs")));
    ASSERT_TRUE(shown && shown->isVisible());
    company.dialogs().modal(QDialog::Accepted, [](QDialog& d) {
        auto& filter = static_cast<TfrmJVsFilter&>(d);
        filter.optPostedNo->setChecked(true);
        filter.btnOKClick();
    });
    shown->mnuFilterClick();
    ASSERT_EQ(shown->tblJV.recordCount(), 3);
    // Posted, and added without the window knowing, so it shows only if the second menu call both
    // drops the filter and reads the table again.
    addVoucher({5, 2025, 1, 1001, "GL", "JV", {2025, 1, 9}, "Opening", 10, true});

    shell::runModuleCommand(jvs);
    EXPECT_FALSE(shown->tblJV.filtered());
    EXPECT_FALSE(shown->mnuFilter->isChecked());
    EXPECT_EQ(shown->windowTitle(), "Journal Vouchers");
    EXPECT_EQ(shown->tblJV.recordCount(), 5);
    EXPECT_EQ(shown->tblJV.fieldByName("JVID").asInteger(), 5);  // on the first row of the newest period
    // The choices in the filter dialog must be reset too, or the next OK would bring the old
    // filter back.
    auto* filter = shown->findChild<TfrmJVsFilter*>("frmJVsFilter");
    ASSERT_NE(filter, nullptr);
    EXPECT_TRUE(filter->optPostedAll->isChecked());
    shown->hide();
}

TEST_F(JVListWindow, PeriodTitleTogglesTheDirectionAndOtherOrdersStartDescending) {
    const auto click = [&](int column) {
        list->DBGrid1TitleClick(column);
        QApplication::processEvents();
    };
    // The list opens newest first, so the first click on Period turns it round and puts the cursor
    // on voucher 4, from 10/2024.
    click(0);
    EXPECT_EQ(list->sortOrder(), TfrmJVs::PeriodAsc);
    EXPECT_EQ(list->tblJV.fieldByName("JVID").asInteger(), 4);
    click(0);
    EXPECT_EQ(list->sortOrder(), TfrmJVs::PeriodDesc);
    click(1);
    EXPECT_EQ(list->sortOrder(), TfrmJVs::JVNumberOrder);
    // Coming back from another order does not toggle: it starts again at newest first.
    click(0);
    EXPECT_EQ(list->sortOrder(), TfrmJVs::PeriodDesc);
    click(3);
    EXPECT_EQ(list->sortOrder(), TfrmJVs::PeriodDateDesc);
    EXPECT_TRUE(list->DBGrid1->model()->headerData(3, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(list->DBGrid1->model()->headerData(0, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
}

TEST_F(JVListWindow, DeleteRemovesAnUnpostedManualVoucherWithItsLines) {
    ASSERT_TRUE(locate(3));
    company.dialogs().answer(ui::Answer::Ok);
    list->mnuDeleteClick();
    EXPECT_EQ(company.dialogs().log(), QStringList{"okCancel: Delete JV '1002'?"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM JV WHERE JVID = 3"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM JVDet WHERE JVID = 3"), 0);
    EXPECT_EQ(list->tblJV.recordCount(), 3);
}

TEST_F(JVListWindow, DeleteRefusesOtherSourcesAndPostedVouchers) {
    ASSERT_TRUE(locate(1));
    // One answer for each Delete click below. The first two are Ok so that the refusals, and not
    // the question, keep the vouchers.
    company.dialogs().answer(ui::Answer::Ok).answer(ui::Answer::Ok).answer(ui::Answer::Cancel);
    list->mnuDeleteClick();
    EXPECT_EQ(company.dialogs().lastLine(), "error: Unable to delete JV '1001'...\nIts source is not GL");
    ASSERT_TRUE(locate(2));
    list->mnuDeleteClick();
    EXPECT_TRUE(company.dialogs().lastLine().startsWith(
        "information: Unable to delete JV '1001' until unposted. Posted JVs cannot be deleted...\n\n"));
    EXPECT_EQ(list->tblJV.state(), engine::DatasetState::Browse);
    ASSERT_TRUE(locate(3));
    list->mnuDeleteClick();  // declined
    EXPECT_EQ(count("SELECT COUNT(*) FROM JV"), 4);
}

TEST_F(JVListWindow, AFailedDeleteKeepsTheLinesOfTheVoucher) {
    ASSERT_TRUE(locate(3));
    // Fails the delete of the voucher row itself; the two lines must be there afterwards whichever
    // table is deleted from first.
    list->tblJV.beforeDelete = [](engine::Dataset&) { throw std::runtime_error("disk full"); };
    company.dialogs().answer(ui::Answer::Ok);
    list->mnuDeleteClick();
    EXPECT_EQ(company.dialogs().lastLine(), "error: disk full");
    EXPECT_EQ(count("SELECT COUNT(*) FROM JVDet WHERE JVID = 3"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM JV WHERE JVID = 3"), 1);
    EXPECT_EQ(list->tblJV.state(), engine::DatasetState::Browse);
}

TEST_F(JVListWindow, EmptyListDeleteAndPrintDoNothing) {
    list->tblJV.setFilter("(Source = 'XX')");
    list->tblJV.setFiltered(true);
    // With no current row the commands return before any question or error, so the log stays
    // empty.
    list->mnuDeleteClick();
    list->mnuCopyClick();
    list->mnuPrintJVClick();
    EXPECT_TRUE(company.dialogs().log().isEmpty());
}

TEST_F(JVListWindow, CopyOfAVoucherOfAnotherSourceIsRefused) {
    ASSERT_TRUE(locate(4));
    list->mnuCopyClick();
    EXPECT_EQ(company.dialogs().lastLine(), "error: Unable to copy JV '1001'...\nIts source is not GL");
}

}  // namespace
}  // namespace vorlix::ledger

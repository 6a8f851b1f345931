// The adjustment entry window, the posting dialog and the adjustments list,
// offscreen: save refusals, keys of the date and year, Cancel's write-back of
// the lines, the close question, posting refusals, filter, copy, the opener and
// the list showing a saved adjustment.
#include "adjustment_fixture.h"

#include "inventory/adjustments/AdjustmentsRegistration.h"
#include "inventory/adjustments/InvAdjustmentForm.h"
#include "inventory/adjustments/InvAdjustmentsFilterForm.h"
#include "inventory/adjustments/InvAdjustmentsForm.h"
#include "inventory/adjustments/InvAdjustmentsPostForm.h"
#include "inventory/adjustments/InvAdjustmentsReport.h"
#include "ledger/common/LedgerLineDrillDown.h"
#include "report/engine/ReportGenerator.h"
#include "shell/services/DateEdit.h"
#include "shell/services/YearEdit.h"
#include "ui/controls/DBGrid.h"
#include "ui/pickers/Pickers.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"
#include "support/company/OpenWindows.h"

#include <QAbstractButton>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace vorlix::inventory {
namespace {

// Drives the adjustment windows as a user would, by button handlers and key events, and checks the
// dialogs shown and the rows stored. Answers to dialogs are queued before the action that asks,
// since the question comes up inside that call. Entry windows take their id on opening and write
// lines to IAdjDet at once, while a new header is stored on save; several tests depend on that
// difference. Windows that close themselves are deleted later, so flushDeletes() has to run before
// a test checks that one is gone.
class AdjustmentWindows : public test::AdjustmentTest {
  protected:
    AdjustmentWindows() {
        engine::Table& c = company.context().tblCompany();
        c.edit();
        c.fieldByName("FiscalYear").setValue(2024);
        c.fieldByName("YearEndMonth").setValue(12);
        // The expected periods run from 1/2024 to 6/2024. The March date of fillHeader() lies
        // inside, the September date of the warning test outside.
        c.fieldByName("WPeriodFromYYYY").setValue(2024);
        c.fieldByName("WPeriodFromPP").setValue(1);
        c.fieldByName("WPeriodToYYYY").setValue(2024);
        c.fieldByName("WPeriodToPP").setValue(6);
        c.post();
        addType(1, "Average", true, 1);
        addWarehouse(1, "Main");
        addWarehouse(3, "Shop");
        // Both items have 0 for their accounts, so posting them gives a voucher header without
        // lines.
        addCostedItem(10, 1, 2.0, {}, 0, 0);
        addCostedItem(11, 1, 2.0, {}, 0, 0);
        // Has to run before a test looks up one of these windows by name or opens an adjustment
        // from a ledger line.
        registerAdjustments();
    }
    // Several tests leave their window open. A derived destructor runs before the base one, so the
    // windows go while the company and its database still exist.
    ~AdjustmentWindows() override {
        test::deleteOpenWindows();
    }
    // Qt carries out deleteLater() when control returns to the event loop. The tests run no loop,
    // so the deferred deletes are sent by hand.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // Sends the press straight to the widget, whatever has the focus, and returns after it has
    // been handled. text is the character typed; keys such as Delete have none.
    static void key(QWidget* target, int code, const QString& text = {}, Qt::KeyboardModifiers mods = {}) {
        QKeyEvent press(QEvent::KeyPress, code, mods, text);
        QApplication::sendEvent(target, &press);
    }
    // A header a save would accept, but for what each test leaves out.
    static void fillHeader(TfrmInvAdjustment& w, const QString& description = "Count") {
        engine::Table& t = w.tblHeader;
        // Period and year are not set here: they follow from the date, so 12 March 2024 is stored
        // as 3/2024.
        t.fieldByName("AdjDate").setValue(QDate(2024, 3, 12));
        t.fieldByName("WarehouseID").setValue(1);
        t.fieldByName("AdjDescription").setValue(description);
    }
    // Goes through the window's own New button, so the line gets its Seq as it would for a user.
    // post() writes it to the table even when the header is not saved yet.
    static void addWindowLine(TfrmInvAdjustment& w, qint64 item, QVariant quantity) {
        w.btnNewClick();
        w.tblLines.fieldByName("ItemID").setValue(item);
        w.tblLines.fieldByName("Quantity").setValue(quantity);
        w.tblLines.post();
    }
    // Reads the lines of all adjustments from the database, so a test also sees lines left under
    // another id. An empty quantity shows as "-".
    QStringList lines() {
        return rows("SELECT AdjustmentID, Seq, ItemID, Quantity FROM IAdjDet ORDER BY AdjustmentID, Seq");
    }
};

// The header starts with several faults and they are mended one by one, which shows the order in
// which they are reported.
TEST_P(AdjustmentWindows, SaveRefusesWhatTheHeaderLacksAndAcceptsAnEmptyQuantity) {
    insert("ItemCtl", {{"NextInvAdjustmentID", 57}});
    QPointer<TfrmInvAdjustment> w = TfrmInvAdjustment::createNew();
    ASSERT_TRUE(w);
    w->show();
    EXPECT_EQ(w->windowTitle(), "New Inventory Adjustment");
    EXPECT_EQ(w->tblHeader.fieldByName("AdjustmentID").asInteger(), 57);
    // The counter has moved on although nothing is saved: the id is taken when the window opens.
    EXPECT_EQ(count("SELECT NextInvAdjustmentID FROM ItemCtl"), 58);
    // The description is empty and From equals the warehouse. From is reported first.
    fillHeader(*w, "");
    w->tblHeader.fieldByName("FromWarehouseID").setValue(1);
    EXPECT_FALSE(w->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(), "error: From Warehouse (optional) must be a different warehouse");
    // 0 means no From warehouse, so the check moves on to the description.
    w->tblHeader.fieldByName("FromWarehouseID").setValue(0);
    EXPECT_FALSE(w->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(), "error: 'Description' must be entered");
    w->tblHeader.fieldByName("AdjDescription").setValue("Count");
    EXPECT_FALSE(w->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(), "error: Quantities have not been entered");

    // A line without a quantity is enough to count as entered.
    addWindowLine(*w, 10, QVariant());
    // A successful save closes the window, which is why w is a QPointer that turns null once the
    // deletes are flushed.
    EXPECT_TRUE(w->btnOKClick());
    flushDeletes();
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(
        rows("SELECT AdjustmentID, GLYear, GLPeriod, WarehouseID, FromWarehouseID, Posted FROM IAdjust"),
        QStringList{"57 2024 3 1 0 False"});
    EXPECT_EQ(lines(), QStringList{"57 1 10 -"});
}

// The year field refuses bad text by throwing, and a two-digit year is completed: 24 becomes 2024.
TEST_P(AdjustmentWindows, YearOutOfRangeIsRefusedAndPlusMinusStepTheDate) {
    TfrmInvAdjustment* w = TfrmInvAdjustment::createNew();
    w->show();
    try {
        w->tblHeader.fieldByName("GLYear").setText("100");
        FAIL() << "year 100 accepted";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString(e.what()),
                  "Period invalid...\nEnter year as 2 digits.\nExample: for 2017 enter 17");
    }
    w->tblHeader.fieldByName("GLYear").setText("24");
    EXPECT_EQ(w->tblHeader.fieldByName("GLYear").asInteger(), 2024);

    // With no date entered, the keys count from today: plus gives today + 1, and two minuses then
    // give today - 1.
    w->tblHeader.fieldByName("AdjDate").clear();
    w->dateEdit()->link().refresh();
    key(w->dateEdit(), Qt::Key_Plus, "+");
    EXPECT_EQ(w->tblHeader.fieldByName("AdjDate").asDate(), QDate::currentDate().addDays(1));
    key(w->dateEdit(), Qt::Key_Minus, "-");
    key(w->dateEdit(), Qt::Key_Minus, "-");
    EXPECT_EQ(w->tblHeader.fieldByName("AdjDate").asDate(), QDate::currentDate().addDays(-1));
}

// Follows one line through the grid: created by Page Down, its item picked, cleared and set again,
// then stored by Return.
TEST_P(AdjustmentWindows, GridKeysChooseAndClearItemsAndAppendLines) {
    TfrmInvAdjustment* w = TfrmInvAdjustment::createNew();
    w->show();
    // Static because the picker has no captures, and because it stays registered after this test
    // has returned.
    static ui::PickRequest asked;
    ui::registerPicker("Item", [](const ui::PickRequest& request, const QRect&) -> std::optional<QVariant> {
        asked = request;
        return QVariant(11);
    });
    ui::DBGrid* grid = w->grid();
    key(grid, Qt::Key_PageDown);  // a first line
    // Column 1 is the item number and column 2, used below, the quantity.
    grid->setCurrentIndex(grid->model()->index(0, 1));
    key(grid, Qt::Key_I, "I");  // a typed key in "Item no." opens the picker with it
    EXPECT_EQ(asked.firstKey, "I");
    EXPECT_EQ(asked.order, "ItemNo");
    EXPECT_EQ(w->tblLines.fieldByName("ItemID").asInteger(), 11);
    // In the item column Delete clears the item but leaves the line in place.
    key(grid, Qt::Key_Delete);
    EXPECT_TRUE(w->tblLines.fieldByName("ItemID").isNull());
    w->tblLines.fieldByName("ItemID").setValue(10);
    grid->setCurrentIndex(grid->model()->index(0, 2));
    key(grid, Qt::Key_Return);  // from the last column: the next line, appended
    // Return stored the first line and began another. The new one is still in Insert state, so the
    // database shows one line.
    EXPECT_EQ(w->tblLines.state(), engine::DatasetState::Insert);
    EXPECT_EQ(lines(), QStringList{"1 1 10 -"});
}

// The same save is tried twice, with Cancel and then with Ok. In between, the window must keep
// what was entered.
TEST_P(AdjustmentWindows, CancellingTheExpectedRangeWarningKeepsTheEditOnThePeriod) {
    TfrmInvAdjustment* w = TfrmInvAdjustment::createNew();
    w->show();
    QApplication::setActiveWindow(w);
    fillHeader(*w);
    // The new date moves the period to 9/2024, past the expected end of 6/2024.
    w->tblHeader.fieldByName("AdjDate").setValue(QDate(2024, 9, 2));
    addWindowLine(*w, 10, 1.0);
    company.dialogs().answer(ui::Answer::Cancel);
    EXPECT_FALSE(w->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(),
              "okCancel: GL Period is not within expected range \nas defined by \"Your Company\".");
    EXPECT_EQ(company.dialogs().lastTitle(), "Warning");
    EXPECT_EQ(w->focusWidget(), w->controlAt(AdjustmentFocus::Period));
    // Still Insert: a cancelled warning neither stores the header nor drops it, so the second save
    // can go ahead.
    EXPECT_EQ(w->tblHeader.state(), engine::DatasetState::Insert);
    EXPECT_EQ(count("SELECT COUNT(*) FROM IAdjust"), 0);
    company.dialogs().answer(ui::Answer::Ok);
    EXPECT_TRUE(w->btnOKClick());
    EXPECT_EQ(count("SELECT COUNT(*) FROM IAdjust"), 1);
}

// Line changes reach the table as they are made, so Cancel cannot just discard them: it has to
// take out the added lines and put back the deleted one.
TEST_P(AdjustmentWindows, CancelOnAStoredAdjustmentRestoresExactlyItsLines) {
    addAdjustment(5, "Count", 1);
    addLine(5, 1, 10, 1.5);
    addLine(5, 2, 11, -2.0);
    const QStringList before = lines();
    QPointer<TfrmInvAdjustment> w = TfrmInvAdjustment::openExisting(5);
    ASSERT_TRUE(w);
    w->show();
    addWindowLine(*w, 10, 4.0);
    addWindowLine(*w, 11, 5.0);
    EXPECT_EQ(lines().size(), 4);
    // The stored lines have Seq 1 and 2, so the two new ones get 3 and 4.
    EXPECT_EQ(lines().last(), "5 4 11 5");  // numbered after the highest stored Seq
    // Deletes one of the original lines, so that Cancel has something to restore as well as to
    // remove.
    w->tblLines.first();
    w->btnDeleteClick();
    EXPECT_EQ(lines().size(), 3);
    w->btnCancelClick();
    flushDeletes();
    EXPECT_TRUE(w.isNull());
    // The comparison includes Seq, so the restored lines must have their old numbers too.
    EXPECT_EQ(lines(), before);
}

// The header itself has no changes, so a look at its state alone would miss the line and close
// without asking.
TEST_P(AdjustmentWindows, LinesOnAnUntouchedNewHeaderAreNotDroppedWithoutAsking) {
    QPointer<TfrmInvAdjustment> w = TfrmInvAdjustment::createNew();
    w->show();
    addWindowLine(*w, 10, 1.0);
    // Cancel at the question means do not close; the window stays open with its line.
    company.dialogs().answer(ui::Answer::Cancel);
    w->close();
    EXPECT_EQ(company.dialogs().lastLine(), "yesNoCancel: Do you want to save changes?");
    ASSERT_FALSE(w.isNull());
    EXPECT_TRUE(w->isVisible());
    company.dialogs().answer(ui::Answer::No);
    w->close();
    flushDeletes();
    EXPECT_TRUE(w.isNull());
    // The line was already in the table, so answering No has to delete it or it would stay behind
    // without a header.
    EXPECT_EQ(count("SELECT COUNT(*) FROM IAdjDet"), 0);

    // Nothing entered: closed without a word, the id is not given back.
    company.dialogs().clearLog();
    QPointer<TfrmInvAdjustment> untouched = TfrmInvAdjustment::createNew();
    untouched->show();
    untouched->close();
    flushDeletes();
    EXPECT_TRUE(untouched.isNull());
    EXPECT_TRUE(company.dialogs().log().isEmpty());
    // The first window took id 1 and this one 2, so the counter stands at 3. Closing without
    // saving leaves gaps in the ids.
    EXPECT_EQ(count("SELECT NextInvAdjustmentID FROM ItemCtl"), 3);
}

// The count still includes the adjustment that is open; the refusal comes on OK, before anything
// is posted.
TEST_P(AdjustmentWindows, PostingIsRefusedWhileAnEntryWindowIsOpen) {
    addAdjustment(5, "Count", 1);
    addLine(5, 1, 10, 1.0);
    TfrmInvAdjustment* w = TfrmInvAdjustment::openExisting(5);
    w->show();
    TfrmInvAdjustmentsPost post;
    EXPECT_EQ(post.lblRecordCount->text(), "1 adjustment(s) to be posted");
    post.btnOKClick();
    EXPECT_EQ(post.result(), TfrmInvAdjustmentsPost::ResultAbort);
    EXPECT_EQ(company.dialogs().lastLine(),
              "information: Please close 'New/Edit Inventory Adjustment' before posting.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM IAdjust WHERE Posted = true"), 0);
}

// Warehouse 0 and PostedChoice::All each add no condition, and AND appears when both parts are
// there.
TEST(AdjustmentsFilterText, JoinsTheChosenConditions) {
    EXPECT_EQ(adjustmentsFilterText(0, PostedChoice::No), "(Posted = false)");
    EXPECT_EQ(adjustmentsFilterText(2, PostedChoice::Yes), "(WarehouseID = 2) AND (Posted = true)");
    EXPECT_EQ(adjustmentsFilterText(3, PostedChoice::All), "(WarehouseID = 3)");
    EXPECT_EQ(adjustmentsFilterText(0, PostedChoice::All), "");
}

TEST_P(AdjustmentWindows, ListShowsLatestFirstAndFiltersOnThePostedChoice) {
    addAdjustment(1, "Older", 1, {}, true);
    // Inserted by hand to give it a later date and period than addAdjustment() does, and a From
    // warehouse to look up.
    insert("IAdjust", {{"AdjustmentID", 2},
                       {"GLYear", 2024},
                       {"GLPeriod", 5},
                       {"AdjDate", QDate(2024, 5, 2)},
                       {"AdjDescription", "Latest"},
                       {"WarehouseID", 3},
                       {"Posted", false},
                       {"FromWarehouseID", 1}});
    TfrmInvAdjustments list;
    list.show();
    list.tblIAdjust.first();
    EXPECT_EQ(list.tblIAdjust.fieldByName("AdjDescription").asString(), "Latest");
    // The list shows period and year as one text, and the warehouse by name instead of id: From 1
    // reads "Main".
    EXPECT_EQ(list.tblIAdjust.fieldByName("Periodppyyyy").asString(), "5/2024");
    EXPECT_EQ(list.tblIAdjust.fieldByName("From").asString(), "Main");
    EXPECT_EQ(list.tblIAdjust.fieldByName("Posted").text(), "No");

    // Has to be queued before mnuFilterClick(), which comes back after the dialog has closed.
    company.dialogs().modal(QDialog::Accepted, [](QDialog& d) {
        auto& filter = static_cast<TfrmInvAdjustmentsFilter&>(d);
        filter.setPosted(PostedChoice::No);
        filter.btnOKClick();
    });
    list.mnuFilterClick();
    EXPECT_EQ(list.windowTitle(), "Inventory Adjustments (Filtered)");
    EXPECT_EQ(list.tblIAdjust.filter(), "(Posted = false)");
    EXPECT_EQ(list.tblIAdjust.recordCount(), 1);
    // The printed list follows the filter.
    TrptInvAdjustments report(list.tblIAdjust, true);
    // The report was given the list's own table, so it prints the filtered rows: "Latest" is on
    // the page and "Older" is not.
    report::ReportGenerator generator(report);
    generator.run();
    const QString page = generator.document().pageText(0);
    EXPECT_TRUE(page.contains("Inventory Adjustments")) << page.toStdString();
    EXPECT_TRUE(page.contains("Latest"));
    EXPECT_TRUE(page.contains("02 May 24"));
    EXPECT_FALSE(page.contains("Older"));

    list.imgFilterOffClick();
    EXPECT_EQ(list.windowTitle(), "Inventory Adjustments");
    EXPECT_EQ(list.tblIAdjust.recordCount(), 2);

    // The main menu brings the list back unfiltered, the dialog reset.
    list.applyFilter(adjustmentsFilterText(3, PostedChoice::Yes));
    // The table's filter and the choices in the dialog are separate state. Both are set here so
    // that the reset has to clear both.
    list.filterDialog()->selectWarehouse(3);
    list.resetFromMenu(true);
    EXPECT_FALSE(list.tblIAdjust.filtered());
    EXPECT_FALSE(list.mnuFilter->isChecked());
    EXPECT_EQ(list.filterDialog()->SelectedWarehouseID(), 0);
    EXPECT_EQ(list.filterDialog()->posted(), PostedChoice::All);
}

TEST_P(AdjustmentWindows, PostWithNothingToPostShowsZeroAndNoVoucherDialog) {
    TfrmInvAdjustments list;
    list.show();
    // The text is copied while the dialog is up, so the test need not touch the dialog after
    // mnuPostClick() returns.
    QString shown;
    company.dialogs().modalActing([&](QDialog& d) {
        auto& post = static_cast<TfrmInvAdjustmentsPost&>(d);
        shown = post.lblRecordCount->text();
        post.btnOKClick();
    });
    list.mnuPostClick();
    EXPECT_EQ(shown, "0 adjustment(s) to be posted");
    // The one entry is the posting dialog itself. No voucher was written, so the voucher posting
    // is not offered.
    EXPECT_EQ(company.dialogs().log(), QStringList{"runModal: frmInvAdjustmentsPost"});
}

// Item 10 has no accounts, so the voucher is a header without lines; that is enough for the offer.
TEST_P(AdjustmentWindows, APostingThatWroteVouchersOffersTheVoucherPosting) {
    addAdjustment(5, "Count", 1);
    addLine(5, 1, 10, 1.0);
    TfrmInvAdjustments list;
    list.show();
    // The two queued entries are used in order: this one serves the adjustment posting, the next
    // turns down the voucher posting.
    company.dialogs().modalActing([](QDialog& d) { static_cast<TfrmInvAdjustmentsPost&>(d).btnOKClick(); });
    company.dialogs().modal(QDialog::Rejected);
    list.mnuPostClick();
    EXPECT_EQ(company.dialogs().log(),
              (QStringList{"runModal: frmInvAdjustmentsPost", "runModal: frmJVsPost"}));
    list.tblIAdjust.first();
    // The list shows the new state without a refresh by the test.
    EXPECT_EQ(list.tblIAdjust.fieldByName("Posted").text(), "Yes");
    EXPECT_EQ(count("SELECT COUNT(*) FROM JV WHERE Source = 'IN'"), 1);
}

// The source is posted and its one line has Seq 2, which tells a kept number from a fresh count
// starting at 1.
TEST_P(AdjustmentWindows, ACopiedTransferKeepsItsFromWarehouseAndLines) {
    addAdjustment(5, "Move", 3, 1, true);
    addLine(5, 2, 10, -2.0);
    TfrmInvAdjustments list;
    list.show();
    list.mnuCopyClick();
    // The menu handler returns no window, so the copy is looked up by name in the registry.
    auto* copy = qobject_cast<TfrmInvAdjustment*>(ui::windowRegistry().find("frmInvAdjustment"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->windowTitle(), "New (copied) Inventory Adjustment");
    EXPECT_EQ(copy->tblHeader.fieldByName("FromWarehouseID").asInteger(), 1);
    EXPECT_EQ(copy->tblHeader.fieldByName("Posted").asBoolean(), false);
    EXPECT_EQ(copy->tblHeader.fieldByName("AdjustmentID").asInteger(), 1);
    // The copied line is stored under the new id 1 as soon as the window opens, with Seq 2 kept.
    // The next line therefore gets 3.
    EXPECT_EQ(lines(), (QStringList{"1 2 10 -2", "5 2 10 -2"}));
    EXPECT_EQ(copy->document.nextSeq(), 3);
    copy->btnCancelClick();
    // Cancelling the copy removes its lines and leaves those of the source alone.
    EXPECT_EQ(lines(), QStringList{"5 2 10 -2"});
}

// Closing the list while adjustments are unposted brings up the posting dialog. The open entry
// window makes the posting refuse, and that in turn keeps the list from closing.
TEST_P(AdjustmentWindows, ClosingTheListWithAnEntryWindowOpenKeepsItOpen) {
    addAdjustment(5, "Count", 1);
    addLine(5, 1, 10, 1.0);
    TfrmInvAdjustment::openExisting(5)->show();
    TfrmInvAdjustments list;
    list.show();
    company.dialogs().modalActing([](QDialog& d) { static_cast<TfrmInvAdjustmentsPost&>(d).btnOKClick(); });
    list.close();
    EXPECT_TRUE(list.isVisible());
    EXPECT_EQ(company.dialogs().lastLine(),
              "information: Please close 'New/Edit Inventory Adjustment' before posting.");
}

// The user is asked to confirm first, and the posted state is checked after that, so the refusal
// follows an Ok.
TEST_P(AdjustmentWindows, DeleteRefusesAPostedAdjustmentAndTakesTheLinesWithTheOther) {
    addAdjustment(5, "Posted one", 1, {}, true);
    addLine(5, 1, 10, 1.0);
    addAdjustment(6, "Open one", 1);
    addLine(6, 1, 10, 1.0);
    addLine(6, 2, 11, 2.0);
    TfrmInvAdjustments list;
    list.show();
    ASSERT_TRUE(list.tblIAdjust.locate({"AdjustmentID"}, {5}));
    company.dialogs().answer(ui::Answer::Ok);
    list.mnuDeleteClick();
    EXPECT_EQ(
        company.dialogs().log().mid(0, 2),
        (QStringList{"okCancel: Delete adjustment 'Posted one'?",
                     "information: Posted adjustments cannot be deleted...\n\nTo undo an adjustment after "
                     "posting, you must \"reverse\" it (enter it again with the opposite amount)."}));
    ASSERT_TRUE(list.tblIAdjust.locate({"AdjustmentID"}, {6}));
    company.dialogs().answer(ui::Answer::Ok);
    list.mnuDeleteClick();
    // With adjustment 6 both its lines go, while the posted 5 keeps its header and its line.
    EXPECT_EQ(rows("SELECT AdjustmentID FROM IAdjust"), QStringList{"5"});
    EXPECT_EQ(lines(), QStringList{"5 1 10 1"});
}

// The ledger line carries the adjustment's id, which decides what is opened. The description
// serves for the message when that id is not found.
TEST_P(AdjustmentWindows, TheHistorySourceOfAnInventoryRowOpensItsAdjustment) {
    addAdjustment(5, "Count", 1);
    ledger::LedgerLine row;
    row.jvNumber = 1001;
    row.source = "IN";
    row.transType = "Adj";
    row.description = "Inventory: Count";
    row.adjustmentId = 5;
    ledger::openLineSource(row);
    auto* shown = qobject_cast<TfrmInvAdjustment*>(ui::windowRegistry().find("frmInvAdjustment"));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->windowTitle(), "Count");
    EXPECT_TRUE(company.dialogs().log().isEmpty());

    // There is no adjustment 6, so no window can be shown and the user is told instead.
    row.adjustmentId = 6;
    ledger::openLineSource(row);
    EXPECT_EQ(company.dialogs().lastLine(),
              "information: Source not found for 'Inventory: Count'...\nIt may have been purged.");
}

// Saved in its entry window, here opened from the ledger, an adjustment shows
// in the open list without Refresh and the list stands on it.
TEST_P(AdjustmentWindows, AnAdjustmentSavedInItsWindowShowsInTheListAtOnce) {
    // The two differ in nothing but the id, so the id check at the end tells which row the list
    // stands on.
    for (const qint64 id : {5, 6}) {
        addAdjustment(id, "Count", 1);
        addLine(id, 1, 10, 1);
    }
    // Made through the registry, unlike the local lists in other tests, so that other windows can
    // find it by name.
    auto* list = static_cast<TfrmInvAdjustments*>(ui::windowRegistry().findOrCreate("frmInvAdjustments"));
    list->show();
    // Starts on 6, so standing on 5 afterwards must come from the save.
    ASSERT_TRUE(list->tblIAdjust.locate({"AdjustmentID"}, {6}));
    ledger::LedgerLine row;
    row.jvNumber = 1001;
    row.source = "IN";
    row.transType = "Adj";
    row.adjustmentId = 5;
    ledger::openLineSource(row);
    auto* edited = qobject_cast<TfrmInvAdjustment*>(ui::windowRegistry().find("frmInvAdjustment"));
    ASSERT_NE(edited, nullptr);
    edited->tblHeader.edit();
    edited->tblHeader.fieldByName("AdjDescription").setValue("Recount");
    // On failure the dialog log is printed, which shows why the save was refused.
    ASSERT_TRUE(edited->btnOKClick()) << company.dialogs().log().join('\n').toStdString();
    EXPECT_EQ(list->tblIAdjust.fieldByName("AdjustmentID").asInteger(), 5);
    EXPECT_EQ(list->tblIAdjust.fieldByName("AdjDescription").asString(), "Recount");
}

// VORLIX_SCREENSHOT=/tmp/x keeps x-entry.png, x-list.png, x-filter.png and x-post.png to look at.
TEST_P(AdjustmentWindows, SpanishTextsAreTranslatedAndNotCut) {
    addAdjustment(5, "Recuento anual", 1, 3);
    addLine(5, 1, 10, 2.5);
    // Set before the windows are created, so they are built with the Spanish texts.
    ui::setLanguage("es");
    TfrmInvAdjustment* entry = TfrmInvAdjustment::openExisting(5);
    entry->show();
    TfrmInvAdjustments list;
    list.show();
    TfrmInvAdjustmentsFilter* filter = list.filterDialog();
    filter->show();
    TfrmInvAdjustmentsPost post;
    post.show();
    // Lets pending layout and show events run first; widths read earlier might not be the final
    // ones.
    QApplication::processEvents();
    EXPECT_EQ(list.windowTitle(), "Ajustes de inventario");
    EXPECT_EQ(post.lblRecordCount->text(), "1 ajuste(s) por contabilizar");
    const std::pair<QWidget*, const char*> windows[] = {
        {entry, "entry"}, {&list, "list"}, {filter, "filter"}, {&post, "post"}};
    for (const auto& [window, name] : windows) {
        for (auto* button : window->findChildren<QAbstractButton*>()) {
            if (button->isVisible()) {
                EXPECT_GE(button->width(), button->minimumSizeHint().width())
                    << name << " " << button->text().toStdString();
            }
        }
        for (auto* label : window->findChildren<QLabel*>()) {
            if (label->isVisible()) {
                EXPECT_GE(label->width(), label->minimumSizeHint().width())
                    << name << " " << label->text().toStdString();
            }
        }
        if (const QString path = qEnvironmentVariable("VORLIX_SCREENSHOT"); !path.isEmpty())
            window->grab().save(path + "-" + name + ".png");
    }
    // The language is shared by the whole process. The checks above are EXPECTs, which carry on
    // after a failure, so a cut text does not leave later tests in Spanish.
    ui::setLanguage("en");
}

// The filter text test is a plain TEST without a database, so it is not repeated per backend.
INSTANTIATE_TEST_SUITE_P(Backends, AdjustmentWindows,
                         ::testing::Values(engine::Backend::SQLite, engine::Backend::PostgreSQL),
                         [](const auto& info) {
                             return info.param == engine::Backend::SQLite ? "SQLite" : "PostgreSQL";
                         });

}  // namespace
}  // namespace vorlix::inventory

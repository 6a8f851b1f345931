// The receipt entry window and the list's New, Edit, Copy and Print,
// offscreen: numbering, the save refusals in order, line checks, the vendor
// picker from a typed key, Cancel's write-back of the lines, "OK && New", the
// copy, the opener and the list showing a saved receipt.
#include "receipt_fixture.h"

#include "inventory/receipts/InvReceiptForm.h"
#include "inventory/receipts/InvReceiptsForm.h"
#include "inventory/receipts/InvReceiptsReport.h"
#include "inventory/receipts/ReceiptsRegistration.h"
#include "report/engine/ReportGenerator.h"
#include "ui/controls/DBGrid.h"
#include "ui/pickers/Pickers.h"
#include "ui/windows/WindowRegistry.h"
#include "support/company/OpenWindows.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace vorlix::inventory {
namespace {

// Drives the real entry window and list through their click handlers and datasets, then compares
// the dialogs shown and the rows left in IReceipt and IRecDet. Opening a new receipt takes its id
// and number at once, and each posted line goes to the table before the header is saved. That is
// why OK has to check a pending line and Cancel has to write the old lines back. Windows delete
// themselves through Qt's deferred deletion, so tests flush it before they look at what remains.
class ReceiptWindow : public test::ReceiptTest {
  protected:
    // Sets up fiscal year 2024 ending in month 12 and open from period 1, so a date in December
    // 2024 falls in period 12. The tests use items 10 and 11, vendor 1 and warehouse 1 without
    // adding them again.
    ReceiptWindow() {
        engine::Table& c = company.context().tblCompany();
        c.edit();
        c.fieldByName("FiscalYear").setValue(2024);
        c.fieldByName("YearEndMonth").setValue(12);
        c.fieldByName("EPeriodFromYYYY").setValue(2024);
        c.fieldByName("EPeriodFromPP").setValue(1);
        c.post();
        addType(1, "Average", true, 1);
        addWarehouse(1, "Main");
        addCostedItem(10, 1, 2.0, {}, 0, 0);
        addCostedItem(11, 1, 2.0, {}, 0, 0);
        addVendor(1);
        // The tests that open documents or the list by name through the window registry rely on
        // this.
        registerReceipts();
    }
    // Several tests leave their window open. It has to go here, while the base fixture's members
    // still exist, because they are destroyed after this body.
    ~ReceiptWindow() override {
        test::deleteOpenWindows();
    }
    // A deleteLater takes effect only when its event is delivered, and no event loop runs here.
    // Without this call a QPointer to a closed window would still be set.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // For new receipts, whose header is already in insert state. An existing one needs edit() on
    // the header first.
    static void fillHeader(TfrmInvReceipt& w) {
        w.tblHeader.fieldByName("ReceiptDate").setValue(QDate(2024, 12, 2));
        w.tblHeader.fieldByName("VendorID").setValue(1);
        w.tblHeader.fieldByName("WarehouseID").setValue(1);
    }
    // Posting runs the line checks and writes the row to IRecDet, so lines() sees it before OK is
    // clicked.
    static void addWindowLine(TfrmInvReceipt& w, qint64 item, QVariant quantity, QVariant cost) {
        w.btnNewClick();
        w.tblLines.fieldByName("QtyReceived").setValue(quantity);
        w.tblLines.fieldByName("ItemID").setValue(item);
        w.tblLines.fieldByName("UnitCost").setValue(cost);
        w.tblLines.post();
    }
    // Sorted by receipt and Seq, so whole lists can be compared and last() is the highest line of
    // the highest receipt.
    QStringList lines() {
        return rows("SELECT ReceiptID, Seq, ItemID, QtyReceived, UnitCost FROM IRecDet ORDER BY ReceiptID, Seq");
    }
};

TEST_P(ReceiptWindow, SavesANumberedReceiptAfterRefusingWhatItLacks) {
    // The number counter is one past its range, so the new receipt restarts at 1 and shares that
    // number with the stored receipt.
    setCounters(5, 10000001);
    addReceipt(1, "1", 1, 1);  // the number is not unique
    QPointer<TfrmInvReceipt> w = TfrmInvReceipt::createNew();
    ASSERT_TRUE(w);
    w->show();
    EXPECT_EQ(w->windowTitle(), "New Inventory Receipt");
    EXPECT_EQ(w->tblHeader.fieldByName("ReceiptNo").asString(), "1");
    // The counters have moved although nothing is saved yet.
    EXPECT_EQ(rows("SELECT NextInvReceiptID, NextInvReceiptNo FROM ItemCtl"), QStringList{"6 2"});

    // The date alone settles the period, which leaves the vendor as the first thing missing.
    w->tblHeader.fieldByName("ReceiptDate").setValue(QDate(2024, 12, 2));
    EXPECT_FALSE(w->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(), "error: 'Vendor' must be entered");
    EXPECT_EQ(w->focusWidget(), w->controlAt(ReceiptFocus::Vendor));
    fillHeader(*w);
    EXPECT_FALSE(w->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(), "error: Quantities have not been entered");

    // This line is not posted, so OK itself must run the line check on it. Quantity -3 passes and
    // cost -1 is refused.
    w->btnNewClick();
    w->tblLines.fieldByName("QtyReceived").setValue(-3);
    w->tblLines.fieldByName("ItemID").setValue(10);
    w->tblLines.fieldByName("UnitCost").setValue(-1);
    EXPECT_FALSE(w->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(),
              "error: Field 'Unit Cost' must not be less than zero...\nMake changes or press Esc to undo");
    EXPECT_EQ(w->grid()->currentIndex().column(), 3);
    // After the refusal the line is still being edited, so correcting the cost is enough. Starting
    // the next line then stores this one.
    w->tblLines.fieldByName("UnitCost").setValue(0);
    addWindowLine(*w, 11, 0, 1.25);
    EXPECT_TRUE(w->btnOKClick());
    flushDeletes();
    EXPECT_TRUE(w.isNull());
    // Receipt 5 got period 12 from its date and stands beside receipt 1 with the same number.
    EXPECT_EQ(rows("SELECT ReceiptID, ReceiptNo, GLYear, GLPeriod, VendorID, WarehouseID, Posted FROM IReceipt "
                   "ORDER BY ReceiptID"),
              (QStringList{"1 1 2024 3 1 1 False", "5 1 2024 12 1 1 False"}));
    EXPECT_EQ(lines(), (QStringList{"5 1 10 -3 0", "5 2 11 0 1.25"}));
}

// With the end at 202411 the December receipt is one period too late. Vendor, warehouse and a line
// are filled in, so the period is the only reason left to refuse.
TEST_P(ReceiptWindow, PeriodBeyondTheAllowedEndIsRefused) {
    engine::Table& c = company.context().tblCompany();
    c.edit();
    c.fieldByName("EPeriodToYYYY").setValue(2024);
    c.fieldByName("EPeriodToPP").setValue(11);
    c.post();
    TfrmInvReceipt* w = TfrmInvReceipt::createNew();
    w->show();
    fillHeader(*w);
    addWindowLine(*w, 10, 1, 1);
    EXPECT_FALSE(w->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(),
              "error: GL Period is not within allowed range \nas defined by \"Your Company\"");
    EXPECT_EQ(w->focusWidget(), w->controlAt(ReceiptFocus::Period));
}

TEST_P(ReceiptWindow, ATypedKeyInAVendorEditOpensThePickerWithIt) {
    TfrmInvReceipt* w = TfrmInvReceipt::createNew();
    w->show();
    // Nothing here takes the picker back, so the lambda may outlive the test. It writes to a
    // static instead of capturing a local.
    static ui::PickRequest asked;
    ui::registerPicker("Vendor", [](const ui::PickRequest& request, const QRect&) -> std::optional<QVariant> {
        asked = request;
        return QVariant(1);
    });
    auto* name = w->findChild<QLineEdit*>("editVendorName");
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, {}, "V");
    // Sent straight to the edit: the key's text becomes the first key of the pick request, and the
    // name edit asks for the list in name order.
    QApplication::sendEvent(name, &press);
    EXPECT_EQ(asked.firstKey, "V");
    EXPECT_EQ(asked.order, "VendorName1");
    EXPECT_FALSE(asked.allowSuspended);
    // The picker returned only the id 1; the window looked up the name and number itself.
    EXPECT_EQ(name->text(), "Vendor");
    EXPECT_EQ(w->findChild<QLineEdit*>("editVendorNo")->text(), "V1");
    EXPECT_EQ(w->windowTitle(), "Receipt 2");  // the first receipt of empty counters
    static qint64 listedOn = 0;
    // The button hands over the id of the vendor in the header, so the list can stand on it.
    ui::windowRegistry().registerOpener("VendorsList", [](qint64 id) {
        listedOn = id;
        return ui::WindowRegistry::OpenResult::Shown;
    });
    w->btnVendorsClick();
    EXPECT_EQ(listedOn, 1);

    // The picker still answers with vendor 1, now suspended, so the refusal comes from the
    // window's own check of the picked vendor.
    engine::Query suspend(db());
    suspend.sql = {"UPDATE Vendor SET Suspended = :S"};
    suspend.setParam("S", true);
    suspend.execSql();
    QKeyEvent again(QEvent::KeyPress, Qt::Key_V, {}, "V");
    w->tblHeader.fieldByName("VendorID").clear();
    QApplication::sendEvent(name, &again);
    EXPECT_EQ(company.dialogs().lastLine(), "error: Vendor 'V1: Vendor' has been suspended");
}

TEST_P(ReceiptWindow, CancelRestoresTheLinesAndOkNewLeavesTheSavedReceiptAlone) {
    addReceipt(3, "3", 1, 1);
    addReceiptLine(3, 1, 10, 1, 1);
    addReceiptLine(3, 2, 11, 2, 2);
    // Cancel must bring back exactly this, after two lines are added as Seq 3 and 4 and the first
    // line is deleted.
    const QStringList before = lines();
    QPointer<TfrmInvReceipt> w = TfrmInvReceipt::openExisting(3);
    ASSERT_TRUE(w);
    w->show();
    addWindowLine(*w, 10, 4, 1);
    addWindowLine(*w, 11, 5, 1);
    EXPECT_EQ(lines().last(), "3 4 11 5 1");  // after the highest stored Seq
    w->tblLines.first();
    w->btnDeleteClick();
    w->btnCancelClick();
    flushDeletes();
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(lines(), before);

    w = TfrmInvReceipt::createNew();
    w->show();
    fillHeader(*w);
    addWindowLine(*w, 10, 1, 1);
    // With true, OK saves but keeps the window and starts another header in insert state.
    EXPECT_TRUE(w->btnOKClick(true));
    ASSERT_FALSE(w.isNull());
    EXPECT_EQ(w->tblHeader.state(), engine::DatasetState::Insert);
    const QStringList saved = lines();
    // This line belongs to the new, unsaved header. Cancel must remove it without touching the
    // lines of the receipt saved just before.
    addWindowLine(*w, 11, 1, 1);
    w->btnCancelClick();  // lines alone do not make the new header worth keeping
    EXPECT_EQ(lines(), saved);
    // Receipt 3 and the one saved by OK; the cancelled header left no row.
    EXPECT_EQ(count("SELECT COUNT(*) FROM IReceipt"), 2);
}

TEST_P(ReceiptWindow, PostedReceiptsRefuseLineChanges) {
    addReceipt(3, "3", 1, 1, {}, true);
    addReceiptLine(3, 1, 10, 1, 1);
    TfrmInvReceipt* w = TfrmInvReceipt::openExisting(3);
    w->show();
    // The refusal comes when a line is started, before there is anything to save.
    w->btnNewClick();
    EXPECT_TRUE(company.dialogs().lastLine().startsWith("error: Posted receipts cannot be changed..."));
    EXPECT_EQ(lines(), QStringList{"3 1 10 1 1"});
}

TEST_P(ReceiptWindow, ListCopiesEditsAndPrintsReceipts) {
    addReceipt(3, "3", 1, 1, "A'7");
    addReceiptLine(3, 1, 10, 1, 1.5);
    // Seq jumps from 1 to 4. The copy keeps the gap, and its next line gets 5, one past the
    // highest, not 3 from the count.
    addReceiptLine(3, 4, 11, 2, 2);
    setCounters(8, 40);
    TfrmInvReceipts list;
    list.show();
    list.mnuCopyClick();
    auto* copy = qobject_cast<TfrmInvReceipt*>(ui::windowRegistry().find("frmInvReceipt"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->windowTitle(), "New (copied) Inventory Receipt");
    EXPECT_EQ(copy->tblHeader.fieldByName("ReceiptNo").asString(), "40");
    EXPECT_EQ(copy->tblHeader.fieldByName("ReceiptDate").asDate(), QDate::currentDate());
    EXPECT_EQ(copy->tblHeader.fieldByName("PurchaseOrderNo").asString(), "A'7");
    EXPECT_EQ(copy->document.nextSeq(), 5);
    // The copy's lines are stored under id 8 while its header is still unsaved, so the Cancel
    // below has to delete them again.
    EXPECT_EQ(lines(), (QStringList{"3 1 10 1 1.5", "3 4 11 2 2", "8 1 10 1 1.5", "8 4 11 2 2"}));
    copy->btnCancelClick();
    flushDeletes();
    EXPECT_EQ(lines().size(), 2);

    // An id without a receipt is reported back to the caller instead of opening an empty window.
    EXPECT_EQ(ui::windowRegistry().openDocument("InvReceipt", 99), ui::WindowRegistry::OpenResult::NotFound);
    EXPECT_EQ(ui::windowRegistry().openDocument("InvReceipt", 3), ui::WindowRegistry::OpenResult::Shown);

    // The report prints from the list's own dataset.
    TrptInvReceipts rpt(list.tblIReceipt, false);
    report::ReportGenerator generator(rpt);
    generator.run();
    const QString page = generator.document().pageText(0);
    EXPECT_TRUE(page.contains("Inventory Receipts")) << page.toStdString();
    EXPECT_TRUE(page.contains("A'7"));
}

// Saved in its entry window, however that was opened, a receipt shows in the
// open list without Refresh and the list stands on it.
TEST_P(ReceiptWindow, AReceiptSavedInItsWindowShowsInTheListAtOnce) {
    for (const qint64 id : {3, 4}) {
        addReceipt(id, QString::number(id), 1, 1);
        addReceiptLine(id, 1, 10, 1, 1);
    }
    setCounters(8, 40);
    auto* list = static_cast<TfrmInvReceipts*>(ui::windowRegistry().findOrCreate("frmInvReceipts"));
    list->show();
    // Takes the window registered last, which is the one just opened.
    const auto entry = [] { return qobject_cast<TfrmInvReceipt*>(ui::windowRegistry().windows().last()); };
    const auto log = [this] { return company.dialogs().log().join('\n').toStdString(); };

    // Standing on 4 first shows that saving 3 is what moves the list.
    ASSERT_TRUE(list->tblIReceipt.locate({"ReceiptID"}, {4}));
    ASSERT_EQ(ui::windowRegistry().openDocument("InvReceipt", 3), ui::WindowRegistry::OpenResult::Shown);
    TfrmInvReceipt* edited = entry();
    edited->tblHeader.edit();
    edited->tblHeader.fieldByName("PurchaseOrderNo").setValue("P9");
    ASSERT_TRUE(edited->btnOKClick()) << log();
    EXPECT_EQ(list->tblIReceipt.fieldByName("ReceiptID").asInteger(), 3);
    EXPECT_EQ(list->tblIReceipt.fieldByName("PurchaseOrderNo").asString(), "P9");

    list->mnuNewClick();
    TfrmInvReceipt* fresh = entry();
    fillHeader(*fresh);
    addWindowLine(*fresh, 10, 1, 1);
    ASSERT_TRUE(fresh->btnOKClick()) << log();
    // Id 8 came from the counters when the window opened, so finding it current shows that the new
    // row reached the list.
    EXPECT_EQ(list->tblIReceipt.fieldByName("ReceiptID").asInteger(), 8);
}

INSTANTIATE_TEST_SUITE_P(Backends, ReceiptWindow,
                         ::testing::Values(engine::Backend::SQLite, engine::Backend::PostgreSQL),
                         [](const auto& info) {
                             return info.param == engine::Backend::SQLite ? "SQLite" : "PostgreSQL";
                         });

}  // namespace
}  // namespace vorlix::inventory

// The AP invoice entry window, offscreen: vendor defaults, save refusals,
// Cancel's write-back of the lines, the posted lock, keys, layout, the
// windows it opens and the opener behind the right.
#include "apinvoice_fixture.h"

#include "ledger/accounts/AccountsRegistration.h"
#include "ledger/accounts/GLAccountsForm.h"
#include "ledger/common/LedgerLineDrillDown.h"
#include "ledger/inquiry/history/GLHistoryForm.h"
#include "ledger/inquiry/history/GLHistoryRegistration.h"
#include "payables/PayablesRegistration.h"
#include "payables/invoices/APInvoiceForm.h"
#include "shell/Globals.h"
#include "shell/services/DateEdit.h"
#include "ui/controls/DBGrid.h"
#include "ui/pickers/Pickers.h"
#include "ui/windows/WindowRegistry.h"
#include "support/company/OpenWindows.h"

#include <sqlite3.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace vorlix::payables {
namespace {

// Drives the real entry window without a user: tests set fields on its tables, call its click
// handlers or send key events, then compare the stored rows, the window and the last dialog. Lines
// go to the database as soon as they are posted, while the header waits for the save, so Cancel
// has to write the old lines back. Dialog answers are scripted before the action that asks.
// Windows, the screen scale and the security flag outlive a single call, so they are cleaned up or
// reset.
class APInvoiceWindow : public test::APInvoiceTest {
  protected:
    // Vendor 1006 has terms and 1007 has none, so changing from one to the other shows which
    // values are replaced.
    APInvoiceWindow() {
        addTermsVendor(1006, "1006", 2, 10, 7);
        addTermsVendor(1007, "1007", 0, 0, 0);
    }
    ~APInvoiceWindow() override {
        test::deleteOpenWindows();
        // The scale is global, so a test that changes it would otherwise alter the layout of later
        // windows.
        shell::ScreenScale = 1.0;
    }
    static void key(QWidget* target, int code, const QString& text = {}, Qt::KeyboardModifiers mods = {}) {
        QKeyEvent press(QEvent::KeyPress, code, mods, text);
        // The event goes straight to the target and is handled before the call returns, so neither
        // real focus nor a running event loop is needed.
        QApplication::sendEvent(target, &press);
    }
    static TfrmAPInvoice* newWindow() {
        auto* w = new TfrmAPInvoice;
        // EXPECT is used because a fatal assertion cannot stand in a function that returns a
        // value.
        EXPECT_TRUE(w->startNew());
        w->show();
        return w;
    }
    static void addWindowLine(TfrmAPInvoice& w, qint64 account, double amount) {
        // The click handler opens the new row and the window numbers it; the caller sets only
        // account and amount, then posts.
        w.btnNewClick();
        w.tblAPInvDet.fieldByName("GLAccountID").setValue(account);
        w.tblAPInvDet.fieldByName("GLAmount").setValue(money(amount));
        w.tblAPInvDet.post();
    }
    // A new invoice a save would accept: vendor, number, 100.00 on one line of account 1.
    static void fill(TfrmAPInvoice& w, qint64 vendor, const QString& number) {
        // The header table must already be in an editable state, as it is after startNew; nothing
        // here calls edit().
        engine::Table& t = w.tblAPInv;
        t.fieldByName("VendorID").setValue(vendor);
        t.fieldByName("InvoiceNo").setValue(number);
        t.fieldByName("InvoiceAmount").setValue(money(100));
        addWindowLine(w, 1, 100);
    }
    template <class W>
    static W* child(QWidget* w, const char* name) {
        return w->findChild<W*>(name);
    }
    void setCompanyOption(const char* field, bool on) {
        // Windows read this option when they are built, so it has to be set before the window is
        // created.
        engine::Table& c = company.context().tblCompany();
        c.edit();
        c.fieldByName(field).setValue(on);
        c.post();
    }
};

TEST_P(APInvoiceWindow, NewInvoiceTakesTheVendorsTermsAndDefaultLinesOnce) {
    addDefaultAccount(1006, 1, 2);
    addDefaultAccount(1006, 2, 1);
    addDefaultAccount(1007, 1, 1);
    // The pointer turns null if the window is deleted, so a later use cannot reach a dead object.
    QPointer<TfrmAPInvoice> w = newWindow();
    EXPECT_EQ(w->objectName(), "frmAPInvoice");
    EXPECT_EQ(w->windowTitle(), "New Invoice");
    engine::Table& h = w->tblAPInv;
    // The id is taken when the new invoice starts, not when it is saved, so the counter already
    // stands at 2.
    EXPECT_EQ(h.fieldByName("APInvoiceID").asInteger(), 1);
    EXPECT_EQ(count("SELECT NextInvoiceID FROM APInvCtl"), 2);

    // The invoice date goes in first so that the terms count from 1 March: 7 days to the due date,
    // 10 to the discount date.
    h.fieldByName("InvoiceDate").setValue(QDate(2021, 3, 1));
    h.fieldByName("VendorID").setValue(1006);
    EXPECT_EQ(h.fieldByName("DueDate").asDate(), QDate(2021, 3, 8));
    EXPECT_EQ(h.fieldByName("DiscountDate").asDate(), QDate(2021, 3, 11));
    EXPECT_EQ(h.fieldByName("Description").asString(), "Supplies");
    EXPECT_EQ(h.fieldByName("GLPeriod").asInteger(), 3);
    EXPECT_EQ(h.fieldByName("GLYear").asInteger(), 2021);
    EXPECT_EQ(child<QLineEdit>(w, "editVendorNo")->text(), "1006");
    // The default accounts arrive in Seq order, 2 before 1, with empty amounts. They are already
    // stored although the invoice has not been saved.
    EXPECT_EQ(lines(), (QStringList{"1/1 2 -", "1/2 1 -"}));
    // 2 percent of 1234.56 is 24.6912, so 24.69. Changing the percentage to 2.5 recalculates it to
    // 30.864, so 30.86.
    h.fieldByName("InvoiceAmount").setValue(money(1234.56));
    EXPECT_EQ(h.fieldByName("DiscountAmount").asCurrency(), engine::Currency::fromDouble(24.69));
    h.fieldByName("DiscPC").setValue(2.5);
    EXPECT_EQ(h.fieldByName("DiscountAmount").asCurrency(), engine::Currency::fromDouble(30.86));
    // The discount is not taken off here: the whole invoice amount stays owing.
    EXPECT_EQ(h.fieldByName("Owing").asCurrency(), engine::Currency::fromDouble(1234.56));

    h.fieldByName("VendorID").setValue(1007);  // another vendor adds no lines
    // Vendor 1007 has a default account of its own, so a second copy would show as a third line.
    EXPECT_EQ(lines().size(), 2);
    // A vendor without a discount leaves the percentage empty rather than 0.
    EXPECT_TRUE(h.fieldByName("DiscPC").isNull());

    h.fieldByName("VendorID").setValue(1006);
    // Deleting the vendor number must also clear everything that was taken or worked out from the
    // vendor.
    key(child<QLineEdit>(w, "editVendorNo"), Qt::Key_Delete);
    for (const char* field :
         {"VendorID", "Description", "CurrencyID", "DiscPC", "DiscountAmount", "DueDate", "DiscountDate"})
        EXPECT_TRUE(h.fieldByName(field).isNull()) << field;
    EXPECT_EQ(child<QLineEdit>(w, "editVendorNo")->text(), "");
    EXPECT_FALSE(child<QLabel>(w, "lblAddress")->isVisible());
}

TEST_P(APInvoiceWindow, SuspendedDefaultAccountStopsTheCopy) {
    addDefaultAccount(1006, 1, 1);
    addDefaultAccount(1006, 2, 2);
    addDefaultAccount(1006, 3, 1);
    // The middle one of three accounts is suspended. The line before it stays, and the one after
    // it is not copied although its account is usable.
    suspendAccount(2);
    TfrmAPInvoice* w = newWindow();
    w->tblAPInv.fieldByName("VendorID").setValue(1006);
    EXPECT_EQ(company.dialogs().lastLine(), "error: GL Account has been suspended");
    EXPECT_EQ(lines(), QStringList{"1/1 1 -"});
    // The failed copy does not undo the choice of vendor.
    EXPECT_EQ(w->tblAPInv.fieldByName("VendorID").asInteger(), 1006);
}

TEST_P(APInvoiceWindow, SaveRefusesMismatchesFutureDatesAndASecondNumberOfTheVendor) {
    QPointer<TfrmAPInvoice> w = newWindow();
    engine::Table& h = w->tblAPInv;
    h.fieldByName("VendorID").setValue(1006);
    h.fieldByName("InvoiceNo").setValue("A1");
    h.fieldByName("InvoiceAmount").setValue(money(100));
    EXPECT_FALSE(w->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(), "error: GL Amounts have not been entered");
    // 60 + 39.50 = 99.50, which is 0.50 short of the invoice amount.
    addWindowLine(*w, 1, 60);
    addWindowLine(*w, 2, 39.5);
    EXPECT_FALSE(w->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(),
              "error: Invoice Amount does not match the total of the GL Amounts: 99.50\nIf the invoice "
              "amount 100.00 "
              "is correct, increase the GL amount(s) by 0.50");
    // The table still stands on the line added last, so this edit turns 39.50 into 40 and the
    // total into 100.
    w->tblAPInvDet.edit();
    w->tblAPInvDet.fieldByName("GLAmount").setValue(money(40));
    w->tblAPInvDet.post();

    // From here the amounts match, so only the date can stop the save.
    h.fieldByName("InvoiceDate").setValue(QDate::currentDate().addDays(31));
    EXPECT_FALSE(w->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(), "error: Invoice date is too far in the future");
    h.fieldByName("InvoiceDate").setValue(QDate::currentDate().addDays(1));
    // Tomorrow's date asks instead of refusing: Cancel must leave the invoice unsaved, and Ok lets
    // the same save through.
    company.dialogs().answer(ui::Answer::Cancel);
    EXPECT_FALSE(w->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(), "okCancel: Invoice Date is a future date.");
    // No refused save so far has stored a header.
    EXPECT_EQ(count("SELECT COUNT(*) FROM APInv"), 0);
    company.dialogs().answer(ui::Answer::Ok);
    EXPECT_TRUE(w->btnOKClick(true));  // OK & New
    // The same window carries on with a fresh invoice: a new title, no snapshot kept from the
    // saved one, and the next id.
    EXPECT_EQ(w->windowTitle(), "New Invoice");
    EXPECT_FALSE(w->document.snapshotTaken());
    EXPECT_EQ(w->tblAPInv.fieldByName("APInvoiceID").asInteger(), 2);

    // The number is unique per vendor, not overall. A1 is refused for 1006 but accepted once the
    // vendor is 1007, which leaves two invoices with that number.
    fill(*w, 1006, "A1");
    EXPECT_FALSE(w->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(), "error: Invoice no. already exists for this vendor");
    h.fieldByName("VendorID").setValue(1007);
    EXPECT_TRUE(w->btnOKClick());
    EXPECT_EQ(count("SELECT COUNT(*) FROM APInv WHERE InvoiceNo = 'A1'"), 2);
}

TEST_P(APInvoiceWindow, CancelLeavesExactlyTheStoredLines) {
    addStoredInvoice(7, 1006, "S7", 100);
    addStoredLine(7, 1, 1, 60);
    addStoredLine(7, 2, 2, 40);
    // A second invoice of the same vendor shows that Cancel rewrites only the lines of the invoice
    // in the window.
    addStoredInvoice(8, 1006, "S8", 5);
    addStoredLine(8, 1, 2, 5);
    const QStringList before = lines();

    auto* w = new TfrmAPInvoice;
    ASSERT_TRUE(w->startEdit(7));
    w->show();
    EXPECT_EQ(w->windowTitle(), "Invoice S7");
    // One change of each kind follows: the first line goes from 60 to 70, a line of 5 is added,
    // and the second line of 40 is deleted.
    w->tblAPInvDet.first();
    w->tblAPInvDet.edit();
    w->tblAPInvDet.fieldByName("GLAmount").setValue(money(70));
    w->tblAPInvDet.post();
    addWindowLine(*w, 1, 5);
    w->tblAPInvDet.first();
    w->tblAPInvDet.next();
    w->btnDeleteClick();
    EXPECT_EQ(w->LinesTotal, engine::Currency::fromDouble(75));
    EXPECT_EQ(w->document.nextSeq(), 4);
    // The changes have already reached the database; without this check the comparison after
    // Cancel would prove nothing.
    EXPECT_NE(lines(), before);
    w->btnCancelClick();
    EXPECT_EQ(lines(), before);
}

TEST_P(APInvoiceWindow, NewInvoiceCancelledOrClosedUntouchedLeavesNothing) {
    TfrmAPInvoice* w = newWindow();
    fill(*w, 1007, "N1");
    // The line is stored before its header is, so Cancel has to remove it or it would remain
    // without an invoice.
    EXPECT_EQ(lines().size(), 1);
    w->btnCancelClick();
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM APInv"), 0);

    QPointer<TfrmAPInvoice> untouched = newWindow();
    // Clearing the log makes the final check cover only the closing, which must ask nothing when
    // the invoice is untouched.
    company.dialogs().clearLog();
    untouched->close();
    // A closed window is deleted later by a posted event. No event loop runs here, so the event is
    // sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(untouched.isNull());
    EXPECT_TRUE(company.dialogs().log().isEmpty());
}

TEST_P(APInvoiceWindow, PostedInvoiceRefusesEveryChange) {
    addStoredInvoice(7, 1006, "P7", 100, true);
    addStoredLine(7, 1, 1, 100);
    auto* w = new TfrmAPInvoice;
    ASSERT_TRUE(w->startEdit(7));
    w->show();
    EXPECT_EQ(w->windowTitle(), "Invoice P7");
    EXPECT_TRUE(child<QLabel>(w, "lblPosted")->isVisible());
    EXPECT_TRUE(child<QPushButton>(w, "btnUnpost")->isVisible());
    const QString refusal =
        "error: Posted invoices cannot be changed...\n\nPara hacer cambios, Ud debe deregistrar el factura "
        "usando el "
        "botón en el extremo superior derecho.";
    EXPECT_FALSE(w->dsAPInv.edit());
    EXPECT_EQ(company.dialogs().lastLine(), refusal);
    // With the log emptied, the same message can only come from the delete button.
    company.dialogs().clearLog();
    w->btnDeleteClick();
    EXPECT_EQ(company.dialogs().lastLine(), refusal);
    EXPECT_EQ(lines(), QStringList{"7/1 1 100"});
    // The refused attempts must not leave the header table in an edit state.
    EXPECT_EQ(w->tblAPInv.state(), engine::DatasetState::Browse);
}

TEST_P(APInvoiceWindow, InvoicePostedElsewhereAfterOpeningIsNotChanged) {
    addStoredInvoice(8, 1006, "E8", 10);
    addStoredLine(8, 1, 1, 10);
    auto* w = new TfrmAPInvoice;
    ASSERT_TRUE(w->startEdit(8));
    w->show();
    // A second connection stands in for another user. The window loaded the invoice while it was
    // still unposted.
    engine::Table other(company.server().openAnother(), "APInv");
    other.open();
    ASSERT_TRUE(other.locate({"APInvoiceID"}, {8}));
    other.edit();
    other.fieldByName("Posted").setValue(true);
    other.post();
    // The refusal must come from the flag now stored, as the window was opened before it changed.
    EXPECT_FALSE(w->dsAPInv.edit());
    EXPECT_TRUE(company.dialogs().lastLine().startsWith("error: Posted invoices cannot be changed..."));
    EXPECT_EQ(w->tblAPInv.state(), engine::DatasetState::Browse);
}

TEST_P(APInvoiceWindow, CallerFillsTheInvoiceWithItsHandlersDetached) {
    addDefaultAccount(1006, 1, 2);
    TfrmAPInvoice* w = newWindow();
    // With the handlers detached, setting a vendor does not copy default lines or terms, so the
    // caller supplies header and lines itself.
    w->detachHandlers();
    // The snapshot is taken by hand before the first line is written, while the invoice still has
    // none.
    w->document.takeSnapshot();
    w->tblAPInv.fieldByName("VendorID").setValue(1006);  // no default lines while detached
    w->tblAPInv.fieldByName("DueDate").setValue(
        QDate::currentDate());  // the caller's, like every header value
    w->tblAPInv.fieldByName("InvoiceNo").setValue("R1");
    w->tblAPInv.fieldByName("InvoiceAmount").setValue(money(30));
    for (int seq : {1, 2}) {
        w->tblAPInvDet.append();
        // The caller numbers its own lines, since nothing does it while the handlers are detached.
        w->tblAPInvDet.fieldByName("Seq").setValue(seq);
        w->tblAPInvDet.fieldByName("GLAccountID").setValue(1);
        w->tblAPInvDet.fieldByName("GLAmount").setValue(money(15));
        w->tblAPInvDet.post();
    }
    w->attachHandlers();
    // The total and the next number have to be brought up to date by hand, as the detached
    // handlers did not see these lines: 15 + 15 = 30, and 3 follows 1 and 2.
    w->LinesTotal = engine::Currency::fromDouble(30);
    w->document.setNextSeq(3);
    // A line of zero leaves the total at 30, so the save still balances, and its number 3 shows
    // that the counter was taken over.
    addWindowLine(*w, 2, 0);
    EXPECT_EQ(lines(), (QStringList{"1/1 1 15", "1/2 1 15", "1/3 2 0"}));
    EXPECT_TRUE(w->btnOKClick()) << company.dialogs().lastLine().toStdString();
}

TEST_P(APInvoiceWindow, KeysOpenPickersMoveFocusAndExplainReadOnlyFields) {
    TfrmAPInvoice* w = newWindow();
    // The request is static so that a lambda without captures can write to it.
    static ui::PickRequest vendorAsked;
    ui::registerPicker("Vendor", [](const ui::PickRequest& request, const QRect&) -> std::optional<QVariant> {
        vendorAsked = request;
        return QVariant(1007);
    });
    auto* vendorName = child<QLineEdit>(w, "editVendorName");
    vendorName->setFocus();
    // The typed letter opens the picker and is handed on as its first key, so it is not lost;
    // typing in the name box also asks for the list in name order.
    key(vendorName, Qt::Key_V, "V");
    EXPECT_EQ(vendorAsked.firstKey, "V");
    EXPECT_EQ(vendorAsked.order, "VendorName1");
    EXPECT_EQ(w->tblAPInv.fieldByName("VendorID").asInteger(), 1007);
    EXPECT_EQ(vendorName->text(), "Vendor 1007");
    static ui::PickRequest asked;
    ui::registerPicker("GLAccount",
                       [](const ui::PickRequest& request, const QRect&) -> std::optional<QVariant> {
                           asked = request;
                           return QVariant(2);
                       });
    ui::DBGrid* grid = w->grid();
    w->btnNewClick();
    // Column 1 is the account column; the letter typed there opens the account picker, and Delete
    // then empties the field.
    grid->setCurrentIndex(grid->model()->index(0, 1));
    key(grid, Qt::Key_A, "A");
    EXPECT_EQ(asked.kind, "GLAccount");
    EXPECT_EQ(asked.firstKey, "A");
    EXPECT_EQ(asked.order, "GLAccount");
    EXPECT_EQ(w->tblAPInvDet.fieldByName("GLAccountID").asInteger(), 2);
    key(grid, Qt::Key_Delete);
    EXPECT_TRUE(w->tblAPInvDet.fieldByName("GLAccountID").isNull());

    // From the first column Shift+Tab leaves the grid and goes back to the due date.
    grid->setCurrentIndex(grid->model()->index(0, 0));
    key(grid, Qt::Key_Backtab, {}, Qt::ShiftModifier);
    EXPECT_EQ(w->focusWidget(), child<QWidget>(w, "editDueDate"));

    auto* due = child<shell::DateEdit>(w, "editDueDate");
    // With no date in the field, plus counts from today, so the result is tomorrow.
    w->tblAPInv.fieldByName("DueDate").clear();
    key(due, Qt::Key_Plus, "+");
    EXPECT_EQ(w->tblAPInv.fieldByName("DueDate").asDate(), QDate::currentDate().addDays(1));

    engine::Field& year = w->tblAPInv.fieldByName("GLYear");
    // Two digits up to 49 fall in the 2000s and from 50 in the 1900s; a three-digit entry is
    // refused.
    year.setText("49");
    EXPECT_EQ(year.asInteger(), 2049);
    year.setText("50");
    EXPECT_EQ(year.asInteger(), 1950);
    // The inner catch checks the message and throws again, because EXPECT_THROW must still see the
    // exception.
    EXPECT_THROW(
        try { year.setText("100"); } catch (const std::exception& e) {
            EXPECT_EQ(QString(e.what()),
                      "Period invalid...\nEnter year as 2 digits.\nExample: for 2017 enter 17");
            throw;
        },
        std::exception);

    key(child<QWidget>(w, "editPaidAmount"), Qt::Key_5, "5");
    EXPECT_EQ(
        company.dialogs().lastLine(),
        "information: Amount Paid is read-only...\n\nThe amount paid is calculated based on any payments "
        "already entered for this invoice.");
    // The key was explained and then dropped: the field stays empty rather than becoming 5.
    EXPECT_TRUE(w->tblAPInv.fieldByName("PaidAmount").isNull());
}

TEST_P(APInvoiceWindow, HiddenDescriptionMovesTheLowerBlockUpByTheScaledRow) {
    // The row is 24 units high before scaling: 24 x 1.25 = 30 and 24 x 1.5 = 36.
    for (const auto& [scale, shift] : std::vector<std::pair<double, int>>{{1.25, 30}, {1.5, 36}}) {
        shell::ScreenScale = scale;
        setCompanyOption("APInvDescriptions", true);
        TfrmAPInvoice* with = newWindow();
        // The first window is already built, so changing the option now affects only the second.
        setCompanyOption("APInvDescriptions", false);
        TfrmAPInvoice* without = newWindow();
        const auto top = [](TfrmAPInvoice* w) {
            QWidget* amount = w->findChild<QWidget*>("editInvoiceAmount");
            // The position is mapped to the window, because y() alone is relative to the direct
            // parent.
            return amount->mapTo(w, QPoint()).y();
        };
        EXPECT_EQ(top(with) - top(without), shift) << scale;
        EXPECT_FALSE(without->findChild<QWidget*>("editDescription")->isVisible());
    }
}

TEST_P(APInvoiceWindow, GLHistoryGLAccountsAndVendorsOpenOnTheInvoicesRows) {
    // The windows can be opened by name only after they are registered.
    ledger::registerGLHistoryWindows();
    ledger::registerAccountWindows();
    addStoredInvoice(7, 1006, "S7", 100);
    addStoredLine(7, 1, 2, 100);
    auto* w = new TfrmAPInvoice;
    ASSERT_TRUE(w->startEdit(7));
    w->show();
    w->mnuGLHistoryClick();
    auto* history = qobject_cast<ledger::TfrmGLHistory*>(ui::windowRegistry().find("frmGLHistory"));
    ASSERT_NE(history, nullptr);
    // The condition sits at index 10 of the query's lines, so adding or removing a line above it
    // in that query breaks this check. Account 2 comes from the invoice's current line.
    EXPECT_EQ(history->qryGLHist.sql[10], "WHERE (H.GLAccountID = 2)");
    w->btnGLAccountsClick();
    auto* accounts = qobject_cast<ledger::TfrmGLAccounts*>(ui::windowRegistry().find("frmGLAccounts"));
    ASSERT_NE(accounts, nullptr);
    EXPECT_EQ(accounts->tblGLAccnt.fieldByName("GLAccountID").asInteger(), 2);

    registerPayables();
    w->btnVendorsClick();
    QWidget* vendors = ui::windowRegistry().find("frmVendors");
    ASSERT_NE(vendors, nullptr);
    EXPECT_TRUE(vendors->isVisible());
}

TEST_P(APInvoiceWindow, OpenerAndHistorySourceNeedTheInvoicesRight) {
    registerPayables();
    addStoredInvoice(7, 1006, "S7", 100);
    // The row is filled by hand as the history would supply it; its source, type and invoice id
    // lead to the invoice window.
    ledger::LedgerLine row;
    row.jvNumber = 1;
    row.source = "AP";
    row.transType = "Inv";
    row.apInvoiceId = 7;
    ledger::openLineSource(row);
    auto* shown = qobject_cast<TfrmAPInvoice*>(ui::windowRegistry().find("frmAPInvoice"));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->windowTitle(), "Invoice S7");
    // The window must be gone before the refusals, or the last check would find this one.
    delete shown;

    engine::Table users(db(), "Users");
    users.open();
    // The new user is given no rights, which is enough to be refused once security is active.
    users.insert();
    users.fieldByName("UserName").setValue("clerk");
    users.post();
    shell::SecurityActive = true;
    company.context().CurrentUserName = "clerk";
    EXPECT_EQ(ui::windowRegistry().openDocument("APInvoice", 7), ui::WindowRegistry::OpenResult::Refused);
    EXPECT_EQ(ui::windowRegistry().openDocument("APInvoice", 0), ui::WindowRegistry::OpenResult::Refused);
    // The flag is global, so it is switched off again before anything else runs.
    shell::SecurityActive = false;
    EXPECT_EQ(company.dialogs().lastLine(), "error: clerk is not allowed access to AP Invoices.");
    EXPECT_EQ(ui::windowRegistry().find("frmAPInvoice"), nullptr);
}

VORLIX_BOTH_BACKENDS(APInvoiceWindow);

// Makes the database fail in the middle of Cancel's write-back. The trigger that does this is
// written in SQLite's own syntax, so these tests run on that backend alone.
class APInvoiceRestoreFailure : public APInvoiceWindow {
  protected:
    void sqlite(const char* sql) {
        sqlite3* raw = nullptr;
        // The statement runs on a separate connection to the company's database file, so the
        // window's own connection is left as it is.
        ASSERT_EQ(sqlite3_open((company.directory() + "/" + engine::Database::kFileName).toUtf8().constData(),
                               &raw),
                  SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(raw, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(raw);
        sqlite3_close(raw);
    }
};

TEST_P(APInvoiceRestoreFailure, FailedRestoreLosesNoLineAndCancelCanBeRepeated) {
    addStoredInvoice(7, 1006, "S7", 100);
    addStoredLine(7, 1, 1, 60);
    addStoredLine(7, 2, 2, 40);
    const QStringList before = lines();
    QPointer<TfrmAPInvoice> w = new TfrmAPInvoice;
    ASSERT_TRUE(w->startEdit(7));
    w->show();
    w->tblAPInvDet.first();
    w->btnDeleteClick();
    addWindowLine(*w, 2, 60);
    const QStringList changed = lines();
    // The second line written back is refused, after the lines were deleted and the first was written.
    sqlite(
        "CREATE TRIGGER refuse_line BEFORE INSERT ON APInvDet WHEN NEW.Seq = 2 "
        "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    w->btnCancelClick();
    EXPECT_TRUE(company.dialogs().lastLine().startsWith("error: disk full"));
    // The deletion and the first line written back must both be undone: the table shows the
    // changed lines, neither emptied nor half restored.
    EXPECT_EQ(lines(), changed);
    // Any pending deletion is carried out first, so the next check proves that the window really
    // stayed open.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(w.isNull());

    sqlite("DROP TRIGGER refuse_line");
    // The snapshot has to survive the failed attempt, because this second Cancel restores the
    // original lines from it.
    w->btnCancelClick();
    EXPECT_EQ(lines(), before);
}

INSTANTIATE_TEST_SUITE_P(Backends, APInvoiceRestoreFailure, ::testing::Values(engine::Backend::SQLite),
                         test::backendName);

}  // namespace
}  // namespace vorlix::payables

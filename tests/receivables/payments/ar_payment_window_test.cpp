// The AR payment entry window, offscreen: the opener behind its right and the
// ledger's drill-down, the customer choice with its AutoCreate question, the
// invoice picker and its find box, the save questions through OK, and the
// posted lock.
#include "payment_fixture.h"

#include "ledger/common/LedgerLineDrillDown.h"
#include "receivables/ReceivablesRegistration.h"
#include "receivables/customers/CustomersListForm.h"
#include "receivables/payments/ARPaymentForm.h"
#include "receivables/payments/ARPaymentInvForm.h"
#include "shell/ShellContext.h"
#include "ui/controls/DBGrid.h"
#include "ui/pickers/Pickers.h"
#include "ui/windows/WindowRegistry.h"
#include "support/company/OpenWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QToolButton>

namespace vorlix::receivables {
namespace {

using engine::DatasetState;

// Runs the payment window without a user: a test calls its click handlers or sends it key events,
// then reads the payment's tables, the stored rows and the log of dialogs. Questions and modal
// dialogs are answered from company.dialogs(), so the answer has to be queued before the call that
// asks. The customer picker is replaced by one that returns customer 1 and keeps the request it
// was given. Windows are created with new and left to the fixture, which deletes the open ones
// when the test ends.
class ARPaymentWindow : public test::PaymentTest {
  protected:
    ARPaymentWindow() {
        registerReceivables();
        // The lambda captures nothing, so it can only leave the request in the static member
        // below. It opens no dialog and answers at once with customer 1.
        ui::registerPicker("Customer",
                           [](const ui::PickRequest& request, const QRect&) -> std::optional<QVariant> {
                               asked = request;
                               return QVariant(1);
                           });
    }
    // A derived destructor runs before its base's, so the windows go while the base fixture's
    // members still exist.
    ~ARPaymentWindow() override {
        test::deleteOpenWindows();
    }
    // The caller gets a window without a parent and does not have to delete it. startNew is
    // checked with EXPECT because the ASSERT macros return without a value and so do not compile
    // in a function that returns a pointer.
    static TfrmARPayment* newWindow() {
        auto* w = new TfrmARPayment;
        EXPECT_TRUE(w->startNew());
        w->show();
        return w;
    }
    // Writes the payment row directly, without the window or its checks, so that a posted payment
    // can exist at once. PaidBy 2 is what the window shows as index 1 of its combo box.
    void storedPayment(qint64 id, bool posted) {
        insert("ARPmt", {{"PaymentID", id},
                         {"ChequeNo", "889"},
                         {"CustomerID", 1},
                         {"BankID", 1},
                         {"PaidBy", 2},
                         {"PaymentDate", QDate(2026, 5, 25)},
                         {"GLYear", 2026},
                         {"GLPeriod", 5},
                         {"ChequeAmount", money(150)},
                         {"Posted", posted}});
    }
    // Being static, it holds the last request until the picker is next used, also from one test to
    // the next.
    static inline ui::PickRequest asked;
};

// Invoice 12 is owing but not posted, so AutoCreate makes one line, for the 400 of invoice 11. The
// customer is then locked for as long as that line exists.
TEST_P(ARPaymentWindow, ChosenCustomerAsksForAutoCreateAndLocksWhileLinesExist) {
    addOwing(11, "1234", 400, 400);
    addOwing(12, "1235", 100, 100, false);
    TfrmARPayment* w = newWindow();
    EXPECT_EQ(w->objectName(), "frmARPayment");
    EXPECT_EQ(w->windowTitle(), "New Payment");
    EXPECT_EQ(w->findChild<QComboBox*>("cboPaidBy")->currentIndex(), 1);
    company.dialogs().answer(ui::Answer::Ok);
    w->btnCustomerClick();
    EXPECT_TRUE(asked.allowSuspended);
    EXPECT_EQ(company.dialogs().log().first(), "okCancel: AutoCreate invoice payment lines for 'Acme Ltd.'?");
    EXPECT_EQ(paymentLines(), QStringList{"1 1 11 400 - - -"});
    EXPECT_EQ(w->findChild<QLineEdit*>("editCustomerName")->text(), "Acme Ltd.");
    // Customer 1 and banks 1 and 2 share currency 1. "alpha euros" (2) comes before "Zeta euros"
    // (1) only if case is ignored, since plain character order puts capitals first.
    EXPECT_EQ(w->payment.tblARPmt.fieldByName("BankID").asInteger(), 2);

    auto* name = w->findChild<QLineEdit*>("editCustomerName");
    name->setFocus();
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, {});
    // sendEvent delivers the key before it returns, so the dialog log and the field can be read
    // straight after it.
    QApplication::sendEvent(name, &del);
    EXPECT_EQ(company.dialogs().lastLine(),
              "error: Customer cannot be changed unless invoices are removed first");
    EXPECT_EQ(w->payment.tblARPmt.fieldByName("CustomerID").asInteger(), 1);
}

// Of the five invoices 13 owes nothing, 14 is not posted and 15 belongs to customer 2, which
// leaves 11 and 12 for the first listing. Unposted 14 and the other customer's 15 stay out of the
// second one too.
TEST_P(ARPaymentWindow, PickerListsTheCustomersPostedInvoicesAndFindsTypedLetters) {
    addOwing(11, "B-20", 400, 400);
    addOwing(12, "a-10", 100, 100);
    addOwing(13, "A-05", 100, 0);  // paid
    addOwing(14, "C-30", 100, 100, false);
    addOwing(15, "A-01", 100, 100, true, QDate(2026, 5, 10), 0, 0, 2);  // another customer
    TfrmARPayment* w = newWindow();
    // The customer is set on the field, not through the picker button, so no answer is queued for
    // AutoCreate.
    w->payment.tblARPmt.fieldByName("CustomerID").setValue(1);
    // The invoices listed (in the backend's index order) and whether typing "a"
    // found the first one beginning with a or A.
    static QStringList listed;
    static bool foundFirstA;
    // Runs while the picker is open, before the queued result closes it. The cast is unchecked:
    // the next modal dialog must be the invoice picker. The row on which the search leaves the
    // cursor is the one that an accepted dialog chooses.
    auto listAndFind = [](QDialog& d) {
        auto& picker = static_cast<TfrmARPaymentInv&>(d);
        listed.clear();
        for (picker.tblARInv.first(); !picker.tblARInv.eof(); picker.tblARInv.next())
            listed << picker.tblARInv.fieldByName("InvoiceNo").asString();
        // The search box is emptied so that the typed letter is searched for alone.
        picker.editFindInvoiceNo->clear();
        picker.findKeyPress('a');
        // At this point the list still has the picker's own order, so the first match is right
        // whichever way a backend orders "A-05" and "a-10".
        const QStringList a = listed.filter(QRegularExpression("^[aA]"));
        foundFirstA = !a.isEmpty() && picker.tblARInv.fieldByName("InvoiceNo").asString() == a.first();
        // Sorting has to wait until the search is checked. It makes the expected lists the same on
        // both backends.
        listed.sort(Qt::CaseInsensitive);
    };
    company.dialogs().modal(QDialog::Accepted, listAndFind);
    w->btnNewClick();
    w->DBGrid1EditButtonClick("x");
    EXPECT_EQ(listed, (QStringList{"a-10", "B-20"}));
    EXPECT_TRUE(foundFirstA);
    // Typing "a" stopped on "a-10", which is invoice 12, and accepting the dialog put it into the
    // line together with the 100 it owes.
    EXPECT_EQ(w->payment.lines.tblARInvPmt.fieldByName("ARInvoiceID").asInteger(), 12);
    EXPECT_EQ(w->payment.lines.tblARInvPmt.fieldByName("PaymentAmount").asCurrency(),
              engine::Currency::fromDouble(100));
    w->payment.lines.tblARInvPmt.post();

    w->linesMenu()->actions().first()->setChecked(false);  // "Outstanding" off
    // This time the dialog is rejected, because only the listing and the search matter here.
    company.dialogs().modal(QDialog::Rejected, listAndFind);
    w->btnNewClick();
    w->DBGrid1EditButtonClick();
    // With the filter off, the paid "A-05" joins the list. "a-10" is still offered although the
    // payment already has a line for it.
    EXPECT_EQ(listed, (QStringList{"A-05", "a-10", "B-20"}));
    EXPECT_TRUE(foundFirstA);
}

// Three presses of OK are needed: the first stops at the missing reference, the second at the
// question about the amount, and the third stores. The QPointer shows whether the window was
// deleted afterwards, which a plain pointer could not.
TEST_P(ARPaymentWindow, OKAsksForTheAmountThenStoresAndCloses) {
    addOwing(11, "1234", 150, 150);
    QPointer<TfrmARPayment> w = newWindow();
    company.dialogs().answer(ui::Answer::Ok);  // AutoCreate
    w->btnCustomerClick();
    w->payment.tblARPmt.fieldByName("PaymentDate").setValue(QDate::currentDate());
    company.dialogs().answer(ui::Answer::Yes);
    EXPECT_FALSE(w->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(),
              "error: 'Reference' must be entered (cheque number) if paid by cheque");
    // The refusal also moves the focus to the control that has to be filled in.
    EXPECT_EQ(w->focusWidget(), w->controlAt(PaymentFocus::Reference));
    // The combo box counts from 0 and the field from 1, so index 0 stores PaidBy 1. With that
    // value no cheque number is demanded, and the payment is later stored without one.
    w->cboPaidByChange(0);  // "Caja"
    EXPECT_EQ(w->payment.tblARPmt.fieldByName("PaidBy").asInteger(), 1);
    company.dialogs().answer(ui::Answer::Yes);
    // Even when the question is answered with Yes, this press returns false and the question is
    // the last thing shown. The next press stores the 150.
    EXPECT_FALSE(w->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(), "yesNo: Amount is 150.00\nIs this correct?");
    EXPECT_TRUE(w->btnOKClick()) << company.dialogs().lastLine().toStdString();
    EXPECT_EQ(rows("SELECT PaymentID, PaidBy, ChequeAmount FROM ARPmt"), QStringList{"1 1 150"});
    // The window is deleted through a deferred delete event. No event loop runs in the test, so
    // the event has to be delivered by hand before the pointer can be seen to be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
}

// A ledger line with source "AR", type "Pmt" and payment 42 leads to the payment window. As the
// payment is posted, changing, deleting and typing are refused in turn, and at the end a user
// without the right is refused the window itself.
TEST_P(ARPaymentWindow, OpenerAndHistoryShowThePaymentAndPostedPaymentsRefuseChanges) {
    storedPayment(42, true);
    insert("ARInvPmt", {{"ARInvoiceID", 11}, {"PaymentID", 42}, {"Seq", 1}, {"PaymentAmount", money(150)}});
    addOwing(11, "1234", 150, 0);
    ledger::LedgerLine row;
    row.jvNumber = 1;
    row.source = "AR";
    row.transType = "Pmt";
    row.paymentId = 42;
    ledger::openLineSource(row);
    auto* shown = qobject_cast<TfrmARPayment*>(ui::windowRegistry().find("frmARPayment"));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->windowTitle(), "Payment 889");
    EXPECT_TRUE(shown->findChild<QLabel*>("lblPosted")->isVisible());
    shown->cboPaidByChange(0);
    EXPECT_TRUE(company.dialogs().lastLine().startsWith("error: Posted payments cannot be changed..."));
    // The refused choice is undone on screen as well: the combo box is back at index 1, the stored
    // PaidBy 2.
    EXPECT_EQ(shown->findChild<QComboBox*>("cboPaidBy")->currentIndex(), 1);
    shown->btnDeleteClick();
    EXPECT_EQ(rows("SELECT COUNT(*) FROM ARInvPmt"), QStringList{"1"});
    for (QWidget* typedIn :
         {static_cast<QWidget*>(shown->grid()), shown->findChild<QWidget*>("editCustomerName")}) {
        // The same message was logged before, so without clearing the log an ignored key would
        // still pass the check.
        company.dialogs().clearLog();
        typedIn->setFocus();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, {}, "x");
        QApplication::sendEvent(typedIn, &press);
        EXPECT_TRUE(company.dialogs().lastLine().startsWith("error: Posted payments cannot be changed..."))
            << typedIn->objectName().toStdString();
    }
    // None of the refused attempts may leave the payment in edit state.
    EXPECT_EQ(shown->payment.tblARPmt.state(), DatasetState::Browse);
    // Closes payment 42, so that the opening below does not meet a window that is already there.
    delete shown;

    engine::Table users(db(), "Users");
    users.open();
    users.insert();
    users.fieldByName("UserName").setValue("clerk");
    users.post();
    // This switch is a global that outlives the test, so it is set back right after the one call
    // that needs it. The clerk's row holds a name and no rights.
    shell::SecurityActive = true;
    company.context().CurrentUserName = "clerk";
    EXPECT_EQ(ui::windowRegistry().openDocument("ARPayment", 42), ui::WindowRegistry::OpenResult::Refused);
    shell::SecurityActive = false;
    EXPECT_EQ(company.dialogs().lastLine(), "error: clerk is not allowed access to AR Payments.");
}

// The line pays 450 and writes off 50, which together settle the 500 owing. What a key does
// depends on the column it is pressed in, so the helper takes the column first.
TEST_P(ARPaymentWindow, GridKeysMoveExplainAndClear) {
    addOwing(11, "1234", 500, 500);
    TfrmARPayment* w = newWindow();
    w->payment.tblARPmt.fieldByName("CustomerID").setValue(1);
    engine::Table& line = w->payment.lines.tblARInvPmt;
    line.append();
    line.fieldByName("ARInvoiceID").setValue(11);
    line.fieldByName("PaymentAmount").setValue(money(450));
    line.fieldByName("WriteOffAmount").setValue(money(50));
    line.post();
    ui::DBGrid* grid = w->grid();
    // Selects the cell in row 0 and sends the key to the grid itself. Focus is set again for each
    // key because an earlier one may have moved it, as Backtab does.
    auto key = [&](int column, int code, const QString& text = {}, Qt::KeyboardModifiers modifiers = {}) {
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, column));
        QKeyEvent press(QEvent::KeyPress, code, modifiers, text);
        QApplication::sendEvent(grid, &press);
    };
    // Enter in column 0 passes over columns 1 and 2 and lands in 3, whereas from column 4 it goes
    // to the neighbouring 5.
    key(0, Qt::Key_Return);
    EXPECT_EQ(grid->currentIndex().column(), 3);  // "Payment"
    key(4, Qt::Key_Return);
    EXPECT_EQ(grid->currentIndex().column(), 5);
    key(2, Qt::Key_5, "5");
    EXPECT_EQ(company.dialogs().lastLine(),
              "information: Amount Owing is read-only on the payment...\n\nThis is the amount owing for the "
              "selected invoice.");
    // Qt reports Shift+Tab as Key_Backtab. From the first column it leaves the grid for the
    // control before it.
    key(0, Qt::Key_Backtab, {}, Qt::ShiftModifier);
    EXPECT_EQ(w->focusWidget(), w->findChild<QWidget*>("editGLYear"));

    // The account was filled in by the write-off: the fixture gives each currency the default
    // account CurrencyID + 1, so currency 1 gets 2.
    EXPECT_EQ(line.fieldByName("WriteOffGLAccountID").asInteger(), 2);
    key(10, Qt::Key_Delete);  // "Name": the account and its sub-accounts
    EXPECT_TRUE(line.fieldByName("WriteOffGLAccountID").isNull());
    EXPECT_EQ(line.state(), DatasetState::Edit);
    // Clearing the account only put the line into edit state. Cancelling drops that change before
    // the next key deletes the whole line.
    line.cancel();
    key(0, Qt::Key_Delete);  // "Invoice no.": the line
    EXPECT_EQ(paymentLines(), QStringList{});
    // The running total has to follow the deletion, from 450 back to zero.
    EXPECT_EQ(w->payment.lines.linesTotal, engine::Currency());
}

TEST_P(ARPaymentWindow, ButtonsOpenTheListsAndTheInvoiceOfThePayment) {
    addOwing(11, "1234", 500, 500);
    static qint64 shownBank, shownInvoice;
    // The statics keep their values between the runs on the two backends, so they are reset here.
    shownBank = shownInvoice = 0;
    // registerOpener hands back the opener it replaces. Both are kept so that the end of the test
    // can put them back for later tests.
    const auto bankOpener = ui::windowRegistry().registerOpener("Bank", [](qint64 id) {
        shownBank = id;
        return ui::WindowRegistry::OpenResult::Shown;
    });
    const auto invoiceOpener = ui::windowRegistry().registerOpener("ARInvoice", [](qint64 id) {
        shownInvoice = id;
        return ui::WindowRegistry::OpenResult::Shown;
    });
    TfrmARPayment* w = newWindow();
    w->payment.tblARPmt.fieldByName("CustomerID").setValue(2);
    w->findChild<QToolButton*>("btnBank")->click();
    // Customer 2 is in currency 2, and bank 3 is the only bank in that currency, so setting the
    // customer also chose the bank.
    EXPECT_EQ(shownBank, 3);
    w->findChild<QToolButton*>("btnCustomers")->click();
    auto* customers = qobject_cast<TfrmCustomers*>(ui::windowRegistry().find("frmCustomers"));
    ASSERT_NE(customers, nullptr);
    EXPECT_TRUE(customers->isVisible());
    // The list opens on the payment's customer, not on its first row.
    EXPECT_EQ(customers->tblParty.fieldByName("CustomerID").asInteger(), 2);

    w->payment.tblARPmt.fieldByName("CustomerID").setValue(1);
    w->popInvoiceClick();  // no line: nothing to show
    EXPECT_EQ(shownInvoice, 0);
    w->btnNewClick();
    // The line is not posted, so the invoice is taken from the value being edited.
    w->payment.lines.tblARInvPmt.fieldByName("ARInvoiceID").setValue(11);
    w->popInvoiceClick();
    EXPECT_EQ(shownInvoice, 11);
    ui::windowRegistry().registerOpener("Bank", bankOpener);
    ui::windowRegistry().registerOpener("ARInvoice", invoiceOpener);
}

// Two digits fall into 1950 to 2049, so 49 gives 2049 and 50 gives 1950.
TEST_P(ARPaymentWindow, TypedYearTakesTwoDigits) {
    TfrmARPayment* w = newWindow();
    engine::Field& year = w->payment.tblARPmt.fieldByName("GLYear");
    year.setText("49");
    EXPECT_EQ(year.asInteger(), 2049);
    year.setText("50");
    EXPECT_EQ(year.asInteger(), 1950);
    try {
        year.setText("100");
        // Reached only if the text was accepted without an exception.
        ADD_FAILURE() << "100 taken";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Period invalid...\nEnter year as 2 digits.\nExample: for 2017 enter 17");
    }
    // A refused text leaves the earlier value in place.
    EXPECT_EQ(year.asInteger(), 1950);
}

// With the cheque number and the amount filled in, neither the reference error nor the amount
// question interrupts, so one press stores. The argument true keeps the window open for the next
// payment, and the pointer stays valid.
TEST_P(ARPaymentWindow, OKAndNewStoresAndStartsTheNextPayment) {
    addOwing(11, "1234", 150, 150);
    TfrmARPayment* w = newWindow();
    company.dialogs().answer(ui::Answer::Ok);  // AutoCreate
    w->btnCustomerClick();
    w->payment.tblARPmt.fieldByName("PaymentDate").setValue(QDate::currentDate());
    w->payment.tblARPmt.fieldByName("ChequeNo").setValue("889");
    w->payment.tblARPmt.fieldByName("ChequeAmount").setValue(money(150));
    // Switched off so that the check below can show that a new payment switches it on again.
    w->linesMenu()->actions().first()->setChecked(false);
    ASSERT_TRUE(w->btnOKClick(true)) << company.dialogs().lastLine().toStdString();
    EXPECT_EQ(rows("SELECT PaymentID, ChequeNo, ChequeAmount FROM ARPmt"), QStringList{"1 889 150"});
    EXPECT_EQ(w->payment.tblARPmt.state(), DatasetState::Insert);
    EXPECT_EQ(w->payment.tblARPmt.fieldByName("PaymentID").asInteger(), 2);
    EXPECT_EQ(w->payment.lines.linesTotal, engine::Currency());
    // The new payment must not inherit the snapshot taken for the stored one.
    EXPECT_FALSE(w->payment.lines.document.snapshotTaken());
    EXPECT_TRUE(w->linesMenu()->actions().first()->isChecked());
    EXPECT_EQ(w->windowTitle(), "New Payment");
    EXPECT_EQ(w->focusWidget(), w->findChild<QWidget*>("editCustomerName"));
}

// TEST_P only defines the tests; they run once the suite is instantiated, here for both backends.
VORLIX_BOTH_BACKENDS(ARPaymentWindow);

}  // namespace
}  // namespace vorlix::receivables

// The AR payments list, offscreen: the filter text, Copy -ve with its
// reference rule and unsaved header, delete and its reversal offer, the
// Reconciled mark, Outstanding and the filter dialog, find, the register, the
// closing offer to post and the customers list's interface.
#include "../payments/payment_fixture.h"

#include "ledger/common/PaymentEntry.h"
#include "receivables/ReceivablesRegistration.h"
#include "receivables/paymentlist/ARPaymentsFilterForm.h"
#include "receivables/paymentlist/ARPaymentsFindForm.h"
#include "receivables/paymentlist/ARPaymentsForm.h"
#include "receivables/paymentlist/ARPaymentsReport.h"
#include "receivables/paymentlist/CustomerChoiceEdit.h"
#include "receivables/paymentlist/PaymentReversal.h"
#include "receivables/paymentlist/PaymentsFilter.h"
#include "receivables/paymentposting/ARPaymentsPostForm.h"
#include "receivables/payments/ARPaymentForm.h"
#include "report/engine/ReportGenerator.h"
#include "ui/windows/WindowRegistry.h"
#include "support/company/OpenWindows.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <memory>

namespace vorlix::receivables {
namespace {

// Drives the payments list as a user would, then checks both what the window shows and what the
// tables hold. Two rule tests need no database; the rest share a fixture with an unposted payment
// of 245 for customer 1 and a posted one of 100 for customer 2. Dialog answers are queued before
// the click that asks for them, and the questions are read back from the dialog log. Reading the
// list's rows moves its cursor, so tests find a payment again before acting on it.
TEST(ARPaymentsFilterText, PartsInOrderJoinedByAnd) {
    // The fields are customer, bank, paid by and posted, as the expected texts show. A 0 leaves
    // its part out, and the second argument adds the Reconciled part at the end.
    PaymentsFilterChoice customer{10002, 0, 1, PostedChoice::Yes};
    EXPECT_EQ(paymentsFilterText(customer, true),
              "(CustomerID = 10002) AND (PaidBy = 1) AND (Posted = true) AND (Reconciled <> true)");
    PaymentsFilterChoice bank{0, 3, 4, PostedChoice::No};
    EXPECT_EQ(paymentsFilterText(bank, true),
              "(BankID = 3) AND (PaidBy = 4) AND (Posted <> true) AND (Reconciled <> true)");
    // With nothing chosen and the flag off the text is empty, with no stray AND or brackets.
    EXPECT_EQ(paymentsFilterText({}, false), "");
    EXPECT_FALSE(PaymentsFilterChoice{}.any());
}

// A reversed reference has at most eight characters. Whatever follows the seventh is lost, so
// 12345678 and 1234567 both become 1234567R and the result can't be traced back to one reference.
// Shorter ones keep all they have, and an empty one becomes R alone.
TEST(ARPaymentReversal, ReferenceKeepsSevenCharactersAndAddsR) {
    const std::pair<const char*, const char*> cases[] = {{"12345678", "1234567R"},
                                                         {"CHQ00123", "CHQ0012R"},
                                                         {"TR7", "TR7R"},
                                                         {"", "R"},
                                                         {"1234567", "1234567R"}};
    for (const auto& [reference, reversed] : cases)
        EXPECT_EQ(ledger::reversedReference(reference), reversed) << reference;
}

// Payment 1 has a line that settles invoice 21, 245 paid and 5 discount against 250; payment 2 has
// no lines, and differs in customer, bank, paid by and date as well.
class ARPaymentsListTest : public test::PaymentTest {
  protected:
    ARPaymentsListTest() {
        registerReceivables();
        insert("ARPmtCtl", {{"NextPaymentID", 50}});
        addOwing(21, "INV21", 250, 250);
        addPayment(1, "12345678", 245, false, "2026-05-25");
        insert("ARInvPmt", {{"ARInvoiceID", 21},
                            {"PaymentID", 1},
                            {"Seq", 1},
                            {"PaymentAmount", money(245)},
                            {"DiscTakenAmount", money(5)}});
        addPayment(2, "CHQ1", 100, true, "2026-05-20", 2, 1);
    }
    // A derived destructor body runs before the base fixture is torn down, so windows the tests
    // left open, such as a reversal, go while the fixture they were opened under still stands.
    ~ARPaymentsListTest() override {
        test::deleteOpenWindows();
    }
    // Dates passed here should stay in May 2026, because year and period are fixed at 2026 and 5.
    // Customer 1 pays into bank 1, any other into bank 3.
    void addPayment(qint64 id, const QString& reference, double amount, bool posted, const char* date,
                    qint64 customer = 1, int paidBy = 2) {
        insert("ARPmt", {{"PaymentID", id},
                         {"ChequeNo", reference},
                         {"CustomerID", customer},
                         {"BankID", customer == 1 ? 1 : 3},
                         {"PaidBy", paidBy},
                         {"PaymentDate", QDate::fromString(date, Qt::ISODate)},
                         {"GLYear", 2026},
                         {"GLPeriod", 5},
                         {"ChequeAmount", money(amount)},
                         {"Posted", posted},
                         {"Reconciled", false}});
    }
    void execute(const QString& sql) {
        engine::Query q(db());
        q.setSql(sql);
        q.execSql();
    }
    // Walks the list's own table, so the filter and order in force apply, and takes display text:
    // PaidBy 2 comes out as Cheque, 1 as Caja. The walk leaves the cursor past the last row.
    static QStringList shown(TfrmARPayments& list) {
        QStringList out;
        engine::Table& t = list.tblARPmt;
        for (t.first(); !t.eof(); t.next()) {
            QStringList f;
            for (const char* name :
                 {"ChequeNo", "PaidBy", "ChequeAmount", "CustomerNo", "Periodppyyyy", "Posted", "Reconciled"})
                f << t.fieldByName(name).text();
            out << f.join('|');
        }
        return out;
    }
    QStringList payments() {
        return rows(
            "SELECT PaymentID, ChequeNo, CustomerID, BankID, PaidBy, PaymentDate, GLPeriod, ChequeAmount, "
            "Posted FROM ARPmt ORDER BY PaymentID");
    }
    // Runs the report over the list's table as it is filtered now and gives the text of the first
    // page. The Outstanding tick is passed along because the report's heading depends on it.
    static QString registerText(TfrmARPayments& list) {
        TrptARPayments rpt(list.tblARPmt, false, list.mnuOutstanding->isChecked());
        report::ReportGenerator generator(rpt);
        generator.run();
        return generator.document().pageText(0);
    }
};

TEST_P(ARPaymentsListTest, ShowsNewestFirstWithItsTexts) {
    TfrmARPayments list;
    list.show();
    EXPECT_EQ(shown(list),
              (QStringList{"12345678|Cheque|245|1|5/2026|No|No", "CHQ1|Caja|100|2|5/2026|Yes|No"}));
    EXPECT_EQ(list.windowTitle(), "AR Payments");
    EXPECT_FALSE(list.popPhone->isEnabled());

    // Customer 1 alone gets a phone and a mail address, so the two popup items must follow the
    // current row: enabled on 12345678, disabled on CHQ1 of customer 2.
    execute("UPDATE Customer SET Phone = '555 0100', EMail = 'pay@acme.test' WHERE CustomerID = 1");
    list.mnuRefreshClick();
    ASSERT_TRUE(list.findPayment("12345678", 0));
    EXPECT_TRUE(list.popPhone->isEnabled());
    EXPECT_TRUE(list.popEMail->isEnabled());
    ASSERT_TRUE(list.findPayment("CHQ1", 0));
    EXPECT_FALSE(list.popEMail->isEnabled());
}

// A negative copy stores its lines at once under the new payment's number, while the header stays
// in the window until OK. Cancel therefore has lines to take away, and the test checks both tables
// after each step.
TEST_P(ARPaymentsListTest, CopyNegWritesNegatedLinesAndStoresTheHeaderOnlyOnOK) {
    TfrmARPayments list;
    list.show();
    ASSERT_TRUE(list.findPayment("12345678", 0));
    QPointer<TfrmARPayment> copy = list.mnuCopyNegClick();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->windowTitle(), "Nueva Pago (copiado en negativo)");
    EXPECT_EQ(copy->payment.tblARPmt.fieldByName("ChequeNo").asString(), "1234567R");
    // The total counts the amounts paid without the discount: -245, not -250.
    EXPECT_EQ(copy->payment.lines.linesTotal, engine::Currency::fromDouble(-245));
    EXPECT_EQ(paymentLines(), (QStringList{"1 1 21 245 5 - -", "50 1 21 -245 -5 - -"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM ARPmt"), 2);  // the header waits for OK
    copy->btnCancelClick();
    flushDeletes();
    EXPECT_EQ(paymentLines(), QStringList{"1 1 21 245 5 - -"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM ARPmt"), 2);

    // Number 50 was used up by the cancelled copy and isn't given out again, so this one is 51. It
    // keeps the original's date, bank and period and is stored unposted.
    copy = list.mnuCopyNegClick();
    ASSERT_TRUE(copy);
    company.dialogs().answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    EXPECT_TRUE(copy->btnOKClick()) << company.dialogs().log().join('\n').toStdString();
    EXPECT_EQ(payments().last(), "51 1234567R 1 1 2 2026-05-25 5 -245 False");
    EXPECT_EQ(paymentLines().last(), "51 1 21 -245 -5 - -");
}

TEST_P(ARPaymentsListTest, DeleteRemovesAnUnpostedPaymentAndOffersToReverseAPostedOne) {
    TfrmARPayments list;
    list.show();
    ASSERT_TRUE(list.findPayment("CHQ1", 0));
    // Answers are used in the order asked: Ok to the delete question, then Yes to the offer of a
    // reversal.
    company.dialogs().answer(ui::Answer::Ok).answer(ui::Answer::Yes);
    list.mnuDeleteClick();
    EXPECT_EQ(company.dialogs().log().at(0), "okCancel: Delete payment 'CHQ1'?");
    EXPECT_TRUE(company.dialogs().log().at(1).startsWith("yesNo: Posted payments cannot be deleted..."));
    EXPECT_TRUE(
        company.dialogs().log().at(1).endsWith("menu Records | Copy -ve\n\nCrear Pago de Reversion ahora?"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM ARPmt"), 2);
    const auto* reversal = qobject_cast<TfrmARPayment*>(ui::windowRegistry().find("frmARPayment"));
    ASSERT_NE(reversal, nullptr);
    EXPECT_EQ(reversal->payment.tblARPmt.fieldByName("ChequeNo").asString(), "CHQ1R");
    EXPECT_EQ(reversal->payment.tblARPmt.fieldByName("ChequeAmount").asCurrency(),
              engine::Currency::fromDouble(-100));

    ASSERT_TRUE(list.findPayment("12345678", 0));
    company.dialogs().answer(ui::Answer::Ok);
    list.mnuDeleteClick();
    EXPECT_EQ(count("SELECT COUNT(*) FROM ARPmt"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ARInvPmt"), 0);

    // With no reference left to quote, the question has to name the customer instead.
    execute("UPDATE ARPmt SET ChequeNo = NULL");
    list.mnuRefreshClick();
    company.dialogs().answer(ui::Answer::Cancel);
    list.mnuDeleteClick();
    EXPECT_EQ(company.dialogs().lastLine(), "okCancel: Delete payment for 'Dollar Inc.'?");
}

// Saved in its entry window, however that was opened, a payment shows in the
// list without Refresh; the list stands on it, and stays where it stood when
// its filter leaves the payment out.
TEST_P(ARPaymentsListTest, APaymentSavedInItsWindowShowsAtOnce) {
    // A later date puts this payment on top, so standing on 12345678 in the second row can't be
    // the result of a reload that simply falls back to the first.
    addPayment(3, "LATEST", 50, true, "2026-05-28", 2, 1);
    TfrmARPayments list;
    // The list goes into the registry by hand, since the entry window made below is given no
    // pointer to it.
    ui::windowRegistry().add(&list);
    list.show();
    ASSERT_TRUE(list.findPayment("12345678", 0));  // the second row
    auto* edited = new TfrmARPayment;
    ASSERT_TRUE(edited->startEdit(1));
    edited->show();
    edited->payment.tblARPmt.edit();
    edited->payment.tblARPmt.fieldByName("ChequeNo").setValue("CHQ9");
    ASSERT_TRUE(edited->btnOKClick()) << company.dialogs().log().join('\n').toStdString();
    EXPECT_EQ(list.tblARPmt.fieldByName("PaymentID").asInteger(), 1);
    EXPECT_EQ(list.tblARPmt.fieldByName("ChequeNo").asString(), "CHQ9");

    // The copy takes number 50 from the control row. Its save must move the list from payment 1 to
    // the new row; three payments and the reversal make four.
    QPointer<TfrmARPayment> reversal = list.mnuCopyNegClick();
    ASSERT_TRUE(reversal);
    ASSERT_TRUE(reversal->btnOKClick()) << company.dialogs().log().join('\n').toStdString();
    EXPECT_EQ(list.tblARPmt.fieldByName("PaymentID").asInteger(), 50);
    EXPECT_EQ(shown(list).size(), 4);

    // Customer 2 leaves LATEST and CHQ1 in the list, so payment 1, saved next, lies outside the
    // filter and mustn't pull the list off CHQ1.
    static_cast<CustomerDocumentsList&>(list).showCustomer(2, "Dollar Inc.");
    ASSERT_TRUE(list.findPayment("CHQ1", 0));  // the second row
    edited = new TfrmARPayment;
    ASSERT_TRUE(edited->startEdit(1));
    edited->payment.tblARPmt.edit();
    edited->payment.tblARPmt.fieldByName("ChequeNo").setValue("CHQ8");
    ASSERT_TRUE(edited->btnOKClick()) << company.dialogs().log().join('\n').toStdString();
    EXPECT_EQ(list.tblARPmt.fieldByName("ChequeNo").asString(), "CHQ1");
}

TEST_P(ARPaymentsListTest, ReconciledTogglesOnAnyPaymentAndOutstandingHidesReconciledOnes) {
    TfrmARPayments list;
    list.show();
    ASSERT_TRUE(list.findPayment("CHQ1", 0));  // posted
    list.mnuReconciledClick();
    EXPECT_EQ(count("SELECT COUNT(*) FROM ARPmt WHERE Reconciled = true"), 1);
    EXPECT_TRUE(list.mnuReconciled->isChecked());
    EXPECT_TRUE(list.popReconciled->isChecked());

    // trigger() acts like a click: it flips the tick and runs the connected handler. setChecked()
    // doesn't emit triggered, which is why other tests apply the filter by another call after it.
    list.mnuOutstanding->trigger();
    EXPECT_EQ(list.tblARPmt.filter(), "(Reconciled <> true)");
    EXPECT_EQ(list.windowTitle(), "AR Payments (Outstanding)");
    EXPECT_EQ(shown(list).size(), 1);
    EXPECT_TRUE(registerText(list).contains("AR Payments (Outstanding)"));

    list.mnuOutstanding->trigger();
    ASSERT_TRUE(list.findPayment("CHQ1", 0));
    list.mnuReconciledClick();
    EXPECT_EQ(count("SELECT COUNT(*) FROM ARPmt WHERE Reconciled = true"), 0);
    EXPECT_FALSE(list.mnuReconciled->isChecked());
}

TEST_P(ARPaymentsListTest, TheFilterDialogAndTheCustomersListFilterTheList) {
    TfrmARPayments list;
    list.show();
    list.mnuOutstanding->setChecked(true);
    TfrmARPaymentsFilter* filter = list.filterDialog();
    filter->show();
    filter->setCustomer(2, "Dollar Inc.");
    filter->SetPaidBy(1);
    filter->rbYes->setChecked(true);
    filter->btnOKClick();
    EXPECT_EQ(list.tblARPmt.filter(),
              "(CustomerID = 2) AND (PaidBy = 1) AND (Posted = true) AND (Reconciled <> true)");
    EXPECT_EQ(list.windowTitle(), "AR Payments (Outstanding, Filtered)");
    EXPECT_EQ(shown(list).size(), 1);

    // Cancel puts back what the dialog showed, and the menu's tick stays with the filter in force.
    company.dialogs().modal(QDialog::Rejected);
    // A click flips a checkable action before its handler runs, so after a rejected dialog the
    // list has to set the tick again to match the filter still applied.
    list.mnuFilter->trigger();
    EXPECT_TRUE(list.mnuFilter->isChecked());
    filter->show();
    // 9 isn't among the choices, so the selection falls to 0, none. Cancel then brings back 1 from
    // the last OK.
    filter->SetPaidBy(9);
    EXPECT_EQ(filter->SelectedPaidBy(), 0);
    filter->btnCancelClick();
    EXPECT_EQ(filter->SelectedPaidBy(), 1);

    list.imgFilterOffClick();
    EXPECT_EQ(list.tblARPmt.filter(), "(Reconciled <> true)");
    EXPECT_EQ(list.windowTitle(), "AR Payments (Outstanding)");
    EXPECT_EQ(filter->SelectedCustomerID(), 0);

    list.mnuOutstanding->setChecked(false);
    // A customer handed over from outside goes into the dialog as well, so the dialog and the
    // filter agree when it is next opened.
    static_cast<CustomerDocumentsList&>(list).showCustomer(1, "Acme Ltd.");
    EXPECT_EQ(list.tblARPmt.filter(), "(CustomerID = 1)");
    EXPECT_EQ(list.windowTitle(), "AR Payments (Filtered)");
    EXPECT_EQ(filter->editCustomer->text(), "Acme Ltd.");
    EXPECT_EQ(shown(list).size(), 1);

    list.resetFromMenu(true);
    EXPECT_FALSE(list.tblARPmt.filtered());
    EXPECT_EQ(list.windowTitle(), "AR Payments");
}

TEST_P(ARPaymentsListTest, FindStandsOnTheFirstMatchOrSaysWhatWasNotFound) {
    TfrmARPayments list;
    list.show();
    TfrmARPaymentsFind* find = list.findDialog();
    struct Case {
        const char* reference;
        qint64 customer;
        const char* name;
        const char* message;  // empty: found
    } cases[] = {
        {"CHQ1", 1, "Acme Ltd.", "error: Payment 'CHQ1' not found for 'Acme Ltd.'"},
        {"chq1", 0, "", "error: Payment 'chq1' not found"},
        {"", 2, "Dollar Inc.", ""},
        {"", 1, "Acme Ltd.", ""},
        {"CHQ1", 2, "Dollar Inc.", ""},
    };
    // Reference and customer must both match when both are given: CHQ1 belongs to customer 2 and
    // isn't found for customer 1. Letter case counts, so chq1 finds nothing; a customer alone is
    // enough, and 0 means none was given.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        // A found payment logs nothing, so the log is emptied first; an older error would
        // otherwise still be the last line.
        company.dialogs().clearLog();
        find->show();
        find->editReference->setText(c.reference);
        find->editCustomer->setCustomer(c.customer, c.name);
        find->btnOKClick();
        EXPECT_EQ(company.dialogs().lastLine(), c.message);
        EXPECT_EQ(find->isVisible(), *c.message != 0);
        if (*c.message == 0) {
            EXPECT_EQ(list.tblARPmt.fieldByName("CustomerID").asInteger(), c.customer);
        }
        // Rejecting empties the fields, so nothing typed for one case leaks into the next.
        find->reject();
        EXPECT_TRUE(find->editReference->text().isEmpty());
    }
    execute("DELETE FROM ARPmt WHERE CustomerID = 2");
    list.mnuRefreshClick();
    find->show();
    find->editCustomer->setCustomer(2, "Dollar Inc.");
    find->btnOKClick();
    EXPECT_EQ(company.dialogs().lastLine(), "error: No payments found for 'Dollar Inc.'");
}

TEST_P(ARPaymentsListTest, TheRegisterTotalsTheAmountsAndLeavesTheTotalOutWhenEmpty) {
    TfrmARPayments list;
    list.show();
    QString text = registerText(list);
    EXPECT_TRUE(text.contains("Report Total:")) << text.toStdString();
    EXPECT_TRUE(text.contains("345.00")) << text.toStdString();
    EXPECT_TRUE(text.contains("12345678"));

    // No payment has customer 99, so the report runs on an empty list: the heading is printed, the
    // total isn't.
    list.showCustomer(99, "Nobody");
    text = registerText(list);
    EXPECT_TRUE(text.contains("AR Payments"));
    EXPECT_FALSE(text.contains("Report Total:")) << text.toStdString();
}

TEST_P(ARPaymentsListTest, PostingOnCloseAndFromTheMenuThenTheVouchers) {
    TfrmARPayments list;
    list.show();
    auto entry = std::make_unique<QWidget>();
    // A bare widget under the entry window's name is enough, because the check before posting goes
    // by registered names.
    entry->setObjectName("frmARPayment");
    ui::windowRegistry().add(entry.get());
    // The action runs when the list opens the posting dialog: it presses OK, the open entry window
    // aborts the posting, and the list stays open.
    company.dialogs().modalActing([](QDialog& d) { static_cast<TfrmARPaymentsPost&>(d).btnOKClick(); });
    list.close();
    EXPECT_TRUE(list.isVisible());
    EXPECT_EQ(company.dialogs().lastLine(),
              "information: Please close 'New/Edit AR Payment' before posting.");

    company.dialogs().modal(QDialog::Rejected);
    list.close();
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(count("SELECT COUNT(*) FROM ARPmt WHERE Posted = false"), 1);

    // Posted from the menu, the vouchers' posting follows.
    entry.reset();
    // Posting refuses a payment whose bank has no GL account, so one is set before trying.
    execute("UPDATE Bank SET BankGLAccountID = 2");
    list.show();
    company.dialogs().clearLog();
    // Two dialogs are queued in order: the payments posting is confirmed, and the vouchers posting
    // that follows is declined.
    company.dialogs()
        .modalActing([](QDialog& d) { static_cast<TfrmARPaymentsPost&>(d).btnOKClick(); })
        .modal(QDialog::Rejected);
    list.mnuPostClick();
    EXPECT_EQ(company.dialogs().log(), (QStringList{"runModal: frmARPaymentsPost", "runModal: frmJVsPost"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM ARPmt WHERE Posted = false"), 0);
    EXPECT_EQ(shown(list).first(), "12345678|Cheque|245|1|5/2026|Yes|No");
}

INSTANTIATE_TEST_SUITE_P(Backends, ARPaymentsListTest,
                         ::testing::Values(engine::Backend::SQLite, engine::Backend::PostgreSQL),
                         [](const auto& info) {
                             return info.param == engine::Backend::SQLite ? "SQLite" : "PostgreSQL";
                         });

}  // namespace
}  // namespace vorlix::receivables

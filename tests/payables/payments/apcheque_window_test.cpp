// The AP payment entry window, offscreen: numbering and defaults, the bank a
// vendor brings, Void, the caption, the save refusals in the window, the
// posted lock and the opener behind the right.
#include "../invoices/apinvoice_fixture.h"

#include "ledger/common/LedgerLineDrillDown.h"
#include "payables/PayablesRegistration.h"
#include "payables/payments/APChequeForm.h"
#include "payables/payments/APPaymentInvForm.h"
#include "payables/vendorlist/VendorsForm.h"
#include "shell/Globals.h"
#include "ui/controls/DBGrid.h"
#include "ui/pickers/Pickers.h"
#include "ui/windows/WindowRegistry.h"
#include "support/company/OpenWindows.h"

#include <sqlite3.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QToolButton>

namespace vorlix::payables {
namespace {

class APChequeWindow : public test::APInvoiceTest {
  protected:
    // The two dollar banks sort one way by id and the other way by name: Zeta is 1 and Alpha is 2.
    // A test can thus tell a choice by name from a choice by id.
    APChequeWindow() {
        addVendor(1006, "1006", "Vendor 1006");
        addVendor(1008, "1008", "Euro vendor", {}, false, 2);
        insert("Bank", {{"BankID", 1}, {"BankName", "Zeta dollars"}, {"CurrencyID", 1}});
        insert("Bank", {{"BankID", 2}, {"BankName", "Alpha dollars"}, {"CurrencyID", 1}});
        insert("Bank", {{"BankID", 3}, {"BankName", "Euro bank"}, {"CurrencyID", 2}});
        ui::registerPicker("Vendor",
                           [](const ui::PickRequest& request, const QRect&) -> std::optional<QVariant> {
                               asked = request;
                               return chosenVendor;
                           });
    }
    // The tests make their windows with new and mostly leave them open, so they are deleted here.
    // The country is a global that one test changes, and it goes back to its neutral value.
    ~APChequeWindow() override {
        test::deleteOpenWindows();
        shell::UserCountry = "unknown";
    }
    // The caller gets a bare pointer and need not delete it, since the destructor of the fixture
    // clears open windows. EXPECT is used because ASSERT cannot leave a function that returns a
    // value.
    static TfrmAPCheque* newWindow() {
        auto* w = new TfrmAPCheque;
        EXPECT_TRUE(w->startNew());
        w->show();
        return w;
    }
    // Stores a payment straight in the table, past the checks of the window. It has no invoice
    // lines and no amount, which is enough for tests that only open it.
    void addPayment(qint64 id, int paidBy, const QString& chequeNo, bool posted) {
        insert("APCheq", {{"ChequeID", id},
                          {"ChequeNo", chequeNo},
                          {"VendorID", 1006},
                          {"BankID", 1},
                          {"PaidBy", paidBy},
                          {"ChequeDate", QDate(2021, 3, 1)},
                          {"GLYear", 2021},
                          {"GLPeriod", 3},
                          {"Posted", posted}});
    }
    static void key(QWidget* target, int code, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, code, {}, text);
        QApplication::sendEvent(target, &press);
    }
    // Types `text` into `edit` and leaves it for the cheque number edit.
    static void typeAndLeave(TfrmAPCheque& w, QLineEdit* edit, const QString& text) {
        // Uses real focus changes, so the window must be active and the events handled before the
        // text goes in. selectAll makes insert replace the old text, as typing over it would. Do
        // not pass editChequeNo itself, as the focus would then not leave it.
        w.activateWindow();
        edit->setFocus();
        QApplication::processEvents();
        edit->selectAll();
        edit->insert(text);
        w.findChild<QLineEdit*>("editChequeNo")->setFocus();
        QApplication::processEvents();
    }
    static inline ui::PickRequest asked;
    // Static, so the choice carries over to later tests. Set it again in a test that needs a
    // certain vendor.
    static inline QVariant chosenVendor = 1006;
};

TEST_P(APChequeWindow, NewPaymentTakesTheNextIdTodayAndItsPeriod) {
    TfrmAPCheque* w = newWindow();
    EXPECT_EQ(w->objectName(), "frmAPCheque");
    EXPECT_EQ(w->tblAPCheq.fieldByName("ChequeID").asInteger(), 1);
    // The number is used up when the window opens, not when the payment is saved: the control row
    // is already at 2.
    EXPECT_EQ(count("SELECT NextChequeID FROM APChqCtl"), 2);
    const QDate today = QDate::currentDate();
    EXPECT_EQ(w->tblAPCheq.fieldByName("ChequeDate").asDate(), today);
    EXPECT_EQ(w->tblAPCheq.fieldByName("GLPeriod").asInteger(), today.month());
    EXPECT_EQ(w->windowTitle(), "New Payment");
    // Names in the registry have to differ, so the second open window gets a suffix.
    EXPECT_EQ(newWindow()->objectName(), "frmAPCheque_1");
}

TEST_P(APChequeWindow, ChosenVendorBringsTheFirstBankByNameInItsCurrency) {
    TfrmAPCheque* w = newWindow();
    chosenVendor = 1006;
    // Choosing a vendor ends with the AutoCreate question, so its answer must be queued before the
    // click.
    company.dialogs().answer(ui::Answer::Cancel);  // no AutoCreate
    w->btnVendorClick();
    EXPECT_TRUE(asked.allowSuspended);
    // Bank 2 is "Alpha dollars", first by name among the dollar banks, though bank 1 comes first
    // by id.
    EXPECT_EQ(w->tblAPCheq.fieldByName("BankID").asInteger(), 2);
    EXPECT_EQ(w->findChild<QLineEdit*>("editVendorName")->text(), "Vendor 1006");

    w->tblAPCheq.fieldByName("BankID").setValue(1);  // same currency: kept
    company.dialogs().answer(ui::Answer::Cancel);    // no AutoCreate
    w->btnVendorClick();
    EXPECT_EQ(w->tblAPCheq.fieldByName("BankID").asInteger(), 1);

    w->tblAPCheq.fieldByName("VendorID").setValue(1008);
    // Setting the field is enough to bring the Euro bank: the rule hangs on the vendor field and
    // not on the button.
    EXPECT_EQ(w->tblAPCheq.fieldByName("BankID").asInteger(), 3);
    w->tblAPCheq.fieldByName("BankID").setValue(1);
    w->cboPaidByChange(1);
    // The dollar bank could be set under a Euro vendor; only OK refuses the pair, and it moves the
    // focus to the bank.
    EXPECT_FALSE(w->btnOKClick());
    EXPECT_TRUE(company.dialogs().lastLine().startsWith("error: Bank must be same currency as vendor."));
    EXPECT_EQ(w->focusWidget(), w->controlAt(PaymentFocus::Bank));
}

TEST_P(APChequeWindow, TypedYearTakesTwoDigits) {
    TfrmAPCheque* w = newWindow();
    auto* year = w->findChild<QLineEdit*>("editGLYear");
    const struct {
        const char* typed;
        int year;  // 0: refused
    } cases[] = {{"49", 2049}, {"50", 1950}, {"100", 0}};
    for (const auto& c : cases) {
        company.dialogs().clearLog();
        typeAndLeave(*w, year, c.typed);
        if (c.year) {
            EXPECT_EQ(w->tblAPCheq.fieldByName("GLYear").asInteger(), c.year) << c.typed;
            EXPECT_EQ(year->text(), QString::number(c.year)) << c.typed;
            EXPECT_TRUE(company.dialogs().log().isEmpty()) << c.typed;
        } else {
            EXPECT_EQ(company.dialogs().lastLine(),
                      "error: Period invalid...\nEnter year as 2 digits.\nExample: for 2017 enter 17");
            // A refused year also takes the focus back, although typeAndLeave had moved it on to
            // the cheque number.
            EXPECT_EQ(w->focusWidget(), year);
            EXPECT_EQ(w->tblAPCheq.fieldByName("GLYear").asInteger(), 1950);
        }
    }
}

TEST_P(APChequeWindow, BankAndVendorsButtonsOpenTheListsOnThePayment) {
    static qint64 shownBank = 0;
    // The registry is shared and returns the opener it had before, which is put back below once
    // the click has been checked.
    const auto previous = ui::windowRegistry().registerOpener("Bank", [](qint64 id) {
        shownBank = id;
        return ui::WindowRegistry::OpenResult::Shown;
    });
    TfrmAPCheque* w = newWindow();
    // The vendor brings bank 3 by its currency, and that is the id the bank button must hand on.
    w->tblAPCheq.fieldByName("VendorID").setValue(1008);
    w->findChild<QToolButton*>("btnBank")->click();
    EXPECT_EQ(shownBank, 3);
    ui::windowRegistry().registerOpener("Bank", previous);

    registerPayables();
    w->findChild<QToolButton*>("btnVendors")->click();
    auto* vendors = qobject_cast<TfrmVendors*>(ui::windowRegistry().find("frmVendors"));
    ASSERT_NE(vendors, nullptr);
    EXPECT_TRUE(vendors->isVisible());
    // The list stands on the vendor of the payment and not on its first row, which a plain opening
    // could show.
    EXPECT_EQ(vendors->tblParty.fieldByName("VendorID").asInteger(), 1008);
}

TEST_P(APChequeWindow, VoidClearsDateAndPeriodAndSavesOnlyTheChequeNumber) {
    TfrmAPCheque* w = newWindow();
    // A void entry only records a used cheque number, so ticking it empties the date and the
    // period that startNew had filled in.
    w->chkVoidClick(true);
    EXPECT_TRUE(w->tblAPCheq.fieldByName("ChequeDate").isNull());
    EXPECT_TRUE(w->tblAPCheq.fieldByName("GLPeriod").isNull());
    EXPECT_TRUE(w->tblAPCheq.fieldByName("GLYear").isNull());
    w->cboPaidByChange(1);
    w->tblAPCheq.fieldByName("ChequeNo").setValue("1001");
    EXPECT_FALSE(w->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(), "error: 'Bank' must be entered");
    // The bank is still required for a void number. Once it is there, the vendor set on the next
    // line becomes the reason for the refusal.
    w->tblAPCheq.fieldByName("BankID").setValue(1);
    w->tblAPCheq.fieldByName("VendorID").setValue(1006);
    EXPECT_FALSE(w->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(), "error: Vendor must not be entered if \"Void\" selected");
    w->tblAPCheq.fieldByName("VendorID").clear();
    // Setting the vendor can change the bank, so the bank is set once more after the vendor has
    // come and gone.
    w->tblAPCheq.fieldByName("BankID").setValue(1);
    EXPECT_EQ(w->windowTitle(), "New Payment: Cheque 1001");
    EXPECT_TRUE(w->btnOKClick()) << company.dialogs().lastLine().toStdString();
    // The stored code is not the position in the list: index 1, the cheque, is stored as PaidBy 2.
    EXPECT_EQ(count("SELECT COUNT(*) FROM APCheq WHERE Void = true AND PaidBy = 2 AND ChequeDate IS NULL "
                    "AND GLYear IS NULL AND VendorID IS NULL"),
              1);

    TfrmAPCheque* again = newWindow();
    again->chkVoidClick(true);
    // Taking the tick away fills in today and its period again, so the payment is back to the
    // defaults of a new one.
    again->chkVoidClick(false);
    EXPECT_EQ(again->tblAPCheq.fieldByName("ChequeDate").asDate(), QDate::currentDate());
    EXPECT_EQ(again->tblAPCheq.fieldByName("GLPeriod").asInteger(), QDate::currentDate().month());
}

TEST_P(APChequeWindow, CaptionAndMethodFollowTheCountryAndTheStoredCode) {
    // The country is set before the window is built, because the list of methods takes its word
    // for a cheque from it.
    shell::UserCountry = "United States";
    TfrmAPCheque* w = newWindow();
    auto* method = w->findChild<QComboBox*>("cboPaidBy");
    EXPECT_EQ(method->itemText(1), "Check");
    w->cboPaidByChange(1);
    EXPECT_EQ(w->windowTitle(), "New Payment: Check (not yet printed)");

    // Code 5 sits at index 3, so the window has to look the code up in its list. Counting from the
    // code, as 2 to index 1 would suggest, lands on the wrong method.
    addPayment(40, 5, "", false);
    auto* card = new TfrmAPCheque;
    ASSERT_TRUE(card->startEdit(40));
    EXPECT_EQ(card->findChild<QComboBox*>("cboPaidBy")->currentIndex(), 3);
    EXPECT_EQ(card->windowTitle(), "Payment: Tarjeta Credito");
    delete card;
}

TEST_P(APChequeWindow, PostedPaymentRefusesChangesAndKeepsItsMethod) {
    addPayment(41, 2, "1001", true);
    auto* w = new TfrmAPCheque;
    ASSERT_TRUE(w->startEdit(41));
    w->show();
    EXPECT_EQ(w->windowTitle(), "Payment: Cheque 1001");
    EXPECT_TRUE(w->findChild<QLabel*>("lblPosted")->isVisible());
    w->cboPaidByChange(0);
    EXPECT_TRUE(company.dialogs().lastLine().startsWith("error: Posted payments cannot be changed..."));
    // The combo is put back to the stored method, or the window would show a change that was
    // refused.
    EXPECT_EQ(w->findChild<QComboBox*>("cboPaidBy")->currentIndex(), 1);
    // The refusal comes before the dataset enters edit state, so there is no pending change that a
    // later save could write.
    EXPECT_EQ(w->tblAPCheq.state(), engine::DatasetState::Browse);
    EXPECT_EQ(count("SELECT PaidBy FROM APCheq WHERE ChequeID = 41"), 2);
}

TEST_P(APChequeWindow, PaymentWithoutInvoicesIsRefusedAndCancelStoresNothing) {
    TfrmAPCheque* w = newWindow();
    company.dialogs().answer(ui::Answer::Cancel);  // no AutoCreate
    w->btnVendorClick();
    // A method that is not a cheque needs no number, so the missing invoices are the first thing
    // OK complains about.
    w->cboPaidByChange(0);
    EXPECT_FALSE(w->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(), "error: Invoices have not been selected");
    w->btnCancelClick();
    EXPECT_EQ(count("SELECT COUNT(*) FROM APCheq"), 0);
}

TEST_P(APChequeWindow, HistorySourceOpensThePaymentBehindTheRight) {
    registerPayables();
    addPayment(42, 2, "1001", false);
    ledger::LedgerLine row;
    row.jvNumber = 1;
    // Source and transaction type together mark the ledger line as an AP payment, and chequeId
    // tells which one to open.
    row.source = "AP";
    row.transType = "Chq";
    row.chequeId = 42;
    ledger::openLineSource(row);
    auto* shown = qobject_cast<TfrmAPCheque*>(ui::windowRegistry().find("frmAPCheque"));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->windowTitle(), "Payment: Cheque 1001");
    // Closed here so that the last check of the test can prove no window was opened for the
    // refused user.
    delete shown;

    engine::Table users(db(), "Users");
    users.open();
    // The user row holds only a name, so clerk has been given no right to AP payments.
    users.insert();
    users.fieldByName("UserName").setValue("clerk");
    users.post();
    shell::SecurityActive = true;
    company.context().CurrentUserName = "clerk";
    EXPECT_EQ(ui::windowRegistry().openDocument("APCheque", 42), ui::WindowRegistry::OpenResult::Refused);
    // Security is a global switch, so it is turned off right after the one call that needs it,
    // before any expectation runs.
    shell::SecurityActive = false;
    EXPECT_EQ(company.dialogs().lastLine(), "error: clerk is not allowed access to AP Payments.");
    EXPECT_EQ(ui::windowRegistry().find("frmAPCheque"), nullptr);
}

// A payment on vendor 1006 dated 2021-03-10 with invoices owing 100.00 (2.00
// discount until `discountDate`) and a credit note owing -40.00.
class APChequeLines : public APChequeWindow {
  protected:
    APChequeLines() {
        // Number order and id order differ on purpose: A-10 is invoice 13. It is also the one not
        // posted, so it must be left out of what a payment offers.
        addOwingInvoice(11, "A-11", 100, 2, QDate(2021, 3, 10), true);
        addOwingInvoice(12, "A-12", -40, 0, QDate(), true);
        addOwingInvoice(13, "A-10", 60, 0, QDate(), false);
    }
    // addStoredInvoice takes no discount and no amount owing, so the row is edited afterwards. A
    // discount of 0 and an invalid date are stored as null, which gives an invoice without a
    // discount.
    void addOwingInvoice(qint64 id, const QString& number, double owing, double discount, QDate discountDate,
                         bool posted) {
        addStoredInvoice(id, 1006, number, owing, posted);
        engine::Table t(db(), "APInv");
        t.open();
        ASSERT_TRUE(t.locate({"APInvoiceID"}, {id}));
        t.edit();
        t.fieldByName("Owing").setValue(money(owing));
        t.fieldByName("DiscountAmount").setValue(discount == 0 ? QVariant() : money(discount));
        t.fieldByName("DiscountDate").setValue(discountDate.isValid() ? QVariant(discountDate) : QVariant());
        t.post();
    }
    // The date equals the last discount day of A-11, so its discount applies. The invoices are
    // read again last, so lines added afterwards find the amounts owing as they now stand.
    TfrmAPCheque* paymentWindow() {
        TfrmAPCheque* w = newWindow();
        w->tblAPCheq.fieldByName("VendorID").setValue(1006);
        w->tblAPCheq.fieldByName("ChequeDate").setValue(QDate(2021, 3, 10));
        w->tblAPInv.refresh();
        return w;
    }
    // Without an amount the line keeps the one the window proposes once the invoice is set: for
    // invoice 11 that is 100 - 2 = 98.
    static void addLine(TfrmAPCheque& w, qint64 invoice, std::optional<double> amount = std::nullopt) {
        w.tblAPInvChq.append();
        w.tblAPInvChq.fieldByName("APInvoiceID").setValue(invoice);
        if (amount)
            w.tblAPInvChq.fieldByName("PaymentAmount").setValue(money(*amount));
        w.tblAPInvChq.post();
    }
    // Reads the stored table and not the window's dataset. Lines are written as soon as they are
    // posted, before OK, which is why Cancel has to put the old ones back.
    QStringList lines() {
        engine::Query q(db());
        q.setSql("SELECT ChequeID, Seq, APInvoiceID, PaymentAmount FROM APInvChq ORDER BY ChequeID, Seq");
        q.open();
        QStringList out;
        for (; !q.eof(); q.next())
            out << QString("%1/%2 %3 %4")
                       .arg(q.field(0).asInteger())
                       .arg(q.field(1).asInteger())
                       .arg(q.field(2).asInteger())
                       .arg(q.field(3).asCurrency().toPlainString());
        return out;
    }
    // An empty total shows as "-", so a test can tell it from a total of 0.
    static QString total(TfrmAPCheque& w) {
        const engine::Field& f = w.tblAPCheq.fieldByName("ChequeAmount");
        return f.isNull() ? QString("-") : f.asCurrency().toPlainString();
    }
};

TEST_P(APChequeLines, ProposedAmountsTheAmountDueAndTheRunningTotal) {
    TfrmAPCheque* w = paymentWindow();
    addLine(*w, 11);
    EXPECT_EQ(total(*w), "98");
    try {
        // The lines belong to invoices of this vendor, so the field itself refuses another vendor
        // while any are there.
        w->tblAPCheq.fieldByName("VendorID").setValue(1008);
        ADD_FAILURE() << "vendor changed under its lines";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Vendor cannot be changed unless invoices are removed first");
    }
    w->tblAPInvChq.edit();
    // The most that may be paid is the owing amount less the discount, 98 here, so one cent more
    // is refused when the line is posted.
    w->tblAPInvChq.fieldByName("PaymentAmount").setValue(money(98.01));
    EXPECT_THROW(w->tblAPInvChq.post(), std::runtime_error);
    w->tblAPInvChq.cancel();

    addLine(*w, 12);
    // A credit note lowers the total: 98 - 40 = 58.
    EXPECT_EQ(total(*w), "58");
    w->tblAPInvChq.edit();
    // The limit also holds below zero: more than the 40 of the credit note cannot be used.
    w->tblAPInvChq.fieldByName("PaymentAmount").setValue(money(-40.01));
    EXPECT_THROW(w->tblAPInvChq.post(), std::runtime_error);
    // The refused post leaves the line in edit state, so a new amount can follow without another
    // edit. An amount of the other sign is accepted on a credit note: 98 + 10 = 108.
    w->tblAPInvChq.fieldByName("PaymentAmount").setValue(money(10));
    w->tblAPInvChq.post();
    EXPECT_EQ(total(*w), "108");

    w->tblAPInvChq.append();
    try {
        // A duplicate is refused as soon as the invoice is set, not when the line is posted, so
        // the new line is still open and has to be cancelled.
        w->tblAPInvChq.fieldByName("APInvoiceID").setValue(11);
        ADD_FAILURE() << "duplicate accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Invoice 'A-11' is already on this payment");
    }
    w->tblAPInvChq.cancel();

    w->tblAPInvChq.first();
    w->tblAPInvChq.deleteRecord();
    EXPECT_EQ(total(*w), "10");
    w->tblAPInvChq.deleteRecord();
    // With the last line gone the total is empty and not 0.
    EXPECT_EQ(total(*w), "-");

    // One day past the discount date the proposal is the full 100.
    w->tblAPCheq.fieldByName("ChequeDate").setValue(QDate(2021, 3, 11));  // after the discount date
    addLine(*w, 11);
    EXPECT_EQ(total(*w), "100");
}

TEST_P(APChequeLines, MinusChequeAndFutureDatesAreCheckedOnOK) {
    addOwingInvoice(16, "C-16", -60, 0, QDate(), true);
    TfrmAPCheque* w = paymentWindow();
    w->tblAPCheq.fieldByName("BankID").setValue(1);
    w->tblAPCheq.fieldByName("ChequeDate").setValue(QDate::currentDate());
    w->cboPaidByChange(1);
    // Part of the credit of 60, within its limit, so the minus total is the only thing left for OK
    // to question.
    addLine(*w, 16, -50);
    EXPECT_FALSE(w->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(),
              "error: Cheque no. must be entered if paid by cheque with a minus amount");
    EXPECT_EQ(w->focusWidget(), w->controlAt(PaymentFocus::ChequeNo));

    w->tblAPCheq.fieldByName("ChequeNo").setValue("1002");
    // With the number given, a minus total is no longer refused but has to be confirmed. Cancel
    // sends the focus to the lines, where the amount can be changed, and stores no payment.
    company.dialogs().answer(ui::Answer::Cancel);
    EXPECT_FALSE(w->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(), "okCancel: Payment Amount is less than zero.");
    EXPECT_EQ(w->focusWidget(), w->grid());
    EXPECT_EQ(count("SELECT COUNT(*) FROM APCheq"), 0);

    // Dates ahead of today, on a payment of 50.00.
    w->tblAPInvChq.first();
    w->tblAPInvChq.deleteRecord();
    addLine(*w, 11, 50);
    // 45 days ahead is refused outright; the single day ahead tried next is only a question.
    w->tblAPCheq.fieldByName("ChequeDate").setValue(QDate::currentDate().addDays(45));
    EXPECT_FALSE(w->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(), "error: Payment date is too far in the future");
    EXPECT_EQ(w->focusWidget(), w->controlAt(PaymentFocus::ChequeDate));

    w->tblAPCheq.fieldByName("ChequeDate").setValue(QDate::currentDate().addDays(1));
    // The refusal before left the focus on the date, so it is moved away first. Otherwise the
    // check below would pass without the window doing anything.
    w->grid()->setFocus();
    company.dialogs().answer(ui::Answer::Cancel);
    EXPECT_FALSE(w->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(), "okCancel: Payment Date is a future date.");
    EXPECT_EQ(w->focusWidget(), w->controlAt(PaymentFocus::ChequeDate));
    EXPECT_EQ(count("SELECT COUNT(*) FROM APCheq"), 0);
    // The same window is used again after four refusals, so none of them may leave it in a state
    // that blocks the save.
    company.dialogs().answer(ui::Answer::Ok);
    EXPECT_TRUE(w->btnOKClick()) << company.dialogs().lastLine().toStdString();
    EXPECT_EQ(count("SELECT ChequeAmount FROM APCheq WHERE ChequeNo = '1002'"), 50);
}

TEST_P(APChequeLines, MinusChequeWithItsNumberSavesOnOK) {
    addOwingInvoice(16, "C-16", -60, 0, QDate(), true);
    TfrmAPCheque* w = paymentWindow();
    w->tblAPCheq.fieldByName("BankID").setValue(1);
    w->tblAPCheq.fieldByName("ChequeDate").setValue(QDate::currentDate());
    w->cboPaidByChange(1);
    w->tblAPCheq.fieldByName("ChequeNo").setValue("1003");
    addLine(*w, 16, -50);
    company.dialogs().answer(ui::Answer::Ok);
    EXPECT_TRUE(w->btnOKClick()) << company.dialogs().lastLine().toStdString();
    // The question about the minus amount is the last dialog, so no refusal came after the answer.
    EXPECT_EQ(company.dialogs().lastLine(), "okCancel: Payment Amount is less than zero.");
    EXPECT_EQ(count("SELECT ChequeAmount FROM APCheq WHERE ChequeNo = '1003'"), -50);
}

TEST_P(APChequeLines, PageDownGoesToTheFirstLineAndAltAloneIsSwallowed) {
    TfrmAPCheque* w = paymentWindow();
    addLine(*w, 11);
    // Two lines are needed, so that the grid can start on one that is not the first.
    addLine(*w, 12);
    w->cboPaidByChange(1);
    ui::DBGrid* grid = w->grid();
    for (const char* name :
         {"editVendorName", "cboPaidBy", "cboBank", "editChequeNo", "editGLYear", "chkVoid"}) {
        // The grid is put on the second line and another column in each round, so arriving at row
        // 0 and column 0 proves a jump.
        grid->setCurrentIndex(grid->model()->index(1, 4));
        auto* from = w->findChild<QWidget*>(name);
        from->setFocus();
        key(from, Qt::Key_PageDown);
        EXPECT_EQ(w->focusWidget(), grid) << name;
        EXPECT_EQ(grid->currentIndex().row(), 0) << name;
        EXPECT_EQ(grid->currentIndex().column(), 0) << name;
    }
    // A combo box moves its own choice on Page Down, so the key must be caught before the combo
    // sees it.
    EXPECT_EQ(w->findChild<QComboBox*>("cboPaidBy")->currentIndex(), 1);  // the combo did not step on
    // The grid still has its two lines and no edit open, so the jump neither started a new line
    // nor changed one.
    EXPECT_EQ(w->tblAPInvChq.state(), engine::DatasetState::Browse);
    EXPECT_EQ(lines().size(), 2);

    company.dialogs().clearLog();
    for (const char* name : {"editChequeAmount", "editVendorName", "editChequeNo"})
        key(w->findChild<QWidget*>(name), Qt::Key_Alt);
    key(grid, Qt::Key_Alt);
    key(w, Qt::Key_Alt);
    // Alt pressed alone must not count as typing: a read-only field would explain itself in a
    // dialog, and the log would show it.
    EXPECT_TRUE(company.dialogs().log().isEmpty()) << company.dialogs().lastLine().toStdString();
    EXPECT_EQ(w->tblAPCheq.fieldByName("VendorID").asInteger(), 1006);
}

TEST_P(APChequeLines, AutoCreateTakesPostedInvoicesInNumberOrder) {
    TfrmAPCheque* w = newWindow();
    w->popAutoCreateClick();
    EXPECT_EQ(company.dialogs().lastLine(), "error: Cannot AutoCreate unless vendor is selected");

    chosenVendor = 1006;
    company.dialogs().answer(ui::Answer::Ok);
    // The date is set before the vendor, because choosing the vendor runs AutoCreate, which needs
    // the date to decide on the discount.
    w->tblAPCheq.fieldByName("ChequeDate").setValue(QDate(2021, 3, 10));
    w->btnVendorClick();
    // A-11 comes in at 100 - 2 = 98 and the credit note A-12 at its full -40, which gives the
    // total of 58 below. A-10 would come first by number but is not posted, so a message names it.
    EXPECT_EQ(lines(), (QStringList{"1/1 11 98", "1/2 12 -40"}));
    EXPECT_TRUE(company.dialogs().log().contains(
        "information: Invoice no. 'A-10' was not included because it has not been posted yet."));
    EXPECT_EQ(total(*w), "58");

    // Lines exist by now, so a second run has to ask before it replaces them; Cancel leaves both
    // as they were.
    company.dialogs().answer(ui::Answer::Cancel);
    w->popAutoCreateClick();
    EXPECT_EQ(company.dialogs().lastLine(),
              "okCancel: AutoCreate will replace previous invoice payment lines.");
    EXPECT_EQ(lines().size(), 2);
}

TEST_P(APChequeLines, CancelPutsBackTheLinesOfASavedPayment) {
    TfrmAPCheque* w = paymentWindow();
    w->cboPaidByChange(0);
    w->tblAPCheq.fieldByName("BankID").setValue(1);
    w->tblAPCheq.fieldByName("ChequeDate").setValue(QDate::currentDate());
    addLine(*w, 11, 50);
    ASSERT_TRUE(w->btnOKClick()) << company.dialogs().lastLine().toStdString();

    // The payment is opened again in a second window, since only a stored payment has old lines
    // that Cancel must bring back. Its id is 1, the first number of the control row.
    auto* again = new TfrmAPCheque;
    ASSERT_TRUE(again->startEdit(1));
    again->show();
    again->tblAPInv.refresh();
    addLine(*again, 12);
    w = again;
    w->tblAPInvChq.first();
    w->tblAPInvChq.edit();
    w->tblAPInvChq.fieldByName("PaymentAmount").setValue(money(30));
    w->tblAPInvChq.post();
    // The line changed from 50 to 30 and the credit note of -40 added make -10.
    EXPECT_EQ(total(*w), "-10");
    w->btnCancelClick();
    // Both changes are undone in the stored table: the added line is gone, the edited one is back
    // at 50, and so is the amount of the payment.
    EXPECT_EQ(lines(), QStringList{"1/1 11 50"});
    EXPECT_EQ(count("SELECT ChequeAmount FROM APCheq WHERE ChequeID = 1"), 50);
}

TEST_P(APChequeLines, PickerListsPostedInvoicesOfTheVendorAndExplainsReadOnlyColumns) {
    // Each extra invoice fails one condition of the picker: A-14 has nothing left owing and B-15
    // belongs to another vendor. A-10 from the fixture is not posted.
    addOwingInvoice(14, "A-14", 0, 0, QDate(), true);  // paid
    addVendor(1009, "1009", "Other vendor");
    addStoredInvoice(15, 1009, "B-15", 70, true);
    registerPayables();
    TfrmAPCheque* w = paymentWindow();
    // Static, so that the lambda can fill it without a capture.
    static QStringList listed;
    auto listAndChoose = [](QDialog& d) {
        auto& picker = static_cast<TfrmAPPaymentInv&>(d);
        listed.clear();
        for (picker.tblAPInv.first(); !picker.tblAPInv.eof(); picker.tblAPInv.next())
            listed << picker.tblAPInv.fieldByName("InvoiceNo").asString();
        picker.SetInvoiceID(11);
    };
    company.dialogs().modal(QDialog::Accepted, listAndChoose);
    w->btnNewClick();
    w->DBGrid1EditButtonClick();
    EXPECT_EQ(listed, (QStringList{"A-11", "A-12"}));
    EXPECT_EQ(w->tblAPInvChq.fieldByName("APInvoiceID").asInteger(), 11);
    // Choosing in the picker works like setting the field: the line gets its proposed amount of 98
    // at once.
    EXPECT_EQ(w->tblAPInvChq.fieldByName("PaymentAmount").asCurrency(), engine::Currency::fromDouble(98));
    w->tblAPInvChq.post();

    // With the filter off the paid A-14 joins the list. The unposted invoice and the one of the
    // other vendor still stay out.
    w->findChild<QMenu*>()->actions().first()->setChecked(false);  // "Outstanding" off
    company.dialogs().modal(QDialog::Rejected, listAndChoose);
    w->btnNewClick();
    w->DBGrid1EditButtonClick();
    EXPECT_EQ(listed, (QStringList{"A-11", "A-12", "A-14"}));

    // Rejecting the picker leaves the new line open, so it is dropped before the grid is tried on
    // the stored line.
    w->tblAPInvChq.cancel();
    ui::DBGrid* grid = w->grid();
    grid->setFocus();
    // Column 4 is Amount Owing, which comes from the invoice. Typing there must explain why it
    // cannot be changed and not just do nothing.
    grid->setCurrentIndex(grid->model()->index(0, 4));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_5, {}, "5");
    QApplication::sendEvent(grid, &press);
    EXPECT_EQ(company.dialogs().lastLine(),
              "information: Amount Owing is read-only on the payment...\n\nThis is the amount owing for the "
              "selected invoice.");
}

VORLIX_BOTH_BACKENDS(APChequeWindow);
VORLIX_BOTH_BACKENDS(APChequeLines);

class APChequeRestoreFailure : public APChequeLines {
  protected:
    // Goes to the database file through a connection of its own, past the engine, so a test can
    // change the schema under an open window. It works only where the company is an SQLite file.
    void sqlite(const char* sql) {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open((company.directory() + "/" + engine::Database::kFileName).toUtf8().constData(),
                               &raw),
                  SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(raw, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(raw);
        sqlite3_close(raw);
    }
};

TEST_P(APChequeRestoreFailure, FailedRestoreLosesNoLineAndCancelCanBeRepeated) {
    insert("APCheq", {{"ChequeID", 5},
                      {"VendorID", 1006},
                      {"BankID", 1},
                      {"PaidBy", 1},
                      {"ChequeDate", QDate(2021, 3, 10)},
                      {"GLYear", 2021},
                      {"GLPeriod", 3},
                      {"ChequeAmount", money(50)},
                      {"Posted", false}});
    // The stored line of 50 is what Cancel has to write back, so the restore cannot do without an
    // insert.
    insert("APInvChq", {{"APInvoiceID", 11}, {"ChequeID", 5}, {"Seq", 1}, {"PaymentAmount", money(50)}});
    // The pointer turns null when the window is destroyed, so the test can ask whether a failed
    // Cancel closed it.
    QPointer<TfrmAPCheque> w = new TfrmAPCheque;
    ASSERT_TRUE(w->startEdit(5));
    w->show();
    addLine(*w, 12);
    // From here every insert into the lines fails, and so does the restore, at the point where it
    // writes the old lines back.
    sqlite(
        "CREATE TRIGGER refuse_line BEFORE INSERT ON APInvChq BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    const QStringList changed = lines();
    w->btnCancelClick();
    EXPECT_TRUE(company.dialogs().lastLine().startsWith("error: disk full"));
    // The restore has to be all or nothing: if the changed lines were deleted and the old ones
    // then refused, the payment would be left without lines.
    EXPECT_EQ(lines(), changed);
    // A window closed with deleteLater only goes when these events are handled. They are sent now,
    // or the check for a living window would prove little.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(w.isNull());

    sqlite("DROP TRIGGER refuse_line");
    // The old lines must still be known after the failed attempt, so that a second Cancel can put
    // them back once the fault is gone.
    w->btnCancelClick();
    EXPECT_EQ(lines(), QStringList{"5/1 11 50"});
}

// The trigger and the direct file access exist only for SQLite, so this suite does not run on both
// backends like the others.
INSTANTIATE_TEST_SUITE_P(Backends, APChequeRestoreFailure, ::testing::Values(engine::Backend::SQLite),
                         test::backendName);

}  // namespace
}  // namespace vorlix::payables

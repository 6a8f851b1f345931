// The AP payment list window: the menu's and the vendor list's views, the
// filter and find dialogs, Copy -ve, delete, Reconciled and closing.
#include "../payments/appayment_fixture.h"

#include "ledger/common/PostingDialog.h"
#include "payables/paymentlist/APChequeListRegistration.h"
#include "payables/paymentlist/APChequesFilterForm.h"
#include "payables/paymentlist/APChequesFindForm.h"
#include "payables/paymentlist/APChequesForm.h"
#include "payables/payments/APChequeForm.h"
#include "ui/controls/DBGrid.h"
#include "ui/windows/WindowRegistry.h"
#include "support/company/OpenWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>

namespace vorlix::payables {
namespace {

// Drives a real list window against the test database. Dialog answers are queued on
// company.dialogs() before the click that opens the dialog, because the click does not return
// until the dialog has been dealt with.
class APChequesList : public test::APPaymentTest {
  protected:
    // Sets the next payment number, so the first payment made through an entry window in a test
    // gets ChequeID 100.
    APChequesList() { insert("APChqCtl", {{"NextChequeID", 100}}); }
    // The list is created without a parent, so nothing else owns it and the fixture deletes it,
    // after dealing with the windows a test left open.
    ~APChequesList() override {
        test::deleteOpenWindows(list);
        delete list;
    }
    // Creates the window on the first call and rereads its table on each one, so rows and flags
    // written straight to the database beforehand are seen.
    TfrmAPCheques& open() {
        if (list == nullptr)
            list = new TfrmAPCheques;
        list->tblAPCheq.refresh();
        list->resetFromMenu(false);
        return *list;
    }
    // Walks the list's own table, so the result follows its present filter and order. The walk
    // ends past the last row: check the current payment before calling this, or select() one again
    // afterwards.
    QStringList listed() {
        QStringList out;
        engine::Table& t = list->tblAPCheq;
        for (t.first(); !t.eof(); t.next())
            out << t.fieldByName("ChequeID").asString();
        return out;
    }
    // The result of locate is dropped, so pass an id that the present view holds.
    void select(qint64 id) { list->tblAPCheq.locate({"ChequeID"}, {id}); }
    // Writes past the list's table, so call it before open(), which rereads the rows. The flag is
    // put into the SQL as a column name.
    void setFlag(qint64 id, const char* flag) {
        engine::Query q(db());
        q.setSql(QString("UPDATE APCheq SET %1 = true WHERE ChequeID = %2").arg(flag).arg(id));
        q.execSql();
    }
    // Finds entry windows among all top-level widgets. Hidden ones are left out, so a window that
    // was closed but not yet deleted does not count.
    static QList<TfrmAPCheque*> entryWindows() {
        QList<TfrmAPCheque*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<TfrmAPCheque*>(w); found != nullptr && found->isVisible())
                out << found;
        return out;
    }

    TfrmAPCheques* list = nullptr;
};

TEST_P(APChequesList, MenuShowsAllPaymentsAndTheFilterBuildsTheView) {
    // Each payment but the second fails a different condition used below: 3 is reconciled, 4
    // belongs to another vendor and 1 is paid by code 4 instead of 2. Only payment 2 is left at
    // the end.
    addPayment(1, 1, 10, QDate(2021, 3, 1), 4, "");
    addPayment(2, 1, 20, QDate(2021, 3, 2), 2, "");
    addPayment(3, 1, 30, QDate(2021, 3, 3), 2, "1003");
    addPayment(4, 2, 40, QDate(2021, 3, 4), 2, "");
    setFlag(3, "Reconciled");
    TfrmAPCheques& l = open();
    EXPECT_EQ(l.windowTitle(), "AP Payments");
    EXPECT_EQ(listed(), (QStringList{"4", "3", "2", "1"}));

    l.mnuOutstanding->trigger();
    EXPECT_EQ(l.windowTitle(), "AP Payments (Outstanding)");
    EXPECT_EQ(listed(), (QStringList{"4", "2", "1"}));

    // The function is queued now and runs when mnuFilterClick opens the dialog, in place of a
    // user.
    company.dialogs().modalActing([](QDialog& d) {
        auto& f = static_cast<TfrmAPChequesFilter&>(d);
        f.presetVendor(1);
        f.SetPaidBy(5);
        EXPECT_EQ(f.SelectedPaidBy(), 4) << "every card code is the card item";
        f.optPrintedNo->setChecked(true);
        f.btnOKClick();
    });
    l.mnuFilterClick();
    EXPECT_EQ(l.tblAPCheq.filter(),
              "(VendorID = 1) AND (PaidBy >= 4 AND PaidBy <= 6) AND (ChequeNo = null) AND (PaidBy = 2) "
              "AND (Reconciled <> true)");
    EXPECT_EQ(l.windowTitle(), "AP Payments (Outstanding, Filtered)");

    company.dialogs().modalActing([](QDialog& d) {
        auto& f = static_cast<TfrmAPChequesFilter&>(d);
        // Code 0 drops the paid-by range. The vendor and the printed choice are not set again,
        // because the dialog keeps them from the previous run.
        f.SetPaidBy(0);
        f.btnOKClick();
    });
    l.mnuFilterClick();
    EXPECT_EQ(listed(), QStringList{"2"});

    // Cancel puts back what the dialog showed.
    company.dialogs().modalActing([](QDialog& d) {
        auto& f = static_cast<TfrmAPChequesFilter&>(d);
        // The dialog is shown first because Cancel goes back to what it held when shown. Changes
        // made before that would not be undone.
        f.show();
        f.presetVendor(0);
        f.optPrintedAll->setChecked(true);
        f.btnCancelClick();
    });
    l.mnuFilterClick();
    EXPECT_EQ(l.filterDialog()->VendorID, 1);
    EXPECT_TRUE(l.filterDialog()->optPrintedNo->isChecked());

    // The reset clears both the Outstanding view and the filter, which is why all four payments
    // are back.
    l.resetFromMenu(true);
    EXPECT_EQ(l.windowTitle(), "AP Payments");
    EXPECT_FALSE(l.tblAPCheq.filtered());
    EXPECT_EQ(l.filterDialog()->VendorID, 0) << "the dialog was reset";
    EXPECT_EQ(listed().size(), 4);
}

TEST_P(APChequesList, VendorListOpensThePaymentsOfOneVendor) {
    addPayment(1, 1, 10, QDate(2021, 3, 1));
    addPayment(2, 2, 20, QDate(2021, 3, 2));
    // The list's opener is registered and the window added to the registry before the request, so
    // openDocument works on this list and the checks below can look at it.
    registerAPChequeList();
    open();
    ui::windowRegistry().add(list);
    EXPECT_EQ(ui::windowRegistry().openDocument("VendorPayments", 2), ui::WindowRegistry::OpenResult::Shown);
    EXPECT_EQ(list->tblAPCheq.filter(), "(VendorID = 2)");
    EXPECT_EQ(list->windowTitle(), "AP Payments (Filtered)");
    EXPECT_EQ(listed(), QStringList{"2"});
    EXPECT_EQ(list->filterDialog()->editVendor->text(), "Beta") << "the dialog shows the preset vendor";
}

TEST_P(APChequesList, CopyNegativeNegatesAndMarksTheReference) {
    addDueInvoice(1, 1, 100, QDate(2021, 3, 31));
    addDueInvoice(2, 1, 50, QDate(2021, 3, 31));
    // An eight-character reference gives up its last character to the R, so "12345678" becomes
    // "1234567R" and stays eight long. Shorter ones grow by the R: "C-9" becomes "C-9R" and an
    // empty one "R".
    addPayment(1, 1, 80, QDate(2021, 3, 15), 2, "12345678");
    addPaymentLine(1, 1, 1, 60);
    addPaymentLine(1, 2, 2, 20);
    addPayment(2, 1, 5, QDate(2021, 3, 16), 2, "C-9");
    addPayment(3, 1, 5, QDate(2021, 3, 17), 2, "");
    addPayment(4, 1, 0, QDate(), 2, "1004", true);
    TfrmAPCheques& l = open();

    select(1);
    TfrmAPCheque* copy = l.mnuCopyNegClick();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->windowTitle(), "Nueva Pago (copiado en negativo)");
    EXPECT_EQ(copy->tblAPCheq.fieldByName("ChequeNo").asString(), "1234567R");
    EXPECT_EQ(copy->tblAPCheq.fieldByName("ChequeAmount").asCurrency().toDouble(), -80.0);
    // The negated lines are in the database before the copy is saved, under its new number 100 and
    // with the Seq and invoice of the original. Cancel therefore has lines to remove.
    EXPECT_EQ(rows("SELECT APInvoiceID, Seq, PaymentAmount FROM APInvChq WHERE ChequeID = 100 ORDER BY Seq"),
              (QStringList{"1 1 -60", "2 2 -20"}));
    copy->btnCancelClick();
    EXPECT_EQ(count("SELECT COUNT(*) FROM APInvChq WHERE ChequeID = 100"), 0) << "Cancel removes the lines";

    for (const auto& [id, reference] : {std::pair{2, "C-9R"}, std::pair{3, "R"}}) {
        select(id);
        TfrmAPCheque* w = l.mnuCopyNegClick();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->tblAPCheq.fieldByName("ChequeNo").asString(), reference);
        // Each copy is cancelled before the next is made, so no entry window or unsaved lines
        // carry over.
        w->btnCancelClick();
    }

    for (const char* country : {"Canada", "United States"}) {
        test::CountryScope scope(country);
        select(4);
        // Empties the log so that the message read below comes from this attempt and not from the
        // other country's.
        company.dialogs().clearLog();
        // A void payment is refused before an entry window is made, so the caller gets null and
        // must be ready for it.
        EXPECT_EQ(l.mnuCopyNegClick(), nullptr);
        EXPECT_EQ(company.dialogs().lastLine(),
                  "error: Copiar en Negativo no se puede utilizar en cheques anulado");
    }
}

// Saved in its entry window, however that was opened, a payment shows in the
// list without Refresh and the list stands on it: an edited one where the list
// stood, a new one wherever the order puts it.
TEST_P(APChequesList, APaymentSavedInItsWindowShowsAtOnce) {
    addDueInvoice(1, 1, 100, QDate(2021, 3, 31));
    addPayment(1, 1, 60, QDate(2021, 3, 15), 2, "1001");
    addPaymentLine(1, 1, 1, 60);
    addPayment(2, 2, 5, QDate(2021, 3, 20), 1, "");
    TfrmAPCheques& l = open();
    ui::windowRegistry().add(list);
    select(1);  // the second row
    // The entry windows are built directly, not through the list, so nobody hands them a pointer
    // to it. The list must still pick up what they save.
    auto* edited = new TfrmAPCheque;
    ASSERT_TRUE(edited->startEdit(1));
    edited->show();
    // The table has to be in edit state before a field is set.
    edited->tblAPCheq.edit();
    edited->tblAPCheq.fieldByName("ChequeNo").setValue("1009");
    // The dialog log is printed on failure, because a refused save explains itself in a message
    // box.
    ASSERT_TRUE(edited->btnOKClick()) << company.dialogs().log().join('\n').toStdString();
    EXPECT_EQ(l.tblAPCheq.fieldByName("ChequeID").asInteger(), 1);
    EXPECT_EQ(l.tblAPCheq.fieldByName("ChequeNo").asString(), "1009");

    auto* voided = new TfrmAPCheque;  // a void cheque number: a new payment without lines
    ASSERT_TRUE(voided->startNew());
    voided->show();
    voided->chkVoidClick(true);
    voided->cboPaidByChange(1);
    voided->tblAPCheq.fieldByName("ChequeNo").setValue("1010");
    voided->tblAPCheq.fieldByName("BankID").setValue(1);
    ASSERT_TRUE(voided->btnOKClick()) << company.dialogs().log().join('\n').toStdString();
    // The list has moved from payment 1 to the new one, whose number comes from the APChqCtl row.
    EXPECT_EQ(l.tblAPCheq.fieldByName("ChequeID").asInteger(), 100);
    // Payment 100 stands last although it is the newest, so the order does not follow the number.
    // This runs after the checks of the current payment because listed() moves the table.
    EXPECT_EQ(listed(), (QStringList{"2", "1", "100"}));
}

TEST_P(APChequesList, DeleteTakesUnpostedPaymentsOnlyAndReconciledFlips) {
    addDueInvoice(1, 1, 100, QDate(2021, 3, 31));
    addPayment(1, 1, 60, QDate(2021, 3, 15), 2, "");
    addPaymentLine(1, 1, 1, 60);
    addPayment(2, 2, 40, QDate(2021, 3, 16), 2, "2002");
    addPaymentLine(2, 1, 1, 40);
    setFlag(2, "Posted");
    TfrmAPCheques& l = open();

    select(1);
    company.dialogs().answer(ui::Answer::Ok);
    l.mnuDeleteClick();
    // Payment 1 has no reference, so the question names the vendor.
    EXPECT_EQ(company.dialogs().log().first(), "okCancel: Delete payment for 'Alpha'?");
    EXPECT_EQ(rows("SELECT ChequeID FROM APCheq"), QStringList{"2"});
    EXPECT_EQ(rows("SELECT ChequeID FROM APInvChq"), QStringList{"2"});

    select(2);
    // Two answers are needed, in this order: Ok to the delete question, then Yes to the offer of a
    // reversal, which comes because payment 2 is posted.
    company.dialogs().answer(ui::Answer::Ok).answer(ui::Answer::Yes);
    l.mnuDeleteClick();
    EXPECT_TRUE(company.dialogs().lastLine().endsWith("Crear Pago de Reversion ahora?"));
    EXPECT_EQ(rows("SELECT ChequeID FROM APCheq ORDER BY ChequeID"), QStringList{"2"});
    // Accepting the offer opens a negative copy in an entry window, while the posted payment
    // itself stays in the table.
    const auto copies = entryWindows();
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(copies[0]->tblAPCheq.fieldByName("ChequeNo").asString(), "2002R");

    select(2);
    EXPECT_FALSE(l.mnuReconciled->isChecked());
    l.mnuReconciled->trigger();
    EXPECT_EQ(rows("SELECT Reconciled FROM APCheq WHERE ChequeID = 2"), QStringList{"True"});
    EXPECT_TRUE(l.mnuReconciled->isChecked());
    EXPECT_TRUE(l.popReconciled->isChecked());
    // Triggering a checkable action flips its mark by itself, but this direct call does not. The
    // mark cleared below must therefore come from the handler.
    l.mnuReconciledClick();
    EXPECT_EQ(rows("SELECT Reconciled FROM APCheq WHERE ChequeID = 2"), QStringList{"False"});
    EXPECT_FALSE(l.mnuReconciled->isChecked());
}

TEST_P(APChequesList, FindByReferenceAndVendor) {
    addPayment(1, 1, 10, QDate(2021, 3, 1), 2, "1001");
    addPayment(2, 2, 20, QDate(2021, 3, 2), 2, "1001");
    addPayment(3, 2, 30, QDate(2021, 3, 3), 2, "1003");
    TfrmAPCheques& l = open();
    // Fills in the find dialog and presses OK. Vendor 0 means no vendor was chosen, and the search
    // then goes by reference alone.
    const auto find = [&](const QString& reference, qint64 vendor) {
        company.dialogs().modalActing([&](QDialog& d) {
            auto& f = static_cast<TfrmAPChequesFind&>(d);
            f.editCheque->setText(reference);
            f.VendorID = vendor;
            f.editVendor->setText(vendor == 1 ? "Alpha" : vendor == 2 ? "Beta" : "");
            // -1 is neither Accepted nor Rejected. If it is still there after OK, the search
            // failed and the dialog stayed open, so it is closed by reject().
            f.setResult(-1);
            f.btnOKClick();
            if (f.result() == -1)
                f.reject();
        });
        l.mnuFindClick();
    };
    // Payments 1 and 2 share the reference 1001, so the vendor has to decide between them.
    find("1001", 1);
    EXPECT_EQ(l.tblAPCheq.fieldByName("ChequeID").asInteger(), 1);
    // 1003 exists, but for vendor 2. A reference found under another vendor counts as not found.
    find("1003", 1);
    EXPECT_EQ(company.dialogs().lastLine(), "error: Payment '1003' not found for 'Alpha'");
    find("1001", 0);
    EXPECT_EQ(l.tblAPCheq.fieldByName("ChequeID").asInteger(), 2) << "the first in the list's order";
    find("9", 0);
    EXPECT_EQ(company.dialogs().lastLine(), "error: Payment '9' not found");
    // An empty reference searches by vendor alone. Vendor 3 has no payments, and the lambda gives
    // it no name, hence the empty quotes in the message.
    find("", 3);
    EXPECT_EQ(company.dialogs().lastLine(), "error: No payments found for ''");
    EXPECT_TRUE(l.findDialog()->editCheque->text().isEmpty()) << "closing empties the boxes";
}

TEST_P(APChequesList, ClosingOffersPostingAndAnOpenEntryWindowKeepsTheListOpen) {
    addPayment(1, 1, 10, QDate(2021, 3, 1));
    TfrmAPCheques& l = open();
    l.show();
    // A plain widget with the entry window's object name is enough to stand for an open payment,
    // since the registry knows windows by that name.
    auto entry = std::make_unique<QWidget>();
    entry->setObjectName("frmAPCheque");
    ui::windowRegistry().add(entry.get());
    // Closing the list brings up the posting dialog. Pressing OK there while the entry window is
    // open does not lead to posting, and the list stays.
    company.dialogs().modalActing([](QDialog& d) { static_cast<ledger::PostingDialog&>(d).btnOKClick(); });
    l.close();
    EXPECT_TRUE(l.isVisible()) << "Abort keeps the list";
    EXPECT_EQ(company.dialogs().log().first(), "runModal: frmAPChequesPost");

    // With the entry window gone, declining to post is enough to let the list close.
    entry.reset();
    company.dialogs().modal(QDialog::Rejected);
    l.close();
    EXPECT_FALSE(l.isVisible());

    // Post from the menu: the vouchers' posting follows and the list reads the mark again.
    company.dialogs().clearLog();
    // The queue follows the order in which the dialogs open: the payments' posting is accepted,
    // then the vouchers' posting is declined.
    company.dialogs()
        .modalActing([](QDialog& d) { static_cast<ledger::PostingDialog&>(d).btnOKClick(); })
        .modal(QDialog::Rejected);
    l.mnuPostClick();
    EXPECT_EQ(company.dialogs().log(), (QStringList{"runModal: frmAPChequesPost", "runModal: frmJVsPost"}));
    EXPECT_EQ(l.DBGrid1->model()->index(0, 7).data().toString(), QString("Yes"));
}

VORLIX_BOTH_BACKENDS(APChequesList);

}  // namespace
}  // namespace vorlix::payables

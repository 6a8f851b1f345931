// The bank reconciliation window: ticks by click and key with the three
// figures following, Reconcile and Unreconcile All, no bank, and Source and JV
// behind their rights.
#include "bank_ledger_fixture.h"
#include "banks/BankCombo.h"
#include "banks/BankRegistration.h"
#include "banks/reconciliation/BankRecForm.h"
#include "ledger/vouchers/entry/JVForm.h"
#include "support/company/ScopedOpener.h"
#include "ui/controls/DBGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

namespace vorlix::banks {
namespace {

using OpenResult = ui::WindowRegistry::OpenResult;
using test::BankLedgerTest;
using test::ScopedOpener;

// Drives the reconciliation window over a test ledger and reads back its grid and its figures
// label. The constructor stores bank 1 with an opening balance of 500 and registers the bank
// windows; each test then adds its ledger lines before calling open(), which goes through the
// shared window registry. key() sends letters to the grid, and rows() turns the grid into short
// strings that can be compared whole. Dialog answers are set before the click that asks the
// question.
class BankRecWindow : public BankLedgerTest {
  protected:
    BankRecWindow() {
        addBank(1, "Main", 1);
        insert("GLActual",
               {{"GLAccountID", 1}, {"GLYear", 2021}, {"ActualBudget", "A"}, {"OpeningBal", 500}});
        registerBanks();
    }
    // This body runs before the base class destructor, so windows still in the registry go while
    // the ledger fixture they were opened on is still there.
    ~BankRecWindow() override {
        for (QWidget* w : ui::windowRegistry().windows())
            delete w;
        QApplication::processEvents();
    }
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. If no such
    // window is found the cast yields null, so callers assert the result before using it.
    TfrmBankRec* open() {
        EXPECT_EQ(ui::windowRegistry().openDocument("BankRec", 1), OpenResult::Shown);
        return qobject_cast<TfrmBankRec*>(ui::windowRegistry().find("frmBankRec"));
    }
    // "Select Date Source Amount" of each listed row.
    static QStringList rows(TfrmBankRec& w) {
        QStringList out;
        const QAbstractItemModel* model = w.DBGrid1->model();
        // Only columns 0, 1, 3 and 6 are joined, so an unticked row starts with the bar, as in
        // "|02 Mar 2021|AR Pmt|100.00", and a ticked one with "Yes|".
        for (int r = 0; r < model->rowCount(); ++r)
            out << QStringList{model->index(r, 0).data().toString(), model->index(r, 1).data().toString(),
                               model->index(r, 3).data().toString(), model->index(r, 6).data().toString()}
                       .join('|');
        return out;
    }
    // Makes the row current first, because a key press carries no row of its own. The event goes
    // straight to the grid, so the test does not depend on which widget has the focus.
    static void key(TfrmBankRec& w, int row, Qt::Key k, const QString& text) {
        w.DBGrid1->setCurrentIndex(w.DBGrid1->model()->index(row, 0));
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
        QApplication::sendEvent(w.DBGrid1, &press);
    }
};

TEST_P(BankRecWindow, TicksMoveOutstandingAndAdjustedBalance) {
    addLine({QDate(2021, 3, 1), "-75", "AP", "Chq", "AP Cheque 0000000011"});
    addLine({QDate(2021, 3, 2), "100", "AR", "Pmt", "Payment"});
    TfrmBankRec* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Bank Reconciliation");
    EXPECT_EQ(rows(*w), QStringList({"|01 Mar 2021|AP Pmt|(75.00)", "|02 Mar 2021|AR Pmt|100.00"}));
    // Outstanding is the sum of the unticked rows, -75 + 100 = 25, and the adjusted balance is the
    // balance less that, 500 - 25 = 475.
    const QString before = "Balance: 500.00       Outstanding: 25.00       Adjusted Balance: 475.00";
    EXPECT_EQ(w->lblBalance->text(), before);

    const QRect cell = w->DBGrid1->visualRect(w->DBGrid1->model()->index(0, 0));
    // Item views take mouse events on their viewport, and visualRect() is in viewport coordinates
    // too. The held-buttons argument is Left on the press and none on the release, as in a genuine
    // click.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent click(type, cell.center(), w->DBGrid1->viewport()->mapToGlobal(cell.center()),
                          Qt::LeftButton, type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(w->DBGrid1->viewport(), &click);
    }
    EXPECT_EQ(w->lblBalance->text(),
              "Balance: 500.00       Outstanding: 100.00       Adjusted Balance: 400.00");
    EXPECT_EQ(rows(*w)[0], "Yes|01 Mar 2021|AP Pmt|(75.00)");
    key(*w, 0, Qt::Key_Y, "y");  // already ticked: nothing
    EXPECT_EQ(w->figures().outstanding, engine::Currency::fromDouble(100));
    key(*w, 0, Qt::Key_N, "n");
    EXPECT_EQ(w->lblBalance->text(), before);
    // Now only the -75 row is unticked, so a negative amount is outstanding and the adjusted
    // balance rises above the balance: 500 + 75 = 575. The capital letter works like the small
    // one.
    key(*w, 1, Qt::Key_Y, "Y");
    EXPECT_EQ(w->lblBalance->text(),
              "Balance: 500.00       Outstanding: (75.00)       Adjusted Balance: 575.00");
    // Stored at once: a new window reads the same.
    w->close();
    // Deferred deletions do not run by themselves in a test without an event loop. Flushing them
    // here lets the next open() start afresh; w must not be used from here on.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TfrmBankRec* again = open();
    ASSERT_TRUE(again);
    EXPECT_EQ(rows(*again)[1], "Yes|02 Mar 2021|AR Pmt|100.00");
}

TEST_P(BankRecWindow, ReconcileAndUnreconcileAll) {
    addLine({QDate(2021, 3, 1), "-75"});
    addLine({QDate(2021, 3, 2), "100"});
    addLine({QDate(2021, 3, 3), "30"});
    TfrmBankRec* w = open();
    ASSERT_TRUE(w);
    key(*w, 0, Qt::Key_Y, "y");
    key(*w, 2, Qt::Key_Y, "y");
    const QString figures = w->lblBalance->text();
    EXPECT_EQ(figures, "Balance: 500.00       Outstanding: 100.00       Adjusted Balance: 400.00");
    // Reconcile takes the ticked rows, -75 and 30, off the list. The figures hold because ticked
    // rows had already left Outstanding.
    w->btnReconcileClick();
    EXPECT_EQ(rows(*w), QStringList({"|02 Mar 2021|GL JV|100.00"}));
    EXPECT_EQ(w->lblBalance->text(), figures);

    // With No the list must keep its single row; the same click is then repeated with Yes.
    company.dialogs().answer(ui::Answer::No);
    w->mnuUnreconcileAllClick();
    EXPECT_EQ(rows(*w).size(), 1);
    company.dialogs().answer(ui::Answer::Yes);
    w->mnuUnreconcileAllClick();
    EXPECT_EQ(company.dialogs().lastLine(),
              "yesNo: Unreconcile all previously reconciled transactions for this bank account?");
    // The rows come back ticked, not blank, which is why the figures are the same as before
    // Reconcile.
    EXPECT_EQ(rows(*w), QStringList({"Yes|01 Mar 2021|GL JV|(75.00)", "|02 Mar 2021|GL JV|100.00",
                                     "Yes|03 Mar 2021|GL JV|30.00"}));
    EXPECT_EQ(w->lblBalance->text(), figures);

    w->btnSelectAllClick();
    EXPECT_EQ(w->lblBalance->text(),
              "Balance: 500.00       Outstanding: 0.00       Adjusted Balance: 500.00");
    // With nothing ticked all three rows count: -75 + 100 + 30 = 55, and 500 - 55 = 445.
    w->btnSelectNoneClick();
    EXPECT_EQ(w->lblBalance->text(),
              "Balance: 500.00       Outstanding: 55.00       Adjusted Balance: 445.00");

    // Bank id 0 means no bank here: after a refresh the grid is empty and the label is blank
    // instead of showing zeros.
    w->cboBank->setBankID(0);
    w->mnuRefreshClick();
    EXPECT_EQ(w->DBGrid1->model()->rowCount(), 0);
    EXPECT_EQ(w->lblBalance->text(), "");
}

TEST_P(BankRecWindow, SourceAndJVCheckTheirRights) {
    // The voucher has id 7 and number 1003 and lies in period 12/2020, while the lines below are
    // in period 1/2021. Finding it therefore takes a search beyond the line's own period.
    addVoucher(7, 2020, 12, 1003, 875);
    addLine({QDate(2021, 1, 1), "-20", "AP", "Inv", "Invoice", {}, {}, 2021, 1, 1, {}, 42});
    addLine({QDate(2021, 1, 2), "875", "GL", "JVR", "Reversal", {}, {}, 2021, 1, 1, {}, {}, 1003});
    addLine({QDate(2021, 1, 3), "5", "GL", "JV", "Gone", {}, {}, 2021, 1, 1, {}, {}, 1004});
    bool opened = false;
    // Stands in for the AP invoice window; the flag shows whether Source got as far as opening
    // anything.
    ScopedOpener invoices("APInvoice", [&](qint64) {
        opened = true;
        return OpenResult::Shown;
    });
    // The clerk holds only the BankRec right, so the window itself opens but Source is refused
    // before the opener is called.
    logInWith("clerk", {"BankRec"});
    TfrmBankRec* w = open();
    ASSERT_TRUE(w);
    w->mnuSourceClick();
    EXPECT_FALSE(opened);
    EXPECT_EQ(company.dialogs().lastLine(), "error: clerk is not allowed access to AP Invoices.");
    // Switches the rights check off so that the remaining steps test how vouchers are found, not
    // who may see them.
    shell::SecurityActive = false;

    // The menu commands act on the current record of tblGLHist, so moving it selects the next
    // line, here the reversal.
    w->tblGLHist.next();
    w->mnuJVClick();  // the reversal of period 1/2021 finds its voucher in period 12/2020
    QPointer<ledger::TfrmJV> jv;
    for (QWidget* window : ui::windowRegistry().windows())
        if (auto* found = qobject_cast<ledger::TfrmJV*>(window); found && found->isVisible())
            jv = found;
    ASSERT_TRUE(jv);
    EXPECT_EQ(jv->tblJV().fieldByName("JVID").asInteger(), 7);
    EXPECT_EQ(jv->findChild<QLabel*>("lblTotals")->text(), "Debits: 875.00   Credits: (875.00)");
    jv->btnCancelClick();

    // On a GL line Source looks for the voucher as well. No voucher 1004 was added, so a warning
    // appears in place of a window.
    w->tblGLHist.next();
    w->mnuSourceClick();
    EXPECT_EQ(company.dialogs().lastLine(),
              "warning: JV '1004' not found...\nIt may have been unposted and deleted.");
}

VORLIX_BOTH_BACKENDS(BankRecWindow);

}  // namespace
}  // namespace vorlix::banks

// The AR invoices list window offscreen: Outstanding and the filter dialog,
// sorting and title clicks, delete with the reversing copy, payments, the
// posting offer on close, "OK && Print" through an unseen list, the customers
// list's Invoices command, invoices saved in their entry windows and the register.
#include "invoice_list_fixture.h"

#include "ledger/common/PostingDialog.h"
#include "receivables/customers/CustomerDocumentsList.h"
#include "receivables/invoicelist/ARInvoicePaymentsForm.h"
#include "receivables/invoicelist/ARInvoicesFilterForm.h"
#include "receivables/invoicelist/ARInvoicesFindForm.h"
#include "receivables/invoicelist/ARInvoicesForm.h"
#include "receivables/invoicelist/ARInvoicesReport.h"
#include "receivables/invoicelist/InvoiceListRegistration.h"
#include "receivables/invoices/ARInvoiceForm.h"
#include "receivables/invoices/InvoicePrintList.h"
#include "receivables/invoices/InvoicesRegistration.h"
#include "report/engine/ReportGenerator.h"
#include "shell/Globals.h"
#include "support/company/ScopedOpener.h"
#include "ui/controls/DBGrid.h"
#include "ui/pickers/Pickers.h"
#include "ui/windows/WindowRegistry.h"
#include "support/company/OpenWindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>

namespace vorlix::receivables {
namespace {

// Works the list as a user would, through its menu handlers, grid titles and dialogs, and checks
// the table, the captions and the dialog log. Windows come from the registry, so list() gives the
// same window again as long as it exists, and entry windows and payment views are found there too.
// Dialog results are queued before the action that opens the dialog. Work that the window leaves
// to the event loop shows only after settle().
class InvoiceListWindow : public test::InvoiceListTest {
  protected:
    InvoiceListWindow() {
        addCurrency(2, "Euro");
        registerInvoices();
        registerInvoiceList();
    }
    // Runs before the base fixture is taken down, so windows with open tables are gone while their
    // database still exists.
    ~InvoiceListWindow() override {
        test::deleteOpenWindows();
    }
    TfrmARInvoices& list() {
        auto* w = static_cast<TfrmARInvoices*>(ui::windowRegistry().findOrCreate("frmARInvoices"));
        return *w;
    }
    // Handles the events waiting in the queue, which some handlers use to finish their work after
    // returning.
    static void settle() { QApplication::processEvents(); }
    static bool boldTitle(TfrmARInvoices& l, int column) {
        return l.DBGrid1->model()->headerData(column, Qt::Horizontal, Qt::FontRole).value<QFont>().bold();
    }
};

TEST_P(InvoiceListWindow, OutstandingAndTheFilterBuildOneFilterAndTheCaption) {
    addInvoice(1, "101", 10);
    TfrmARInvoices& l = list();
    l.show();
    EXPECT_EQ(l.windowTitle(), "AR Invoices");
    TfrmARInvoicesFilter* filter = l.filterDialog();
    filter->selectCurrency(2);
    filter->optPostedYes->setChecked(true);
    filter->btnOKClick();
    // The check box and the menu item are two controls for one state, so a click on either must
    // move the other. The owing condition is added to the filter that the dialog has already set.
    l.chkOutstanding->click();
    EXPECT_TRUE(l.mnuOutstanding->isChecked());
    EXPECT_EQ(l.tblARInv.filter(), "(CurrencyID = 2) AND (Posted = true) AND (Owing <> 0)");
    EXPECT_EQ(l.windowTitle(), "AR Invoices (Outstanding, Filtered)");

    // Switching the filter off also empties the choices in the dialog, otherwise the next OK would
    // bring the old currency back. Outstanding is kept apart and stays on.
    l.imgFilterOffClick();
    EXPECT_EQ(l.tblARInv.filter(), "Owing <> 0");
    EXPECT_TRUE(l.tblARInv.filtered());
    EXPECT_FALSE(l.mnuFilter->isChecked());
    EXPECT_EQ(l.windowTitle(), "AR Invoices (Outstanding)");
    EXPECT_EQ(filter->SelectedCurrencyID(), 0);

    filter->optPostedNo->setChecked(true);
    filter->btnOKClick();
    EXPECT_EQ(l.tblARInv.filter(), "(Posted <> true) AND (Owing <> 0)");
    filter->btnResetClick();
    filter->btnOKClick();  // nothing chosen: only the outstanding filter stays
    EXPECT_EQ(l.tblARInv.filter(), "Owing <> 0");
    EXPECT_FALSE(l.mnuFilter->isChecked());

    // With no condition left the table must stop filtering altogether, not just get another filter
    // text.
    l.mnuOutstanding->trigger();
    EXPECT_FALSE(l.chkOutstanding->isChecked());
    EXPECT_FALSE(l.tblARInv.filtered());
    EXPECT_EQ(l.windowTitle(), "AR Invoices");
}

TEST_P(InvoiceListWindow, FilterCancelPutsBackCustomerWithItsNameAndCurrency) {
    TfrmARInvoices& l = list();
    l.show();
    l.showCustomer(1, "Acme Ltd.");  // the customers list's Invoices command
    EXPECT_EQ(l.tblARInv.filter(), "(CustomerID = 1)");
    EXPECT_EQ(l.windowTitle(), "AR Invoices (Filtered)");
    TfrmARInvoicesFilter* filter = l.filterDialog();
    // Chosen in the dialog but not confirmed with OK, so the list is still filtered by customer
    // alone. Cancel is expected to bring back this state of the dialog, not the filter in use.
    filter->selectCurrency(2);
    // The function runs in place of the user when the dialog opens, so it is queued before
    // mnuFilterClick. It changes every choice and then cancels.
    company.dialogs().modalActing([](QDialog& d) {
        auto& f = static_cast<TfrmARInvoicesFilter&>(d);
        f.show();
        f.SelectedCustomerID = 0;
        f.editCustomer->clear();
        f.selectCurrency(0);
        f.optPostedNo->setChecked(true);
        f.btnCancelClick();
    });
    l.mnuFilterClick();
    // The customer id and the name shown are separate values, so both are checked: restoring one
    // alone would leave a name that does not fit the filter.
    EXPECT_EQ(filter->SelectedCustomerID, 1);
    EXPECT_EQ(filter->editCustomer->text(), "Acme Ltd.");
    EXPECT_EQ(filter->SelectedCurrencyID(), 2);
    EXPECT_TRUE(filter->optPostedAll->isChecked());
    EXPECT_EQ(l.tblARInv.filter(), "(CustomerID = 1)");
}

TEST_P(InvoiceListWindow, SortingBoldsItsTitleAndOtherTitlesOpenFilterOrSortBy) {
    addInvoice(1, "200", 10);
    addInvoice(2, "100", 10);
    TfrmARInvoices& l = list();
    l.show();
    // The list opens sorted by date, the first column; the same title is bold again after
    // mnuSortDateClick at the end.
    EXPECT_TRUE(boldTitle(l, 0));
    l.DBGrid1TitleClick(4);  // "Invoice no."
    settle();
    EXPECT_EQ(l.tblARInv.indexName(), "InvoiceNo");
    // Invoice 100 was added second, so finding it here shows that the new order is in effect and
    // the list stands on its first row.
    EXPECT_EQ(l.tblARInv.fieldByName("InvoiceNo").asString(), "100");
    EXPECT_TRUE(boldTitle(l, 4));
    EXPECT_FALSE(boldTitle(l, 0));
    EXPECT_TRUE(l.mnuSortInvoiceNo->isChecked());

    // The Name column leads to the filter dialog instead of a sort order, and the queued Rejected
    // closes that dialog at once.
    company.dialogs().modal(QDialog::Rejected);
    l.DBGrid1TitleClick(3);  // "Name"
    settle();
    EXPECT_EQ(company.dialogs().lastLine(), "runModal: frmARInvoicesFilter");
    // The Amount column opens the Sort by menu. It is a popup that stays open, so the test closes
    // it before going on.
    l.DBGrid1TitleClick(5);  // "Amount"
    EXPECT_TRUE(l.mnuSortBy->isVisible());
    l.mnuSortBy->close();
    l.mnuSortDateClick();
    EXPECT_TRUE(boldTitle(l, 0));
    EXPECT_FALSE(boldTitle(l, 4));
}

TEST_P(InvoiceListWindow, DeletingAPaidPostedInvoiceOpensItsReversingCopy) {
    setCounters(40, 1500);
    addInvoice(1, "77", 100, true);
    addPricedLine(1, 1, 1, 2, 50);
    // Posted and with nothing owing, the invoice cannot be deleted, which leads to the offer of a
    // reversing copy. Ok and Yes below answer the two dialogs.
    exec("UPDATE ARInv SET Owing = 0 WHERE ARInvoiceID = 1");
    TfrmARInvoices& l = list();
    l.show();
    company.dialogs().answer(ui::Answer::Ok).answer(ui::Answer::Yes);
    l.mnuDeleteClick();
    // The list has acted on the request itself and opened an entry window, which is found by its
    // registered name. The original must still be stored.
    auto* copy = qobject_cast<TfrmARInvoice*>(ui::windowRegistry().find("frmARInvoice"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->tblARInv.fieldByName("InvoiceNo").asString(), "77R");
    EXPECT_EQ(copy->windowTitle(), "New (copied) Invoice");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ARInv WHERE ARInvoiceID = 1"), 1);
}

TEST_P(InvoiceListWindow, PaymentsExplainWhatIsMissingOrListTheInvoiceShare) {
    addInvoice(1, "1234", 100);
    // A POS amount on an unposted invoice has no payment record yet, so the list explains that
    // instead of opening an empty view.
    exec("UPDATE ARInv SET POSPmtAmount = 5");
    TfrmARInvoices& l = list();
    l.show();
    l.mnuPaymentsClick();
    EXPECT_EQ(company.dialogs().lastLine(),
              "information: POS Payment not yet created because invoice '1234' not yet posted.");
    // Without the POS amount and with the invoice posted, the next explanation applies. The change
    // is made by SQL, so the list is refreshed before it is asked again.
    exec("UPDATE ARInv SET POSPmtAmount = NULL, Posted = true");
    l.mnuRefreshClick();
    l.mnuPaymentsClick();
    EXPECT_EQ(company.dialogs().lastLine(), "information: No payments exist for invoice '1234'.");

    insert("ARPmt", {{"PaymentID", 9}, {"ChequeNo", "C9"}, {"CustomerID", 1}, {"ChequeAmount", money(250)},
                     {"PaymentDate", QDate(2026, 3, 1)}, {"PaidBy", 2}});
    insert("ARInvPmt", {{"ARInvoiceID", 1}, {"PaymentID", 9}, {"Seq", 1}, {"PaymentAmount", money(30)}});
    l.mnuPaymentsClick();
    auto* view = qobject_cast<TfrmARInvoicePayments*>(ui::windowRegistry().find("frmARInvoicePayments"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->windowTitle(), "Payment(s) for invoice 1234");
    // The view shows both figures: the 30 applied to this invoice and the 250 of the whole cheque.
    EXPECT_EQ(view->qryARInvPmt.fieldByName("PaymentAmount").asCurrency(), engine::Currency::fromDouble(30));
    EXPECT_EQ(view->qryARInvPmt.fieldByName("ChequeAmount").asCurrency(), engine::Currency::fromDouble(250));
    {
        // Takes the place of the payments window for this block and answers that the record is
        // missing, which the view must report as a message.
        test::ScopedOpener purged("ARPayment", [](qint64) { return ui::WindowRegistry::OpenResult::NotFound; });
        view->popPaymentClick();
    }
    EXPECT_EQ(company.dialogs().lastLine(), "information: Payment not found...\nIt may have been purged.");
    {
        int opened = 0;
        test::ScopedOpener counting("ARPayment", [&opened](qint64) {
            ++opened;
            return ui::WindowRegistry::OpenResult::Shown;
        });
        // A user without any rights is stored and made current. Access has to be checked before
        // the opener is called, so the counter must stay at 0.
        insert("Users", {{"UserName", "clerk"}});
        shell::SecurityActive = true;
        company.context().CurrentUserName = "clerk";
        view->popPaymentClick();
        // The flag is global and would apply to later tests as well, so it is switched off before
        // the checks.
        shell::SecurityActive = false;
        EXPECT_EQ(opened, 0);
        EXPECT_EQ(company.dialogs().lastLine(), "error: clerk is not allowed access to AR Payments.");
    }
    QPointer<TfrmARInvoicePayments> closing = view;
    l.close();  // nothing printed waits: the list hides and its payment views close
    // Closed windows are deleted later, through a deferred event that processEvents does not
    // handle outside a running event loop. It is sent here by hand; only then does the QPointer
    // turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(closing);
    EXPECT_FALSE(l.isVisible());
}

TEST_P(InvoiceListWindow, FindKeepsOneEditFilledAndRefusesAnUnknownNumber) {
    addInvoice(1, "12", 10);
    addInvoice(2, "13", 10);
    exec("UPDATE ARInv SET PurchaseOrderNo = 'A123456' WHERE ARInvoiceID = 1");
    TfrmARInvoices& l = list();
    l.show();
    TfrmARInvoicesFind* find = l.findDialog();
    find->show();
    find->editInvoice->setText("0012");
    // A real key event is needed, because setText does not count as typing and would leave the
    // other edits filled.
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_1, {}, "1");
    QApplication::sendEvent(find->editPO, &typed);  // typing in one edit blanks the others
    EXPECT_TRUE(find->editInvoice->text().isEmpty());
    // The purchase order edit now holds "1", which is matched inside A123456, so the text need not
    // be the whole number. Invoice 2 has no purchase order.
    find->btnOKClick();
    EXPECT_EQ(l.tblARInv.fieldByName("ARInvoiceID").asInteger(), 1);
    EXPECT_TRUE(find->isVisible());  // open for the next match

    // Emptied by hand, since the setText on the next line sends no key event that would do it.
    find->editPO->clear();
    find->editInvoice->setText("0012");
    find->btnOKClick();
    // Invoice numbers must match exactly, so 0012 does not find 12. After a miss the dialog stays
    // open for another try; the hit on 13 below closes it and empties the edit.
    EXPECT_EQ(company.dialogs().lastLine(), "error: Invoice '0012' not found");
    EXPECT_TRUE(find->isVisible());
    find->editInvoice->setText("13");
    find->btnOKClick();
    EXPECT_FALSE(find->isVisible());
    EXPECT_EQ(l.tblARInv.fieldByName("InvoiceNo").asString(), "13");
    EXPECT_TRUE(find->editInvoice->text().isEmpty());
}

TEST_P(InvoiceListWindow, ClosingOffersPostingAndAnAbortKeepsTheListOpen) {
    addInvoice(1, "1234", 100);
    // Printed but not yet posted is the state that makes closing offer the posting dialog.
    exec("UPDATE ARInv SET Printed = true");
    TfrmARInvoices& l = list();
    l.show();
    // An abort in the posting dialog must also stop the closing. Rejected, further down, only
    // declines the offer, so the list closes.
    company.dialogs().modal(ledger::PostingDialog::ResultAbort);
    l.close();
    EXPECT_EQ(company.dialogs().lastLine(), "runModal: frmARInvoicesPost");
    EXPECT_TRUE(l.isVisible());
    company.dialogs().modal(QDialog::Rejected);
    l.close();
    EXPECT_FALSE(l.isVisible());
}

TEST_P(InvoiceListWindow, OkAndPrintCreatesTheListUnseenAndPrintsFromIt) {
    addInvoice(1, "1234", 100);
    // The list is reached through the interface for printing, so the caller need not know the
    // window class.
    auto* printList = dynamic_cast<InvoicePrintList*>(ui::windowRegistry().findOrCreate("frmARInvoices"));
    ASSERT_NE(printList, nullptr);
    company.dialogs().modal(QDialog::Rejected);
    // The call only queues the printing. The log is still empty when it returns, and the print
    // dialog comes once events are handled.
    printList->printInvoiceLater(1);
    EXPECT_TRUE(company.dialogs().log().isEmpty());  // only once the caller has returned
    settle();
    EXPECT_EQ(company.dialogs().lastLine(), "runModal: frmARInvoicesPrint");
    EXPECT_FALSE(list().isVisible());
}

// Saved in its entry window, new or edited, an invoice shows in the list
// without Refresh and the list stands on it; the list stays where it stood
// when its filter leaves the invoice out.
TEST_P(InvoiceListWindow, AnInvoiceSavedInItsWindowShowsAtOnce) {
    setCounters(40, 1500);
    // Invoice 3 is moved to this second customer, so that the customer filter at the end of the
    // test leaves it out.
    insert("Customer", {{"CustomerID", 2}, {"CustomerNo", "2"}, {"CustomerName", "Dollar Inc."}});
    for (const qint64 id : {1, 2, 3}) {
        addInvoice(id, QString::number(100 + id), 100);
        addPricedLine(id, 1, 1, 2, 50);
    }
    exec("UPDATE ARInv SET CustomerID = 2 WHERE ARInvoiceID = 3");
    // Answers each customer choice with customer 1 without showing a window; chooseCustomer on the
    // new invoice relies on it.
    ui::registerPicker("Customer",
                       [](const ui::PickRequest&, const QRect&) -> std::optional<QVariant> { return 1; });
    TfrmARInvoices& l = list();
    l.show();
    // Takes the last window in the registry as the entry window just opened, so it must be called
    // directly after opening one.
    const auto entry = [] { return qobject_cast<TfrmARInvoice*>(ui::windowRegistry().windows().last()); };
    const auto log = [this] { return company.dialogs().log().join('\n').toStdString(); };

    // The list stands on 2 while invoice 1 is edited, so a later position on 1 can only come from
    // the save.
    ASSERT_TRUE(l.tblARInv.locate({"ARInvoiceID"}, {2}));
    ASSERT_EQ(ui::windowRegistry().openDocument("ARInvoice", 1), ui::WindowRegistry::OpenResult::Shown);
    TfrmARInvoice* edited = entry();
    edited->tblARInv.edit();
    edited->tblARInv.fieldByName("InvoiceNo").setValue("109");
    ASSERT_TRUE(edited->btnOKClick()) << log();
    EXPECT_EQ(l.tblARInv.fieldByName("ARInvoiceID").asInteger(), 1);
    EXPECT_EQ(l.tblARInv.fieldByName("InvoiceNo").asString(), "109");

    l.mnuNewClick();
    TfrmARInvoice* fresh = entry();
    fresh->chooseCustomer();
    fresh->tblARInvDet.append();
    fresh->tblARInvDet.fieldByName("ItemID").setValue(2);
    fresh->tblARInvDet.fieldByName("Quantity").setValue(1.0);
    fresh->tblARInvDet.post();
    ASSERT_TRUE(fresh->btnOKClick()) << log();
    // The new invoice got id 40 from the counter, and with the three stored ones it makes four
    // rows.
    EXPECT_EQ(l.tblARInv.fieldByName("ARInvoiceID").asInteger(), 40);
    EXPECT_EQ(l.tblARInv.recordCount(), 4);

    static_cast<CustomerDocumentsList&>(l).showCustomer(1, "Acme Ltd.");
    // Invoice 3 is outside the filter for customer 1 and cannot be shown after its save, so the
    // list has to remain on 2.
    ASSERT_TRUE(l.tblARInv.locate({"ARInvoiceID"}, {2}));
    ASSERT_EQ(ui::windowRegistry().openDocument("ARInvoice", 3), ui::WindowRegistry::OpenResult::Shown);
    edited = entry();
    edited->tblARInv.edit();
    edited->tblARInv.fieldByName("InvoiceNo").setValue("108");
    ASSERT_TRUE(edited->btnOKClick()) << log();
    EXPECT_EQ(l.tblARInv.fieldByName("ARInvoiceID").asInteger(), 2);
}

TEST_P(InvoiceListWindow, RegisterFollowsTheListAndLeavesTotalsOffAnEmptyList) {
    addInvoice(1, "101", 100);
    addInvoice(2, "102", 50);
    exec("UPDATE ARInv SET Owing = 0 WHERE ARInvoiceID = 2");
    TfrmARInvoices& l = list();
    // The list window is not shown here; the register reads the list's table directly and prints
    // the rows its filter leaves.
    l.mnuOutstanding->trigger();
    {
        TrptARInvoices rpt(l.tblARInv, l.outstanding(), false);
        report::ReportGenerator generator(rpt);
        generator.run();
        const QString page = generator.document().pageText(0);
        EXPECT_TRUE(page.contains("AR Invoices (Outstanding)")) << page.toStdString();
        EXPECT_TRUE(page.contains("101"));
        EXPECT_FALSE(page.contains("102"));
        EXPECT_TRUE(page.contains("Report Totals:"));
        // Invoice 101 has 100 plus 7% tax, 107.00. Invoice 102 is settled and adds nothing.
        EXPECT_TRUE(page.contains("107.00"));
    }
    exec("UPDATE ARInv SET Owing = 0");
    // The update settles the last open invoice behind the table's back. After the refresh the
    // outstanding filter leaves no row, and the register must then print without its totals.
    l.tblARInv.refresh();
    TrptARInvoices empty(l.tblARInv, true, false);
    report::ReportGenerator generator(empty);
    generator.run();
    EXPECT_FALSE(generator.document().pageText(0).contains("Report Totals:"));
}

VORLIX_BOTH_BACKENDS(InvoiceListWindow);

}  // namespace
}  // namespace vorlix::receivables

// Delete, Copy, Copy -ve and Find of the invoices list, on stored invoices.
#include "invoice_list_fixture.h"

#include "receivables/invoicelist/InvoiceCopy.h"
#include "receivables/invoicelist/InvoiceDelete.h"
#include "receivables/invoicelist/InvoiceSearch.h"
#include "receivables/invoices/ARInvoiceForm.h"

#include <QPointer>

namespace vorlix::receivables {
namespace {

// Calls the list's operations directly on a table of stored invoices, without the list window.
// Deleting and copying ask through the scripted dialogs, so answers are queued before the call and
// the dialog log is read after it. Delete reports its result as an outcome value, and copying
// fills an entry window that startNew has already prepared. Changes made by plain SQL bypass the
// open table, which needs a refresh before it shows them.
class InvoiceListLogic : public test::InvoiceListTest {
  protected:
    // Sets the sort order before opening, because the searches walk the rows in that order. The
    // result is the fixture's own table, so tests may use either the returned reference or the
    // member.
    engine::Table& listOn(const char* index = "InvoiceNo") {
        list.setIndexName(index);
        list.open();
        return list;
    }
    engine::Table list{db(), "ARInv"};
};

TEST_P(InvoiceListLogic, DeleteRemovesAnUnpostedInvoiceWithItsLinesAfterTheQuestion) {
    addInvoice(1, "1234", 100);
    addPricedLine(1, 1, 1, 2, 50);
    addPricedLine(1, 2, 2, 1, 20);
    engine::Table& t = listOn();
    // Cancel must leave everything as it was, including both lines. The same table is then used
    // again with Ok, which removes the lines along with the invoice.
    company.dialogs().answer(ui::Answer::Cancel);
    EXPECT_EQ(deleteCurrentInvoice(t), InvoiceDeleteOutcome::Abandoned);
    EXPECT_EQ(company.dialogs().lastLine(), "okCancel: Delete invoice '1234'?");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ARInvDet"), 2);

    company.dialogs().answer(ui::Answer::Ok);
    EXPECT_EQ(deleteCurrentInvoice(t), InvoiceDeleteOutcome::Deleted);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ARInv"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ARInvDet"), 0);
    EXPECT_TRUE(t.isEmpty());
}

TEST_P(InvoiceListLogic, PostedInvoiceIsNeverDeletedAndAPaidOneOffersTheReversingCopy) {
    addInvoice(1, "1234", 100, true);
    addPricedLine(1, 1, 1, 2, 50);
    engine::Table& t = listOn();
    company.dialogs().answer(ui::Answer::Ok);
    EXPECT_EQ(deleteCurrentInvoice(t), InvoiceDeleteOutcome::Abandoned);
    EXPECT_TRUE(company.dialogs().lastLine().startsWith(
        "information: No se puede borrar el factura '1234' until unposted. Posted invoices cannot be deleted..."));

    // The invoice amount is 107 (100 plus 7% tax), so an Owing of 7 means that something has been
    // paid. That turns the plain refusal into the offer of a reversing copy.
    exec("UPDATE ARInv SET Owing = 7 WHERE ARInvoiceID = 1");
    t.refresh();
    // Two dialogs follow each other, so two answers are queued. The second one decides: No gives
    // Abandoned, Yes gives ReverseWanted.
    company.dialogs().answer(ui::Answer::Ok).answer(ui::Answer::No);
    EXPECT_EQ(deleteCurrentInvoice(t), InvoiceDeleteOutcome::Abandoned);
    EXPECT_TRUE(company.dialogs().lastLine().endsWith("menu Records | Copy -ve\n\nCreate reversing invoice now?"));
    company.dialogs().answer(ui::Answer::Ok).answer(ui::Answer::Yes);
    EXPECT_EQ(deleteCurrentInvoice(t), InvoiceDeleteOutcome::ReverseWanted);
    // ReverseWanted is only a request to the caller. The function creates no copy, so there is
    // still one invoice with its one line.
    EXPECT_EQ(count("SELECT COUNT(*) FROM ARInv"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ARInvDet"), 1);
}

TEST_P(InvoiceListLogic, ReversingCopyNegatesQuantitiesAmountsAndTaxesWithoutQuestions) {
    // The next invoice gets id 40 and number 1500, which is why the copied lines are looked up
    // under 40 below.
    setCounters(40, 1500);
    addInvoice(1, "INV-000123", 120);
    addPricedLine(1, 3, 1, 2, 50, "first");
    addPricedLine(1, 5, 2, 1, 20);
    exec("UPDATE Item SET UnitPrice = 99");  // the current price is not asked about
    // A QPointer turns null if the window deletes itself on closing, so the delete at the end is
    // harmless in either case.
    QPointer<TfrmARInvoice> w = new TfrmARInvoice;
    ASSERT_TRUE(w->startNew());
    company.dialogs().clearLog();
    copyInvoiceInto(*w, 1, InvoiceCopyKind::Reversing);
    EXPECT_TRUE(company.dialogs().log().isEmpty()) << company.dialogs().log().join('\n').toStdString();
    EXPECT_EQ(w->windowTitle(), "New (copied) Invoice");
    // The number already has ten characters, so its last digit makes room for the R.
    EXPECT_EQ(w->tblARInv.fieldByName("InvoiceNo").asString(), "INV-00012R");
    // The lines give 2 x 50 + 1 x 20 = 120, and 7% tax adds 8.40. The copy carries the sum as
    // -128.40 and the taxable amount as -120. Only quantities turn negative in the lines; unit
    // prices keep their sign.
    EXPECT_EQ(w->tblARInv.fieldByName("InvoiceAmount").asCurrency(), engine::Currency::fromDouble(-128.40));
    EXPECT_EQ(w->tblARInv.fieldByName("TaxableAmount1").asCurrency(), engine::Currency::fromDouble(-120));
    EXPECT_EQ(rows("SELECT Seq, Quantity, UnitPrice, Notes FROM ARInvDet WHERE ARInvoiceID = 40 ORDER BY Seq"),
              (QStringList{"3 -2 50 first", "5 -1 20 -"}));
    // The copy keeps the gaps in the line numbers (3 and 5), so the next free one is one above the
    // highest, 6, and not the line count plus one.
    EXPECT_EQ(w->document.nextSeq(), 6);
    delete w;
}

TEST_P(InvoiceListLogic, CopyAsksOncePerChangedPriceAndCancelLeavesNoLines) {
    setCounters(40, 1500);
    addInvoice(1, "77", 70);
    addPricedLine(1, 1, 1, 1, 45);  // item 1 now sells at 50
    addPricedLine(1, 2, 2, 1, 20);  // unchanged
    addPricedLine(1, 3, 1, 1, 40);
    QPointer<TfrmARInvoice> w = new TfrmARInvoice;
    ASSERT_TRUE(w->startNew());
    company.dialogs().clearLog();
    company.dialogs().answer(ui::Answer::No).answer(ui::Answer::Yes);
    copyInvoiceInto(*w, 1, InvoiceCopyKind::Same);
    EXPECT_EQ(company.dialogs().log(),
              (QStringList{"yesNo: 'Copper pipe' current price is not same as original invoice price.\nUse current price?",
                           "yesNo: 'Copper pipe' current price is not same as original invoice price.\nUse current price?"}));
    EXPECT_EQ(w->tblARInv.fieldByName("InvoiceNo").asString(), "1500");
    EXPECT_EQ(rows("SELECT Seq, Quantity, UnitPrice FROM ARInvDet WHERE ARInvoiceID = 40 ORDER BY Seq"),
              (QStringList{"1 1 45", "2 1 20", "3 1 50"}));
    // The copied lines are already stored under invoice 40 at this point, so Cancel has to take
    // them out of the table again without touching the three lines of the original.
    w->btnCancelClick();
    EXPECT_EQ(count("SELECT COUNT(*) FROM ARInvDet WHERE ARInvoiceID = 40"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ARInvDet WHERE ARInvoiceID = 1"), 3);
    delete w;
}

TEST_P(InvoiceListLogic, FindByNumberIsExact) {
    addInvoice(1, "12", 10);
    addInvoice(2, "0012", 10);
    InvoiceSearch search(listOn());
    // Numbers are compared as text: 012 equals neither 12 nor 0012, although all three have the
    // same numeric value.
    EXPECT_FALSE(search.findNumber("012"));
    EXPECT_TRUE(search.findNumber("12"));
    EXPECT_EQ(list.fieldByName("ARInvoiceID").asInteger(), 1);
}

TEST_P(InvoiceListLogic, FindStepsThroughMatchesThenReturnsAndStartsAgain) {
    for (int id = 1; id <= 5; ++id)
        addInvoice(id, QString::number(100 + id), 10);
    exec("UPDATE ARInv SET Description = 'Copper PIPE' WHERE ARInvoiceID IN (2, 4)");
    InvoiceSearch search(listOn());
    // The list stands on 3, yet the first hit is 2: a new search begins at the first row, not at
    // the current one.
    list.locate({"ARInvoiceID"}, {3});
    const auto at = [this] { return list.fieldByName("ARInvoiceID").asInteger(); };
    search.findNext(InvoiceSearch::Description, "pipe");
    EXPECT_EQ(at(), 2);
    search.findNext(InvoiceSearch::Description, "pipe");
    EXPECT_EQ(at(), 4);
    try {
        search.findNext(InvoiceSearch::Description, "pipe");
        ADD_FAILURE() << "no refusal";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "No more invoices with 'pipe' in description found");
    }
    EXPECT_EQ(at(), 4);  // back from the end on the invoice shown before
    // The failed search has reset the position, so the same text is found from the top again.
    search.findNext(InvoiceSearch::Description, "pipe");
    EXPECT_EQ(at(), 2);
    try {
        // Another field counts as a new search. Nothing has been found in it yet, so the text says
        // "No invoices" and not "No more invoices".
        search.findNext(InvoiceSearch::PurchaseOrder, "A12");
        ADD_FAILURE() << "no refusal";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "No invoices with 'A12' hallado en la OC");
    }
}

TEST_P(InvoiceListLogic, FindByNotesMatchesAnyLineInAnyCaseAndAnEmptyListRefusesAtOnce) {
    // The table is opened while there are no invoices, so the first search has no row to step to
    // and must refuse with the same text as a search without a match.
    InvoiceSearch search(listOn());
    try {
        search.findNext(InvoiceSearch::Description, "pipe");
        ADD_FAILURE() << "no refusal";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "No invoices with 'pipe' in description found");
    }
    addInvoice(1, "101", 10);
    addInvoice(2, "102", 10);
    addPricedLine(2, 1, 1, 1, 10, "new");
    addPricedLine(2, 2, 1, 1, 10, "Refurbished unit");
    list.refresh();
    // The match is in the second line of invoice 2, so the search may not stop at an invoice's
    // first line.
    search.findNext(InvoiceSearch::Notes, "REFU");
    EXPECT_EQ(list.fieldByName("ARInvoiceID").asInteger(), 2);
}

VORLIX_BOTH_BACKENDS(InvoiceListLogic);

}  // namespace
}  // namespace vorlix::receivables

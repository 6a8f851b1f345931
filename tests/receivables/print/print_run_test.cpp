// A print run over stored invoices with a recording printer: copies offered
// and printed whole, the table lock for a batch and the record lock for one
// invoice (each refused by a second workstation), the question and the
// marking of each invoice on its own, and reprints that ask nothing.
#include "print_fixture.h"

#include "receivables/print/InvoicePrintRun.h"
#include "report/RecordingPrinter.h"

namespace vorlix::receivables {
namespace {

using report::testing::RecordingPrinter;

// Runs InvoicePrintRun against stored invoices and checks four things after it: the result, the
// jobs the printer received, the questions asked and which invoices became printed. The fixture
// swaps in a recording printer that replies with a preset answer, so each test sets that answer
// and scripts the message replies before it calls run(). A run takes its lock, offers the print
// dialog, prints, asks whether the print was good and then marks the invoices. Other workstations
// are played by a second connection to the same data.
class PrintRun : public test::PrintTest {
  protected:
    PrintRun() {
        auto recording = std::make_unique<RecordingPrinter>();
        printer = recording.get();
        printer->answer = report::PrintSettings{"Office", 1, 1, 1, true};
        previous_ = report::installReportPrinter(std::move(recording));
    }
    // Puts the earlier printer back, so that later tests don't print into this one. The recording
    // printer ends here, and `printer` must not be used afterwards.
    ~PrintRun() override { report::installReportPrinter(std::move(previous_)); }

    // Each call makes a new run object, so no state carries over from one run to the next except
    // what is in the database.
    InvoicePrintRun::Result run(std::optional<qint64> id = {}, int copies = 1, bool reprint = false) {
        InvoicePrintRun printRun(db(), id);
        return printRun.run(layoutSettings(), copies, reprint);
    }
    QStringList printed() {
        return rows("SELECT InvoiceNo FROM ARInv WHERE Printed = true ORDER BY InvoiceNo");
    }

    // Not owned: the constructor hands the object to installReportPrinter().
    RecordingPrinter* printer = nullptr;

  private:
    std::unique_ptr<report::ReportPrinter> previous_;
};

TEST_P(PrintRun, CopiesPrintTheWholeBatchEachFromTheFirstInvoice) {
    addPrintInvoice(1, "999");
    addPrintInvoice(2, "1000");
    // A count of 0 still prints once, since max(0, 1) is 1. A count of 3 gives three jobs of one
    // copy each, so the paper comes out as three whole batches and not as three sheets of each
    // invoice.
    for (int copies : {0, 3}) {
        printer->jobs.clear();
        printer->firstPages.clear();
        // The answer replaces what a user would accept in the print dialog, so its copies must
        // follow the loop.
        printer->answer->copies = std::max(copies, 1);
        // No leaves both invoices unmarked, so the second round finds the same batch again.
        company.dialogs().answer(ui::Answer::No);
        EXPECT_EQ(run({}, copies), InvoicePrintRun::Result::Cancelled);
        EXPECT_EQ(printer->offers.back().copies, std::max(copies, 1));
        EXPECT_TRUE(printer->offers.back().collate);
        ASSERT_EQ(int(printer->jobs.size()), std::max(copies, 1));
        for (int i = 0; i < int(printer->jobs.size()); ++i) {
            EXPECT_EQ(printer->jobs[size_t(i)].copies, 1);
            EXPECT_TRUE(printer->firstPages[i].contains("Invoice 1000")) << i;  // "1000" sorts before "999"
        }
    }
    EXPECT_EQ(company.dialogs().log(),
              QStringList({"yesNo: Did invoice(s) print OK?", "yesNo: Did invoice(s) print OK?"}));
    EXPECT_TRUE(printed().isEmpty());

    company.dialogs().answer(ui::Answer::Yes);
    EXPECT_EQ(run(), InvoicePrintRun::Result::Printed);
    EXPECT_EQ(printed(), QStringList({"1000", "999"}));
    // Nothing is left to print: the dialog does nothing.
    printer->offers.clear();
    EXPECT_EQ(run(), InvoicePrintRun::Result::Cancelled);
    EXPECT_TRUE(printer->offers.empty());
}

TEST_P(PrintRun, PrintDialogCancelledKeepsTheBatchOpenAndPrintsNothing) {
    addPrintInvoice(1, "999");
    // An empty answer is the user cancelling the print dialog. The result is KeepOpen and not
    // Cancelled, and no question follows because nothing went to the printer.
    printer->answer.reset();
    EXPECT_EQ(run(), InvoicePrintRun::Result::KeepOpen);
    EXPECT_TRUE(printer->jobs.empty());
    EXPECT_TRUE(company.dialogs().log().isEmpty());
}

TEST_P(PrintRun, BatchTableLockedElsewherePrintsNothing) {
    addPrintInvoice(1, "999");
    addPrintInvoice(2, "1000");
    // The second connection makes this lock conflict with the run's own, as another workstation's
    // would.
    engine::Table held(company.server().openAnother(), "ARInv.DAT");
    held.open();
    held.lockTable();
    // Cancel ends the attempt. The reply has to be scripted before the run, which asks while it is
    // inside run().
    company.dialogs().answer(ui::Answer::Cancel);
    EXPECT_EQ(run(), InvoicePrintRun::Result::Cancelled);
    EXPECT_EQ(
        company.dialogs().log(),
        QStringList(
            {"retryCancel: Unable to lock Invoices table... this table is being updated by another job."}));
    EXPECT_TRUE(printer->jobs.empty());
    held.unlockTable();
}

TEST_P(PrintRun, OneInvoiceTakesItsRecordOnlyAndRefusesWhenItIsHeld) {
    addPrintInvoice(1, "999");
    addPrintInvoice(2, "1000");
    engine::Table other(company.server().openAnother(), "ARInv.DAT");
    other.open();
    ASSERT_TRUE(other.locate({"ARInvoiceID"}, {2}));
    other.edit();  // another workstation edits invoice 1000: a table lock would be refused

    company.dialogs().answer(ui::Answer::Yes);
    EXPECT_EQ(run(1), InvoicePrintRun::Result::Printed);
    EXPECT_EQ(printer->jobs.size(), 1u);
    EXPECT_EQ(printed(), QStringList({"999"}));

    company.dialogs().clearLog();
    company.dialogs().answer(ui::Answer::Cancel);
    EXPECT_EQ(run(2), InvoicePrintRun::Result::Cancelled);
    EXPECT_EQ(company.dialogs().log(),
              QStringList(
                  {"retryCancel: Unable to lock Invoice... this invoice is being updated by another job."}));
    // Still the one job from invoice 999: the record lock is taken before anything is printed, so
    // a refusal wastes no paper.
    EXPECT_EQ(printer->jobs.size(), 1u);
    other.cancel();
}

TEST_P(PrintRun, MarkingGoesOnPastAnInvoiceHeldElsewhere) {
    addPrintInvoice(1, "999");
    addPrintInvoice(2, "1000");
    addPrintInvoice(3, "1001");
    // Made by hand and not through the helper, because onStatus must be set before run() starts.
    InvoicePrintRun printRun(db(), std::nullopt);
    engine::Table other(company.server().openAnother(), "ARInv.DAT");
    other.open();
    // The other workstation takes invoice 1000 after the batch lock was released.
    printRun.onStatus = [&](const QString& status) {
        // The status text picks the moment. Held before the run began, this record would make the
        // batch's table lock fail and nothing would print. locate() also moves to invoice 1000, so
        // edit() holds that record.
        if (status == "Updating invoice(s)" && other.locate({"ARInvoiceID"}, {2}))
            other.edit();
    };
    company.dialogs().answer(ui::Answer::Yes);
    EXPECT_EQ(printRun.run(layoutSettings(), 1, false), InvoicePrintRun::Result::Printed);
    // Invoice 1001 comes after the held 1000 and is still marked, so one failure neither stops the
    // loop nor undoes the others.
    EXPECT_EQ(printed(), QStringList({"1001", "999"}));
    EXPECT_EQ(company.dialogs().log().last(),
              "information: Invoice 1000 was not updated (to printed).\n"
              "Probably because it was being updated by another user.\n\n"
              "Please reprint this invoice if necessary or check the printed checkbox on the invoice.");
    other.cancel();
}

TEST_P(PrintRun, ReprintAsksNothingAndLeavesPrintedAlone) {
    addPrintInvoice(1, "999", "Printed = true");
    printer->answer->copies = 2;
    // Cancelled doesn't mean that nothing was printed: both copies are recorded below. A reprint
    // has no invoices to mark and so never reaches the Printed result here.
    EXPECT_EQ(run(1, 2, true), InvoicePrintRun::Result::Cancelled);
    EXPECT_EQ(printer->jobs.size(), 2u);
    EXPECT_TRUE(company.dialogs().log().isEmpty());
    EXPECT_EQ(printed(), QStringList({"999"}));
}

VORLIX_BOTH_BACKENDS(PrintRun);

}  // namespace
}  // namespace vorlix::receivables

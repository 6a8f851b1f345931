// The print batch dialog: its count and captions, the reprint flag, and the
// refusal while any AR invoice entry window is open, a second one included.
#include "print_fixture.h"

#include "receivables/print/ARInvoicesPrintForm.h"
#include "report/RecordingPrinter.h"
#include "ui/windows/WindowRegistry.h"

#include <QLabel>

namespace vorlix::receivables {
namespace {

// Builds the print dialog directly over a few stored invoices and reads back its title, count and
// reprint flag, then presses OK while an invoice entry window is registered. The captions are
// ready as soon as the constructor returns, and OK is called as a plain method. Messages and the
// printer are recorded, so a refusal is checked both by what was said and by what was never
// offered.
class PrintDialog : public test::PrintTest {};

TEST_P(PrintDialog, CountAndCaptionsForTheBatchAndForOneInvoice) {
    addPrintInvoice(1, "999", "Printed = true");
    addPrintInvoice(2, "1000");
    addPrintInvoice(3, "1001");
    // An empty id means the batch, which counts unprinted invoices: three are stored and 999 is
    // printed, so 2 remain. With an id, the Printed value of that invoice decides between Print
    // and Reprint.
    struct Case {
        std::optional<qint64> id;
        QString title, count;
        bool reprint;
    } cases[] = {{{}, "Print AR Invoices", "2 invoice(s) to be printed", false},
                 {2, "Print AR Invoice 1000", "1 invoice(s) to be printed", false},
                 {1, "Reprint AR Invoice 999", "1 invoice(s) to be printed", true}};
    for (const Case& c : cases) {
        TfrmARInvoicesPrint dialog(nullptr, c.id);
        EXPECT_EQ(dialog.windowTitle(), c.title);
        EXPECT_EQ(dialog.lblRecordCount->text(), c.count);
        EXPECT_EQ(dialog.Reprint, c.reprint);
    }
}

TEST_P(PrintDialog, RefusesWhileAnyInvoiceEntryWindowIsOpen) {
    addPrintInvoice(1, "999");
    auto printer = std::make_unique<report::testing::RecordingPrinter>();
    // The installed printer is owned elsewhere from the next line on, so this pointer must be read
    // before the previous printer is put back.
    auto* recording = printer.get();
    auto previous = report::installReportPrinter(std::move(printer));
    for (const char* name : {"frmARInvoice", "frmARInvoice_1"}) {
        company.dialogs().clearLog();
        auto entry = std::make_unique<QWidget>();
        entry->setObjectName(name);
        // A bare widget that is never shown is enough, because the dialog goes by registered
        // object names. An exact match on frmARInvoice would miss the second name.
        ui::windowRegistry().add(entry.get());
        TfrmARInvoicesPrint dialog(nullptr, std::nullopt);
        dialog.btnOKClick();
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << name;
        EXPECT_EQ(company.dialogs().log(),
                  QStringList({"error: A conflicting program is running...\nPlease close 'AR Invoice' form"}))
            << name;
    }
    EXPECT_TRUE(recording->offers.empty());
    report::installReportPrinter(std::move(previous));
}

VORLIX_BOTH_BACKENDS(PrintDialog);

}  // namespace
}  // namespace vorlix::receivables

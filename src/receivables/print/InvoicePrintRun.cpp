/*
 * Prints a batch of invoices under a lock and, once the user confirms the paper, marks them
 * printed. The constructor opens the print data and counts; run then chooses the printer, locks,
 * reads the data again, prints, releases the lock, asks and calls markPrinted. The list read under
 * the lock is the one that is both printed and marked. Locks and report live in an inner block, so
 * leaving it by any path releases them. Progress goes out through the optional onStatus and
 * onProgress callbacks.
 */
#include "receivables/print/InvoicePrintRun.h"

#include "engine/EngineError.h"
#include "ledger/vouchers/posting/TableLockHold.h"
#include "platform/ProfileFile.h"
#include "receivables/print/ARInvoiceReport.h"
#include "report/engine/ReportGenerator.h"
#include "report/output/PageSetup.h"
#include "report/output/ReportPrinter.h"
#include "shell/Globals.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Translate.h"

#include <memory>

namespace vorlix::receivables {

namespace {

// The one invoice's record held in edit mode while it prints; the edit is cancelled on release.
class RecordHold {
  public:
    // Holds nothing until take succeeds. The table must already stand on the record and must
    // outlive this object.
    explicit RecordHold(engine::Table& table) : table_(table) {}
    ~RecordHold() {
        if (table_.state() == engine::DatasetState::Edit)
            table_.cancel();
    }
    // False when the user gave up on a record another workstation holds.
    bool take() {
        // Repeats for as long as the record is locked and the user answers Retry. Any other engine
        // error returns false at once, without a question.
        for (;;) {
            try {
                table_.edit();
                return true;
            } catch (const engine::EngineError& e) {
                if (e.code() != engine::RecordLocked ||
                    ui::dialogs().retryCancel(
                        _("Unable to lock Invoice... this invoice is being updated by another job.")) !=
                        ui::Answer::Retry)
                    return false;
            }
        }
    }

  private:
    engine::Table& table_;
};

QString deletedMessage(const QString& number) {
    return _("Invoice ") + number + _(" has been deleted by another user.");
}

}  // namespace

// The invoice has to be selected before the data is opened. count_ keeps the number found here,
// while run reads its own list again later.
InvoicePrintRun::InvoicePrintRun(engine::Database& db, std::optional<qint64> invoiceId)
    : db_(db), data_(db, TermsWords::read(platform::ProfileFile(shell::settingsFile()))) {
    if (invoiceId)
        data_.selectInvoice(*invoiceId);
    data_.open();
    count_ = int(data_.qryARInv.recordCount());
}

void InvoicePrintRun::status(const QString& text) {
    if (onStatus)
        onStatus(text);
}

std::vector<InvoicePrintRun::Invoice> InvoicePrintRun::invoices() {
    // Read before marking: the query pages by re-running its statement, whose rows marking removes.
    std::vector<Invoice> all;
    for (data_.qryARInv.first(); !data_.qryARInv.eof(); data_.qryARInv.next())
        all.push_back({data_.qryARInv.fieldByName("ARInvoiceID").asInteger(),
                       data_.qryARInv.fieldByName("InvoiceNo").asString()});
    return all;
}

// Only Printed means that the marking step was reached. KeepOpen is returned when no printer was
// chosen, before any lock is taken.
InvoicePrintRun::Result InvoicePrintRun::run(const InvoiceLayoutSettings& settings, int copies,
                                             bool reprint) {
    if (count_ == 0)
        return Result::Cancelled;
    report::ReportPrinter& printer = report::reportPrinter();
    report::PageSetup paper;
    paper.paper = settings.paperA4 ? report::Paper::A4 : report::Paper::Letter;
    // A stored number of copies below 1 is offered as 1.
    const auto chosen =
        printer.choose(report::PrintOffer{0, copies >= 1 ? copies : 1, true, paper.pageLayout()});
    if (!chosen)
        return Result::KeepOpen;

    std::vector<Invoice> batch = invoices();
    {
        // Declared before the locks so that it is destroyed after them: RecordHold's destructor
        // still uses this table.
        engine::Table tblARInv(db_, "ARInv.DAT");
        std::unique_ptr<ledger::TableLockHold> tableLock;
        std::unique_ptr<RecordHold> recordLock;
        // Several invoices take a lock on the whole table. A single one holds just its own record,
        // so other invoices can still be worked on.
        if (batch.size() > 1) {
            try {
                tableLock = std::make_unique<ledger::TableLockHold>(
                    db_, "ARInv.DAT",
                    _("Unable to lock Invoices table... this table is being updated by another job."));
            } catch (const engine::EngineError&) {
                return Result::Cancelled;
            }
        } else {
            tblARInv.open();
            if (!tblARInv.locate({"ARInvoiceID"}, {batch.front().id})) {
                ui::dialogs().error(deletedMessage(batch.front().number));
                return Result::Cancelled;
            }
            recordLock = std::make_unique<RecordHold>(tblARInv);
            if (!recordLock->take())
                return Result::Cancelled;
        }

        ui::WaitCursor hourglass;
        // What prints is what the lock now holds.
        data_.close();
        data_.open();
        batch = invoices();
        // Other users may have deleted or printed the invoices between the first reading and the
        // lock.
        if (batch.empty())
            return Result::Cancelled;
        TrptARInvoice report(data_, settings);
        report::ReportGenerator generator(report);
        generator.run();
        report::printCopies(printer, generator.document(), *chosen);
        // A reprint is already marked, so it ends here without the question.
        if (reprint)
            return Result::Cancelled;
        status(QString::number(batch.size()) + _(" invoice(s) to be updated"));
    }  // the lock is released before the question

    // Asked without a lock, so that others are not held up while the user looks at the paper. Any
    // answer but Yes leaves the invoices unmarked.
    if (ui::dialogs().yesNo(_("Did invoice(s) print OK?")) != ui::Answer::Yes)
        return Result::Cancelled;
    status(_("Updating invoice(s)"));
    ui::WaitCursor hourglass;
    markPrinted(batch);
    return Result::Printed;
}

// Works through the batch one record at a time. An invoice that is gone or cannot be updated is
// reported and passed over, and the rest are still marked.
void InvoicePrintRun::markPrinted(const std::vector<Invoice>& batch) {
    engine::Table tblARInv(db_, "ARInv.DAT");
    tblARInv.open();
    int done = 0;
    if (onProgress)
        onProgress(0, int(batch.size()));
    for (const Invoice& invoice : batch) {
        if (!tblARInv.locate({"ARInvoiceID"}, {invoice.id})) {
            ui::dialogs().information(
                _("Invoice ") + invoice.number +
                _(" was not updated (to printed) because it has been deleted by another user."));
        } else {
            try {
                tblARInv.edit();
                tblARInv.fieldByName("Printed").setValue(true);
                tblARInv.post();
            } catch (const engine::EngineError&) {
                // A failed post can leave the table in edit mode, which must end before the next
                // invoice is located. If edit itself failed, there is nothing to cancel.
                if (tblARInv.state() == engine::DatasetState::Edit)
                    tblARInv.cancel();
                ui::dialogs().information(
                    _("Invoice ") + invoice.number + _(" was not updated (to printed).") + "\n" +
                    _("Probably because it was being updated by another user.") + "\n\n" +
                    _("Please reprint this invoice if necessary or check the printed checkbox on the "
                      "invoice."));
            }
        }
        // Skipped invoices count too, so the bar reaches its end.
        if (onProgress)
            onProgress(++done, int(batch.size()));
    }
    // One flush after the loop covers all the posted records.
    tblARInv.flushBuffers();
}

}  // namespace vorlix::receivables

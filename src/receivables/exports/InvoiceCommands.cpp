/*
 * Runs the commands that turn invoices into files or mail. The commands for one invoice share a
 * pattern: load its print data, leave quietly if it is not found, ask for a path, leave if none
 * was given, then write. exportInvoice writes CSV rows, whereas pdfInvoice and emailInvoice both
 * go through writeInvoicePdf. Exceptions raised along the way end in an error dialog, so those
 * three do not pass them to their caller.
 */
#include "receivables/exports/InvoiceCommands.h"

#include "engine/Query.h"
#include "platform/Links.h"
#include "platform/ProfileFile.h"
#include "receivables/exports/InvoiceCsv.h"
#include "receivables/exports/InvoiceEmail.h"
#include "receivables/exports/InvoiceListExport.h"
#include "receivables/print/ARInvoicePrintData.h"
#include "receivables/print/ARInvoiceReport.h"
#include "receivables/print/InvoiceLayoutSettings.h"
#include "report/engine/ReportGenerator.h"
#include "report/output/PdfExport.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "shell/mainwindow/VorlixForm.h"
#include "shell/security/EmailPasswordCipher.h"
#include "shell/services/ReportPrinting.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

#include <QStackedWidget>
#include <QTabWidget>

namespace vorlix::receivables {

namespace {

const QString kCsvFilter = "CSV (delimitado por comas) (*.csv)|*.csv";

// The print data of one invoice, open; closed when it goes.
class OneInvoice {
  public:
    OneInvoice(engine::Database& db, qint64 invoiceId)
        : data(db, TermsWords::read(platform::ProfileFile(shell::settingsFile()))) {
        // The invoice has to be selected before open, which loads the data for that selection.
        data.selectInvoice(invoiceId);
        data.open();
    }
    ~OneInvoice() { data.close(); }
    bool found() { return !data.qryARInv.isEmpty(); }
    QString number() { return data.qryARInv.fieldByName("InvoiceNo").asString(); }

    ARInvoicePrintData data;
};

// The suggested file name carries the invoice number, so invoice 1001 is offered as "Invoice
// 1001.pdf" in English.
QString pdfChoice(const QString& title, const QString& invoiceNo) {
    return ui::dialogs().saveFile({title, "pdf", _("PDF files (*.pdf)|*.pdf"), _("Invoice ") + invoiceNo + ".pdf"});
}

// Shows the company window on the tab and edit of the missing setting.
void openCompanyWindowOn(const QString& editName) {
    if (shell::frmVorlix == nullptr)
        return;
    shell::frmVorlix->mnuYourCompanyClick();
    // The window is looked up after the click, since opening it may fail or be refused. A missing
    // window or edit ends the help here without a message.
    QWidget* window = ui::windowRegistry().find("frmCompany");
    QWidget* edit = window != nullptr ? window->findChild<QWidget*>(editName) : nullptr;
    if (edit == nullptr)
        return;
    // Climbs from the edit to the window. QTabWidget keeps its pages in an inner QStackedWidget,
    // so a widget whose parent is such a stack is a page, and it is brought to the front. The
    // climb goes on after a match, which also turns the outer tabs when tabs are nested.
    for (QWidget* page = edit; page->parentWidget() != nullptr; page = page->parentWidget())
        if (auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget()))
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
                tabs->setCurrentWidget(page);
    // Focus comes last, because an edit on a hidden page could not show it.
    edit->setFocus();
}

QString customerAddress(engine::Database& db, qint64 customerId) {
    engine::Query q(db);
    q.setSql("SELECT EMail FROM Customer WHERE CustomerID = " + QString::number(customerId));
    q.open();
    // A customer that is no longer stored gives an empty address, the same as one without an
    // address.
    return q.isEmpty() ? QString() : q.fieldByName("EMail").asString();
}

}  // namespace

void writeInvoicePdf(ARInvoicePrintData& data, const InvoiceLayoutSettings& settings, const QString& path) {
    TrptARInvoice report(data, settings);
    report::ReportGenerator generator(report);
    // The run fills the document that writePdf reads, so it has to come first. The report is
    // declared before the generator and outlives it.
    generator.run();
    report::writePdf(generator.document(), path);
}

void exportInvoiceList(engine::Dataset& rows) { report::exportCsv(rows, invoiceListCsvExport()); }

void exportInvoice(engine::Database& db, qint64 invoiceId) {
    try {
        // Held by pointer so that the invoice outlives the inner block. That block ends the
        // hourglass before the save dialog opens.
        std::unique_ptr<OneInvoice> invoice;
        {
            ui::WaitCursor hourglass;
            invoice = std::make_unique<OneInvoice>(db, invoiceId);
        }
        if (!invoice->found())
            return;
        const QString path =
            ui::dialogs().saveFile({QString(), "csv", kCsvFilter, _("ARInvoice") + invoice->number() + ".csv"});
        if (path.isEmpty())
            return;
        ui::WaitCursor hourglass;
        // The company details are loaded at this point, so the file carries the settings as they
        // stand when it is written.
        writeCsvRows(invoiceCsvRows(invoice->data, InvoiceLayoutSettings::load().company), path);
    } catch (const std::exception& e) {
        // what() is read as UTF-8, which matches toStdString where the messages are thrown and
        // keeps accented letters intact.
        ui::dialogs().error(QString::fromUtf8(e.what()));
    }
}

void pdfInvoice(engine::Database& db, qint64 invoiceId) {
    if (!shell::printerReady())
        return;
    try {
        std::unique_ptr<OneInvoice> invoice;
        {
            ui::WaitCursor hourglass;
            invoice = std::make_unique<OneInvoice>(db, invoiceId);
        }
        if (!invoice->found())
            return;
        const QString path = pdfChoice(_("Create invoice PDF"), invoice->number());
        if (path.isEmpty())
            return;
        {
            ui::WaitCursor hourglass;
            writeInvoicePdf(invoice->data, InvoiceLayoutSettings::load(), path);
        }
        // Reached after the file is written, since a failure in writing jumps to the handler and
        // nothing is opened.
        platform::openFile(path);
    } catch (const std::exception& e) {
        ui::dialogs().error(QString::fromUtf8(e.what()));
    }
}

void emailInvoice(engine::Database& db, qint64 invoiceId, const QString& caFile) {
    if (!shell::printerReady())
        return;
    try {
        engine::Table& record = shell::shell().tblCompany();
        // Reads the company record again, so that mail settings changed since it was loaded are
        // the ones tested and used.
        record.refresh();
        const CompanyEmail company = CompanyEmail::read(record);
        const QString missing = company.firstMissingEdit();
        if (!missing.isEmpty()) {
            if (ui::dialogs().yesNo(_("Info required for sending emails has not yet been entered on \"Your "
                                      "Company\".") +
                                    "\n\n" + _("Would you like to enter it now?")) == ui::Answer::Yes)
                openCompanyWindowOn(missing);
            // Leaves even after Yes: the user fills in the setting and then starts the command
            // again.
            return;
        }
        std::unique_ptr<OneInvoice> invoice;
        {
            ui::WaitCursor hourglass;
            invoice = std::make_unique<OneInvoice>(db, invoiceId);
        }
        if (!invoice->found())
            return;
        engine::Dataset& row = invoice->data.qryARInv;
        const QString address = customerAddress(db, row.fieldByName("CustomerID").asInteger());
        // The address is tested before a path is asked for, so a refused address leaves no PDF
        // behind.
        if (const QString refusal = customerAddressRefusal(address); !refusal.isEmpty()) {
            ui::dialogs().error(refusal);
            return;
        }
        const QString path = pdfChoice(_("Create invoice PDF for email"), invoice->number());
        if (path.isEmpty())
            return;
        {
            ui::WaitCursor hourglass;
            writeInvoicePdf(invoice->data, InvoiceLayoutSettings::load(), path);
        }
        // The password is passed on as it is stored, and the cipher goes to sendInvoicePdf beside
        // it.
        MailServer server{company.host, company.user, company.storedPassword, caFile};
        // The message names the PDF by its path, so the file must already be written. Nothing in
        // this function deletes it afterwards, and the user keeps it where it was saved.
        sendInvoicePdf(server,
                       invoiceMessage(company, invoice->number(), row.fieldByName("CustomerName").asString(),
                                      address, path),
                       shell::EmailPasswordCipher(), ui::dialogs());
    } catch (const std::exception& e) {
        ui::dialogs().error(QString::fromUtf8(e.what()));
    }
}

}  // namespace vorlix::receivables

/*
 * Shows how many invoices an InvoicePrintRun has found and starts that run on OK. The run is
 * created with the dialog and reports back through two callbacks, one for the label and one for
 * the progress bar. Its result decides how the dialog ends: KeepOpen leaves it on screen, Printed
 * accepts it, and Cancelled rejects it. Both entry points share one helper, which turns Accepted
 * into true and shows an exception as an error box.
 */
#include "receivables/print/ARInvoicesPrintForm.h"

#include "receivables/print/InvoicePrintRun.h"
#include "shell/ShellContext.h"
#include "shell/services/ReportPrinting.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/ProgressPanel.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

namespace vorlix::receivables {

namespace {

// Without a ready printer no dialog is built and no query is run. The try block also covers the
// constructor, which opens the print data and can throw before there is anything to show.
bool runPrintDialog(QWidget* parent, std::optional<qint64> invoiceId) {
    if (!shell::printerReady())
        return false;
    try {
        TfrmARInvoicesPrint dialog(parent, invoiceId);
        return ui::dialogs().runModal(dialog) == QDialog::Accepted;
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
        return false;
    }
}

}  // namespace

bool printUnprintedInvoices(QWidget* parent) {
    return runPrintDialog(parent, std::nullopt);
}

bool printOneInvoice(QWidget* parent, qint64 invoiceId) {
    return runPrintDialog(parent, invoiceId);
}

// The run is made in the initializer list, so its count and its invoice are known by the time the
// captions are composed.
TfrmARInvoicesPrint::TfrmARInvoicesPrint(QWidget* parent, std::optional<qint64> invoiceId)
    : QDialog(parent), run_(std::make_unique<InvoicePrintRun>(shell::shell().database(), invoiceId)) {
    setObjectName("frmARInvoicesPrint");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(_("Print AR Invoices"));
    lblRecordCount = new QLabel(this);
    lblRecordCount->setObjectName("lblRecordCount");
    const ui::ProgressPanel panel = ui::makeProgressPanel(*this, lblRecordCount);
    ProgressBar1 = panel.bar;
    btnOK = panel.btnOK;
    btnCancel = panel.btnCancel;
    connect(btnOK, &QPushButton::clicked, this, &TfrmARInvoicesPrint::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    ui::translateComponent(this);

    engine::Query& invoice = run_->data().qryARInv;
    // Reprint is set just for an invoice asked for by id and found. A batch that happens to hold
    // one invoice keeps the general title, and so does an id that no longer exists.
    if (invoiceId && run_->count() == 1) {
        Reprint = invoice.fieldByName("Printed").asBoolean();
        setWindowTitle((Reprint ? _("Reprint AR Invoice ") : _("Print AR Invoice ")) +
                       invoice.fieldByName("InvoiceNo").asString());
    }
    lblRecordCount->setText(QString::number(run_->count()) + _(" invoice(s) to be printed"));
    // The callbacks capture this, which is sound because the dialog owns the run that holds them.
    run_->onStatus = [this](const QString& text) { lblRecordCount->setText(text); };
    run_->onProgress = [this](int done, int total) {
        // A QProgressBar whose minimum and maximum are both 0 shows a busy indicator, so the
        // maximum is kept at 1 or more.
        ProgressBar1->setMaximum(std::max(1, total));
        ProgressBar1->setValue(done);
    };
}

// Defined here because the header only forward-declares InvoicePrintRun, and unique_ptr needs the
// complete type to delete it.
TfrmARInvoicesPrint::~TfrmARInvoicesPrint() = default;

void TfrmARInvoicesPrint::btnOKClick() {
    setResult(QDialog::Rejected);
    if (run_->count() == 0) {
        done(QDialog::Rejected);
        return;
    }
    // Any entry window, not only the first: a second one may hold a changed invoice too.
    if (ui::windowRegistry().findEntry("frmARInvoice") != nullptr) {
        ui::dialogs().error(_("A conflicting program is running...") + "\n" + _("Please close ") +
                            _("'AR Invoice' form"));
        done(QDialog::Rejected);
        return;
    }
    try {
        // Copies and layout are read at each click, so a second OK after KeepOpen works with the
        // current settings.
        const int copies = int(shell::shell().tblCompany().fieldByName("ARInvoiceCopies").asInteger());
        const InvoiceLayoutSettings settings = InvoiceLayoutSettings::load();
        const InvoicePrintRun::Result result = run_->run(settings, copies, Reprint);
        if (result == InvoicePrintRun::Result::KeepOpen)
            return;
        // A finished reprint also comes back as Cancelled, since it marks nothing and the caller's
        // list needs no refresh.
        done(result == InvoicePrintRun::Result::Printed ? QDialog::Accepted : QDialog::Rejected);
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
        done(QDialog::Rejected);
    }
}

void TfrmARInvoicesPrint::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Alt)
        return event->accept();
    QDialog::keyPressEvent(event);
}

}  // namespace vorlix::receivables

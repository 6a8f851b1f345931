// "Print AR Invoices": how many invoices wait, OK to print them (see
// InvoicePrintRun) and a progress bar while they are marked printed. Refuses
// while any AR invoice entry window is open. Accepted when invoices were
// marked printed (the caller refreshes its list).
#pragma once

#include <QDialog>
#include <memory>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace vorlix::receivables {

class InvoicePrintRun;

// The entry points of the invoices list: every unprinted invoice, or one
// invoice (a reprint when it is already printed). Check the printer first and
// answer true when invoices were marked printed.
bool printUnprintedInvoices(QWidget* parent);
bool printOneInvoice(QWidget* parent, qint64 invoiceId);

class TfrmARInvoicesPrint : public QDialog {
    Q_OBJECT
  public:
    TfrmARInvoicesPrint(QWidget* parent, std::optional<qint64> invoiceId);
    ~TfrmARInvoicesPrint() override;

    bool Reprint = false;  // the one invoice is already printed: print only

    QLabel* lblRecordCount = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

    void btnOKClick();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    std::unique_ptr<InvoicePrintRun> run_;
};

}  // namespace vorlix::receivables

// The payments of one AR invoice ("frmARInvoicePayments", further ones "_1",
// ...): a small stay-on-top window listing each payment applied to it, posted
// or not, with this invoice's share, discount and write-off beside the whole
// payment; a double-click, Enter or the pop-up opens the payment. Modeless,
// frees itself on close; writes nothing.
#pragma once

#include "engine/Query.h"
#include "ui/controls/DataSource.h"

#include <QWidget>

namespace vorlix::ui {
class DBGrid;
}

namespace vorlix::receivables {

class TfrmARInvoicePayments : public QWidget {
    Q_OBJECT
  public:
    // Reads the payments of invoice `invoiceId` at once. Throws engine::EngineError.
    TfrmARInvoicePayments(qint64 invoiceId, const QString& invoiceNo, QWidget* parent);
    ~TfrmARInvoicePayments() override;

    engine::Query qryARInvPmt;
    ui::DataSource dsARInvPmt;
    ui::DBGrid* DBGrid1 = nullptr;

    qint64 rowCount() { return qryARInvPmt.recordCount(); }
    // The current row's payment window under this one; without the "ARPayments"
    // right nothing opens, a purged payment is told.
    void popPaymentClick();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    bool sized_ = false;
};

}  // namespace vorlix::receivables

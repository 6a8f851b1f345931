// The payments applied to one AP invoice ("frmAPInvoiceCheques", further ones
// "frmAPInvoiceCheques_1"...): how each was paid, its reference, date, the part
// paid to this invoice and the payment's total. A double-click or Enter opens
// the payment. Created for each use, modeless, freed when closed; the invoice
// list closes them all when it closes.
#pragma once

#include "engine/Query.h"
#include "ui/controls/DataSource.h"

#include <QWidget>

namespace vorlix::ui {
class DBGrid;
}

namespace vorlix::payables {

class TfrmAPInvoiceCheques : public QWidget {
    Q_OBJECT
  public:
    explicit TfrmAPInvoiceCheques(QWidget* parent = nullptr);
    ~TfrmAPInvoiceCheques() override;

    // Reads the payments of `invoiceId`; false when there is none.
    bool showPaymentsOf(qint64 invoiceId, const QString& invoiceNo);

    engine::Query qryAPInvChq;
    ui::DataSource dsAPInvChq;
    ui::DBGrid* DBGrid1 = nullptr;

    // Opens the current payment in its entry window, placed under this one.
    void mnuPaymentClick();

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QString invoiceNo_;
};

}  // namespace vorlix::payables

// The invoice picker of a payment's lines ("frmAPPaymentInv"): the posted
// invoices the caller's filter leaves, in invoice-number order, with a find box
// on the number. Created once and kept.
#pragma once

#include "shell/pickers/InvoicePicker.h"

namespace vorlix::payables {

class TfrmAPPaymentInv : public shell::InvoicePicker {
    Q_OBJECT
  public:
    explicit TfrmAPPaymentInv(QWidget* parent = nullptr);

    static TfrmAPPaymentInv& instance();

    engine::Table& tblAPInv;
};

}  // namespace vorlix::payables

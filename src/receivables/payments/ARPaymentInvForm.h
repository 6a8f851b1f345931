// The invoice picker of an AR payment's lines ("frmARPaymentInv"): the
// customer's posted invoices the caller's filter leaves, in invoice-number
// order, with a find box on the number. Created once and kept.
#pragma once

#include "shell/pickers/InvoicePicker.h"

namespace vorlix::receivables {

class TfrmARPaymentInv : public shell::InvoicePicker {
    Q_OBJECT
  public:
    explicit TfrmARPaymentInv(QWidget* parent = nullptr);

    static TfrmARPaymentInv& instance();

    engine::Table& tblARInv;
};

}  // namespace vorlix::receivables

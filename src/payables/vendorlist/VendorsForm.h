// The vendor list ("frmVendors"): the party list over the vendors, filtered by
// type, currency, country and suspension, from which one vendor's receipts,
// invoices and payments are opened. One instance; closing hides it.
#pragma once

#include "payables/vendorlist/ImportVendorsForm.h"
#include "payables/vendorlist/VendorsFilterForm.h"
#include "payables/vendorlist/VendorsReport.h"
#include "shell/lists/PartyListWindowOf.h"

namespace vorlix::payables {

// find() and open(vendorId): the picker's "Add or edit vendors" opens the list through open().
class TfrmVendors
    : public shell::PartyListWindowOf<TfrmVendors, TfrmVendorsFilter, TrptVendors, TfrmImportVendors> {
    Q_OBJECT
  public:
    explicit TfrmVendors(QWidget* parent = nullptr);

    // What sets the list apart from the other party list.
    static shell::PartyListKind kind();

    // The filter dialog, nullptr until the first Filter command.
    TfrmVendorsFilter*& frmVendorsFilter = filter_;

    // The current vendor's documents, each after its right, through the
    // openers "VendorReceipts", "VendorInvoices" and "VendorPayments".
    void mnuReceiptsClick();
    void mnuInvoicesClick();
    void mnuChequesClick();

  private:
    void showDocuments(const QString& kind, const QString& right, const QString& caption);
};

}  // namespace vorlix::payables

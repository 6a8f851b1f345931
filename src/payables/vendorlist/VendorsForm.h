// The vendor list ("frmVendors"): the party list over the vendors, filtered by
// type, currency, country and suspension, from which one vendor's receipts,
// invoices and payments are opened. One instance; closing hides it.
#pragma once

#include "shell/lists/PartyListWindow.h"

namespace vorlix::payables {

class TfrmVendorsFilter;

class TfrmVendors : public shell::PartyListWindow {
    Q_OBJECT
  public:
    explicit TfrmVendors(QWidget* parent = nullptr);

    // The open list, nullptr when none.
    static TfrmVendors* find();
    // Opens the list as the picker's "Add or edit vendors" does, after the
    // right "Vendors": filter reset, brought up, positioned on `vendorId`
    // (first row when not listed). nullptr when the right is refused.
    static TfrmVendors* open(qint64 vendorId);

    // The filter dialog, nullptr until the first Filter command.
    TfrmVendorsFilter* frmVendorsFilter = nullptr;

    // The current vendor's documents, each after its right, through the
    // openers "VendorReceipts", "VendorInvoices" and "VendorPayments".
    void mnuReceiptsClick();
    void mnuInvoicesClick();
    void mnuChequesClick();

  protected:
    std::unique_ptr<report::Report> makeReport() override;
    std::unique_ptr<QDialog> makeImportDialog() override;
    QDialog& filterDialog() override;
    void resetFilterDialog() override;

  private:
    void showDocuments(const QString& kind, const QString& right, const QString& caption);
};

}  // namespace vorlix::payables

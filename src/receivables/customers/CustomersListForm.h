// The customers list ("frmCustomers"): the party list over the customers,
// filtered by salesman, type, currency, country and suspension, from which
// one customer's invoices, payments and sales history are opened. One
// instance; closing hides it.
#pragma once

#include "receivables/customers/CustomerImportForm.h"
#include "receivables/customers/CustomersListFilterForm.h"
#include "receivables/customers/CustomersListReport.h"
#include "shell/lists/PartyListWindowOf.h"

namespace vorlix::receivables {

// find() and open(customerId): the invoice and payment entries and the
// picker's "Add or edit customers" open the list through open().
class TfrmCustomers : public shell::PartyListWindowOf<TfrmCustomers, TfrmCustomersFilter, TrptCustomers,
                                                      TfrmImportCustomers> {
    Q_OBJECT
  public:
    explicit TfrmCustomers(QWidget* parent = nullptr);

    // What sets the list apart from the other party list.
    static shell::PartyListKind kind();

    // The filter dialog, nullptr until the first Filter command.
    TfrmCustomersFilter*& frmCustomersFilter = filter_;

    void mnuInvoicesClick();
    void mnuPaymentsClick();
    void mnuSalesHistoryClick();

  private:
    void showDocuments(const QString& window, const QString& right, const QString& caption);
};

}  // namespace vorlix::receivables

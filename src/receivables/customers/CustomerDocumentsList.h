// What the AR invoices and AR payments lists ("frmARInvoices",
// "frmARPayments") offer the customers list: show one customer's documents.
// The lists implement it; the customers list finds them in the window registry.
#pragma once

#include <QString>

namespace vorlix::receivables {

class CustomerDocumentsList {
  public:
    virtual ~CustomerDocumentsList() = default;
    // Presets the list's filter dialog to the customer, ticks Filter, filters
    // on shell::documentsFilter("CustomerID", id, <its Outstanding tick>,
    // ...) and brings the list up.
    virtual void showCustomer(qint64 customerId, const QString& customerName) = 0;
};

}  // namespace vorlix::receivables

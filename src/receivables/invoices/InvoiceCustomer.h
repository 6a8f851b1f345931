// What the customer of an AR invoice brings to its header: the refusal of an
// unknown or suspended customer, the terms text, the ship-to name, and the
// copy of taxes, terms and currency with InvoiceAmount moved by the change of tax.
#pragma once

#include "receivables/invoices/InvoiceTaxes.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace vorlix::engine {
class Database;
class Dataset;
}  // namespace vorlix::engine

namespace vorlix::receivables {

// "Customer not found", or the suspended text; nullopt for a usable customer.
std::optional<QString> customerRefusal(engine::Database& db, qint64 customerId);

struct InvoiceTerms {
    QVariant discPC, discDays, netDays;
    bool cod = false, prepayment = false;
    QString termsText;
};
// "2% 10   Net 30", "C.O.D.", "Prepayment", or TermsText when it is set.
QString termsDisplay(const InvoiceTerms& terms);
InvoiceTerms readTerms(const engine::Dataset& row);

// The customer's ShipToName when a ship-to name or address is set, else "Same".
QString shipToName(engine::Database& db, const QVariant& customerId);

// Tax 1 and tax 2 of the header as named by Tax1ID/Tax2ID, with code and rate
// as copied into the header and the description of "Tax".
std::pair<InvoiceTax, InvoiceTax> headerTaxes(engine::Database& db, const engine::Dataset& arInv);

// InvoiceAmount := amount; Owing follows (less paid, discount and write-off).
void setInvoiceAmount(engine::Dataset& arInv, double amount);

// The customer change: copies the CustomerID's taxes (none where its exemption
// number is set) with their codes and rates, terms and currency into the header,
// or clears them without a customer; the lines and buckets stay. InvoiceAmount
// moves from `oldTaxes` to the new taxes, which are returned.
InvoiceTaxAmounts applyCustomer(engine::Database& db, engine::Dataset& arInv,
                                const InvoiceTaxAmounts& oldTaxes);

}  // namespace vorlix::receivables

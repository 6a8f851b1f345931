/*
 * Carries a customer's data over to an invoice header and keeps the header's amounts consistent
 * with it. applyCustomer copies the taxes, terms and currency, then exchanges the old taxes in the
 * invoice amount for the new ones through setInvoiceAmount, which also updates what is owing. The
 * other functions read the database or a given row without changing it: they test whether a
 * customer may be used, build display texts, or return the taxes stored on the header.
 */
#include "receivables/invoices/InvoiceCustomer.h"

#include "engine/Currency.h"
#include "engine/Dataset.h"
#include "engine/Field.h"
#include "engine/Query.h"
#include "ui/Translate.h"

#include <memory>

namespace vorlix::receivables {

namespace {

// These names must exist in both the Customer table and the invoice header, since applyCustomer
// uses the same name to read and to write.
const char* const kTermsFields[] = {"DiscPC", "DiscDays", "NetDays", "COD", "Prepayment", "TermsText"};

// The customer's row with `fields`; nullptr when there is none.
std::unique_ptr<engine::Query> customerRow(engine::Database& db, const QVariant& customerId,
                                           const QString& fields) {
    // A null id gives the same answer as an unknown customer, so callers have one case to handle.
    if (customerId.isNull())
        return nullptr;
    auto q = std::make_unique<engine::Query>(db);
    q->setSql("SELECT " + fields + " FROM Customer WHERE CustomerID = :ID");
    q->setParam("ID", customerId);
    q->open();
    if (q->isEmpty())
        return nullptr;
    return q;
}

// An empty code in the result means there is no tax; setTax relies on that for a null id as well
// as for a missing row.
InvoiceTax readTax(engine::Database& db, const QVariant& taxId) {
    if (taxId.isNull())
        return {};
    engine::Query q(db);
    q.setSql("SELECT TaxCode, Rate, TaxDescription FROM Tax WHERE TaxID = :ID");
    q.setParam("ID", taxId);
    q.open();
    if (q.isEmpty())
        return {};
    return {q.fieldByName("TaxCode").asString(), q.fieldByName("Rate").asFloat(),
            q.fieldByName("TaxDescription").asString()};
}

// Sets TaxnID and copies the tax's code and rate (empty and 0 for none).
InvoiceTax setTax(engine::Database& db, engine::Dataset& arInv, int n, const QVariant& taxId) {
    const InvoiceTax tax = readTax(db, taxId);
    // The id, code and rate are set or emptied together, so the header never holds the id of a tax
    // that was not found.
    arInv.fieldByName(QString("Tax%1ID").arg(n)).setValue(tax.code.isEmpty() ? QVariant() : taxId);
    arInv.fieldByName(QString("Tax%1Code").arg(n))
        .setValue(tax.code.isEmpty() ? QVariant() : QVariant(tax.code));
    arInv.fieldByName(QString("Tax%1Rate").arg(n))
        .setValue(tax.code.isEmpty() ? QVariant() : QVariant(tax.rate));
    return tax;
}

}  // namespace

// An empty result means the customer may be used; otherwise it holds the message to show.
std::optional<QString> customerRefusal(engine::Database& db, qint64 customerId) {
    const auto row = customerRow(db, customerId, "CustomerNo, CustomerName, Suspended");
    if (!row)
        return _("Customer not found");
    if (row->fieldByName("Suspended").asBoolean())
        return _("Customer ") + "'" + row->fieldByName("CustomerNo").asString() + ": " +
               row->fieldByName("CustomerName").asString() + "'" + _(" has been suspended");
    return std::nullopt;
}

InvoiceTerms readTerms(const engine::Dataset& row) {
    return {row.fieldByName("DiscPC").value(),         row.fieldByName("DiscDays").value(),
            row.fieldByName("NetDays").value(),        row.fieldByName("COD").asBoolean(),
            row.fieldByName("Prepayment").asBoolean(), row.fieldByName("TermsText").asString()};
}

// The first match wins: the customer's own text, then C.O.D., then prepayment, then the figures. A
// discount of 2 with 10 days and 30 net days gives "2% 10   Net 30"; without a discount it is just
// "Net 30".
QString termsDisplay(const InvoiceTerms& t) {
    if (!t.termsText.isEmpty())
        return t.termsText;
    if (t.cod)
        return _("C.O.D.");
    if (t.prepayment)
        return _("Prepayment");
    QString text;
    if (t.discPC.toDouble() > 0)
        text = QString::number(t.discPC.toDouble(), 'g', 15) + "% " +
               (t.discDays.isNull() ? QString("0") : QString::number(t.discDays.toInt())) + "   ";
    return text + (t.netDays.isNull() ? _("Net 0") : _("Net ") + QString::number(t.netDays.toInt()));
}

QString shipToName(engine::Database& db, const QVariant& customerId) {
    const auto row = customerRow(db, customerId,
                                 "ShipToName, ShipToAddressLine1, ShipToAddressLine2, ShipToCity, "
                                 "ShipToStateProv, ShipToZipCode, ShipToCountry");
    if (!row)
        return _("Same");
    // One non-blank field among the seven is enough to count as a separate ship-to address. If all
    // are blank, goods go to the customer's own address, shown as "Same".
    for (int i = 0; i < row->fieldCount(); ++i)
        if (!row->field(i).asString().trimmed().isEmpty())
            return row->fieldByName("ShipToName").asString();
    return _("Same");
}

std::pair<InvoiceTax, InvoiceTax> headerTaxes(engine::Database& db, const engine::Dataset& arInv) {
    const auto tax = [&](int n) {
        // Only the description comes from the Tax table. Code and rate are taken from the invoice,
        // so a later change of the tax's rate does not alter an existing invoice.
        InvoiceTax t = readTax(db, arInv.fieldByName(QString("Tax%1ID").arg(n)).value());
        t.code = arInv.fieldByName(QString("Tax%1Code").arg(n)).asString();
        t.rate = arInv.fieldByName(QString("Tax%1Rate").arg(n)).asFloat();
        if (t.code.isEmpty())
            t.description.clear();
        return t;
    };
    return {tax(1), tax(2)};
}

// Sets both fields together so that they cannot drift apart. An amount of 500 with 200 paid, 10
// discount taken and nothing written off leaves 290 owing.
void setInvoiceAmount(engine::Dataset& arInv, double amount) {
    const auto money = [&](const char* f) { return arInv.fieldByName(f).asCurrency().toDouble(); };
    arInv.fieldByName("InvoiceAmount").setValue(QVariant::fromValue(engine::Currency::fromDouble(amount)));
    const double owing = amount - money("PaidAmount") - money("DiscTakenAmount") - money("WriteOffAmount");
    arInv.fieldByName("Owing").setValue(QVariant::fromValue(engine::Currency::fromDouble(owing)));
}

// oldTaxes must be the taxes currently contained in InvoiceAmount, as they are subtracted before
// the new ones are added: 110 with old taxes of 10 and new taxes of 5 becomes 105. The new taxes
// are returned so that the caller can pass them in next time.
InvoiceTaxAmounts applyCustomer(engine::Database& db, engine::Dataset& arInv,
                                const InvoiceTaxAmounts& oldTaxes) {
    const QVariant customerId = arInv.fieldByName("CustomerID").value();
    const auto row = customerRow(db, customerId,
                                 "Tax1ID, Tax2ID, Tax1ExemptionNo, Tax2ExemptionNo, CurrencyID, DiscPC, "
                                 "DiscDays, NetDays, COD, Prepayment, TermsText");
    InvoiceTax taxes[2];
    for (int n = 1; n <= 2; ++n) {
        QVariant taxId;
        // A customer with an exemption number for a tax is not charged it; taxId stays null and
        // setTax empties that tax on the header.
        if (row && row->fieldByName(QString("Tax%1ExemptionNo").arg(n)).asString().trimmed().isEmpty())
            taxId = row->fieldByName(QString("Tax%1ID").arg(n)).value();
        taxes[n - 1] = setTax(db, arInv, n, taxId);
    }
    // Without a customer row the terms are emptied too, so none are left over from the previous
    // customer.
    for (const char* field : kTermsFields)
        arInv.fieldByName(field).setValue(row ? row->fieldByName(field).value() : QVariant());
    arInv.fieldByName("CurrencyID").setValue(row ? row->fieldByName("CurrencyID").value() : QVariant());
    // The taxable buckets depend on the lines and stay as they are; only the taxes worked out from
    // them change with the customer.
    const InvoiceTaxAmounts now = invoiceTaxes(TaxableBuckets::read(arInv), taxes[0], taxes[1]);
    const double amount = arInv.fieldByName("InvoiceAmount").asCurrency().toDouble();
    setInvoiceAmount(arInv, amount - oldTaxes.total() + now.total());
    return now;
}

}  // namespace vorlix::receivables

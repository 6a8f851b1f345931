// The taxes of an AR invoice. An invoice stores its taxable amounts in three
// buckets, one per tax code, and no tax amounts: every window and run that
// needs tax 1 and tax 2 computes them here from the buckets.
#pragma once

#include <QString>
#include <array>
#include <optional>

namespace vorlix::engine {
class Dataset;
}

namespace vorlix::receivables {

struct TaxableBuckets {
    std::array<QString, 3> codes;  // TaxableAmtCode1..3; empty: a free bucket
    std::array<double, 3> amounts{};
    // TaxableAmtCode1..3 and TaxableAmount1..3 of an "ARInv" row.
    static TaxableBuckets read(const engine::Dataset& arInv);
    // Writes them back; a free bucket's code is null.
    void write(engine::Dataset& arInv) const;

    // Adds a signed amount to the bucket of `code`: its own bucket first, else
    // the first free one; a bucket whose sum reaches 0 is freed (its amount
    // stays 0). False when the three buckets hold other codes: nothing changed.
    bool add(const QString& code, double amount);
    // The buckets after a line with `oldCodes` and `oldAmount` became one with
    // `newCodes` and `newAmount`; nullopt when a fourth code would be needed.
    std::optional<TaxableBuckets> afterLineChange(const QString& oldCodes, double oldAmount,
                                                  const QString& newCodes, double newAmount) const;
};

// "Too many taxes..." with its two further lines.
QString tooManyTaxesMessage();

// One tax of the invoice as copied from "Tax": its code and rate; no code is no tax.
struct InvoiceTax {
    QString code;
    double rate = 0;
    QString description;  // "Tax".TaxDescription, for the label
};

// The bucket of `tax.code` times the rate, in cents (half away from zero); 0 when
// no bucket carries the code. Tax 2 is computed on the same buckets (no tax on tax).
double taxOnBuckets(const TaxableBuckets& buckets, const InvoiceTax& tax);

struct InvoiceTaxAmounts {
    double tax1 = 0, tax2 = 0;
    double total() const { return tax1 + tax2; }
};

InvoiceTaxAmounts invoiceTaxes(const TaxableBuckets& buckets, const InvoiceTax& tax1, const InvoiceTax& tax2);

// "GST: 5.00     PST: 7.00"; "Tax exempt customer" with neither tax.
QString taxLabel(const InvoiceTax& tax1, const InvoiceTax& tax2, const InvoiceTaxAmounts& amounts);

}  // namespace vorlix::receivables

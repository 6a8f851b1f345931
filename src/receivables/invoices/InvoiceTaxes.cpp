/*
 * Keeps an invoice's taxable amounts in three code and amount pairs and derives its two taxes from
 * them. The pairs are read from the invoice row, changed on a copy when a line changes, and
 * written back by a separate call. Both taxes start from the same pairs, so neither depends on the
 * other, and the label takes amounts that are already computed.
 */
#include "receivables/invoices/InvoiceTaxes.h"

#include "engine/Dataset.h"
#include "engine/Field.h"
#include "shell/services/Rounding.h"
#include "ui/Formats.h"
#include "ui/Translate.h"

namespace vorlix::receivables {

TaxableBuckets TaxableBuckets::read(const engine::Dataset& arInv) {
    TaxableBuckets b;
    for (int i = 0; i < 3; ++i) {
        b.codes[size_t(i)] = arInv.fieldByName(QString("TaxableAmtCode%1").arg(i + 1)).asString();
        b.amounts[size_t(i)] = arInv.fieldByName(QString("TaxableAmount%1").arg(i + 1)).asFloat();
    }
    return b;
}

void TaxableBuckets::write(engine::Dataset& arInv) const {
    for (int i = 0; i < 3; ++i) {
        const QString& code = codes[size_t(i)];
        arInv.fieldByName(QString("TaxableAmtCode%1").arg(i + 1))
            .setValue(code.isEmpty() ? QVariant() : code);
        arInv.fieldByName(QString("TaxableAmount%1").arg(i + 1))
            .setValue(QVariant::fromValue(engine::Currency::fromDouble(amounts[size_t(i)])));
    }
}

bool TaxableBuckets::add(const QString& code, double amount) {
    for (size_t i = 0; i < 3; ++i)
        if (!codes[i].isEmpty() && codes[i] == code) {
            // The sum passes through Currency before the comparison with 0, because binary doubles
            // can leave a tiny remainder (0.1 + 0.2 - 0.3 is not exactly 0) and the bucket would
            // then stay occupied.
            amounts[i] = engine::Currency::fromDouble(amounts[i] + amount).toDouble();
            if (amounts[i] == 0)
                codes[i].clear();
            return true;
        }
    for (size_t i = 0; i < 3; ++i)
        if (codes[i].isEmpty()) {
            codes[i] = code;
            amounts[i] = amount;
            return true;
        }
    return false;
}

std::optional<TaxableBuckets> TaxableBuckets::afterLineChange(const QString& oldCodes, double oldAmount,
                                                              const QString& newCodes,
                                                              double newAmount) const {
    TaxableBuckets next = *this;
    // Each character is one tax code, and those after the third are ignored. The old codes go
    // first so that their buckets can be reused: with A=100, B=50 and C=20, changing a line of 100
    // from "A" to "D" empties A's bucket and D takes it.
    for (const QChar c : oldCodes.left(3))
        next.add(c, -oldAmount);
    for (const QChar c : newCodes.left(3))
        if (!next.add(c, newAmount))
            return std::nullopt;
    return next;
}

QString tooManyTaxesMessage() {
    return _("Too many taxes...") + "\n" +
           _("More than 3 tax codes were encountered while processing the items on this invoice. ") + "\n" +
           _("Please check the items to ensure the tax codes are correct");
}

double taxOnBuckets(const TaxableBuckets& buckets, const InvoiceTax& tax) {
    if (tax.code.isEmpty())
        return 0;
    // The rate is a percentage, so amount times rate is already in cents and is rounded before the
    // division: 33.33 at 7 gives 233.31, then 233, then 2.33.
    for (size_t i = 0; i < 3; ++i)
        if (buckets.codes[i] == tax.code)
            return shell::RoundAmount(buckets.amounts[i] * tax.rate) / 100;
    return 0;
}

InvoiceTaxAmounts invoiceTaxes(const TaxableBuckets& buckets, const InvoiceTax& tax1,
                               const InvoiceTax& tax2) {
    return {taxOnBuckets(buckets, tax1), taxOnBuckets(buckets, tax2)};
}

QString taxLabel(const InvoiceTax& tax1, const InvoiceTax& tax2, const InvoiceTaxAmounts& amounts) {
    const auto money = [](double x) {
        return engine::formatMoney(engine::Currency::fromDouble(x), ui::kAmountFormat);
    };
    QString label;
    if (!tax1.description.isEmpty())
        label = tax1.description + ": " + money(amounts.tax1) + "     ";
    if (!tax2.description.isEmpty())
        label += tax2.description + ": " + money(amounts.tax2);
    if (tax1.description.isEmpty() && tax2.description.isEmpty())
        return _("Tax exempt customer");
    return label;
}

}  // namespace vorlix::receivables

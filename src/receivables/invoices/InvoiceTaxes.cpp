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

double taxOnBuckets(const TaxableBuckets& buckets, const InvoiceTax& tax) {
    if (tax.code.isEmpty())
        return 0;
    for (size_t i = 0; i < 3; ++i)
        if (buckets.codes[i] == tax.code)
            return shell::RoundAmount(buckets.amounts[i] * tax.rate) / 100;
    return 0;
}

InvoiceTaxAmounts invoiceTaxes(const TaxableBuckets& buckets, const InvoiceTax& tax1, const InvoiceTax& tax2) {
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

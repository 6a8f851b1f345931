/*
 * Builds the general ledger accounts a new company starts with, and supplies the currency and tax
 * names that follow from a country. defaultChartOfAccounts() walks a fixed table in order, lets
 * accountName() settle each name from the wizard's answers or the catalogue, and marks the
 * retained earnings account. The same country text drives the currency, the tax name and the
 * purchase tax account, and it is compared exactly, capitals included.
 */
#include "DefaultChartOfAccounts.h"

#include "ui/Translate.h"

#include <iterator>

namespace vorlix::shell {

namespace {

// The values are given explicitly because row.type goes into the finished account, so renumbering
// them would change what callers receive.
enum Type { Asset = 1, Liability = 2, Revenue = 3, Expense = 4, Equity = 5 };

// Accounts whose names come from the wizard's answers are named below; the
// rest carry their English name for the catalogue.
enum class NameFrom { Catalogue, Bank, SalesTax, PurchaseTax, Card };

// `name` is nullptr exactly in the rows whose `from` is not Catalogue. Rows that leave `from` out
// get Catalogue and must therefore carry a name.
struct Row {
    const char* number;
    const char* name;
    Type type;
    int id;
    NameFrom from = NameFrom::Catalogue;
};

// The ids run from 1 to 47, each used once, and follow neither the row order nor the account
// numbers: the third row has id 45. The type cannot be read off the number either, as "3110" is
// Equity while "3111" is Expense. A new row needs an unused id and its own type.
const Row kChart[] = {
    {"1006", nullptr, Asset, 1, NameFrom::Bank},
    {"1112", "Accounts Receivable", Asset, 2},
    {"2001", "Revenue Collected in Advance (deposit)", Liability, 45},
    {"2032", "Accounts Payable", Liability, 3},
    {"4000", "Sales", Revenue, 4},
    {"4999", "Cash Discounts", Revenue, 5},
    {"9030", "Purchase Discounts", Expense, 6},
    {"1113", "Exchange on Foreign Receivables", Asset, 7},
    {"1200", "Inventory", Asset, 8},
    {"1721", "Equipment", Asset, 9},
    {"1821", "Accumulated Depreciation Equipment", Asset, 10},
    {"2034", "Exchange on Foreign Payables", Liability, 11},
    {"2040", nullptr, Liability, 12, NameFrom::SalesTax},
    {"1195", nullptr, Asset, 47, NameFrom::PurchaseTax},
    {"2050", "Accrued Income Tax Payable", Liability, 13},
    {"2210", nullptr, Liability, 46, NameFrom::Card},
    {"3110", "Retained Earnings", Equity, 14},
    {"3111", "Salary", Expense, 15},
    {"5000", "Cost of Goods Sold", Expense, 16},
    {"5110", "Auto Supplies", Expense, 17},
    {"5111", "Office Supplies", Expense, 18},
    {"5112", "Courier", Expense, 19},
    {"5113", "Telephone", Expense, 20},
    {"5114", "Postage", Expense, 21},
    {"5115", "Banking Charges", Expense, 22},
    {"5116", "Meals and Entertainment", Expense, 23},
    {"5117", "Travelling", Expense, 24},
    {"5118", "Professional Fees", Expense, 25},
    {"5119", "Business Taxes and Licenses", Expense, 26},
    {"5120", "Charitable Donations", Expense, 27},
    {"5121", "Courses and Training", Expense, 28},
    {"5122", "Dues and Memberships", Expense, 29},
    {"5123", "Magazines and Books", Expense, 30},
    {"5124", "Promo and Gifts", Expense, 31},
    {"5128", "Freight", Expense, 44},
    {"6000", "Rent on Building", Expense, 32},
    {"6001", "Business Use of Home", Expense, 33},
    {"6002", "Electricity", Expense, 34},
    {"6003", "Insurance", Expense, 35},
    {"6004", "Water", Expense, 36},
    {"6005", "Property Taxes", Expense, 37},
    {"7121", "Depreciation Equipment", Expense, 38},
    {"7130", "Gain/Loss Disposal of Assets", Expense, 39},
    {"7820", "Misc Income and Expense", Expense, 40},
    {"9020", "Gain/Loss Foreign Exchange", Expense, 41},
    {"9025", "Bad Debts", Expense, 42},
    {"9075", "Income Tax", Expense, 43},
};

// Must equal the id of the "3110" row; it is the only link between that row and the retained
// earnings flag.
constexpr int kRetainedEarningsId = 14;

// A tax name of "GST" gives "GST" plus the translated " Payable", and an empty one the general
// name. The purchase tax account ignores taxName and goes by country, so "Peru" gives "IGV", the
// translated " Receivable" and " (compras)".
QString accountName(const Row& row, const QString& bankName, const QString& taxName, const QString& country) {
    switch (row.from) {
    case NameFrom::Bank:
        return bankName;
    case NameFrom::SalesTax:
        return taxName.isEmpty() ? _("Sales Tax Payable") : taxName + _(" Payable");
    case NameFrom::PurchaseTax:
        return defaultTaxName(country) + _(" Receivable") + " (compras)";
    case NameFrom::Card:
        return kCardBankName;
    case NameFrom::Catalogue:
        break;
    }
    // Reached by Catalogue rows only, so the nullptr names never get to the translation.
    return _(row.name);
}

}  // namespace

bool isCardBank(const QString& bankName) {
    return bankName.compare(kCardBankName, Qt::CaseInsensitive) == 0;
}

std::vector<DefaultGLAccount> defaultChartOfAccounts(const QString& bankName, const QString& taxName,
                                                     const QString& country) {
    std::vector<DefaultGLAccount> chart;
    chart.reserve(std::size(kChart));
    for (const Row& row : kChart) {
        // When the chosen bank is itself the card, the first row already bears that name. Skipping
        // this one avoids a second such account and leaves 46 accounts, without id 46 or number
        // "2210".
        if (row.from == NameFrom::Card && isCardBank(bankName))
            continue;
        chart.push_back({row.number, accountName(row, bankName, taxName, country), row.type, row.id,
                         row.id == kRetainedEarningsId});
    }
    return chart;
}

QString defaultCurrencyName(const QString& country) {
    struct Pair {
        const char* country;
        const char* currency;
    };
    static const Pair kCurrencies[] = {
        {"Canada", "Canadian Dollars"}, {"United States", "US Dollars"}, {"United Kingdom", "Pounds"},
        {"Australia", "AUD Dollars"},   {"New Zealand", "NZD Dollars"},  {"South Africa", "Rand"},
        {"Peru", "Sol"},                {"España", "Euro"},
    };
    // Converted from UTF-8 because "España" is not plain ASCII. A country not listed, "unknown"
    // included, falls through to pesos.
    for (const Pair& p : kCurrencies)
        if (country == QString::fromUtf8(p.country))
            return _(p.currency);
    return _("Pesos");
}

// Any country not named here, "Spain" or an empty text for instance, gets "IVA".
QString defaultTaxName(const QString& country) {
    if (country == "Canada" || country == "Australia" || country == "New Zealand")
        return "GST";
    if (country == "United Kingdom" || country == "South Africa")
        return "VAT";
    if (country == "Peru")
        return "IGV";
    return "IVA";
}

}  // namespace vorlix::shell

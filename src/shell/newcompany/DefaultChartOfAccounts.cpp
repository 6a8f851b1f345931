/*
 * Holds the starting accounts as a fixed table and turns them into records, filling in the few
 * names that depend on the bank, the tax or the country. defaultChartOfAccounts walks the table in
 * order, leaves out the card account when the main bank is the card bank, and asks accountName for
 * each remaining name. The currency and tax proposals are plain lookups by country with a
 * fallback, and accountName uses the tax one for the purchase-tax label. Nothing is kept between
 * calls.
 */
#include "shell/newcompany/DefaultChartOfAccounts.h"

#include "ui/language/Translate.h"

#include <iterator>

namespace vorlix::shell {

namespace {

// Unscoped on purpose of use: a value converts by itself to the int AccountType of
// DefaultGLAccount, so the numbers must stay equal to the ones listed there.
enum Type { Asset = 1, Liability = 2, Revenue = 3, Expense = 4, Equity = 5 };

// Accounts whose names come from the wizard's answers are named below; the
// rest carry their English name for the catalogue.
enum class NameFrom { Catalogue, Bank, SalesTax, PurchaseTax, Card };

// `name` may be null only when `from` is not Catalogue, because accountName translates it in the
// Catalogue case alone.
struct Row {
    const char* number;
    const char* name;
    Type type;
    int id;
    NameFrom from = NameFrom::Catalogue;
};

// The row order is the order of the result and follows neither number nor id: 2001 comes third
// with id 45. The ids run from 1 to 47 without duplicates, and those in DefaultAccountId must keep
// matching their rows, such as 12 for 2040 and 44 for 5128. A new account needs an unused id;
// renumbering would redirect the defaults that refer to accounts by id.
const Row kChart[] = {
    {"1006", nullptr, Asset, 1, NameFrom::Bank},
    {"1112", N_("Accounts Receivable"), Asset, 2},
    {"2001", N_("Revenue Collected in Advance (deposit)"), Liability, 45},
    {"2032", N_("Accounts Payable"), Liability, 3},
    {"4000", N_("Sales"), Revenue, 4},
    {"4999", N_("Cash Discounts"), Revenue, 5},
    {"9030", N_("Purchase Discounts"), Expense, 6},
    {"1113", N_("Exchange on Foreign Receivables"), Asset, 7},
    {"1200", N_("Inventory"), Asset, 8},
    {"1721", N_("Equipment"), Asset, 9},
    {"1821", N_("Accumulated Depreciation Equipment"), Asset, 10},
    {"2034", N_("Exchange on Foreign Payables"), Liability, 11},
    {"2040", nullptr, Liability, 12, NameFrom::SalesTax},
    {"1195", nullptr, Asset, 47, NameFrom::PurchaseTax},
    {"2050", N_("Accrued Income Tax Payable"), Liability, 13},
    {"2210", nullptr, Liability, 46, NameFrom::Card},
    {"3110", N_("Retained Earnings"), Equity, 14},
    {"3111", N_("Salary"), Expense, 15},
    {"5000", N_("Cost of Goods Sold"), Expense, 16},
    {"5110", N_("Auto Supplies"), Expense, 17},
    {"5111", N_("Office Supplies"), Expense, 18},
    {"5112", N_("Courier"), Expense, 19},
    {"5113", N_("Telephone"), Expense, 20},
    {"5114", N_("Postage"), Expense, 21},
    {"5115", N_("Banking Charges"), Expense, 22},
    {"5116", N_("Meals and Entertainment"), Expense, 23},
    {"5117", N_("Travelling"), Expense, 24},
    {"5118", N_("Professional Fees"), Expense, 25},
    {"5119", N_("Business Taxes and Licenses"), Expense, 26},
    {"5120", N_("Charitable Donations"), Expense, 27},
    {"5121", N_("Courses and Training"), Expense, 28},
    {"5122", N_("Dues and Memberships"), Expense, 29},
    {"5123", N_("Magazines and Books"), Expense, 30},
    {"5124", N_("Promo and Gifts"), Expense, 31},
    {"5128", N_("Freight"), Expense, 44},
    {"6000", N_("Rent on Building"), Expense, 32},
    {"6001", N_("Business Use of Home"), Expense, 33},
    {"6002", N_("Electricity"), Expense, 34},
    {"6003", N_("Insurance"), Expense, 35},
    {"6004", N_("Water"), Expense, 36},
    {"6005", N_("Property Taxes"), Expense, 37},
    {"7121", N_("Depreciation Equipment"), Expense, 38},
    {"7130", N_("Gain/Loss Disposal of Assets"), Expense, 39},
    {"7820", N_("Misc Income and Expense"), Expense, 40},
    {"9020", N_("Gain/Loss Foreign Exchange"), Expense, 41},
    {"9025", N_("Bad Debts"), Expense, 42},
    {"9075", N_("Income Tax"), Expense, 43},
};

// The id of account 3110. It marks the single row that gets the RetainedEarnings flag, so it must
// change together with that row's id.
constexpr int kRetainedEarningsId = 14;

// The sales-tax name follows the wizard's answer, the purchase-tax name only the country. With
// "PST" typed for Canada, 2040 becomes "PST Payable" while 1195 becomes "GST Receivable
// (compras)", apart from translation of the words after the tax name.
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
    return _(row.name);
}

}  // namespace

bool isCardBank(const QString& bankName) {
    // Only letter case is forgiven: "VISA" matches, but a name with blanks around it or a further
    // word does not.
    return bankName.compare(kCardBankName, Qt::CaseInsensitive) == 0;
}

std::vector<DefaultGLAccount> defaultChartOfAccounts(const QString& bankName, const QString& taxName,
                                                     const QString& country) {
    std::vector<DefaultGLAccount> chart;
    chart.reserve(std::size(kChart));
    for (const Row& row : kChart) {
        // Skipping leaves a gap at id 46 and renumbers nothing: since every id is written in its
        // row, 47 and the rest stay as they are.
        if (row.from == NameFrom::Card && isCardBank(bankName))
            continue;
        // The values are given by position, so their order must be that of the members of
        // DefaultGLAccount.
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
    // N_() only marks the names for the catalogue; the translation happens at the return, in the
    // language in force at that call.
    static const Pair kCurrencies[] = {
        {"Canada", N_("Canadian Dollars")},
        {"United States", N_("US Dollars")},
        {"United Kingdom", N_("Pounds")},
        {"Australia", N_("AUD Dollars")},
        {"New Zealand", N_("NZD Dollars")},
        {"South Africa", N_("Rand")},
        {"Peru", N_("Sol")},
        {"España", N_("Euro")},
    };
    // The country must match exactly, letter case included: "canada" finds nothing and ends at
    // "Pesos", as does an empty country. The table's text is decoded as UTF-8, which "España"
    // needs.
    for (const Pair& p : kCurrencies)
        if (country == QString::fromUtf8(p.country))
            return _(p.currency);
    return _("Pesos");
}

QString defaultTaxName(const QString& country) {
    if (country == "Canada" || country == "Australia" || country == "New Zealand")
        return "GST";
    if (country == "United Kingdom" || country == "South Africa")
        return "VAT";
    if (country == "Peru")
        return "IGV";
    // Every country not named above ends here, an empty one included. Unlike the currency names,
    // these tax names are not translated.
    return "IVA";
}

}  // namespace vorlix::shell

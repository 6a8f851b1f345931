// The sample chart of accounts and the current year's budget. Names carry the
// profile's currency codes and tax labels; ids, numbers and types are the same
// in every profile, since the other sample tables refer to the ids.
#include "Fillers.h"
#include "SampleTable.h"

#include "ui/language/Translate.h"

namespace vorlix::sample {
namespace {

// The numbers are stored in the AccountType column, so they must not be reordered. The enum is
// unscoped so that the table below can name a type without a prefix.
enum AccountType { Asset = 1, Liability = 2, Revenue = 3, Expense = 4, Equity = 5 };

// How an account's name is built from its translated word.
enum class Name {
    Word,           // the word alone
    WordDashCode,   // word, " - ", currency code
    WordCode,       // word (ending in " - "), currency code
    TaxPayable,     // tax label, " Payable"
    TaxReceivable,  // purchase-tax label, " Receivable", " (compras)"
    Fixed,          // stored as written
};

// The id is the key other sample tables use; the number is the text the user sees. They are
// independent: id 72 has number 2001, although its neighbours by id are in the 9000s and 5000s.
struct Account {
    int id;
    const char* number;
    Name form;
    const char* word;
    // Counts from 1, as accountName() subtracts 1 to index the label tables. A form that uses a
    // currency code or payable tax label needs 1 to 3 here; 0 marks rows whose form does not read
    // it.
    int code;  // currency code or tax label 1..3
    AccountType type;
};

// Ids 6 and 25 are not used, so an id is not a position in this array. Do not close the gaps or
// renumber: the invoice lines and the budget point at these ids, for example 13 for purchase tax
// and 14 for inventory. A word that is joined to a label carries its own blanks, such as the
// leading one in " Receivable".
constexpr Account kAccounts[] = {
    {1, "1005", Name::WordDashCode, N_("Bank"), 1, Asset},
    {2, "1006", Name::WordDashCode, N_("Bank"), 2, Asset},
    {3, "1007", Name::WordDashCode, N_("Bank"), 3, Asset},
    {4, "1110", Name::WordDashCode, N_("Accounts Receivable"), 1, Asset},
    {5, "1111", Name::WordCode, N_("Accounts Receivable Journal - "), 1, Asset},
    {7, "1120", Name::WordDashCode, N_("Accounts Receivable"), 2, Asset},
    {8, "1121", Name::WordCode, N_("Accounts Receivable Journal - "), 2, Asset},
    {9, "1122", Name::WordCode, N_("Exchange on Foreign Receivables - "), 2, Asset},
    {10, "1130", Name::WordDashCode, N_("Accounts Receivable"), 3, Asset},
    {11, "1131", Name::WordCode, N_("Accounts Receivable Journal - "), 3, Asset},
    {12, "1132", Name::WordCode, N_("Exchange on Foreign Receivables - "), 3, Asset},
    {13, "1195", Name::TaxReceivable, N_(" Receivable"), 0, Asset},
    {14, "1200", Name::Word, N_("Inventory"), 0, Asset},
    {15, "1721", Name::Word, N_("Computer Equipment"), 0, Asset},
    {16, "1722", Name::Word, N_("Furniture & Fixtures"), 0, Asset},
    {17, "1821", Name::Word, N_("Accum Depreciation Computer Equipment"), 0, Asset},
    {18, "1822", Name::Word, N_("Accum Depreciation Furniture & Fixtures"), 0, Asset},
    {19, "2040", Name::TaxPayable, N_(" Payable"), 1, Liability},
    {20, "2041", Name::TaxPayable, N_(" Payable"), 2, Liability},
    {21, "2042", Name::TaxPayable, N_(" Payable"), 3, Liability},
    {22, "2050", Name::Word, N_("Accrued Income Tax Payable"), 0, Liability},
    {23, "2110", Name::WordDashCode, N_("Accounts Payable"), 1, Liability},
    {24, "2111", Name::WordCode, N_("Accounts Payable Journal - "), 1, Liability},
    {26, "2120", Name::WordDashCode, N_("Accounts Payable"), 2, Liability},
    {27, "2121", Name::WordCode, N_("Accounts Payable Journal - "), 2, Liability},
    {28, "2122", Name::WordCode, N_("Exchange on Foreign Payables - "), 2, Liability},
    {29, "2130", Name::WordDashCode, N_("Accounts Payable"), 3, Liability},
    {30, "2131", Name::WordCode, N_("Accounts Payable Journal - "), 3, Liability},
    {31, "2132", Name::WordCode, N_("Exchange on Foreign Payables - "), 3, Liability},
    {32, "3110", Name::Word, N_("Retained Earnings"), 0, Equity},
    {33, "3111", Name::Word, N_("Salary"), 0, Expense},
    {34, "4000", Name::Word, N_("Sales"), 0, Revenue},
    {35, "4910", Name::WordDashCode, N_("Cash Discounts"), 1, Revenue},
    {36, "4920", Name::WordDashCode, N_("Cash Discounts"), 2, Revenue},
    {37, "4930", Name::WordDashCode, N_("Cash Discounts"), 3, Revenue},
    {38, "5000", Name::Word, N_("Cost of Goods Sold"), 0, Expense},
    {39, "5110", Name::Word, N_("Auto Supplies"), 0, Expense},
    {40, "5111", Name::Word, N_("Office Supplies"), 0, Expense},
    {41, "5112", Name::Word, N_("Courier"), 0, Expense},
    {42, "5113", Name::Word, N_("Telephone - Line Charge"), 0, Expense},
    {43, "5114", Name::Word, N_("Postage"), 0, Expense},
    {44, "5115", Name::Word, N_("Banking Charges"), 0, Expense},
    {45, "5116", Name::Word, N_("Meals and Entertainment"), 0, Expense},
    {46, "5117", Name::Word, N_("Travelling"), 0, Expense},
    {47, "5118", Name::Word, N_("Professional Fees"), 0, Expense},
    {48, "5119", Name::Word, N_("Business Taxes and Licenses"), 0, Expense},
    {49, "5120", Name::Word, N_("Charitable Donations"), 0, Expense},
    {50, "5121", Name::Word, N_("Courses and Training"), 0, Expense},
    {51, "5122", Name::Word, N_("Dues and Memberships"), 0, Expense},
    {52, "5123", Name::Word, N_("Magazines and Books"), 0, Expense},
    {53, "5124", Name::Word, N_("Promo and Gifts"), 0, Expense},
    {54, "5125", Name::Word, N_("Telephone - Long Distance Charges"), 0, Expense},
    {55, "5126", Name::Word, N_("Advertising - Yellow Pages"), 0, Expense},
    {56, "5127", Name::Word, N_("Small Tools"), 0, Expense},
    {57, "6000", Name::Word, N_("Rent on Building"), 0, Expense},
    {58, "6002", Name::Word, N_("Electricity"), 0, Expense},
    {59, "6003", Name::Word, N_("Insurance"), 0, Expense},
    {60, "6004", Name::Word, N_("Water"), 0, Expense},
    {61, "6005", Name::Word, N_("Property Taxes"), 0, Expense},
    {62, "7121", Name::Word, N_("Depreciation Computer Equipment"), 0, Expense},
    {63, "7122", Name::Word, N_("Depreciation Furniture & Fixtures"), 0, Expense},
    {64, "7820", Name::Word, N_("Misc Income and Expense"), 0, Expense},
    {65, "8000", Name::Word, N_("Management Compensation"), 0, Expense},
    {66, "9020", Name::WordCode, N_("Gain/Loss Foreign Exchange - "), 2, Expense},
    {67, "9021", Name::WordCode, N_("Gain/Loss Foreign Exchange - "), 3, Expense},
    {68, "9025", Name::Word, N_("Bad Debts"), 0, Expense},
    {69, "9030", Name::WordDashCode, N_("Purchase Discounts"), 1, Expense},
    {70, "9031", Name::WordDashCode, N_("Purchase Discounts"), 2, Expense},
    {71, "9032", Name::WordDashCode, N_("Purchase Discounts"), 3, Expense},
    {72, "2001", Name::Word, N_("Revenue Collected in Advance"), 0, Liability},
    {73, "5128", Name::Word, N_("Freight"), 0, Expense},
    {74, "9075", Name::Word, N_("Income Tax"), 0, Expense},
    {75, "2210", Name::Fixed, "Mastercard", 0, Liability},
};

// Profile codes, indexed [profile][code - 1]: Generic, Argentina, UnitedStates.
constexpr const char* kCurrencyCodes[3][3] = {
    {"Local", "Extranjera 1", "Extranjera 2"},
    {"PES", "USD", "EUR"},
    {"USD", "EUR", "GBP"},
};
// Same layout as the currency codes: the row is the profile's numeric value, so the rows must stay
// in the order of the Profile enum. The first two labels are also written out in the descriptions
// of the AP tax remittances and must agree with them.
constexpr const char* kTaxLabels[3][3] = {
    {"IVA", "Impu2", "Impu3"},
    {"IVA", "Impu2", "Impu3"},
    {"Tax1", "Tax2", "Tax3"},
};
// Separate from the payable labels because the United States profile names its purchase tax
// differently, "Tax1 (GST)" instead of "Tax1".
constexpr const char* kPurchaseTaxLabel[3] = {"IVA", "IVA", "Tax1 (GST)"};

// Joins the translated word with labels that are not translated. Account 2 becomes "Bank - USD"
// for Argentina and "Bank - EUR" for the United States, where the word itself depends on the
// language in use while filling.
QString accountName(const Account& a, Profile profile) {
    const int p = static_cast<int>(profile);
    switch (a.form) {
        case Name::Word:
            return _(a.word);
        case Name::WordDashCode:
            return _(a.word) + QStringLiteral(" - ") + QLatin1String(kCurrencyCodes[p][a.code - 1]);
        // The word already ends in its separator, so adding one here would double it.
        case Name::WordCode:
            return _(a.word) + QLatin1String(kCurrencyCodes[p][a.code - 1]);
        // The label comes before the word: account 20 is "Impu2 Payable" for Argentina.
        case Name::TaxPayable:
            return QLatin1String(kTaxLabels[p][a.code - 1]) + _(a.word);
        // Does not read the account's code, which is 0 on this row; the label depends on the
        // profile alone. The United States profile gives "Tax1 (GST) Receivable (compras)" when
        // the word is left in English.
        case Name::TaxReceivable:
            return QLatin1String(kPurchaseTaxLabel[p]) + _(a.word) + QStringLiteral(" (compras)");
        // Skips the translation, so the name is the same in every language.
        case Name::Fixed:
            return QLatin1String(a.word);
    }
    // Reached only by a value outside the enum, as each form returns above. Without a default
    // label a compiler can point out a form that was added but not handled.
    return {};
}

// One amount stands for all twelve periods of the year.
struct BudgetRow {
    int account;
    // Revenue is negative and expense positive, so a period's rows add up to the result with its
    // sign reversed.
    double perPeriod;
};

// The accounts are GLAccountIDs. Sales of -80000 against the costs and expenses leave -9295 a
// period, which is a planned profit of 9295.
constexpr BudgetRow kBudget[] = {
    {33, 20200}, {34, -80000}, {38, 45000}, {39, 250},  {40, 300}, {41, 250}, {42, 400}, {43, 160},
    {44, 100},   {54, 300},    {55, 150},   {57, 1500}, {58, 120}, {62, 100}, {63, 125}, {74, 1750},
};

}  // namespace

// Account 32, number 3110, is the one flagged as retained earnings. The flag is tied to the id, so
// that row must keep it.
void fillGLAccnt(const SampleContext& ctx) {
    SampleTable table(ctx.db, "GLAccnt");
    for (const Account& a : kAccounts)
        table.append({{"GLAccountID", a.id},
                      {"GLAccount", a.number},
                      {"AccountName", accountName(a, ctx.profile)},
                      {"Notes", QString()},
                      {"AccountType", int(a.type)},
                      {"RetainedEarnings", a.id == 32},
                      {"Suspended", false}});
}

// Writes one row per budgeted account, for the current year only. Accounts without a budget get no
// row.
void fillGLBudget(const SampleContext& ctx) {
    SampleTable table(ctx.db, "GLBudget");
    for (const BudgetRow& b : kBudget) {
        // Converted once and put in twelve columns. Sales thus come to 12 x -80000 = -960000 for
        // the year.
        const QVariant amount = money(b.perPeriod);
        table.append({{"GLAccountID", b.account},
                      {"GLYear", ctx.dates.curYear},
                      {"ActualBudget", "B"},
                      {"Amount1", amount},
                      {"Amount2", amount},
                      {"Amount3", amount},
                      {"Amount4", amount},
                      {"Amount5", amount},
                      {"Amount6", amount},
                      {"Amount7", amount},
                      {"Amount8", amount},
                      {"Amount9", amount},
                      {"Amount10", amount},
                      {"Amount11", amount},
                      {"Amount12", amount}});
    }
}

}  // namespace vorlix::sample

// The books a new company starts with: the default chart of accounts and the
// currency and tax names proposed for the user's country. The account ids are
// fixed, because the company, currency, bank, tax and item defaults that the
// new company wizard writes name accounts by id.
#pragma once

#include <QString>
#include <vector>

namespace vorlix::shell {

struct DefaultGLAccount {
    QString GLAccount;
    QString AccountName;
    int AccountType = 0;  // 1 Asset, 2 Liability, 3 Revenue, 4 Expense, 5 Equity
    int GLAccountID = 0;
    bool RetainedEarnings = false;
};

namespace DefaultAccountId {
inline constexpr int Bank = 1, Receivables = 2, Payables = 3, Sales = 4, CashDiscounts = 5,
                     PurchaseDiscounts = 6, Inventory = 8, SalesTaxPayable = 12, CostOfGoodsSold = 16,
                     Freight = 44, Card = 46;
}

// The name of the card bank and account a new company gets beside its own bank.
inline constexpr const char* kCardBankName = "Visa";

// True when the main bank is itself the card bank, so that no second bank and
// no card account are added. Letter case is ignored, as the bank and account
// name indexes ignore it.
bool isCardBank(const QString& bankName);

// The chart in the order it is written: 47 accounts, or 46 when the bank is the
// card bank. Names are translated except the bank's, the card account's and the
// purchase-tax label. An empty `taxName` gives "Sales Tax Payable" for 2040.
std::vector<DefaultGLAccount> defaultChartOfAccounts(const QString& bankName, const QString& taxName,
                                                     const QString& country);

// "Canadian Dollars" for "Canada", ..., "Pesos" for any other country.
QString defaultCurrencyName(const QString& country);
// "GST", "VAT", "IGV" or "IVA" by country: the sales tax and the purchase-tax label.
QString defaultTaxName(const QString& country);

}  // namespace vorlix::shell

// The AR invoices waiting to be posted (printed, not posted) as the posting
// needs them: each header with its currency, taxes and point-of-sale bank
// resolved, and its lines with their items' accounts, costs and types. Read in
// two bulk queries once the posting holds its locks.
#pragma once

#include "engine/Currency.h"
#include "ledger/common/FiscalPeriods.h"
#include "ledger/vouchers/posting/LedgerWriter.h"
#include "receivables/invoices/InvoiceTaxes.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <vector>

namespace vorlix::engine {
class Database;
}

namespace vorlix::receivables {

// An account of the posting with what it is, for the refusal that names it.
struct PostingAccount {
    enum class Role { Sales, Cogs, Inventory, Receivable, Exchange, Tax, Bank };
    ledger::VoucherLine key;  // the account key; its amount is not used
    Role role = Role::Sales;
    QString owner;  // the item number, currency, tax or bank name the account belongs to

    // Translated: "the sales account of item '10'".
    QString what() const;
};

struct PostableLine {
    int seq = 0;
    QVariant itemId;
    QString itemNo;
    double quantity = 0;
    engine::Currency unitPrice;
    bool inventory = false;     // the item's type keeps stock
    engine::Currency unitCost;  // WgtAvgCost by weighted average, else StandardCost
    PostingAccount sales, cogs, stock;
};

struct PostableInvoice {
    qint64 id = 0;
    QString invoiceNo;
    QVariant customerId, warehouseId;
    engine::Currency amount;
    ledger::FiscalPeriod period;
    QDate date;
    QVariant exchangeRate;  // the currency's rate now; Null without a currency row
    PostingAccount receivable, exchange;
    TaxableBuckets buckets;
    InvoiceTax tax1, tax2;
    PostingAccount tax1Account, tax2Account;
    engine::Currency posAmount;
    QVariant posPaidBy, posBankId;
    QString posReference;
    PostingAccount bank;
    std::vector<PostableLine> lines;  // in Seq order

    // Whether sales and tax amounts are converted: a rate other than 0 and 1.
    bool converts() const;
};

// Every invoice printed and not posted, by ARInvoiceID, with its lines.
std::vector<PostableInvoice> postableInvoices(engine::Database& db);

// How many invoices are printed and not posted.
int postableCount(engine::Database& db);

}  // namespace vorlix::receivables

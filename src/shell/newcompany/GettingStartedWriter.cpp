/*
 * Turns a checked setup into the first rows of a company. write() tests the setup, opens all the
 * tables, starts the transaction and then adds the rows table by table, with a single commit at
 * the end. The rows refer to each other by fixed ids: accounts through DefaultAccountId, and
 * currency 1, tax 1 and item types 1 to 3 through literals, so an id changed in one row must be
 * changed wherever it is used. Without a tax name no tax row is written and the fields that would
 * point to it stay Null.
 */
#include "shell/newcompany/GettingStartedWriter.h"

#include "shell/newcompany/DefaultChartOfAccounts.h"
#include "shell/newcompany/GettingStartedRules.h"
#include "shell/Globals.h"
#include "engine/Table.h"
#include "engine/Transaction.h"
#include "ui/language/Translate.h"

#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace vorlix::shell {

namespace {

using Values = std::initializer_list<std::pair<const char*, QVariant>>;

// Appends and posts one row; fields not named stay Null.
void appendRow(engine::Table& table, Values values) {
    table.append();
    for (const auto& [name, value] : values)
        table.fieldByName(QLatin1String(name)).setValue(value);
    table.post();
}

// Inserts rows into one table, opened for the writer alone.
class RowWriter {
public:
    RowWriter(engine::Database& db, const QString& name) : table_(db, name) { table_.open(); }
    // Returns the writer itself so that several rows can be chained, as for the item types.
    RowWriter& add(Values values) {
        appendRow(table_, values);
        return *this;
    }

private:
    engine::Table table_;
};

// Every table of Finish, opened before the transaction starts so that they
// close after it has ended: a table must not close inside a failed transaction.
struct FinishTables {
    // The tables open in the order of the member declarations below, which this list follows.
    explicit FinishTables(engine::Database& db)
        : accounts(db, "GLAccnt"), currency(db, "Currency"), company(db, "Company"), banks(db, "Bank"),
          tax(db, "Tax"), warehouse(db, "Warehse"), itemTypes(db, "ItemType"), itemControl(db, "ItemCtl"),
          items(db, "Item"), customerControl(db, "CustCtl"), customers(db, "Customer") {}
    RowWriter accounts, currency, company, banks, tax, warehouse, itemTypes, itemControl, items, customerControl,
        customers;
};

// An absent id becomes an empty QVariant and not 0, which would look like a reference to a row.
QVariant idOrNull(bool present, int id) {
    return present ? QVariant(id) : QVariant();
}

}  // namespace

GettingStartedWriter::GettingStartedWriter(engine::Database& db) : db_(db) {}

QStringList GettingStartedWriter::tablesWritten() {
    // Must name the same tables as FinishTables: this list goes to the transaction, while the rows
    // go through those members. A table added to one belongs in the other.
    return {"GLAccnt", "Currency", "Company", "Bank", "Tax",      "Warehse",
            "ItemType", "ItemCtl", "Item",   "CustCtl", "Customer"};
}

QString GettingStartedWriter::defaultInvoiceMessage() {
    // The empty QString gives a blank line before the logo hint. join puts breaks between the
    // entries only, so the message does not end in one.
    return QStringList{
        _("You can specify a message from your company to go here."),
        _("Use this for banking info, legal info, promo text, etc."),
        _("On the AR Invoices list: menu File | Invoice Print Setup..."),
        QString(),
        _("You can also select a logo to be printed at the top left."),
        QStringLiteral("Y especificar encabezados a medida, por ejemplo para Idioma no-español (Ver Ayuda: indice "
                       "\"Encabezados a medida\")."),
    }
        .join('\n');
}

void GettingStartedWriter::write(const GettingStartedSetup& setup) {
    // Throws before a table is opened. Past this point a tax name comes with a rate, and neither
    // the bank's nor the tax's account name repeats another account's.
    if (const auto refusal = GettingStartedRules::checkAll(setup))
        throw std::invalid_argument(refusal->message.toStdString());

    using namespace DefaultAccountId;
    const bool hasTax = !setup.TaxName.isEmpty();
    // The code is the first letter in upper case: "gst" gives "G". The tax row and the items'
    // TaxCodes both take it from here, so they agree.
    const QString taxCode = hasTax ? setup.TaxName.left(1).toUpper() : QString();
    const QVariant taxCodes = hasTax ? QVariant(taxCode) : QVariant();
    constexpr int currencyId = 1;

    // Must stay above tx. Locals are destroyed in reverse order, so tx ends first and the tables
    // close after it, also when a row throws.
    FinishTables t(db_);
    engine::Transaction tx(db_, tablesWritten());

    // Uses the same three arguments as clashOf in the rules, so the names inserted are the names
    // that were checked. The accounts come first because the currency, company, bank, tax and item
    // rows carry their ids.
    for (const DefaultGLAccount& a : defaultChartOfAccounts(setup.BankName, setup.TaxName, setup.Country))
        t.accounts.add({{"GLAccountID", a.GLAccountID},
                      {"GLAccount", a.GLAccount},
                      {"AccountName", a.AccountName},
                      {"AccountType", a.AccountType},
                      {"RetainedEarnings", a.RetainedEarnings},
                      {"Suspended", false}});

    t.currency
        .add({{"CurrencyID", currencyId},
              {"CurrencyName", setup.CurrencyName},
              {"APGLAccountID", Payables},
              {"APDiscGLAccountID", PurchaseDiscounts},
              {"ARGLAccountID", Receivables},
              {"ARDiscGLAccountID", CashDiscounts},
              {"DfltWriteOffGLAccountID", CashDiscounts}});

    // An unset YearEndMonth is written as Null, and DfltTax1ID is Null unless tax row 1 is written
    // below.
    t.company
        .add({{"CompanyNo", 1},
              {"CompanyName", setup.CompanyName},
              {"AddressLine1", setup.AddressLine1},
              {"AddressLine2", setup.AddressLine2},
              {"AddressLine3", setup.AddressLine3},
              {"FiscalYear", setup.FiscalYear},
              {"YearEndMonth", setup.YearEndMonth ? QVariant(*setup.YearEndMonth) : QVariant()},
              {"APInvPONumbers", true},
              {"APInvDescriptions", true},
              {"ARInvoiceStyle", 0},
              {"ARInvoiceCopies", 1},
              {"ApplicationVersion", kApplicationVersion},
              {"DfltSalesGLAccountID", Sales},
              {"DfltCOGSGLAccountID", CostOfGoodsSold},
              {"DfltInventoryGLAccountID", Inventory},
              {"DefaultCurrencyID", currencyId},
              {"DfltTax1ID", idOrNull(hasTax, 1)},
              {"ARInvoiceMessage", defaultInvoiceMessage()}});

    t.banks.add({{"BankID", 1}, {"BankName", setup.BankName}, {"BankGLAccountID", Bank}, {"CurrencyID", currencyId}});
    // When the main bank is itself the card bank, a second row for it is left out and BankID 1 is
    // the only bank.
    if (!isCardBank(setup.BankName))
        t.banks.add({{"BankID", 2}, {"BankName", kCardBankName}, {"BankGLAccountID", Card}, {"CurrencyID", currencyId}});

    // checkAll has refused a tax name without a rate, so value_or only guards the access and does
    // not supply a rate.
    if (hasTax)
        t.tax.add({{"TaxID", 1},
                                   {"TaxName", setup.TaxName},
                                   {"Rate", setup.Rate.value_or(0.0)},
                                   {"TaxCode", taxCode},
                                   {"TaxDescription", setup.TaxName},
                                   {"TaxGLAccountID", SalesTaxPayable}});

    t.warehouse.add({{"WarehouseID", 1}, {"WarehouseName", _("Our Warehouse")}});

    // CostingMethod is named for the inventory type alone; in the other two rows it stays Null.
    t.itemTypes
        .add({{"ItemTypeID", 1}, {"TypeName", _("Sundry non-inventory")}, {"Inventory", false}, {"NonSales", true}})
        .add({{"ItemTypeID", 2}, {"TypeName", _("Labor")}, {"Inventory", false}, {"NonSales", false}})
        .add({{"ItemTypeID", 3},
              {"TypeName", _("Inventory")},
              {"Inventory", true},
              {"CostingMethod", 1},
              {"NonSales", false}});

    // One past the highest values used below: the last item has ItemID 10005 and ItemNo 1006.
    // Adding a default item beyond these means raising both counters.
    t.itemControl.add({{"NextItemID", 10006}, {"NextItemNo", 1007}});

    struct DefaultItem {
        int id;
        const char* number;
        const char* description;
        int salesAccount;
        bool stocked;  // carries the company's COGS and inventory accounts
        int type;
    };
    // The last column is an ItemTypeID from the rows above, so the stocked item is of type 3, the
    // inventory type. N_ only marks the descriptions for translation; _ looks them up when the row
    // is added. Ids 10003 and 1004 are not used.
    const DefaultItem items[] = {
        {10000, "1001", N_("Miscellaneous"), Sales, true, 3},
        {10001, "1002", N_("Labor"), Sales, false, 2},
        {10002, "1003", N_("Freight"), Freight, false, 1},
        {10004, "1005", N_("Job Materials"), Sales, false, 1},
        {10005, "1006", N_("Job Expenses"), Sales, false, 1},
    };
    for (const DefaultItem& item : items)
        t.items.add({{"ItemID", item.id},
                      {"ItemNo", item.number},
                      {"ItemDescription", _(item.description)},
                      {"SalesGLAccountID", item.salesAccount},
                      {"COGSGLAccountID", idOrNull(item.stocked, CostOfGoodsSold)},
                      {"InventoryGLAccountID", idOrNull(item.stocked, Inventory)},
                      {"ItemTypeID", item.type},
                      {"TaxCodes", taxCodes},
                      {"Suspended", false}});

    // The next customer id follows the cash customer's 10000. That customer has number "0", apart
    // from the numbering that starts at 1001.
    t.customerControl.add({{"NextCustomerID", 10001}, {"NextCustomerNo", 1001}});

    t.customers
        .add({{"CustomerID", 10000},
              {"CustomerNo", "0"},
              {"CustomerName", _("Miscellaneous Cash")},
              {"Tax1ID", idOrNull(hasTax, 1)},
              {"CurrencyID", currencyId},
              {"COD", true},
              {"Prepayment", false},
              {"Suspended", false},
              {"PrintStatement", false},
              {"AllowBackorders", false}});

    // An exception in a row above skips this line, so tx is destroyed uncommitted while the tables
    // are still open.
    tx.commit(true);
}

}  // namespace vorlix::shell

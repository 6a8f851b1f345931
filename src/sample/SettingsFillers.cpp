// The sample company's settings row and its small master tables: currencies,
// banks, taxes, warehouses and the logo. Account ids are those of the sample
// chart (ChartFillers.cpp).
#include "Fillers.h"
#include "SampleTable.h"

#include "ui/language/Translate.h"

#include <QStringList>

namespace vorlix::sample {
namespace {

// Index by profile: Generic, Argentina, UnitedStates.
int column(Profile p) {
    // Relies on the declaration order of Profile: Argentina is 1 and so picks the second name of a
    // row. A new or moved enumerator needs the same change in every names[3] array.
    return static_cast<int>(p);
}

// There are only two sets of these texts, chosen by ctx.unitedStates() and not by column(), so
// every other profile shares the generic one.
struct CompanyTexts {
    const char* name;
    const char* address1;
    const char* address2;
    const char* address3;
    const char* phone;
};

constexpr CompanyTexts kGenericCompany{"Sample Data", "12345 Calle Ejemplo", "Ciudad Ejemplo, ZZ 12345",
                                       "Pais Ejemplo", "(123) 555-0100"};
constexpr CompanyTexts kUnitedStatesCompany{"Sample Data (USA)", "12345 Sample Street", "Sampleton, CA 90001",
                                            "USA", "(123) 555-0100"};

// Ends every line with CR LF, the last one included. The empty entry becomes a blank line after
// the first three, and the Spanish line is stored as written, without a lookup.
QString invoiceMessage() {
    const QStringList lines{
        _("You can specify a message from your company to go here."),
        _("Use this for banking info, legal info, promo text, etc."),
        _("On the AR Invoices list: menu File | Invoice Print Setup..."),
        QString(),
        _("You can also select a logo to be printed at the top left."),
        QStringLiteral(
            "Y especificar encabezados a medida, por ejemplo para Idioma no-español (Ver Ayuda: indice "
            "\"Encabezados a medida\")."),
    };
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

// The account fields hold ids of the chart, not account numbers; 0 is used only for
// gainLossAccount, where it means none.
struct CurrencyRow {
    int id;
    const char* names[3];
    double rate;  // 0: the home currency, which has none
    int gainLossAccount;
    int apAccount;
    int apDiscAccount;
    int arAccount;
    int arDiscAccount;
};

// The home currency comes first, with id 1, which fillCompany stores as the default. Its zero rate
// and zero gain/loss account both end up Null.
constexpr CurrencyRow kCurrencies[] = {
    {1, {"Moneda Local", "Pesos", "US Dollars"}, 0, 0, 23, 69, 4, 35},
    {2, {"Moneda Extranjera 1", "Dolares", "Euros"}, 1.5, 66, 26, 70, 7, 36},
    {3, {"Moneda Extranjera 2", "Euros", "UK Pounds"}, 2.2, 67, 29, 71, 10, 37},
};

// The currency field is an id from kCurrencies, so a bank can only be added for a currency listed
// there.
struct BankRow {
    int id;
    const char* names[3];
    int glAccount;
    int currency;
};

constexpr BankRow kBanks[] = {
    {1, {"Banco - Moneda Local", "Banco - Local", "Bank - USA"}, 1, 1},
    {2, {"Banco - Extranjera 1", "Banco - USD", "Bank - Euros"}, 2, 2},
    {3, {"Banco - Extranjera 2", "Banco - EUR", "Bank - UK"}, 3, 3},
    {4, {"Mastercard", "Mastercard", "Mastercard"}, 75, 1},
};

// The rate is a whole number here and becomes a double when the row is written, so a fractional
// rate would need another field type.
struct TaxRow {
    int id;
    const char* genericName;  // also Argentina's
    const char* unitedStatesName;
    int rate;
    char code;
    int glAccount;
};

// fillCompany names taxes 1 and 2 as the company's defaults, so these two ids must stay in step
// with it.
constexpr TaxRow kTaxes[] = {
    {1, "IVA", "Tax1", 7, 'G', 19},
    {2, "Impu2", "Tax2", 7, 'P', 20},
    {3, "Impu3", "Tax3", 15, 'H', 21},
};

// Turns 0 into Null so that no row points at an account with id 0: currency 1 gets Null, currency
// 2 keeps 66.
QVariant idOrNull(int id) {
    return id ? QVariant(id) : null();
}

}  // namespace

// Writes the single company row. Its ids point into tables that other fillers write: currency 1,
// taxes 1 and 2, and accounts 34, 38 and 14 of the chart. The fiscal year is that of the month two
// back, the oldest of the date anchors: in January 2026 that month is November 2025, so the year
// is 2025.
void fillCompany(const SampleContext& ctx) {
    const QString message = invoiceMessage();
    const CompanyTexts& t = ctx.unitedStates() ? kUnitedStatesCompany : kGenericCompany;
    // Shared: the main window holds the company table open.
    SampleTable table(ctx.db, "Company", SampleTable::Access::Shared);
    table.append({{"CompanyNo", 1},
                  {"CompanyName", t.name},
                  {"FiscalYear", ctx.dates.month2BackYear},
                  {"DefaultCurrencyID", 1},
                  {"Notes", QString()},
                  {"APInvPONumbers", true},
                  {"APInvDescriptions", true},
                  {"DfltSalesGLAccountID", 34},
                  {"DfltCOGSGLAccountID", 38},
                  {"DfltInventoryGLAccountID", 14},
                  {"AddressLine1", t.address1},
                  {"AddressLine2", t.address2},
                  {"AddressLine3", t.address3},
                  {"Phone", t.phone},
                  {"TaxNo", "BN 123456789"},
                  {"ARInvoiceMessage", message},
                  {"ARInvoiceStyle", 0},
                  {"ARInvoiceCopies", 1},
                  {"ApplicationVersion", "2023.0S"},
                  {"BackupOnExit", 2},
                  {"DfltTax1ID", 1},
                  {"DfltTax2ID", 2}});
}

// The write-off account has no value of its own and repeats the receivables discount account, so
// currency 1 gets 35 in both fields.
void fillCurrency(const SampleContext& ctx) {
    SampleTable table(ctx.db, "Currency");
    for (const CurrencyRow& c : kCurrencies)
        table.append({{"CurrencyID", c.id},
                      {"CurrencyName", c.names[column(ctx.profile)]},
                      {"ExchangeRate", c.rate ? QVariant(c.rate) : null()},
                      {"GainLossExchangeGLAccntID", idOrNull(c.gainLossAccount)},
                      {"APGLAccountID", c.apAccount},
                      {"APDiscGLAccountID", c.apDiscAccount},
                      {"ARGLAccountID", c.arAccount},
                      {"ARDiscGLAccountID", c.arDiscAccount},
                      {"DfltWriteOffGLAccountID", c.arDiscAccount}});
}

void fillBank(const SampleContext& ctx) {
    SampleTable table(ctx.db, "Bank");
    for (const BankRow& b : kBanks)
        table.append({{"BankID", b.id},
                      {"BankName", b.names[column(ctx.profile)]},
                      {"BankGLAccountID", b.glAccount},
                      {"CurrencyID", b.currency}});
}

void fillTax(const SampleContext& ctx) {
    SampleTable table(ctx.db, "Tax");
    for (const TaxRow& t : kTaxes) {
        const char* name = ctx.unitedStates() ? t.unitedStatesName : t.genericName;
        // One name fills both TaxName and TaxDescription. The code is a single char and has to be
        // made a string first; tax 1 is stored with code G and rate 7.0.
        table.append({{"TaxID", t.id},
                      {"TaxName", name},
                      {"Rate", double(t.rate)},
                      {"TaxCode", QString(QChar(t.code))},
                      {"TaxDescription", name},
                      {"TaxGLAccountID", t.glAccount}});
    }
}

// Ids 1 and 2 are the warehouses that the stock documents and the quantities on hand refer to.
void fillWarehse(const SampleContext& ctx) {
    SampleTable table(ctx.db, "Warehse");
    table.append({{"WarehouseID", 1}, {"WarehouseName", _("Our Warehouse")}});
    table.append({{"WarehouseID", 2}, {"WarehouseName", _("United Storage")}});
}

// Stores the bytes held by the context unchanged, in a single row.
void fillLogo(const SampleContext& ctx) {
    SampleTable table(ctx.db, "Logo");
    table.append({{"Logo", ctx.logoBitmap}});
}

}  // namespace vorlix::sample

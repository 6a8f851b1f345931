// The shell's tables: the company settings row, the users with one Boolean
// right per window, the logo picture and the currencies with their accounts.
#include "CompanyTableDefs.h"
#include "TableBuilding.h"

namespace vorlix::shell::tables {

// Protected forms are longer than the clear texts they replace: an argon2id
// encoding (crypto_pwhash_STRBYTES) and a base64 secretbox nonce + ciphertext.
constexpr int kUserPasswordWidth = 128;
// Base64 turns 3 bytes into 4 characters, so 252 characters hold 189 bytes. Less the 24-byte nonce
// and the 16-byte tag of a secretbox, a password of up to 149 bytes fits.
constexpr int kEmailPasswordWidth = 255;

TableDef CompanyTable() {
    TableDef t = emptyTable("Company");
    // The twelve names in the loop are Smallint columns created in the order listed. Year and
    // period are kept in separate columns, YYYY and PP, so a range such as WPeriodFrom to
    // WPeriodTo takes four of them.
    t.add("CompanyNo", Smallint).str("CompanyName", 40);
    for (const char* field : {"FiscalYear", "YearEndMonth", "DefaultPeriodYYYY", "DefaultPeriodPP",
                              "WPeriodFromYYYY", "WPeriodFromPP", "WPeriodToYYYY", "WPeriodToPP",
                              "EPeriodFromYYYY", "EPeriodFromPP", "EPeriodToYYYY", "EPeriodToPP"})
        t.add(field, Smallint);
    // The default accounts are plain account ids without sub-accounts. No column of this table is
    // Required, so a settings row can be stored before it has been filled in.
    t.add("DefaultCurrencyID", Integer)
        .add("Notes", Memo)
        .add("APInvPONumbers", Boolean)
        .add("APInvDescriptions", Boolean)
        .add("DfltSalesGLAccountID", Integer)
        .add("DfltCOGSGLAccountID", Integer)
        .add("DfltInventoryGLAccountID", Integer)
        .str("AddressLine1", 50)
        .str("AddressLine2", 50)
        .str("AddressLine3", 35)
        .str("Phone", 20)
        .str("TaxNo", 35)
        .add("ARInvoiceMessage", Memo)
        .add("ARInvoiceStyle", Smallint)
        .add("ARInvoiceCopies", Smallint)
        .str("ApplicationVersion", 8)
        .add("BackupOnExit", Smallint)
        .str("EmailHost", 40)
        .str("EmailUserID", 30)
        .str("EmailPassword", kEmailPasswordWidth)
        .str("EmailFromName", 40)
        .str("EmailFromAddress", 40)
        .str("EmailCCAddress", 80)
        .str("EmailBCCAddress", 80)
        .add("DfltTax1ID", Integer)
        .add("DfltTax2ID", Integer);
    // CompanyNo is the key and there are no further indexes.
    t.primary({"CompanyNo"});
    return t;
}

TableDef UsersTable() {
    TableDef t = emptyTable("Users");
    // crypto_pwhash_STRBYTES is 128 and counts the terminating zero, so an encoding of at most 127
    // characters fits. A new right needs its name in the list below, spelled exactly as the code
    // that reads it asks for it.
    t.str("UserName", 30).str("Password", kUserPasswordWidth);
    // The rights, read by field name when a window opens.
    for (const char* right :
         {"Security",      "YourCompany",  "Banks",          "BankBook",   "BankRec",    "Currencies",
          "PackRepair",    "Import",       "Purge",          "Vendors",    "APInvoices", "APCheques",
          "VendorTypes",   "APReports",    "Customers",      "ARInvoices", "ARPayments", "Salesmen",
          "CustomerTypes", "Items",        "Taxes",          "ARReports",  "GLAccounts", "JVs",
          "GLBudget",      "GLBalances",   "GLHistory",      "GLReports",  "ItemTypes",  "ItemSubtypes",
          "Warehouses",    "InvReceipts",  "InvAdjustments", "InvTotals",  "InvHistory", "InvReports",
          "SalesHistory",  "SalesReports", "SalesCharts"})
        t.add(right, Boolean);
    // The user name itself is the key, as there is no separate id; two users cannot have the same
    // name.
    t.primary({"UserName"});
    return t;
}

TableDef LogoTable() {
    TableDef t = emptyTable("Logo");
    // The table has this one column and neither a key nor an index, so its definition does not
    // itself limit it to one row.
    t.add("Logo", Graphic);
    return t;
}

TableDef CurrencyTable() {
    TableDef t = emptyTable("Currency");
    // The payable and receivable accounts and their discount accounts are Required, while the
    // exchange gain or loss account and the default write-off account may be left out. The loops
    // below add 24 rate columns, from ExchangeRateLY1 to ExchangeRateTY12, with the month
    // unpadded: March of this year is ExchangeRateTY3.
    t.add("CurrencyID", Integer)
        .str("CurrencyName", 20, Required)
        .add("ExchangeRate", Float)
        .add("GainLossExchangeGLAccntID", Integer)
        .add("APGLAccountID", Integer, Required)
        .add("APDiscGLAccountID", Integer, Required)
        .add("ARGLAccountID", Integer, Required)
        .add("ARDiscGLAccountID", Integer, Required)
        .add("DfltWriteOffGLAccountID", Integer);
    // Monthly rates of last year (LY) and this year (TY) for the revaluation of statements.
    for (const char* year : {"LY", "TY"})
        for (int month = 1; month <= 12; ++month)
            t.add(QString("ExchangeRate%1%2").arg(year).arg(month), Float);
    // Currency names must differ in more than case, so "Euro" and "EURO" cannot both be stored.
    t.primary({"CurrencyID"}).idx("CurrencyName1", {"CurrencyName"}, Unique, CaseInsensitive);
    // All six account columns are listed, the optional ones included, so the currencies that use a
    // given account can be found by any of them.
    addFieldIndexes(t, {"DfltWriteOffGLAccountID", "ARDiscGLAccountID", "ARGLAccountID", "APDiscGLAccountID",
                        "APGLAccountID", "GainLossExchangeGLAccntID"});
    return t;
}

}  // namespace vorlix::shell::tables

// The country profiles: names of the company, currencies, banks and taxes,
// and the customers' and vendors' wording, for each country text.
#include "sample_test_support.h"

#include "ui/language/Translate.h"

namespace vorlix::sample::test {
namespace {

// Generates the sample for different country texts and checks that names, currencies, banks, taxes
// and descriptions follow the country, and that data texts follow the interface language. This
// helper turns one field of a table into a list of texts in row order, so a single comparison
// covers count, order and wording. The parameterized test runs the same checks for each country
// case, while the tests after it look at details of particular countries and dates.
QStringList column(const Rows& rows, const char* field) {
    QStringList values;
    for (const QVariantMap& row : rows)
        values << row.value(field).toString();
    return values;
}

// One country text and what it must produce. The lists are in primary index order, and account1 is
// the name of the first account in the chart.
struct ProfileCase {
    const char* country;
    const char* company;
    QStringList currencies;
    QStringList banks;
    QStringList taxes;
    const char* firstCustomer;
    const char* account1;
};

// Shared by the country texts without a profile of their own; Argentina has its own currencies and
// banks but uses the generic taxes.
const QStringList kGenericCurrencies{"Moneda Local", "Moneda Extranjera 1", "Moneda Extranjera 2"};
const QStringList kGenericBanks{"Banco - Moneda Local", "Banco - Extranjera 1", "Banco - Extranjera 2",
                                "Mastercard"};
const QStringList kGenericTaxes{"IVA", "Impu2", "Impu3"};

// Joins the company fixture with a parameter, so each case gets its own new database.
class SampleProfiles : public SampleCompanyTest, public ::testing::WithParamInterface<ProfileCase> {};

TEST_P(SampleProfiles, NamesFollowTheCountry) {
    const ProfileCase& c = GetParam();
    generate(c.country);
    EXPECT_EQ(column(rows("Company"), "CompanyName"), QStringList{c.company});
    EXPECT_EQ(column(rows("Currency"), "CurrencyName"), c.currencies);
    EXPECT_EQ(column(rows("Bank"), "BankName"), c.banks);
    EXPECT_EQ(column(rows("Tax"), "TaxName"), c.taxes);
    // The description of a tax repeats its name, so the same list serves for both fields.
    EXPECT_EQ(column(rows("Tax"), "TaxDescription"), c.taxes);
    EXPECT_EQ(rows("Customer").front().value("CustomerName").toString(), c.firstCustomer);
    EXPECT_EQ(rows("GLAccnt").front().value("AccountName").toString(), c.account1);
}

// The country text is matched exactly: "united states" in lower case falls back to the generic
// profile, as do an unknown country and an empty text.
INSTANTIATE_TEST_SUITE_P(
    Countries, SampleProfiles,
    ::testing::Values(ProfileCase{"United States",
                                  "Sample Data (USA)",
                                  {"US Dollars", "Euros", "UK Pounds"},
                                  {"Bank - USA", "Bank - Euros", "Bank - UK", "Mastercard"},
                                  {"Tax1", "Tax2", "Tax3"},
                                  "A1 Distributors USA Inc.",
                                  "Bank - USD"},
                      ProfileCase{"Argentina",
                                  "Sample Data",
                                  {"Pesos", "Dolares", "Euros"},
                                  {"Banco - Local", "Banco - USD", "Banco - EUR", "Mastercard"},
                                  kGenericTaxes,
                                  "Distribuidores A1 Ltda",
                                  "Bank - PES"},
                      ProfileCase{"united states", "Sample Data", kGenericCurrencies, kGenericBanks,
                                  kGenericTaxes, "Distribuidores A1 Ltda", "Bank - Local"},
                      ProfileCase{"Otro", "Sample Data", kGenericCurrencies, kGenericBanks, kGenericTaxes,
                                  "Distribuidores A1 Ltda", "Bank - Local"},
                      ProfileCase{"", "Sample Data", kGenericCurrencies, kGenericBanks, kGenericTaxes,
                                  "Distribuidores A1 Ltda", "Bank - Local"}));

TEST_F(SampleCompanyTest, UnitedStatesTaxesAndCompanySettings) {
    generate("United States", QDate(2026, 1, 15));
    const Rows taxes = rows("Tax");
    // Numbers are compared as text here, because column() converts every field to a string.
    EXPECT_EQ(column(taxes, "Rate"), (QStringList{"7", "7", "15"}));
    EXPECT_EQ(column(taxes, "TaxCode"), (QStringList{"G", "P", "H"}));
    EXPECT_EQ(column(taxes, "TaxGLAccountID"), (QStringList{"19", "20", "21"}));

    const QVariantMap company = rows("Company").front();
    EXPECT_EQ(company.value("FiscalYear").toInt(), 2025);  // the year two months back
    EXPECT_TRUE(company.value("YearEndMonth").isNull());
    EXPECT_EQ(company.value("ApplicationVersion").toString(), "2023.0S");
    EXPECT_EQ(company.value("BackupOnExit").toInt(), 2);
    // Six line breaks split the message into seven lines.
    EXPECT_EQ(company.value("ARInvoiceMessage").toString().count("\r\n"), 6);

    const Rows vendors = rows("Vendor");
    EXPECT_EQ(vendors.at(8).value("DefaultInvDescription").toString(), "Sales tax (Tax1)");
    // mid(5, 2) takes the sixth and seventh invoices. Their descriptions keep the Spanish wording
    // even for the United States, with only the tax name in brackets following the country, while
    // the vendor's default above is in English.
    EXPECT_EQ(column(rows("APInv"), "Description").mid(5, 2),
              (QStringList{"Declaracion de impuestos (Tax2)", "Declaracion de impuestos (Tax1)"}));
    // The month named is the one before the generation day, so 15 January 2026 gives 12/2025.
    EXPECT_EQ(rows("JV").at(18).value("TransDescription").toString(), "To reconcile USD bank to 12/2025");
}

TEST_F(SampleCompanyTest, GenericTextsOfVendorsAndVouchers) {
    generate("Argentina", QDate(2026, 5, 3));
    EXPECT_EQ(rows("Vendor").at(9).value("DefaultInvDescription").toString(),
              "Declaracion de impuestos (Impu2)");
    const Rows vouchers = rows("JV");
    EXPECT_EQ(vouchers.at(19).value("TransDescription").toString(),
              "To reconcile Foreign 1 bank to 4/2026 @1.5");
    // The invoice number is the month without a leading zero, the year and an R: April 2026 gives
    // 42026R for the previous month, and voucher 22 below has 52026R for the current one.
    EXPECT_EQ(vouchers.at(2).value("TransDescription").toString(), "Factura AP 42026R");
    EXPECT_EQ(vouchers.at(22).value("TransDescription").toString(), "Factura AP 52026R");
}


// The texts of the data tables are catalogue texts: a Spanish interface writes
// them in Spanish, the statement line types included.
TEST_F(SampleCompanyTest, DataTextsFollowTheInterfaceLanguage) {
    // The language is a global setting and is read while the rows are written, so it must be set
    // before generate(). It is put back to English before the rows are read, which shows that the
    // Spanish texts are stored and not translated on reading, and keeps later tests in English.
    ui::setLanguage("es");
    generate("Argentina", QDate(2026, 5, 3));
    ui::setLanguage("en");
    const Rows accounts = rows("GLAccnt");
    EXPECT_TRUE(column(accounts, "AccountName").contains("Cuentas por cobrar - PES"));
    const Rows lines = rows("FStmtLin");
    // The two leading spaces indent the heading on the statement, so the translated text has to
    // carry them as well.
    EXPECT_TRUE(column(lines, "LineHeading").contains("  Ventas brutas"));
    EXPECT_TRUE(column(lines, "LineType").contains("Det. Ingresos"));
    EXPECT_EQ(rows("Item").at(0).value("ItemDescription").toString(), "Widget tipo A");
    EXPECT_EQ(rows("JV").at(19).value("TransDescription").toString(),
              "Para conciliar banco extranjero 1 a 4/2026 @1.5");
}

}  // namespace
}  // namespace vorlix::sample::test

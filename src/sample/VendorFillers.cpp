// The sample's ten vendors, their types, balances and counters. Balances are
// what posting the sample AP invoices produced (APInvoiceFillers.cpp); all
// names, addresses and numbers are fictitious.
#include "Fillers.h"
#include "SampleTable.h"

#include "ui/language/Translate.h"

#include <iterator>

namespace vorlix::sample {
namespace {

// Fields that do not depend on the profile; 0 terms stand for Null.
struct VendorTerms {
    // Ids run from 10000 to 10009 in row order. Balances and stock receipts refer to vendors by
    // this id.
    int id;
    const char* number;
    const char* contact;
    const char* zipCode;
    const char* fax;
    const char* email;
    const char* webPage;
    double discPC;
    int discDays;
    int netDays;
    int delayDays;
    // An id from the sample's currency table. Vendor 10005 is the only one not in home currency,
    // which is why its receipt needs converted costs.
    int currency;
    // An id written by fillVendType; these vendors use 1 and 2.
    int vendorType;
};

// Row i here belongs with row i of kUnitedStates and of kGeneric. Nothing but position links them,
// so a vendor must be inserted at the same place in all three arrays.
constexpr VendorTerms kTerms[] = {
    {10000, "1001", "Carlos", "95101", "555-0101", nullptr, nullptr, 0, 0, 0, 0, 1, 1},
    {10001, "1002", "Mr. Jansen", "95102", nullptr, nullptr, nullptr, 0, 0, 0, 0, 1, 1},
    {10002, "1003", nullptr, "95103", nullptr, nullptr, nullptr, 0, 0, 15, 10, 1, 1},
    {10003, "1004", "Fran", "95104", nullptr, nullptr, nullptr, 0, 0, 10, 5, 1, 1},
    {10004, "1005", "Dana", "95105", nullptr, "orders@example.com", "www.example.com", 0, 0, 30, 25, 1, 1},
    {10005, "1006", "Keller", nullptr, nullptr, "sales@example.com", "www.example.com", 2, 10, 30, 7, 2, 2},
    {10006, "1007", nullptr, "95107", nullptr, nullptr, nullptr, 0, 0, 25, 20, 1, 1},
    {10007, "1008", "Robin", "95108", nullptr, nullptr, nullptr, 0, 0, 30, 25, 1, 2},
    {10008, "1009", nullptr, "95109", nullptr, nullptr, nullptr, 0, 0, 30, 21, 1, 1},
    {10009, "1010", nullptr, "95110", nullptr, nullptr, nullptr, 0, 0, 15, 5, 1, 1},
};

// The flag has to match how the description is written: true for texts marked N_(), which are
// looked up when stored, false for texts stored as they stand.
struct VendorTexts {
    const char* name;
    const char* address1;
    const char* city;
    const char* stateProv;
    const char* zipCode;  // nullptr: the profile-independent code of kTerms
    const char* country;
    const char* phone;
    const char* fax;  // nullptr: the profile-independent fax of kTerms
    const char* description;
    bool translateDescription;
};

// Descriptions are plain English and skip the lookup. Only the Hamburg vendor brings its own zip
// code and fax, since its row in kTerms has neither.
constexpr VendorTexts kUnitedStates[] = {
    {"Carlos Rivera (salesman)", "100 Sample Avenue", "San Jose", "CA", nullptr, nullptr, "555-0101", nullptr,
     "Expense report", false},
    {"Building Management Inc.", "200 Main Street", "San Jose", "CA", nullptr, nullptr, "555-0102", nullptr,
     "Rent", false},
    {"Hydro Electric Company", "300 Power Road", "Fresno", "CA", nullptr, nullptr, "555-0103", nullptr,
     "Electricity", false},
    {"Fast Courier", "400 Express Boulevard", "Oakland", "CA", nullptr, nullptr, "1(800) 555-0104", nullptr,
     "Courier", false},
    {"Office Stuff Inc.", "500 Paper Lane", "Sacramento", "CA", nullptr, nullptr, "1(800) 555-0105", nullptr,
     "Office supplies", false},
    {"Hamburg Supply AG", "600 Hafenstrasse", "Hamburg", "", "D-20095", "Germany", "88-5555-0106",
     "88-5555-0116", "Inventory", false},
    {"Sample Telephone Company", "Box 700", "San Jose", "CA", nullptr, nullptr, "555-0107", nullptr,
     "Telephone", false},
    {"Widget Supply Company", "800 Industrial Way", "Fresno", "CA", nullptr, nullptr, "555-0108", nullptr,
     "Inventory", false},
    {"Tax collector for Tax1", "900 Capitol Mall", "Sacramento", "CA", nullptr, nullptr, nullptr, nullptr,
     "Sales tax (Tax1)", false},
    {"Tax collector for Tax2", "910 Capitol Mall", "Sacramento", "CA", nullptr, nullptr, nullptr, nullptr,
     "Sales tax (Tax2)", false},
};

// The two tax vendors have fixed Spanish descriptions, so their flag is false, while the other
// eight are looked up.
constexpr VendorTexts kGeneric[] = {
    {"Carlos Perez (Vendedor)", "100 Sample Road", "Ciudad Ejemplo", "ZZ", nullptr, nullptr, "555-0101",
     nullptr, N_("Expense report"), true},
    {"Gerencia de Edificio S.R.L", "200 Main Street", "Ciudad Ejemplo", "ZZ", nullptr, nullptr, "555-0102",
     nullptr, N_("Rent"), true},
    {"Compañia Hidro Electrica", "300 Power Road", "Ciudad Ejemplo", "ZZ", nullptr, nullptr, "555-0103",
     nullptr, N_("Electricity"), true},
    {"Mensajeria Veloz", "400 Express Drive", "Ciudad Ejemplo", "AR", nullptr, nullptr, "1(800) 555-0104",
     nullptr, N_("Courier"), true},
    {"Cosas de Oficina S.A.", "500 Paper Lane", "Ciudad Ejemplo", "ZZ", nullptr, nullptr, "1(800) 555-0105",
     nullptr, N_("Office supplies"), true},
    {"Znadro Supply AG", "600 Hafenstrasse", "Znadro", "AA", "20-20095", "Znadroland", "1(205) 555-0106",
     "1(205) 555-0116", N_("Inventory"), true},
    {"ZZ Telefonos", "Box 700", "Ciudad Ejemplo", "ZZ", nullptr, nullptr, "555-0107", nullptr, N_("Telephone"),
     true},
    {"Empresa de Provision de Dispositivos", "800 Industrial Way", "Ciudad Ejemplo", "ZZ", nullptr, nullptr,
     "555-0108", nullptr, N_("Inventory"), true},
    {"Proveedor IVA", "900 Capitol Mall", "Ciudad Ejemplo", "AR", nullptr, nullptr, nullptr, nullptr,
     "Declaracion de impuestos (IVA)", false},
    {"Proveedor Impuesto 2", "910 Capitol Mall", "Ciudad Ejemplo", "ZZ", nullptr, nullptr, nullptr, nullptr,
     "Declaracion de impuestos (Impu2)", false},
};

// Terms the vendor does not grant are Null, not 0.
QVariant termOrNull(double v) {
    // The plain test against zero is exact enough, because the values are literals from kTerms: 2
    // is stored as 2.0 and 0 becomes Null.
    return v ? QVariant(v) : null();
}
// A separate overload keeps day counts as integers in the QVariant; through the double version 30
// would be stored as a floating-point value.
QVariant termOrNull(int v) {
    return v ? QVariant(v) : null();
}

struct Balance {
    int vendor;
    double balance;
};

// Holds one row for each vendor of kTerms. A vendor added there needs a row here too, or it would
// have no balance record.
constexpr Balance kBalances[] = {
    {10000, 455.07},  {10001, 3000.00}, {10002, 133.75},   {10003, 251.85},  {10004, 627.45},
    {10005, 6267.60}, {10006, 2030.33}, {10007, 82509.84}, {10008, 4034.58}, {10009, 3127.43},
};

}  // namespace

// Joins the terms and the texts of each vendor into one row. Texts depend on the profile; numbers,
// terms and contact data come from kTerms for every profile.
void fillVendor(const SampleContext& ctx) {
    // The pointer no longer knows the length of its array, and the loop below is bounded by kTerms
    // alone, so both text arrays need at least as many rows as kTerms.
    const VendorTexts* texts = ctx.unitedStates() ? kUnitedStates : kGeneric;
    SampleTable table(ctx.db, "Vendor");
    for (int i = 0; i < int(std::size(kTerms)); ++i) {
        const VendorTerms& v = kTerms[i];
        const VendorTexts& t = texts[i];
        // Zip code and fax prefer the profile's text and fall back to kTerms. With the United
        // States texts, vendor 10005 gets D-20095 and vendor 10000 falls back to 95101. When both
        // are nullptr, as for the fax of vendor 10001, the field is Null.
        table.append({{"VendorID", v.id},
                      {"VendorNo", v.number},
                      {"VendorName", textOrNull(t.name)},
                      {"AddressLine1", textOrNull(t.address1)},
                      {"City", textOrNull(t.city)},
                      {"StateProv", textOrNull(t.stateProv)},
                      {"ZipCode", textOrNull(t.zipCode ? t.zipCode : v.zipCode)},
                      {"Country", textOrNull(t.country)},
                      {"Contact", textOrNull(v.contact)},
                      {"Phone", textOrNull(t.phone)},
                      {"Fax", textOrNull(t.fax ? t.fax : v.fax)},
                      {"EMail", textOrNull(v.email)},
                      {"WebPage", textOrNull(v.webPage)},
                      {"Notes", QString()},
                      {"DefaultInvDescription",
                       t.translateDescription ? QVariant(_(t.description)) : textOrNull(t.description)},
                      {"DiscPC", termOrNull(v.discPC)},
                      {"DiscDays", termOrNull(v.discDays)},
                      {"NetDays", termOrNull(v.netDays)},
                      {"DelayDays", termOrNull(v.delayDays)},
                      {"CurrencyID", v.currency},
                      {"VendorTypeID", v.vendorType},
                      {"Suspended", false}});
    }
}

// The ids are fixed because kTerms refers to them. Type 3 is written as well, although no sample
// vendor has it.
void fillVendType(const SampleContext& ctx) {
    SampleTable table(ctx.db, "VendType");
    table.append({{"VendorTypeID", 1}, {"TypeName", _("Admin")}});
    table.append({{"VendorTypeID", 2}, {"TypeName", _("Inventory")}});
    table.append({{"VendorTypeID", 3}, {"TypeName", _("Shipping")}});
}

// Amounts are plain doubles in the table and become Currency only here, through money().
void fillVBalance(const SampleContext& ctx) {
    SampleTable table(ctx.db, "VBalance");
    for (const Balance& b : kBalances)
        table.append({{"VendorID", b.vendor}, {"Balance", money(b.balance)}});
}

// Both counters stand one past the last sample vendor: number 1010 gives 1011 and id 10009 gives
// 10010. They are not derived from kTerms, so adding a vendor means raising both.
void fillVendCtl(const SampleContext& ctx) {
    SampleTable table(ctx.db, "VendCtl");
    table.append({{"NextVendorNo", 1011}, {"NextVendorID", 10010}});
}

}  // namespace vorlix::sample

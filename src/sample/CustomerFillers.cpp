// The sample's customers, customer types, salesmen, balances and counters.
// Balances are the sums of each customer's sample AR invoices in its own
// currency (ARInvoiceFillers.cpp); names, addresses and numbers are fictitious.
#include "Fillers.h"
#include "SampleTable.h"

#include "ui/language/Translate.h"

#include <iterator>

namespace vorlix::sample {
namespace {

// The commercial settings, the same in every profile; 0 stands for Null.
struct CustomerTerms {
    // The key that the invoices and balances refer to. It is separate from the customer number: id
    // 10017 has number 1018.
    int id;
    const char* number;
    const char* contact;
    const char* fax;
    // The two tax ids must agree with the tax flags on the customer's sample invoices. Customer
    // 10001 has tax 1 alone, and so do its invoices.
    int tax1;
    int tax2;
    // Must equal the currency of the customer's invoices, because the balance is a plain sum of
    // their amounts.
    int currency;
    double creditLimit;
    // The discount terms are repeated on the invoices: customer 10002 has 2 percent within 10 days
    // here and on both of its invoices.
    double discPC;
    int discDays;
    int netDays;
    bool cod;
    bool printStatement;
    bool allowBackorders;
    // Must be an id from kSalesmen, which has 1, 3 and 4 but no 2; 0 means no salesman.
    int salesman;
    int customerType;
};

// A row is tied to its texts by position, so row 3 here goes with row 3 of both text tables.
// Insert, remove or move a customer in all three at once. The cash customer 10005 has no salesman,
// type or net days, and is the one paid on delivery.
constexpr CustomerTerms kTerms[] = {
    {10000, "1001", "Alex Morgan", nullptr, 1, 2, 1, 0, 0, 0, 30, false, true, true, 1, 1},
    {10001, "1002", "Sam Taylor", nullptr, 1, 0, 1, 5000, 0, 0, 30, false, true, true, 3, 3},
    {10002, "1003", "Jonas Weber", nullptr, 0, 0, 2, 0, 2, 10, 30, false, true, true, 1, 1},
    {10003, "1004", "Pat Lincoln", "555-0204", 1, 2, 1, 0, 0, 0, 30, false, true, true, 4, 3},
    {10004, "1005", "Chris Young", nullptr, 1, 2, 1, 0, 0, 0, 30, false, true, true, 3, 1},
    {10005, "0", nullptr, nullptr, 1, 2, 1, 0, 0, 0, 0, true, false, false, 0, 0},
    {10017, "1018", "Nigel", nullptr, 0, 0, 3, 0, 0, 0, 30, false, true, true, 1, 3},
};

// Holds what differs between profiles. There is no id to check against, and null pointers stand
// for missing texts. The ship-to part has no city, state or country, since fillCustomer() takes
// those from the main address.
struct CustomerTexts {
    const char* name;
    const char* address1;
    const char* address2;
    const char* city;
    const char* stateProv;
    const char* zipCode;
    const char* country;
    const char* phone;
    const char* email;
    const char* webPage;
    const char* shipToName;
    const char* shipToAddress1;
    const char* shipToAddress2;
    const char* shipToZipCode;
};

// Needs as many rows as kTerms, because the filling loop takes its length from there.
constexpr CustomerTexts kUnitedStates[] = {
    {"A1 Distributors USA Inc.", "1200 Harbor Drive", nullptr, "Jacksonville", "FL", "45920", nullptr,
     "555-0200", "sales@example.com", "www.example.com", nullptr, nullptr, nullptr, nullptr},
    {"USA Wholesale Inc.", "75 Lake Street", nullptr, "Chicago", "IL", "55023", nullptr, "1(312) 555-0201",
     "orders@example.com", "www.example.com", nullptr, nullptr, nullptr, nullptr},
    {"Deutsch Electronik AG", "3-17 Lindenweg", nullptr, "Berlin", "", "D-24582", "Germany", "49-55501234",
     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"Lincoln Consolidated Inc.", "88 Alamo Road", nullptr, "San Antonio", "TX", "78685", nullptr, "555-0203",
     "info@example.com", "www.example.com", nullptr, nullptr, nullptr, nullptr},
    {"Western Widgets (1867) Corp.", "1867 Sunset Way", nullptr, "Los Angeles", "CA", "90210", nullptr,
     "555-0204", "buyer@example.com", "www.example.com", "Widget Emporium Warehouse", "40 Dock Street",
     nullptr, "90211"},
    {"Miscellaneous Cash", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr, nullptr, nullptr, nullptr},
    {"British Widget Importers Ltd.", "12 Kings Road", "Chelsea", "London", nullptr, "SW3", "UK", nullptr,
     nullptr, nullptr, "British Widget Importers (warehouse)", "5 Wharf Lane", "Wandsworth", "SW18"},
};

// Used for each profile other than the United States, so it must cover the same customers in the
// same order.
constexpr CustomerTexts kGeneric[] = {
    {"Distribuidores A1 Ltda", "1200 Calle del Puerto", nullptr, "Richmond", "ZZ", "12345", nullptr,
     "555-0200", "sales@example.com", "www.example.com", nullptr, nullptr, nullptr, nullptr},
    {"Sam Taylor Mayorista S.R.L", "75 Calle del Lago", nullptr, "Stepford", "AR", "55023", nullptr,
     "1(312) 555-0201", "ventas@example.org", "www.example.org", nullptr, nullptr, nullptr, nullptr},
    {"Znadro Electronik AG", "3-17 Lindenweg", nullptr, "Znadro", "AA", "58-85796", "Znadroland",
     "1(205) 555-0202", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"Consolidados Suerte Ltda.", "88 Camino Alamo", nullptr, "Samplecity", "ZZ", "54321", nullptr,
     "555-0203", "info@example.org", "www.example.org", nullptr, nullptr, nullptr, nullptr},
    {"Dispositivos Geniales (1867) S.A.", "1867 Avenida Poniente", nullptr, "Samplecity", "ZZ", "90210",
     nullptr, "555-0204", "buyer@example.com", "www.example.com", "Widget Emporium Warehouse",
     "40 Dock Street", nullptr, "90211"},
    {"Varios Caja Efectivo", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr, nullptr, nullptr, nullptr},
    {"Foreign Widget Importers Ltd.", "12 Kings Road", "Oldtown", "Metropolis", nullptr, "SW3", "Foreignland",
     nullptr, nullptr, nullptr, "Foreign Widget Importers (warehouse)", "5 Wharf Lane", "Newtown", "SW18"},
};

// For ids and day counts, where 0 in the sample data means not set. Not for columns in which 0 is
// a real value.
QVariant nonZeroOrNull(int id) {
    return id ? QVariant(id) : null();
}

// The balance is in the customer's own currency, without conversion.
struct Balance {
    int customer;
    double balance;
};

// Typed in, not computed, so each figure must be updated with the invoices. Customer 10001 owes
// 2894.35 + 738.30 + 495.57 = 4128.22. The cash customer 10005 has no sample invoices and
// therefore no row.
constexpr Balance kBalances[] = {
    {10000, 57450.30}, {10001, 4128.22},  {10002, 12634.35},
    {10003, 1008.17},  {10004, 66656.56}, {10017, 1316.20},
};

struct Salesman {
    int id;
    const char* lastName;
    const char* firstName;
    const char* jobTitle;
    const char* businessPhone;
    const char* email;
};

// Id 2 is not used. Customers refer to these ids, so the gap must stay.
constexpr Salesman kSalesmen[] = {
    {1, "Titular Comercio", nullptr, nullptr, nullptr, nullptr},
    {3, "Garcia Lopez", "Maria", "Gerente Ventas Norte", "1(212) 555-0301", "maria@example.com"},
    {4, "Fernandez", "Pablo", "Gerente Ventas Sur", "555-0302", "pablo@example.com"},
};

}  // namespace

void fillCustomer(const SampleContext& ctx) {
    // Picks one text table for the whole run; the commercial terms stay the same whichever is
    // chosen.
    const CustomerTexts* texts = ctx.unitedStates() ? kUnitedStates : kGeneric;
    SampleTable table(ctx.db, "Customer");
    // One index walks both tables. The length is that of kTerms, and the chosen text table is
    // reached through a pointer that no longer knows its size, so a short table would be read past
    // its end.
    for (int i = 0; i < int(std::size(kTerms)); ++i) {
        const CustomerTerms& c = kTerms[i];
        const CustomerTexts& t = texts[i];
        // A ship-to name is what marks a separate delivery address. Without one, the city, state
        // and country must stay Null too, or the customer would have half an address. Customers
        // 10004 and 10017 have one.
        const bool shipsElsewhere = t.shipToName != nullptr;
        // A zero credit limit, discount or day count is stored as Null, so of these customers
        // 10001 alone gets a credit limit, 5000. The flags are always written, as false is a value
        // of its own.
        table.append({{"CustomerID", c.id},
                      {"CustomerNo", c.number},
                      {"CustomerName", textOrNull(t.name)},
                      {"AddressLine1", textOrNull(t.address1)},
                      {"AddressLine2", textOrNull(t.address2)},
                      {"City", textOrNull(t.city)},
                      {"StateProv", textOrNull(t.stateProv)},
                      {"ZipCode", textOrNull(t.zipCode)},
                      {"Country", textOrNull(t.country)},
                      {"Contact", textOrNull(c.contact)},
                      {"Phone", textOrNull(t.phone)},
                      {"Fax", textOrNull(c.fax)},
                      {"EMail", textOrNull(t.email)},
                      {"WebPage", textOrNull(t.webPage)},
                      {"Tax1ID", nonZeroOrNull(c.tax1)},
                      {"Tax2ID", nonZeroOrNull(c.tax2)},
                      {"CurrencyID", c.currency},
                      {"CreditLimit", c.creditLimit ? money(c.creditLimit) : null()},
                      {"DiscPC", c.discPC ? QVariant(c.discPC) : null()},
                      {"DiscDays", nonZeroOrNull(c.discDays)},
                      {"NetDays", nonZeroOrNull(c.netDays)},
                      {"COD", c.cod},
                      {"Prepayment", false},
                      {"Suspended", false},
                      {"PrintStatement", c.printStatement},
                      {"AllowBackorders", c.allowBackorders},
                      {"SalesmanID", nonZeroOrNull(c.salesman)},
                      {"CustomerTypeID", nonZeroOrNull(c.customerType)},
                      {"CustomerMessage", QString()},
                      {"Notes", QString()},
                      {"ShipToName", textOrNull(t.shipToName)},
                      {"ShipToAddressLine1", textOrNull(t.shipToAddress1)},
                      {"ShipToAddressLine2", textOrNull(t.shipToAddress2)},
                      // The ship-to place repeats the customer's own, as far as it has one.
                      {"ShipToCity", shipsElsewhere ? textOrNull(t.city) : null()},
                      {"ShipToStateProv", shipsElsewhere ? textOrNull(t.stateProv) : null()},
                      {"ShipToZipCode", textOrNull(t.shipToZipCode)},
                      {"ShipToCountry", shipsElsewhere ? textOrNull(t.country) : null()}});
    }
}

// The ids are fixed because kTerms refers to them; types 1 and 3 are in use there, and 2 has no
// sample customer. The names are stored in the language in use while filling.
void fillCusType(const SampleContext& ctx) {
    SampleTable table(ctx.db, "CusType");
    table.append({{"CustomerTypeID", 1}, {"TypeName", _("General")}});
    table.append({{"CustomerTypeID", 2}, {"TypeName", _("Government")}});
    table.append({{"CustomerTypeID", 3}, {"TypeName", _("Wholesaler")}});
}

void fillSalesman(const SampleContext& ctx) {
    SampleTable table(ctx.db, "Salesman");
    for (const Salesman& s : kSalesmen)
        table.append({{"SalesmanID", s.id},
                      {"LastName", textOrNull(s.lastName)},
                      {"FirstName", textOrNull(s.firstName)},
                      {"JobTitle", textOrNull(s.jobTitle)},
                      {"BusinessPhone", textOrNull(s.businessPhone)},
                      {"EMail", textOrNull(s.email)},
                      {"Notes", QString()}});
}

// Customers without a balance get no row here instead of a zero.
void fillCBalance(const SampleContext& ctx) {
    SampleTable table(ctx.db, "CBalance");
    for (const Balance& b : kBalances)
        table.append({{"CustomerID", b.customer}, {"Balance", money(b.balance)}});
}

// Both counters follow the last customer, number 1018 with id 10017. The unused numbers between
// 1005 and 1018 are not handed out, since counting goes on from the highest.
void fillCustCtl(const SampleContext& ctx) {
    SampleTable table(ctx.db, "CustCtl");
    table.append({{"NextCustomerNo", 1019}, {"NextCustomerID", 10018}});
}

}  // namespace vorlix::sample

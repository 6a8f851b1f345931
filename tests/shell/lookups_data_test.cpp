// The lookup data module over a company: tables open on demand, read-only, with
// their calculated texts, and all closed at a company change.
#include "shell/services/LookUpsData.h"
#include "support/company/TestCompany.h"

#include <gtest/gtest.h>

namespace vorlix::shell {
namespace {

// Posts one row through a table object of its own, which is gone again on return. Columns missing
// from `values` are not set, and the tests below count on that for their empty parts.
void addRow(engine::Database& db, const QString& table, const QVariantMap& values) {
    engine::Table t(db, table);
    t.open();
    t.append();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        t.fieldByName(it.key()).setValue(it.value());
    t.post();
}

TEST(LookUpsData, CalculatedTextsOnOpenTables) {
    test::TestCompany company;
    addRow(company.db(), "Salesman.DAT", {{"SalesmanID", 1}, {"LastName", "Ruiz"}});
    addRow(company.db(), "Customer.DAT",
           {{"CustomerID", 1}, {"CustomerNo", "C1"}, {"CustomerName", "Acme"}, {"AddressLine1", "Calle 1"},
            {"City", "Lima"}, {"ZipCode", "15001"}, {"Country", "Peru"}, {"ShipToCity", "Cusco"}});
    addRow(company.db(), "Vendor.DAT",
           {{"VendorID", 1}, {"VendorNo", "V1"}, {"VendorName", "Supplies"}, {"CurrencyID", 1}, {"DiscPC", 2.0},
            {"DiscDays", 10}, {"NetDays", 30}});

    TdmLookUps lookups(company.db());
    // ensureOpen returns the table it was given, so a field can be read in the same expression. No
    // first name was stored, so the full name is the last name without a blank.
    EXPECT_EQ(TdmLookUps::ensureOpen(lookups.tblSalesman).fieldByName("FullName").asString(), "Ruiz");
    TdmLookUps::ensureOpen(lookups.tblCustomer);
    EXPECT_EQ(lookups.tblCustomer.fieldByName("Address").asString(), "Calle 1, Lima  15001, Peru");
    // Only the ship-to city was stored; the comma that follows the address lines stays in front of
    // it.
    EXPECT_EQ(lookups.tblCustomer.fieldByName("ShipToAddress").asString(), ", Cusco");
    TdmLookUps::ensureOpen(lookups.tblVendor);
    EXPECT_EQ(lookups.tblVendor.fieldByName("Terms").asString(), "Terms: 2% 10   Net 30   Delay 0");
    // The lookup tables are for reading, so even entering edit mode throws.
    EXPECT_THROW(lookups.tblVendor.edit(), engine::EngineError);
    EXPECT_EQ(lookups.dsVendor->dataset(), &lookups.tblVendor);

    // Opens the remaining tables one by one; the table's name is printed when one of them fails.
    for (engine::Table* t : {&lookups.tblTax, &lookups.tblCusType, &lookups.tblCurrency, &lookups.tblItem,
                             &lookups.tblGLAccnt, &lookups.tblBank, &lookups.tblItemType, &lookups.tblWarehse,
                             &lookups.tblLogo, &lookups.tblGLAcSub1, &lookups.tblGLAcSub2, &lookups.tblGLAcSub3,
                             &lookups.tblVendType, &lookups.tblItemSubtype})
        EXPECT_NO_THROW(TdmLookUps::ensureOpen(*t)) << t->name.toStdString();
    // Closes the tables opened singly above as well as those opened in the loop, one of each being
    // checked.
    lookups.closeTables();
    EXPECT_FALSE(lookups.tblCustomer.active());
    EXPECT_FALSE(lookups.tblTax.active());
}

}  // namespace
}  // namespace vorlix::shell

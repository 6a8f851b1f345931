// Vendor types through the master family: new ids, names unique in any case,
// the delete refused while vendors (suspended ones too) use the type, and the
// printed list.
#include "payables/VendorTypeMaster.h"
#include "payables_fixture.h"
#include "report/engine/ReportGenerator.h"
#include "shell/masters/MasterListReport.h"
#include "shell/masters/MasterRules.h"

namespace vorlix::payables {
namespace {

using shell::MasterRules;
using test::PayablesTest;

// Runs vendor types through the generic MasterRules, configured by vendorTypeMaster(), and reads
// the results back with SQL so that stored rows are compared and not the table object used for
// saving.
class VendorTypes : public PayablesTest {
  protected:
    QString saveNew(const QString& name) {
        engine::Table t(db(), "VendType");
        t.open();
        t.insert();
        t.fieldByName("TypeName").setValue(name);
        // Just the name was set above, so the VendorTypeID that idOf finds later was assigned by
        // save itself.
        const auto problem = MasterRules(db(), vendorTypeMaster()).save(t);
        return problem ? problem->message : QString();
    }
    qint64 idOf(const QString& name) {
        engine::Query q(db());
        q.sql = QStringList{"SELECT VendorTypeID FROM VendType", "WHERE TypeName = :Name"};
        q.setParam("Name", name);
        q.open();
        return q.field(0).asInteger();
    }
};

TEST_P(VendorTypes, IdsFollowTheHighestAndNamesAreUniqueInAnyCase) {
    EXPECT_EQ(saveNew("Office"), "");
    EXPECT_EQ(idOf("Office"), 1);
    addType(2, "Parts");
    // Leaves a gap after 2, so the next id shows the rule: highest 5 + 1 = 6, not 3.
    addType(5, "Services");
    EXPECT_EQ(saveNew("Freight"), "");
    EXPECT_EQ(idOf("Freight"), 6);
    EXPECT_EQ(saveNew("OFFICE"), "Type Name must be unique");
    // Office, Parts, Services and Freight; the refused OFFICE added nothing.
    EXPECT_EQ(count("SELECT COUNT(*) FROM VendType"), 4);
}

TEST_P(VendorTypes, TypeOfASuspendedVendorIsNotDeletedEvenWhenTheLookupCopyIsStale) {
    addType(1, "Office");
    addType(2, "Parts");
    shell::TdmLookUps::ensureOpen(lookUps.tblVendor);  // read before the vendor exists
    // Type 1, suspended. The lookup table was opened before this row existed, so a check relying
    // on that copy would miss the vendor and allow the delete.
    addVendor(10000, "1001", "Quiet Supplies", 1, true);
    const MasterRules rules(db(), vendorTypeMaster());
    // An ASSERT, because the next check dereferences the optional.
    ASSERT_EQ(rules.deleteRefusal(1).value_or(""), "Vendor(s) exist for this vendor type");
    EXPECT_EQ(MasterRules::refusalText("Office", *rules.deleteRefusal(1)),
              "Unable to delete 'Office'...\nVendor(s) exist for this vendor type");
    EXPECT_FALSE(rules.deleteRefusal(2));
}

TEST_P(VendorTypes, ReportListsTheNamesInOrder) {
    addType(1, "Services");
    // Lower case on purpose: a plain character-code sort would put it after Parts and Services.
    // The ids run in a different order from the names, so sorting by id would fail too.
    addType(2, "office");
    addType(3, "Parts");
    shell::TrptMasterList report(db(), vendorTypeMaster(), true);
    report::ReportGenerator generator(report);
    generator.run();
    // With a single page, the text of page 0 holds the whole list for the position checks below.
    ASSERT_EQ(generator.document().pageCount(), 1);
    const QString page = generator.document().pageText(0);
    EXPECT_TRUE(page.contains("Vendor Types"));
    EXPECT_LT(page.indexOf("office"), page.indexOf("Parts"));
    EXPECT_LT(page.indexOf("Parts"), page.indexOf("Services"));
}

VORLIX_BOTH_BACKENDS(VendorTypes);

}  // namespace
}  // namespace vorlix::payables

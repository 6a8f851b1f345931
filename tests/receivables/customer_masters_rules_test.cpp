// Salesmen and customer types: first ids, names (a salesman's pair of names,
// compared without case, either half alone allowed), the delete refusals, the
// salesmen report's order; the contact's save rule.
#include "engine/Table.h"
#include "receivables/ReceivablesMasters.h"
#include "shell/masters/ContactRules.h"
#include "receivables_fixture.h"
#include "report/ReportGenerator.h"
#include "shell/masters/MasterListReport.h"
#include "shell/masters/MasterRules.h"

namespace vorlix::receivables {
namespace {

using shell::MasterRules;
using test::ReceivablesTest;

// The helpers each open their own table, put one new record into insert, fill it and hand it to
// the save rule, returning the refusal's message or an empty string. Salesmen and types share
// MasterRules and differ by the description passed in; contacts have a rule of their own. The
// helpers set no master id, so the ids the tests look for come from the save.
class CustomerMastersRulesTest : public ReceivablesTest {
  protected:
    // The problem's message of saving a new salesman; empty when saved.
    QString saveSalesman(const QString& first, const QString& last) {
        engine::Table t(db(), "Salesman");
        t.open();
        t.insert();
        t.fieldByName("FirstName").setValue(first);
        t.fieldByName("LastName").setValue(last);
        const auto problem = MasterRules(db(), salesmanMaster()).save(t);
        // The save posts the record itself, which leaves the table in Browse. A refusal must leave
        // it in Insert, so that what was typed can be corrected and saved again.
        EXPECT_EQ(t.state(), problem ? engine::DatasetState::Insert : engine::DatasetState::Browse);
        if (problem) {
            EXPECT_EQ(problem->field, "FirstName");  // the first name edit takes the focus
        }
        return problem ? problem->message : QString();
    }
    QString saveType(const QString& name) {
        engine::Table t(db(), "CusType");
        t.open();
        t.insert();
        t.fieldByName("TypeName").setValue(name);
        const auto problem = MasterRules(db(), customerTypeMaster()).save(t);
        return problem ? problem->message : QString();
    }
    QString saveContact(const QString& first, const QString& last) {
        engine::Table t(db(), "CContact");
        t.open();
        t.insert();
        // Customer 1 comes from the base fixture, so the contact has an owner.
        t.fieldByName("CustomerID").setValue(1);
        t.fieldByName("FirstName").setValue(first);
        t.fieldByName("LastName").setValue(last);
        // The contact rule gives back a plain message without the field concerned, unlike the
        // master rules.
        const auto problem = shell::saveContact(t);
        return problem ? *problem : QString();
    }
};

// The accepted pairs are Ann, Ann Smith, a lone last name Ann and Ann Jones, which makes four
// rows. The check compares both halves together: "ANN" with no last name repeats the first pair,
// but "Ann" as a last name does not.
TEST_P(CustomerMastersRulesTest, SalesmanNames) {
    EXPECT_EQ(saveSalesman("", ""), "Field 'Salesman Name' must have a value");
    EXPECT_EQ(saveSalesman("Ann", ""), "");
    EXPECT_EQ(saveSalesman("Ann", "Smith"), "");
    EXPECT_EQ(saveSalesman("ann", "SMITH"), "Salesman Name must be unique");
    EXPECT_EQ(saveSalesman("ANN", ""), "Salesman Name must be unique");
    EXPECT_EQ(saveSalesman("", "Ann"), "");  // a last name alone is another pair
    EXPECT_EQ(saveSalesman("Ann", "Jones"), "");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Salesman"), 4);
    // The first id in an empty table is 1. The order of saving then gives id 1 to "Ann" and id 2
    // to "Ann Smith", on which the two lookups below rely.
    EXPECT_EQ(count("SELECT MIN(SalesmanID) FROM Salesman"), 1);
    engine::Table t(db(), "Salesman");
    t.open();
    ASSERT_TRUE(t.locate({"SalesmanID"}, {1}));
    // With one half empty the name is the other half alone, with no blank left at its end.
    EXPECT_EQ(shell::masterName(salesmanMaster(), t), "Ann");
    ASSERT_TRUE(t.locate({"SalesmanID"}, {2}));
    EXPECT_EQ(shell::masterName(salesmanMaster(), t), "Ann Smith");
}

TEST_P(CustomerMastersRulesTest, CustomerTypeNames) {
    EXPECT_EQ(saveType(""), "Field 'Type Name' must have a value");
    EXPECT_EQ(saveType("Retail"), "");
    EXPECT_EQ(count("SELECT CustomerTypeID FROM CusType"), 1);
    // The comparison ignores case, so "RETAIL" repeats "Retail".
    EXPECT_EQ(saveType("RETAIL"), "Type Name must be unique");
    EXPECT_EQ(saveType("agents"), "");
    shell::TrptMasterList report(db(), customerTypeMaster(), true);
    report::ReportGenerator generator(report);
    generator.run();
    const QString page = generator.document().pageText(0);
    EXPECT_TRUE(page.contains("Customer Types"));
    // In plain character order the capital R would come before the small a, so this order shows
    // that the report sorts without regard to case.
    EXPECT_LT(page.indexOf("agents"), page.indexOf("Retail"));  // by name, whatever the case
}

// Each master is checked twice with the same rules object: first while no customer refers to
// record 1, then after the customers have been pointed at it. The answer changes, so it is looked
// up at each call and not kept from the first.
TEST_P(CustomerMastersRulesTest, DeleteIsRefusedWhileACustomerUsesTheRecord) {
    insert("Salesman", {{"SalesmanID", 1}, {"FirstName", "Ann"}});
    insert("CusType", {{"CustomerTypeID", 1}, {"TypeName", "Retail"}});
    const std::pair<const shell::MasterDescription*, const char*> cases[] = {
        {&salesmanMaster(), "Customer(s) exist for this salesman"},
        {&customerTypeMaster(), "Customer(s) exist for this customer type"},
    };
    for (const auto& [master, reason] : cases) {
        const MasterRules rules(db(), *master);
        EXPECT_EQ(rules.deleteRefusal(1), std::nullopt);
        engine::Query use(db());
        // The link field has the same name in Customer as in the master's own table, so idField
        // serves for both.
        use.setSql("UPDATE Customer SET " + master->idField + " = 1");
        use.execSql();
        EXPECT_EQ(rules.deleteRefusal(1), QString(reason));
    }
}

// Adam has a first name alone and Zeta a last name alone; both must find their place among the
// full names instead of being grouped apart as blanks.
TEST_P(CustomerMastersRulesTest, SalesmenReportSortsAOneNameSalesmanByThatName) {
    insert("Salesman", {{"SalesmanID", 1}, {"FirstName", "Carl"}, {"LastName", "Brown"}, {"Notes", "north\nsouth"}});
    insert("Salesman", {{"SalesmanID", 2}, {"FirstName", "Adam"}});
    insert("Salesman", {{"SalesmanID", 3}, {"LastName", "Zeta"}});
    shell::TrptMasterList report(db(), salesmanMaster(), true);
    report::ReportGenerator generator(report);
    generator.run();
    const QString page = generator.document().pageText(0);
    // "south" is the second line of Carl Brown's notes: a note with a line break is printed past
    // its first line.
    for (const char* text : {"Salesmen", "Name", "Job Title", "Phone", "Ext.", "Notes", "south"})
        EXPECT_TRUE(page.contains(text)) << text;
    EXPECT_LT(page.indexOf("Adam"), page.indexOf("Carl Brown"));
    EXPECT_LT(page.indexOf("Carl Brown"), page.indexOf("Zeta"));
}

// Contacts need at least one half of the name, but the same pair may be saved twice for one
// customer. The three accepted saves therefore make three rows.
TEST_P(CustomerMastersRulesTest, ContactNeedsANameAndMayShareIt) {
    EXPECT_EQ(saveContact("", ""), "Field 'Contact Name' must have a value");
    EXPECT_EQ(saveContact("Ann", "Smith"), "");
    EXPECT_EQ(saveContact("Ann", "Smith"), "");
    EXPECT_EQ(saveContact("", "Smith"), "");
    EXPECT_EQ(count("SELECT COUNT(*) FROM CContact WHERE CustomerID = 1"), 3);
}

// On a server another workstation can take the id between the read of the
// largest id and the post: the save takes the next id rather than calling the
// name a duplicate.
class CustomerMastersOnServer : public CustomerMastersRulesTest {};

// Both tables start empty, so the save first settles on id 1. Just before it posts, the second
// workstation stores its own record under id 1, and the save has to try again and end with 2. It
// runs for salesmen and for taxes, since both go through the same rules.
TEST_P(CustomerMastersOnServer, IdSavedMeanwhileByAnotherWorkstationIsSkipped) {
    engine::Database& workstation2 = company.server().openAnother();
    for (const shell::MasterDescription* master : {&salesmanMaster(), &taxMaster()}) {
        engine::Table mine(db(), master->table);
        mine.open();
        mine.insert();
        const bool tax = master == &taxMaster();
        // A first name is enough to save a salesman, while the tax is given its names, code, rate
        // and account.
        for (const auto& [field, value] : tax ? std::vector<std::pair<QString, QVariant>>{{"TaxName", "GST"},
                                                                                        {"TaxCode", "G"},
                                                                                        {"TaxDescription", "GST"},
                                                                                        {"Rate", 5.0},
                                                                                        {"TaxGLAccountID", 1}}
                                              : std::vector<std::pair<QString, QVariant>>{{"FirstName", "Ann"}})
            mine.fieldByName(field).setValue(value);
        bool first = true;
        mine.beforePost = [&](engine::Dataset&) {
            // The hook also runs before the second attempt. The exchange lets it act on the first
            // call alone; otherwise it would try to store id 1 a second time.
            if (!std::exchange(first, false))
                return;
            engine::Table theirs(workstation2, master->table);
            theirs.open();
            // The values go in by field position, with the id first. The names differ from those
            // in "mine", so the clash is over the id and not over the name.
            theirs.appendRecord(tax ? QVariantList{1, "PST", 8.0, "P", "PST", 1} : QVariantList{1, "Brown", "Bob"});
        };
        EXPECT_EQ(MasterRules(db(), *master).save(mine), std::nullopt) << master->table.toStdString();
        // The table still stands on the saved record, whose id field holds the number finally
        // taken.
        EXPECT_EQ(mine.fieldByName(master->idField).asInteger(), 2);
    }
}

VORLIX_BOTH_BACKENDS(CustomerMastersRulesTest);
// The derived fixture gives this test a suite of its own, so that it can run on PostgreSQL alone
// while the tests of its base run on both backends.
INSTANTIATE_TEST_SUITE_P(Server, CustomerMastersOnServer, ::testing::Values(engine::Backend::PostgreSQL),
                         test::backendName);

}  // namespace
}  // namespace vorlix::receivables

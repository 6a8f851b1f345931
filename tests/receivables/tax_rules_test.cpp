// The tax's rules: the first id, the required fields in their order, the
// unique name, a shared code, an account gone meanwhile and the delete
// refusals, the company's default taxes among them; the printed list.
#include "receivables/ReceivablesMasters.h"
#include "receivables_fixture.h"
#include "report/engine/ReportGenerator.h"
#include "shell/masters/MasterListReport.h"
#include "shell/masters/MasterRules.h"

namespace vorlix::receivables {
namespace {

using shell::MasterRules;
using test::ReceivablesTest;

// The problem of a save as (field, message); empty when saved.
using Outcome = std::pair<QString, QString>;

// Variants, so that a field can be left without any value as well as empty or zero.
struct TaxValues {
    QVariant name, code, description, rate, account;
};

class TaxRulesTest : public ReceivablesTest {
  protected:
    // Enters a new tax as the master form would and reports how the save ended. Each call opens
    // its own table, so a refused record is dropped with it and cannot disturb the next call.
    Outcome saveNew(const TaxValues& v) {
        engine::Table t(db(), "Tax");
        t.open();
        t.insert();
        t.fieldByName("TaxName").setValue(v.name);
        t.fieldByName("TaxCode").setValue(v.code);
        t.fieldByName("TaxDescription").setValue(v.description);
        t.fieldByName("Rate").setValue(v.rate);
        t.fieldByName("TaxGLAccountID").setValue(v.account);
        const auto problem = MasterRules(db(), taxMaster()).save(t);
        // A refused save must leave the record in Insert state, with its values still there to be
        // corrected; only a successful one returns to Browse.
        EXPECT_EQ(t.state(), problem ? engine::DatasetState::Insert : engine::DatasetState::Browse);
        return problem ? Outcome(problem->field, problem->message) : Outcome();
    }
    // The ids are given out by the save, so the tests look them up by name.
    qint64 idOf(const QString& name) {
        return count("SELECT TaxID FROM Tax WHERE TaxName = '" + name + "'");
    }
};

TEST_P(TaxRulesTest, SaveChecksFieldsInOrder) {
    struct Case {
        TaxValues values;
        QString field, message;
    };
    // Each case fills in one field more than the one before, so the message names the first field
    // still missing. Account 0 counts as no value, whereas 9 is a value but matches no account,
    // which gives a different message.
    const Case cases[] = {
        {{"", "", "", QVariant(), QVariant()}, "TaxName", "Field 'Tax Name' must have a value"},
        {{"GST", "", "", QVariant(), QVariant()}, "TaxCode", "Field 'Code' must have a value"},
        {{"GST", "G", "", QVariant(), QVariant()}, "TaxDescription", "Field 'Description' must have a value"},
        {{"GST", "G", "GST", QVariant(), QVariant()}, "Rate", "Field 'Rate' must have a value"},
        {{"GST", "G", "GST", 5.0, 0}, "TaxGLAccountID", "Field 'GL Account' must have a value"},
        {{"GST", "G", "GST", 5.0, 9}, "TaxGLAccountID", "GL Account no longer exists"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(saveNew(c.values), Outcome(c.field, c.message)) << c.message.toStdString();
    // None of the refused saves may have left a row behind.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Tax"), 0);
}

TEST_P(TaxRulesTest, FirstIdIsOneNamesAreUniqueWithoutCaseAndCodesMayRepeat) {
    EXPECT_EQ(saveNew({"GST", "G", "GST", 5.0, 1}), Outcome());
    EXPECT_EQ(idOf("GST"), 1);
    // The comparison ignores case, so "gst" clashes with "GST". The refused save uses up no id,
    // and the next tax gets 2.
    EXPECT_EQ(saveNew({"gst", "G", "GST", 5.0, 1}), Outcome("TaxName", "Tax Name must be unique"));
    // The code G is taken already and is accepted again; only the name has to be unique.
    EXPECT_EQ(saveNew({"GST Quebec", "G", "GST", 5.0, 2}), Outcome());
    EXPECT_EQ(idOf("GST Quebec"), 2);
    // An id freed at the top is taken again.
    engine::Query del(db());
    // Deletes the highest id directly, past the rules. The next save must follow the ids now in
    // the table and give out 2 again, not 3.
    del.setSql("DELETE FROM Tax WHERE TaxID = 2");
    del.execSql();
    EXPECT_EQ(saveNew({"PST", "P", "PST", 8.0, 2}), Outcome());
    EXPECT_EQ(idOf("PST"), 2);
}

TEST_P(TaxRulesTest, DeleteIsRefusedByCustomersInvoicesAndCompanyDefaults) {
    addTax(1, "PST", "P");
    const MasterRules rules(db(), taxMaster());
    // Nothing uses the tax yet, so a refusal in the loop can only come from the use made there.
    EXPECT_EQ(rules.deleteRefusal(1), std::nullopt);
    struct Use {
        QString table, field;
        QString reason;
    };
    // Both tax fields of each table are tried, since a check that looked at the first alone would
    // let a tax in use as the second be deleted.
    const Use uses[] = {
        {"Company", "DfltTax1ID", "Tax is a default tax of the company"},
        {"Company", "DfltTax2ID", "Tax is a default tax of the company"},
        {"ARInv", "Tax1ID", "Invoice(s) exist for this tax"},
        {"ARInv", "Tax2ID", "Invoice(s) exist for this tax"},
        {"Customer", "Tax1ID", "Customer(s) exist for this tax"},
        {"Customer", "Tax2ID", "Customer(s) exist for this tax"},
    };
    for (const Use& use : uses) {  // each use alone
        // The field name is passed as a pointer into a temporary byte array, which lives until the
        // end of the full insert statement and no longer; keeping the pointer in a variable would
        // leave it dangling.
        if (use.table == "Company")
            insert("Company", {{"CompanyName", "Vorlix"}, {use.field.toUtf8().constData(), 1}});
        else if (use.table == "ARInv")
            insert("ARInv", {{"ARInvoiceID", 1}, {"InvoiceNo", "1"}, {"CustomerID", 1}, {"Posted", true},
                             {use.field.toUtf8().constData(), 1}});
        else {
            engine::Query set(db());
            // There is no WHERE, so the tax goes to the customers the fixture has already created;
            // no row is added.
            set.setSql("UPDATE Customer SET " + use.field + " = 1");
            set.execSql();
        }
        EXPECT_EQ(rules.deleteRefusal(1), use.reason) << use.field.toStdString();
        // Each use is taken back before the next, or its reason could be reported in place of the
        // one being tested. Customers are kept and only lose the tax, while the rows of the other
        // tables are deleted.
        engine::Query undo(db());
        undo.setSql(use.table == "Customer" ? "UPDATE Customer SET " + use.field + " = NULL"
                                            : "DELETE FROM " + use.table);
        undo.execSql();
    }
    // The text has two lines: the head with the tax's name filled in, then the reason as the rules
    // returned it.
    EXPECT_EQ(MasterRules::refusalText("PST", "Customer(s) exist for this tax", taxMaster().refusalHead),
              "Unable to delete tax 'PST'...\nCustomer(s) exist for this tax");
}

TEST_P(TaxRulesTest, ReportListsTaxesByNameWithRateRightAndCodeCentred) {
    // PST is added first and has the lower id, so finding GST above it on the page shows that the
    // list is sorted by name.
    addTax(1, "PST", "P");
    addTax(2, "GST", "G");
    shell::TrptMasterList report(db(), taxMaster(), true);
    report::ReportGenerator generator(report);
    generator.run();
    ASSERT_EQ(generator.document().pageCount(), 1);
    const QString page = generator.document().pageText(0);
    for (const char* text : {"Taxes", "Name", "Rate", "Code", "Description", "Page 1"})
        EXPECT_TRUE(page.contains(text)) << text;
    EXPECT_LT(page.indexOf("GST"), page.indexOf("PST"));
    const auto& detail = report.detail;
    // The elements stand in column order, Name, Rate, Code and Description, so 1 is the rate and 2
    // the code. The size is asserted first because the indexing below depends on it.
    ASSERT_EQ(detail.elements().size(), 4u);
    // Alignment is a set of flags that may also hold a vertical part, so a single bit is tested
    // instead of the whole value.
    EXPECT_TRUE(detail.elements()[1]->alignment & Qt::AlignRight);
    EXPECT_TRUE(detail.elements()[2]->alignment & Qt::AlignHCenter);
}

VORLIX_BOTH_BACKENDS(TaxRulesTest);

}  // namespace
}  // namespace vorlix::receivables

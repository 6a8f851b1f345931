// The printed AP payment list and the list table it shares with the window:
// the list's filter and order, the reference of an unprinted cheque, the
// period of a void cheque and the total.
#include "../payments/appayment_fixture.h"

#include "payables/paymentlist/APChequeListFields.h"
#include "payables/paymentlist/APChequesListRules.h"
#include "payables/paymentlist/APChequesReport.h"
#include "report/engine/ReportGenerator.h"

namespace vorlix::payables {
namespace {

// The three payments differ in what the list must handle: a reconciled cheque, one without a
// reference, and a void one without date or amount.
class APChequesReportTest : public test::APPaymentTest {
  protected:
    APChequesReportTest() {
        addPayment(1, 1, 1234.5, QDate(2021, 3, 15), 2, "1001");
        addPayment(2, 2, 20, QDate(2021, 3, 16), 2, "");
        addPayment(3, 1, 0, {}, 2, "1003", true);
        engine::Query q(db());
        // Makes the reference a true NULL, whatever was stored for the empty text.
        q.setSql("UPDATE APCheq SET ChequeNo = NULL WHERE ChequeID = 2");
        q.execSql();
        q.setSql("UPDATE APCheq SET Reconciled = true WHERE ChequeID = 1");
        q.execSql();
        vendors.open();
    }
    // Opened in the constructor because the list table reads vendor texts through it. It must stay
    // open as long as a prepared list is in use.
    engine::Table vendors{db(), "Vendor"};
};

TEST_P(APChequesReportTest, ListTextsAndThePrintedListUnderTheListsFilter) {
    engine::Table list(db(), "APCheq");
    prepareAPChequeListTable(list, vendors, false);
    list.open();
    list.locate({"ChequeID"}, {2});
    EXPECT_EQ(list.fieldByName("ChequeNo").text(), "Not Printed");
    list.locate({"ChequeID"}, {3});
    // A void cheque has no date, so its period is empty. The printed page shows a lone "/" in that
    // place.
    EXPECT_EQ(list.fieldByName("Periodppyyyy").asString(), "");
    // The table is closed before the filter is set and opened again with it, so the report runs
    // over the Outstanding rows.
    list.close();

    list.setFilter(apChequesFilterText({}, false, true));
    list.setFiltered(true);
    list.open();
    TrptAPCheques report(list, false, true);
    EXPECT_EQ(report.title, "AP Payments (Outstanding)");
    report::ReportGenerator generator(report);
    generator.run();
    const QString page = generator.document().pageText(0);
    EXPECT_FALSE(page.contains("1001")) << page.toStdString();  // reconciled
    EXPECT_TRUE(page.contains("Not Printed"));
    EXPECT_TRUE(page.contains("1003 | 0.00 | V1 | Alpha | / | No | No")) << page.toStdString();
    // The total covers the filtered rows alone: 20.00 + 0.00, without the 1234.50 of the
    // reconciled payment.
    EXPECT_TRUE(page.contains("Report Total: | 20.00")) << page.toStdString();
}

VORLIX_BOTH_BACKENDS(APChequesReportTest);

}  // namespace
}  // namespace vorlix::payables

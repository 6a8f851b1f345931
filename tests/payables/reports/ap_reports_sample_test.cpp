// The AP reports over the sample company on both backends: every report's
// query runs, and the register leaves out the sample's tax remittances.
#include "../payables_fixture.h"

#include "engine/Query.h"
#include "payables/reports/APReportSelection.h"
#include "payables/reports/PurchaseInvoiceRegisterReport.h"
#include "payables/reports/APReportsForm.h"
#include "report/engine/Report.h"
#include "sample/SampleCompany.h"
#include "shell/services/RangeDateEdit.h"

#include <QListWidget>

namespace vorlix::payables {
namespace {

// Fills a company with the sample data as of a fixed day and compares the purchase register with
// counts taken straight from APInv. The same test then lets the wizard prepare its six reports in
// turn, which shows that their queries are accepted by the backend in use.
class APReportsSample : public test::LookUpsCompanyTest {
  protected:
    APReportsSample() { sample::SampleCompany(db(), "Spain").CreateSampleData(QDate(2026, 1, 15)); }
    qint64 count(const QString& sql) {
        engine::Query q(db());
        q.setSql(sql);
        q.open();
        return q.field(0).asInteger();
    }
};

TEST_P(APReportsSample, EveryReportRunsAndTheRegisterLeavesOutTheRemittances) {
    const qint64 remittances = count(
        "SELECT COUNT(*) FROM APInv WHERE Posted = true AND UPPER(Description) LIKE '%DECLARACION DE IMPUESTOS%'");
    // The exact number matters: were it 0, the subtraction below would prove nothing about the
    // rows left out.
    EXPECT_EQ(remittances, 2);
    TrptPurchaseInvoiceRegister rpt(db());
    // Empty inputs leave just the register's own fixed conditions, so its row count can be set
    // against the table.
    rpt.select({});
    rpt.qryAPInv.open();
    EXPECT_EQ(rpt.qryAPInv.recordCount(), count("SELECT COUNT(*) FROM APInv WHERE Posted = true") - remittances);

    TfrmAPReports wizard;
    // The wizard is never shown here, so the as-of date is set by hand before the reports are
    // prepared.
    wizard.editAsOfDate->setDate(QDate(2026, 1, 15));
    for (int number = 0; number < 6; ++number) {
        wizard.lboReports->setCurrentRow(number);
        EXPECT_NO_THROW(wizard.prepareReport()) << number;
    }
}

VORLIX_BOTH_BACKENDS(APReportsSample);

}  // namespace
}  // namespace vorlix::payables

// The printed JV list: the same rows as the list window, in its order and
// under its filter, and a page even when nothing is listed.
#include "../jv_list_fixture.h"

#include "ledger/vouchers/list/JVsFilterForm.h"
#include "ledger/vouchers/list/JVsForm.h"
#include "ledger/vouchers/list/JVsReport.h"
#include "report/output/PreviewForm.h"
#include "report/engine/ReportGenerator.h"

#include <QApplication>
#include <QComboBox>

namespace vorlix::ledger {
namespace {

using test::JVListFixture;

// Prints the JV list without a printer: a report is built on the list window's own table, run
// through the generator, and read back as the text of its first page. Because report and window
// share one table, sorting or filtering the list shows up in the next printout. The vouchers are
// added before the window is created, so it opens with all four.
class JVListReport : public ::testing::Test, public JVListFixture {
  protected:
    void SetUp() override {
        addVoucher({1, 2024, 12, 1001, "AP", "Chq", {2024, 12, 3}, "Vendor payment", 40, true});
        addVoucher({2, 2024, 11, 1001, "GL", "JV", {2024, 11, 30}, "Depreciation", 1275.5});
        addVoucher({3, 2024, 11, 1002, "GL", "JV", {2024, 11, 2}, "Accrual", -20});
        addVoucher({4, 2024, 10, 1001, "AP", "Inv", {2024, 10, 1}, "Vendor invoice", 60});
        list = std::make_unique<TfrmJVs>();
    }
    // The detail lines of the report on the list as it stands.
    QStringList printedRows() {
        TrptJVs rpt(list->tblJV, false);
        // A fixed print time keeps the printed-at line predictable; the order test looks for it as
        // text.
        report::ReportGenerator generator(rpt, QDateTime(QDate(2025, 1, 15), QTime(9, 30)));
        generator.run();
        text = generator.document().pageText(0);
        QStringList rows;
        // Detail lines are told apart by their period, as in 12/2024 followed by a bar; the
        // headings and the printed-at line have none. A voucher from another year would be missed
        // here.
        for (const QString& line : text.split('\n'))
            if (line.contains("/2024 | "))
                rows << line;
        return rows;
    }

    std::unique_ptr<TfrmJVs> list;
    QString text;
};

TEST_F(JVListReport, PrintsTheRowsInTheListOrder) {
    EXPECT_EQ(printedRows(),
              (QStringList{"12/2024 | 1001 | AP Pmt | 03 Dec 24 | Vendor payment | 40.00 | Yes",
                           "11/2024 | 1002 | GL JV | 02 Nov 24 | Accrual | (20.00) | No",
                           "11/2024 | 1001 | GL JV | 30 Nov 24 | Depreciation | 1,275.50 | No",
                           "10/2024 | 1001 | AP Inv | 01 Oct 24 | Vendor invoice | 60.00 | No"}));
    for (const char* expected :
         {"Journal Vouchers", "Period | Asiento | Source | Date | Description | Amount | Posted",
          "Printed at 15 Jan 2025 09:30:00 | Page 1"})
        EXPECT_TRUE(text.contains(expected)) << expected << "\n" << text.toStdString();

    // Sorting by description runs upwards, A to Z, where the period order above is newest first.
    list->sortBy(TfrmJVs::DescriptionOrder);
    const QStringList byDescription = printedRows();
    ASSERT_EQ(byDescription.size(), 4);
    EXPECT_TRUE(byDescription[0].contains("Accrual"));
    EXPECT_TRUE(byDescription[3].contains("Vendor payment"));
}

TEST_F(JVListReport, PrintsOnlyTheFilteredRows) {
    // The handler must be in place first, because the filter click below opens the dialog and goes
    // on only once it is closed.
    company.dialogs().modal(QDialog::Accepted, [](QDialog& d) {
        auto& filter = static_cast<TfrmJVsFilter&>(d);
        filter.cboSource->setCurrentIndex(0);  // AP invoices
        filter.btnOKClick();
    });
    list->mnuFilterClick();
    ASSERT_TRUE(list->tblJV.filtered());
    EXPECT_EQ(printedRows(),
              QStringList{"10/2024 | 1001 | AP Inv | 01 Oct 24 | Vendor invoice | 60.00 | No"});

    list->imgFilterOffClick();
    EXPECT_EQ(printedRows().size(), 4);
}

TEST_F(JVListReport, PrintListPreviewsEvenAnEmptyList) {
    list->tblJV.setFilter("(JVNumber = 9999)");
    list->tblJV.setFiltered(true);
    EXPECT_TRUE(printedRows().isEmpty());
    EXPECT_TRUE(text.contains("Period | Asiento | Source")) << text.toStdString();

    list->mnuPrintClick();
    report::TfrmPreview* preview = nullptr;
    // Only a visible preview counts, since other top-level windows may be around.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<report::TfrmPreview*>(w); p != nullptr && p->isVisible())
            preview = p;
    ASSERT_NE(preview, nullptr);
    EXPECT_NE(dynamic_cast<TrptJVs*>(preview->QuickReport()), nullptr);
    // Closed while the list still exists, since the report reads the list's table.
    preview->close();
    QApplication::processEvents();
}

}  // namespace
}  // namespace vorlix::ledger

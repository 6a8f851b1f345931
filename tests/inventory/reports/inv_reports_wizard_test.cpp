// The inventory reports wizard offscreen: its default period, the option rows
// each report offers, the period and year edits, Escape, and what Preview
// hands to the report.
#include "inv_reports_fixture.h"

#include "inventory/reports/InvReportsForm.h"
#include "inventory/reports/PerpetualReport.h"
#include "report/engine/ReportLabel.h"
#include "support/company/MouseClicks.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace vorlix::inventory {
namespace {

// Drives the real wizard form through its widgets and inspects the report it would preview. Each
// test opens the form with a fixed date, picks a report by its row in the list, sets the options
// and presses Next, whose second press hands the finished report to a hook that stores it here
// instead of showing a window. Checks on typed values hang on focus changes, so the helpers move
// the focus and let Qt process its events before a test looks at the result.
class InvReportsWizard : public test::InvReportsTest {
  protected:
    void SetUp() override {
        addType(5, "Parts");
        addType(6, "Tools");
        addSubtype(7, "Bolts", 5);
        addSubtype(9, "Saws", 6);
        addWarehouse(2, "North");
        addWarehouse(3, "South");
    }
    void setYearEndMonth(int month) {
        engine::Table& record = company.context().tblCompany();
        record.edit();
        record.fieldByName("YearEndMonth").setValue(month);
        record.post();
    }
    void open(const QDate& today = QDate(2024, 5, 10)) {
        wizard = std::make_unique<TfrmInvReports>();
        // Set before show(), so that the default period comes from the test's date and not from
        // the clock. The date is captured by value because the hook outlives this call.
        wizard->today = [today] { return today; };
        wizard->preview = [this](std::unique_ptr<TrptInventory> report) { previewed = std::move(report); };
        wizard->show();
        // Qt reports a focus widget only for an active window, and many checks below ask for it.
        wizard->activateWindow();
        QApplication::processEvents();
    }
    void chooseReport(int number) {
        wizard->lboReports->setCurrentRow(number);
        wizard->btnNextClick();
        QApplication::processEvents();
    }
    static void choose(QComboBox* combo, const QString& name) {
        combo->setCurrentIndex(combo->findText(name));
        // Qt emits activated only when a user picks an entry, not on setCurrentIndex, so the
        // signal is sent by hand.
        Q_EMIT combo->activated(combo->currentIndex());
    }
    // Types into an edit and leaves it for the list of warehouses.
    void typeAndLeave(QLineEdit* edit, const QString& text) {
        // The edit must hold the focus first, or there would be no leaving it and no check. The
        // options page must be open on a report that offers the warehouse, since a hidden combo
        // cannot take the focus.
        edit->setFocus();
        QApplication::processEvents();
        edit->setText(text);
        wizard->cboWarehouse->setFocus();
        QApplication::processEvents();
    }

    std::unique_ptr<TfrmInvReports> wizard;
    // Owns the report of the latest preview; the next preview destroys it, and with it the target
    // of any pointer a test took from it.
    std::unique_ptr<TrptInventory> previewed;
};

TEST_P(InvReportsWizard, DefaultPeriodIsTheFiscalPeriodOfToday) {
    struct Case {
        int yearEndMonth;
        QDate today;
        int period, year;
    };
    // A fiscal year bears the number of the calendar year it ends in: with a year end in March, 2
    // April 2024 is period 1 of 2025 and 31 March is still period 12 of 2024. A month of 0 leaves
    // the calendar year.
    const Case cases[] = {{3, QDate(2024, 4, 2), 1, 2025}, {3, QDate(2024, 3, 31), 12, 2024},
                          {0, QDate(2024, 7, 15), 7, 2024}, {6, QDate(2024, 7, 1), 1, 2025}};
    for (const Case& c : cases) {
        setYearEndMonth(c.yearEndMonth);
        open(c.today);
        EXPECT_EQ(wizard->GLPeriod(), c.period) << c.today.toString().toStdString();
        EXPECT_EQ(wizard->GLYear(), c.year);
        EXPECT_EQ(wizard->editGLYear->text(), QString::number(c.year));
    }
}

TEST_P(InvReportsWizard, OptionsPageShowsTheOfferedRowsAndFocusesTheFirst) {
    open();
    EXPECT_FALSE(wizard->btnBack->isEnabled());
    chooseReport(11);  // Perpetual by Type /Item /Warehouse: the period only
    EXPECT_EQ(wizard->lblReportTitle->text(), "Perpetual by Type /Item /Warehouse");
    EXPECT_EQ(wizard->btnNext->text(), "&Preview");
    EXPECT_TRUE(wizard->editGLPeriod->isVisible());
    EXPECT_FALSE(wizard->cboWarehouse->isVisible());
    EXPECT_FALSE(wizard->cboItemType->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), wizard->editGLPeriod);
    wizard->btnBackClick();
    EXPECT_EQ(wizard->btnNext->text(), "&Next >");
    chooseReport(4);  // no options at all
    EXPECT_FALSE(wizard->editGLPeriod->isVisible());
    // With no option row to focus, the button takes the focus, so the keyboard still has a place
    // to go on from.
    EXPECT_EQ(QApplication::focusWidget(), wizard->btnNext);
    wizard->btnBackClick();
    chooseReport(1);
    EXPECT_FALSE(wizard->cboWarehouse->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), wizard->cboItemType);
}

TEST_P(InvReportsWizard, TypedYearsAndPeriodsAreCheckedOnLeavingTheEdit) {
    open();
    chooseReport(8);
    struct Case {
        const char* typed;
        int year;  // 0: refused
    };
    const Case years[] = {{"24", 2024}, {"75", 1975}, {"abc", 2000}, {"100", 0}};
    for (const Case& c : years) {
        company.dialogs().clearLog();
        typeAndLeave(wizard->editGLYear, c.typed);
        if (c.year) {
            EXPECT_EQ(wizard->GLYear(), c.year) << c.typed;
            // An accepted year is written back in full, so "24" reads 2024 in the edit.
            EXPECT_EQ(wizard->editGLYear->text(), QString::number(c.year)) << c.typed;
            EXPECT_TRUE(company.dialogs().log().isEmpty()) << c.typed;
        } else {
            EXPECT_EQ(company.dialogs().lastLine(),
                      "error: Period invalid...\nEnter year as 2 digits.\nExample: for 2017 enter 17");
            // A refused entry pulls the focus back from the warehouse combo to the edit.
            EXPECT_EQ(QApplication::focusWidget(), wizard->editGLYear);
        }
    }
    for (const char* period : {"0", "13"}) {
        company.dialogs().clearLog();
        typeAndLeave(wizard->editGLPeriod, period);
        EXPECT_EQ(company.dialogs().lastLine(), "error: Period must be between 1 and 12") << period;
        EXPECT_EQ(QApplication::focusWidget(), wizard->editGLPeriod);
    }
}

TEST_P(InvReportsWizard, EscapeOverAHalfTypedPeriodClosesWithoutAMessage) {
    open();
    chooseReport(8);
    wizard->editGLPeriod->setFocus();
    QApplication::processEvents();
    wizard->editGLPeriod->setText("1");
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(wizard->editGLPeriod, &escape);
    QApplication::processEvents();
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_TRUE(company.dialogs().log().isEmpty()) << company.dialogs().lastLine().toStdString();
    // 1 would be a valid period, so the unchanged 5 shows that Escape drops the typed text instead
    // of storing it.
    EXPECT_EQ(wizard->GLPeriod(), 5);
}

TEST_P(InvReportsWizard, PreviewWritesTheOfferedFiltersAndReturnsToTheList) {
    open();
    chooseReport(0);
    choose(wizard->cboWarehouse, "North");
    choose(wizard->cboItemType, "Parts");
    EXPECT_EQ(wizard->cboItemSubtype->count(), 1);  // Parts' own subtypes
    choose(wizard->cboItemSubtype, "Bolts");
    wizard->btnNextClick();
    ASSERT_TRUE(previewed);
    // Index 2 is the filter line of reports 0, 1 and 8 alike.
    EXPECT_EQ(previewed->qryIBalance.sql[2],
              "WHERE (WarehouseID = 2) AND (ItemTypeID = 5) AND (ItemSubtypeID = 7)");
    EXPECT_EQ(previewed->lblSelection->caption, "Warehouse: North     Type: Parts     Subtype: Bolts");
    // The wizard opens the query itself before handing the report over.
    EXPECT_TRUE(previewed->qryIBalance.active());
    EXPECT_TRUE(wizard->lboReports->isVisible());

    // The warehouse stays chosen but "Value by Item /Warehouse" does not take it.
    chooseReport(1);
    wizard->btnNextClick();
    EXPECT_EQ(previewed->qryIBalance.sql[2], "WHERE (ItemTypeID = 5) AND (ItemSubtypeID = 7)");
    EXPECT_EQ(previewed->lblSelection->caption, "Type: Parts     Subtype: Bolts");
    // The wizard keeps the choice for later reports that do offer a warehouse; it is left out only
    // when the filter is built.
    EXPECT_EQ(wizard->SelectedWarehouseID(), 2);

    // A new type clears the subtype; Delete clears a combo.
    chooseReport(8);
    choose(wizard->cboItemType, "Tools");
    // Bolts belongs to Parts, so keeping it under Tools would filter for a pair that has no items.
    EXPECT_EQ(wizard->SelectedItemSubtypeID(), 0);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(wizard->cboItemType, &del);
    EXPECT_EQ(wizard->SelectedItemTypeID(), 0);
    typeAndLeave(wizard->editGLPeriod, "3");
    typeAndLeave(wizard->editGLYear, "24");
    wizard->btnNextClick();
    // The hook receives the base type; the period label and the selected year and period are
    // reached through the perpetual base class.
    auto* perpetual = dynamic_cast<TrptPerpetualBase*>(previewed.get());
    ASSERT_NE(perpetual, nullptr);
    EXPECT_EQ(perpetual->lblPeriod->caption, "Period: 03/2024");
    // Still North from the first preview, two reports earlier.
    EXPECT_EQ(perpetual->SelectedWarehouseID, 2);
    EXPECT_EQ(perpetual->SelectedYear, 2024);
    EXPECT_EQ(perpetual->SelectedPeriod, 3);
    EXPECT_EQ(previewed->qryIBalance.sql[2], "WHERE (WarehouseID = 2)");
}

TEST_P(InvReportsWizard, ButtonsClickedWithTheMouseCheckTheTypedPeriodOnce) {
    open();
    chooseReport(8);
    company.dialogs().clearLog();
    vorlix::test::typeThenClick(*wizard->editGLPeriod, "13", *wizard->btnNext);
    // Clicking Next both takes the focus from the edit and asks for the preview, yet the whole log
    // must hold a single message.
    EXPECT_EQ(company.dialogs().log(), QStringList{"error: Period must be between 1 and 12"});
    EXPECT_EQ(QApplication::focusWidget(), wizard->editGLPeriod);
    // The refusal also stops the click from going on to the preview.
    EXPECT_FALSE(previewed);

    vorlix::test::typeThenClick(*wizard->editGLPeriod, "3", *wizard->btnBack);
    EXPECT_TRUE(wizard->lboReports->isVisible());
    chooseReport(8);
    vorlix::test::typeThenClick(*wizard->editGLYear, "24", *wizard->btnNext);
    auto* perpetual = dynamic_cast<TrptPerpetualBase*>(previewed.get());
    ASSERT_NE(perpetual, nullptr);
    // The 3 was typed before going Back and must survive the return to the list and the second
    // visit to the options.
    EXPECT_EQ(perpetual->lblPeriod->caption, "Period: 03/2024");
    // The log was cleared just once, at the start, so this is still the message for 13; the valid
    // entries added none.
    EXPECT_EQ(company.dialogs().log().size(), 1);
}

VORLIX_BOTH_BACKENDS(InvReportsWizard);

}  // namespace
}  // namespace vorlix::inventory

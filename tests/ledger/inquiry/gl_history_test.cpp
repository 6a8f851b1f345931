// The GL history window: its calculated columns, the twelve orders (title
// clicks included), the row limit, the condition line written by the filter
// and the openers, the export file and the printed report.
#include "../gl_history_fixture.h"

#include "../../ui/PrintQString.h"
#include "ledger/inquiry/history/GLHistoryFilterForm.h"
#include "ledger/inquiry/history/GLHistoryForm.h"
#include "ledger/inquiry/history/GLHistoryRegistration.h"
#include "ledger/inquiry/history/GLHistoryReport.h"
#include "report/engine/ReportGenerator.h"
#include "shell/Globals.h"
#include "shell/services/LookUpsData.h"
#include "ui/controls/DBGrid.h"
#include "ui/windows/WindowRegistry.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolButton>

namespace vorlix::test {
namespace {

using ledger::GLHistorySort;
using ledger::TfrmGLHistory;
using ledger::TrptGLHistory;

// Six posted lines whose orders all differ (GLHistID 1..6): a voucher of two
// lines, a late AP payment with a quote in its text, the auto-reverse line of a
// voucher with no text, an AR invoice of the year before and an adjustment on
// sub-account 3 only.
const std::vector<HistRow> kSixRows = {
    {1000, 2024, 3, "GL", "JV", 1001, {2024, 3, 5}, 100, "Rent"},
    {4000, 2024, 3, "GL", "JV", 1001, {2024, 3, 5}, -100, "Rent"},
    {1000, 2024, 2, "AP", "Chq", 1002, {2024, 3, 20}, -20, "Vendor \"A\" payment"},
    {2000, 2024, 4, "GL", "JVR", 1001, {2024, 4, 1}, 20, ""},
    {1000, 2023, 12, "AR", "Inv", 1003, {2023, 12, 31}, 1234.5, "Invoice"},
    {1000, 2024, 3, "IN", "Adj", 1002, {2024, 3, 4}, 100, "Adjust", 7},
};

// Keeps the window, the lookups and the helpers apart from gtest: GLHistoryWindow and
// GLHistoryServer mix in ::testing::Test and differ in the backend they pass. A test either calls
// open(), which fills `window`, or goes through the openers; then `window` stays null and the
// helpers that read it cannot be used.
class GLHistoryTest : public GLHistoryFixture {
  public:
    // The base is built first, so db() is ready when lookups is initialised. dmLookUps is a global
    // pointer into this object, which is why the destructor has to clear it again.
    explicit GLHistoryTest(engine::Backend backend = engine::Backend::SQLite)
        : GLHistoryFixture(backend), lookups(db()) {
        shell::dmLookUps = &lookups;
        // The account ids equal the account numbers, so a condition such as GLAccountID = 4000 can
        // be read as "account 4000".
        addAccount(1000, "1000", "Cash");
        addAccount(2000, "2000", "Payables", 2);
        addAccount(4000, "4000", "Sales", 3);
        // Level 3, id 7: the sub-account that the last entry of kSixRows refers to.
        addSubAccount(3, 7, "7", "Seven");
    }
    // The window made by open() belongs to the unique_ptr, so it goes first; deleting it through
    // the registry would leave the unique_ptr to delete it a second time. The registry lookups
    // then remove the windows that the openers created, and a lookup that finds nothing gives a
    // harmless delete of null.
    ~GLHistoryTest() {
        window.reset();
        delete ui::windowRegistry().find("frmGLHistoryFilter");
        delete ui::windowRegistry().find("frmGLHistory");
        shell::dmLookUps = nullptr;
    }

    // The list is loaded when this returns, so rows have to be added before the call unless the
    // test refreshes afterwards.
    TfrmGLHistory& open() {
        window = std::make_unique<TfrmGLHistory>();
        ui::windowRegistry().add(window.get());  // where the filter dialog finds it
        return *window;
    }
    // One field of every row of the window's query, in its order.
    QString column(const char* field) {
        // Walks the live query of the window, so the current row is lost and the first row is
        // current afterwards. A test that depends on the current row must read it before calling
        // this.
        QStringList values;
        engine::Query& q = window->qryGLHist;
        for (q.first(); !q.eof(); q.next())
            values << q.fieldByName(field).asString();
        q.first();
        return values.join(' ');
    }
    QString cell(int row, int col) { return window->DBGrid1->model()->index(row, col).data().toString(); }
    QString title(int col) { return window->DBGrid1->model()->headerData(col, Qt::Horizontal).toString(); }
    // The title of the column in force as sort order is the bold one, so this tells which order
    // the grid claims to show.
    bool bold(int col) {
        return window->DBGrid1->model()->headerData(col, Qt::Horizontal, Qt::FontRole).value<QFont>().bold();
    }
    // The path is handed to the dialog stub before the click, because the export asks for its file
    // name while the click is being handled.
    QByteArray exportFile() {
        const QString path = folder.filePath("history.csv");
        company.dialogs().choose(path);
        window->mnuExportClick();
        QFile file(path);
        // The placeholder text makes a missing file fail the comparison with a readable difference
        // instead of looking like an empty export.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
    }
    // Every page of the report on the window's query text.
    QString reportText() {
        // The report gets the text of the query, not its rows, so the filter, order and limit
        // lines of the window carry over to the print.
        TrptGLHistory rpt(db());
        rpt.openWith(window->qryGLHist.sql);
        // A fixed print time keeps the "Printed at" footer the same on each run, so whole pages
        // can be compared as text.
        report::ReportGenerator generator(rpt, QDateTime(QDate(2026, 1, 15), QTime(9, 30)));
        generator.run();
        QStringList pages;
        for (int p = 0; p < generator.document().pageCount(); ++p)
            pages << generator.document().pageText(p);
        return pages.join('\n');
    }

    // Declared before the window, so it is destroyed after it.
    shell::TdmLookUps lookups;
    std::unique_ptr<TfrmGLHistory> window;
    QTemporaryDir folder;
};

class GLHistoryWindow : public ::testing::Test, public GLHistoryTest {};

TEST_F(GLHistoryWindow, ShowsTheCalculatedColumnsNewestPeriodFirstLimitedTo100) {
    addHistory(kSixRows);
    open();
    EXPECT_EQ(window->qryGLHist.sql.size(), 13);
    EXPECT_EQ(window->qryGLHist.sql[12], "TOP 100");
    EXPECT_EQ(window->cboMax->currentText(), "100");
    // Period 4 comes first, then the three lines of period 3 with the later date first (2 and 1 of
    // 5 March, 6 of 4 March), then 2/2024 and 12/2023.
    EXPECT_EQ(column("GLHistID"), "4 2 1 6 3 5");
    EXPECT_EQ(title(2), "Asiento");
    EXPECT_TRUE(bold(0));
    // The top row is GLHistID 4. Its amount ends in a space, as a credit does after its CR.
    const QStringList first{"4/2024", "01 Apr 2024", "1001", "GL JVR", "", "20.00 ", "2000", "Payables"};
    for (int c = 0; c < first.size(); ++c)
        EXPECT_EQ(cell(0, c), first[c]) << c;
    // Row 3 is GLHistID 6: the two empty sub-account levels keep their separators in the number,
    // while the name joins only the parts that exist.
    EXPECT_EQ(cell(3, 6), "1000- - -7");
    EXPECT_EQ(cell(3, 7), "Cash - Seven");
    // Row 4 is GLHistID 3, stored as "AP" and "Chq": the source column shows Pmt for it, and the
    // negative amount appears as a positive one with CR.
    EXPECT_EQ(cell(4, 3), "AP Pmt");
    EXPECT_EQ(cell(4, 5), "20.00CR ");
}

TEST_F(GLHistoryWindow, EachSortEntryOrdersByItsLineWithItsTieBreaks) {
    addHistory(kSixRows);
    open();
    using S = GLHistorySort;
    // The ties are what these rows test. In JVNumberAsc, 1002 gives 6 before 3 because 4 March
    // precedes 20 March, although the id is higher. In JVNumberDesc, 1001 gives 4 (1 April) before
    // 1 and 2, which share 5 March. The two account orders compare the account field instead of
    // the id, so the order among the four Cash lines is left open.
    const struct {
        GLHistorySort sort;
        const char* field;
        const char* rows;
        int boldColumn;
    } cases[] = {
        {S::PeriodAsc, "GLHistID", "5 3 6 1 2 4", ledger::ColPeriod},
        {S::DateAsc, "GLHistID", "5 6 1 2 3 4", ledger::ColDate},
        {S::DateDesc, "GLHistID", "4 3 2 1 6 5", ledger::ColDate},
        {S::JVNumberAsc, "GLHistID", "1 2 4 6 3 5", ledger::ColJVNumber},
        {S::JVNumberDesc, "GLHistID", "5 3 6 4 1 2", ledger::ColJVNumber},  // equal numbers: id ascending
        {S::Source, "GLHistID", "3 5 1 2 4 6", ledger::ColSource},
        {S::Description, "GLHistID", "4 6 5 1 2 3", ledger::ColDescription},
        {S::AmountAsc, "GLHistID", "2 3 4 6 1 5", ledger::ColAmount},
        {S::AmountDesc, "GLHistID", "5 6 1 4 3 2", ledger::ColAmount},  // equal amounts: date ascending
        {S::AccountNo, "GLAccount", "1000 1000 1000 1000 2000 4000", ledger::ColAccount},
        {S::AccountName, "AccountName", "Cash Cash Cash Cash Payables Sales", ledger::ColName},
        {S::PeriodDesc, "GLHistID", "4 2 1 6 3 5", ledger::ColPeriod},
    };
    for (const auto& c : cases) {
        window->sortBy(c.sort);
        EXPECT_EQ(column(c.field), c.rows) << window->qryGLHist.sql[11].toStdString();
        EXPECT_EQ(window->qryGLHist.recNo(), 0);
        // Checks each column, so a title left bold by the preceding order fails as well as one
        // that was not made bold.
        for (int col = 0; col < window->DBGrid1->columnCount(); ++col)
            EXPECT_EQ(bold(col), col == c.boldColumn) << int(c.sort) << " column " << col;
    }
    // These checks rely on PeriodDesc being the last case above. The submenu's own entry is
    // checked along with the order inside it, and the submenu of an order not in force is not.
    EXPECT_TRUE(window->findChild<QAction*>("mnuSortPeriodDescending")->isChecked());
    EXPECT_TRUE(window->findChild<QMenu*>("mnuSortPeriod")->menuAction()->isChecked());
    EXPECT_FALSE(window->findChild<QMenu*>("mnuSortAmount")->menuAction()->isChecked());
}

TEST_F(GLHistoryWindow, TitleClicksTurnTwoWayOrdersAndPickOneWayOnes) {
    open();
    // Pending events are processed before the order is read, so a sort that is queued by the click
    // has run by then.
    const auto click = [&](int col) {
        window->DBGrid1TitleClick(col);
        QApplication::processEvents();
        return window->sortOrder();
    };
    using S = GLHistorySort;
    // The window starts in PeriodDesc, so the first click on that title turns it to ascending.
    EXPECT_EQ(click(ledger::ColPeriod), S::PeriodAsc);
    EXPECT_EQ(click(ledger::ColPeriod), S::PeriodDesc);
    EXPECT_EQ(click(ledger::ColJVNumber), S::JVNumberAsc);
    EXPECT_EQ(click(ledger::ColJVNumber), S::JVNumberDesc);
    // Coming from another column, the date starts with the newest first, whereas JV number and
    // amount start ascending.
    EXPECT_EQ(click(ledger::ColDate), S::DateDesc);
    EXPECT_EQ(click(ledger::ColDate), S::DateAsc);
    EXPECT_EQ(click(ledger::ColAmount), S::AmountAsc);
    EXPECT_EQ(click(ledger::ColAmount), S::AmountDesc);
    // These columns have a single order each, so there is no opposite to turn to.
    EXPECT_EQ(click(ledger::ColSource), S::Source);
    EXPECT_EQ(click(ledger::ColName), S::AccountName);
    EXPECT_EQ(click(ledger::ColAccount), S::AccountNo);
    EXPECT_EQ(click(ledger::ColDescription), S::Description);
}

TEST_F(GLHistoryWindow, MaxListLimitsTheRowsExportAndReportToTheFirstOfTheOrder) {
    std::vector<HistRow> rows;
    // Numbers run from 5001 to 5130 and dates from 2 January to 10 May 2024, while the periods
    // cycle through 1 to 12. Number order therefore differs from the default period order, which
    // matters for the limit below.
    for (int i = 1; i <= 130; ++i)
        rows.push_back(
            {1000, 2024, 1 + i % 12, "GL", "JV", 5000 + i, QDate(2024, 1, 1).addDays(i), 1, "Filler"});
    addHistory(rows);
    open();
    EXPECT_EQ(window->qryGLHist.recordCount(), 100);
    // The limit applies after the ordering: the 100 rows kept are 5130 down to 5031, not a
    // re-sorted version of the 100 rows shown before.
    window->sortBy(GLHistorySort::JVNumberDesc);
    EXPECT_EQ(window->qryGLHist.fieldByName("JVNumber").asInteger(), 5130);
    const QList<QByteArray> lines = exportFile().split('\n');
    EXPECT_EQ(lines.size(), 102);  // the header, 100 rows and the empty rest after the last CR LF
    EXPECT_TRUE(lines[1].contains(",5130,")) << lines[1].toStdString();
    // Index 0 is the header, so index 100 is the hundredth row: 5130 - 99 = 5031.
    EXPECT_TRUE(lines[100].contains(",5031,")) << lines[100].toStdString();
    // The description occurs once per printed row, so counting it counts the rows over all pages.
    EXPECT_EQ(reportText().count("Filler"), 100);

    const QStringList expected{"TOP 100",    "TOP 1000",    "TOP 10000",
                               "TOP 100000", "TOP 1000000", "TOP 1500000"};
    // The argument is the index in the limit list, 0 to 5. The loop ends on the largest limit, so
    // all 130 rows fit in the check after it.
    for (int i = 0; i < expected.size(); ++i) {
        window->cboMaxChange(i);
        EXPECT_EQ(window->qryGLHist.sql[12], expected[i]);
    }
    EXPECT_EQ(window->qryGLHist.recordCount(), 130);
    EXPECT_EQ(window->sortOrder(), GLHistorySort::JVNumberDesc);
}

TEST_F(GLHistoryWindow, ExportWritesTheHeaderAndOneQuotedLinePerRow) {
    addHistory(kSixRows);
    open();
    // Text is quoted and an inner quote is doubled, numbers and dates are bare, and an empty value
    // leaves nothing between its commas, not even quotes. Amounts are plain signed numbers (-20,
    // not 20.00CR), unlike in the grid.
    const QByteArray expected =
        "GLAccount,Sub1,Sub2,Sub3,AccountName,Sub1Name,Sub2Name,Sub3Name,GLYear,Period,Source,JV "
        "no.,Date,Amount,"
        "Description\r\n"
        "\"2000\",,,,\"Payables\",,,,2024,4,\"GL JVR\",1001,01/04/2024,20,\r\n"
        "\"4000\",,,,\"Sales\",,,,2024,3,\"GL JV\",1001,05/03/2024,-100,\"Rent\"\r\n"
        "\"1000\",,,,\"Cash\",,,,2024,3,\"GL JV\",1001,05/03/2024,100,\"Rent\"\r\n"
        "\"1000\",,,\"7\",\"Cash\",,,\"Seven\",2024,3,\"IN Adj\",1002,04/03/2024,100,\"Adjust\"\r\n"
        "\"1000\",,,,\"Cash\",,,,2024,2,\"AP Pmt\",1002,20/03/2024,-20,\"Vendor \"\"A\"\" payment\"\r\n"
        "\"1000\",,,,\"Cash\",,,,2023,12,\"AR Inv\",1003,31/12/2023,1234.5,\"Invoice\"\r\n";
    EXPECT_EQ(exportFile(), expected);
    EXPECT_EQ(company.dialogs().log(), QStringList{"saveFile: "});
}

TEST_F(GLHistoryWindow, EmptyHistoryExportsTheHeaderOnlyAndDrillsDownNowhere) {
    open();
    EXPECT_EQ(
        exportFile(),
        "GLAccount,Sub1,Sub2,Sub3,AccountName,Sub1Name,Sub2Name,Sub3Name,GLYear,Period,Source,JV no.,Date,"
        "Amount,Description\r\n");
    // The export above logged its file dialog; clearing the log lets the check below show that the
    // three clicks opened nothing.
    company.dialogs().clearLog();
    window->mnuSourceClick();
    window->mnuJVClick();
    window->mnuCopyJVClick();
    EXPECT_EQ(company.dialogs().log(), QStringList());
}

TEST_F(GLHistoryWindow, MonthFirstDatesShowAsMonthNamesAndExportInTheShortFormat) {
    addHistory({kSixRows[3]});
    // The format is a global, so it is put back before the checks. The cell is read after that and
    // still shows the month first, so the window does not take its format from the global at that
    // moment.
    shell::ShortDateFormat = "MM/dd/yyyy";
    open();
    const QByteArray file = exportFile();
    shell::ShortDateFormat = "dd/MM/yyyy";
    EXPECT_EQ(cell(0, 1), "Apr 1, 2024");
    EXPECT_TRUE(file.contains(",04/01/2024,")) << file.toStdString();
}

TEST_F(GLHistoryWindow, FilterLineCaptionsTheWindowAndClearingItRestoresTheDefaultOrder) {
    addHistory(kSixRows);
    // The window has to be shown, because isVisible() on a child is false while its parent is
    // hidden.
    open().show();
    window->sortBy(GLHistorySort::DateAsc);
    window->applyFilter("WHERE (H.GLAccountID = 1000)");
    EXPECT_EQ(window->windowTitle(), "GL History (Filtered)");
    EXPECT_TRUE(window->mnuFilter->isChecked());
    EXPECT_TRUE(window->imgFilterOff->isVisible());
    EXPECT_EQ(column("GLHistID"), "5 6 1 3");  // the order in force stays

    // An empty condition passed to applyFilter also resets the order, here from DateAsc to
    // PeriodDesc. The filter-off image further down clears the condition too but leaves the order
    // alone.
    window->applyFilter({});
    EXPECT_EQ(window->windowTitle(), "GL History");
    EXPECT_FALSE(window->imgFilterOff->isVisible());
    EXPECT_EQ(window->sortOrder(), GLHistorySort::PeriodDesc);
    EXPECT_EQ(column("GLHistID"), "4 2 1 6 3 5");

    window->sortBy(GLHistorySort::DateAsc);
    window->applyFilter("WHERE (H.GLAccountID = 4000)");
    window->imgFilterOffClick();  // keeps the order
    EXPECT_EQ(window->qryGLHist.sql[10], "");
    EXPECT_FALSE(window->mnuFilter->isChecked());
    EXPECT_EQ(window->windowTitle(), "GL History");
    EXPECT_EQ(column("GLHistID"), "5 6 1 2 3 4");
}

TEST_F(GLHistoryWindow, ARefusedConditionShowsTheEngineMessageAndTheWindowRecovers) {
    addHistory(kSixRows);
    open();
    // The condition is written into the query as given, so an unknown column is noticed only by
    // the engine. The query is then left closed and the commands below must cope with that.
    window->applyFilter("WHERE (NoSuchColumn = 1)");
    ASSERT_EQ(company.dialogs().log().size(), 1);
    EXPECT_TRUE(company.dialogs().lastLine().startsWith("error: "))
        << company.dialogs().lastLine().toStdString();
    EXPECT_FALSE(window->qryGLHist.active());
    window->mnuRefreshClick();  // shows the same message again
    window->mnuExportClick();   // nothing to export: no file dialog
    window->mnuSourceClick();
    EXPECT_EQ(company.dialogs().log().size(), 2);
    // Removing the condition reopens the query, which is enough to bring all six rows back.
    window->imgFilterOffClick();
    EXPECT_EQ(column("GLHistID"), "4 2 1 6 3 5");
}

TEST_F(GLHistoryWindow, RefreshKeepsTheCurrentRowAndShowsNewPostings) {
    addHistory(kSixRows);
    open();
    // Record numbers start at 0, so 3 is the fourth row of "4 2 1 6 3 5", GLHistID 6. The new
    // posting gets id 7 and falls between 3 and 5.
    window->qryGLHist.setRecNo(3);
    addHistory({{1000, 2024, 1, "GL", "JV", 900, {2024, 1, 2}, 5, "Later"}});
    window->mnuRefreshClick();
    EXPECT_EQ(window->qryGLHist.fieldByName("GLHistID").asInteger(), 6);
    EXPECT_EQ(window->qryGLHist.recordCount(), 7);
}

TEST_F(GLHistoryWindow, FilterDialogOkWritesTheConditionLine) {
    addHistory(kSixRows);
    open().show();
    // Has to be set up before the menu click, which runs the dialog to its end. The cast relies on
    // the filter being the dialog that the click opens.
    company.dialogs().modal(QDialog::Accepted, [](QDialog& d) {
        auto& filter = static_cast<ledger::TfrmGLHistoryFilter&>(d);
        filter.setAccount({4000, "4000", "Sales"});
        filter.btnOKClick();
    });
    window->mnuFilterClick();
    EXPECT_EQ(window->qryGLHist.sql[10], "WHERE (H.GLAccountID = 4000)");
    EXPECT_EQ(column("GLHistID"), "2");
    EXPECT_EQ(window->windowTitle(), "GL History (Filtered)");
}

TEST_F(GLHistoryWindow, OpenersPresetTheFilterAndWriteTheAccountCondition) {
    // There is no open() here: the opener creates the windows itself, and the test reaches them
    // through the registry.
    ledger::registerGLHistoryWindows();
    addHistory(kSixRows);
    // The year reaches the criteria of the filter form but not the condition line, which names the
    // account alone. The count of 4 below therefore includes the line of 2023.
    ledger::openGLHistory(ledger::AccountRef{1000, "1000", "Cash"}, 2024);
    auto* history = qobject_cast<TfrmGLHistory*>(ui::windowRegistry().find("frmGLHistory"));
    ASSERT_NE(history, nullptr);
    auto* filter =
        qobject_cast<ledger::TfrmGLHistoryFilter*>(ui::windowRegistry().find("frmGLHistoryFilter"));
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->GLAccountID, 1000);
    EXPECT_EQ(filter->criteria().year, 2024);
    EXPECT_EQ(history->qryGLHist.sql[10], "WHERE (H.GLAccountID = 1000)");
    EXPECT_EQ(history->qryGLHist.recordCount(), 4);
    EXPECT_TRUE(history->isVisible());
    EXPECT_EQ(history->windowTitle(), "GL History (Filtered)");

    // The same two pointers are read again after this call: the opener reuses the existing windows
    // and clears both the preset and the condition.
    ledger::openGLHistory();
    EXPECT_EQ(filter->GLAccountID, 0);
    EXPECT_EQ(history->qryGLHist.sql[10], "");
    EXPECT_FALSE(history->mnuFilter->isChecked());
    EXPECT_EQ(history->windowTitle(), "GL History");
    EXPECT_EQ(history->qryGLHist.recordCount(), 6);

    history->sortBy(GLHistorySort::AmountAsc);
    history->applyFilter("WHERE (H.GLAccountID = 1000)");
    history->resetFromMenu(true);  // the main menu brings back everything in the default order
    EXPECT_EQ(history->qryGLHist.sql[10], "");
    EXPECT_EQ(history->sortOrder(), GLHistorySort::PeriodDesc);
}

TEST_F(GLHistoryWindow, OpenerNeedsTheHistoryRight) {
    ledger::registerGLHistoryWindows();
    engine::Table users(db(), "Users");
    users.open();
    users.insert();
    // Only the name is set, so the user has been given no right to the window.
    users.fieldByName("UserName").setValue("clerk");
    users.post();
    // Another global: it is switched off again before the checks so that it does not reach later
    // tests.
    shell::SecurityActive = true;
    company.context().CurrentUserName = "clerk";
    ledger::openGLHistory(ledger::AccountRef{1000, "1000", "Cash"});
    shell::SecurityActive = false;
    EXPECT_EQ(company.dialogs().log(), QStringList{"error: clerk is not allowed access to GL History."});
    EXPECT_EQ(ui::windowRegistry().find("frmGLHistory"), nullptr);
}

TEST_F(GLHistoryWindow, ReportPrintsTheWindowsRowsWithTheirTotal) {
    addHistory(kSixRows);
    open();
    // Sorting first works because a non-empty condition keeps the order in force. The credit is
    // subtracted in the total: 1,234.50 + 100 + 100 - 20 = 1,414.50.
    window->sortBy(GLHistorySort::AmountDesc);
    window->applyFilter("WHERE (H.GLAccountID = 1000)");
    const QString expected = QString::fromUtf8(
        "GL History\n"
        "Period | Date | Asiento | Source | Description | Amount | Account no. | Name\n"
        "12/2023 | 31 Dec 23 | 1003 | AR Inv | Invoice | 1,234.50 | 1000 | Cash\n"
        "3/2024 | 04 Mar 24 | 1002 | IN Adj | Adjust | 100.00 | 1000- - -7 | Cash - Seven\n"
        "3/2024 | 05 Mar 24 | 1001 | GL JV | Rent | 100.00 | 1000 | Cash\n"
        "2/2024 | 20 Mar 24 | 1002 | AP Pmt | Vendor \"A\" payment | 20.00CR | 1000 | Cash\n"
        "Report Total: | 1,414.50\n"
        "Printed at 15 Jan 2026 09:30:00 | Page 1");
    EXPECT_EQ(reportText(), expected);
}

TEST_F(GLHistoryWindow, ALongDescriptionIsCutWhereTheAmountColumnBegins) {
    // Sixty wide letters overrun the description column, and the large credit next to it takes up
    // much of its own.
    const QString text(60, 'W');
    addHistory({{1000, 2024, 3, "GL", "JV", 1001, {2024, 3, 5}, -1234567.89, text}});
    TrptGLHistory rpt(db());
    rpt.openWith(open().qryGLHist.sql);
    report::ReportGenerator generator(rpt);
    generator.run();
    const report::ReportItem *description = nullptr, *amount = nullptr;
    for (const report::ReportItem& item : generator.document().pages.at(0).items) {
        // The item still carries the whole text; what is cut is its rectangle, so that is what
        // gets compared.
        if (item.text == text)
            description = &item;
        if (item.text == "1,234,567.89CR")
            amount = &item;
    }
    ASSERT_TRUE(description && amount);
    // The small allowance absorbs floating-point rounding where the two edges coincide.
    EXPECT_LE(description->rect.right(), amount->rect.left() + 1e-9);
}

TEST_F(GLHistoryWindow, EmptyReportPrintsTheFrameWithoutATotal) {
    open();
    // With no rows the total line is left out entirely; it is not printed as zero.
    EXPECT_EQ(reportText(),
              "GL History\n"
              "Period | Date | Asiento | Source | Description | Amount | Account no. | Name\n"
              "Printed at 15 Jan 2026 09:30:00 | Page 1");
}

// The orders and the limit on the server as well: its own collation, Null order and TOP.
class GLHistoryServer : public ::testing::Test, public GLHistoryTest {
  protected:
    // Same accounts, rows and helpers as the local tests, on the PostgreSQL backend.
    GLHistoryServer() : GLHistoryTest(engine::Backend::PostgreSQL) {}
};

TEST_F(GLHistoryServer, OrdersLimitAndExportMatchTheLocalCompany) {
    addHistory(kSixRows);
    open();
    // The expected orders are those of the SQLite tests. The description order matters most here,
    // since the row without a text must come first on both engines.
    EXPECT_EQ(column("GLHistID"), "4 2 1 6 3 5");
    window->sortBy(GLHistorySort::Description);
    EXPECT_EQ(column("GLHistID"), "4 6 5 1 2 3");
    window->sortBy(GLHistorySort::AmountDesc);
    EXPECT_EQ(column("GLHistID"), "5 6 1 4 3 2");
    // Index 5 is the largest limit, TOP 1500000, so the six rows are all returned.
    window->cboMaxChange(5);
    EXPECT_EQ(window->qryGLHist.recordCount(), 6);
    EXPECT_TRUE(exportFile().contains(
        "\"1000\",,,\"7\",\"Cash\",,,\"Seven\",2024,3,\"IN Adj\",1002,04/03/2024,100,"));
}

}  // namespace
}  // namespace vorlix::test

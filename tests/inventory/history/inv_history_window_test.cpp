// The inventory history window and its filter, offscreen: the filter built
// from the dialog's numbers, the grid's texts, the export and Source.
#include "inv_history_fixture.h"

#include "inventory/history/InvHistoryExport.h"
#include "inventory/history/InvHistoryFilterForm.h"
#include "inventory/history/InvHistoryForm.h"
#include "inventory/history/InvHistoryReport.h"
#include "inventory/history/ItemChoiceEdit.h"
#include "ledger/inquiry/GLFilterNumberBox.h"
#include "shell/Globals.h"
#include "shell/mainwindow/ModuleCommands.h"
#include "ui/DBGrid.h"
#include "ui/WindowRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>

namespace vorlix::inventory {
namespace {

// Drives the history window together with its filter dialog, its CSV export, its Source command
// and its printed list. The dialog and the window are reached through shared instances, so
// pressing OK in one changes the query of the other, and the tests read the result from
// filterText(), the title and the record count. The helpers move the window's own query, so they
// also change the row that later commands act on.
class InvHistoryWindow : public test::InvHistoryTest {
  protected:
    // The registry hands back the window that the filter dialog also acts on; one constructed
    // directly would not do for the tests that press OK.
    TfrmInvHistory& window() {
        return *qobject_cast<TfrmInvHistory*>(ui::windowRegistry().findOrCreate("frmInvHistory"));
    }
    static TfrmInvHistoryFilter& filter() {
        return ui::singleInstance<TfrmInvHistoryFilter>("frmInvHistoryFilter");
    }
    // Makes the row of IHistID `id` current.
    static void goTo(TfrmInvHistory& w, qint64 id) {
        // Searches from the first row, so the order and the starting position do not matter. If
        // the id is missing, the failure is recorded and the query is left past its last row.
        for (w.qryIHist.first(); !w.qryIHist.eof(); w.qryIHist.next())
            if (w.qryIHist.fieldByName("IHistID").asInteger() == id)
                return;
        ADD_FAILURE() << "no history row " << id;
    }
    // The grid's text of column `column` on the row of IHistID `id`.
    static QString cell(TfrmInvHistory& w, qint64 id, int column) {
        // The query's recNo() serves directly as the model's row, so the row has to be made
        // current before the cell is read.
        goTo(w, id);
        return w.DBGrid1->model()->index(int(w.qryIHist.recNo()), column).data().toString();
    }
};

// Walks one dialog through its states in turn: two conditions, a single item, a bad year, nothing
// chosen, and Cancel. Each step starts from what the step before left behind, so their order
// matters.
TEST_P(InvHistoryWindow, FilterIsBuiltFromTheNumbersChosenAndNothingChosenRemovesIt) {
    TfrmInvHistory& history = window();
    TfrmInvHistoryFilter& f = filter();
    f.show();
    f.year->chkAll->click();  // unticked by the user: the company's fiscal year, selected
    EXPECT_EQ(f.year->edit->text(), "2025");
    EXPECT_EQ(f.year->edit->selectedText(), "2025");
    f.year->edit->setText("2024");
    // The index counts from 0 and the types from 1, so index 1 becomes TransType = 2, the sales.
    // Only history row 1 is a sale of 2024.
    f.cboTransType->setCurrentIndex(1);
    f.btnOKClick();
    EXPECT_EQ(history.filterText(), "(TransType = 2) AND (GLYear = 2024)");
    EXPECT_TRUE(history.mnuFilter->isChecked());
    EXPECT_EQ(history.qryIHist.recordCount(), 1);
    EXPECT_EQ(history.windowTitle(), "Inventory History (Filtered)");

    f.show();
    // Clears the type and year of the first round; otherwise they would still be joined to the
    // item condition expected below.
    f.btnResetClick();
    f.item->setItemId(7);
    EXPECT_EQ(f.item->editItem->text(), "Pump");
    f.btnOKClick();
    EXPECT_EQ(history.filterText(), "(ItemID = 7)");

    // A year that is not a whole number never reaches the filter.
    f.show();
    f.year->chkAll->click();
    // The third character is the letter O, not a zero, so the text looks like a year but is no
    // integer.
    f.year->edit->setText("2O24");
    f.btnOKClick();
    EXPECT_EQ(company.dialogs().lastLine(), "error: '2O24' is not a valid integer value");
    // After the error the dialog stays open with the bad field focused, and the window keeps its
    // earlier filter.
    EXPECT_EQ(f.focusWidget(), f.year->edit);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(history.filterText(), "(ItemID = 7)");

    f.btnResetClick();
    f.btnOKClick();
    EXPECT_FALSE(history.mnuFilter->isChecked());
    EXPECT_EQ(history.windowTitle(), "Inventory History");
    EXPECT_EQ(history.qryIHist.recordCount(), 6);

    // Cancel puts back what the dialog held when shown.
    f.show();
    f.cboTransType->setCurrentIndex(0);
    f.item->setItemId(8);
    f.btnCancelClick();
    // The dialog was shown with nothing chosen, so Cancel must return to index -1 and item 0,
    // which stand for no choice.
    EXPECT_EQ(f.cboTransType->currentIndex(), -1);
    EXPECT_EQ(f.SelectedItemID(), 0);
}

// Reads cells by column number: 0 is the period, 1 the date, 4 the type, 6 the unit cost and 7 the
// warehouse. Reordering the grid's columns means changing these numbers too.
TEST_P(InvHistoryWindow, GridShowsNewestFirstWithTypeTextsPeriodsCostsAndDates) {
    const QString savedFormat = shell::ShortDateFormat;
    shell::ShortDateFormat = "M/d/yyyy";
    {
        // Row 1 has the latest period, 3/2024, and so comes first.
        TfrmInvHistory history;
        history.qryIHist.first();
        EXPECT_EQ(history.qryIHist.fieldByName("IHistID").asInteger(), 1);
        EXPECT_EQ(cell(history, 1, 0), "3/2024");
        EXPECT_EQ(cell(history, 1, 1), "Mar 5, 2024");
        EXPECT_EQ(cell(history, 1, 6), "");  // no unit cost
        EXPECT_EQ(cell(history, 2, 6), "2.50");
        EXPECT_EQ(cell(history, 2, 7), "");  // no warehouse
        EXPECT_EQ(cell(history, 1, 7), "Shop");
        const std::pair<qint64, const char*> types[] = {{1, "Sale"},        {2, "PO Receipt"}, {3, "Adjust"},
                                                        {4, "Mfg Receipt"}, {5, "Usage"},      {6, ""}};
        for (const auto& [id, text] : types)
            EXPECT_EQ(cell(history, id, 4), text) << id;
    }
    // A second window is built after the change, so the test does not depend on an open grid
    // following a new format. The order of day and month comes from the format, while the month is
    // spelled out in both.
    shell::ShortDateFormat = "dd/MM/yyyy";
    {
        TfrmInvHistory history;
        EXPECT_EQ(cell(history, 1, 1), "05 Mar 2024");
    }
    // The format is a global, so the saved value is put back for later tests.
    shell::ShortDateFormat = savedFormat;
}

TEST_P(InvHistoryWindow, ExportQuotesTextsWritesPlainNumbersWithAPointAndEndsLinesWithCrLf) {
    // A default constructed QLocale takes the current default, which makes it the value to
    // restore.
    const QLocale savedLocale;
    // Spanish writes 1.5 as 1,5. In the file that comma would split the quantity into two fields,
    // so the export must not follow the locale.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    TfrmInvHistory& history = window();
    // Stands on a row in the middle, so that a query left at either end by the export would be
    // noticed.
    goTo(history, 3);
    QTemporaryDir dir;
    const QString path = dir.filePath("history.csv");
    company.dialogs().choose(path);
    history.mnuExportClick();
    // Restored before the ASSERT checks below, because a failed one returns at once and would
    // leave Spanish set for other tests.
    QLocale::setDefault(savedLocale);
    EXPECT_EQ(history.qryIHist.fieldByName("IHistID").asInteger(), 3);  // the row it stood on

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Splitting at the line feed leaves the carriage return on each line, which is why the
    // expected lines end in \r.
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 8);  // six rows, the header and the empty text after the last CR LF
    EXPECT_EQ(lines[0],
              "GLYear,Period,Date,Item no.,Description,Type,Quantity,Unit Cost,Warehouse,"
              "Transaction Description\r");
    EXPECT_EQ(lines[1], "2024,3,05/03/2024,\"P-7\",\"Pump\",Sale,1.5,,\"Shop\",\"Sale INV-1\"\r");
    // Quotes inside a text are doubled, so Valve "big" is written as "Valve ""big""". The cost
    // stays 2.5 where the grid shows 2.50, and the missing warehouse is an empty field without
    // quotes.
    EXPECT_EQ(lines[2],
              "2024,2,09/02/2024,\"V-1\",\"Valve \"\"big\"\"\",PO Receipt,10,2.5,,\"Receipt \"\"A\"\"\"\r");
    EXPECT_EQ(lines[6], "2023,9,02/09/2023,\"V-1\",\"Valve \"\"big\"\"\",,1,,\"Main\",\"Odd\"\r");
}

TEST_P(InvHistoryWindow, SourceOpensTheRowsDocumentOrSaysItWasPurged) {
    TfrmInvHistory& history = window();
    // The stub openers note each call here instead of opening a document window, so both the kind
    // and the id can be checked.
    QList<std::pair<QString, qint64>> opened;
    const auto opener = [&](const QString& kind, ui::WindowRegistry::OpenResult result) {
        ui::windowRegistry().registerOpener(kind, [&opened, kind, result](qint64 id) {
            opened << std::pair{kind, id};
            return result;
        });
    };
    // Answers as if invoice 55 were gone, which is what must bring up the message about a purged
    // source.
    opener("ARInvoice", ui::WindowRegistry::OpenResult::NotFound);
    opener("InvAdjustment", ui::WindowRegistry::OpenResult::Shown);
    opener("InvReceipt", ui::WindowRegistry::OpenResult::Shown);
    for (qint64 id : {1, 2, 3, 4, 5, 6}) {
        goTo(history, id);
        history.mnuSourceClick();
    }
    // Rows 4 to 6 have no document id, so they add neither a call nor a message.
    const QList<std::pair<QString, qint64>> expected = {
        {"ARInvoice", 55}, {"InvReceipt", 31}, {"InvAdjustment", 4}};
    EXPECT_EQ(opened, expected);
    EXPECT_EQ(company.dialogs().log(),
              QStringList{"information: Source not found for 'Sale INV-1'...\nIt may have been purged."});
    // The stubs hold a reference to the local list above, so they are replaced with empty
    // functions before it goes out of scope.
    for (const char* kind : {"ARInvoice", "InvAdjustment", "InvReceipt"})
        ui::windowRegistry().registerOpener(kind, {});
}

TEST_P(InvHistoryWindow, PrintedListKeepsTheWindowsFilterAndIsLandscape) {
    TfrmInvHistory& history = window();
    history.applyFilter("(TransType = 1)");
    TrptInvHistory report(db(), false);
    // The report receives the window's SQL as it stands, filter included. Only history row 3 has
    // type 1, hence the single record.
    report.openWith(history.qryIHist.sql);
    EXPECT_EQ(report.qryIHist.recordCount(), 1);
    EXPECT_EQ(report.qryIHist.fieldByName("TypeText").asString(), "Adjust");
    EXPECT_EQ(report.pageSetup.orientation, QPageLayout::Landscape);
}

// A filter set earlier must not survive the menu command, neither in the window nor in the dialog.
// Otherwise the dialog would still name item 7 beside a list of all six rows.
TEST_P(InvHistoryWindow, MainMenuShowsTheWholeHistoryWithTheFilterDialogReset) {
    TfrmInvHistory& history = window();
    filter().item->setItemId(7);
    filter().btnOKClick();
    ASSERT_TRUE(history.mnuFilter->isChecked());
    shell::runModuleCommand(*shell::findModuleCommand("mnuInvHistoryClick"));
    EXPECT_TRUE(history.isVisible());
    EXPECT_FALSE(history.mnuFilter->isChecked());
    EXPECT_EQ(history.windowTitle(), "Inventory History");
    EXPECT_EQ(filter().SelectedItemID(), 0);
    EXPECT_EQ(history.qryIHist.recordCount(), 6);
}

VORLIX_BOTH_BACKENDS(InvHistoryWindow);

}  // namespace
}  // namespace vorlix::inventory

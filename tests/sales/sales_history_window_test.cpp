// The sales history window, its filter and openers, offscreen: what the filter
// writes into the statement, the caption and filter-off image, Cancel and
// Reset, sorting by titles, the row limit, the openers of the lists and the AR
// invoice window, the invoice command, the export and the printed report.
#include "sales_fixture.h"

#include "ledger/inquiry/GLFilterNumberBox.h"
#include "report/engine/ReportGenerator.h"
#include "report/output/PreviewForm.h"
#include "sales/SalesRegistration.h"
#include "sales/history/SalesHistoryExport.h"
#include "sales/history/SalesHistoryFilterForm.h"
#include "sales/history/SalesHistoryForm.h"
#include "sales/history/SalesHistoryQuery.h"
#include "sales/history/SalesHistoryReport.h"
#include "shell/services/RangeDateEdit.h"
#include "sales/selection/SalesSelectionControls.h"
#include "shell/Globals.h"
#include "shell/lists/ChoiceEdit.h"
#include "shell/lists/ListCombo.h"
#include "shell/mainwindow/ModuleCommands.h"
#include "support/company/ScopedOpener.h"
#include "ui/controls/DBGrid.h"
#include "ui/pickers/Pickers.h"
#include "ui/windows/SalesHistoryPreset.h"
#include "ui/windows/WindowRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QToolButton>

namespace vorlix::sales {
namespace {

class SalesHistoryWindow : public test::SalesTest {
  protected:
    // The sales windows have to be registered before filter() asks for the dialog by name.
    SalesHistoryWindow() { registerSales(); }
    static TfrmSalesHistoryFilter& filter() {
        return ui::singleInstance<TfrmSalesHistoryFilter>("frmSalesHistoryFilter");
    }
    // Null until a first OK has created the window. Look it up again after a command that may
    // close it, since a kept pointer would dangle.
    static TfrmSalesHistory* history() {
        return qobject_cast<TfrmSalesHistory*>(ui::windowRegistry().find("frmSalesHistory"));
    }
    // sendEvent() delivers at once and does not take ownership, so the event can live on the
    // stack.
    static void key(QWidget* target, int code, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
        QApplication::sendEvent(target, &press);
    }
    static QString caption(TfrmSalesHistory& w, int column) {
        return w.DBGrid1->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    static bool bold(TfrmSalesHistory& w, int column) {
        return w.DBGrid1->model()->headerData(column, Qt::Horizontal, Qt::FontRole).value<QFont>().bold();
    }
};

TEST_P(SalesHistoryWindow, OkWritesTheStatementAndFilterOffKeepsSortLimitAndDates) {
    TfrmSalesHistoryFilter& f = filter();
    f.show();
    shell::chooseId(*f.controls->cboSalesman, 5);
    f.btnOKClick();
    TfrmSalesHistory* w = history();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(w->isVisible());
    // A salesman alone does not switch the join: it still starts from the invoice lines.
    EXPECT_EQ(w->qryARInvDet.sql[1], SalesHistoryQuery::lineDrivenFrom());
    EXPECT_EQ(w->qryARInvDet.sql[5],
              "WHERE (I.Posted = true) AND (Ity.NonSales <> true) AND (C.SalesmanID = 5)");
    EXPECT_EQ(keys(w->qryARInvDet), QStringList({"100/1", "100/3"}));
    EXPECT_EQ(w->windowTitle(), "Sales History (Filtered)");
    EXPECT_TRUE(w->imgFilterOff->isVisibleTo(w));

    // Only a To date: one parameter and its condition.
    f.show();
    // Without the reset, salesman 5 would still be part of the next condition.
    f.btnResetClick();
    f.controls->dateTo->setDate(QDate(2021, 3, 31));
    f.btnOKClick();
    EXPECT_TRUE(w->qryARInvDet.sql[5].endsWith(" AND (I.InvoiceDate <= :DateTo)"));
    EXPECT_EQ(w->qryARInvDet.param("DateTo").toDate(), QDate(2021, 3, 31));
    // The statement names no :DateFrom, so that parameter has no value.
    EXPECT_FALSE(w->qryARInvDet.param("DateFrom").isValid());
    // Invoice 100 is dated 4 March and stays; invoice 101 is dated 9 April and drops out.
    EXPECT_EQ(keys(w->qryARInvDet), QStringList({"100/1", "100/3"}));

    // Order and limit are moved off their defaults first, so that the checks after switching the
    // filter off can tell kept from reset.
    w->sortBy(6);
    w->cboTopChange(1);
    w->imgFilterOffClick();
    EXPECT_EQ(w->windowTitle(), "Sales History");
    EXPECT_FALSE(w->imgFilterOff->isVisibleTo(w));
    EXPECT_FALSE(w->mnuFilter->isChecked());
    EXPECT_EQ(w->qryARInvDet.sql[5], SalesHistoryQuery::unfilteredWhere());
    EXPECT_EQ(w->qryARInvDet.sql[6], SalesHistoryQuery::sorts()[6].orderBy);
    EXPECT_EQ(w->qryARInvDet.sql[7], "TOP 1000");
    // The parameter keeps its old value, but the WHERE line no longer uses it: the four rows
    // counted below include those of April.
    EXPECT_EQ(w->qryARInvDet.param("DateTo").toDate(), QDate(2021, 3, 31));
    EXPECT_FALSE(f.controls->dateTo->date().isValid());  // the dialog was reset
    EXPECT_EQ(w->qryARInvDet.recordCount(), 4);
}

TEST_P(SalesHistoryWindow, CancelPutsBackWhatTheDialogShowedAndResetThenOkRemovesTheFilter) {
    TfrmSalesHistoryFilter& f = filter();
    f.show();
    f.controls->customer->setId(2);
    f.editInvoiceNo->setText("O'Neil");
    f.year->setValue(2021);
    f.btnOKClick();
    // A chosen customer, year or invoice number makes the join start from the invoices.
    EXPECT_EQ(history()->qryARInvDet.sql[1],
              "FROM ARInv I LEFT OUTER JOIN ARInvDet D ON I.ARInvoiceID = D.ARInvoiceID");
    EXPECT_TRUE(
        history()->qryARInvDet.sql[5].endsWith("(I.CustomerID = 2) AND (I.GLYear = 2021) AND "
                                               "(InvoiceNo = 'O''Neil')"));
    EXPECT_EQ(keys(history()->qryARInvDet), QStringList({"101/1", "101/2"}));

    f.show();
    f.btnResetClick();
    EXPECT_EQ(f.controls->customer->edit->text(), "");
    EXPECT_EQ(f.year->edit->text(), "<All>");
    // Cancel undoes the reset: the dialog again holds what it had when shown, here the selection
    // confirmed before, with the customer's name as well as the id.
    f.btnCancelClick();
    EXPECT_EQ(f.controls->SelectedCustomerID(), 2);
    EXPECT_EQ(f.controls->customer->edit->text(), "Bob");
    EXPECT_EQ(f.editInvoiceNo->text(), "O'Neil");
    EXPECT_EQ(f.year->value(), 2021);
    EXPECT_TRUE(history()->mnuFilter->isChecked());  // the browser is not touched

    f.show();
    f.btnResetClick();
    f.btnOKClick();
    EXPECT_FALSE(history()->mnuFilter->isChecked());
    EXPECT_EQ(history()->windowTitle(), "Sales History");
    EXPECT_EQ(history()->qryARInvDet.sql[1], SalesHistoryQuery::lineDrivenFrom());

    // A year that is not a whole number is refused with the focus in its edit.
    f.show();
    f.year->setValue(0);
    // setValue() takes a number, so the bad text goes straight into the edit, as typing would put
    // it there.
    f.year->edit->setText("20x1");
    f.btnOKClick();
    EXPECT_EQ(company.dialogs().lastLine(), "error: '20x1' is not a valid integer value");
    // A refused OK leaves the dialog open with its contents, and Cancel is needed to leave it.
    EXPECT_TRUE(f.isVisible());
    f.btnCancelClick();
}

TEST_P(SalesHistoryWindow, TitleClicksSortWithTheBoldTitleAndTheLimitKeepsTheFirstRowsOfTheOrder) {
    // 146 lines and the four of the fixture make 150, more than the first limit of 100 and fewer
    // than the next one of 1000. Sequences start at 10 to stay clear of the fixture's own.
    for (int i = 0; i < 146; ++i)
        line(101, 10 + i, 1, 1, 1, 0);
    filter().btnOKClick();
    TfrmSalesHistory& w = *history();
    EXPECT_EQ(w.qryARInvDet.recordCount(), 100);
    EXPECT_TRUE(bold(w, 0));
    QStringList orders;
    for (int i = 0; i < 3; ++i) {
        w.DBGrid1TitleClick(0);
        // Lets work that the click may have posted finish before the current sort is read.
        QCoreApplication::processEvents();
        orders << SalesHistoryQuery::sorts()[w.currentSort()].name;
    }
    EXPECT_EQ(orders,
              QStringList({"mnuSortPeriodAscending", "mnuSortPeriodDescending", "mnuSortPeriodAscending"}));
    w.DBGrid1TitleClick(1);
    QCoreApplication::processEvents();
    // The date title starts with descending, unlike the period title above, whose first click gave
    // ascending.
    EXPECT_STREQ(SalesHistoryQuery::sorts()[w.currentSort()].name, "mnuSortDateDescending");
    EXPECT_TRUE(bold(w, 1));
    EXPECT_FALSE(bold(w, 0));
    EXPECT_TRUE(w.sortItems[3]->isChecked());
    // Each order sits in a submenu. The tick read here is that of the submenu's own entry in the
    // menu above it, so the item's parent must be a QMenu.
    const auto orderTicked = [&w](int entry) {
        return qobject_cast<QMenu*>(w.sortItems[entry]->parent())->menuAction()->isChecked();
    };
    EXPECT_TRUE(orderTicked(3));
    EXPECT_FALSE(orderTicked(0));
    EXPECT_EQ(w.qryARInvDet.sql[6], "ORDER BY I.InvoiceDate DESC, I.InvoiceNo DESC, D.Seq");

    w.cboTop->setCurrentIndex(1);
    w.cboTopChange(1);
    EXPECT_EQ(w.qryARInvDet.recordCount(), 150);
    w.sortBy(14);
    // Choosing another order keeps the limit picked before.
    EXPECT_EQ(w.qryARInvDet.sql[7], "TOP 1000");
    EXPECT_TRUE(bold(w, 8));
    w.cboTopChange(5);
    EXPECT_EQ(w.qryARInvDet.sql[7], "TOP 1500000");
}

TEST_P(SalesHistoryWindow, OpenersPresetAndApplyKeepingOrderAndLimitOrShowTheDialog) {
    filter().btnOKClick();
    history()->sortBy(6);
    history()->cboTopChange(1);
    // Set but never confirmed. No invoice is from 2020, so the opener below would find no rows if
    // it left this year in place.
    filter().year->setValue(2020);

    ui::windowRegistry().openDocument("ItemSalesHistory", 1);
    TfrmSalesHistory& w = *history();
    EXPECT_EQ(keys(w.qryARInvDet), QStringList({"100/1", "101/2"}));  // customer order: Ann, then Bob
    EXPECT_EQ(w.qryARInvDet.sql[7], "TOP 1000");
    EXPECT_EQ(w.qryARInvDet.sql[6], SalesHistoryQuery::sorts()[6].orderBy);
    EXPECT_TRUE(filter().year->all());
    EXPECT_EQ(filter().controls->item->edit->text(), "Widget");

    ui::windowRegistry().openDocument("CustomerSalesHistory", 2);
    EXPECT_EQ(keys(w.qryARInvDet), QStringList({"101/1", "101/2"}));
    // The second opener starts from a clean selection: item 1 of the first one is gone, otherwise
    // only 101/2 would be left.
    EXPECT_EQ(filter().controls->SelectedItemID(), 0);

    // The AR invoice window reaches the dialog through the registry.
    auto* preset =
        dynamic_cast<ui::SalesHistoryPreset*>(ui::windowRegistry().findOrCreate("frmSalesHistoryFilter"));
    ASSERT_NE(preset, nullptr);
    // Item 1 for customer 1 leaves a single line; 101/2 has the same item but belongs to customer
    // 2.
    preset->presetAndApply(1, 1);
    EXPECT_EQ(keys(w.qryARInvDet), QStringList({"100/1"}));
    QString shown;
    // The answer has to be queued before the call that opens the dialog, because that call returns
    // only after the dialog is closed.
    company.dialogs().modal(QDialog::Rejected, [&shown](QDialog& d) { shown = d.objectName(); });
    // With neither id given there is nothing to preset, so the dialog is shown instead. It is
    // rejected here, and the browser keeps its rows.
    preset->presetAndApply(0, 0);
    EXPECT_EQ(shown, "frmSalesHistoryFilter");
    EXPECT_EQ(keys(w.qryARInvDet), QStringList({"100/1"}));
}

TEST_P(SalesHistoryWindow, TheMainMenuClosesTheWindowAndShowsTheResetFilterFirst) {
    filter().controls->customer->setId(2);
    filter().btnOKClick();
    QPointer<TfrmSalesHistory> old = history();
    // Any order but the default will do; a window that was reused instead of created would still
    // have it.
    old->sortBy(6);
    QString shown;
    // Runs while the dialog is open and presses OK in it, which creates the new window. The cast
    // to a reference throws if some other dialog appears.
    company.dialogs().modal(QDialog::Accepted, [&shown](QDialog& d) {
        shown = d.objectName();
        dynamic_cast<TfrmSalesHistoryFilter&>(d).btnOKClick();
    });
    shell::runModuleCommand(*shell::findModuleCommand("mnuSalesHistoryClick"));
    // A window freed with deleteLater() goes only when its deferred delete event is handled, so
    // those events are sent before the old pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shown, "frmSalesHistoryFilter");
    EXPECT_TRUE(old.isNull());  // closed and freed: a fresh window in its first order
    ASSERT_NE(history(), nullptr);
    EXPECT_EQ(history()->currentSort(), SalesHistoryQuery::defaultSort());
    EXPECT_EQ(filter().controls->SelectedCustomerID(), 0);
    EXPECT_EQ(history()->qryARInvDet.recordCount(), 4);
}

TEST_P(SalesHistoryWindow, InvoiceOpensOneMoreEntryWindowThroughTheOpenerAndNothingOnAnEmptyResult) {
    QList<qint64> opened;
    // Stands in for the invoice entry window and records the ids. The list is declared first, so
    // it outlives the opener that writes to it.
    test::ScopedOpener opener("ARInvoice", [&opened](qint64 id) {
        opened << id;
        return ui::WindowRegistry::OpenResult::Shown;
    });
    filter().btnOKClick();
    TfrmSalesHistory& w = *history();
    // The default order puts the latest period first, so the current row belongs to invoice 101.
    // The menu command and the Return key must both open it.
    w.mnuInvoiceClick();
    key(w.DBGrid1, Qt::Key_Return);
    EXPECT_EQ(opened, QList<qint64>({101, 101}));
    // No invoice has this number, so the window has no current row to open.
    filter().editInvoiceNo->setText("none");
    filter().btnOKClick();
    w.mnuInvoiceClick();
    EXPECT_EQ(opened.size(), 2);
}

TEST_P(SalesHistoryWindow, ExportWritesPlainNumbersQuotedTextsAndCrLf) {
    line(100, 4, 99, 2, 2.5, 0);  // an item that is gone: no item number
    filter().controls->customer->setId(1);
    filter().btnOKClick();
    TfrmSalesHistory& w = *history();
    QTemporaryDir dir;
    const QString file = dir.filePath("sales.csv");
    // The date format is global: it is fixed for the expected text and put back right after the
    // export.
    const QString format = shell::ShortDateFormat;
    shell::ShortDateFormat = "dd/MM/yyyy";
    report::writeCsv(w.qryARInvDet, salesHistoryCsvExport(), file);
    shell::ShortDateFormat = format;
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    // Texts are in quotes with inner quotes doubled, a missing text leaves nothing between the
    // commas, and numbers have no trailing zeros. The last row is the line of the missing item: 2
    // x 2.5 is 5, at 0.9 it is 4.5, and without a cost that is also the profit.
    EXPECT_EQ(
        QString::fromUtf8(in.readAll()),
        "GLYear,Period,Date,Invoice no.,Customer,Item no.,Description,Quantity,Unit Price,Amount,Domestic,"
        "Exchange Rate,Unit Cost,Profit,Salesman\r\n"
        "2021,3,04/03/2021,\"A-100\",\"Ann \"\"Big\"\" "
        "Shop\",\"W-1\",\"Widget\",7,1.115,7.81,7.03,0.9,2,-6.97,"
        "\"Lopez\"\r\n"
        "2021,3,04/03/2021,\"A-100\",\"Ann \"\"Big\"\" "
        "Shop\",\"L-3\",\"Loose\",2,4,8,7.2,0.9,1,5.2,\"Lopez\"\r\n"
        "2021,3,04/03/2021,\"A-100\",\"Ann \"\"Big\"\" Shop\",,,2,2.5,5,4.5,0.9,0,4.5,\"Lopez\"\r\n");

    filter().editInvoiceNo->setText("none");
    filter().btnOKClick();
    // The same file is written again below and then reopened through this object.
    in.close();
    report::writeCsv(w.qryARInvDet, salesHistoryCsvExport(), file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    // One line end: an empty result still writes the header row.
    EXPECT_EQ(in.readAll().count("\r\n"), 1);
}

TEST_P(SalesHistoryWindow, ReportPrintsTheBrowsedRowsWithTheirTotalsAndNoTotalsWhenEmpty) {
    filter().btnOKClick();
    TfrmSalesHistory& w = *history();
    w.sortBy(19);  // profit ascending
    // Prints from the window's own query, so rows and order are those on screen. The fixed time
    // keeps the printed text the same on each run.
    const auto print = [&w, this] {
        TrptSalesHistory report(db(), false);
        report.openWith(w.qryARInvDet);
        report::ReportGenerator generator(report, QDateTime(QDate(2026, 12, 16), QTime(9, 30)));
        generator.run();
        return generator.document().pageText(0);
    };
    const QString text = print();
    EXPECT_TRUE(text.startsWith("Sales History\n")) << text.toStdString();
    // Negative amounts print in parentheses, and the lower profit of -12.50 comes first.
    EXPECT_LT(text.indexOf("(12.50)"), text.indexOf("(6.97)"));
    EXPECT_TRUE(text.contains("Report Totals:")) << text.toStdString();
    // Amounts 7.81 + 8 + 30.02 - 12.5, domestic 7.03 + 7.2 + 30.02 - 12.5, profits -6.97 + 5.2 + 30.02
    // - 12.5.
    EXPECT_TRUE(text.contains("33.33")) << text.toStdString();
    EXPECT_TRUE(text.contains("31.75")) << text.toStdString();
    // Cross-check: domestic 31.75 less the costs 7 x 2 and 2 x 1 is 15.75.
    EXPECT_TRUE(text.contains("15.75")) << text.toStdString();

    // The preview exports what it shows to PDF and to a sheet.
    auto report = std::make_unique<TrptSalesHistory>(db(), true);
    report->openWith(w.qryARInvDet);
    // The preview takes over the report, so it has to be given its query before this call and must
    // not be used through the old pointer afterwards.
    report::TfrmPreview* preview = TrptSalesHistory::QuickReportPreview(std::move(report));
    // Replaced by a function that does nothing, so that the exported files are not opened.
    preview->openFile = [](const QString&) {};
    preview->generatePages();
    QTemporaryDir dir;
    company.dialogs().choose(dir.filePath("sales.pdf"));
    preview->btnPDFClick();
    company.dialogs().choose(dir.filePath("sales.xlsx"));
    preview->btnExcelClick();
    EXPECT_GT(QFileInfo(dir.filePath("sales.pdf")).size(), 0);
    EXPECT_GT(QFileInfo(dir.filePath("sales.xlsx")).size(), 0);
    // The preview goes before the filter runs again and changes the query that its report was
    // given.
    delete preview;

    // An empty result still prints the column titles and the footer, but no totals.
    filter().editInvoiceNo->setText("none");
    filter().btnOKClick();
    const QString empty = print();
    EXPECT_TRUE(empty.contains("Profit")) << empty.toStdString();
    EXPECT_TRUE(empty.contains("Printed at")) << empty.toStdString();
    EXPECT_FALSE(empty.contains("Report Totals:")) << empty.toStdString();
}

VORLIX_BOTH_BACKENDS(SalesHistoryWindow);

}  // namespace
}  // namespace vorlix::sales

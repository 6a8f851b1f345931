// The statement designer window: new statements and their counters, the Type
// column's keys, the property grids and their refusals, AutoCreate's question,
// OK, Cancel and the question on close, and the document opener.
#include "engine/Field.h"
#include "engine/Query.h"
#include "ledger_reports/LedgerReportsRegistration.h"
#include "ledger_reports/designer/FinancialStmtAutoForm.h"
#include "ledger_reports/designer/FinancialStmtForm.h"
#include "ledger_reports/wizard/GLReportsForm.h"
#include "shell/Globals.h"
#include "shell/services/LookUpsData.h"
#include "statement_fixture.h"
#include "ui/controls/DBEdit.h"
#include "ui/controls/DBGrid.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/pickers/Pickers.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QRadioButton>

namespace vorlix::ledger_reports::test {

namespace {

// Drives the statement designer through its buttons, grids and key events, with scripted answers
// to its questions, and compares the stored rows before and after. Most tests start from
// openExisting, which stores a two-line statement and opens a window on it, then edit through the
// window's own tables. Posted edits reach the database before OK is pressed, so Cancel and closing
// have to put the earlier rows back. The window is held in a QPointer that turns null on deletion,
// which is how the tests tell a closed window from a refused one.
class FinancialStmtFormTest : public StatementTest {
  protected:
    // The default serves the plain TEST_F tests, which need a fixture that can be built without
    // arguments; the parameterized fixture below passes its own backend.
    explicit FinancialStmtFormTest(engine::Backend backend = engine::Backend::SQLite)
        : StatementTest(backend) {}
    // Removes windows that a test left open, or that a failed assertion kept from closing. This
    // runs before the fixture is destroyed, so they go while its database still exists.
    void TearDown() override {
        for (QWidget* w : ui::windowRegistry().windows())
            delete w;
    }
    TfrmFinancialStmt& open(TfrmFinancialStmt* w) {
        window = w;
        EXPECT_NE(w, nullptr);
        w->show();
        QApplication::processEvents();
        return *w;
    }
    TfrmFinancialStmt& openExisting() {
        header(0, "Income Statement", "Net Change: Simple");
        line(1, 1, "Sales", "Detail Revenue");
        line(2, 2, "Total", "Total");
        range(1, "3000", "3999", SubAccounts(1, QVariant(), 3));
        link(1, 2);
        return open(TfrmFinancialStmt::openExisting(0));
    }
    void header(int id, const QString& title, const QString& format) { append("FStmt", {id, title, format}); }
    // Reads through a query of its own, so it counts what is stored and works after the window and
    // its tables are gone.
    qint64 count(const QString& table) {
        engine::Query query(db());
        query.sql = {"SELECT COUNT(*) FROM " + table};
        query.open();
        return query.field(0).asInteger();
    }
    // A new line through the window, posted.
    void newLine(const QString& heading, const QString& type) {
        window->btnNewClick();
        engine::Table& lines = window->data().tblFStmtLin;
        lines.fieldByName("LineHeading").setValue(heading);
        lines.fieldByName("LineType").setValue(type);
        lines.post();
    }
    // Sends the event straight to the widget and returns once it is handled, so the effect can be
    // checked on the next line without running the event loop.
    void key(QWidget* target, Qt::Key k, const QString& text = {}) {
        QKeyEvent event(QEvent::KeyPress, k, Qt::NoModifier, text);
        QApplication::sendEvent(target, &event);
    }
    // As the voucher tests do: the record first, then the cell.
    void focusCell(ui::DBGrid* grid, int row, int column) {
        // Rows and columns count from 0: row 1 is the line with Seq 2 in the statement from
        // openExisting.
        grid->setFocus();
        grid->dataSource()->dataset()->setRecNo(row);
        grid->setCurrentIndex(grid->model()->index(row, column));
    }
    QString lineType() { return window->data().tblFStmtLin.fieldByName("LineType").asString(); }

    QPointer<TfrmFinancialStmt> window;
};

TEST_F(FinancialStmtFormTest, ANewStatementNumbersItsLinesAndSavesWithOK) {
    open(TfrmFinancialStmt::createNew());
    EXPECT_EQ(window->windowTitle(), "New Financial Statement");
    EXPECT_EQ(window->data().stmtID(), 0);
    for (const char* heading : {"A", "B", "C", "D", "E"})
        newLine(heading, "Heading");
    window->data().tblFStmtLin.locate({"LineHeading"}, {"C"});
    window->btnDeleteClick();
    newLine("F", "Heading");
    EXPECT_EQ(dump(), "L1/1/A/Heading;L2/2/B/Heading;L4/4/D/Heading;L5/5/E/Heading;L6/6/F/Heading;");

    // A refused OK returns false and leaves the window open, so the same statement is corrected
    // step by step: first the missing title, then a format that does not suit a balance sheet.
    EXPECT_FALSE(window->btnOKClick());
    EXPECT_EQ(dialogs().lastLine(), "error: Field 'Statement Title' must have a value");
    engine::Table& header = window->data().tblFStmt;
    header.fieldByName("StmtTitle").setValue("Balance Sheet");
    header.fieldByName("ColumnFormat").setValue("Net Change: Simple");
    EXPECT_FALSE(window->btnOKClick());
    EXPECT_EQ(dialogs().lastLine(), "error: Format should be 'Balance' for a balance sheet");
    header.fieldByName("ColumnFormat").setValue("Balance: Simple");
    shell::TdmLookUps lookUps(db());
    // The global points at a local object, so it has to be cleared before this test returns.
    shell::dmLookUps = &lookUps;
    auto* reports = new TfrmGLReports;  // deleted with the other windows
    // Registered so that OK can find the open reports window; the new statement must show up in
    // its table without the test refreshing it.
    ui::windowRegistry().add(reports);
    EXPECT_TRUE(window->btnOKClick());
    EXPECT_EQ(reports->tblFStmt.recordCount(), 1);
    EXPECT_EQ(reports->tblFStmt.fieldByName("StmtTitle").asString(), "Balance Sheet");
    // Deleted by hand while the lookups still exist, ahead of the clean-up in TearDown, which
    // would come after they are gone.
    delete reports;
    shell::dmLookUps = nullptr;
    QApplication::processEvents();
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(count("FStmt"), 1);
    EXPECT_EQ(count("FStmtLin"), 5);
}

TEST_F(FinancialStmtFormTest, AnUntouchedNewStatementClosesWithoutAQuestionAndLeavesNothing) {
    open(TfrmFinancialStmt::createNew());
    // The line is posted, yet with no header field filled in the window closes without asking, and
    // the line must go as well.
    newLine("Entered", "Heading");
    window->close();
    QApplication::processEvents();
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(dialogs().log().isEmpty());
    EXPECT_EQ(count("FStmt"), 0);
    EXPECT_EQ(count("FStmtLin"), 0);
    // The id stays used.
    open(TfrmFinancialStmt::createNew());
    // No row of statement 0 is left, so the 1 has to come from a count that outlives deleted rows;
    // taking the highest stored id would give 0 again.
    EXPECT_EQ(window->data().stmtID(), 1);
}

TEST_F(FinancialStmtFormTest, TypeColumnLettersStepTypesAndADetailLineWithPropertiesStaysDetail) {
    openExisting();
    window->data().tblFStmtLin.locate({"Seq"}, {2});
    focusCell(window->DBGrid1, 1, 1);
    // The line starts as "Total", so three presses go once round the total types and end where
    // they began.
    for (const char* expected : {"Total Revenue", "Total Li Eq", "Total"}) {
        key(window->DBGrid1, Qt::Key_T, "t");
        EXPECT_EQ(lineType(), expected);
    }
    key(window->DBGrid1, Qt::Key_D, "D");
    EXPECT_EQ(lineType(), "Detail");
    key(window->DBGrid1, Qt::Key_H, "h");
    EXPECT_EQ(lineType(), "Heading");

    // Row 0 has a range and a link, so the H that just turned the other line into a heading is
    // refused here and the type stays as it was.
    focusCell(window->DBGrid1, 0, 1);
    key(window->DBGrid1, Qt::Key_H, "H");
    EXPECT_EQ(lineType(), "Detail Revenue");
    EXPECT_EQ(dialogs().lastLine(),
              "error: To change a detail line to a heading or total you must first delete the Detail Line "
              "Properties (accounts and totals).");
    EXPECT_TRUE(window->tabProperties->isVisibleTo(window));
}

TEST_F(FinancialStmtFormTest, PropertyGridsRefuseDuplicatesAndFocusTheirGrid) {
    openExisting();
    window->newRange();
    window->data().tblFStmtLAc.fieldByName("AccountFrom").setValue("3000");
    EXPECT_FALSE(window->btnOKClick());
    EXPECT_EQ(
        dialogs().lastLine(),
        "error: 'From Account' has already been specified...\nEnter a different account number or press "
        "Esc to undo");
    EXPECT_EQ(window->tabProperties->currentIndex(), 0);
    // Without this the duplicate range would still be pending and the next OK could be refused for
    // it instead of for the link.
    window->deleteRange();  // the pending new range goes

    window->newLink();
    window->data().tblFStmtLTo.fieldByName("TotalLineSeq").setValue(2);
    EXPECT_FALSE(window->btnOKClick());
    EXPECT_EQ(dialogs().lastLine(), "error: 'Total' has already been specified");
    EXPECT_EQ(window->tabProperties->currentIndex(), 1);
    EXPECT_FALSE(window.isNull());
}

TEST_F(FinancialStmtFormTest, ATypedKeyInARangeColumnOpensTheAccountPickerAndWritesTheNumber) {
    account(7, "4100", "Rent", 4);
    QString firstKey, order;
    QRect anchor;
    // Stands in for the real picker: it notes what the grid asked for and returns the account's
    // id, 7. The grid has to turn that id into the number "4100" before it writes the cell.
    ui::registerPicker("GLAccount",
                       [&](const ui::PickRequest& request, const QRect& at) -> std::optional<QVariant> {
                           firstKey = request.firstKey;
                           order = request.order;
                           anchor = at;
                           return QVariant(7);
                       });
    openExisting();
    window->tabProperties->setCurrentIndex(0);
    focusCell(window->gridAccounts, 0, 1);
    // Taken before the key is sent, because handling it may change the cell whose place the picker
    // was given.
    const QRect cell = ui::currentCellRect(*window->gridAccounts);
    key(window->gridAccounts, Qt::Key_4, "4");
    EXPECT_EQ(firstKey, "4");
    EXPECT_EQ(order, "GLAccount");  // the ranges hold account numbers
    EXPECT_EQ(anchor, cell);
    EXPECT_EQ(window->data().tblFStmtLAc.fieldByName("AccountTo").asString(), "4100");
    key(window->gridAccounts, Qt::Key_Delete);  // in "To": nothing
    focusCell(window->gridAccounts, 0, 4);
    // The range was stored with 3 in this column, so the null checked next is a real change.
    // Delete depends on the column: it clears a subaccount, does nothing in "To" and removes the
    // whole range in "From".
    key(window->gridAccounts, Qt::Key_Delete);  // "Sub3": the restriction goes
    EXPECT_TRUE(window->data().tblFStmtLAc.fieldByName("SubAccount3ID").isNull());
}

TEST_F(FinancialStmtFormTest, EnterPageDownAndDeleteWorkTheGridsFromTheKeyboard) {
    openExisting();
    focusCell(window->DBGrid1, 1, 0);
    key(window->DBGrid1, Qt::Key_Return);
    EXPECT_EQ(window->DBGrid1->currentIndex().column(), 1);
    key(window->DBGrid1, Qt::Key_Return);  // past the last cell: a new line
    EXPECT_EQ(window->data().tblFStmtLin.state(), engine::DatasetState::Insert);
    window->btnDeleteClick();  // the unsaved line goes
    EXPECT_EQ(window->data().tblFStmtLin.state(), engine::DatasetState::Browse);

    window->data().tblFStmtLin.locate({"Seq"}, {1});
    focusCell(window->gridAccounts, 0, 0);
    key(window->gridAccounts, Qt::Key_Delete);  // in "From": the range goes
    EXPECT_TRUE(window->data().tblFStmtLAc.isEmpty());
    key(window->gridAccounts, Qt::Key_PageDown);  // a new line, from any grid
    EXPECT_EQ(window->data().tblFStmtLin.state(), engine::DatasetState::Insert);
    key(window->DBGrid1, Qt::Key_Escape);  // undone
    EXPECT_EQ(window->data().tblFStmtLin.state(), engine::DatasetState::Browse);
    // Both lines begun from the keyboard were abandoned before posting, so the two stored ones are
    // what remains.
    EXPECT_EQ(window->data().tblFStmtLin.recordCount(), 2);
}

// Edits through the window's open tables and their restore, on both engines.
class FinancialStmtFormBackends : public FinancialStmtFormTest,
                                  public ::testing::WithParamInterface<engine::Backend> {
  protected:
    // The test parameter is already set when the fixture is constructed, so it can choose the
    // backend the base class opens.
    FinancialStmtFormBackends() : FinancialStmtFormTest(GetParam()) {}
};

TEST_P(FinancialStmtFormBackends, CancelAndTheCloseQuestionPutTheStatementBack) {
    openExisting();
    const QString before = dump();
    newLine("More", "Total");
    window->data().tblFStmtLin.locate({"Seq"}, {1});
    window->btnDownClick();
    window->newRange();
    window->data().tblFStmtLAc.fieldByName("AccountFrom").setValue("5000");
    window->data().tblFStmtLAc.post();
    // Posting left the new 5000 range current; going back to 3000 makes the next edit change a
    // stored row, so the restore has to undo an update as well as inserts and deletes.
    window->data().tblFStmtLAc.locate({"AccountFrom"}, {"3000"});
    window->data().tblFStmtLAc.edit();
    window->data().tblFStmtLAc.fieldByName("SubAccount1ID").clear();
    window->data().tblFStmtLAc.post();
    window->data().tblFStmtLin.locate({"Seq"}, {2});
    window->btnDeleteClick();  // the total and the link into it
    // Proves that the edits are already stored; otherwise the comparison at the end would pass
    // without a restore.
    ASSERT_NE(dump(), before);

    // Cancel must keep both the window and the edits, which leaves something for the second close,
    // answered No, to put back.
    dialogs().answer(ui::Answer::Cancel);
    window->close();
    EXPECT_EQ(dialogs().lastLine(), "yesNoCancel: Do you want to save changes?");
    ASSERT_FALSE(window.isNull());
    dialogs().answer(ui::Answer::No);
    window->close();
    QApplication::processEvents();
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(dump(), before);
}

TEST_P(FinancialStmtFormBackends, ARangeOrLinkSavedMeanwhileByAnotherWorkstationIsRefusedByName) {
    openExisting();
    engine::Database& other = company().server().openAnother();
    // The other workstation stores its row between this window's check and its write.
    const auto savedMeanwhile = [&](engine::Table& table, const QString& name, const QVariantList& row) {
        // The capture copies the window's own check before the assignment replaces it. That check
        // runs first and finds no duplicate, then the other connection stores its row, so the
        // refusal can come only from the write itself. It must read the same as the one from the
        // check.
        table.beforePost = [check = table.beforePost, &other, name, row](engine::Dataset& pending) {
            check(pending);
            engine::Table theirs(other, name);
            theirs.open();
            theirs.appendRecord(row);
        };
    };
    engine::Table& ranges = window->data().tblFStmtLAc;
    savedMeanwhile(ranges, "FStmtLAc", {0, 1, "4000", "4999"});
    window->newRange();
    // The two ranges share the "From" account and differ in "To", 4500 here against 4999 there, so
    // "From" alone makes them clash; the 4999 in the final dump shows whose row was kept.
    ranges.fieldByName("AccountFrom").setValue("4000");
    ranges.fieldByName("AccountTo").setValue("4500");
    EXPECT_FALSE(window->btnOKClick());
    EXPECT_EQ(
        dialogs().lastLine(),
        "error: 'From Account' has already been specified...\nEnter a different account number or press "
        "Esc to undo");
    EXPECT_EQ(window->tabProperties->currentIndex(), 0);
    // The refused row is still pending, so the user can correct it or undo it.
    EXPECT_EQ(ranges.state(), engine::DatasetState::Insert);
    window->deleteRange();

    engine::Table& links = window->data().tblFStmtLTo;
    savedMeanwhile(links, "FStmtLTo", {0, 1, 3});
    window->newLink();
    links.fieldByName("TotalLineSeq").setValue(3);
    EXPECT_FALSE(window->btnOKClick());
    EXPECT_EQ(dialogs().lastLine(), "error: 'Total' has already been specified");
    EXPECT_EQ(window->tabProperties->currentIndex(), 1);
    EXPECT_FALSE(window.isNull());
    // Only the other workstation's rows were written.
    EXPECT_EQ(dump(),
              "L1/1/Sales/Detail Revenue;L2/2/Total/Total;R1/3000/3999/1/0/3;R1/4000/4999/0/0/0;T1>2;T1>3;");
}

VORLIX_BOTH_BACKENDS(FinancialStmtFormBackends);

TEST_F(FinancialStmtFormTest, AFailedRestoreKeepsTheWindowAndTheEdits) {
    openExisting();
    window->data().tblFStmtLin.locate({"Seq"}, {2});
    window->btnDeleteClick();
    const QString edited = dump();
    engine::Query trigger(db());
    trigger.sql = {
        "CREATE TRIGGER refuse BEFORE INSERT ON FStmtLTo BEGIN SELECT RAISE(ABORT, 'forced'); END"};
    trigger.execSql();
    window->btnCancelClick();
    EXPECT_TRUE(dialogs().lastLine().startsWith("error: "));
    EXPECT_FALSE(window.isNull());
    // The restore is all or nothing: the deleted line must not come back without its link.
    EXPECT_EQ(dump(), edited);
    trigger.sql = {"DROP TRIGGER refuse"};
    trigger.execSql();
    // With the trigger gone the same button succeeds, so the failed attempt did not lose the rows
    // to restore.
    window->btnCancelClick();
    EXPECT_EQ(count("FStmtLTo"), 1);
}

TEST_F(FinancialStmtFormTest, AutoCreateAsksBeforeReplacingLinesAndCancelUndoesIt) {
    // Numbers run from 1100 to 5000 and i % 5 + 1 gives types 1 to 5 in turn, eight accounts of
    // each; account 1 has type 2, account 5 type 1.
    for (int i = 1; i <= 40; ++i)
        account(i, QString::number(1000 + i * 100), {}, i % 5 + 1);
    openExisting();
    const QString before = dump();
    const auto chooseBalanceSheet = [](QDialog& d) {
        d.findChild<QRadioButton*>("optBalanceSheet")->setChecked(true);
    };
    // Scripts two steps in order: the AutoCreate dialog is accepted with the balance sheet chosen,
    // then the question about replacing lines is cancelled.
    dialogs().modal(QDialog::Accepted, chooseBalanceSheet).answer(ui::Answer::Cancel);
    window->btnAutoCreateClick();
    EXPECT_EQ(dialogs().lastLine(), "okCancel: AutoCreate will replace previous statement lines.");
    EXPECT_EQ(dump(), before);

    dialogs().modal(QDialog::Accepted, chooseBalanceSheet).answer(ui::Answer::Ok);
    window->btnAutoCreateClick();
    EXPECT_FALSE(window->AutoIncomeStatement);
    EXPECT_EQ(window->data().tblFStmt.fieldByName("ColumnFormat").asString(), "Balance: Simple");
    newLine("By hand", "Heading");
    engine::Query last(db());
    last.sql = {"SELECT Seq FROM FStmtLin WHERE LineHeading = 'By hand'"};
    last.open();
    // The numbering goes on from the generated lines; counting from the two lines they replaced
    // would give 3.
    EXPECT_EQ(last.field(0).asInteger(), 144);
    window->btnCancelClick();
    EXPECT_EQ(dump(), before);
}

TEST_F(FinancialStmtFormTest, TheOpenerShowsANewOrAnExistingStatement) {
    registerLedgerReports();
    ASSERT_TRUE(ui::windowRegistry().hasOpener("FinancialStmt"));
    // Statement 5 is not stored yet, so the opener must report that rather than show an empty
    // designer.
    EXPECT_EQ(ui::windowRegistry().openDocument("FinancialStmt", 5),
              ui::WindowRegistry::OpenResult::NotFound);
    header(5, "Profit and Loss", "Net Change: Simple");
    EXPECT_EQ(ui::windowRegistry().openDocument("FinancialStmt", 5), ui::WindowRegistry::OpenResult::Shown);
    // Id 0 asks for a new statement instead of looking one up, as the second caption below shows.
    EXPECT_EQ(ui::windowRegistry().openDocument("FinancialStmt", 0), ui::WindowRegistry::OpenResult::Shown);
    QStringList captions;
    for (QWidget* w : ui::windowRegistry().windows())
        if (qobject_cast<TfrmFinancialStmt*>(w) != nullptr)
            captions << w->windowTitle();
    EXPECT_EQ(captions, (QStringList{"Profit and Loss", "New Financial Statement"}));
}

}  // namespace

}  // namespace vorlix::ledger_reports::test


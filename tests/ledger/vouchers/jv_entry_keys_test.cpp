// The entry window's keys and pop-ups: the date's calendar, its day steps and
// typed dates, the keys of the line grid (Enter, Page Down, Delete, Shift+Tab,
// Esc), the pickers a typed key opens, the names on posted subledger vouchers
// and the list that follows a saved voucher.
#include "../jv_window_fixture.h"

#include "ledger/accounts/GLAccountSearchForm.h"
#include "ledger/accounts/GLAccountSubSearchForm.h"
#include "ledger/vouchers/entry/JVForm.h"
#include "ledger/vouchers/list/JVListRegistration.h"
#include "ledger/vouchers/list/JVsForm.h"
#include "shell/services/CalendarForm.h"
#include "shell/Globals.h"
#include "ui/controls/DBEdit.h"
#include "ui/controls/DBGrid.h"
#include "ui/windows/WindowRegistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

namespace vorlix::ledger {
namespace {

using engine::DatasetState;

// Each test opens the window on a stored voucher 5, dated 1 March 2024 with two lines that
// balance: 80 on account 1, and -80 on account 2 with subaccount 7. Lines are addressed by row
// from 0, so focusCell(1, ...) means the line of account 2, the one line here that has a
// subaccount.
class JVEntryKeys : public test::JVWindowTest {
  protected:
    void SetUp() override {
        f.storeVoucher(5, QDate(2024, 3, 1), {{1, 80}, {2, -80, 7}});
        open(TfrmJV::openExisting(5));
    }
    // findChild gives null when no widget has both this name and type W. The callers use the
    // result unchecked, so renaming a widget in the window means changing the name here too.
    template <class W = QWidget>
    W* child(const char* name) {
        return window->findChild<W*>(name);
    }
    // A key as the keyboard sends it to `target`: keys it leaves travel to its parents.
    static void press(QWidget* target, int key, Qt::KeyboardModifiers modifiers = {},
                      const QString& text = {}) {
        // sendEvent delivers the key before it returns, so a test can check the result on the next
        // line. For the same reason, a dialog the key opens must be scripted before the press.
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(target, &event);
    }
    // Turns the grid's current column into a field name, so the tests hold when columns are moved.
    // It needs a current cell: without one the column is -1.
    QString currentField() { return grid->columns()[grid->currentIndex().column()].fieldName; }
    // Reads the record the line table stands on, so a test moves the grid to the wanted row first.
    engine::Field& line(const char* field) { return window->tblJVDet().fieldByName(field); }
    engine::Field& header(const char* field) { return window->tblJV().fieldByName(field); }
    // The next picker run answers OK on `id` and remembers how it was offered.
    void chooseAccount(qint64 id) {
        // This only queues the answer; it runs inside the next key press that opens a dialog. The
        // cast is not checked, so the next dialog has to be the account picker.
        f.company.dialogs().modal(QDialog::Accepted, [this, id](QDialog& d) {
            auto& picker = static_cast<TfrmGLAccountSearch&>(d);
            // Key and order are read before the account is set, so they show the picker as the
            // window offered it.
            offeredKey = picker.FirstKey;
            offeredOrder = picker.tblGLAccnt.indexName();
            picker.SetGLAccountID(id);
        });
    }

    QChar offeredKey;
    QString offeredOrder;
};

TEST_F(JVEntryKeys, CalendarStartsOnTheVoucherDateAndOkTakesTheChosenDay) {
    QString caption;
    QDate shown;
    // The callback writes to locals by reference. That holds because click() below runs the dialog
    // to its end before it returns.
    f.company.dialogs().modal(QDialog::Accepted, [&](QDialog& d) {
        auto& calendar = static_cast<shell::TfrmCalendar&>(d);
        caption = calendar.windowTitle();
        shown = calendar.GetDate().date();
        calendar.SetDate(QDate(2024, 7, 3));
    });
    child<QAbstractButton>("btnTransDate")->click();
    EXPECT_EQ(caption, "Transaction Date");
    EXPECT_EQ(shown, QDate(2024, 3, 1));
    // Taking a day from the calendar is an edit of the voucher, so the header has to be in Edit
    // state, not just show another date.
    EXPECT_EQ(window->tblJV().state(), DatasetState::Edit);
    EXPECT_EQ(header("TransDate").asDate(), QDate(2024, 7, 3));
    EXPECT_EQ(header("GLPeriod").asInteger(), 7);  // the period follows the date

    // Cancel keeps the date; a double click and Ctrl+Enter on the date edit open it too.
    auto* dateEdit = child<ui::DBEdit>("editTransDate");
    // One queued answer serves one dialog run, so the double click and Ctrl+Enter each get their
    // own.
    f.company.dialogs().modal(QDialog::Rejected);
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(2, 2), dateEdit->mapToGlobal(QPointF(2, 2)),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(dateEdit, &doubleClick);
    f.company.dialogs().modal(QDialog::Rejected);
    press(dateEdit, Qt::Key_Return, Qt::ControlModifier);
    // Three equal entries, one each for the button, the double click and Ctrl+Enter. A way in that
    // opened nothing would leave the log short.
    EXPECT_EQ(f.company.dialogs().log(), QStringList(3, "runModal: frmCalendar"));
    EXPECT_EQ(header("TransDate").asDate(), QDate(2024, 7, 3));
}

TEST_F(JVEntryKeys, PlusAndMinusStepTheDateAndAnEmptyDateStartsFromToday) {
    auto* dateEdit = child<ui::DBEdit>("editTransDate");
    press(dateEdit, Qt::Key_Plus, {}, "+");
    EXPECT_EQ(window->tblJV().state(), DatasetState::Edit);
    EXPECT_EQ(header("TransDate").asDate(), QDate(2024, 3, 2));
    press(dateEdit, Qt::Key_Minus, {}, "-");
    press(dateEdit, Qt::Key_Minus, {}, "-");
    // From 1 March, one plus gives 2 March and two minuses give 1 March and then 29 February, as
    // 2024 is a leap year. Crossing the month also moves the period from 3 to 2.
    EXPECT_EQ(header("TransDate").asDate(), QDate(2024, 2, 29));
    EXPECT_EQ(header("GLPeriod").asInteger(), 2);

    // With a null date there is nothing to step from, so the step counts from today and one minus
    // gives yesterday.
    header("TransDate").clear();
    press(dateEdit, Qt::Key_Minus, {}, "-");
    EXPECT_EQ(header("TransDate").asDate(), QDate::currentDate().addDays(-1));
}

TEST_F(JVEntryKeys, TypedDatesFollowTheShortDateFormat) {
    // The format and separator are globals shared with the other tests of the process, so they are
    // saved here and put back at the end. Keep the checks in between as EXPECT: a failing ASSERT
    // would return before the restore.
    const QString format = shell::ShortDateFormat;
    const QChar separator = shell::DateSeparator;
    shell::ShortDateFormat = "dd/MM/yyyy";
    shell::DateSeparator = '/';
    // The cases write to the field directly instead of through the date edit, so the test itself
    // puts the header in Edit state.
    window->tblJV().edit();
    struct Case {
        const char* typed;
        QDate date;  // invalid: refused
    };
    // Two-digit years fall in this century, so 24 is 2024 and 00 is 2000, a leap year that has a
    // 29 February. Day and month may lack their leading zero. 31 February fits the pattern but is
    // no date, so it is refused like plain words.
    for (const Case c : {Case{"05/07/24", {2024, 7, 5}},
                         {"5/7/2024", {2024, 7, 5}},
                         {"29/02/00", {2000, 2, 29}},
                         {"31/02/24", {}},
                         {"tomorrow", {}}}) {
        // Starting each case from the same date shows that a refused text leaves the field as it
        // was, and keeps one case from passing on the date of the case before.
        header("TransDate").setValue(QDate(2024, 3, 1));
        if (c.date.isValid()) {
            header("TransDate").setText(c.typed);
            EXPECT_EQ(header("TransDate").asDate(), c.date) << c.typed;
        } else {
            EXPECT_THROW(header("TransDate").setText(c.typed), std::exception) << c.typed;
            EXPECT_EQ(header("TransDate").asDate(), QDate(2024, 3, 1)) << c.typed;
        }
    }
    header("TransDate").setText(header("TransDate").text());  // the date as the edit shows it reads back
    EXPECT_EQ(header("TransDate").asDate(), QDate(2024, 3, 1));
    shell::ShortDateFormat = format;
    shell::DateSeparator = separator;
}

// The column decides both which picker opens and how its list is sorted, and the typed character
// is handed on as the picker's first key. The answer for each picker is queued before the key that
// opens it.
TEST_F(JVEntryKeys, TypedKeyOnAnAccountColumnOpensThePickerWithThatKey) {
    focusCell(0, "GLAccount");
    chooseAccount(2);
    press(grid, Qt::Key_5, {}, "5");
    EXPECT_EQ(offeredKey, QChar('5'));
    EXPECT_EQ(offeredOrder, "GLAccount");
    EXPECT_EQ(window->tblJVDet().state(), DatasetState::Edit);
    EXPECT_EQ(line("GLAccountID").asInteger(), 2);
    EXPECT_EQ(window->tblJV().state(), DatasetState::Edit);  // a line change edits the voucher

    // This column shows names, so the same picker is offered in name order, not in number order as
    // above.
    focusCell(0, "AccountNamewSubs");
    chooseAccount(1);
    press(grid, Qt::Key_R, {}, "r");
    EXPECT_EQ(offeredKey, QChar('r'));
    EXPECT_EQ(offeredOrder, "AccountName1");
    EXPECT_EQ(line("GLAccountID").asInteger(), 1);

    focusCell(0, "SubAccount1");
    f.company.dialogs().modal(QDialog::Accepted, [](QDialog& d) {
        auto& picker = static_cast<TfrmGLAccountSubSearch&>(d);
        // List 1 belongs to column SubAccount1. These checks run only if the picker opens; the log
        // at the end of the test proves that it did.
        EXPECT_EQ(picker.listNumber(), 1);
        EXPECT_EQ(picker.FirstKey, QChar('0'));
        picker.SetSubAccountID(7);
    });
    press(grid, Qt::Key_0, {}, "0");
    EXPECT_EQ(line("SubAccount1ID").asInteger(), 7);

    // Ctrl+Enter on an account column is swallowed; no picker opens.
    press(grid, Qt::Key_Return, Qt::ControlModifier);
    // No answer was queued for Ctrl+Enter, and the log must still hold just the three pickers
    // opened by typed keys.
    EXPECT_EQ(f.company.dialogs().log(),
              QStringList({"runModal: frmGLAccountSearch", "runModal: frmGLAccountSearch",
                           "runModal: frmGLAccountSubSearch"}));
    EXPECT_TRUE(f.company.dialogs().scriptDone());
}

TEST_F(JVEntryKeys, DeleteClearsTheAccountsOfItsColumn) {
    struct Case {
        const char* column;
        bool accountCleared, subCleared;
    };
    // The line has both account 2 and subaccount 7, so each case shows what is cleared and what is
    // left. The column that shows the account with its subaccounts clears both, and an amount
    // column clears neither.
    for (const Case c : {Case{"GLAccount", true, false},
                         {"SubAccount1", false, true},
                         {"AccountNamewSubs", true, true},
                         {"Debit", false, false}}) {
        focusCell(1, c.column);
        press(grid, Qt::Key_Delete);
        EXPECT_EQ(line("GLAccountID").isNull(), c.accountCleared) << c.column;
        EXPECT_EQ(line("SubAccount1ID").isNull(), c.subCleared) << c.column;
        // Cancel brings back the stored account and subaccount for the next case. It is called
        // only when the key did put the line into an editing state.
        if (window->tblJVDet().state() != DatasetState::Browse)
            window->tblJVDet().cancel();
        // An ASSERT, because with the subaccount already gone the later cases would no longer show
        // what their own key press cleared.
        ASSERT_EQ(line("SubAccount1ID").asInteger(), 7);
    }
}

TEST_F(JVEntryKeys, EnterWalksTheColumnsThenTheLinesAndAppendsAfterTheLast) {
    const int last = grid->columnCount() - 1;
    focusCell(0, "Debit");
    press(grid, Qt::Key_Return);
    EXPECT_EQ(currentField(), "Credit");
    grid->setCurrentIndex(grid->model()->index(0, last));
    press(grid, Qt::Key_Return);
    // recNo counts from 0, so 1 is the second line. Enter in the last column goes on to the next
    // line and lands on Debit, not on the leftmost column.
    EXPECT_EQ(window->tblJVDet().recNo(), 1);
    EXPECT_EQ(currentField(), "Debit");

    // The same cell on the last line has no line below it, so Enter appends one there.
    grid->setCurrentIndex(grid->model()->index(1, last));
    press(grid, Qt::Key_Return);
    EXPECT_EQ(window->tblJVDet().state(), DatasetState::Insert);
    EXPECT_EQ(currentField(), "Debit");

    // Esc drops the new line again; the stored lines stay as they were.
    press(grid, Qt::Key_Escape);
    EXPECT_EQ(window->tblJVDet().state(), DatasetState::Browse);
    EXPECT_EQ(window->tblJVDet().recordCount(), 2);
}

TEST_F(JVEntryKeys, PageDownAppendsInTheGridAndComesToTheGridFromElsewhere) {
    auto* description = child<ui::DBEdit>("editTransDescription");
    focusCell(1, "LineDescription");
    // Row 1 is the last line, so Page Down in the grid starts a new one, whatever column it is
    // pressed in.
    press(grid, Qt::Key_PageDown);
    EXPECT_EQ(window->tblJVDet().state(), DatasetState::Insert);
    EXPECT_EQ(currentField(), "Debit");
    // Drops the appended line, so the second half begins in Browse state with the two stored
    // lines.
    window->tblJVDet().cancel();

    description->setFocus();
    press(description, Qt::Key_PageDown);
    EXPECT_TRUE(grid->hasFocus());
    // Coming from the description, Page Down only moves the focus to the first line's Debit.
    // Browse state shows that no line was appended on the way.
    EXPECT_EQ(window->tblJVDet().recNo(), 0);
    EXPECT_EQ(currentField(), "Debit");
    EXPECT_EQ(window->tblJVDet().state(), DatasetState::Browse);

    // Shift+Tab in the first cell goes back to the description; Enter there moves on.
    press(grid, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(description->hasFocus());
    press(description, Qt::Key_Return);
    EXPECT_FALSE(description->hasFocus());
}

TEST_F(JVEntryKeys, PostedSubledgerVouchersNameTheirVendorOrCustomer) {
    engine::Table vendor(f.db(), "Vendor"), customer(f.db(), "Customer");
    vendor.open();
    vendor.appendRecord({3, "V001", "Acme"});
    customer.open();
    customer.appendRecord({4, "C009", "Bloggs"});
    struct Case {
        const char* source;
        bool posted;
        const char* shown;
    } cases[] = {{"AP", true, "Rent - Acme (V001)"},
                 {"AR", true, "Rent - Bloggs (C009)"},
                 {"AP", false, "Rent"},
                 {"GL", true, "Rent"}};
    for (const Case& c : cases) {
        // A separate table changes the stored voucher behind the window's back, which is why the
        // window's table has to be refreshed below before it is read.
        engine::Table jv(f.db(), "JV");
        jv.open();
        ASSERT_TRUE(jv.locate({"JVID"}, {5}));
        jv.edit();
        jv.fieldByName("Source").setValue(c.source);
        jv.fieldByName("Posted").setValue(c.posted);
        jv.fieldByName("VendorID").setValue(3);
        jv.fieldByName("CustomerID").setValue(4);
        jv.post();
        window->tblJV().refresh();
        // The name is added to the display text only. The field's value stays "Rent", so saving
        // the voucher cannot write the name into the description.
        EXPECT_EQ(header("TransDescription").displayText(), c.shown) << c.source << c.posted;
        EXPECT_EQ(header("TransDescription").asString(), "Rent");
    }
}

TEST_F(JVEntryKeys, OkPositionsTheListOnTheSavedVoucher) {
    // The list window's class must be registered before the registry is asked for it by name on
    // the next line.
    registerJVListWindows();
    auto* list = qobject_cast<TfrmJVs*>(ui::windowRegistry().findOrCreate("frmJVs"));
    ASSERT_NE(list, nullptr);
    f.storeVoucher(6, QDate(2024, 3, 2), {{1, 10}, {2, -10}});
    list->tblJV.refresh();
    list->tblJV.first();
    // Makes sure the list stands on another voucher before the save. If it already stood on 5, the
    // check at the end would prove nothing.
    ASSERT_NE(list->tblJV.fieldByName("JVID").asInteger(), 5);

    window->tblJV().edit();
    header("TransDescription").setValue("Rent of March");
    window->btnOKClick();
    // Lets events queued by the save run before the list is checked.
    QApplication::processEvents();
    EXPECT_EQ(list->tblJV.fieldByName("JVID").asInteger(), 5);
    EXPECT_EQ(list->tblJV.fieldByName("TransDescription").asString(), "Rent of March");
}

}  // namespace
}  // namespace vorlix::ledger

// The filter dialogs of GL history, GL totals and the budget list: the
// condition line each writes into its window, the account and type choices
// that empty each other, the year box with its All box and arrows, Cancel and
// Reset, and the refusal of a year that is not a whole number.
#include "../../ui/PrintQString.h"
#include "ledger/accounts/GLAccountSearchForm.h"
#include "ledger/inquiry/GLCriteriaFilterForm.h"
#include "ledger/inquiry/GLFilterNumberBox.h"
#include "ledger/inquiry/history/GLHistoryFilterForm.h"
#include "shell/Globals.h"
#include "shell/services/LookUpsData.h"
#include "support/company/TestCompany.h"
#include "ui/windows/WindowRegistry.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace vorlix::test {
namespace {

using ledger::GLAccountCriteria;
using ledger::GLFilterNumberBox;
using ledger::GLInquiryWindow;

// Stands in for a GL inquiry window: records the condition lines it is given.
class FakeInquiryWindow : public QWidget, public GLInquiryWindow {
  public:
    // The object name ties the fake to its filter: the totals filter writes to frmGLBalances, the
    // budget filter to frmGLBudget and the history filter to frmGLHistory.
    explicit FakeInquiryWindow(const QString& name) {
        setObjectName(name);
        ui::windowRegistry().add(this);
    }
    // Keeps one entry per call, even for an empty line. One empty entry therefore means that the
    // filter was removed, and an empty list that nothing was applied.
    void applyFilter(const QString& conditionLine) override { lines << conditionLine; }
    QStringList lines;
};

// Delivers the key straight to the target, whatever has the focus, and returns after it has been
// handled.
void press(QWidget* target, int key, const QString& text = {},
           Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &event);
}

// The key code is 0 throughout, so only code that looks at the text reacts. Keys such as Delete or
// Return need press().
void type(QWidget* target, const QString& text) {
    for (QChar c : text)
        press(target, 0, QString(c));
}

// Runs the real filter dialogs against fake inquiry windows. A test creates a filter, which takes
// its accounts and sub-accounts from the shared lookups and the registered picker; the test then
// acts as the user and presses OK, and the condition line arrives in the fake window's list. The
// modal account search needs its answer prepared before the key or click that opens it.
class GLFilters : public ::testing::Test {
  protected:
    GLFilters() : lookups(company.db()) {
        shell::dmLookUps = &lookups;
        engine::Table accounts(company.db(), "GLAccnt");
        accounts.open();
        accounts.appendRecord({1, "1000", "Cash", QVariant(), 1, false, false});
        accounts.appendRecord({2, "4000", "Sales", QVariant(), 3, false, false});
        for (int list = 1; list <= 3; ++list) {
            engine::Table sub(company.db(), QString("GLAcSub%1").arg(list));
            sub.open();
            // The ids differ by list, so a value in the wrong condition shows up: list 2 gets id
            // 20, number 02 and the name Branch 2.
            sub.appendRecord({list * 10, QString("0%1").arg(list), QString("Branch %1").arg(list), false});
        }
        // Registered so that the filters open this picker, whose first key and index the key test
        // reads afterwards.
        ui::windowRegistry().add(&picker);
    }
    // Runs before the members are destroyed, so the global pointer never refers to lookups that
    // are gone.
    ~GLFilters() override { shell::dmLookUps = nullptr; }

    template <class T>
    T* child(QWidget& dialog, const char* name) {
        T* found = dialog.findChild<T*>(name);
        // EXPECT is used because ASSERT can only stand in a function that returns void.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QComboBox* typeList(QWidget& dialog) { return child<QComboBox>(dialog, "cboAccountType"); }
    QLineEdit* yearEdit(QWidget& dialog) { return child<QLineEdit>(dialog, "editYear"); }
    // The user chooses entry `index` of a list.
    void choose(QComboBox* list, int index) {
        list->setCurrentIndex(index);
        // Qt emits activated for a choice by the user and not for setCurrentIndex(), so it is sent
        // by hand to reach the dialog's handler.
        Q_EMIT list->activated(index);
    }
    // The user picks account `id` with the account button.
    void pickAccount(QWidget& dialog, qint64 id) {
        // The answer comes first because click() does not return until the modal dialog has
        // closed. The callback puts the picker on the wanted account before it is accepted.
        company.dialogs().modal(QDialog::Accepted, [id](QDialog& d) {
            static_cast<ledger::TfrmGLAccountSearch&>(d).SetGLAccountID(id);
        });
        child<QPushButton>(dialog, "btnGLAccount")->click();
    }
    // Until a test calls this, the year box has no fiscal year to start from and uses its fixed
    // starting values.
    void setFiscalYear(int year) {
        engine::Table& c = company.context().tblCompany();
        c.open();
        c.insert();
        c.fieldByName("FiscalYear").setValue(year);
        c.post();
    }

    // Must stay ahead of lookups, which is built from its database; members are destroyed in
    // reverse order, so the company also goes last.
    TestCompany company;
    shell::TdmLookUps lookups;
    ledger::TfrmGLAccountSearch picker;
    FakeInquiryWindow totals{"frmGLBalances"}, budget{"frmGLBudget"}, history{"frmGLHistory"};
};

TEST_F(GLFilters, TypeAndYearWriteTheTargetWindowsLine) {
    ledger::TfrmGLBalancesFilter totalsFilter;
    ledger::TfrmGLBudgetFilter budgetFilter;
    EXPECT_EQ(totalsFilter.windowTitle(), "GL Totals Filter");
    EXPECT_EQ(budgetFilter.windowTitle(), "GL Budget Filter");
    const std::pair<ledger::GLCriteriaFilterForm*, FakeInquiryWindow*> cases[] = {{&totalsFilter, &totals},
                                                                                  {&budgetFilter, &budget}};
    // Both dialogs exist at once, and each window must end with exactly one line, so a filter
    // writing to the other's window would fail here.
    for (auto [filter, window] : cases) {
        // One list entry stands for two types. Its OR therefore gets brackets of its own, or the
        // AND with the year would bind to the second type only.
        choose(typeList(*filter), ledger::TypeAssetOrLiability);
        type(yearEdit(*filter), "2021");
        // Typing a year is enough to untick All; the box itself was not clicked.
        EXPECT_FALSE(child<QCheckBox>(*filter, "chkYearAll")->isChecked());
        filter->btnOKClick();
        EXPECT_EQ(window->lines,
                  QStringList{"WHERE ((AccountType = 1) OR (AccountType = 2)) AND (GLYear = 2021)"});
    }
}

TEST_F(GLFilters, AccountAndTypeEmptyEachOther) {
    ledger::TfrmGLBalancesFilter filter;
    choose(typeList(filter), ledger::TypeAsset);
    // Picking the account drops TypeAsset, so the condition below names account 2 alone.
    pickAccount(filter, 2);
    EXPECT_EQ(filter.accountTypeChoice(), ledger::NoAccountType);
    EXPECT_EQ(filter.GLAccountID, 2);
    EXPECT_EQ(child<QLineEdit>(filter, "editGLAccount")->text(), "4000");
    EXPECT_EQ(child<QLineEdit>(filter, "editAccountName")->text(), "Sales");
    filter.btnOKClick();
    EXPECT_EQ(totals.lines.last(), "WHERE (G.GLAccountID = 2)");

    choose(typeList(filter), ledger::TypeRevenueOrExpense);
    // 0 is the value for no account. Choosing a type sets it and empties the box as well.
    EXPECT_EQ(filter.GLAccountID, 0);
    EXPECT_EQ(child<QLineEdit>(filter, "editGLAccount")->text(), "");
    filter.btnOKClick();
    EXPECT_EQ(totals.lines.last(), "WHERE ((AccountType = 3) OR (AccountType = 4))");

    // An account set by an opener with a type still chosen: OK keeps the account only.
    filter.setCriteria({ledger::TypeEquity, std::nullopt, {1, "1000", "Cash"}});
    filter.btnOKClick();
    EXPECT_EQ(totals.lines.last(), "WHERE (G.GLAccountID = 1)");
}

TEST_F(GLFilters, KeysInTheAccountBoxes) {
    ledger::TfrmGLBalancesFilter filter;
    auto* number = child<QLineEdit>(filter, "editGLAccount");
    auto* name = child<QLineEdit>(filter, "editAccountName");
    // Even a cancelled picker keeps the first key and the index it was opened with. The number box
    // leads to the GLAccount index, the name box to AccountName1.
    company.dialogs().modal(QDialog::Rejected);
    press(number, Qt::Key_4, "4");
    EXPECT_EQ(picker.FirstKey, QChar('4'));
    EXPECT_EQ(picker.tblGLAccnt.indexName(), "GLAccount");
    company.dialogs().modal(QDialog::Rejected);
    press(name, Qt::Key_C, "c");
    EXPECT_EQ(picker.FirstKey, QChar('c'));
    EXPECT_EQ(picker.tblGLAccnt.indexName(), "AccountName1");
    company.dialogs().modal(QDialog::Accepted);
    // Ctrl+Return opens the picker without a first key, so the 'c' of the call before must be
    // gone. No account is set in the answer, so the filter takes the one the picker stands on.
    press(name, Qt::Key_Return, {}, Qt::ControlModifier);
    EXPECT_TRUE(picker.FirstKey.isNull());
    EXPECT_EQ(filter.GLAccountID, picker.GetGLAccountID());
    // All three prepared answers were used, so each key did open the picker.
    EXPECT_TRUE(company.dialogs().scriptDone());

    // Delete in one account box empties both and drops the id.
    press(number, Qt::Key_Delete);
    EXPECT_EQ(filter.GLAccountID, 0);
    EXPECT_EQ(number->text(), "");
    EXPECT_EQ(name->text(), "");
}

TEST_F(GLFilters, SubAccountsThroughTheSettersAndDelete) {
    ledger::TfrmGLBudgetFilter filter;
    // Takes the id, not a position in the list; the list then shows the matching name.
    filter.SetSubAccount2ID(20);
    EXPECT_EQ(filter.GetSubAccount2ID(), 20);
    EXPECT_EQ(child<QComboBox>(filter, "cboSubAccount2")->currentText(), "Branch 2");
    filter.btnOKClick();
    EXPECT_EQ(budget.lines.last(), "WHERE (SubAccount2ID = 20)");

    press(child<QComboBox>(filter, "cboSubAccount2"), Qt::Key_Delete);
    EXPECT_EQ(filter.GetSubAccount2ID(), 0);

    // A sub-account added after the lists were read is still found.
    engine::Table sub(company.db(), "GLAcSub3");
    sub.open();
    sub.appendRecord({31, "31", "Late", false});
    filter.SetSubAccount3ID(31);
    EXPECT_EQ(filter.GetSubAccount3ID(), 31);
    filter.SetSubAccount3ID(0);
    EXPECT_EQ(filter.GetSubAccount3ID(), 0);
}

TEST_F(GLFilters, OKWithNothingChosenRemovesTheFilter) {
    ledger::TfrmGLBalancesFilter filter;
    // Fills every criterion, even an account beside a type, so that anything Reset leaves behind
    // is caught by any().
    filter.setCriteria({ledger::TypeExpense, 2024, {1, "1000", "Cash"}, 10, 20, 30});
    EXPECT_EQ(filter.criteria().year, 2024);
    filter.btnResetClick();
    EXPECT_FALSE(filter.criteria().any());
    EXPECT_EQ(yearEdit(filter)->text(), "<All>");
    EXPECT_TRUE(totals.lines.isEmpty());  // Reset leaves the window alone
    filter.btnOKClick();
    EXPECT_EQ(totals.lines, QStringList{""});
}

TEST_F(GLFilters, CancelEscAndCloseRestoreTheDialogAsShown) {
    ledger::TfrmGLBalancesFilter filter;
    const GLAccountCriteria before{ledger::TypeRevenue, 2021, {}, 10, 0, 30};
    filter.setCriteria(before);
    filter.show();
    const QString beforeLine = ledger::criteriaConditionLine(filter.criteria());
    // One condition line covers all the criteria, so the checks below compare lines. This first
    // check makes sure that the values came through setCriteria() unchanged.
    ASSERT_EQ(beforeLine, ledger::criteriaConditionLine(before));

    const std::function<void()> leaveWays[] = {
        [&] { filter.btnCancelClick(); },
        [&] { press(&filter, Qt::Key_Escape); },
        [&] { filter.close(); },
    };
    for (const auto& leave : leaveWays) {
        // Leaving brings back the state the dialog had when shown, so show() has to come before
        // the changes in each pass.
        filter.show();
        // Picking an account also drops the chosen TypeRevenue, so leaving must restore the type
        // and not only empty the account.
        pickAccount(filter, 1);
        filter.SetSubAccount1ID(0);
        filter.SetSubAccount2ID(20);
        child<QToolButton>(filter, "btnUp")->click();
        // Makes sure the changes took effect; otherwise the comparison after leaving would pass
        // without proving anything.
        ASSERT_NE(ledger::criteriaConditionLine(filter.criteria()), beforeLine);
        leave();
        EXPECT_FALSE(filter.isVisible());
        EXPECT_EQ(ledger::criteriaConditionLine(filter.criteria()), beforeLine);
        EXPECT_EQ(yearEdit(filter)->text(), "2021");
        EXPECT_EQ(child<QLineEdit>(filter, "editGLAccount")->text(), "");
    }
    EXPECT_TRUE(totals.lines.isEmpty());

    // Esc in an account box is swallowed: the dialog stays.
    filter.show();
    press(child<QLineEdit>(filter, "editGLAccount"), Qt::Key_Escape);
    EXPECT_TRUE(filter.isVisible());
}

TEST_F(GLFilters, YearThatIsNotAWholeNumberIsRefused) {
    ledger::TfrmGLBalancesFilter filter;
    filter.show();
    type(yearEdit(filter), "20x1");
    filter.btnOKClick();
    EXPECT_EQ(company.dialogs().lastLine(), "error: '20x1' is not a valid integer value");
    // After the message the cursor is back in the faulty box, the dialog stays open and the window
    // has received no line.
    EXPECT_EQ(filter.focusWidget(), yearEdit(filter));
    EXPECT_TRUE(filter.isVisible());
    EXPECT_TRUE(totals.lines.isEmpty());

    // Left empty, the year goes back to All and OK goes through.
    yearEdit(filter)->clear();
    filter.btnOKClick();
    EXPECT_TRUE(child<QCheckBox>(filter, "chkYearAll")->isChecked());
    EXPECT_EQ(totals.lines, QStringList{""});
}

TEST_F(GLFilters, YearBoxAllAndArrows) {
    ledger::TfrmGLBudgetFilter filter;
    auto* edit = yearEdit(filter);
    auto* all = child<QCheckBox>(filter, "chkYearAll");
    auto* up = child<QToolButton>(filter, "btnUp");
    EXPECT_EQ(edit->text(), "<All>");

    // Without a fiscal year: unticking All shows 1997, an arrow on "<All>" 0.
    all->click();
    EXPECT_EQ(edit->text(), "1997");
    all->click();
    EXPECT_EQ(edit->text(), "<All>");
    up->click();
    EXPECT_EQ(edit->text(), "0");
    EXPECT_FALSE(all->isChecked());
    // From 0 on, the arrow counts normally.
    up->click();
    EXPECT_EQ(edit->text(), "1");

    // Typing over "<All>" unticks it; a step past 2050 is refused.
    filter.btnResetClick();
    type(edit, "2050");
    // The first typed digit replaces "<All>" instead of being added to it.
    EXPECT_EQ(edit->text(), "2050");
    EXPECT_FALSE(all->isChecked());
    up->click();
    EXPECT_EQ(edit->text(), "2050");

    // Set after the dialog was built: the 2024 below shows that the fiscal year is read when it is
    // needed, not in the constructor.
    setFiscalYear(2024);
    filter.btnResetClick();
    up->click();
    EXPECT_EQ(edit->text(), "2024");
    filter.btnResetClick();
    all->click();
    EXPECT_EQ(edit->text(), "2024");
}

TEST_F(GLFilters, HistoryFilterWritesItsConditionLine) {
    ledger::TfrmGLHistoryFilter filter;
    filter.setAccount({1, "1000", "Cash"});
    // Index 0 is already a real entry, Branch 1 with id 10, and not a line for "none".
    child<QComboBox>(filter, "cboSubAccount1")->setCurrentIndex(0);
    // This single entry turns into two conditions, Source = 'AR' and TransType = 'Pmt'.
    child<QComboBox>(filter, "cboSource")->setCurrentIndex(ledger::ARPayments);
    filter.setYear(2024);
    child<QCheckBox>(filter, "chkPeriodAll")->click();
    EXPECT_EQ(child<QLineEdit>(filter, "editPeriod")->text(), "1");
    // The year box has a btnUp too, so the search starts inside UpDownPeriod. One step takes the
    // period from 1 to the 2 expected below.
    child<QToolButton>(*child<QWidget>(filter, "UpDownPeriod"), "btnUp")->click();
    filter.btnOKClick();

    ledger::GLHistoryFilterCriteria expected;
    expected.glAccountId = 1;
    expected.subAccount1Id = 10;
    expected.source = ledger::ARPayments;
    expected.year = 2024;
    expected.period = 2;
    // Compared with the line built from the expected criteria and then with the written-out text,
    // since the first check alone would miss a mistake in glHistoryConditionLine().
    EXPECT_EQ(history.lines, QStringList{ledger::glHistoryConditionLine(expected)});
    EXPECT_EQ(history.lines[0],
              "WHERE (H.GLAccountID = 1) AND (H.SubAccount1ID = 10) AND (Source = 'AR') AND "
              "(TransType = 'Pmt') AND (GLYear = 2024) AND (GLPeriod = 2)");

    // The type alone; then nothing at all.
    filter.btnResetClick();
    // Positions in this list start at 0 and the stored types at 1, so entry 4 gives AccountType =
    // 5.
    choose(typeList(filter), 4);
    filter.btnOKClick();
    EXPECT_EQ(history.lines.last(), "WHERE (AccountType = 5)");
    filter.btnResetClick();
    filter.btnOKClick();
    EXPECT_EQ(history.lines.last(), "");
}

TEST_F(GLFilters, HistoryFilterKeepsAnOpenersYearAndRefusesABadPeriod) {
    ledger::TfrmGLHistoryFilter filter;
    filter.setAccount({2, "4000", "Sales"});
    filter.setYear(2021);
    filter.show();
    EXPECT_EQ(yearEdit(filter)->text(), "2021");
    choose(typeList(filter), 0);  // empties the account
    EXPECT_EQ(filter.GLAccountID, 0);
    filter.btnCancelClick();
    EXPECT_EQ(filter.GLAccountID, 2);
    EXPECT_EQ(filter.criteria().year, 2021);
    // Here 0 means no type. The first list entry chosen above would count as type 1, so Cancel has
    // undone that choice too.
    EXPECT_EQ(filter.criteria().accountType, 0);

    filter.show();
    child<QCheckBox>(filter, "chkPeriodAll")->click();
    auto* period = child<QLineEdit>(filter, "editPeriod");
    // Unticking All has put a 1 in the box; setText() replaces it as a whole.
    period->setText("x");
    filter.btnOKClick();
    EXPECT_EQ(company.dialogs().lastLine(), "error: 'x' is not a valid integer value");
    EXPECT_EQ(filter.focusWidget(), period);
    // The valid account and year are not applied on their own: one bad box holds back the whole
    // line.
    EXPECT_TRUE(history.lines.isEmpty());
}

TEST(GLFilterNumberBoxRules, PeriodStartsAtOneAndStaysInRange) {
    QWidget parent;
    // Declared after its parent so that it is destroyed first; in the other order the parent would
    // delete an object on the stack.
    GLFilterNumberBox period("Period", GLFilterNumberBox::periodRules(), &parent);
    EXPECT_EQ(period.value(), std::nullopt);
    // From All, even the down arrow gives the starting value 1. At 1 a further step down changes
    // nothing, and neither does a step up at 12.
    period.arrowClick(-1);
    EXPECT_EQ(period.value(), 1);
    period.arrowClick(-1);
    EXPECT_EQ(period.value(), 1);
    period.setValue(12);
    period.arrowClick(1);
    EXPECT_EQ(period.value(), 12);
    period.edit->clear();
    // Called directly because no focus moves in this test. It turns an empty box back into All.
    period.leave();
    EXPECT_TRUE(period.all());
    EXPECT_EQ(period.edit->text(), "<All>");
}

}  // namespace
}  // namespace vorlix::test

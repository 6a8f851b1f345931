// The per-account budget entry window: sliders, year, checks on saving, closing.
#include "../accounts_fixture.h"

#include "ledger/accounts/AccountTypes.h"
#include "ledger/budget/GLBudgetAccountForm.h"
#include "ledger/budget/GLBudgetSliders.h"
#include "shell/Globals.h"
#include "shell/services/LookUpsData.h"
#include "shell/services/YearEdit.h"
#include "ui/controls/DBEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSlider>

using namespace vorlix;
using engine::Currency;
using ledger::TfrmGLBudgetAccount;

namespace {

// Tests the budget entry window and the arithmetic of its sliders. The plain tests call the scale,
// position and amount functions directly. The window tests open a TfrmGLBudgetAccount for a new or
// an existing budget, change it through sliders, fields or key presses, and check the other views
// of the same row. The sign of an amount runs through all of it: debits are positive and credits
// negative, while a slider shows the direction natural to the account's type. The window reads
// accounts through a global lookup module, which has to exist before a window opens and outlive
// it.
Currency money(double x) {
    return Currency::fromDouble(x);
}

TEST(BudgetSliders, ScaleFollowsTheLargestNaturalAmount) {
    // The expected scales fit one and a half times the amount, taken up to the next step. For
    // 1333.3332 that is 1999.9998, which stays at 2000, while 1333.3333 rounds to 2000 and moves
    // on to 4000. No amount at all still gives 2000.
    const std::pair<double, double> cases[] = {{0, 2000},         {1000, 2000},        {1333.3332, 2000},
                                               {1333.3333, 4000}, {2666.6666, 4000},   {6666.6666, 10000},
                                               {10000, 20000},    {26666.6666, 40000}, {60000, 100000},
                                               {100000, 200000},  {1000000, 1600000},  {66666.6667, 200000}};
    for (const auto& [largest, scale] : cases)
        EXPECT_EQ(ledger::trackBarScale(money(largest)), money(scale)) << largest;
}

TEST(BudgetSliders, PositionsAndAmountsFollowTheNaturalDirection) {
    using ledger::Asset;
    using ledger::Revenue;
    struct Case {
        double amount, scale;
        int type, position;
    };
    // A slider has 10000 steps, so 1000 on a scale of 2000 stands at 5000. Amounts above the scale
    // stop at 10000 and those against the natural direction at 0. Revenue turns the sign around,
    // and type 0, no account yet, is treated the same way. In the rounding cases 0.1 gives 0.5 and
    // goes to 0, while 0.3 gives 1.5 and goes to 2. A scale of 0 gives position 0.
    const Case positions[] = {
        {1000, 2000, Asset, 5000}, {5000, 2000, Asset, 10000},
        {-10, 2000, Asset, 0},     {-2500, 10000, Revenue, 2500},
        {2500, 10000, Revenue, 0}, {-2500, 10000, 0, 2500},
        {0.1, 2000, Asset, 0},     {0.3, 2000, Asset, 2},  // exact halves go to the even neighbour
        {1000, 0, Asset, 0}};
    for (const Case& c : positions)
        EXPECT_EQ(ledger::trackBarPosition(money(c.amount), money(c.scale), c.type), c.position) << c.amount;
    // The reverse calculation: 5001 of 10000 steps on a scale of 2000 is 1000.20. For revenue the
    // same position gives a negative amount.
    EXPECT_EQ(ledger::amountAtPosition(5001, money(2000), Asset), money(1000.2));
    EXPECT_EQ(ledger::amountAtPosition(2500, money(10000), ledger::Expense), money(2500));
    EXPECT_EQ(ledger::amountAtPosition(2500, money(10000), Revenue), money(-2500));
}

// The lookup data module the window reads accounts and sub-accounts through, as the main window creates it.
class LookUps {
  public:
    // Sets the global pointer that the windows use, so just one of these may exist at a time.
    explicit LookUps(engine::Database& db) : module(db) { shell::dmLookUps = &module; }
    // The tables are closed while the database is still there, and the pointer is cleared before
    // the module it points to is destroyed.
    ~LookUps() {
        module.closeTables();
        shell::dmLookUps = nullptr;
    }
    shell::TdmLookUps module;
};

// Opens budget windows for three accounts, one each of asset, revenue and expense, and keeps track
// of them for the cleanup.
class BudgetEntry : public test::AccountsTest {
  protected:
    // The accounts are written before the lookup module is created, so it finds them whenever it
    // reads its tables.
    void SetUp() override {
        addAccount(1, "1000", "Cash", ledger::Asset);
        addAccount(2, "4000", "Sales", ledger::Revenue);
        addAccount(3, "5000", "Rent", ledger::Expense);
        lookUps = std::make_unique<LookUps>(db());
    }
    // The windows go first, because they read through the lookup module. A window that has already
    // been deleted left a null pointer in the list, and deleting that does nothing.
    void TearDown() override {
        for (const QPointer<TfrmGLBudgetAccount>& w : windows)
            delete w.data();
        lookUps.reset();
    }
    // Account 0 opens the window with no account chosen.
    TfrmGLBudgetAccount* openNew(qint64 account) {
        auto* w = track(new TfrmGLBudgetAccount);
        w->startNew(account);
        return w;
    }
    TfrmGLBudgetAccount* openEdit(const ledger::GLBudgetKey& key) {
        auto* w = track(new TfrmGLBudgetAccount);
        EXPECT_TRUE(w->startEdit(key));
        return w;
    }
    TfrmGLBudgetAccount* track(TfrmGLBudgetAccount* w) {
        windows << w;
        return w;
    }
    static engine::Field& field(TfrmGLBudgetAccount* w, const QString& name) {
        return w->tblGLBudget.fieldByName(name);
    }
    // The row is put into edit state first, as typing in the window would do. A failed assertion
    // here ends this helper but not the test that called it.
    static void set(TfrmGLBudgetAccount* w, const QString& name, const QVariant& value) {
        ASSERT_TRUE(w->dsGLBudget->edit());
        field(w, name).setValue(value);
    }
    static QVariant amount(double x) { return QVariant::fromValue(money(x)); }

    std::unique_ptr<LookUps> lookUps;
    QList<QPointer<TfrmGLBudgetAccount>> windows;
};

TEST_P(BudgetEntry, DraggingASliderWritesTheAmountInTheAccountsDirection) {
    // The same slider position is stored as a debit for expense and as a credit for revenue. With
    // no account chosen it is stored as a credit too.
    const std::pair<qint64, double> cases[] = {
        {3, 2500}, {2, -2500}, {0, -2500}};  // expense, revenue, none yet
    for (const auto& [account, stored] : cases) {
        TfrmGLBudgetAccount* w = openNew(account);
        // A new budget starts on a scale of 10000, so one step is 1.00 and position 2500 means
        // 2500.
        EXPECT_EQ(w->TrackBarScale, money(10000));
        EXPECT_EQ(w->TrackBar[3]->value(), 0);
        w->TrackBar[3]->setValue(2500);
        EXPECT_EQ(field(w, "Amount3").asCurrency(), money(stored)) << account;
        // The stored amount must not move the slider again, even when its sign is the opposite of
        // the position.
        EXPECT_EQ(w->TrackBar[3]->value(), 2500);
    }
}

TEST_P(BudgetEntry, EditScalesTheSlidersToTheLargestAmount) {
    addTotals("GLBudget", 1, QVariant(), 2024, {250, 1000, -40});
    TfrmGLBudgetAccount* w = openEdit({1, {}, {}, {}, 2024});
    // The largest amount is 1000, which gives a scale of 2000. Then 1000 stands at 5000 and 250 at
    // 1250.
    EXPECT_EQ(w->TrackBarScale, money(2000));
    EXPECT_EQ(w->TrackBar[2]->value(), 5000);
    EXPECT_EQ(w->TrackBar[1]->value(), 1250);
    EXPECT_EQ(w->TrackBar[3]->value(), 0);  // a credit on an asset sits at the left end
    // Placing the sliders while loading must not count as a change, or an untouched budget would
    // be open for editing.
    EXPECT_EQ(w->tblGLBudget.state(), engine::DatasetState::Browse);

    w->TrackBar[2]->setValue(5001);  // one step is 0.20
    EXPECT_EQ(field(w, "Amount2").asCurrency(), money(1000.2));
    EXPECT_EQ(w->tblGLBudget.state(), engine::DatasetState::Edit);
    set(w, "Amount4", amount(5000));  // typed above the scale
    // The slider stops at its right end, although 5000 is two and a half times the scale.
    EXPECT_EQ(w->TrackBar[4]->value(), 10000);
    EXPECT_EQ(w->TrackBarScale, money(2000));  // kept while the window lives

    // From an expense to a revenue account: every debit slider goes to 0.
    set(w, "GLAccountID", 2);
    // The debit of 250 now runs against the natural direction and goes to 0. The credit of 40 has
    // become natural: 40 of 2000 is position 200.
    EXPECT_EQ(w->TrackBar[1]->value(), 0);
    EXPECT_EQ(w->TrackBar[3]->value(), 200);
    EXPECT_EQ(w->windowTitle(), "2024 Budget: Sales");
}

TEST_P(BudgetEntry, CopyAndTotal) {
    TfrmGLBudgetAccount* w = openNew(3);
    // With no amounts the total is empty and not 0.
    EXPECT_EQ(w->editAmountTot->text(), "");
    set(w, "OpeningBal", amount(500));
    set(w, "Amount2", amount(7));
    w->btnCopyClick();  // period 1 empty: periods 2 to 12 empty too
    // Copying takes over an empty first period as well, so the 7 typed in period 2 is cleared.
    EXPECT_TRUE(field(w, "Amount2").isNull());
    EXPECT_TRUE(field(w, "Amount12").isNull());
    EXPECT_EQ(w->editAmountTot->text(), "");  // the opening balance never counts

    set(w, "Amount1", amount(0));
    w->btnCopyClick();
    // A zero in period 1 is a value and is copied as one, unlike an empty field.
    EXPECT_FALSE(field(w, "Amount12").isNull());
    EXPECT_EQ(field(w, "Amount12").asCurrency(), money(0));
    set(w, "Amount1", amount(100));
    // Periods 2 to 12 still hold the zeros of the last copy, so the total is 100. After the next
    // copy it is 12 times 100.
    EXPECT_EQ(field(w, "AmountTot").asCurrency(), money(100));
    w->btnCopyClick();
    EXPECT_EQ(field(w, "AmountTot").asCurrency(), money(1200));
    // The window still has its starting scale of 10000, on which 100 is position 100.
    EXPECT_EQ(w->TrackBar[12]->value(), 100);  // the sliders follow the copy
}

TEST_P(BudgetEntry, YearIsTypedAsTwoDigits) {
    TfrmGLBudgetAccount* w = openNew(3);
    engine::Field& year = field(w, "GLYear");
    // Two digits from 50 up mean the 1900s and those below mean the 2000s. The cases 50 and 49
    // stand on either side of that border.
    const std::pair<QString, int> typed[] = {{"17", 2017}, {"50", 1950}, {"49", 2049}};
    for (const auto& [text, stored] : typed) {
        year.setText(text);
        EXPECT_EQ(year.asInteger(), stored) << text.toStdString();
    }
    // The field shows four digits at rest but offers two for editing, which matches what it
    // accepts.
    EXPECT_EQ(year.displayText(), "2049");
    EXPECT_EQ(year.text(), "49");
    EXPECT_EQ(w->windowTitle(), "2049: Budget: Rent");
    // A full year is refused although its meaning is clear, as is a negative number.
    for (const char* refused : {"2017", "-1"}) {
        try {
            year.setText(refused);
            ADD_FAILURE() << refused;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Year invalid...\nEnter year as 2 digits.\nExample: for 2017 enter 17");
        }
    }
    // The refused texts left the last good value in place.
    EXPECT_EQ(year.asInteger(), 2049);
}

TEST_P(BudgetEntry, SaveChecksComeInTheirOrderAndFocusTheirBox) {
    std::vector<ledger::GLBudgetKey> saved;
    TfrmGLBudgetAccount* w = openNew(0);
    // The callback collects the key of each saved budget, so the test can tell that a refused save
    // does not call it.
    w->afterSave = [&](const ledger::GLBudgetKey& key) { saved.push_back(key); };
    // A credit is entered before there is an account. Once revenue is chosen it is a natural
    // amount and raises no question.
    field(w, "Amount1").setValue(amount(-5));
    EXPECT_FALSE(w->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(), "error: Field 'Account' must have a value");
    EXPECT_EQ(w->focusWidget(), w->editGLAccount);

    field(w, "GLAccountID").setValue(2);  // revenue
    // Even one cent of opening balance is refused for a revenue account, whatever its sign.
    field(w, "OpeningBal").setValue(amount(-0.01));
    EXPECT_FALSE(w->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(),
              "error: Opening balance should not be entered for revenue or expense accounts");
    EXPECT_EQ(w->focusWidget(), w->editAmount[0]);

    field(w, "OpeningBal").setValue(amount(0));  // 0.00 is allowed
    field(w, "Amount7").setValue(amount(3));     // a debit on a revenue account
    // Cancel at the question about the debit ends the save and takes the focus to the amount in
    // question, period 7.
    company.dialogs().answer(ui::Answer::Cancel);
    EXPECT_FALSE(w->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(),
              "okCancel: Revenues, liabilities, and equity are normally credits "
              "(entered as minus)...\rYou have entered a debit.");
    EXPECT_EQ(w->focusWidget(), w->editAmount[7]);

    // Ok accepts the debit, and the save goes on to the year, which is checked after the amounts.
    company.dialogs().answer(ui::Answer::Ok);
    EXPECT_FALSE(w->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(), "error: Field 'Year' must have a value");
    EXPECT_EQ(w->focusWidget(), w->editGLYear);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GLBudget"), 0);

    field(w, "GLYear").setText("24");
    // The acceptance is not remembered: the question comes again at the next save and needs
    // another answer.
    company.dialogs().answer(ui::Answer::Ok);
    EXPECT_TRUE(w->btnOKClick());
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].glAccountId, 2);
    EXPECT_EQ(saved[0].glYear, 2024);
    // A sub-account that was not chosen stays null in the key, not 0.
    EXPECT_TRUE(saved[0].subAccount1Id.isNull());
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM GLBudget WHERE GLAccountID = 2 AND GLYear = 2024 AND ActualBudget = 'B' "
              "AND OpeningBal = 0 AND Amount7 = 3"),
        1);
}

TEST_P(BudgetEntry, SecondBudgetForTheSameKeyIsRefusedAndTheWindowStaysOpen) {
    // A budget for the same account and year, without sub-accounts, is already stored.
    addTotals("GLBudget", 3, QVariant(), 2024, {1});
    QPointer<TfrmGLBudgetAccount> w = openNew(3);
    field(w, "GLYear").setText("24");
    EXPECT_FALSE(w->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(), "error: Budget for this account and year already exists");
    // The refused row stays in insert state, so the entries are kept and the key can be corrected.
    EXPECT_EQ(w->tblGLBudget.state(), engine::DatasetState::Insert);
    EXPECT_EQ(w->focusWidget(), w->editGLAccount);
    // The guarded pointer would be null if the window had closed and deleted itself.
    EXPECT_FALSE(w.isNull());
    EXPECT_EQ(count("SELECT COUNT(*) FROM GLBudget"), 1);
}

TEST_P(BudgetEntry, ClosingAsksOnlyWhenSomethingWasTyped) {
    // The account is filled in by startNew, and that must not count as typing.
    TfrmGLBudgetAccount* untouched = openNew(3);
    EXPECT_TRUE(untouched->close());
    EXPECT_TRUE(company.dialogs().log().isEmpty());

    TfrmGLBudgetAccount* typed = openNew(3);
    field(typed, "Amount1").setValue(amount(10));
    // Cancel answers the first attempt and keeps the window open. No answers the second, which
    // closes it without saving.
    company.dialogs().answer(ui::Answer::Cancel).answer(ui::Answer::No);
    EXPECT_FALSE(typed->close());
    EXPECT_TRUE(typed->close());
    EXPECT_EQ(company.dialogs().log(), (QStringList{"yesNoCancel: Do you want to save changes?",
                                                    "yesNoCancel: Do you want to save changes?"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM GLBudget"), 0);
}

// Typed text an amount or the year cannot hold: its message once, the focus
// and the text stay for correction, and no budget row is written.
TEST_P(BudgetEntry, BadAmountOrYearGivesItsMessageAndWritesNothing) {
    struct Case {
        int amount;  // -1: the year
        const char* text;
        const char* message;
    };
    for (const Case& c : {Case{1, "abc", "error: 'abc' is not a valid Currency value for field 'Amount1'"},
                          {2, "1e999", "error: '1e999' is not a valid Currency value for field 'Amount2'"},
                          {3, "--5", "error: '--5' is not a valid Currency value for field 'Amount3'"},
                          {-1, "abc", "error: 'abc' is not a valid integer value"}}) {
        SCOPED_TRACE(c.text);
        // All four cases share one dialog log, so it is emptied to count the messages of each case
        // alone.
        company.dialogs().clearLog();
        TfrmGLBudgetAccount* w = openNew(3);
        // Focus moves between widgets just in an active window, so the window is shown, activated
        // and given time to handle its events.
        w->show();
        w->activateWindow();
        QApplication::processEvents();
        ui::DBEdit* edit = c.amount < 0 ? w->editGLYear : w->editAmount[c.amount];
        edit->setFocus();
        // With everything selected, the first character typed replaces what the box held.
        edit->selectAll();
        // The characters are sent one by one as key presses, so they pass through the handling
        // that real typing meets.
        for (const QChar ch : QString(c.text)) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(edit, &press);
        }
        // Leaving the box is what makes it read the text. The bad text must produce one message
        // and bring the focus back.
        w->editAmount[0]->setFocus();
        EXPECT_EQ(company.dialogs().log(), QStringList{c.message});
        EXPECT_EQ(QApplication::focusWidget(), edit);
        EXPECT_EQ(edit->text(), c.text);
        w->btnCancelClick();
        EXPECT_EQ(count("SELECT COUNT(*) FROM GLBudget"), 0);
    }
}

TEST_P(BudgetEntry, EditOfABudgetDeletedMeanwhileIsRefused) {
    // The window is created directly because openEdit expects startEdit to succeed. No budget row
    // exists for this key, so startEdit must return false and leave the window hidden.
    auto* w = track(new TfrmGLBudgetAccount);
    EXPECT_FALSE(w->startEdit({3, {}, {}, {}, 2024}));
    EXPECT_FALSE(w->isVisible());
}

VORLIX_ACCOUNTS_BACKENDS(BudgetEntry);

}  // namespace

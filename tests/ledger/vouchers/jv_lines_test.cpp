// The voucher's line table: instances per voucher, the line rules, the running
// totals and their label, the header checks on OK, and the entry window's
// Cancel, which leaves the stored lines as they were.
#include "../jv_entry_fixture.h"

#include "ledger/common/FiscalPeriods.h"
#include "ledger/vouchers/entry/JVForm.h"
#include "ledger/vouchers/entry/JVLineError.h"
#include "ledger/vouchers/entry/JVLines.h"
#include "ledger/vouchers/entry/JVSave.h"
#include "ledger/vouchers/entry/JVTotals.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QPointer>

namespace vorlix::ledger {
namespace {

using engine::Currency;

// Exercises voucher entry from the line table up to the window. Lines typed into a JVLines table
// are checked on the way in, the running totals follow posts, edits and deletes, and callbacks
// pass the header text in and the header amount out. Credits are kept as negative amounts, so a
// voucher balances when the debit and credit totals sum to zero. Saving checks the balance from
// the header side, and the window edits a copy of the stored lines. At most three holders may have
// one voucher open at a time.
Currency money(double x) {
    return Currency::fromDouble(x);
}

TEST(JVTotalsText, ShowsDifferenceOnlyWhenOutOfBalance) {
    struct Case {
        double debit, credit;
        const char* text;
    };
    // Diff names the side that is short: debits of 150 against credits of 100 need 50 more credit,
    // shown as 50.00CR, while the reverse needs 50 of debit and has no suffix. A zero credit total
    // also goes without CR.
    for (const Case c : {Case{150, -100, "Debits: 150.00   Credits: 100.00CR   Diff: 50.00CR"},
                         Case{100, -150, "Debits: 100.00   Credits: 150.00CR   Diff: 50.00"},
                         Case{1234.5, -1234.5, "Debits: 1,234.50   Credits: 1,234.50CR"},
                         Case{0, 0, "Debits: 0.00   Credits: 0.00"}})
        EXPECT_EQ(JVTotals({money(c.debit), money(c.credit)}).text(), c.text);
}

class JVLinesTest : public ::testing::Test {
protected:
    test::JVEntryFixture f;
    JVLines lines{f.db()};
    QString headerText = "Office rent";
    Currency jvAmount;
    int headerEdits = 0;

    void SetUp() override {
        lines.enterHeaderEdit = [this] { ++headerEdits; };
        lines.headerDescription = [this] { return headerText; };
        lines.setHeaderAmount = [this](Currency a) { jvAmount = a; };
        lines.open(57, false);
    }
    // Types a line into the table as the grid does; answers the refusal's message.
    QString enter(const QVariant& debit, const QVariant& credit, const QVariant& account,
                  const QString& text = {}, const QVariant& sub1 = {}) {
        auto& t = lines.table();
        try {
            t.append();
            // An empty cell must stay null and not turn into zero, because a line left blank is
            // dropped while one with zeros is kept.
            t.fieldByName("Debit").setValue(debit.isNull() ? QVariant() : QVariant::fromValue(money(debit.toDouble())));
            t.fieldByName("Credit").setValue(credit.isNull() ? QVariant() : QVariant::fromValue(money(credit.toDouble())));
            t.fieldByName("GLAccountID").setValue(account);
            t.fieldByName("SubAccount1ID").setValue(sub1);
            t.fieldByName("LineDescription").setValue(text);
            t.post();
            return {};
        } catch (const std::exception& e) {
            // A refused row is still being inserted; cancelling drops it so that the next append
            // does not meet a half-entered line.
            t.cancel();
            return QString::fromStdString(e.what());
        }
    }
};

TEST_F(JVLinesTest, LineTableIsKeptAcrossVouchersAndStartsEmpty) {
    EXPECT_EQ(lines.instance(), 1);
    const QString name = lines.tableName();
    EXPECT_EQ(enter(10, {}, 1), "");
    lines.drop();
    lines.open(58, true);
    // Dropping frees the table for reuse: opening voucher 58 takes the same name, and the line
    // entered for 57 must not show up in it.
    EXPECT_EQ(lines.tableName(), name);
    EXPECT_TRUE(lines.table().isEmpty());
    QString second;
    {
        JVLines other(f.db());
        other.open(58, false);
        second = other.tableName();
        EXPECT_NE(second, name);
        EXPECT_EQ(other.instance(), 2);
    }
    JVLines next(f.db());
    next.open(58, false);
    EXPECT_EQ(next.tableName(), second);  // a closed window's table is taken by the next one
    EXPECT_EQ(next.instance(), 2);
}

TEST_F(JVLinesTest, FourthHolderOfOneVoucherIsRefused) {
    // The fixture's lines already holds voucher 57 from SetUp, so only two of these three can get
    // in.
    JVLines second(f.db()), third(f.db()), fourth(f.db());
    second.open(57, false);
    third.open(57, false);
    EXPECT_EQ(third.instance(), 3);
    try {
        fourth.open(57, false);
        FAIL() << "three windows hold the voucher";
    } catch (const JVInstancesExhausted& e) {
        EXPECT_STREQ(e.what(), "Maximum instances of this JV are already open.");
    }
    // Freeing the middle holder leaves 1 and 3 in use, and the retry on the same object takes
    // number 2.
    second.drop();
    fourth.open(57, false);
    EXPECT_EQ(fourth.instance(), 2);
}

TEST_F(JVLinesTest, LineRulesRefuseWithThePartsMessages) {
    struct Case {
        QVariant debit, credit, account;
        QString text;
        QVariant sub1;
        QString message;
    };
    const QString undo = "\nMake changes or press Esc to undo";
    // Account 3 exists but is suspended, while account 99 and subaccount 8 are unknown. The last
    // row breaks no rule: 11 + 1 + 30 = 42 characters.
    const Case cases[] = {
        {10, 5, 1, {}, {}, "Ingrese 'Debito' or 'Credito', no ambos..." + undo},
        {-10, {}, 1, {}, {}, "'Debit' must not be less than zero..." + undo},
        {{}, -10, 1, {}, {}, "'Credit' must not be less than zero..." + undo},
        {10, {}, {}, {}, {}, "'GL Account' must be entered..." + undo},
        {10, {}, 99, {}, {}, "GL Account not found...\nSelect a different account or press Esc to undo"},
        {10, {}, 3, {}, {}, "GL Account has been suspended"},
        {10, {}, 1, {}, 8, "Subaccount not found...\nSelect a different subaccount or press Esc to undo"},
        // "Office rent" + blank + 30 characters fits in 60
        {10, {}, 1, QString(30, 'x'), {}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(enter(c.debit, c.credit, c.account, c.text, c.sub1), c.message) << c.message.toStdString();
    EXPECT_EQ(lines.table().recordCount(), 1);  // only the last, valid line

    headerText = QString(30, 'h');  // 30 + blank + 30 = 61 characters
    EXPECT_EQ(enter(10, {}, 1, QString(30, 'x')), "Descripción + Descripción de la Línea es demasiado larga..." + undo);
    // The line stored above was valid with the 11-character header text. Lengthening the header to
    // 30 makes it 61 characters without the line being touched, so the stored lines have to be
    // checked again.
    try {
        lines.checkDescriptionLengths(headerText);
        FAIL() << "the saved line's text is too long with the new header text";
    } catch (const JVLineError& e) {
        EXPECT_EQ(e.column(), "LineDescription");
    }
}

TEST_F(JVLinesTest, TotalsFollowLinesAndEmptyNewLineIsDropped) {
    EXPECT_EQ(enter(100, {}, 1, "cash"), "");
    EXPECT_EQ(enter({}, 100, 2), "");
    EXPECT_TRUE(lines.totals.balanced());
    // Change the debit from 100 to 150.
    auto& t = lines.table();
    t.first();
    t.edit();
    t.fieldByName("Debit").setValue(QVariant::fromValue(money(150)));
    t.post();
    // The old 100 has to leave the total as the new 150 enters it; adding alone would give 250.
    // The header amount follows the debit total.
    EXPECT_EQ(lines.totals.debit, money(150));
    EXPECT_EQ(jvAmount, money(150));
    EXPECT_EQ(lines.totalsText(), "Debits: 150.00   Credits: 100.00CR   Diff: 50.00CR");
    EXPECT_EQ(lines.lastLineDescription, "cash");
    EXPECT_EQ(t.fieldByName("Seq").asInteger(), 1);

    EXPECT_EQ(enter({}, {}, {}), "");  // untouched new line: dropped silently
    EXPECT_EQ(t.recordCount(), 2);
    EXPECT_EQ(enter(0, 0, 1), "");  // zero in both columns is a line of amount 0
    t.last();
    EXPECT_EQ(t.fieldByName("GLAmount").asCurrency(), Currency());

    while (!t.isEmpty()) {
        // Deleting line by line takes each amount back out of the totals, which must end at
        // exactly zero.
        t.first();
        t.deleteRecord();
    }
    EXPECT_EQ(lines.totals.debit, Currency());
    EXPECT_EQ(lines.totals.credit, Currency());
    EXPECT_GT(headerEdits, 0);
}

TEST_F(JVLinesTest, OkRefusesOutOfBalanceVoucher) {
    engine::Table jv(f.db(), "JV");
    jv.open();
    // The header row stays unposted throughout: the check reads its pending values and has to
    // throw before anything is stored, hence no JV row 57 at the end.
    jv.append();
    jv.fieldByName("JVID").setValue(57);
    jv.fieldByName("TransDate").setValue(QDate(2024, 3, 1));
    jv.fieldByName("GLYear").setValue(2024);
    jv.fieldByName("GLPeriod").setValue(3);
    jv.fieldByName("Source").setValue("GL");
    jv.fieldByName("TransDescription").setValue(headerText);
    EXPECT_EQ(enter(150, {}, 1), "");
    EXPECT_EQ(enter({}, 100, 2), "");
    JVSave save(f.db(), jv, lines);
    try {
        save.checkHeader(CompanyPeriods::read(f.company.context().tblCompany()));
        FAIL() << "out of balance";
    } catch (const JVLineError& e) {
        EXPECT_STREQ(e.what(), "Debits and Credits are out of balance");
    }
    EXPECT_EQ(f.headerRows(57), 0);
}

TEST(JVWindow, CancelLeavesStoredLinesAndFourthWindowCloses) {
    test::JVEntryFixture f;
    {
        // These tables live in their own block so that they are closed before the window opens the
        // same voucher.
        engine::Table jv(f.db(), "JV");
        jv.open();
        jv.appendRecord({5, 2024, 3, 1001, "GL", "JV", QDate(2024, 3, 1), "Rent"});
        jv.edit();
        jv.fieldByName("JVAmount").setValue(QVariant::fromValue(money(80)));
        jv.post();
        engine::Table det(f.db(), "JVDet");
        det.open();
        det.appendRecord({5, 1, 1, {}, {}, {}, QVariant::fromValue(money(80)), "a"});
        det.appendRecord({5, 2, 2, {}, {}, {}, QVariant::fromValue(money(-80)), "b"});
    }
    TfrmJV* window = TfrmJV::openExisting(5);
    ASSERT_NE(window, nullptr);
    window->show();
    EXPECT_EQ(window->lblTotals->text(), "Debits: 80.00   Credits: 80.00CR");
    auto& t = window->tblJVDet();
    EXPECT_EQ(t.recordCount(), 2);
    t.first();
    t.edit();
    t.fieldByName("Debit").setValue(QVariant::fromValue(money(95)));
    t.post();
    EXPECT_EQ(window->lblTotals->text(), "Debits: 95.00   Credits: 80.00CR   Diff: 15.00CR");
    window->btnCancelClick();
    QApplication::processEvents();
    EXPECT_EQ(f.lineRows(5), 2);
    engine::Query q(f.db());
    // Picks out the debit line alone: 80 is the stored amount, 95 would mean the edit had reached
    // JVDet.
    q.setSql("SELECT SUM(GLAmount) FROM JVDet WHERE JVID = 5 AND GLAmount > 0");
    q.open();
    EXPECT_EQ(q.field(0).asFloat(), 80.0);

    std::vector<TfrmJV*> open;
    for (int i = 0; i < 3; ++i) {
        open.push_back(TfrmJV::openExisting(5));
        open.back()->show();
    }
    TfrmJV* fourth = TfrmJV::openExisting(5);
    // The refused window may delete itself while events run, so it is checked through a QPointer,
    // which turns null in that case; a hidden window is accepted too.
    QPointer<TfrmJV> guard(fourth);
    fourth->show();
    QApplication::processEvents();
    EXPECT_EQ(f.company.dialogs().lastLine(), "information: Maximum instances of this JV are already open.");
    EXPECT_TRUE(guard.isNull() || !guard->isVisible());
    for (auto* w : open)
        w->close();
}

}  // namespace
}  // namespace vorlix::ledger

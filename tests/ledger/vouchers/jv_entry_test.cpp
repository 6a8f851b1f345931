// Voucher numbering from JVCtl, the refusal of a number already used in the
// period, the save of header and lines as one transaction, and the lines a copy
// command appends, on both backends.
#include "../jv_entry_fixture.h"

#include "ledger/common/FiscalPeriods.h"
#include "ledger/vouchers/entry/JVLineError.h"
#include "ledger/vouchers/entry/JVLines.h"
#include "ledger/vouchers/entry/JVNumbering.h"
#include "ledger/vouchers/entry/JVSave.h"

#include <QDate>
#include <chrono>
#include <future>
#include <thread>

namespace vorlix::ledger {
namespace {

using engine::Currency;
using test::JVEntryFixture;

// Each TEST_P below runs once per backend, and GetParam() hands that backend to the fixture.
// Expectations must therefore hold on SQLite and PostgreSQL alike.
class JVEntry : public ::testing::TestWithParam<engine::Backend> {
protected:
    JVEntryFixture f{GetParam()};

    // Opens its own table on each call, so it reads the stored counters and not a buffer left by
    // the code under test. It cannot be called while another table holds JVCtl exclusively.
    QVariantList controlRow() {
        engine::Table ctl(f.db(), "JVCtl");
        ctl.open();
        return {ctl.fieldByName("NextJVID").value(), ctl.fieldByName("NextJVNumber").value()};
    }
    // Appends a row without replacing one, so call it once, while the control table is still
    // empty. controlRow() reads the row the table opens on.
    void setControl(int nextJVID, int nextJVNumber) {
        engine::Table ctl(f.db(), "JVCtl");
        ctl.open();
        ctl.appendRecord({nextJVID, nextJVNumber});
    }
    // A header in Insert state, numbered, with period 3 of 2024 and a text.
    void startHeader(engine::Table& jv, const JVNumbers& n) {
        // Leaves the header unposted in Insert state, because posting it is the job of
        // JVSave::write(). It is also called on a table that is already open, to start a second
        // voucher.
        jv.open();
        jv.append();
        jv.fieldByName("JVID").setValue(n.jvid);
        jv.fieldByName("JVNumber").setValue(n.jvNumber);
        jv.fieldByName("GLYear").setValue(2024);
        jv.fieldByName("GLPeriod").setValue(3);
        jv.fieldByName("TransDate").setValue(QDate(2024, 3, 10));
        jv.fieldByName("Source").setValue("GL");
        jv.fieldByName("TransType").setValue("JV");
        jv.fieldByName("TransDescription").setValue("Rent March");
    }
    // The amounts, 100 and -100, add up to zero, so the voucher balances.
    void addBalancedLines(JVLines& lines) {
        lines.appendLine({1, {}, {}, {}, Currency::fromDouble(100), "cash"});
        lines.appendLine({2, {}, {}, {}, Currency::fromDouble(-100), "rent"});
    }
};

TEST_P(JVEntry, FirstVoucherOnEmptyControlTableGetsId0AndNumber1001) {
    const JVNumbers first = takeNextJVNumbers(f.db());
    EXPECT_EQ(first.jvid, 0);
    EXPECT_EQ(first.jvNumber, 1001);
    // The control row holds the next numbers to give out, not the last ones given. After 0 and
    // 1001 it reads 1 and 1002, and the second call returns exactly these.
    EXPECT_EQ(controlRow(), (QVariantList{1, 1002}));
    const JVNumbers second = takeNextJVNumbers(f.db());
    EXPECT_EQ(second.jvid, 1);
    EXPECT_EQ(second.jvNumber, 1002);
}

TEST_P(JVEntry, CounterOutOfRangeRestartsAt1001) {
    struct Case {
        int counter, number;
    };
    // Both ends of the range are usable: 1001 and 10,000,000 come back unchanged, while 0, 1000
    // and 10,000,001 fall outside and give 1001.
    for (const Case c : {Case{0, 1001}, {1000, 1001}, {10'000'001, 1001}, {1001, 1001}, {10'000'000, 10'000'000}})
        EXPECT_EQ(usableJVNumber(c.counter), c.number) << c.counter;
    // Only the voucher number restarts. The id goes on from 57, so ids stay unique, and the row
    // then holds 58 and 1002.
    setControl(57, 10'000'001);
    const JVNumbers n = takeNextJVNumbers(f.db());
    EXPECT_EQ(n.jvid, 57);
    EXPECT_EQ(n.jvNumber, 1001);
    EXPECT_EQ(controlRow(), (QVariantList{58, 1002}));
}

TEST_P(JVEntry, ControlTableHeldElsewhereStartsNoVoucher) {
    setControl(5, 2000);
    engine::Table holder(f.db(), "JVCtl");
    // Must be set before open(), which is where the table is taken.
    holder.exclusive = true;
    holder.open();
    // A second session with its own database object on the same directory stands for another
    // workstation. It copies the settings so that both reach the same data.
    engine::Session otherSession;
    otherSession.settings() = f.company.context().session().settings();
    engine::Database other(otherSession, "other");
    other.setDirectory(f.db().directory());
    other.open();
    try {
        takeNextJVNumbers(other);
        FAIL() << "the control table is held exclusively";
    } catch (const engine::EngineError& e) {
        // The test catches the exception itself because EXPECT_THROW would check only the type,
        // and here the code matters.
        EXPECT_EQ(e.code(), engine::TableInUse);
    }
    // Released first, since controlRow() has to open the same table. The refused call must have
    // left both counters as they were.
    holder.close();
    EXPECT_EQ(controlRow(), (QVariantList{5, 2000}));
}

// A workstation holds the counter only for a moment: the numbers wait for it
// rather than refusing.
TEST_P(JVEntry, ControlTableHeldForAMomentIsWaitedFor) {
    setControl(5, 2000);
    // Held by pointer so that reset() can let go of the table in the middle of the test.
    auto holder = std::make_unique<engine::Table>(f.db(), "JVCtl");
    holder->exclusive = true;
    holder->open();
    engine::Session otherSession;
    otherSession.settings() = f.company.context().session().settings();
    engine::Database other(otherSession, "other");
    other.setDirectory(f.db().directory());
    other.open();
    // The call waits on its own thread while this one holds the table. Leave the second database
    // to that thread until get() returns.
    auto numbers = std::async(std::launch::async, [&] { return takeNextJVNumbers(other); });
    // The table stays held for 300 ms, so takeNextJVNumbers has to keep trying for longer than
    // that.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    holder.reset();
    // get() waits for the thread and rethrows what it threw, so a refusal would fail the test
    // here.
    const JVNumbers n = numbers.get();
    EXPECT_EQ(n.jvid, 5);
    EXPECT_EQ(n.jvNumber, 2000);
    EXPECT_EQ(controlRow(), (QVariantList{6, 2001}));
}

TEST_P(JVEntry, SaveWritesHeaderAndLinesTogether) {
    engine::Table jv(f.db(), "JV");
    const JVNumbers n = takeNextJVNumbers(f.db());
    startHeader(jv, n);
    JVLines lines(f.db());
    lines.open(n.jvid, false);
    addBalancedLines(lines);
    JVSave save(f.db(), jv, lines);
    // An ASSERT, so that a header refused by the check is not written anyway.
    ASSERT_TRUE(save.checkHeader(CompanyPeriods::read(f.company.context().tblCompany())));
    save.write();
    EXPECT_EQ(f.headerRows(n.jvid), 1);
    EXPECT_EQ(f.lineRows(n.jvid), 2);
}

TEST_P(JVEntry, SecondVoucherWithSameNumberInPeriodIsRefusedAndWritesNothing) {
    engine::Table jv(f.db(), "JV");
    const JVNumbers first = takeNextJVNumbers(f.db());
    startHeader(jv, first);
    JVLines lines(f.db());
    lines.open(first.jvid, false);
    addBalancedLines(lines);
    JVSave(f.db(), jv, lines).write();
    lines.drop();

    // A new id with the old number: the control table was empty, so the first voucher got 1001 as
    // well. startHeader() gives both the same year and period, which makes the number a duplicate.
    const JVNumbers second{first.jvid + 1, 1001};
    startHeader(jv, second);
    JVLines secondLines(f.db());
    secondLines.open(second.jvid, false);
    addBalancedLines(secondLines);
    try {
        JVSave(f.db(), jv, secondLines).write();
        FAIL() << "the number is taken";
    } catch (const JVLineError& e) {
        EXPECT_EQ(QString(e.what()), "JV no. already exists for this period");
        // The error also names the column it concerns, so the caller can tell which entry was
        // refused.
        EXPECT_EQ(e.column(), "JVNumber");
    }
    EXPECT_EQ(jv.state(), engine::DatasetState::Insert);  // the user's edits stay
    EXPECT_EQ(f.headerRows(second.jvid), 0);
    EXPECT_EQ(f.lineRows(second.jvid), 0);  // the lines written before the header went with the rollback
}

TEST_P(JVEntry, FailingLineWriteLeavesHeaderAndOldLinesAsTheyWere) {
    engine::Table jv(f.db(), "JV");
    const JVNumbers n = takeNextJVNumbers(f.db());
    startHeader(jv, n);
    JVLines lines(f.db());
    lines.open(n.jvid, false);
    addBalancedLines(lines);
    // The first save gives the test a stored state to compare with: two lines and the text "Rent
    // March".
    JVSave(f.db(), jv, lines).write();

    jv.edit();
    jv.fieldByName("TransDescription").setValue("Changed");
    // The line table vanishing makes the insert fail after the old lines were deleted.
    const QString name = lines.tableName();
    lines.table().close();
    f.db().dropTable(name);
    EXPECT_THROW(JVSave(f.db(), jv, lines).write(), engine::EngineError);
    jv.cancel();
    EXPECT_EQ(f.lineRows(n.jvid), 2);
    // Reads the stored text with a query of its own, since the header table has just been in an
    // edit.
    engine::Query q(f.db());
    q.setSql("SELECT TransDescription FROM JV WHERE JVID = :JVID");
    q.setParam("JVID", n.jvid);
    q.open();
    EXPECT_EQ(q.field(0).asString(), "Rent March");
}

TEST_P(JVEntry, CopiedLinesSplitTheirAmountIntoDebitOrCreditAndZeroIntoNeither) {
    JVLines lines(f.db());
    lines.open(9, false);
    lines.detachEvents();
    // The numbers 1, 2 and 5 leave a gap on purpose: a copied line keeps the number it is given
    // and is not renumbered.
    for (const auto& [seq, amount] : {std::pair{1, 100.0}, {2, -100.0}, {5, 0.0}})
        lines.appendCopiedLine(seq, {1, {}, {}, {}, Currency::fromDouble(amount), "copied"});
    QStringList rows;
    auto& t = lines.table();
    // Shows null as "-", so an empty Debit can be told from a Debit of 0.
    const auto shown = [&](const char* field) {
        return t.fieldByName(field).isNull() ? QString("-") : QString::number(t.fieldByName(field).asFloat());
    };
    for (t.first(); !t.eof(); t.next())
        rows << t.fieldByName("Seq").asString() + " " + shown("GLAmount") + " " + shown("Debit") + " " + shown("Credit");
    // The signed amount stays in GLAmount and its size goes to one side: -100 becomes Credit 100.
    // A zero amount keeps GLAmount at 0 and leaves both sides null.
    EXPECT_EQ(rows, (QStringList{"1 100 100 -", "2 -100 - 100", "5 0 - -"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, JVEntry, ::testing::Values(engine::Backend::SQLite, engine::Backend::PostgreSQL),
                         [](const auto& info) {
                             // Names each run after its backend. Any value other than SQLite is
                             // named PostgreSQL, so a third backend needs its own name here,
                             // because test names must be unique.
                             return info.param == engine::Backend::SQLite ? std::string("SQLite")
                                                                          : std::string("PostgreSQL");
                         });

}  // namespace
}  // namespace vorlix::ledger

// Import of voucher lines from comma-separated text: file name checks, resolving
// account numbers, questions for unknown numbers, malformed files, and the
// "Import" right.
#include "../jv_entry_fixture.h"

#include "ledger/vouchers/import/JVLineImport.h"
#include "ledger/vouchers/entry/JVLines.h"
#include "shell/Globals.h"

#include <QFile>
#include <QTemporaryDir>

namespace vorlix::ledger {
namespace {

using engine::Currency;

// Takes text through the whole import: it is written to a temporary file, JVLineImport loads it
// into a staging table, and the staged rows are appended to an open JVLines. The entry fixture
// supplies the database and the scripted dialogs, and the lines are opened before each test
// because the import adds to an open voucher. The count an import returns is compared with the
// line table and the dialog log.
class JVImport : public ::testing::Test {
protected:
    // Declared before lines, whose initializer needs the database; members are destroyed in
    // reverse, so the database outlives the line table.
    test::JVEntryFixture f;
    JVLines lines{f.db()};
    QTemporaryDir dir;

    void SetUp() override {
        lines.headerDescription = [] { return QString("Import"); };
        lines.open(9, false);
    }
    // Every call overwrites the same lines.csv. The QFile closes as it goes out of scope, so the
    // text is on disk before the caller reads the path.
    QString file(const QByteArray& text) {
        const QString path = dir.filePath("lines.csv");
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(text);
        return path;
    }
    // The lines as "account/sub1 amount text", in Seq order.
    QStringList rendered() {
        QStringList rows;
        auto& t = lines.table();
        for (t.first(); !t.eof(); t.next())
            rows << QString("%1/%2 %3 %4")
                        .arg(t.fieldByName("GLAccountID").asString(), t.fieldByName("SubAccount1ID").asString(),
                             t.fieldByName("GLAmount").asCurrency().toPlainString(),
                             t.fieldByName("LineDescription").asString());
        return rows;
    }
    int import(const QByteArray& text) {
        const QString path = file(text);
        // The callback stands where the import dialog would be: it fills the staging table and
        // answers true to go on.
        return JVLineImport::run(f.db(), lines, [&] {
            JVLineImport::loadStaging(f.db(), path);
            return true;
        });
    }
};

TEST_F(JVImport, CreditRowWithoutSubAccountsBecomesCreditLine) {
    // The sign picks the column: -125.50 becomes Credit 125.50 with Debit null, while GLAmount
    // keeps the minus. Number 4000 resolves to account 2, and the zero row still counts as a line.
    EXPECT_EQ(import("4000,,,,-125.50,Rent\n1000,01,,,125.50,Cash\n1000,,,,0,Nothing\n"), 3);
    EXPECT_EQ(rendered(), (QStringList{"2/ -125.5 Rent", "1/7 125.5 Cash", "1/ 0 Nothing"}));
    auto& t = lines.table();
    t.first();
    EXPECT_TRUE(t.fieldByName("Debit").isNull());
    EXPECT_EQ(t.fieldByName("Credit").asCurrency(), Currency::fromDouble(125.5));
    EXPECT_TRUE(lines.totals.balanced());
    EXPECT_FALSE(f.db().tableExists(JVLineImport::kStagingTable));
}

TEST_F(JVImport, UnknownNumbersAskAndYesSkipsTheRow) {
    f.company.dialogs().answer(ui::Answer::Yes).answer(ui::Answer::Yes);
    // 01 is a known SubAccount1 (it resolved to 7 above) but sits here in the SubAccount2 field,
    // which is looked up separately, so this row asks as well.
    EXPECT_EQ(import("9999,,,,10,Lost\n1000,,01,,10,Wrong list\n1000,,,,10,Kept\n"), 1);
    EXPECT_EQ(rendered(), QStringList{"1/ 10 Kept"});
    const QStringList log = f.company.dialogs().log();
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log[0],
              "yesNo: Account '9999' does not exist.\nData for this Account cannot be imported.\n\n"
              "Do you want to continue?");
    EXPECT_TRUE(log[1].startsWith("yesNo: SubAccount2 '01' does not exist.\nData for this SubAccount2"));
}

TEST_F(JVImport, NoAtUnknownAccountKeepsLinesBeforeAndDropsStaging) {
    f.company.dialogs().answer(ui::Answer::No);
    EXPECT_EQ(import("1000,,,,10,First\n9999,,,,10,Lost\n1000,,,,10,Never\n"), 1);
    EXPECT_EQ(rendered(), QStringList{"1/ 10 First"});
    EXPECT_FALSE(f.db().tableExists(JVLineImport::kStagingTable));
}

TEST_F(JVImport, MalformedFileImportsNothing) {
    const QString path = file("1000,,,,10,Good\n4000,,,,abc,Bad\n");
    try {
        JVLineImport::loadStaging(f.db(), path);
        FAIL() << "a bad number is refused";
    } catch (const engine::EngineError& e) {
        EXPECT_EQ(e.code(), engine::ImportError);
    }
    // Good comes before the bad number, yet no staged row is left to append: a file loads whole or
    // not at all.
    EXPECT_EQ(JVLineImport::appendStagedLines(f.db(), lines), 0);
    EXPECT_TRUE(rendered().isEmpty());
}

TEST_F(JVImport, RefusedLineEndsImportKeepingEarlierLines) {
    EXPECT_EQ(import("1000,,,,10,Fine\n5000,,,,10,Suspended\n1000,,,,5,After\n"), 1);
    EXPECT_EQ(f.company.dialogs().lastLine(), "error: GL Account has been suspended");
    EXPECT_EQ(rendered(), QStringList{"1/ 10 Fine"});
}

// Lines whose debits add up to 2^64 ten-thousandths: a wrapping total would read
// 0 and the voucher would pass as balanced. The tenth line is refused instead.
TEST_F(JVImport, TotalsBeyondTheRangeAreRefusedNotWrapped) {
    QByteArray text = QByteArray("1000,,,,99999999999999,Big\n").repeated(18);
    text += "1000,,,,44674407370000,Rest\n1000,,,,973.1616,Last\n";
    // Nine rows make 899,999,999,999,991; a tenth would make 999,999,999,999,990, above the
    // 922,337,203,685,477.5807 that a signed 64-bit count of ten-thousandths can hold.
    EXPECT_EQ(import(text), 9);
    EXPECT_TRUE(f.company.dialogs().log().join("\n").contains(
        "error: The voucher's totals would be larger than the books can keep..."));
    EXPECT_EQ(lines.totals.debit.toPlainString(), "899999999999991");
    EXPECT_EQ(rendered().size(), 9);
}

TEST_F(JVImport, FileNameChecks) {
    const QString existing = file("x");
    const QString shortName = dir.filePath("a.c");
    QFile(existing).copy(shortName);
    struct Case {
        QString path, message;
    };
    for (const Case& c : {Case{"", "File name must be entered"}, Case{"a.c", "File name invalid"},
                          Case{dir.filePath("none.csv"), "The specified file does not exist"}, Case{existing, ""}})
        EXPECT_EQ(JVLineImport::fileNameError(c.path), c.message) << c.path.toStdString();
}

TEST_F(JVImport, WithoutImportRightNothingIsImported) {
    engine::Table users(f.db(), "Users");
    users.open();
    users.insert();
    users.fieldByName("UserName").setValue("clerk");
    users.post();
    shell::SecurityActive = true;
    f.company.context().CurrentUserName = "clerk";
    bool dialogShown = false;
    // The assignment inside the callback records that it ran. The right is checked first, so the
    // flag must stay false.
    EXPECT_EQ(JVLineImport::run(f.db(), lines, [&] { return dialogShown = true; }), 0);
    // The setting is global, so it goes back before later tests run.
    shell::SecurityActive = false;
    EXPECT_FALSE(dialogShown);
    EXPECT_EQ(f.company.dialogs().lastLine(), "error: clerk is not allowed access to Import JV Data.");
}

}  // namespace
}  // namespace vorlix::ledger

// The designer's rules on a stored statement: ids, counters, Type keys, the
// refusals, line delete and move, and Cancel's restore of the snapshots.
#include "engine/Field.h"
#include "engine/Query.h"
#include "ledger_reports/designer/StatementAutoCreate.h"
#include "ledger_reports/statements/StatementDefinition.h"
#include "ledger_reports/designer/StatementDesignRules.h"
#include "ledger_reports/designer/StatementLayouts.h"
#include "ledger_reports/designer/StatementSnapshots.h"
#include "ledger_reports/designer/StatementValidation.h"
#include "statement_fixture.h"
#include "ui/language/Translate.h"

namespace vorlix::ledger_reports::test {

namespace {

// Exercises the designer's rules directly on stored rows: taking ids, choosing line types,
// refusing wrong entries, deleting and moving lines, and undoing edits. Most tests start from
// smallStatement(), two detail lines linked into one total, and many compare dump() before and
// after a change. Refusals come back as text, where an empty text means that the entry is
// accepted. For the undo tests the snapshots must be taken before the first edit, either by
// takeAll() or by autoCreateStatement(), and restore() then writes them back. The plain tests run
// on SQLite, and a derived fixture repeats the main steps on both engines.
class StatementDesignRulesTest : public StatementTest {
  protected:
    explicit StatementDesignRulesTest(engine::Backend backend = engine::Backend::SQLite) : StatementTest(backend) {}

    std::vector<std::pair<int, int>> seqAndLineNo() {
        std::vector<std::pair<int, int>> rows;
        for (const StatementLine& line : readStatement(db(), 0).lines)
            rows.emplace_back(line.seq, line.lineNo);
        return rows;
    }
    // Writes straight to the tables, past the designer's rules, to set up states those rules would
    // refuse or to change rows unnoticed.
    void exec(const QString& sql) {
        engine::Query query(db());
        query.sql = {sql};
        query.execSql();
    }
    void smallStatement() {
        line(1, 1, "Sales", "Detail Revenue");
        line(2, 2, "Rent", "Detail");
        line(3, 3, "Total", "Total");
        // The second restriction is null between two set ones, so a restore that shifted them or
        // lost the null would show.
        range(1, "3000", "3999", SubAccounts(1, QVariant(), 3));
        range(2, "4100");
        link(1, 3);
        link(2, 3);
    }
};

TEST_F(StatementDesignRulesTest, StatementIdsStartAtZeroInAnEmptyCompany) {
    EXPECT_EQ(takeStatementID(db()), 0);
    // No statement was stored in between, so taking an id moves the counter by itself.
    EXPECT_EQ(takeStatementID(db()), 1);
}

TEST_F(StatementDesignRulesTest, NextLineFollowsTheHighestSeqAndLineNo) {
    // Asking reserves nothing: the answer is worked out from the stored lines, and an empty
    // statement starts at 1 for both numbers.
    EXPECT_EQ(nextLineOf(db(), 0).seq, 1);
    EXPECT_EQ(nextLineOf(db(), 0).lineNo, 1);
    for (int i = 1; i <= 5; ++i)
        line(i, i, QString("Line %1").arg(i), "Heading");
    deleteLine(db(), 0, 3);
    EXPECT_EQ(nextLineOf(db(), 0).seq, 6);
    EXPECT_EQ(nextLineOf(db(), 0).lineNo, 6);
}

TEST(StatementTypeKeys, LettersStepThroughTheirTypes) {
    struct Case {
        LineType from;
        QChar key;
        std::optional<LineType> to;
    };
    // D and T in either case step round their own three types, as in Total, Total Revenue, Total
    // Li Eq and back to Total. Coming from another group they start at its plain type, H gives
    // Heading from anywhere, and another letter gives no type.
    const Case cases[] = {
        {LineType::Detail, 'h', LineType::Heading},       {LineType::TotalLiEq, 'H', LineType::Heading},
        {LineType::Detail, 'T', LineType::Total},         {LineType::Total, 't', LineType::TotalRevenue},
        {LineType::TotalRevenue, 'T', LineType::TotalLiEq}, {LineType::TotalLiEq, 'T', LineType::Total},
        {LineType::Heading, 'd', LineType::Detail},       {LineType::Detail, 'D', LineType::DetailRevenue},
        {LineType::DetailRevenue, 'D', LineType::DetailLiEq}, {LineType::DetailLiEq, 'D', LineType::Detail},
        {LineType::TotalRevenue, 'D', LineType::Detail},  {LineType::Detail, 'x', std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(typeAfterKey(c.from, c.key), c.to) << int(c.from) << " " << c.key.toLatin1();
}

TEST_F(StatementDesignRulesTest, ADetailLineKeepsItsKindWhileItHasPropertiesAndATotalLosesItsLinks) {
    smallStatement();
    const QString refusal =
        "To change a detail line to a heading or total you must first delete the Detail Line Properties "
        "(accounts and totals).";
    EXPECT_EQ(typeChangeRefusal(db(), 0, 1, LineType::DetailRevenue, "Heading"), refusal);
    // A change from one kind of detail line to another keeps its accounts and links valid, so it
    // is allowed while they exist.
    EXPECT_EQ(typeChangeRefusal(db(), 0, 1, LineType::DetailRevenue, "Detail Li Eq"), "");
    EXPECT_EQ(typeChangeRefusal(db(), 0, 1, LineType::DetailRevenue, "Something"), "Choose an item from the list");
    exec("DELETE FROM FStmtLAc WHERE Seq = 1");
    EXPECT_EQ(typeChangeRefusal(db(), 0, 1, LineType::DetailRevenue, "Heading"), refusal);  // the link remains
    exec("DELETE FROM FStmtLTo WHERE Seq = 1");
    EXPECT_EQ(typeChangeRefusal(db(), 0, 1, LineType::DetailRevenue, "Heading"), "");

    deleteLine(db(), 0, 3);
    EXPECT_TRUE(readStatement(db(), 0).linkedLines.empty());
    EXPECT_EQ(readStatement(db(), 0).rangesOf(2).size(), 1u);
}

TEST_F(StatementDesignRulesTest, ARangeOrLinkIsRefusedTwiceOnOneLine) {
    smallStatement();
    const QString twice = "'From Account' has already been specified...\nEnter a different account number or press "
                          "Esc to undo";
    EXPECT_EQ(rangeRefusal(db(), 0, 1, "3000"), twice);
    // The last argument is the value the row already has, so saving a row unchanged does not count
    // as a duplicate of itself.
    EXPECT_EQ(rangeRefusal(db(), 0, 1, "3000", "3000"), "");  // the row itself, edited
    EXPECT_EQ(rangeRefusal(db(), 0, 2, "3000"), "");          // another line
    EXPECT_EQ(rangeRefusal(db(), 0, 1, " "),
              "Field 'From Account' must have a value...\nMake changes or press Esc to undo");
    // The message names the total by its heading, not by its Seq.
    EXPECT_EQ(linkRefusal(db(), 0, 1, 3), "'Total' has already been specified");
    EXPECT_EQ(linkRefusal(db(), 0, 1, 3, 3), "");
    EXPECT_EQ(linkRefusal(db(), 0, 1, 4), "");
}

TEST_F(StatementDesignRulesTest, MovingSwapsLineNoOnlyAndStopsAtTheEnds) {
    smallStatement();
    const QString before = dump();
    // The last argument is true for up. The first line cannot go up nor the last one down, and
    // such a call returns false and writes nothing.
    EXPECT_FALSE(moveLine(db(), 0, 1, true));
    EXPECT_FALSE(moveLine(db(), 0, 3, false));
    EXPECT_EQ(dump(), before);
    EXPECT_TRUE(moveLine(db(), 0, 2, true));
    EXPECT_EQ(seqAndLineNo(), (std::vector<std::pair<int, int>>{{2, 1}, {1, 2}, {3, 3}}));
    // Links refer to Seq, which a move leaves alone, so the total still gathers the same two
    // lines.
    EXPECT_EQ(readStatement(db(), 0).linesLinkedInto(3), (std::vector<int>{1, 2}));
}

// One title and column format in a given language, with the refusal expected; an empty refusal
// means that the pair is accepted.
struct HeaderCase {
    const char* language;
    const char* title;
    const char* format;
    const char* refusal;
};

class HeaderRefusalTest : public ::testing::TestWithParam<HeaderCase> {
  protected:
    // The language is shared by the whole test program, so it is set back even after a failed
    // check.
    void TearDown() override { ui::setLanguage("en"); }
};

TEST_P(HeaderRefusalTest, TitleKindMatchesTheFormat) {
    ui::setLanguage(GetParam().language);
    EXPECT_EQ(headerRefusal(GetParam().title, GetParam().format), GetParam().refusal);
}

// The word for a balance is found in any letter case and anywhere in the title, as "monthly
// balance" shows. A title that names neither kind, such as "Statement", goes with either format.
// In Spanish both the words looked for and the refusal are Spanish.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeaderRefusalTest,
    ::testing::Values(
        HeaderCase{"en", "Balance Sheet", "Net Change: Simple", "Format should be 'Balance' for a balance sheet"},
        HeaderCase{"en", "monthly balance", "Net Change: Compare year",
                   "Format should be 'Balance' for a balance sheet"},
        HeaderCase{"en", "Income Statement", "Balance: Simple",
                   "Format should be 'Net Change' for an income statement"},
        HeaderCase{"en", "Profit and Loss", "Balance: Compare budget",
                   "Format should be 'Net Change' for an income statement"},
        HeaderCase{"en", "Balance Sheet", "Balance: Compare period", ""},
        HeaderCase{"en", "Income Statement", "Net Change: Simple", ""},
        HeaderCase{"en", "Statement", "Balance: Simple", ""},
        HeaderCase{"es", "Balance general", "Saldo: Simple", ""},
        HeaderCase{"es", "Estado de resultados", "Movimiento Neto: Simple", ""},
        HeaderCase{"es", "Balance general", "Movimiento Neto: Simple",
                   "El formato debe ser 'Saldo' para un balance general"},
        HeaderCase{"es", "Estado de resultados", "Saldo: Simple",
                   "El formato debe ser 'Movimiento Neto' para un estado de resultados"}));

TEST_F(StatementDesignRulesTest, CancelRestoresLinesRangesAndLinksExactly) {
    smallStatement();
    // Has the same Seq as a line of statement 0, so a restore that cleared rows by Seq alone would
    // remove it.
    line(1, 1, "Other statement", "Heading", 1);
    const QString before = dump();
    StatementSnapshots snapshots(0);
    snapshots.takeAll(db());
    exec("UPDATE FStmtLin SET LineHeading = 'Changed' WHERE StmtID = 0 AND Seq = 1");
    // Puts a value where both ranges had null.
    exec("UPDATE FStmtLAc SET SubAccount2ID = 9 WHERE StmtID = 0");
    deleteLine(db(), 0, 3);
    // A line added after the snapshot has to disappear again on restore.
    line(4, 4, "New", "Heading");
    snapshots.restore(db());
    EXPECT_EQ(dump(), before);
    EXPECT_EQ(readStatement(db(), 1).lines.size(), 1u);
}

TEST_F(StatementDesignRulesTest, CancelAfterAutoCreateRestoresTheEarlierStatement) {
    smallStatement();
    account(1, "1000", "Cash", 1);
    account(2, "3000", "Sales", 3);
    const QString before = dump();
    StatementSnapshots snapshots(0);
    StatementHeader header{0, "Balance", "Balance: Simple"};
    // No takeAll() comes first here: creating the lines takes the snapshots itself.
    autoCreateStatement(db(), header, snapshots, false);
    const NextLine next = autoCreateStatement(db(), header, snapshots, true);  // run again: replaces
    // With two accounts the next free Seq is 2 + 103 = 105. Lines added to those of the first run
    // instead of replacing them would give more.
    EXPECT_EQ(next.seq, 2 + 103);
    EXPECT_EQ(readStatement(db(), 0).lines.back().heading, "Net Income");
    // The second run must not have taken new snapshots, or this would bring back the generated
    // statement and not the earlier one.
    snapshots.restore(db());
    EXPECT_EQ(dump(), before);
}

// The links are written back last, so lines and ranges have already been replaced when the trigger
// stops the restore; only undoing the whole restore gives the edited text again. The trigger is
// written in SQLite's own syntax, so this test stays with the SQLite fixture.
TEST_F(StatementDesignRulesTest, AFailedRestoreLeavesTheStatementAsItWas) {
    smallStatement();
    StatementSnapshots snapshots(0);
    snapshots.takeAll(db());
    deleteLine(db(), 0, 1);
    const QString edited = dump();
    // The last table written back refuses every row.
    exec("CREATE TRIGGER refuse BEFORE INSERT ON FStmtLTo BEGIN SELECT RAISE(ABORT, 'forced'); END");
    EXPECT_ANY_THROW(snapshots.restore(db()));
    EXPECT_EQ(dump(), edited);
    exec("DROP TRIGGER refuse");
    // The same snapshots work a second time, so a failed restore must not use them up.
    snapshots.restore(db());
    EXPECT_NE(dump(), edited);
}

// The rules' SQL on both engines: counters, move, delete, and a restore that
// brings back Null sub-account restrictions as Null.
class StatementDesignBackends : public StatementDesignRulesTest,
                                public ::testing::WithParamInterface<engine::Backend> {
  protected:
    StatementDesignBackends() : StatementDesignRulesTest(GetParam()) {}
    // Counts the nulls in the table itself, so the check does not depend on how dump() prints a
    // missing restriction.
    qint64 nullRestrictions() {
        engine::Query query(db());
        query.sql = {"SELECT COUNT(*) FROM FStmtLAc WHERE SubAccount2ID IS NULL"};
        query.open();
        return query.field(0).asInteger();
    }
};

TEST_P(StatementDesignBackends, EditAndCancel) {
    EXPECT_EQ(takeStatementID(db()), 0);
    smallStatement();
    account(1, "3000", "Sales", 3);
    account(2, "4100", "Rent", 4);
    const QString before = dump();
    StatementSnapshots snapshots(0);
    snapshots.takeAll(db());
    EXPECT_TRUE(moveLine(db(), 0, 3, true));
    deleteLine(db(), 0, 3);
    EXPECT_TRUE(readStatement(db(), 0).linkedLines.empty());
    EXPECT_EQ(nextLineOf(db(), 0).seq, 3);
    EXPECT_EQ(nextLineOf(db(), 0).lineNo, 4);  // line 2 moved down to LineNo 3
    StatementHeader header{0, "Income", "Net Change: Simple"};
    autoCreateStatement(db(), header, snapshots, true);
    // Validation gets only the statement id, so the header is stored first. dump() does not cover
    // the header, so this row cannot upset the comparison below.
    append("FStmt", {0, header.title, header.columnFormat, QVariant()});
    EXPECT_TRUE(validateStatement(db(), 0).valid());
    snapshots.restore(db());
    EXPECT_EQ(dump(), before);
    // Both ranges of smallStatement() leave the second restriction null.
    EXPECT_EQ(nullRestrictions(), 2);
}

INSTANTIATE_TEST_SUITE_P(Backends, StatementDesignBackends,
                         ::testing::Values(engine::Backend::SQLite, engine::Backend::PostgreSQL),
                         [](const auto& info) {
                             // GoogleTest adds this text to the test name, so it must be unique
                             // for each backend and made of plain letters and digits.
                             return info.param == engine::Backend::SQLite ? std::string("SQLite")
                                                                          : std::string("PostgreSQL");
                         });

}  // namespace

}  // namespace vorlix::ledger_reports::test

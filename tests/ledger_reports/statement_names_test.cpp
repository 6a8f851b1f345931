// Line types and column formats are recognised in the language they were
// written in, and the Spanish names keep what the sign rule and the table
// layout rely on.
#include "ledger_reports/statements/StatementNames.h"
#include "statement_fixture.h"
#include "ui/language/Translate.h"

namespace vorlix::ledger_reports::test {

namespace {

// Translates line types and column formats into English and Spanish and reads them back, since
// statements store these names as text. The fixture sets the language from the test parameter and
// restores English afterwards. One test expects a name to return its own enum value within a
// length limit, the other expects names from the other language to give Unknown. A new enum value
// is covered once it is added to these lists.
constexpr LineType kTypes[] = {LineType::Heading,    LineType::Detail, LineType::DetailRevenue,
                               LineType::DetailLiEq, LineType::Total,  LineType::TotalRevenue,
                               LineType::TotalLiEq};
constexpr ColumnFormat kFormats[] = {ColumnFormat::NetChangeSimple,      ColumnFormat::NetChangeComparePeriod,
                                     ColumnFormat::NetChangeCompareYear, ColumnFormat::NetChangeCompareBudget,
                                     ColumnFormat::BalanceSimple,        ColumnFormat::BalanceComparePeriod,
                                     ColumnFormat::BalanceCompareYear,   ColumnFormat::BalanceCompareBudget};

class StatementNames : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override { ui::setLanguage(GetParam()); }
    void TearDown() override { ui::setLanguage("en"); }
};

TEST_P(StatementNames, EveryNameIsRecognisedInTheLanguageItWasWrittenIn) {
    for (LineType type : kTypes) {
        const QString stored = _(englishName(type));
        SCOPED_TRACE(stored.toStdString());
        EXPECT_EQ(lineTypeOf(stored), type);
        EXPECT_LE(stored.size(), 14);  // the width of FStmtLin.LineType
    }
    for (ColumnFormat format : kFormats) {
        const QString stored = _(englishName(format));
        SCOPED_TRACE(stored.toStdString());
        EXPECT_EQ(columnFormatOf(stored), format);
        EXPECT_LE(stored.size(), 40);
        // Relies on the enum order: the four net change formats, then BalanceSimple, then the
        // three balance comparisons. Reordering the enum would break this test and the one for
        // "Balance: Compare".
        const bool net = format <= ColumnFormat::NetChangeCompareBudget;
        EXPECT_EQ(stored.contains(_("Net")), net);
        EXPECT_EQ(isNetChangeFamily(stored), net);
        EXPECT_EQ(stored.contains(_("Balance: Simple")), format == ColumnFormat::BalanceSimple);
        EXPECT_EQ(stored.contains(_("Balance: Compare")), format > ColumnFormat::BalanceSimple);
    }
    // "Compare month" is a second name that is read as the period comparison, in both languages.
    EXPECT_EQ(columnFormatOf(_("Net Change: Compare month")), ColumnFormat::NetChangeComparePeriod);
}

TEST_P(StatementNames, TheOtherLanguagesNamesAreNotRecognised) {
    // The QString makes this a comparison of text; == on two const char* would compare addresses.
    const bool spanish = QString(GetParam()) == "es";
    ui::setLanguage(spanish ? "en" : "es");
    QStringList others;
    for (LineType type : kTypes)
        others << _(englishName(type));
    // The names are collected in the other language, and the parameter's language must be back
    // before lineTypeOf matches them.
    ui::setLanguage(GetParam());
    for (const QString& other : others) {
        if (other == "Total")
            continue;  // the same word in both
        EXPECT_EQ(lineTypeOf(other), LineType::Unknown) << other.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, StatementNames, ::testing::Values("en", "es"));

}  // namespace

}  // namespace vorlix::ledger_reports::test

// The condition texts of the JV list filter and the GL history filter.
#include "ledger/vouchers/list/JVFilterConditions.h"
#include "../../ui/PrintQString.h"

#include <gtest/gtest.h>

namespace vorlix::ledger {
namespace {

// Members left out of a case keep their defaults and add no condition. The others follow in the
// order source, posted, recurring, date. One date alone gives an open range with >= or <=, and
// both give BETWEEN.
TEST(JVFilterConditions, EachCriterionInItsFixedOrder) {
    const struct {
        JVFilterCriteria criteria;
        QString expected;
    } cases[] = {
        {{}, ""},
        {{APInvoices, YesNoAll::No}, "(Source = 'AP') AND (TransType = 'Inv') AND (Posted = false)"},
        {{APPayments}, "(Source = 'AP') AND (TransType = 'Chq')"},
        {{ARInvoices}, "(Source = 'AR') AND (TransType = 'Inv')"},
        {{ARPayments}, "(Source = 'AR') AND (TransType = 'Pmt')"},
        {{GLVouchers, YesNoAll::Yes, YesNoAll::Yes}, "(Source = 'GL') AND (Posted = true) AND (Recurring = true)"},
        {{InvAdjustments, YesNoAll::All, YesNoAll::No}, "(Source = 'IN') AND (Recurring = false)"},
        {{NoSource, YesNoAll::No}, "(Posted = false)"},
        {{NoSource, YesNoAll::All, YesNoAll::All, {2024, 1, 1}, {2024, 3, 31}},
         "(TransDate BETWEEN '2024-01-01' AND '2024-03-31')"},
        {{NoSource, YesNoAll::All, YesNoAll::All, {2024, 1, 1}}, "(TransDate >= '2024-01-01')"},
        {{NoSource, YesNoAll::All, YesNoAll::All, {}, {2024, 3, 31}}, "(TransDate <= '2024-03-31')"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(jvFilterExpression(c.criteria), c.expected);
        // any() must agree with the text: true exactly when at least one condition is written.
        EXPECT_EQ(c.criteria.any(), !c.expected.isEmpty()) << c.expected.toStdString();
    }
}

TEST(JVFilterConditions, QuotedTextDoublesInnerQuotes) {
    EXPECT_EQ(quotedText("O'Brien"), "'O''Brien'");
    // Empty text still gives a complete SQL literal, not an empty string that would break the
    // condition around it.
    EXPECT_EQ(quotedText(""), "''");
}

TEST(JVFilterConditions, SourceItemsKeepTheirSpanishWording) {
    const QStringList items = sourceChoiceItems();
    // An ASSERT, because the checks below index up to 5. The position of an item is checked along
    // with its wording.
    ASSERT_EQ(items.size(), 6);
    EXPECT_EQ(items[0], "Facturas AP");
    EXPECT_EQ(items[4], "Libro Mayor");
    EXPECT_EQ(items[5], "Ajustes Inventario");
}

TEST(GLHistoryFilterConditions, ConditionLineOfEveryCriterion) {
    EXPECT_EQ(glHistoryConditionLine({}), "");
    // The second subaccount is left unset, so the expected text steps from SubAccount1ID to
    // SubAccount3ID. The one source ARPayments gives two conditions, Source and TransType.
    GLHistoryFilterCriteria all;
    all.glAccountId = 12;
    all.subAccount1Id = 3;
    all.subAccount3Id = 5;
    all.source = ARPayments;
    all.year = 2024;
    all.period = 7;
    all.accountType = 4;
    EXPECT_EQ(glHistoryConditionLine(all),
              "WHERE (H.GLAccountID = 12) AND (H.SubAccount1ID = 3) AND (H.SubAccount3ID = 5) AND "
              "(Source = 'AR') AND (TransType = 'Pmt') AND (GLYear = 2024) AND (GLPeriod = 7) AND (AccountType = 4)");
    // WHERE is written only when a condition follows it; the empty criteria above gave an empty
    // line.
    GLHistoryFilterCriteria yearOnly;
    yearOnly.year = 2023;
    EXPECT_EQ(glHistoryConditionLine(yearOnly), "WHERE (GLYear = 2023)");
    GLHistoryFilterCriteria type;
    type.accountType = 1;
    EXPECT_EQ(glHistoryConditionLine(type), "WHERE (AccountType = 1)");
}

}  // namespace
}  // namespace vorlix::ledger

/*
 * Checks the texts the AP payment list builds from its settings, with no database or window. A
 * filter choice becomes conditions joined by AND in a fixed order, and two flags decide whether
 * that choice and the Outstanding condition take part. The same two settings shape the caption.
 */
#include "payables/paymentlist/APChequesListRules.h"

#include <gtest/gtest.h>

namespace vorlix::payables {
namespace {

TEST(APChequesListRules, FilterTextOfEachView) {
    APChequesFilterChoice card;
    card.vendorId = 10005;
    // Code 4 stands for the range 4 to 6 in the filter, while a code such as 7 below is matched
    // exactly.
    card.paidBy = 4;
    card.printed = PostedChoice::No;
    const QString cardText = "(VendorID = 10005) AND (PaidBy >= 4 AND PaidBy <= 6) AND (ChequeNo = null) AND "
                             "(PaidBy = 2)";
    EXPECT_EQ(apChequesFilterText(card, true, false), cardText);
    EXPECT_EQ(apChequesFilterText(card, true, true), cardText + " AND (Reconciled <> true)");

    APChequesFilterChoice other;
    other.bankId = 3;
    other.paidBy = 7;
    other.printed = PostedChoice::Yes;
    other.posted = PostedChoice::No;
    EXPECT_EQ(apChequesFilterText(other, true, false),
              "(BankID = 3) AND (PaidBy = 7) AND (ChequeNo <> null) AND (PaidBy = 2) AND (Posted <> true)");
    // Without a filter only the Outstanding view filters.
    EXPECT_EQ(apChequesFilterText(card, false, true), "Reconciled <> true");
    EXPECT_EQ(apChequesFilterText(card, false, false), "");
    EXPECT_FALSE(APChequesFilterChoice{}.chosen());
    EXPECT_TRUE(card.chosen());
}

TEST(APChequesListRules, CaptionsAndReferences) {
    // The flags come in the opposite order to apChequesFilterText: here Outstanding is first and
    // Filtered second.
    EXPECT_EQ(apChequesCaption(true, true), "AP Payments (Outstanding, Filtered)");
    EXPECT_EQ(apChequesCaption(true, false), "AP Payments (Outstanding)");
    EXPECT_EQ(apChequesCaption(false, true), "AP Payments (Filtered)");
    EXPECT_EQ(apChequesCaption(false, false), "AP Payments");

    EXPECT_EQ(apChequeReference("", 2), "Not Printed");
    EXPECT_EQ(apChequeReference("", 1), "");
    EXPECT_EQ(apChequeReference("C-9", 3), "C-9");
}

}  // namespace
}  // namespace vorlix::payables

// The AP invoice list's plain rules: the filter text of each view, the
// caption, and the number of a reversing copy.
#include "payables/invoicelist/APInvoiceListRules.h"

#include <gtest/gtest.h>

namespace vorlix::payables {
namespace {

TEST(APInvoicesFilterText, FollowsTheFilterAndTheOutstandingView) {
    const struct {
        APInvoicesFilterChoice choice;
        bool filterOn, outstanding;
        const char* text;
    } cases[] = {
        {{10005, 0, PostedChoice::No},
         true,
         true,
         "(VendorID = 10005) AND (Posted <> true) AND (Owing <> 0)"},
        {{10005, 0, PostedChoice::No}, true, false, "(VendorID = 10005) AND (Posted <> true)"},
        {{7, 2, PostedChoice::Yes}, true, false, "(VendorID = 7) AND (CurrencyID = 2) AND (Posted = true)"},
        {{10005, 2, PostedChoice::Yes}, false, true, "Owing <> 0"},
        {{10005, 2, PostedChoice::Yes}, false, false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(apInvoicesFilterText(c.choice, c.filterOn, c.outstanding), c.text) << c.text;
    EXPECT_FALSE(APInvoicesFilterChoice{}.chosen());
    EXPECT_TRUE((APInvoicesFilterChoice{0, 0, PostedChoice::No}.chosen()));
}

TEST(APInvoicesCaption, NamesTheViewAndTheFilter) {
    EXPECT_EQ(apInvoicesCaption(true, true), "AP Invoices (Outstanding, Filtered)");
    EXPECT_EQ(apInvoicesCaption(true, false), "AP Invoices (Outstanding)");
    EXPECT_EQ(apInvoicesCaption(false, true), "AP Invoices (Filtered)");
    EXPECT_EQ(apInvoicesCaption(false, false), "AP Invoices");
}

TEST(ReversingInvoiceNo, KeepsNineCharactersAndAddsR) {
    EXPECT_EQ(reversingInvoiceNo("1234567890"), "123456789R");
    EXPECT_EQ(reversingInvoiceNo("A-17"), "A-17R");
    EXPECT_EQ(reversingInvoiceNo(""), "R");
}

}  // namespace
}  // namespace vorlix::payables

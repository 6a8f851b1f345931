// The invoices list's plain rules: filter text, caption and the reversing number.
#include "receivables/invoicelist/InvoiceListRules.h"

#include <gtest/gtest.h>

namespace vorlix::receivables {
namespace {

// Checks functions that take plain values and return text, so no database or window is needed. The
// expected filter texts are exact, because the list hands the result to its table as the filter.
TEST(InvoiceListRules, FilterTextJoinsTheChosenPartsInOrder) {
    struct Case {
        InvoicesFilterChoice choice;
        bool outstanding;
        const char* expected;
    };
    // An id of 0 means that no customer or currency is chosen. Chosen parts are bracketed and
    // joined with AND, always in the order customer, currency, posted, owing; the outstanding
    // condition on its own has no brackets.
    const Case cases[] = {
        {{0, 2, PostedChoice::Yes}, true, "(CurrencyID = 2) AND (Posted = true) AND (Owing <> 0)"},
        {{10005, 0, PostedChoice::No}, true, "(CustomerID = 10005) AND (Posted <> true) AND (Owing <> 0)"},
        {{0, 0, PostedChoice::No}, true, "(Posted <> true) AND (Owing <> 0)"},
        {{7, 3, PostedChoice::All}, false, "(CustomerID = 7) AND (CurrencyID = 3)"},
        {{0, 0, PostedChoice::All}, true, "Owing <> 0"},  // nothing chosen keeps only the outstanding filter
        {{0, 0, PostedChoice::All}, false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(invoicesFilterText(c.choice, c.outstanding), c.expected) << c.expected;
}

TEST(InvoiceListRules, CaptionFollowsOutstandingAndFilter) {
    EXPECT_EQ(invoicesCaption(true, true), "AR Invoices (Outstanding, Filtered)");
    EXPECT_EQ(invoicesCaption(true, false), "AR Invoices (Outstanding)");
    EXPECT_EQ(invoicesCaption(false, true), "AR Invoices (Filtered)");
    EXPECT_EQ(invoicesCaption(false, false), "AR Invoices");
}

TEST(InvoiceListRules, ReversingNumberKeepsNineCharactersBeforeTheR) {
    EXPECT_EQ(reversingInvoiceNo("77"), "77R");
    EXPECT_EQ(reversingInvoiceNo("1234"), "1234R");
    // The result has at most ten characters: a longer number is cut to nine before the R, so two
    // numbers that differ only in the tenth give the same result.
    EXPECT_EQ(reversingInvoiceNo("INV-000123"), "INV-00012R");
    EXPECT_EQ(reversingInvoiceNo("ABCDEFGHIJ"), "ABCDEFGHIR");
}

}  // namespace
}  // namespace vorlix::receivables

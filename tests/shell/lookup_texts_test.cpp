// The display texts of the lookup tables: names, one-line addresses and vendor terms.
#include "shell/services/LookUpTexts.h"

#include <gtest/gtest.h>

namespace vorlix::shell {
namespace {

// The separating blank appears only when both names are given, so a salesman with one name gets no
// blank before or after it.
TEST(LookUpTexts, SalesmanFullName) {
    EXPECT_EQ(SalesmanFullName("Ana", "Ruiz"), "Ana Ruiz");
    EXPECT_EQ(SalesmanFullName("", "Ruiz"), "Ruiz");
    EXPECT_EQ(SalesmanFullName("Ana", ""), "Ana");
    EXPECT_EQ(SalesmanFullName("", ""), "");
}

TEST(LookUpTexts, OneLineAddress) {
    // An empty second line or state is left out, but the two blanks before the postal code stay.
    EXPECT_EQ(OneLineAddress({"Calle 1", "", "Lima", "", "15001", "Peru"}), "Calle 1, Lima  15001, Peru");
    // The comma before the city stays even when nothing precedes it.
    EXPECT_EQ(OneLineAddress({"", "", "Lima", "", "", ""}), ", Lima");
    EXPECT_EQ(OneLineAddress({"A", "B", "C", "D", "E", "F"}), "A, B, C, D  E, F");
    // 90 + 2 + 20 makes 112 characters, cut to 100.
    EXPECT_EQ(OneLineAddress({QString(90, 'x'), "", QString(20, 'y'), "", "", ""}).size(), 100);
}

TEST(LookUpTexts, VendorTerms) {
    EXPECT_EQ(VendorTermsText(2, 10, 30, QVariant()), "Terms: 2% 10   Net 30   Delay 0");
    // A discount of 0 drops the discount part, while null days read as 0.
    EXPECT_EQ(VendorTermsText(0, QVariant(), QVariant(), QVariant()), "Terms: Net 0   Delay 0");
    EXPECT_EQ(VendorTermsText(1.5, QVariant(), 45, 5), "Terms: 1.5% 0   Net 45   Delay 5");
}

}  // namespace
}  // namespace vorlix::shell

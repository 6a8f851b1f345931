// File > Companies: the order and limit of the company items, and the type-ahead
// of the select company dialog.
#include "shell/companies/CompanyMenu.h"
#include "shell/companies/CompanyTypeAhead.h"

#include <gtest/gtest.h>

namespace vorlix::shell {
namespace {

QStringList captions(const QList<CompanyMenuItem>& items) {
    QStringList out;
    for (const CompanyMenuItem& item : items)
        out << item.caption;
    return out;
}

// Case is ignored, or Delta would come before beta. With six or seven entries the first five
// remain and More is added; two entries need no More, and an empty list gives no items at all.
TEST(CompanyMenu, FiveNamesSortedWithoutCaseThenMore) {
    EXPECT_EQ(captions(CompanyMenuItems({"Sample Data", "beta", "Alpha", "cobalt", "Delta", "echo"})),
              QStringList({"Alpha", "beta", "cobalt", "Delta", "echo", "&More..."}));
    EXPECT_EQ(captions(CompanyMenuItems({"Sample Data", "beta", "Alpha", "cobalt", "Delta", "echo", "Zeta"})),
              QStringList({"Alpha", "beta", "cobalt", "Delta", "echo", "&More..."}));
    EXPECT_EQ(captions(CompanyMenuItems({"Sample Data", "beta"})), QStringList({"beta", "Sample Data"}));
    EXPECT_TRUE(CompanyMenuItems({}).isEmpty());
}

TEST(CompanyMenu, ItemsCarryTheEntryNameWhateverItHolds) {
    // Sorted, this is a, b, c, More..., Smith & Sons, zz, so zz is cut off. The caption doubles
    // the ampersand because a menu would take a single one as a shortcut mark, while the name
    // stays as written. An empty name marks the item for the select dialog.
    const QList<CompanyMenuItem> items = CompanyMenuItems({"zz", "Smith & Sons", "More...", "a", "b", "c"});
    ASSERT_EQ(items.size(), 6);
    EXPECT_EQ(items.at(3), (CompanyMenuItem{"More...", "More..."}));  // an entry, not the select dialog
    EXPECT_EQ(items.at(4), (CompanyMenuItem{"Smith && Sons", "Smith & Sons"}));
    EXPECT_EQ(items.at(5), (CompanyMenuItem{"&More...", ""}));
}

// Other companies count as existing whatever their folder, so that opening them can report the
// trouble.
TEST(CompanyMenu, OnlyAnUncreatedSampleCompanyIsMissing) {
    EXPECT_TRUE(CompanyExists("Acme", "/nonexistent", false));
    EXPECT_FALSE(CompanyExists("Sample Data", "/nonexistent", false));
    EXPECT_FALSE(CompanyExists("Sample Data", "", false));
    EXPECT_TRUE(CompanyExists("Sample Data", "", true));
}

TEST(CompanyTypeAhead, SelectsFirstMatchAndCompletes) {
    const QStringList entries = {"Alpha", "beta", "Bravo", "Sample Data"};
    // The braces hold the text, the selection start and its length. The first match in list order
    // wins, so b gives beta and not Bravo, with "eta" selected.
    auto m = CompanyTypeAhead(entries, {"", 0, 0}, 'b');
    ASSERT_TRUE(m);
    EXPECT_EQ(m->row, 1);
    EXPECT_EQ(m->edit.text, "beta");
    EXPECT_EQ(m->edit.selectionStart, 1);
    EXPECT_EQ(m->edit.selectionLength, 3);

    // The R replaces the selected "eta", which gives "bR" and, without regard to case, the entry
    // Bravo.
    m = CompanyTypeAhead(entries, {"beta", 1, 3}, 'R');  // replaces the selection
    ASSERT_TRUE(m);
    EXPECT_EQ(m->row, 2);
    EXPECT_EQ(m->edit.text, "Bravo");

    // Backspace still finds the row but doesn't complete, or the removed letter would come
    // straight back.
    m = CompanyTypeAhead(entries, {"Bra", 3, 0}, kBackspace);  // keeps the shortened text
    ASSERT_TRUE(m);
    EXPECT_EQ(m->row, 2);
    EXPECT_EQ(m->edit.text, "Br");
    EXPECT_EQ(m->edit.selectionLength, 0);

    // "Alx" begins no entry, so there is no result and the caller can drop the key.
    EXPECT_FALSE(CompanyTypeAhead(entries, {"Al", 2, 0}, 'x'));
}

}  // namespace
}  // namespace vorlix::shell

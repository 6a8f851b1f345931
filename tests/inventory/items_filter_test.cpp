// The filters of the items list's filter dialog and of the item picker's combos.
#include "inventory/items/ItemsFilter.h"

#include <gtest/gtest.h>

namespace vorlix::inventory {
namespace {

// Checks the text of the item filters as pure strings, with no database or window. The list's
// filter joins whichever conditions were chosen, in the fixed order type, subtype, suspended,
// while the picker's adds a single condition to a filter it is given. In both, an id of 0 means no
// choice and adds nothing, so no choice at all gives an empty text.
TEST(ItemsFilter, ListFilterJoinsTheChosenPartsInOrder) {
    struct Case {
        qint64 type, subtype;
        SuspendedChoice suspended;
        const char* text;
    } cases[] = {
        {0, 0, SuspendedChoice::All, ""},
        {0, 0, SuspendedChoice::No, "(Suspended = false)"},
        {2, 0, SuspendedChoice::Yes, "(ItemTypeID = 2) AND (Suspended = true)"},
        {0, 7, SuspendedChoice::All, "(ItemSubtypeID = 7)"},
        {2, 7, SuspendedChoice::No, "(ItemTypeID = 2) AND (ItemSubtypeID = 7) AND (Suspended = false)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(itemsFilterText(c.type, c.subtype, c.suspended), c.text) << c.text;
}

TEST(ItemsFilter, PickerAddsOneConditionToTheBaseFilter) {
    const QString base = "(Suspended = false)";
    // With a base filter the condition is put in parentheses and joined by AND; with an empty base
    // it stands bare, and with id 0 the base comes back unchanged.
    struct Case {
        QString base;
        PickerFilter choice;
        const char* text;
    } cases[] = {
        {base, {"ItemTypeID", 3}, "(Suspended = false) AND (ItemTypeID = 3)"},
        // A subtype replaces the type condition rather than adding to it.
        {base, {"ItemSubtypeID", 7}, "(Suspended = false) AND (ItemSubtypeID = 7)"},
        {base, {"ItemTypeID", 0}, "(Suspended = false)"},
        {"", {"ItemTypeID", 3}, "ItemTypeID = 3"},
        {"", {"ItemSubtypeID", 7}, "ItemSubtypeID = 7"},
        {"", {"ItemTypeID", 0}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(itemPickerFilterText(c.base, c.choice), c.text) << c.text;
}

}  // namespace
}  // namespace vorlix::inventory

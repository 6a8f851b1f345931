// The AP invoice list's plain rules: the filter text of each view, the
// caption, the number of a reversing copy and the keys of the vendor box.
#include "payables/invoicelist/APInvoiceListRules.h"
#include "payables/common/VendorBox.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace vorlix::payables {
namespace {

// Checks the list's plain functions with tables of inputs, without a window or a database. The
// filter text and caption are built from the same two switches, filter and outstanding, and the
// vendor box functions sort raw Qt events into actions.
TEST(APInvoicesFilterText, FollowsTheFilterAndTheOutstandingView) {
    // Conditions come in a fixed order: vendor, currency, posted, owing. An id of 0 adds none, so
    // {10005, 0, No} with both switches on gives three parts. With the filter off the choice is
    // ignored even when filled in, leaving the owing part or nothing.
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
    // Asking for unposted invoices is a choice by itself, even with both ids 0.
    EXPECT_TRUE((APInvoicesFilterChoice{0, 0, PostedChoice::No}.chosen()));
}

TEST(APInvoicesCaption, NamesTheViewAndTheFilter) {
    EXPECT_EQ(apInvoicesCaption(true, true), "AP Invoices (Outstanding, Filtered)");
    EXPECT_EQ(apInvoicesCaption(true, false), "AP Invoices (Outstanding)");
    EXPECT_EQ(apInvoicesCaption(false, true), "AP Invoices (Filtered)");
    EXPECT_EQ(apInvoicesCaption(false, false), "AP Invoices");
}

TEST(ReversingInvoiceNo, KeepsNineCharactersAndAddsR) {
    // Nine characters plus the R make ten, so the tenth digit, 0, is dropped. Shorter numbers are
    // kept whole.
    EXPECT_EQ(reversingInvoiceNo("1234567890"), "123456789R");
    EXPECT_EQ(reversingInvoiceNo("A-17"), "A-17R");
    EXPECT_EQ(reversingInvoiceNo(""), "R");
}

TEST(VendorBox, KeysOpenThePickerClearOrLeaveTheDialogItsEnterAndEsc) {
    // Return, Esc and Ctrl+C also carry text, but as control characters, so text alone must not
    // open the picker. A printable key such as p does, and is handed on as the first key. Return
    // picks only with Ctrl held.
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
        VendorBoxAction action;
        const char* firstKey;
    } cases[] = {
        {Qt::Key_Delete, {}, "", VendorBoxAction::Clear, ""},
        {Qt::Key_Return, Qt::ControlModifier, "", VendorBoxAction::Pick, ""},
        {Qt::Key_Return, {}, "\r", VendorBoxAction::None, ""},
        {Qt::Key_Escape, {}, "\x1b", VendorBoxAction::None, ""},
        {Qt::Key_P, {}, "p", VendorBoxAction::Pick, "p"},
        {Qt::Key_C, Qt::ControlModifier, "\x03", VendorBoxAction::None, ""},
    };
    for (const auto& c : cases) {
        QKeyEvent key(QEvent::KeyPress, c.key, c.modifiers, c.text);
        EXPECT_EQ(vendorBoxEvent(&key), c.action) << c.key;
        EXPECT_EQ(vendorBoxFirstKey(&key), c.firstKey) << c.key;
    }
    // The box reacts to the release of the left button, not to a key alone.
    QMouseEvent click(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
    EXPECT_EQ(vendorBoxEvent(&click), VendorBoxAction::Pick);
}

}  // namespace
}  // namespace vorlix::payables

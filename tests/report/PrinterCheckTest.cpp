/*
 * Checks when the printer test falls back on asking the user: a named default printer or a
 * remembered answer settles it silently, and otherwise a yes/no question decides. Each case passes
 * in its own hooks and scripted dialogs, so no real printer or stored setting is touched.
 */
#include "report/output/PrinterCheck.h"
#include "ui/dialogs/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vorlix::report {
namespace {

TEST(PrinterCheckTest, AsksOnlyWithoutPrinterOrRememberedAnswer) {
    struct Case {
        const char* name;
        QString printer;  // "!" makes the printer query fail
        bool flag;
        std::optional<ui::Answer> answer;
        bool installed;
        bool flagWritten;
    };
    // Only a yes is remembered; after a no the flag stays unwritten. A query that throws counts as
    // having no printer, so it leads to the question instead of an error.
    const Case cases[] = {
        {"default printer", "Office", false, {}, true, false},
        {"remembered", "", true, {}, true, false},
        {"user says yes", "", false, ui::Answer::Yes, true, true},
        {"user says no", "", false, ui::Answer::No, false, false},
        {"query fails", "!", false, ui::Answer::No, false, false},
    };
    for (const Case& c : cases) {
        ui::ScriptedDialogs dialogs;
        if (c.answer)
            dialogs.answer(*c.answer);
        bool written = false;
        // The hooks are, in order, the printer query, the read of the flag and its write. They
        // capture the case and `written` by reference, so they are valid for this round of the
        // loop only.
        const PrinterCheckHooks hooks{[&]() -> QString {
                                          if (c.printer == "!")
                                              throw std::runtime_error("no printing system");
                                          return c.printer;
                                      },
                                      [&] { return c.flag; }, [&] { written = true; }};

        EXPECT_EQ(printerInstalled(hooks, dialogs), c.installed) << c.name;
        EXPECT_EQ(written, c.flagWritten) << c.name;
        // Fails if a queued answer was left over, which would mean that the question was not
        // asked.
        EXPECT_TRUE(dialogs.scriptDone()) << c.name;
        if (c.answer) {
            EXPECT_EQ(dialogs.lastLine(),
                      "yesNo: No printer driver was detected. Do you have a printer installed?");
        }
    }
}

TEST(PrinterCheckTest, RefusalTextHasBothSentences) {
    EXPECT_EQ(noDefaultPrinterMessage(),
              "You do not have a default printer defined.\n\n"
              "To preview or print reports a printer must be defined, though not necessarily attached.");
}

}  // namespace
}  // namespace vorlix::report

/*
 * Prepares the environment, lowers the password hash cost, creates the application object and runs
 * GoogleTest with a listener that resets the language before each test.
 */
#include "WidgetTestMain.h"

#include "shell/security/PasswordHash.h"
#include "support/TestEnvironment.h"
#include "ui/language/Translate.h"
#include "ui/windows/GuardedApplication.h"

#include <gtest/gtest.h>

namespace vorlix::test {

namespace {
// Created with new below; GoogleTest's listener list takes ownership and deletes it.
class StartUntranslated : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { ui::setLanguage("en"); }
};
}  // namespace

int runWidgetTests(int argc, char** argv) {
    prepareTestEnvironment();
    shell::setPasswordHashCost(shell::PasswordHashCost::Lowest);
    ui::GuardedApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new StartUntranslated);
    return RUN_ALL_TESTS();
}

}  // namespace vorlix::test

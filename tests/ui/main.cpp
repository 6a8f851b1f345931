// The ui tests need the program's application object for their widgets.
#include "support/TestEnvironment.h"
#include "ui/windows/GuardedApplication.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    vorlix::test::prepareTestEnvironment();
    vorlix::ui::GuardedApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// The ui tests need the program's application object for their widgets
// (offscreen under CTest).
#include "ui/GuardedApplication.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    vorlix::ui::GuardedApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

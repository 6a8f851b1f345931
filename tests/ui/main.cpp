// The ui tests need a QApplication for their widgets.
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <QApplication>

int main(int argc, char** argv) {
    vorlix::test::prepareTestEnvironment();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

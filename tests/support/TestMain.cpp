// The main() of the test executables. It sits in its own object file of the
// support library, so an executable that defines its own main() (one that needs
// a QApplication, say) keeps that one.
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

int main(int argc, char** argv) {
    vorlix::test::prepareTestEnvironment();
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

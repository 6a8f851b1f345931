// Report tests need a QApplication (fonts, widgets, PDF) and fixed number and
// date separators.
#include <gtest/gtest.h>

#include "support/TestEnvironment.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char** argv) {
    vorlix::test::prepareTestEnvironment();
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

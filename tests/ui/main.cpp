// The ui tests need a QApplication for their widgets (offscreen unless QT_QPA_PLATFORM says otherwise).
#include <gtest/gtest.h>
#include "support/Offscreen.h"

#include <QApplication>

int main(int argc, char** argv) {
    vorlix::test::drawOffscreenUnlessAsked();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// Widget tests draw offscreen unless QT_QPA_PLATFORM asks for a real display,
// so that they run the same under CTest, by hand and when CTest lists them.
#pragma once

#include <QtGlobal>

namespace vorlix::test {

inline void drawOffscreenUnlessAsked() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

}  // namespace vorlix::test

// What every test program sets up before its first test: widgets drawn
// offscreen unless QT_QPA_PLATFORM asks for a real display, and, under CTest,
// temporary files in the run's own folder, VORLIX_TEST_TMP (in memory where the
// machine allows: see CMakeLists.txt), which also holds the company templates.
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace vorlix::test {

inline void prepareTestEnvironment() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsEmpty("VORLIX_TEST_TMP"))
        qputenv("TMPDIR", qgetenv("VORLIX_TEST_TMP"));
}

}  // namespace vorlix::test

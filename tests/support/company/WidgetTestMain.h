// The main() of the test programs that drive windows: a QApplication (offscreen
// under CTest), and every test starts untranslated, whatever language an earlier
// test's main window chose, so that messages compare with their English texts.
#pragma once

namespace vorlix::test {

int runWidgetTests(int argc, char** argv);

}  // namespace vorlix::test

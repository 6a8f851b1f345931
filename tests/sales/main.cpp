// The sales tests drive windows: see WidgetTestMain.h.
#include "support/company/WidgetTestMain.h"

int main(int argc, char** argv) {
    return vorlix::test::runWidgetTests(argc, argv);
}

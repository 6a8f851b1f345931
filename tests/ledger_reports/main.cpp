// The statement tests drive the report engine and a preview: see WidgetTestMain.h.
#include "support/company/WidgetTestMain.h"

int main(int argc, char** argv) {
    return vorlix::test::runWidgetTests(argc, argv);
}

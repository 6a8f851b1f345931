// The item picker, the item import, the items list and its filter dialog in
// Spanish: captions and buttons fit. VORLIX_SCREENSHOT=/tmp/x keeps
// x-picker.png, x-import.png, x-list.png and x-filter.png to look at.
#include "inventory/items/ImportItemsForm.h"
#include "inventory/items/ItemSearchForm.h"
#include "inventory/items/ItemsFilterForm.h"
#include "inventory/items/ItemsForm.h"
#include "inventory_fixture.h"
#include "ui/language/Translate.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace vorlix::inventory {
namespace {

using test::InventoryTest;

// Builds four item windows in Spanish, checks a few captions and then measures the visible buttons
// and labels against the width their text needs. Optionally it saves a picture of each window. The
// language must be set before the windows are built and put back at the end, because it is a
// setting outside the windows that would carry over into later tests.
class ItemWindowsSpanish : public InventoryTest {};

TEST_P(ItemWindowsSpanish, TextsAreTranslatedAndNotCut) {
    addType(1, "Hardware");
    addItem(1, "P-7", 1);
    ui::setLanguage("es");
    TfrmItemSearch picker;
    picker.show();
    TfrmImportItems import;
    import.show();
    TfrmItems list;
    list.show();
    TfrmItemsFilter filter(list);
    filter.show();
    // Lets the pending show and layout events run, so that the widths measured below are those of
    // the finished layout.
    QApplication::processEvents();
    EXPECT_EQ(list.windowTitle(), "Artículos");
    EXPECT_EQ(filter.windowTitle(), "Filtro de artículos");
    EXPECT_EQ(import.windowTitle(), "Importar artículos");
    EXPECT_EQ(picker.btnItems->toolTip(), "Añadir o editar artículos");
    EXPECT_EQ(filter.findChild<QGroupBox*>()->title(), "Suspendido");  // an item, not an account
    EXPECT_EQ(filter.optSuspendedAll->text(), "Todos");
    // The short names label failures and become the endings of the screenshot files.
    const std::pair<QWidget*, const char*> windows[] = {
        {&picker, "picker"}, {&import, "import"}, {&list, "list"}, {&filter, "filter"}};
    for (const auto& [window, name] : windows) {
        for (auto* button : window->findChildren<QAbstractButton*>()) {
            // A hidden button may not have been laid out yet, so its width says nothing about
            // whether the text fits.
            if (button->isVisible()) {
                // The minimum size hint includes the button's text in the current language and
                // font; a narrower button would cut it.
                EXPECT_GE(button->width(), button->minimumSizeHint().width())
                    << name << " " << button->text().toStdString();
            }
        }
        for (auto* label : window->findChildren<QLabel*>()) {
            if (label->isVisible()) {
                EXPECT_GE(label->width(), label->minimumSizeHint().width())
                    << name << " " << label->text().toStdString();
            }
        }
        // With the variable unset or empty no picture is written. Its value is a path prefix, not
        // a folder: the window's name is appended to it.
        if (const QString path = qEnvironmentVariable("VORLIX_SCREENSHOT"); !path.isEmpty())
            window->grab().save(path + "-" + name + ".png");
    }
    ui::setLanguage("en");
}

VORLIX_BOTH_BACKENDS(ItemWindowsSpanish);

}  // namespace
}  // namespace vorlix::inventory

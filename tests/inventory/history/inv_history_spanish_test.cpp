// The inventory history and totals windows and their filters in Spanish:
// captions and buttons fit. VORLIX_SCREENSHOT=/tmp/x keeps x-history.png,
// x-history-filter.png, x-totals.png and x-totals-filter.png to look at.
#include "inv_history_fixture.h"

#include "inventory/history/InvHistoryFilterForm.h"
#include "inventory/history/InvHistoryForm.h"
#include "inventory/history/InvTotalsFilterForm.h"
#include "inventory/history/InvTotalsForm.h"
#include "ui/Translate.h"

#include <QAbstractButton>
#include <QLabel>

namespace vorlix::inventory {
namespace {

// Opens the history window, the totals window and both filter dialogs in Spanish at once, then
// measures the widgets in them. A caption counts as cut when its widget is narrower than its own
// minimum size hint. The four windows go through one loop, and each name serves both in failure
// messages and in the screenshot's file name.
class InvHistorySpanish : public test::InvHistoryTest {};

TEST_P(InvHistorySpanish, TextsAreTranslatedAndNotCut) {
    // Set before any window is constructed, so the captions are Spanish from the start and no open
    // window has to be translated again.
    ui::setLanguage("es");
    TfrmInvHistory history;
    history.show();
    // Filtering adds "(filtrado)" to the title, which puts the longer form of the caption under
    // test.
    history.applyFilter("(ItemID = 7)");
    TfrmInvHistoryFilter historyFilter;
    historyFilter.show();
    TfrmInvTotals totals;
    totals.show();
    TfrmInvTotalsFilter totalsFilter;
    totalsFilter.show();
    // Lets the pending show and layout events run first; widths read before that would not be the
    // laid out ones.
    QApplication::processEvents();
    EXPECT_EQ(history.windowTitle(), "Historial de inventario (filtrado)");
    EXPECT_EQ(historyFilter.windowTitle(), "Filtro de historial de inventario");
    EXPECT_EQ(totals.windowTitle(), "Totales Inventario");
    EXPECT_EQ(totalsFilter.windowTitle(), "Filtro de totales de inventario");
    const std::pair<QWidget*, const char*> windows[] = {{&history, "history"},
                                                        {&historyFilter, "history-filter"},
                                                        {&totals, "totals"},
                                                        {&totalsFilter, "totals-filter"}};
    for (const auto& [window, name] : windows) {
        for (auto* button : window->findChildren<QAbstractButton*>()) {
            if (button->isVisible() && !button->text().isEmpty()) {  // the arrows are drawn, not captioned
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
        // Without the variable nothing is written. With /tmp/x the first window goes to
        // /tmp/x-history.png.
        if (const QString path = qEnvironmentVariable("VORLIX_SCREENSHOT"); !path.isEmpty())
            window->grab().save(path + "-" + name + ".png");
    }
    // The language outlives the test, so English is put back for those that follow. Only EXPECT
    // checks stand above, and a failed one does not leave the function early.
    ui::setLanguage("en");
}

VORLIX_BOTH_BACKENDS(InvHistorySpanish);

}  // namespace
}  // namespace vorlix::inventory

// The receipts list, the entry window and the receipt posting dialog in
// Spanish: captions and buttons fit. VORLIX_SCREENSHOT=/tmp/x keeps
// x-receipts.png, x-receipt.png, x-receipts-post.png, x-receipts-filter.png and
// x-receipts-find.png to look at.
#include "receipt_fixture.h"

#include "inventory/receipts/InvReceiptForm.h"
#include "inventory/receipts/InvReceiptsFilterForm.h"
#include "inventory/receipts/InvReceiptsFindForm.h"
#include "inventory/receipts/InvReceiptsForm.h"
#include "inventory/receipts/InvReceiptsPostForm.h"
#include "ui/language/Translate.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>

namespace vorlix::inventory {
namespace {

// Opens the receipts list, entry window, posting dialog, filter and find dialogs together in
// Spanish, then checks their titles and measures their visible buttons and labels. A text counts
// as cut when its widget is narrower than its minimum size hint. The language is global state, so
// it is switched before the windows are built and put back at the end.
class ReceiptWindowsSpanish : public test::ReceiptTest {};

TEST_P(ReceiptWindowsSpanish, TextsAreTranslatedAndNotCut) {
    addWarehouse(1, "Principal");
    addVendor(1);
    addReceipt(1, "1001", 1, 1, "OC-77");
    ui::setLanguage("es");
    TfrmInvReceipts list;
    list.show();
    addReceiptLine(1, 1, 10, 2, 1.5);
    TfrmInvReceipt& entry = *TfrmInvReceipt::openExisting(1);
    entry.show();
    TfrmInvReceiptsPost post;
    post.show();
    TfrmInvReceiptsFilter& filter = *list.filterDialog();
    filter.show();
    TfrmInvReceiptsFind& find = *list.findDialog();
    find.show();
    // Lets the layouts settle, since widths read before that need not be the final ones.
    QApplication::processEvents();
    EXPECT_EQ(list.windowTitle(), "Recepciones de inventario");
    EXPECT_EQ(post.windowTitle(), "Contabilizar recepciones de inventario");
    EXPECT_EQ(filter.windowTitle(), "Filtro de recepciones de inventario");
    EXPECT_EQ(find.windowTitle(), "Buscar recepción");
    EXPECT_EQ(entry.windowTitle(), "Recepción 1001");
    // The single receipt is unposted, so the count is 1.
    EXPECT_EQ(post.lblRecordCount->text(), "1 recepción(es) por contabilizar");
    const std::pair<QWidget*, const char*> windows[] = {{&list, "receipts"},
                                                        {&entry, "receipt"},
                                                        {&post, "receipts-post"},
                                                        {&filter, "receipts-filter"},
                                                        {&find, "receipts-find"}};
    for (const auto& [window, name] : windows) {
        // Hidden widgets are skipped, as their layout may not have given them a final width.
        for (auto* button : window->findChildren<QAbstractButton*>())
            if (button->isVisible()) {
                EXPECT_GE(button->width(), button->minimumSizeHint().width())
                    << name << " " << button->text().toStdString();
            }
        for (auto* label : window->findChildren<QLabel*>())
            if (label->isVisible()) {
                EXPECT_GE(label->width(), label->minimumSizeHint().width())
                    << name << " " << label->text().toStdString();
            }
        // The name holds no backend, so a run over both keeps the later pictures.
        if (const QString path = qEnvironmentVariable("VORLIX_SCREENSHOT"); !path.isEmpty())
            window->grab().save(path + "-" + name + ".png");
    }
    // The checks above are EXPECTs, so this cleanup also runs after a failed one and later tests
    // get English again.
    delete &entry;
    ui::setLanguage("en");
}

VORLIX_BOTH_BACKENDS(ReceiptWindowsSpanish);

}  // namespace
}  // namespace vorlix::inventory

/*
 * Positions a list's dialog before its modal run, because runModal() returns only with the result.
 */
#include "ui/windows/ListDialogs.h"

#include <QDialog>

#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/PopupPlacement.h"

namespace vorlix::ui {

int runOverList(QDialog& dialog, const QWidget& list) {
    placeOver(dialog, list);
    return dialogs().runModal(dialog);
}

}  // namespace vorlix::ui

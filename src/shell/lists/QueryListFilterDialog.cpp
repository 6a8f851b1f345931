/*
 * Supplies the frame around a filter dialog whose three commands derived classes implement.
 * Buttons and keys both go through the virtual click methods, so Escape and Cancel end in the same
 * override.
 */
#include "shell/lists/QueryListFilterDialog.h"

#include "ui/windows/FilterDialogParts.h"
#include "ui/windows/WindowRegistry.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <exception>

namespace vorlix::shell {

QueryListFilterDialog::QueryListFilterDialog(const char* name, const QString& title) {
    setObjectName(name);
    setWindowTitle(title);
}

void QueryListFilterDialog::resetQuietly(const char* name) {
    // With no such dialog, or a window of another type under that name, the cast gives null and
    // nothing happens.
    if (auto* filter = qobject_cast<QueryListFilterDialog*>(ui::windowRegistry().find(name))) {
        try {
            filter->btnResetClick();
        } catch (const std::exception&) {
            // a reset that fails leaves the dialog as it was; the list goes on
        }
    }
}

QDialogButtonBox* QueryListFilterDialog::makeButtons() {
    return ui::makeNamedFilterButtons(
        *this, [this] { btnOKClick(); }, [this] { btnCancelClick(); }, [this] { btnResetClick(); });
}

void QueryListFilterDialog::keyPressEvent(QKeyEvent* event) {
    if (!ui::filterDialogKey(*event, [this] { btnCancelClick(); }))
        QDialog::keyPressEvent(event);
}

}  // namespace vorlix::shell

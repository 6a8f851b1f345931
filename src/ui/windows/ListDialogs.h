// A list window's own dialogs (filter, find): made on first use, kept for the
// window's life, and shown modally placed over the list.
#pragma once

class QDialog;
class QWidget;

namespace vorlix::ui {

// The dialog kept in `slot`, made as `Dialog(owner)` the first time.
template <class Dialog, class Owner>
Dialog* dialogOnce(Dialog*& slot, Owner& owner) {
    if (slot == nullptr)
        slot = new Dialog(owner);
    return slot;
}

// Places `dialog` over `list` and runs it modally; returns the modal result.
int runOverList(QDialog& dialog, const QWidget& list);

// Clears a filter dialog's choices, when it was ever made.
template <class FilterDialog>
void resetFilterDialog(FilterDialog* dialog) {
    if (dialog != nullptr)
        dialog->btnResetClick();
}

}  // namespace vorlix::ui

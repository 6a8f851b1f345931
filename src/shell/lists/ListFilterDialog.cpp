// The document lists' filter dialogs: see ListFilterDialog.h.
#include "shell/lists/ListFilterDialog.h"

#include "ui/language/Translate.h"
#include "ui/windows/FilterDialogParts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vorlix::shell {

ListFilterDialog::ListFilterDialog(QWidget& list, const char* name, const QString& title) : QDialog(&list) {
    setObjectName(name);
    setWindowTitle(title);
}

// Called once by a derived dialog after it has made its controls. It also sets first_, which
// showing, OK and Cancel use without a null check, so it must run before the dialog is shown.
void ListFilterDialog::layOut(QWidget* first, const std::vector<FilterRow>& rows,
                              const std::vector<QWidget*>& below, const QString& resetText) {
    first_ = first;
    // The cast gives nullptr when the first control is not a line edit, and every later step for
    // the party text is then skipped.
    partyBox_ = qobject_cast<QLineEdit*>(first);
    QDialogButtonBox* buttons = ui::makeFilterButtons(
        *this, resetText, [this] { btnOKClick(); }, [this] { btnCancelClick(); },
        [this] { btnResetClick(); });
    auto* grid = new QGridLayout;
    for (int row = 0; row < int(rows.size()); ++row) {
        const FilterRow& r = rows[row];
        const bool spans = r.caption.isEmpty();
        if (!spans)
            grid->addWidget(new QLabel(r.caption, this), row, 0);
        if (QWidget* const* widget = std::get_if<QWidget*>(&r.field))
            grid->addWidget(*widget, row, spans ? 0 : 1, 1, spans ? 2 : 1);
        else
            grid->addLayout(std::get<QLayout*>(r.field), row, 1);
    }
    auto* root = new QVBoxLayout(this);
    root->addLayout(grid);
    for (QWidget* group : below)
        root->addWidget(group);
    root->addWidget(buttons);
}

// Pairs are searched in the order they were added, and the first whose combo has the focus wins.
void ListFilterDialog::clearOnDelete(QComboBox* combo, std::function<void()> clear) {
    clearedOnDelete_.emplace_back(combo, std::move(clear));
}

// The lookups are refilled before the choices are remembered, so that what Cancel puts back refers
// to the lists now in the combos.
void ListFilterDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    reloadLookups();
    rememberShown();
    if (partyBox_)
        shownParty_ = partyBox_->text();
    first_->setFocus();
}

// The choices are applied while the dialog is still open; if applyChoices throws, accept() is not
// reached.
void ListFilterDialog::btnOKClick() {
    applyChoices();
    first_->setFocus();
    accept();
}

void ListFilterDialog::btnCancelClick() {
    putBackShown();
    if (partyBox_)
        partyBox_->setText(shownParty_);
    first_->setFocus();
    reject();
}

void ListFilterDialog::btnResetClick() {
    clearChoices();
    if (partyBox_)
        partyBox_->clear();
    // Reset can also be called from code while the dialog is hidden; the focus is then left alone.
    if (isVisible())
        first_->setFocus();
}

void ListFilterDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Alt)
        return event->accept();
    // A key press arrives here only when the focused control did not use it itself. If no
    // registered combo has the focus, Delete goes on to QDialog.
    if (event->key() == Qt::Key_Delete)
        for (const auto& [combo, clear] : clearedOnDelete_)
            if (focusWidget() == combo) {
                clear();
                return event->accept();
            }
    // Without the flag, QDialog handles Escape by calling reject(), which closes the dialog
    // without putBackShown.
    if (event->key() == Qt::Key_Escape && cancelOnEscape_) {
        btnCancelClick();
        return event->accept();
    }
    QDialog::keyPressEvent(event);
}

}  // namespace vorlix::shell

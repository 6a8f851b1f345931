// Parts the list windows' filter dialogs share: the OK / Cancel / Reset bar
// and the Yes / No / All radio groups (Posted and the like), combos that
// Delete empties and the keys of a dialog whose Escape is its Cancel.
#pragma once

#include <QRadioButton>
#include <QString>
#include <functional>

class QComboBox;
class QDialog;
class QDialogButtonBox;
class QGroupBox;
class QHBoxLayout;
class QKeyEvent;
class QPushButton;

namespace vorlix::ui {

// OK (the default button), Cancel and Reset (captioned `resetText`), each
// running only its own command: the box's accept and reject stay unwired.
QDialogButtonBox* makeFilterButtons(QDialog& dialog, const QString& resetText, std::function<void()> ok,
                                    std::function<void()> cancel, std::function<void()> reset);

// The same three named "btnReset", "btnOK", "btnCancel" and captioned "&Reset".
QDialogButtonBox* makeNamedFilterButtons(QDialog& dialog, std::function<void()> ok,
                                         std::function<void()> cancel, std::function<void()> reset);

// OK (the default button), Cancel and "&Reset" in a row of their own, left to
// right; the caller connects them.
QHBoxLayout* makeFilterButtonRow(QDialog& dialog, QPushButton*& ok, QPushButton*& cancel,
                                 QPushButton*& reset);

// Delete in `combo` empties it (no item chosen), then runs `cleared` if given.
void clearOnDelete(QComboBox& combo, std::function<void()> cleared = {});

// A key of a filter dialog: Alt alone does nothing, Escape runs `cancel`. True
// when handled (the event accepted); false leaves the key to the dialog.
bool filterDialogKey(QKeyEvent& event, const std::function<void()>& cancel);

// A group titled `title` of Yes / No / `allText` in a row, the last ticked.
// `allText` is the caller's, as it agrees with the records listed where the
// language has genders ("Todos" the payments, "Todas" the invoices).
QGroupBox* makeYesNoAllBox(QWidget& parent, const QString& title, const QString& allText, QRadioButton*& yes,
                           QRadioButton*& no, QRadioButton*& all);

// The ticked one as `Choice`, any enum with Yes, No and All.
template <class Choice>
Choice yesNoAllOf(const QRadioButton* yes, const QRadioButton* no) {
    return yes->isChecked() ? Choice::Yes : no->isChecked() ? Choice::No : Choice::All;
}

template <class Choice>
void tickYesNoAll(Choice choice, QRadioButton* yes, QRadioButton* no, QRadioButton* all) {
    (choice == Choice::Yes ? yes : choice == Choice::No ? no : all)->setChecked(true);
}

}  // namespace vorlix::ui

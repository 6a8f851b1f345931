/*
 * Keeps a period-and-year selection and a date range from being filled together, and gives the
 * wizards small helpers for reading, showing and clearing such edits. Nothing is stored here: what
 * changes sits in the widgets passed in or behind the caller's callbacks.
 */
#include "shell/services/PeriodRangeEdits.h"

#include "shell/services/RangeDateEdit.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

namespace vorlix::shell {

void excludePeriodAndRange(QObject* context, QLineEdit* period, QLineEdit* year, RangeDateEdit* from,
                           RangeDateEdit* to, std::function<void()> clearStored) {
    // Neither direction sets off the other: `typed` and `textEdited` report user input only, while
    // clear() and setDate() emit neither.
    for (RangeDateEdit* box : {from, to})
        QObject::connect(box, &RangeDateEdit::typed, context, [period, year, clearStored] {
            clearStored();
            period->clear();
            year->clear();
        });
    for (QLineEdit* edit : {period, year})
        QObject::connect(edit, &QLineEdit::textEdited, context, [from, to] {
            from->setDate({});
            to->setDate({});
        });
}

void readTypedEdit(QLineEdit* edit, const std::function<void(QString&)>& parse) {
    QString text = edit->text();
    try {
        // `parse` may rewrite its argument before it throws, so it works on a local copy, and the
        // rewritten text goes back into the edit for the user to correct.
        parse(text);
    } catch (const std::exception&) {
        edit->setText(text);
        edit->setFocus();
        edit->selectAll();
        throw;
    }
}

QString periodText(int period) {
    return period > 0 ? QString::number(period) : QString();
}

QString typedYearText(int year) {
    // 2005 % 100 is 5, padded to "05".
    return year > 0 ? QString::number(year % 100).rightJustified(2, '0') : QString();
}

QString fullYearText(int year) {
    return year > 0 ? QString::number(year) : QString();
}

bool focusMovesWithin(QEvent* focusOut) {
    const auto reason = static_cast<QFocusEvent*>(focusOut)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

bool clearComboOnDelete(QObject* watched, QEvent* event, const std::vector<QComboBox*>& combos) {
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Delete)
        return false;
    const auto it = std::find(combos.begin(), combos.end(), watched);
    if (it == combos.end())
        return false;
    (*it)->setCurrentIndex(-1);
    return true;
}

}  // namespace vorlix::shell

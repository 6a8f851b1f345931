#include "shell/services/PeriodRangeEdits.h"

#include "shell/services/RangeDateEdit.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

namespace vorlix::shell {

void excludePeriodAndRange(QObject* context, QLineEdit* period, QLineEdit* year, RangeDateEdit* from,
                           RangeDateEdit* to, std::function<void()> clearStored) {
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

bool clearComboOnDelete(QObject* watched, QEvent* event, std::initializer_list<QComboBox*> combos) {
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Delete)
        return false;
    const auto it = std::find(combos.begin(), combos.end(), watched);
    if (it == combos.end())
        return false;
    (*it)->setCurrentIndex(-1);
    return true;
}

}  // namespace vorlix::shell

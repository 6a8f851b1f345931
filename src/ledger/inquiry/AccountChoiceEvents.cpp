/*
 * Turns mouse and key events of an account choice into calls of the caller's pick and clear
 * functions, and reports whether the event is used up. It holds no state; the caller says whether
 * the watched object is an account edit.
 */
#include "ledger/inquiry/AccountChoiceEvents.h"

#include "ledger/inquiry/GLFilterSubAccountList.h"

#include <QKeyEvent>

namespace vorlix::ledger {

bool accountChoiceEvent(QObject* watched, QEvent* event, bool accountEdit,
                        const std::function<void(QChar)>& pick, const std::function<void()>& clear) {
    if (accountEdit && event->type() == QEvent::MouseButtonPress) {
        pick({});
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    // Tested before the accountEdit exit below, so it also works for a list passed with
    // accountEdit false.
    if (auto* list = qobject_cast<GLFilterSubAccountList*>(watched); list && key.key() == Qt::Key_Delete) {
        list->setSubAccountId(0);
        return true;
    }
    if (!accountEdit)
        return false;
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    if (key.key() == Qt::Key_Escape)
        return true;
    if (key.key() == Qt::Key_Delete) {
        clear();
        return true;
    }
    if (enter && (key.modifiers() & Qt::ControlModifier)) {
        pick({});
        return true;
    }
    const QString text = key.text();
    // Codes up to 27 are control characters, so Tab (9) and plain Enter (13) fall through
    // unhandled, while 'A' (65) is passed to pick.
    if (text.size() == 1 && text[0].unicode() > 27 && text[0].unicode() != 127) {
        pick(text[0]);
        return true;
    }
    return false;
}

}  // namespace vorlix::ledger

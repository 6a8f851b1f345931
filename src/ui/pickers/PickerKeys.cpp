/*
 * Turns Enter and Esc into accept and reject through an event filter on the dialog, which the
 * dialog owns as its child.
 */
#include "ui/pickers/PickerKeys.h"

#include <QDialog>
#include <QKeyEvent>

namespace vorlix::ui {

namespace {

class PickerKeyFilter : public QObject {
  public:
    explicit PickerKeyFilter(QDialog& picker) : QObject(&picker), picker_(picker) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only events sent to the dialog itself count, so a control that accepts the key keeps it
        // and the rest arrive here from the focused child.
        if (watched != &picker_ || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Ctrl+Enter passes through, while Shift+Enter still accepts; Esc below must come without
        // any modifier.
        if (enter && !key->modifiers().testFlag(Qt::ControlModifier)) {
            picker_.accept();
            return true;
        }
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            picker_.reject();
            return true;
        }
        return false;
    }

  private:
    QDialog& picker_;
};

}  // namespace

void chooseWithEnter(QDialog& picker) {
    picker.installEventFilter(new PickerKeyFilter(picker));
}

}  // namespace vorlix::ui

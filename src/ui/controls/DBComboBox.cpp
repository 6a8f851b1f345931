/*
 * Binds the list through a FieldLink, with storedText and storedIndex converting between list
 * positions and stored values.
 */
#include "ui/controls/DBComboBox.h"

namespace vorlix::ui {

DBComboBox::DBComboBox(QWidget* parent)
    : QComboBox(parent),
      link_(new FieldLink(
          this,
          [this](engine::Field* f) {
              setCurrentIndex(f != nullptr ? storedIndex(f->text()) : -1);
              setEnabled(f == nullptr || link_->canModify());
          },
          [this](engine::Field& f) { f.setText(storedText(currentIndex())); })) {
    // Only a user's choice emits activated, so setCurrentIndex above does not cause a write.
    connect(this, &QComboBox::activated, link_, [this] {
        if (link_->beginEdit())
            link_->updateRecordOnExit();
    });
}

QString DBComboBox::storedText(int index) const {
    const QVariant source = itemData(index);
    return source.isValid() ? source.toString() : itemText(index);
}

// Compares stored texts, not shown ones, and exactly: "cash" does not find "Cash".
int DBComboBox::storedIndex(const QString& value) const {
    for (int i = 0; i < count(); ++i)
        if (storedText(i) == value)
            return i;
    return -1;
}

}  // namespace vorlix::ui

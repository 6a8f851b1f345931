/*
 * Binds the box through a FieldLink given two functions, one showing the field and one storing the
 * box's state.
 */
#include "ui/controls/DBCheckBox.h"

namespace vorlix::ui {

DBCheckBox::DBCheckBox(QWidget* parent)
    : QCheckBox(parent),
      link_(new FieldLink(
          this,
          [this](engine::Field* f) {
              setChecked(f != nullptr && f->asBoolean());
              setEnabled(f == nullptr || link_->canModify());
          },
          [this](engine::Field& f) { f.setValue(isChecked()); })) {
    // Uses clicked because setChecked does not emit it, so showing a record never writes.
    connect(this, &QCheckBox::clicked, link_, [this] {
        if (link_->beginEdit())
            link_->updateRecordOnExit();
    });
}

}  // namespace vorlix::ui

/*
 * Ties a set of radio buttons to a field by position: a button's id in the group is its index in
 * values_. Showing a field checks the button whose value equals the field's text, and a click
 * writes the value of the checked id at once.
 */
#include "ui/controls/DBRadioGroup.h"

#include <QRadioButton>
#include <QVBoxLayout>

namespace vorlix::ui {

DBRadioGroup::DBRadioGroup(QWidget* parent)
    : QGroupBox(parent),
      link_(new FieldLink(
          this, [this](engine::Field* f) { showValue(f); },
          [this](engine::Field& f) { f.setText(valueAt(buttons_->checkedId())); })),
      buttons_(new QButtonGroup(this)) {
    new QVBoxLayout(this);
    connect(buttons_, &QButtonGroup::idClicked, link_, [this] {
        if (link_->beginEdit())
            link_->updateRecordOnExit();
    });
}

void DBRadioGroup::setItems(const QStringList& items, const QStringList& values) {
    // buttons() returns a list of its own, so deleting a button, which also takes it out of the
    // group, does not disturb the loop.
    for (QAbstractButton* b : buttons_->buttons())
        delete b;
    // The English item texts are the stored values, whatever language shows.
    values_ = values.isEmpty() ? items : values;
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        layout()->addWidget(button);
        buttons_->addButton(button, i);
    }
    // The new buttons start unchecked; this checks the one matching the field.
    link_->refresh();
}

QString DBRadioGroup::valueAt(int index) const {
    // checkedId() is -1 when no button is checked.
    if (index < 0)
        return {};
    return values_.value(index);
}

void DBRadioGroup::showValue(engine::Field* f) {
    // An exclusive group cannot show "none checked" without this.
    buttons_->setExclusive(false);
    for (QAbstractButton* b : buttons_->buttons())
        b->setChecked(f != nullptr && !f->isNull() && valueAt(buttons_->id(b)) == f->text());
    buttons_->setExclusive(true);
    setEnabled(f == nullptr || link_->canModify());
}

}  // namespace vorlix::ui

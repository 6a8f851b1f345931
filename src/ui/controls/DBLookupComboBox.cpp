/*
 * Fills the list from the lookup dataset, keeping each row's key value as item data, and finds the
 * bound field's value among those data. A user's choice starts the edit and is written at once,
 * without waiting for the focus to leave. Each reload ends by refreshing the link, since clearing
 * the list loses the selection.
 */
#include "ui/controls/DBLookupComboBox.h"

#include <QKeyEvent>

namespace vorlix::ui {

DBLookupComboBox::DBLookupComboBox(QWidget* parent)
    : QComboBox(parent),
      link_(new FieldLink(
          this,
          [this](engine::Field* f) {
              // findData gives -1 for a value no row has, which shows no choice, just as a null
              // field does.
              setCurrentIndex(f != nullptr && !f->isNull() ? findData(f->value()) : -1);
              setEnabled(f == nullptr || link_->canModify());
          },
          [this](engine::Field& f) { f.setValue(currentData()); })) {
    // activated fires for the user's choice only, so setCurrentIndex and a reload write nothing to
    // the field.
    connect(this, &QComboBox::activated, link_, [this] {
        if (link_->beginEdit())
            link_->updateRecordOnExit();
        // A refused choice is not kept: the list shows the field's value again.
        if (link_->modified())
            link_->refresh();
    });
}

void DBLookupComboBox::setListSource(DataSource* source, const QString& keyField, const QString& listField) {
    // Without this, the source being replaced would still reload the list when it changes.
    if (listSource_)
        disconnect(listSource_, nullptr, this, nullptr);
    listSource_ = source;
    keyField_ = keyField;
    listField_ = listField;
    if (listSource_) {
        connect(listSource_, &DataSource::layoutChanged, this, &DBLookupComboBox::reloadList);
        connect(listSource_, &DataSource::stateChanged, this, &DBLookupComboBox::reloadList);
    }
    reloadList();
}

// Reads the rows without moving the lookup dataset's own current record.
void DBLookupComboBox::reloadList() {
    clear();
    if (listSource_ && listSource_->active() &&
        listSource_->dataset()->state() == engine::DatasetState::Browse) {
        engine::Dataset& list = *listSource_->dataset();
        const qint64 count = list.recordCount();
        for (qint64 row = 0; row < count; ++row)
            list.visitRow(row, [&] {
                addItem(list.fieldByName(listField_).displayText(), list.fieldByName(keyField_).value());
            });
    }
    link_->refresh();
}

void DBLookupComboBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Delete || event->modifiers() != Qt::NoModifier)
        return QComboBox::keyPressEvent(event);
    event->accept();
    if (!link_->beginEdit())
        return;
    engine::Field* f = link_->field();
    if (f != nullptr && !link_->dataSource()->guarded([f] { f->clear(); }))
        link_->refresh();  // refused: the field's value stands
}

}  // namespace vorlix::ui

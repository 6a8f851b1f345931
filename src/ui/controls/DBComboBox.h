// A drop-down list of fixed texts (addItems) bound to a field: choosing an item
// writes its text: the English text when the list was translated (kept as the
// item's data), so stored values do not depend on the language shown. A value
// not in the list shows as no selection.
#pragma once

#include "ui/controls/FieldLink.h"

#include <QComboBox>

namespace vorlix::ui {

class DBComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit DBComboBox(QWidget* parent = nullptr);
    void setDataSource(DataSource* source) { link_->setDataSource(source); }
    void setDataField(const QString& name) { link_->setFieldName(name); }

private:
    QString storedText(int index) const;
    int storedIndex(const QString& value) const;

    FieldLink* link_;
};

}  // namespace vorlix::ui

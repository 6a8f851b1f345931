// A check box bound to a Boolean field; a click writes the field at once.
#pragma once

#include "ui/controls/FieldLink.h"

#include <QCheckBox>

namespace vorlix::ui {

class DBCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit DBCheckBox(QWidget* parent = nullptr);
    void setDataSource(DataSource* source) { link_->setDataSource(source); }
    void setDataField(const QString& name) { link_->setFieldName(name); }

private:
    FieldLink* link_;
};

}  // namespace vorlix::ui

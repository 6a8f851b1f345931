// A label showing one field's display text; never edits.
#pragma once

#include "ui/controls/FieldLink.h"

#include <QLabel>

namespace vorlix::ui {

class DBText : public QLabel {
    Q_OBJECT
public:
    explicit DBText(QWidget* parent = nullptr);
    void setDataSource(DataSource* source) { link_->setDataSource(source); }
    void setDataField(const QString& name) { link_->setFieldName(name); }

private:
    FieldLink* link_;
};

}  // namespace vorlix::ui

// A picture stored in a Graphic field, shown scaled into the control; never edits.
#pragma once

#include "ui/controls/FieldLink.h"

#include <QLabel>

namespace vorlix::ui {

class DBImage : public QLabel {
    Q_OBJECT
public:
    explicit DBImage(QWidget* parent = nullptr);
    void setDataSource(DataSource* source) { link_->setDataSource(source); }
    void setDataField(const QString& name) { link_->setFieldName(name); }

private:
    FieldLink* link_;
};

}  // namespace vorlix::ui

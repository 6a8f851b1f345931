// A one-line editor of one field of the current record. Typing puts the dataset
// into Edit; the text is written to the field when the editor is left or the
// data source posts.
#pragma once

#include "ui/controls/FieldLink.h"

#include <QLineEdit>

namespace vorlix::ui {

class DBEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DBEdit(QWidget* parent = nullptr);
    void setDataSource(DataSource* source) { link_->setDataSource(source); }
    void setDataField(const QString& name) { link_->setFieldName(name); }
    FieldLink& link() const { return *link_; }

private:
    FieldLink* link_;
};

}  // namespace vorlix::ui

// A multi-line editor of a Memo or String field; edits as DBEdit does.
#pragma once

#include "ui/controls/FieldLink.h"

#include <QPlainTextEdit>

namespace vorlix::ui {

class DBMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit DBMemo(QWidget* parent = nullptr);
    void setDataSource(DataSource* source) { link_->setDataSource(source); }
    void setDataField(const QString& name) { link_->setFieldName(name); }
    FieldLink& link() const { return *link_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    FieldLink* link_;
};

}  // namespace vorlix::ui

// A drop-down list of another dataset's rows (a lookup table: accounts, taxes,
// terms), showing listField and writing keyField's value into the bound field.
// The list is read when the lookup dataset opens or changes. The Delete key
// puts the record in edit and clears the bound field.
#pragma once

#include "ui/controls/FieldLink.h"

#include <QComboBox>

namespace vorlix::ui {

class DBLookupComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit DBLookupComboBox(QWidget* parent = nullptr);
    void setDataSource(DataSource* source) { link_->setDataSource(source); }
    void setDataField(const QString& name) { link_->setFieldName(name); }
    // The rows listed: `keyField` is written to the bound field, `listField` shown.
    void setListSource(DataSource* source, const QString& keyField, const QString& listField);
    // Reads the list again (after the lookup dataset was filtered or re-read).
    void reloadList();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    FieldLink* link_;
    QPointer<DataSource> listSource_;
    QString keyField_, listField_;
};

}  // namespace vorlix::ui

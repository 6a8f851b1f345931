// What every data-aware control shares: the data source and field it is bound
// to, showing the field's value when the record, state or layout changes, and
// writing the control's value back. A control edits in two steps: the user's
// first change puts the dataset into Edit (beginEdit), and the value is written
// when the control is left or when the data source posts (updateRecord).
#pragma once

#include "ui/controls/DataSource.h"

#include <QObject>
#include <QPointer>
#include <functional>

namespace vorlix::ui {

class FieldLink : public QObject {
    Q_OBJECT
public:
    // `control` owns the link. `show` puts field() (nullptr when unbound or
    // closed) into the control; `write` puts the control's value into the field.
    FieldLink(QWidget* control, std::function<void(engine::Field*)> show,
              std::function<void(engine::Field&)> write);
    ~FieldLink() override;

    void setDataSource(DataSource* source);
    DataSource* dataSource() const { return source_; }
    void setFieldName(const QString& name);
    const QString& fieldName() const { return fieldName_; }
    // The bound field of the open dataset; nullptr otherwise.
    engine::Field* field() const;
    QWidget* control() const { return control_; }
    // The field may be changed from the control (bound, open, nothing read-only).
    bool canModify() const;

    // The user started changing the control: the dataset goes into Edit. False
    // (message shown, the control showing the field again) when refused.
    bool beginEdit();
    bool modified() const { return modified_; }
    // Writes the control's value when the user changed it. Throws what the field refuses.
    void updateRecord();
    // updateRecord() for a control being left: a refusal is shown once, the
    // control keeps the text for correction and gets the focus back.
    void updateRecordOnExit();
    // Shows the field's current value, dropping any pending change.
    void refresh();

private:
    QWidget* control_;
    std::function<void(engine::Field*)> show_;
    std::function<void(engine::Field&)> write_;
    QPointer<DataSource> source_;
    QString fieldName_;
    bool modified_ = false;
    bool writing_ = false;
    bool beginning_ = false;
    bool refusing_ = false;
};

}  // namespace vorlix::ui

// A DBEdit for a year typed as two digits: it shows the field's display text
// (four digits) while it does not have the focus and the editing text (two
// digits) while it has.
#pragma once

#include "ui/controls/DBEdit.h"

namespace vorlix::shell {

class YearEdit : public ui::DBEdit {
    Q_OBJECT
public:
    explicit YearEdit(QWidget* parent = nullptr) : ui::DBEdit(parent) {}
    // Call after setDataSource/setDataField.
    void followDataSource(ui::DataSource* source);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showDisplayText();
};

}  // namespace vorlix::shell

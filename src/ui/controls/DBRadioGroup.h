// A framed group of radio buttons, one per item, bound to a field: choosing a
// button writes its value (the item's English text when no values are
// given, so that stored values do not depend on the language shown).
#pragma once

#include "ui/controls/FieldLink.h"

#include <QButtonGroup>
#include <QGroupBox>

namespace vorlix::ui {

class DBRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit DBRadioGroup(QWidget* parent = nullptr);
    void setDataSource(DataSource* source) { link_->setDataSource(source); }
    void setDataField(const QString& name) { link_->setFieldName(name); }
    // Replaces the buttons; `values` pairs with `items` by position.
    void setItems(const QStringList& items, const QStringList& values = {});
    int itemIndex() const { return buttons_->checkedId(); }

private:
    QString valueAt(int index) const;
    void showValue(engine::Field* f);

    FieldLink* link_;
    QButtonGroup* buttons_;
    QStringList values_;
};

}  // namespace vorlix::ui

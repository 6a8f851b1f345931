// A grid column edited by choosing from a list: the Type column's line types
// and the totals a line adds into. The editor is a drop-down of the items of
// the moment; choosing one writes its value (the text itself when the item has
// no value of its own) through the grid's model, like typing would.
#pragma once

#include <QStyledItemDelegate>
#include <functional>
#include <vector>

namespace vorlix::ledger_reports {

struct Choice {
    QString text;
    QVariant value;  // null: the text
};

class ChoiceDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    ChoiceDelegate(std::function<std::vector<Choice>()> choices, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

  private:
    std::function<std::vector<Choice>()> choices_;
};

}  // namespace vorlix::ledger_reports

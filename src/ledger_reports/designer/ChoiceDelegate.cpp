/*
 * Replaces a grid cell's text editor with a drop-down. The view has createEditor fill the box from
 * the callback, setEditorData select the cell's current text, and setModelData write the choice
 * back.
 */
#include "ledger_reports/designer/ChoiceDelegate.h"

#include <QComboBox>

namespace vorlix::ledger_reports {

ChoiceDelegate::ChoiceDelegate(std::function<std::vector<Choice>()> choices, QObject* parent)
    : QStyledItemDelegate(parent), choices_(std::move(choices)) {}

QWidget* ChoiceDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                      const QModelIndex&) const {
    auto* box = new QComboBox(parent);
    for (const Choice& choice : choices_())
        box->addItem(choice.text, choice.value);
    return box;
}

void ChoiceDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* box = static_cast<QComboBox*>(editor);
    // A text that is not among the items gives index -1, so nothing is selected; setModelData then
    // writes nothing and the cell keeps its old value.
    box->setCurrentIndex(box->findText(index.data(Qt::DisplayRole).toString()));
}

void ChoiceDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                  const QModelIndex& index) const {
    const auto* box = static_cast<QComboBox*>(editor);
    if (box->currentIndex() < 0)
        return;
    const QVariant value = box->currentData();
    model->setData(index, value.isValid() ? value.toString() : box->currentText(), Qt::EditRole);
}

}  // namespace vorlix::ledger_reports

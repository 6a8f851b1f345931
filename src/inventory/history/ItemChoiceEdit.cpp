#include "inventory/history/ItemChoiceEdit.h"

#include "engine/Table.h"
#include "shell/services/LookUpsData.h"
#include "ui/Pickers.h"
#include "ui/Translate.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace vorlix::inventory {

QString itemDescriptionOf(qint64 id) {
    if (id == 0)
        return {};
    engine::Table& items = shell::TdmLookUps::ensureOpen(shell::lookUps().tblItem);
    return items.lookup({"ItemID"}, {id}, "ItemDescription").toString();
}

ItemChoiceEdit::ItemChoiceEdit(QWidget* parent) : QWidget(parent) {
    editItem = new QLineEdit(this);
    editItem->setObjectName("editItem");
    editItem->setReadOnly(true);
    editItem->setMinimumWidth(fontMetrics().horizontalAdvance('0') * 30);
    editItem->installEventFilter(this);
    btnItem = new QToolButton(this);
    btnItem->setObjectName("btnItem");
    btnItem->setText("...");
    btnItem->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(editItem);
    layout->addWidget(btnItem);
    setFocusProxy(editItem);
    connect(btnItem, &QToolButton::clicked, this, [this] { pick(); });
}

void ItemChoiceEdit::setItem(qint64 id, const QString& description) {
    itemId_ = id;
    editItem->setText(description);
}

void ItemChoiceEdit::setItemId(qint64 id) {
    setItem(id, itemDescriptionOf(id));
}

void ItemChoiceEdit::pick(const QString& firstKey) {
    ui::PickRequest request;
    request.kind = "Item";
    request.currentId = itemId_;
    request.firstKey = firstKey;
    request.caption = _("Item");
    if (const std::optional<QVariant> chosen = ui::pick(request); chosen && !chosen->isNull())
        setItemId(chosen->toLongLong());
    editItem->setFocus();
}

bool ItemChoiceEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched != editItem)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonRelease) {
        pick();
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter && key->modifiers().testFlag(Qt::ControlModifier)) {
        pick();
        return true;
    }
    if (key->key() == Qt::Key_Escape)
        return true;
    if (key->key() == Qt::Key_Delete) {
        setItem(0, {});
        return true;
    }
    const QString text = key->text();
    if (!text.isEmpty() && text.at(0).isPrint() && !key->modifiers().testFlag(Qt::ControlModifier)) {
        pick(text);
        return true;
    }
    return false;
}

}  // namespace vorlix::inventory

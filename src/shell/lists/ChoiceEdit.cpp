#include "shell/lists/ChoiceEdit.h"

#include "engine/Query.h"
#include "shell/ShellContext.h"
#include "ui/language/Translate.h"
#include "ui/pickers/Pickers.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace vorlix::shell {

ChoiceEdit::ChoiceEdit(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    const QString name = kind == Kind::Customer ? "Customer" : "Item";
    edit = new QLineEdit(this);
    edit->setObjectName("edit" + name);
    edit->setReadOnly(true);
    edit->installEventFilter(this);
    button = new QToolButton(this);
    button->setObjectName("btn" + name);
    button->setText("...");
    button->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(edit);
    layout->addWidget(button);
    setFocusProxy(edit);
    connect(button, &QToolButton::clicked, this, [this] { pick(); });
}

void ChoiceEdit::setChoice(qint64 id, const QString& name) {
    id_ = id;
    edit->setText(name);
}

void ChoiceEdit::setId(qint64 id) {
    QString name;
    if (id != 0) {
        engine::Query q(shell().database());
        q.setSql(kind_ == Kind::Customer ? "SELECT CustomerName FROM Customer WHERE CustomerID = :id"
                                         : "SELECT ItemDescription FROM Item WHERE ItemID = :id");
        q.setParam("id", id);
        q.open();
        if (!q.isEmpty())
            name = q.field(0).asString();
    }
    setChoice(id, name);
}

void ChoiceEdit::pick(const QString& firstKey) {
    ui::PickRequest request;
    request.kind = kind_ == Kind::Customer ? "Customer" : "Item";
    request.caption = kind_ == Kind::Customer ? _("Customer") : _("Item");
    request.currentId = id_;
    request.firstKey = firstKey;
    request.order = kind_ == Kind::Customer ? "CustomerName1" : "ItemDescription1";
    request.allowSuspended = allowSuspended;
    if (const std::optional<QVariant> chosen = ui::pick(request); chosen && !chosen->isNull())
        setId(chosen->toLongLong());
    edit->setFocus();
    edit->selectAll();
}

bool ChoiceEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched != edit)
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
        setChoice(0, {});
        return true;
    }
    const QString text = key->text();
    if (!text.isEmpty() && text.at(0).unicode() > 27 && text.at(0).isPrint() &&
        !key->modifiers().testFlag(Qt::ControlModifier)) {
        pick(text);
        return true;
    }
    return false;
}

}  // namespace vorlix::shell

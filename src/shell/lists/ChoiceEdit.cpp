/*
 * Keeps an id and the name shown for it in step, and turns mouse and key events of the read-only
 * edit into picker calls. The constructor installs the widget as the edit's event filter;
 * eventFilter and the button both lead to pick, which hands a chosen id to setId, which reads the
 * name and stores the pair through setChoice. The per-kind texts come from textOf, so a new kind
 * starts there.
 */
#include "shell/lists/ChoiceEdit.h"

#include "engine/Query.h"
#include "shell/ShellContext.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/language/Translate.h"
#include "ui/pickers/Pickers.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace vorlix::shell {

namespace {

struct KindText {
    const char* name;   // the picker kind and the children's suffix
    const char* nameSql;
    const char* order;
};

// `name` stays untranslated here because it also forms the object names and the picker kind; pick
// translates it for the caption alone.
KindText textOf(ChoiceEdit::Kind kind) {
    switch (kind) {
        case ChoiceEdit::Kind::Customer:
            return {N_("Customer"), "SELECT CustomerName FROM Customer WHERE CustomerID = :id", "CustomerName1"};
        case ChoiceEdit::Kind::Vendor:
            return {N_("Vendor"), "SELECT VendorName FROM Vendor WHERE VendorID = :id", "VendorName1"};
        case ChoiceEdit::Kind::Item:
            break;
    }
    return {N_("Item"), "SELECT ItemDescription FROM Item WHERE ItemID = :id", "ItemDescription1"};
}

}  // namespace

ChoiceEdit::ChoiceEdit(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    const QString name = textOf(kind).name;
    edit = new QLineEdit(this);
    edit->setObjectName("edit" + name);
    edit->setReadOnly(true);
    edit->installEventFilter(this);
    button = new QToolButton(this);
    button->setObjectName("btn" + name);
    button->setText("...");
    // Without a focus policy of its own the button leaves the focus where it was when clicked.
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

// An id without a row is still stored, with an empty name; 0 skips the query.
void ChoiceEdit::setId(qint64 id) {
    QString name;
    if (id != 0) {
        engine::Query q(shell().database());
        q.setSql(textOf(kind_).nameSql);
        q.setParam("id", id);
        q.open();
        if (!q.isEmpty())
            name = q.field(0).asString();
    }
    setChoice(id, name);
}

void ChoiceEdit::pick(const QString& firstKey) {
    ui::PickRequest request;
    request.kind = textOf(kind_).name;
    request.caption = _(textOf(kind_).name);
    request.currentId = id_;
    request.firstKey = firstKey;
    request.order = textOf(kind_).order;
    request.allowSuspended = allowSuspended;
    // No value, or a null one, leaves the present choice as it is; the focus returns to the edit
    // either way.
    if (const std::optional<QVariant> chosen = ui::pick(request, ui::globalRect(*edit));
        chosen && !chosen->isNull())
        setId(chosen->toLongLong());
    edit->setFocus();
    edit->selectAll();
}

// Returning true keeps the event from the edit, and false lets it through, as for Tab or a plain
// Enter, so that those keys keep their usual effect.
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
    // Codes up to 27 are control characters (Backspace 8, Enter 13, Escape 27) and isPrint drops
    // Delete's 127, so a typed "a" opens the picker with "a" as its first key while Backspace does
    // not.
    if (!text.isEmpty() && text.at(0).unicode() > 27 && text.at(0).isPrint() &&
        !key->modifiers().testFlag(Qt::ControlModifier)) {
        pick(text);
        return true;
    }
    return false;
}

}  // namespace vorlix::shell

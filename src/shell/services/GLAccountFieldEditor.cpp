/*
 * Keeps a number edit and a name edit in step with one account id in the source's current record.
 * The id is the only real state: showAccount looks up both texts from it and overwrites the edits,
 * whenever the source signals a change, an edit is left or an action here ends. The event filter
 * turns clicks and keys into openPicker, clearAccount or showAccount, so a typed character starts
 * a search and never becomes the value itself.
 */
#include "shell/services/GLAccountFieldEditor.h"

#include "shell/ShellContext.h"
#include "engine/Table.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/pickers/Pickers.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <stdexcept>

namespace vorlix::shell {

// As a child of the number edit, the editor is destroyed with it. The name edit may go earlier;
// its QPointer is then null and showAccount passes over it.
GLAccountFieldEditor::GLAccountFieldEditor(ui::DataSource& source, const QString& idField, engine::Table& accounts,
                                           QLineEdit* number, QLineEdit* name, QAbstractButton* pick,
                                           QAbstractButton* list)
    : QObject(number), source_(source), idField_(idField), accounts_(accounts), number_(number), name_(name) {
    for (QLineEdit* edit : {number, name}) {
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::editingFinished, this, &GLAccountFieldEditor::showAccount);
    }
    // The picker is ordered by number only if the number edit has the focus when the click
    // arrives, otherwise by name.
    connect(pick, &QAbstractButton::clicked, this, [this] { openPicker({}, number_->hasFocus()); });
    connect(list, &QAbstractButton::clicked, this, &GLAccountFieldEditor::openList);
    connect(&source, &ui::DataSource::recordChanged, this, &GLAccountFieldEditor::showAccount);
    connect(&source, &ui::DataSource::scrolled, this, &GLAccountFieldEditor::showAccount);
    connect(&source, &ui::DataSource::layoutChanged, this, &GLAccountFieldEditor::showAccount);
    connect(&source, &ui::DataSource::stateChanged, this, &GLAccountFieldEditor::showAccount);
}

void GLAccountFieldEditor::showAccount() {
    // Both texts stay empty when the source is inactive or the id is null, which blanks the edits.
    QString number, name;
    if (source_.active()) {
        const QVariant id = source_.dataset()->fieldByName(idField_).value();
        if (!id.isNull()) {
            number = accounts_.lookup({"GLAccountID"}, {id}, "GLAccount").toString();
            name = accounts_.lookup({"GLAccountID"}, {id}, "AccountName").toString();
        }
    }
    // A name longer than its edit shows its start.
    for (const auto& [edit, text] : {std::pair{number_, number}, {name_, name}}) {
        if (edit) {
            edit->setText(text);
            edit->setCursorPosition(0);
        }
    }
}

void GLAccountFieldEditor::openPicker(const QString& firstKey, bool fromNumber) {
    if (!source_.active())
        return;
    ui::PickRequest request{"GLAccount", source_.dataset()->fieldByName(idField_).value(), firstKey};
    request.order = fromNumber ? "GLAccount" : "AccountName1";
    const std::optional<QVariant> chosen = ui::pick(request, ui::globalRect(*number_));
    // The record must be in edit before the id is set. After a cancelled picker or a refused edit
    // the id is unchanged, and showAccount below puts its texts back.
    if (chosen && source_.edit())
        source_.guarded([&] { source_.dataset()->fieldByName(idField_).setValue(*chosen); });
    showAccount();
}

void GLAccountFieldEditor::clearAccount() {
    if (source_.active() && source_.edit())
        source_.guarded([&] { source_.dataset()->fieldByName(idField_).clear(); });
    showAccount();
}

void GLAccountFieldEditor::openList() {
    if (!shell().HasAccess("GLAccounts", _("GL Accounts")))
        return;
    const qint64 id = source_.active() ? source_.dataset()->fieldByName(idField_).asInteger() : 0;
    ui::windowRegistry().openDocument("GLAccount", id);
}

void GLAccountFieldEditor::requireExisting(engine::Field& id, engine::Table& accounts) {
    // The table is captured by reference, so it must live as long as the field can validate. A
    // null id passes without a lookup, which keeps clearing the account possible.
    id.onValidate = [&accounts](engine::Field& f) {
        // lookup() leaves the shared lookup table where it is.
        if (!f.isNull() && accounts.lookup({"GLAccountID"}, {f.value()}, "GLAccountID").isNull())
            throw std::runtime_error(_("GL Account not found").toStdString());
    };
}

bool GLAccountFieldEditor::eventFilter(QObject* watched, QEvent* event) {
    const bool fromNumber = watched == number_;
    // Releasing a mouse button over either edit opens the picker in that edit's order; the release
    // is not passed on to the edit.
    if (event->type() == QEvent::MouseButtonRelease) {
        openPicker({}, fromNumber);
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
        case Qt::Key_Escape:
            showAccount();
            return true;
        case Qt::Key_Delete:
            clearAccount();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (key->modifiers() & Qt::ControlModifier) {
                openPicker({}, fromNumber);
                return true;
            }
            return false;  // the window moves to the next control
        default:
            break;
    }
    const QString text = key->text();
    // Backspace (8) and Tab (9) can carry text too, but codes up to 27 are kept out here. A "4"
    // (52) opens the picker with "4" as its first key.
    if (!text.isEmpty() && text.at(0).unicode() > 27 && !(key->modifiers() & Qt::ControlModifier)) {
        openPicker(text, fromNumber);
        return true;
    }
    // Editing keys would change a text that only mirrors the chosen account.
    return key->key() == Qt::Key_Backspace;
}

}  // namespace vorlix::shell

/*
 * Builds the four buttons, wires them to the caller's actions and puts them on a shared panel.
 * Both OK buttons run the same action and differ only in the flag they pass. The window is the
 * context of the connections, so they end with it. The returned panel has no parent until the
 * window places it.
 */
#include "ui/windows/DocumentButtons.h"

#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"
#include "ui/windows/ButtonPanel.h"
#include "ui/windows/EntryWindow.h"

#include <QPushButton>

namespace vorlix::ui {

namespace {

QPushButton* button(QWidget& window, const QString& text, const char* name) {
    auto* b = new QPushButton(text, &window);
    b->setObjectName(name);
    return b;
}

}  // namespace

DocumentButtons makeDocumentButtons(EntryWindow& window, const DocumentButtonActions& actions) {
    DocumentButtons b{};
    b.btnOK = button(window, _("&OK"), "btnOK");
    b.btnOK->setDefault(true);
    // The doubled ampersand shows as a plain one and the single one marks the shortcut: the button
    // reads "OK & New", with N as its key.
    b.btnOKNew = button(window, _("OK && &New"), "btnOKNew");
    b.btnCancel = button(window, _("&Cancel"), "btnCancel");
    b.btnHelp = button(window, _("&Help"), "btnHelp");
    // The function is copied into the connection, so the caller's actions object need not outlive
    // this call.
    QObject::connect(b.btnOK, &QPushButton::clicked, &window, [ok = actions.ok] { ok(false); });
    QObject::connect(b.btnOKNew, &QPushButton::clicked, &window, [ok = actions.ok] { ok(true); });
    QObject::connect(b.btnCancel, &QPushButton::clicked, &window, actions.cancel);
    QObject::connect(b.btnHelp, &QPushButton::clicked, &window, [context = actions.helpContext] {
        dialogs().information(_("Help is not available (context %1).").arg(context));
    });
    // The lambda holds a reference to the window, so the panel must not outlive it; placed inside
    // the window, it is destroyed with it.
    b.panel = makeButtonPanel({b.btnOK, b.btnOKNew, b.btnCancel, b.btnHelp},
                              [&window] { window.Panel2DblClick(); });
    b.panel->setObjectName("Panel2");
    return b;
}

}  // namespace vorlix::ui

/*
 * Creates the three foot buttons, puts them on a panel and stacks that panel under the tab pages;
 * the window is the context of the click connections.
 */
#include "ui/windows/PagedEntryFoot.h"

#include "ui/windows/ButtonPanel.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace vorlix::ui {

namespace {

QPushButton* footButton(QWidget& window, const char* text, const char* name, const std::function<void()>& action) {
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    // The action is copied into the connection, so the caller's PagedEntryActions may be a
    // temporary.
    QObject::connect(button, &QPushButton::clicked, &window, [action] { action(); });
    return button;
}

}  // namespace

PagedEntryButtons addPagedEntryFoot(QWidget& window, QWidget* pages, const PagedEntryActions& actions) {
    const PagedEntryButtons b{footButton(window, "&OK", "btnOK", actions.ok),
                              footButton(window, "&Cancel", "btnCancel", actions.cancel),
                              footButton(window, "&Help", "btnHelp", actions.help)};
    QWidget* panel = makeButtonPanel({b.btnOK, b.btnCancel, b.btnHelp}, actions.panelDoubleClicked);
    // The window must not have a layout yet, as Qt refuses a second one. The stretch of 1 below
    // gives extra height to the pages, not the panel.
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(pages, 1);
    layout->addWidget(panel);
    return b;
}

}  // namespace vorlix::ui

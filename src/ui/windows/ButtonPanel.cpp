/*
 * Lays the given buttons out in a row, in the order of the list, on a new panel that reports its
 * double clicks.
 */
#include "ui/windows/ButtonPanel.h"

#include "ui/windows/EventActions.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QWidget>

namespace vorlix::ui {

QWidget* makeButtonPanel(std::initializer_list<QPushButton*> buttons, std::function<void()> doubleClicked) {
    // Has no parent yet; the caller must place it in a window, which then owns it.
    auto* panel = new QWidget;
    panel->setObjectName("Panel2");
    onDoubleClick(*panel, std::move(doubleClicked));
    auto* row = new QHBoxLayout(panel);
    row->addStretch();
    // The layout belongs to the panel, so adding a button makes the panel its parent.
    for (QPushButton* b : buttons)
        row->addWidget(b);
    return panel;
}

}  // namespace vorlix::ui

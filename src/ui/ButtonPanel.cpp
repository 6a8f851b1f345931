/*
 * Builds a panel without a parent that becomes the parent of its buttons, so the caller has to
 * place the panel.
 */
#include "ButtonPanel.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QWidget>

namespace vorlix::ui {

QWidget* makeButtonPanel(std::initializer_list<QPushButton*> buttons, QObject* eventFilter) {
    auto* panel = new QWidget;
    panel->setObjectName("Panel2");
    panel->installEventFilter(eventFilter);
    auto* row = new QHBoxLayout(panel);
    // Added before the buttons, so the spare width lies to their left.
    row->addStretch();
    for (QPushButton* b : buttons)
        row->addWidget(b);
    return panel;
}

}  // namespace vorlix::ui

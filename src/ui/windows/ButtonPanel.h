// The row of buttons at the foot of an entry window, right-aligned on a panel
// named "Panel2"; a double click on the panel runs `doubleClicked` (the window
// takes back its first size).
#pragma once

#include <functional>
#include <initializer_list>

class QPushButton;
class QWidget;

namespace vorlix::ui {

QWidget* makeButtonPanel(std::initializer_list<QPushButton*> buttons, std::function<void()> doubleClicked);

}  // namespace vorlix::ui

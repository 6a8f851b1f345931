// The row of buttons at the foot of an entry window, right-aligned on a panel
// named "Panel2"; `eventFilter` (the window) sees the panel's events.
#pragma once

#include <initializer_list>

class QObject;
class QPushButton;
class QWidget;

namespace vorlix::ui {

QWidget* makeButtonPanel(std::initializer_list<QPushButton*> buttons, QObject* eventFilter);

}  // namespace vorlix::ui

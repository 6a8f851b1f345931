// The grid of a list or view window: read-only whole rows whose row command
// (edit, open) runs on a double-click or Enter, with the window's own actions
// as its pop-up menu.
#pragma once

#include <functional>
#include <initializer_list>

class QWidget;

namespace vorlix::ui {

class DBGrid;

// Makes `grid` read-only with whole-row selection and no row titles; runs
// `rowCommand` on a double-click or Enter.
void setUpRowCommandGrid(DBGrid& grid, QWidget& window, std::function<void()> rowCommand);

// Makes `grid` read-only with whole-row selection and no row titles; runs
// `rowCommand` on a double-click or Enter; the pop-up menu holds the actions
// of `window` named `popUpItems`, in that order.
void setUpCommandGrid(DBGrid& grid, QWidget& window, std::function<void()> rowCommand,
                      std::initializer_list<const char*> popUpItems);

}  // namespace vorlix::ui

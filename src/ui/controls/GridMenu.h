// The pop-up menu of a grid: a right click opens it at the mouse, Shift+F10
// and the menu key open it under the current cell, and either way it stays on
// the screen (PopupPlacement.h). A grid whose menu is its actions
// (Qt::ActionsContextMenu) gets it from here; a grid that shows its own menu
// (Qt::CustomContextMenu) hears customContextMenuRequested as usual and shows
// the menu with popupUnder(menu, anchor()).
#pragma once

#include <QObject>
#include <QRect>

class QAbstractItemView;

namespace vorlix::ui {

class GridMenu : public QObject {
  public:
    // Watches `grid` and its viewport; owned by the grid.
    explicit GridMenu(QAbstractItemView& grid);

    // Where the menu asked for last opens, in screen coordinates.
    QRect anchor() const { return anchor_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // False when the grid has no menu of either kind.
    bool open(const QRect& anchor, QPoint inViewport);

    QAbstractItemView& grid_;
    QRect anchor_;
};

}  // namespace vorlix::ui

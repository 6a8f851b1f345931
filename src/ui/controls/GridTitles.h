// The column titles of a grid. The view asks the titles' height on every
// reset of its model (a table closed and opened again, a new order, a typed
// search), and Qt measures every title's text for it: the answer is kept for
// the titles, fonts and style it was measured with.
#pragma once

#include <QHeaderView>

namespace vorlix::ui {

class GridTitles : public QHeaderView {
    Q_OBJECT
  public:
    explicit GridTitles(QWidget* parent = nullptr);

    QSize sizeHint() const override;

  private:
    QStringList measuredFor() const;

    mutable QStringList measuredFor_;
    mutable QSize measured_;
};

}  // namespace vorlix::ui

// The column titles of a grid. The view asks the titles' height on every
// reset of its model (a table closed and opened again, a new order, a typed
// search), and Qt measures every title's text for it: the answer is kept for
// the titles, fonts and style it was measured with.
#pragma once

#include <QFont>
#include <QHeaderView>

#include <optional>

namespace vorlix::ui {

class GridTitles : public QHeaderView {
    Q_OBJECT
  public:
    explicit GridTitles(QWidget* parent = nullptr);

    QSize sizeHint() const override;

  private:
    // What a title's size depends on, compared as it is (a font's text form
    // costs more to build than the measuring it saves).
    struct Measured {
        QFont font;
        QString style;
        bool sortIndicator = false;
        QStringList titles;
        QList<QFont> fonts;
        QList<bool> pictures;
        bool operator==(const Measured&) const = default;
    };
    Measured measuredFor() const;

    mutable std::optional<Measured> measuredFor_;
    mutable QSize measured_;
};

}  // namespace vorlix::ui

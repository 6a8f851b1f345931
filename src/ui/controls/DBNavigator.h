// The row of buttons that moves through a dataset and edits it: first, prior,
// next, last, insert, delete (after "Delete record?"), edit, post, cancel and
// refresh. Buttons that cannot act in the current state are disabled.
#pragma once

#include "ui/controls/DataSource.h"

#include <QToolButton>
#include <QWidget>
#include <array>

namespace vorlix::ui {

class DBNavigator : public QWidget {
    Q_OBJECT
public:
    enum Button { First, Prior, Next, Last, Insert, Delete, Edit, Post, Cancel, Refresh, ButtonCount };

    explicit DBNavigator(QWidget* parent = nullptr);
    void setDataSource(DataSource* source);
    QToolButton* button(Button b) const { return buttons_[b]; }
    // What the button does, as a click does it.
    void press(Button b);

private:
    void updateButtons();

    QPointer<DataSource> source_;
    std::array<QToolButton*, ButtonCount> buttons_{};
};

}  // namespace vorlix::ui

// The small up and down arrows beside a number edit (a year, a period): a
// click, repeating while held, or the Up or Down key in the edit calls `step`
// with +1 or -1. The arrows take no focus, so the edit keeps it.
#pragma once

#include <QString>
#include <functional>

class QLineEdit;
class QToolButton;
class QWidget;

namespace vorlix::ui {

struct UpDownArrows {
    QWidget* widget = nullptr;  // the two arrows, to place beside the edit
    QToolButton* up = nullptr;  // "btnUp"
    QToolButton* down = nullptr;  // "btnDown"
};

UpDownArrows attachUpDownArrows(QLineEdit* edit, const QString& objectName, double screenScale,
                                std::function<void(int step)> step);

}  // namespace vorlix::ui

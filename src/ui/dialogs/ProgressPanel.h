// The layout of the dialogs that run one long job: a message, a progress bar
// starting at 0, then OK and Cancel, the dialog fixed to the size of its content.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace vorlix::ui {

struct ProgressPanel {
    QProgressBar* bar = nullptr;  // object name "ProgressBar1"
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
};

// Lays `dialog` out with `message` (a child of it) above the bar and the buttons.
ProgressPanel makeProgressPanel(QDialog& dialog, QLabel* message);

}  // namespace vorlix::ui

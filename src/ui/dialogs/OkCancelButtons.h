// The OK and Cancel buttons of a dialog: translated captions, the component
// names the windows and their tests use ("btnOK", "btnCancel"), OK as the
// default button. The caller connects them to its handlers.
#pragma once

class QDialogButtonBox;
class QPushButton;
class QWidget;

namespace vorlix::ui {

struct OkCancelButtons {
    QDialogButtonBox* box = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
};

OkCancelButtons makeOkCancelButtons(QWidget* parent);

}  // namespace vorlix::ui

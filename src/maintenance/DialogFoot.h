// The foot of the maintenance dialogs (backup, backup options, pack, purge):
// "OK", the default button, and "Cancel" at the right of a row; Cancel
// rejects the dialog. The caller connects OK and places the row.
#pragma once

class QDialog;
class QHBoxLayout;
class QPushButton;

namespace vorlix::maintenance {

struct DialogFoot {
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QHBoxLayout* row;
};

DialogFoot makeDialogFoot(QDialog& dialog);

}  // namespace vorlix::maintenance

// What the query list windows' filter dialogs share (inventory history and
// totals, sales history): OK, Cancel and Reset as commands of their own,
// Escape as Cancel with Alt alone ignored, and a reset from elsewhere that
// leaves a dialog it cannot reset as it was.
#pragma once

#include <QDialog>

class QDialogButtonBox;

namespace vorlix::shell {

class QueryListFilterDialog : public QDialog {
    Q_OBJECT
  public:
    // Applies the choices to the list window and closes the dialog.
    virtual void btnOKClick() = 0;
    // Puts back what the dialog held when shown and closes it.
    virtual void btnCancelClick() = 0;
    // Empties the choices; the list window is not touched.
    virtual void btnResetClick() = 0;

    // Resets the dialog `name` when it exists; a reset that fails leaves it as it was.
    static void resetQuietly(const char* name);

  protected:
    // The dialog `name` titled `title` (already translated).
    QueryListFilterDialog(const char* name, const QString& title);

    // OK, Cancel and "&Reset", named "btnOK"..., each running its command.
    QDialogButtonBox* makeButtons();

    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace vorlix::shell

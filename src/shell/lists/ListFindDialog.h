// What the document lists' find dialogs share: OK (the default button, the
// dialog's own search) and Cancel, the refusal of a box's text and closing
// in any way emptying the boxes. Alt alone does nothing.
#pragma once

#include <QDialog>

class QDialogButtonBox;
class QHBoxLayout;
class QLineEdit;

namespace vorlix::shell {

class ListFindDialog : public QDialog {
    Q_OBJECT
  public:
    // Finds what the boxes tell; a refusal keeps the dialog open.
    virtual void btnOKClick() = 0;

  protected:
    // The dialog `name` titled `title`, a child of the list window `list`.
    ListFindDialog(QWidget& list, const char* name, const QString& title);

    // OK and Cancel: OK runs btnOKClick, Cancel rejects.
    QDialogButtonBox* makeButtons();
    // `party` with "(optional)" after it.
    QHBoxLayout* optionalRow(QWidget* party);
    // `box` focused with its text selected, then `message` as an error.
    static void refuse(QLineEdit* box, const QString& message);
    // Empties the boxes as the dialog closes.
    virtual void clearBoxes() = 0;

    void done(int result) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace vorlix::shell

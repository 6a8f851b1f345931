// The about box (Help > About): the product block and an OK button that is both
// the default and the cancel button. Created for each use and run modally
// through the dialogs service.
#pragma once

#include <QDialog>

namespace vorlix::shell {

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace vorlix::shell

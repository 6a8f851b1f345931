// Chooses the dialer's serial port ([General] DialerPort of "Vorlix.ini").
// Created for one use; frees itself when closed.
#pragma once

#include <QDialog>

class QRadioButton;
class QPushButton;

namespace vorlix::shell {

class TfrmDialerSetup : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDialerSetup(QWidget* parent = nullptr);

    QRadioButton* radioPort[4];
    QPushButton* btnOK;
    QPushButton* btnCancel;

    void FormShow();
    void btnOKClick();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace vorlix::shell

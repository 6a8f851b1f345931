// The dialer pop-up: dials a contact's number through a Hayes modem so that
// the user can pick up the phone. One instance lives for the whole run; callers
// set ContactName and PhoneNumber and show it modally.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;

namespace vorlix::shell {

class SerialPortWriter;

class TfrmDialer : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDialer(QWidget* parent = nullptr);
    ~TfrmDialer() override;

    QString ContactName;
    QString PhoneNumber;

    // Shows the program's dialer ("frmDialer") modally for one number; does
    // nothing while none exists.
    static void dialFor(const QString& contactName, const QString& phoneNumber);

    // The device of port index 0..3; replaced by tests.
    std::function<QString(int index)> devicePath;
    // Makes the port writer of one dial; replaced by tests.
    std::function<std::unique_ptr<SerialPortWriter>()> makePort;

    QLabel* Label1;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QPushButton* btnSetup;

    void FormShow();
    void btnOKClick();
    void btnSetupClick();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;

private:
    void dial();
    QSize scaledSize() const;
    int portIndex_ = 0;
};

}  // namespace vorlix::shell

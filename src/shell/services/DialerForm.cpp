/*
 * Dials one contact's number through a serial modem from a modal dialog. dialFor fills in the
 * contact and runs the registered dialog, whose label is rebuilt at each show. OK runs dial, which
 * checks the number, takes the port from the settings file, sends the dial command and hangs up
 * after the user has been told to pick up the phone. The device path and the port writer come from
 * two replaceable functions, so dial names neither itself.
 */
#include "shell/services/DialerForm.h"

#include "shell/services/DialCommand.h"
#include "shell/services/DialerSetupForm.h"
#include "shell/Globals.h"
#include "shell/services/SerialPortWriter.h"
#include "platform/ProfileFile.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowPlacement.h"
#include "ui/windows/WindowRegistry.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorlix::shell {

TfrmDialer::TfrmDialer(QWidget* parent)
    : QDialog(parent), devicePath(dialerDevicePath), makePort([] { return std::make_unique<PosixSerialPort>(); }) {
    setObjectName("frmDialer");
    ui::openCentredOnScreen(*this);
    setWindowTitle("Dialer");
    Label1 = new QLabel(this);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setMinimumHeight(40);
    btnOK = new QPushButton("OK", this);
    btnOK->setDefault(true);
    btnCancel = new QPushButton("Cancel", this);
    btnSetup = new QPushButton("Setup...", this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnSetup);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(buttons);
    setFixedSize(scaledSize());
    connect(btnOK, &QPushButton::clicked, this, &TfrmDialer::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnSetup, &QPushButton::clicked, this, &TfrmDialer::btnSetupClick);
    ui::translateComponent(this);
}

TfrmDialer::~TfrmDialer() = default;

void TfrmDialer::dialFor(const QString& contactName, const QString& phoneNumber) {
    auto* dialer = qobject_cast<TfrmDialer*>(ui::windowRegistry().find("frmDialer"));
    if (dialer == nullptr)
        return;
    dialer->ContactName = contactName;
    dialer->PhoneNumber = phoneNumber;
    ui::dialogs().runModal(*dialer);
}

QSize TfrmDialer::scaledSize() const { return QSize(qRound(300 * ScreenScale), qRound(110 * ScreenScale)); }

void TfrmDialer::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void TfrmDialer::FormShow() {
    Label1->setText(_("Phone ") + "'" + ContactName + "'" + "\n" + _("at ") + PhoneNumber);
}

// The dialog closes as accepted whatever dial did: a failure is reported by its message alone, and
// another try needs the dialog to be shown again.
void TfrmDialer::btnOKClick() {
    dial();
    accept();
}

void TfrmDialer::dial() {
    if (PhoneNumber.isEmpty())
        return;
    if (!isDialable(PhoneNumber)) {
        ui::dialogs().error(_("Unable to dial number.") + "\n" +
                            _("A phone number may hold only digits, blanks and + * # , ( ) - . W P T"));
        return;
    }
    const QString setting = platform::ProfileFile(settingsFile()).readString("General", "DialerPort", "com1");
    // The setting is read at each dial, so a new choice from the setup dialog counts at once.
    // "com3" gives index 2, named COM3 and by default opened as /dev/ttyS2; an unknown value keeps
    // the port of the last dial, at first index 0.
    portIndex_ = dialerPortIndex(setting, portIndex_);
    const QString portName = dialerPortName(portIndex_);
    std::unique_ptr<SerialPortWriter> port = makePort();
    if (!port->open(devicePath(portIndex_))) {
        ui::dialogs().error(_("Unable to open ") + portName);
        return;
    }
    if (!port->write(dialCommand(PhoneNumber))) {
        ui::dialogs().error(_("Unable to dial number."));
        port->close();
        return;
    }
    hide();
    ui::dialogs().information(_("Pick up the phone.") + "\n" + _("Click OK after dialing has completed."));
    // Must come after the message returns: hanging up before the user has lifted the handset would
    // drop the call.
    port->write(hangUpCommand());  // its result is of no use: the call is the user's now
    port->close();
}

void TfrmDialer::btnSetupClick() {
    // No delete is needed here, as the setup dialog sets WA_DeleteOnClose. Its choice comes back
    // through the settings file, not through this pointer.
    auto* setup = new TfrmDialerSetup(this);
    ui::dialogs().runModal(*setup);
}

void TfrmDialer::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Alt)
        return event->accept();
    QDialog::keyPressEvent(event);
}

// Accepting and rejecting both end here, so the focus is reset however the dialog closes.
void TfrmDialer::done(int result) {
    btnOK->setFocus();  // the next show starts on OK
    QDialog::done(result);
}

}  // namespace vorlix::shell

/*
 * Turns the stored port setting and a phone number into the port index, the device path and the
 * command bytes that the dialer sends to the modem.
 */
#include "shell/services/DialCommand.h"

namespace vorlix::shell {

int dialerPortIndex(const QString& setting, int previous) {
    static const QString ports[] = {"com1", "com2", "com3", "com4"};
    for (int i = 0; i < 4; ++i)
        if (setting == ports[i])
            return i;
    return previous;
}

QString dialerPortName(int index) { return "COM" + QString::number(index + 1); }

QString dialerDevicePath(int index) { return "/dev/ttyS" + QString::number(index); }

// An empty number passes, since the loop finds nothing to refuse; the dialer tests for that case
// itself.
bool isDialable(const QString& phoneNumber) {
    static const QString modifiers = " +*#,()-.WPTwpt";
    for (const QChar c : phoneNumber)
        if (!(c >= '0' && c <= '9') && !modifiers.contains(c))
            return false;
    return true;
}

QByteArray dialCommand(const QString& phoneNumber) { return "ATDT" + phoneNumber.toLatin1() + "\r\n"; }

QByteArray hangUpCommand() { return "ATH\r\n"; }

}  // namespace vorlix::shell

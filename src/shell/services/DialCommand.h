// What the dialer sends to a Hayes-compatible modem and on which port:
// [General] DialerPort "com1".."com4" names COM1..COM4 (/dev/ttyS0..3).
#pragma once

#include <QByteArray>
#include <QString>

namespace vorlix::shell {

// "com1".."com4" (exactly, lower case) give 0..3; any other value keeps `previous`.
int dialerPortIndex(const QString& setting, int previous);
QString dialerPortName(int index);        // "COM3"
QString dialerDevicePath(int index);      // "/dev/ttyS2"

// A stored number may hold digits, blanks and + * # , ( ) - . W P T (the
// modem's dial modifiers); anything else, control characters above all,
// could end the dial string and smuggle in modem commands, so it is refused.
bool isDialable(const QString& phoneNumber);

QByteArray dialCommand(const QString& phoneNumber);  // "ATDT" + number + CR LF; REQUIRES isDialable
QByteArray hangUpCommand();                          // "ATH" CR LF

}  // namespace vorlix::shell

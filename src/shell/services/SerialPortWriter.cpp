/*
 * Owns one file descriptor for a serial device, with fd_ at -1 while closed. open() releases any
 * earlier port first, and close() does nothing on a closed one, so the destructor can call it in
 * either state.
 */
#include "shell/services/SerialPortWriter.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace vorlix::shell {

PosixSerialPort::~PosixSerialPort() { close(); }

bool PosixSerialPort::open(const QString& devicePath) {
    close();
    // O_NONBLOCK only for the open itself: a modem line without carrier would block it.
    fd_ = ::open(QFile::encodeName(devicePath).constData(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0)
        return false;
    // isatty turns away ordinary files; the lock calls then claim the terminal without waiting.
    if (::isatty(fd_) == 0 || ::flock(fd_, LOCK_EX | LOCK_NB) != 0 || ::ioctl(fd_, TIOCEXCL) != 0) {
        close();
        return false;
    }
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
    return true;
}

bool PosixSerialPort::write(const QByteArray& bytes) {
    qsizetype sent = 0;
    while (fd_ >= 0 && sent < bytes.size()) {
        // The kernel may take only part of the bytes, so each pass continues after those sent.
        const ssize_t n = ::write(fd_, bytes.constData() + sent, size_t(bytes.size() - sent));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        sent += n;
    }
    // tcdrain waits until the output has been transmitted.
    return fd_ >= 0 && ::tcdrain(fd_) == 0;
}

void PosixSerialPort::close() {
    if (fd_ < 0)
        return;
    ::ioctl(fd_, TIOCNXCL);
    ::close(fd_);
    fd_ = -1;
}

}  // namespace vorlix::shell

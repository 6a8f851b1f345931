// Write-only access to a serial device for the dialer, behind an interface so
// tests can point it at a pseudo-terminal. The port keeps its current line
// settings: no speed or framing is set.
#pragma once

#include <QByteArray>
#include <QString>

namespace vorlix::shell {

class SerialPortWriter {
public:
    virtual ~SerialPortWriter() = default;
    // Opens an existing device for writing, refusing others while it is held.
    virtual bool open(const QString& devicePath) = 0;
    virtual bool write(const QByteArray& bytes) = 0;  // true when every byte went out
    virtual void close() = 0;
};

// The POSIX implementation: open(2) without creating, TIOCEXCL and an
// exclusive flock so that no second program shares the modem.
class PosixSerialPort : public SerialPortWriter {
public:
    ~PosixSerialPort() override;
    bool open(const QString& devicePath) override;
    bool write(const QByteArray& bytes) override;
    void close() override;

private:
    int fd_ = -1;
};

}  // namespace vorlix::shell

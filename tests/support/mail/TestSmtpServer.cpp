/*
 * Plays the server side of one SMTP session on a background thread. The constructor starts serve()
 * and waits for its port; serve() then answers commands until QUIT, or until a read or the TLS
 * handshake fails. The thread fills the recorded fields without a lock, so the accessors that
 * return them join it through finish() first. A test must let its client end the session before
 * asking for results, or the call blocks until a wait runs out.
 */
#include "support/mail/TestSmtpServer.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>

namespace vorlix::test {

namespace {

// Limits each single blocking wait, in milliseconds; a session made of several waits can last
// longer.
constexpr int kWaitMs = 10000;

// Keeps the raw descriptor instead of letting QTcpServer build a plain QTcpSocket, because serve()
// needs a QSslSocket to upgrade the same connection to TLS.
class DescriptorServer : public QTcpServer {
  public:
    qintptr descriptor = -1;

  protected:
    void incomingConnection(qintptr handle) override { descriptor = handle; }
};

QByteArray fixture(const char* name) {
    QFile file(QString(VORLIX_MAIL_FIXTURES) + "/" + name);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

}  // namespace

TestSmtpServer::TestSmtpServer(Options options) : options_(std::move(options)) {
    std::promise<quint16> ready;
    std::future<quint16> port = ready.get_future();
    // The lambda is mutable because the promise is moved out of its capture. The get() below
    // returns once the thread is listening, so a client may connect as soon as the constructor
    // ends.
    thread_ = std::thread([this, r = std::move(ready)]() mutable { serve(std::move(r)); });
    port_ = port.get();
}

TestSmtpServer::TestSmtpServer() : TestSmtpServer(Options()) {}

TestSmtpServer::~TestSmtpServer() { finish(); }

QString TestSmtpServer::caFile() { return QString(VORLIX_MAIL_FIXTURES) + "/ca.pem"; }

void TestSmtpServer::finish() {
    // After the first join the thread is no longer joinable, so the accessors and the destructor
    // can call this repeatedly.
    if (thread_.joinable())
        thread_.join();
}

std::vector<TestSmtpServer::Line> TestSmtpServer::lines() {
    finish();
    return lines_;
}
QString TestSmtpServer::user() {
    finish();
    return user_;
}
QString TestSmtpServer::password() {
    finish();
    return password_;
}
QStringList TestSmtpServer::recipients() {
    finish();
    return recipients_;
}
QString TestSmtpServer::mailFrom() {
    finish();
    return mailFrom_;
}
QByteArray TestSmtpServer::message() {
    finish();
    return message_;
}

void TestSmtpServer::serve(std::promise<quint16> ready) {
    DescriptorServer server;
    // Port 0 lets the system pick a free port, which is why the number has to be handed back
    // through the promise.
    server.listen(QHostAddress::LocalHost, 0);
    ready.set_value(server.serverPort());
    if (!server.waitForNewConnection(kWaitMs) || server.descriptor < 0)
        return;
    QSslSocket socket;
    socket.setSocketDescriptor(server.descriptor);
    // Holds the connection open without a greeting until the client gives up or the wait ends.
    if (options_.silent) {
        socket.waitForDisconnected(kWaitMs);
        return;
    }
    // This thread runs no event loop, so each reply is flushed and waited for here.
    const auto send = [&socket](const QByteArray& reply) {
        socket.write(reply + "\r\n");
        socket.flush();
        socket.waitForBytesWritten(kWaitMs);
    };
    // Answers false when no complete line arrives because of a timeout or a disconnect. The line
    // end is cut off, whether CR LF or a bare LF: "QUIT\r\n" becomes "QUIT".
    const auto readLine = [&](QByteArray* line) {
        while (!socket.canReadLine())
            if (!socket.waitForReadyRead(kWaitMs))
                return false;
        *line = socket.readLine();
        line->chop(line->endsWith("\r\n") ? 2 : 1);
        return true;
    };
    // Encryption is noted as it stands when the line is recorded, so the STARTTLS command itself
    // counts as plain and the EHLO after the handshake as encrypted.
    const auto record = [&](const QByteArray& line) {
        lines_.push_back({QString::fromUtf8(line), socket.isEncrypted()});
    };

    send("220 localhost ESMTP test");
    QByteArray line;
    while (readLine(&line)) {
        record(line);
        const QByteArray verb = line.split(' ').first().toUpper();
        if (verb == "EHLO" || verb == "HELO") {
            // Once the connection is encrypted, a repeated EHLO no longer lists STARTTLS.
            if (options_.offerStartTls && !socket.isEncrypted())
                send("250-localhost\r\n250-STARTTLS\r\n250 AUTH PLAIN LOGIN");
            else
                send("250-localhost\r\n250 AUTH PLAIN LOGIN");
        } else if (verb == "STARTTLS") {
            if (!options_.offerStartTls) {
                send("502 5.5.1 STARTTLS not offered");
                continue;
            }
            // The go-ahead must leave in plain text, and the certificate and key must be set
            // before the handshake starts.
            send("220 2.0.0 Ready to start TLS");
            socket.setLocalCertificate(QSslCertificate(fixture("localhost.pem")));
            socket.setPrivateKey(QSslKey(fixture("localhost.key"), QSsl::Rsa));
            socket.startServerEncryption();
            if (!socket.waitForEncrypted(kWaitMs))
                return;
        } else if (verb == "AUTH") {
            const QList<QByteArray> words = line.split(' ');
            if (words.value(1).toUpper() == "PLAIN") {
                QByteArray blob = words.value(2);
                // PLAIN credentials may come on the AUTH line or, after an empty challenge, on a
                // line of their own.
                if (blob.isEmpty()) {
                    send("334 ");
                    if (!readLine(&blob))
                        return;
                    record(blob);
                }
                // The decoded text has three parts separated by NUL: "\0ana\0pw" splits into "",
                // "ana" and "pw", so the user is part 1 and the password part 2.
                const QList<QByteArray> parts = QByteArray::fromBase64(blob).split('\0');
                user_ = QString::fromUtf8(parts.value(1));
                password_ = QString::fromUtf8(parts.value(2));
            } else {
                // A mechanism other than PLAIN takes this path: two challenges, answered in base64
                // with first the user and then the password.
                QByteArray answer;
                send("334 VXNlcm5hbWU6");
                if (!readLine(&answer))
                    return;
                record(answer);
                user_ = QString::fromUtf8(QByteArray::fromBase64(answer));
                send("334 UGFzc3dvcmQ6");
                if (!readLine(&answer))
                    return;
                record(answer);
                password_ = QString::fromUtf8(QByteArray::fromBase64(answer));
            }
            send(options_.refuseLogin ? "535 5.7.8 Authentication credentials invalid"
                                      : "235 2.7.0 Authentication successful");
        } else if (verb == "MAIL") {
            mailFrom_ = QString::fromUtf8(line.mid(line.indexOf(':') + 1)).section(' ', 0, 0).trimmed();
            send("250 2.1.0 OK");
        } else if (verb == "RCPT") {
            const QString to = QString::fromUtf8(line.mid(line.indexOf(':') + 1)).trimmed();
            // A substring match, so the option can name the address without its brackets. A
            // refused recipient is not added to recipients_.
            if (!options_.refuseRecipient.isEmpty() && to.contains(options_.refuseRecipient)) {
                send("550 5.1.1 No such user here");
                continue;
            }
            recipients_ << to;
            send("250 2.1.5 OK");
        } else if (verb == "DATA") {
            send("354 End data with <CR><LF>.<CR><LF>");
            QByteArray data;
            // A lone dot ends the message, and a leading dot is removed from other lines: "..end"
            // is stored as ".end". These lines go to message_ and not to lines_.
            while (readLine(&data) && data != ".")
                message_ += (data.startsWith('.') ? data.mid(1) : data) + "\r\n";
            send("250 2.0.0 Queued");
        } else if (verb == "QUIT") {
            send("221 2.0.0 Bye");
            socket.disconnectFromHost();
            return;
        } else if (verb == "RSET" || verb == "NOOP") {
            send("250 OK");
        } else {
            send("502 5.5.2 Command not recognized");
        }
    }
}

}  // namespace vorlix::test

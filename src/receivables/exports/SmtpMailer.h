// Sends one message with one attached file over SMTP, always encrypted:
// STARTTLS on the host's port (25 unless the host names one), implicit TLS on
// port 465; the server's certificate and name are checked and the login never
// crosses in clear. The stored password is decrypted only for the login and is
// never logged nor put in an answer.
#pragma once

#include <QString>

namespace vorlix::shell {
class EmailPasswordCipher;
}

namespace vorlix::receivables {

struct MailServer {
    QString host;            // "mail.example.com" or "mail.example.com:587"
    QString user;
    QString storedPassword;  // as the company record keeps it (encrypted)
    QString caFile;          // trusted certificates; empty: the system's store
    long connectSeconds = 30;
    long transferSeconds = 300;
};

struct MailMessage {
    QString fromName;  // may be empty
    QString fromAddress, to, cc, bcc;  // cc and bcc may be empty
    QString subject, body;
    QString attachment;  // the file's path
};

struct MailResult {
    bool sent = false;
    QString error;  // the failure and the server's last reply, when not sent
};

// "smtp://host:port" (25 when the host names none), "smtps://host:465" for
// implicit TLS; empty when `host` is not a host name with an optional port.
QString smtpUrl(const QString& host);

// True when `address` is one address ("name@host"): no list, no spaces, no line breaks.
bool isSingleAddress(const QString& address);

MailResult sendMail(const MailServer& server, const MailMessage& message,
                    const shell::EmailPasswordCipher& cipher);

}  // namespace vorlix::receivables

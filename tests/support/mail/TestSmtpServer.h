// A one-session SMTP server on 127.0.0.1 for the mailer's tests: EHLO,
// STARTTLS (certificate "localhost" from a throwaway test CA, ca.pem beside
// this file), AUTH PLAIN and LOGIN, MAIL, RCPT, DATA and QUIT. It records
// what the client said, whether each line came encrypted, the login and the
// message. It can offer no STARTTLS, refuse the login or refuse a recipient.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <future>
#include <thread>
#include <vector>

namespace vorlix::test {

class TestSmtpServer {
  public:
    struct Options {
        bool offerStartTls = true;
        bool refuseLogin = false;
        QString refuseRecipient;  // RCPT of this address answers 550
        bool silent = false;      // accepts and never greets
    };
    struct Line {
        QString text;
        bool encrypted;
    };

    TestSmtpServer();
    explicit TestSmtpServer(Options options);
    ~TestSmtpServer();  // waits for the session to end

    quint16 port() const { return port_; }
    static QString caFile();

    // Waits for the session (at most ten seconds), then reports.
    std::vector<Line> lines();
    QString user();
    QString password();
    QStringList recipients();
    QString mailFrom();
    QByteArray message();  // DATA, dot-unstuffed, CR LF kept

  private:
    void serve(std::promise<quint16> ready);
    void finish();

    Options options_;
    quint16 port_ = 0;
    std::thread thread_;
    std::vector<Line> lines_;
    QString user_, password_, mailFrom_;
    QStringList recipients_;
    QByteArray message_;
};

}  // namespace vorlix::test

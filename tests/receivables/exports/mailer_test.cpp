// The mailer against a local SMTP server: STARTTLS before the login, the
// decrypted password only inside TLS, sender, recipients, headers without
// BCC, the body and the attached file; the server's refusals and a dead host
// as error texts without the password; line breaks and address lists refused.
#include "receivables/exports/SmtpMailer.h"

#include "shell/security/EmailPasswordCipher.h"
#include "support/mail/TestSmtpServer.h"

#include <QFile>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vorlix::receivables {
namespace {

using test::TestSmtpServer;

// Sends a real message through sendMail to a server running inside the test, then compares what
// that server recorded with what was put in. The fixture supplies a valid server record and a
// valid message, and each test changes only the part it is about. The login password is encrypted
// with the same cipher object that is later handed to sendMail, so both sides share one key file
// in the temporary folder. Failures are expected as a MailResult with an error text.
class Mailer : public ::testing::Test {
  protected:
    Mailer() : cipher(dir.filePath("EmailKey.bin")) {
        pdf = dir.filePath("Invoice 1234.pdf");
        QFile file(pdf);
        file.open(QIODevice::WriteOnly);
        file.write(pdfBytes);
    }
    MailServer serverAt(quint16 port) const {
        return {"localhost:" + QString::number(port), "ann", cipher.encrypt("s3cret!"), TestSmtpServer::caFile(),
                5, 10};
    }
    MailMessage message() const {
        return {"Ann Smith", "ann@test.example", "buyer@acme.example", "cc@test.example", "bcc@test.example",
                "Invoice 1234", "Hi Acme Ltd.,\n\nPlease see attachment.\n", pdf};
    }
    // Finds the part by its Content-Type, skips the blank line that ends the part's headers (4
    // bytes) and reads up to the line break before the next boundary. Base64 is wrapped over
    // several lines, so the line breaks are removed before decoding. Both the text and the PDF are
    // expected in base64.
    static QByteArray decodedPart(const QByteArray& message, const QByteArray& contentType) {
        const qsizetype at = message.indexOf("Content-Type: " + contentType);
        const qsizetype body = message.indexOf("\r\n\r\n", at) + 4;
        const qsizetype end = message.indexOf("\r\n--", body);
        return QByteArray::fromBase64(message.mid(body, end - body).replace("\r\n", ""));
    }
    static bool anyLineHolds(const std::vector<TestSmtpServer::Line>& lines, const QString& text) {
        for (const auto& line : lines)
            if (line.text.contains(text))
                return true;
        return false;
    }

    // The folder must be declared before the cipher: members are built in declaration order and
    // the cipher's initialiser already asks the folder for a path.
    QTemporaryDir dir;
    shell::EmailPasswordCipher cipher;
    QString pdf;
    // Control bytes in the middle show that the file travels as binary. The 3015 bytes become 4020
    // base64 characters, far more than one mail line holds, so wrapping is tested too. The
    // constructor body may use this member although it is declared last, because initialisers run
    // before the body.
    const QByteArray pdfBytes = QByteArray("%PDF-1.4\n") + QByteArray(3000, '\x07') + "%%EOF\n";
};

TEST_F(Mailer, SendsOverStartTlsWithTheDecryptedLogin) {
    TestSmtpServer server;
    const MailResult result = sendMail(serverAt(server.port()), message(), cipher);
    EXPECT_TRUE(result.sent) << result.error.toStdString();

    const auto lines = server.lines();
    bool tls = false;
    // The lines are walked in the order the server got them. An AUTH line passes only if STARTTLS
    // came earlier and the line itself arrived encrypted.
    for (const auto& line : lines) {
        if (line.text.startsWith("STARTTLS"))
            tls = true;
        if (line.text.startsWith("AUTH")) {
            EXPECT_TRUE(tls && line.encrypted) << "AUTH before STARTTLS";
        }
    }
    EXPECT_TRUE(tls);
    EXPECT_EQ(server.user(), "ann");
    EXPECT_EQ(server.password(), "s3cret!");
    EXPECT_EQ(server.mailFrom(), "<ann@test.example>");
    // The BCC address has to be among the envelope recipients to get the mail at all, while the
    // check on the message text below demands that it appears nowhere in it.
    EXPECT_EQ(server.recipients(),
              QStringList({"<buyer@acme.example>", "<cc@test.example>", "<bcc@test.example>"}));

    const QByteArray mail = server.message();
    // Cut at the first blank line, so the header checks cannot be met by the headers of an inner
    // part or by the body text.
    const QByteArray headers = mail.left(mail.indexOf("\r\n\r\n"));
    EXPECT_TRUE(headers.contains("\r\nSubject: Invoice 1234\r\n"));
    EXPECT_TRUE(headers.contains("From: \"Ann Smith\" <ann@test.example>"));
    EXPECT_TRUE(headers.contains("To: <buyer@acme.example>"));
    EXPECT_TRUE(headers.contains("Cc: <cc@test.example>"));
    EXPECT_FALSE(mail.contains("bcc@test.example"));
    EXPECT_EQ(decodedPart(mail, "text/plain"), "Hi Acme Ltd.,\n\nPlease see attachment.\n");
    EXPECT_TRUE(mail.contains("filename=\"Invoice 1234.pdf\""));
    EXPECT_EQ(decodedPart(mail, "application/pdf"), pdfBytes);
}

TEST_F(Mailer, ServerRefusalsAndADeadHostAnswerTheErrorAndNeverTheLogin) {
    struct Case {
        const char* name;
        TestSmtpServer::Options options;
        const char* errorHolds;
    };
    // The options are, in order: STARTTLS offered, login refused, the recipient to refuse, and a
    // server that stays silent. Each case departs from a working server in one of them.
    const Case cases[] = {
        {"no STARTTLS", {false, false, {}, false}, ""},
        {"login refused", {true, true, {}, false}, "535 5.7.8 Authentication credentials invalid"},
        {"recipient refused", {true, false, "buyer@acme.example", false}, "550 5.1.1 No such user here"},
        {"silent host", {true, false, {}, true}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSmtpServer server(c.options);
        // The transfer limit is lowered to two seconds, otherwise the silent server would hold the
        // loop for the fixture's longer limit.
        MailServer where = serverAt(server.port());
        where.transferSeconds = 2;
        const MailResult result = sendMail(where, message(), cipher);
        EXPECT_FALSE(result.sent);
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_TRUE(result.error.contains(c.errorHolds)) << result.error.toStdString();
        EXPECT_FALSE(result.error.contains("s3cret!"));
        for (const auto& line : server.lines())
            EXPECT_FALSE(line.text.startsWith("AUTH") && !line.encrypted) << "AUTH in clear";
        // The server must hold no message in any of the cases, so even a recipient refused after a
        // good login stops the mail before its content.
        EXPECT_TRUE(server.message().isEmpty());
    }

    QTcpServer closed;  // a port nobody answers on once closed
    // Port 0 lets the system pick a free port. The number is read before close, since a server
    // that no longer listens reports 0.
    closed.listen(QHostAddress::LocalHost, 0);
    const quint16 port = closed.serverPort();
    closed.close();
    const MailResult dead = sendMail(serverAt(port), message(), cipher);
    EXPECT_FALSE(dead.sent);
    EXPECT_FALSE(dead.error.isEmpty());
}

TEST_F(Mailer, CertificateOfAnotherAuthorityIsRefused) {
    TestSmtpServer server;
    MailServer where = serverAt(server.port());
    where.caFile = pdf;  // trusts nothing
    const MailResult result = sendMail(where, message(), cipher);
    EXPECT_FALSE(result.sent);
    // The PDF given as the authority file holds no certificate, so the server's own cannot be
    // verified. The connection has to end before the login, which leaves the server without a
    // password.
    EXPECT_TRUE(server.password().isEmpty());
}

TEST_F(Mailer, LineBreaksListsAndOddHostsAreRefusedBeforeConnecting) {
    // Each entry starts from the valid message and changes one field, so a refusal can only come
    // from that field.
    const auto with = [this](const std::function<void(MailMessage&)>& change) {
        MailMessage m = message();
        change(m);
        return m;
    };
    // CR LF, a lone LF and a lone CR are each tried, also at the very end of an address, because a
    // line break would start a new header line. Comma and semicolon lists are refused since each
    // field takes one address, and so is a sender without an @.
    const MailMessage refused[] = {
        with([](MailMessage& m) { m.to = "buyer@acme.example\r\nBcc: x@evil.example"; }),
        with([](MailMessage& m) { m.subject = "Invoice\nBcc: x@evil.example"; }),
        with([](MailMessage& m) { m.fromName = "Ann\rX"; }),
        with([](MailMessage& m) { m.cc = "a@b.example\n"; }),
        with([](MailMessage& m) { m.bcc = "a@b.example,c@d.example"; }),
        with([](MailMessage& m) { m.to = "a@b.example; c@d.example"; }),
        with([](MailMessage& m) { m.fromAddress = "nobody"; }),
    };
    for (const MailMessage& m : refused) {
        const MailResult result = sendMail(serverAt(1), m, cipher);
        EXPECT_FALSE(result.sent);
        EXPECT_FALSE(result.error.isEmpty());
    }
    // Without a port the URL gets 25. Port 465 switches the scheme to smtps, where TLS starts with
    // the connection. A path, a user name or a port above 65535 gives no URL.
    const std::pair<const char*, const char*> hosts[] = {
        {"mail.example.com", "smtp://mail.example.com:25"},
        {"mail.example.com:587", "smtp://mail.example.com:587"},
        {"mail.example.com:465", "smtps://mail.example.com:465"},
        {"mail.example.com/x", ""},
        {"user@mail.example.com", ""},
        {"mail.example.com:99999", ""},
        {"", ""},
    };
    for (const auto& [host, url] : hosts) {
        EXPECT_EQ(smtpUrl(host), url) << host;
        // Hosts without a URL go through sendMail as well, so the refusal holds for the caller and
        // not only in the helper.
        if (QString(url).isEmpty()) {
            MailServer where = serverAt(1);
            where.host = host;
            EXPECT_FALSE(sendMail(where, message(), cipher).sent) << host;
        }
    }
    EXPECT_TRUE(isSingleAddress("buyer@acme.example"));
    EXPECT_FALSE(isSingleAddress("a@b.example c@d.example"));
}

}  // namespace
}  // namespace vorlix::receivables

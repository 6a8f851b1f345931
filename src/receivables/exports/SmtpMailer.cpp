/*
 * Checks a message and sends it through libcurl as a MIME mail with a text part and a PDF part.
 * sendMail refuses unsuitable input before it touches curl, then sets up a fresh handle for the
 * call. A failed setup call throws from check, and the catch block turns that into a MailResult,
 * so callers read the outcome from the result. The handle refers by pointer to the recipient and
 * header lists, the MIME tree and the error texts, so these locals must outlive curl_easy_perform.
 */
#include "receivables/exports/SmtpMailer.h"

#include "shell/security/EmailPasswordCipher.h"
#include "ui/language/Translate.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QUuid>

#include <curl/curl.h>

#include <memory>
#include <stdexcept>

namespace vorlix::receivables {

namespace {

// Owns a curl string list. The handle keeps only the pointer to it, so the object must live
// through the transfer.
struct CurlList {
    curl_slist* list = nullptr;
    ~CurlList() { curl_slist_free_all(list); }
    void add(const QString& line) {
        // curl copies the line, so the temporary bytes may go at once. On failure it returns null
        // and leaves the old list intact; list is therefore overwritten only after the test, and
        // the destructor can still free it.
        curl_slist* grown = curl_slist_append(list, line.toUtf8().constData());
        if (grown == nullptr)
            throw std::bad_alloc();
        list = grown;
    }
};

struct EasyDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct MimeDeleter {
    void operator()(curl_mime* m) const { curl_mime_free(m); }
};

// The password wiped from memory once the transfer is over.
struct SecretBytes {
    QByteArray bytes;
    ~SecretBytes() { bytes.fill('\0'); }
};

// A CR or LF inside a header value would end that header and start another line.
bool hasLineBreak(const QString& text) {
    return text.contains(u'\r') || text.contains(u'\n');
}

// A header text, encoded when it is not plain ASCII.
QString headerText(const QString& text) {
    // One character outside 0x20 to 0x7e encodes the whole text: "é" is the bytes C3 A9 and
    // becomes "=?UTF-8?B?w6k=?=".
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return "=?UTF-8?B?" + QString::fromLatin1(text.toUtf8().toBase64()) + "?=";
    return text;
}

QString mailbox(const QString& name, const QString& address) {
    if (name.isEmpty())
        return "<" + address + ">";
    QString quoted = name;
    // Backslashes are doubled first; the other way round, the ones added before quotes would be
    // doubled too.
    quoted.replace("\\", "\\\\").replace("\"", "\\\"");
    // An encoded name goes without quotes, because mail readers do not decode an encoded word
    // inside a quoted string.
    const QString shown = headerText(name) == name ? "\"" + quoted + "\"" : headerText(name);
    return shown + " <" + address + ">";
}

// Keeps the server's last refusal (4xx or 5xx); never reads what the client
// sends, which holds the login.
int keepRefusal(CURL*, curl_infotype type, char* data, size_t size, void* refusal) {
    // The data has no terminating null, so its size goes along. Each refusal replaces the one
    // before.
    if (type == CURLINFO_HEADER_IN && size > 0 && (data[0] == '4' || data[0] == '5'))
        *static_cast<QString*>(refusal) = QString::fromUtf8(data, qsizetype(size)).trimmed();
    return 0;
}

void check(CURLcode code) {
    if (code != CURLE_OK)
        throw std::runtime_error(curl_easy_strerror(code));
}

MailResult refused(const QString& why) { return {false, why}; }

}  // namespace

QString smtpUrl(const QString& host) {
    // The host must start and end with a letter or digit. "mail.example.com:587" is captured as
    // "mail.example.com" and "587".
    static const QRegularExpression form(R"(^([A-Za-z0-9](?:[A-Za-z0-9.-]*[A-Za-z0-9])?)(?::(\d{1,5}))?$)");
    const QRegularExpressionMatch match = form.match(host.trimmed());
    if (!match.hasMatch())
        return {};
    // The pattern admits any five digits, so a port such as 99999 is turned away by the range test
    // below.
    const int port = match.captured(2).isEmpty() ? 25 : match.captured(2).toInt();
    if (port < 1 || port > 65535)
        return {};
    return QString("%1://%2:%3").arg(port == 465 ? "smtps" : "smtp", match.captured(1)).arg(port);
}

bool isSingleAddress(const QString& address) {
    static const QRegularExpression one(R"(^[^\s@,;<>"()]+@[^\s@,;<>"()]+$)");
    return one.match(address).hasMatch();
}

MailResult sendMail(const MailServer& server, const MailMessage& message,
                    const shell::EmailPasswordCipher& cipher) {
    for (const QString* field : {&message.fromName, &message.fromAddress, &message.to, &message.cc,
                                 &message.bcc, &message.subject})
        if (hasLineBreak(*field))
            return refused(_("An e-mail address, the sender's name or the subject holds a line break."));
    // Sender and recipient are required, while cc and bcc are checked only when filled in.
    if (!isSingleAddress(message.fromAddress) || !isSingleAddress(message.to) ||
        (!message.cc.isEmpty() && !isSingleAddress(message.cc)) ||
        (!message.bcc.isEmpty() && !isSingleAddress(message.bcc)))
        return refused(_("Each e-mail address must be one address (name@host)."));
    const QString url = smtpUrl(server.host);
    if (url.isEmpty())
        return refused(_("The e-mail host is not a host name with an optional port."));

    // The static runs the global start once per process and keeps its outcome: after a failed
    // start, later calls are refused without another try.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    std::unique_ptr<CURL, EasyDeleter> curl(ready ? curl_easy_init() : nullptr);
    if (!curl)
        return refused(_("The mail library could not be started."));

    QString refusal;
    char errorText[CURL_ERROR_SIZE] = {};
    CurlList recipients, headers;
    std::unique_ptr<curl_mime, MimeDeleter> mime(curl_mime_init(curl.get()));
    SecretBytes password;
    try {
        password.bytes = cipher.decrypt(server.storedPassword).toUtf8();
        CURL* c = curl.get();
        // curl copies string options, so the temporary byte arrays here and below need to last
        // only for the call.
        check(curl_easy_setopt(c, CURLOPT_URL, url.toUtf8().constData()));
        // STARTTLS or nothing; "smtps" is encrypted from the start.
        check(curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL)));
        check(curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L));
        check(curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L));
        if (!server.caFile.isEmpty())
            check(curl_easy_setopt(c, CURLOPT_CAINFO, QFile::encodeName(server.caFile).constData()));
        check(curl_easy_setopt(c, CURLOPT_USERNAME, server.user.toUtf8().constData()));
        check(curl_easy_setopt(c, CURLOPT_PASSWORD, password.bytes.constData()));
        check(curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, server.connectSeconds));
        check(curl_easy_setopt(c, CURLOPT_TIMEOUT, server.transferSeconds));
        // Keeps curl from using signals for its timeouts, which do not go well with a program that
        // has several threads.
        check(curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L));
        check(curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText));
        check(curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, keepRefusal));
        check(curl_easy_setopt(c, CURLOPT_DEBUGDATA, &refusal));
        check(curl_easy_setopt(c, CURLOPT_VERBOSE, 1L));  // feeds keepRefusal only
        check(curl_easy_setopt(c, CURLOPT_MAIL_FROM, ("<" + message.fromAddress + ">").toUtf8().constData()));

        // The bcc address appears only in this envelope list. No Bcc header is written below, so
        // the other recipients do not see it.
        for (const QString* to : {&message.to, &message.cc, &message.bcc})
            if (!to->isEmpty())
                recipients.add("<" + *to + ">");
        check(curl_easy_setopt(c, CURLOPT_MAIL_RCPT, recipients.list));

        // The C locale keeps the day and month names English, as mail headers require, and the
        // fixed "+0000" is right because the time is UTC.
        headers.add("Date: " +
                    QLocale::c().toString(QDateTime::currentDateTimeUtc(), "ddd, dd MMM yyyy hh:mm:ss") + " +0000");
        headers.add("From: " + mailbox(message.fromName, message.fromAddress));
        headers.add("To: <" + message.to + ">");
        if (!message.cc.isEmpty())
            headers.add("Cc: <" + message.cc + ">");
        headers.add("Subject: " + headerText(message.subject));
        headers.add("Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces) + "@" +
                    message.fromAddress.section('@', 1) + ">");
        headers.add("MIME-Version: 1.0");
        check(curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.list));

        curl_mimepart* text = curl_mime_addpart(mime.get());
        const QByteArray body = message.body.toUtf8();
        check(curl_mime_data(text, body.constData(), size_t(body.size())));
        check(curl_mime_type(text, "text/plain; charset=UTF-8"));
        check(curl_mime_encoder(text, "base64"));
        curl_mimepart* file = curl_mime_addpart(mime.get());
        // The contents are read during the transfer, so the file must stay in place until
        // curl_easy_perform returns.
        check(curl_mime_filedata(file, QFile::encodeName(message.attachment).constData()));
        check(curl_mime_filename(file, QFileInfo(message.attachment).fileName().toUtf8().constData()));
        check(curl_mime_type(file, "application/pdf"));
        check(curl_mime_encoder(file, "base64"));
        check(curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get()));

        const CURLcode sent = curl_easy_perform(c);
        if (sent == CURLE_OK)
            return {true, {}};
        // errorText holds curl's detailed message if it wrote one; otherwise the general text for
        // the code is used. The server's own refusal follows on a new line.
        QString why = QString::fromUtf8(errorText[0] != '\0' ? errorText : curl_easy_strerror(sent));
        if (!refusal.isEmpty())
            why += "\n" + refusal;
        return refused(why);
    } catch (const std::exception& e) {
        return refused(QString::fromUtf8(e.what()));
    }
}

}  // namespace vorlix::receivables

/*
 * Encrypts the e-mail password for storage with libsodium's secretbox, under a random key kept in
 * a file of its own. encrypt and decrypt both fetch the key through key(), which creates the file
 * on first use, and wipe their copy afterwards. The stored text is a prefix followed by Base64 of
 * nonce, authentication tag and ciphertext, so it can be read back only with the same key file.
 */
#include "shell/security/EmailPasswordCipher.h"

#include "shell/Globals.h"
#include "ui/language/Translate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <sodium.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace vorlix::shell {

namespace {

constexpr const char* kPrefix = "sb1:";

void initSodium() {
    // sodium_init returns 1 when it has already run, so repeated calls pass and only a negative
    // result is a failure.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not be initialised");
}

QByteArray readAll(int fd) {
    QByteArray bytes(crypto_secretbox_KEYBYTES, Qt::Uninitialized);
    qsizetype got = 0;
    // read may deliver fewer bytes than asked, hence the loop. It stops at the end of the file or
    // an error, and the truncated size tells key() that bytes are missing.
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n <= 0)
            break;
        got += n;
    }
    bytes.truncate(got);
    return bytes;
}

}  // namespace

EmailPasswordCipher::EmailPasswordCipher(QString keyFile) : keyFile_(std::move(keyFile)) {}

QString EmailPasswordCipher::defaultKeyFile() { return SettingsFolder + "/EmailKey.bin"; }

bool EmailPasswordCipher::isProtected(const QString& stored) { return stored.startsWith(kPrefix); }

QByteArray EmailPasswordCipher::key() const {
    initSodium();
    QDir().mkpath(QFileInfo(keyFile_).absolutePath());
    const QByteArray path = QFile::encodeName(keyFile_);
    // O_EXCL: two processes starting at once must not each write a different key.
    int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // A negative fd is no error yet: the file normally exists already. If it could not be created,
    // the open for reading below reports it.
    if (fd >= 0) {
        QByteArray fresh(crypto_secretbox_KEYBYTES, Qt::Uninitialized);
        crypto_secretbox_keygen(reinterpret_cast<unsigned char*>(fresh.data()));
        // A short write counts as a failure too, since a partial key is of no use.
        const bool written = ::write(fd, fresh.constData(), size_t(fresh.size())) == fresh.size();
        ::close(fd);
        sodium_memzero(fresh.data(), size_t(fresh.size()));
        if (!written)
            throw std::runtime_error(_("Unable to write the e-mail key file %1").arg(keyFile_).toStdString());
    }
    // The key is read back from the file even when it was just created, so both cases go through
    // the same size check. O_NOFOLLOW refuses a symbolic link in place of the file.
    fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        throw std::runtime_error(_("Unable to read the e-mail key file %1").arg(keyFile_).toStdString());
    ::fchmod(fd, 0600);  // a copied or restored key file is made private again
    QByteArray bytes = readAll(fd);
    ::close(fd);
    if (bytes.size() != crypto_secretbox_KEYBYTES)
        throw std::runtime_error(_("The e-mail key file %1 is damaged").arg(keyFile_).toStdString());
    return bytes;
}

QString EmailPasswordCipher::encrypt(const QString& password) const {
    // An empty password stays empty, without the prefix, and decrypt returns it unchanged.
    if (password.isEmpty())
        return {};
    QByteArray k = key();
    const QByteArray plain = password.toUtf8();
    // The nonce takes 24 bytes and the tag 16, so an 8-byte password makes a box of 48 bytes, 64
    // Base64 characters and 68 with the prefix.
    QByteArray box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), Qt::Uninitialized);
    auto* nonce = reinterpret_cast<unsigned char*>(box.data());
    // Each call needs a new nonce, as one must not be used twice with the same key. It is not
    // secret and is stored at the front of the box for decrypt.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(plain.constData()),
                          size_t(plain.size()), nonce, reinterpret_cast<const unsigned char*>(k.constData()));
    sodium_memzero(k.data(), size_t(k.size()));
    return kPrefix + QString::fromLatin1(box.toBase64());
}

QString EmailPasswordCipher::decrypt(const QString& stored) const {
    if (!isProtected(stored))
        return stored;
    const QByteArray box = QByteArray::fromBase64(stored.mid(int(qstrlen(kPrefix))).toLatin1());
    const qsizetype overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    const QString refusal = _("The stored e-mail password cannot be read on this computer; please enter it again.");
    // Without this test a shorter box, say 30 bytes against an overhead of 40, would give plain a
    // negative size.
    if (box.size() < overhead)
        throw std::runtime_error(refusal.toStdString());
    QByteArray k = key();
    QByteArray plain(box.size() - overhead, Qt::Uninitialized);
    const auto* nonce = reinterpret_cast<const unsigned char*>(box.constData());
    const int failed = crypto_secretbox_open_easy(
        reinterpret_cast<unsigned char*>(plain.data()), nonce + crypto_secretbox_NONCEBYTES,
        size_t(box.size() - crypto_secretbox_NONCEBYTES), nonce, reinterpret_cast<const unsigned char*>(k.constData()));
    // Wiped before the result is tested, so the key copy is cleared on the failing path too.
    sodium_memzero(k.data(), size_t(k.size()));
    // Opening fails when the key is a different one or the box was altered, because the tag no
    // longer matches.
    if (failed != 0)
        throw std::runtime_error(refusal.toStdString());
    return QString::fromUtf8(plain);
}

}  // namespace vorlix::shell

// The protected form of the company's e-mail password (Company.EmailPassword):
// authenticated encryption (libsodium secretbox) under a key kept in the
// user's settings folder, outside every company folder, readable by the user
// alone (mode 0600). A copied company folder therefore carries no usable password.
#pragma once

#include <QByteArray>
#include <QString>

namespace vorlix::shell {

class EmailPasswordCipher {
public:
    // The key file is created, with a fresh random key, at the first use.
    explicit EmailPasswordCipher(QString keyFile = defaultKeyFile());

    // "" stays "" (no password).
    QString encrypt(const QString& password) const;
    // Throws std::runtime_error when the stored form was not made with this key
    // or was altered. A stored text without the protected prefix is a password
    // brought over in clear by an import and is returned as it is.
    QString decrypt(const QString& stored) const;

    static bool isProtected(const QString& stored);
    static QString defaultKeyFile();  // SettingsFolder + "/EmailKey.bin"

private:
    QByteArray key() const;
    QString keyFile_;
};

}  // namespace vorlix::shell

/*
 * Makes and checks the stored form of user passwords with libsodium. Hashing and verifying both
 * initialise the library first, so callers need no set-up call, and both work on the password's
 * UTF-8 bytes, so the two must keep the same encoding.
 */
#include "shell/security/PasswordHash.h"

#include "ui/language/Translate.h"

#include <sodium.h>

#include <atomic>
#include <stdexcept>

namespace vorlix::shell {

namespace {

void initialiseSodium() {
    // sodium_init may be called repeatedly: it returns 0 the first time and 1 when already done,
    // so only a negative answer is a failure.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not be initialised");
}

std::atomic<PasswordHashCost> hashCost{PasswordHashCost::Interactive};

}  // namespace

void setPasswordHashCost(PasswordHashCost cost) {
    hashCost = cost;
}

QString hashPassword(const QString& password) {
    initialiseSodium();
    const QByteArray utf8 = password.toUtf8();
    const bool lowest = hashCost == PasswordHashCost::Lowest;
    char encoded[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(encoded, utf8.constData(), static_cast<unsigned long long>(utf8.size()),
                              lowest ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              lowest ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error(_("The password could not be hashed (out of memory)").toStdString());
    // The encoded form is plain ASCII ended by a zero, so Latin-1 reads it unchanged.
    return QString::fromLatin1(encoded);
}

bool verifyPassword(const QString& password, const QString& encodedHash) {
    if (!isPasswordHash(encodedHash))
        return false;
    initialiseSodium();
    const QByteArray utf8 = password.toUtf8();
    const QByteArray hash = encodedHash.toLatin1();
    return crypto_pwhash_str_verify(hash.constData(), utf8.constData(),
                                    static_cast<unsigned long long>(utf8.size())) == 0;
}

// The size must stay below crypto_pwhash_STRBYTES because that constant counts the terminating
// zero as well.
bool isPasswordHash(const QString& stored) {
    return stored.startsWith(QLatin1String(crypto_pwhash_argon2id_STRPREFIX)) &&
           stored.size() < int(crypto_pwhash_STRBYTES);
}

}  // namespace vorlix::shell

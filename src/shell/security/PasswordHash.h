// User passwords are kept only as argon2id hashes (libsodium's encoded form,
// salt and parameters included), never in the clear. The login checks with
// verifyPassword; the users window stores hashPassword's result.
#pragma once

#include <QString>

namespace vorlix::shell {

// The encoded argon2id hash of `password` ("$argon2id$v=19$m=...,t=...,p=...$salt$hash").
// Throws std::runtime_error when libsodium cannot hash (out of memory).
QString hashPassword(const QString& password);
// True when `password` matches `encodedHash`; false for a wrong password and for
// text that is not an encoded hash.
bool verifyPassword(const QString& password, const QString& encodedHash);
// True when `stored` is in the encoded hash form (not a password kept in the clear
// by a company brought over from the previous version).
bool isPasswordHash(const QString& stored);

}  // namespace vorlix::shell

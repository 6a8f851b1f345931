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

// What a new hash costs. The program hashes at libsodium's interactive limits;
// the test programs choose the lowest ones, which keeps a run of the login and
// user tests short. A hash keeps the limits it was made with, so a password is
// verified alike whatever cost is chosen now.
enum class PasswordHashCost { Interactive, Lowest };
void setPasswordHashCost(PasswordHashCost cost);

}  // namespace vorlix::shell

#pragma once
// Passwords are kept only as salted PBKDF2 digests; tokens only as SHA-256 digests.

#include <QByteArray>
#include <QString>

namespace ostrel::sandbox {

struct PasswordDigest {
    QByteArray salt;
    QByteArray hash;
    int iterations = 0;
};

PasswordDigest digestPassword(const QString &password);
bool passwordMatches(const QString &password, const PasswordDigest &stored);

// A random text of `bytes` random bytes in URL-safe Base64, for access, refresh and proxy tokens.
QString randomToken(int bytes = 32);
// The form in which a token is looked up and stored.
QString tokenDigest(const QString &token);
// `length` random characters from a-z and 0-9 (referral codes, order and account identifiers).
QString randomCode(int length);
// `length` random decimal digits (e-mail codes).
QString randomDigits(int length);

} // namespace ostrel::sandbox

/*
 * Provides password digests, random tokens and codes, and token hashes. Passwords are hashed with
 * PBKDF2-SHA256 over a fresh 16-byte salt, giving 32 bytes with 50000 iterations. A check
 * recomputes the hash with the stored salt and iteration count and compares the bytes in constant
 * time. Every random value comes from the system generator.
 */
#include "core/secrets.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace ostrel::sandbox {

namespace {

constexpr int kIterations = 50000;
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;

// Qt::Uninitialized skips zero-filling, because every byte is overwritten in the loop.
QByteArray randomBytes(int count) {
    QByteArray bytes(count, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = static_cast<char>(QRandomGenerator::system()->bounded(256));
    return bytes;
}

QByteArray pbkdf2(const QString &password, const QByteArray &salt, int iterations) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations,
                                              kHashBytes);
}

// Compares in time that does not depend on where the first difference lies.
bool sameBytes(const QByteArray &a, const QByteArray &b) {
    if (a.size() != b.size()) return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

// Picks each character independently and uniformly from alphabet.
QString randomFrom(QLatin1StringView alphabet, int length) {
    QString text;
    text.reserve(length);
    for (int i = 0; i < length; ++i)
        text += alphabet[QRandomGenerator::system()->bounded(alphabet.size())];
    return text;
}

} // namespace

PasswordDigest digestPassword(const QString &password) {
    PasswordDigest digest{randomBytes(kSaltBytes), {}, kIterations};
    digest.hash = pbkdf2(password, digest.salt, digest.iterations);
    return digest;
}

bool passwordMatches(const QString &password, const PasswordDigest &stored) {
    // A digest with no salt or a non-positive iteration count is refused before any hashing is
    // done.
    if (stored.iterations <= 0 || stored.salt.isEmpty()) return false;
    return sameBytes(pbkdf2(password, stored.salt, stored.iterations), stored.hash);
}

// Encodes with URL-safe Base64 and no padding, so 32 random bytes give 43 characters.
QString randomToken(int bytes) {
    return QString::fromLatin1(
        randomBytes(bytes).toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// Gives the hex SHA-256 of the token's UTF-8 bytes, always 64 lower-case characters.
QString tokenDigest(const QString &token) {
    return QString::fromLatin1(QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// Draws from the 36 lower-case letters and digits; for example, length 6 gives one of 36^6 codes.
QString randomCode(int length) {
    return randomFrom(QLatin1StringView("abcdefghijklmnopqrstuvwxyz0123456789"), length);
}

QString randomDigits(int length) {
    return randomFrom(QLatin1StringView("0123456789"), length);
}

} // namespace ostrel::sandbox

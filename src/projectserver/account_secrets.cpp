/*
 * Turns passwords and tokens into the forms that are stored, using libsodium. Passwords go through
 * its slow salted hash; random tokens go through a fast unsalted one, so the same token gives the
 * same text and its row can be found by it. InitSecrets has to succeed before the others are used.
 */
#include "projectserver/account_secrets.h"

#include <sodium.h>

#include <array>

namespace kestrane::projectserver {

namespace {

constexpr std::size_t kTokenBytes = 32;

QString ToHex(const unsigned char* bytes, std::size_t size)
{
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size)).toHex());
}

} // namespace

bool InitSecrets()
{
    // sodium_init gives 0 the first time, 1 when it was done before and -1 on failure, so a
    // repeated call passes too.
    return sodium_init() >= 0;
}

std::optional<QString> HashPassword(const QString& password)
{
    const QByteArray bytes = password.toUtf8();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), bytes.constData(), static_cast<unsigned long long>(bytes.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return std::nullopt;
    // The text carries its own salt and cost settings, so VerifyPassword needs nothing else to
    // check it.
    return QString::fromLatin1(hash.data());
}

bool VerifyPassword(const QString& storedHash, const QString& password)
{
    if (storedHash.isEmpty())
        return false;
    const QByteArray hash = storedHash.toLatin1();
    const QByteArray bytes = password.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), bytes.constData(),
                                    static_cast<unsigned long long>(bytes.size())) == 0;
}

QString NewToken()
{
    std::array<unsigned char, kTokenBytes> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return ToHex(bytes.data(), bytes.size());
}

QString HashToken(const QString& token)
{
    const QByteArray bytes = token.toLatin1();
    std::array<unsigned char, crypto_generichash_BYTES> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(bytes.constData()),
                       static_cast<unsigned long long>(bytes.size()), nullptr, 0);
    return ToHex(hash.data(), hash.size());
}

} // namespace kestrane::projectserver

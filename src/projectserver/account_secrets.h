/// Passwords and tokens as the server keeps them: a password only as a salted Argon2id hash, a token only
/// as its BLAKE2b hash. The typed password and the token itself are never stored.
#pragma once

#include <QString>

#include <optional>

namespace kestrane::projectserver {

/// Readies the library once; false when it cannot be used, and the server must not start.
bool InitSecrets();

/// The stored form of a password; nothing when hashing fails (for want of memory).
std::optional<QString> HashPassword(const QString& password);
bool VerifyPassword(const QString& storedHash, const QString& password);

/// 32 random bytes as 64 hexadecimal digits.
QString NewToken();
/// The stored form of a token, in hexadecimal.
QString HashToken(const QString& token);

} // namespace kestrane::projectserver

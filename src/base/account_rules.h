/// What a login ID and a password may be made of, as the program and the project server check them.
#pragma once

#include <QString>

namespace kestrane {

inline constexpr int kMinLoginIdLength = 4;
inline constexpr int kMinPasswordLength = 6;
inline constexpr int kMaxAccountTextLength = 10;

/// `minLength` to `maxLength` letters, digits and the signs "~!@#$%^&*()+_"; equal bounds check the
/// characters only.
bool IsValidAccountText(const QString& text, int minLength, int maxLength);
/// An account text with neither the digits 1 to 6 in a row nor six ones in a row.
bool IsValidPassword(const QString& password, int minLength, int maxLength);

} // namespace kestrane

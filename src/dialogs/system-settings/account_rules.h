/// What a login ID and a password may be made of.
#pragma once

#include <QString>

namespace kestrane {

/// 4 to 10 letters, digits and the signs "~!@#$%^&*()+_".
bool IsValidLoginId(const QString& id);
/// 6 to 10 of the same characters, with neither the digits 1 to 6 in a row nor six ones in a row.
bool IsValidPassword(const QString& password);

} // namespace kestrane

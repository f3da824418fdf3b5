/// Numbers from the texts that users type and files hold, the same in every locale. Reading stops
/// at the first character that does not belong, and a text that is no number gives 0.
#pragma once

#include <QStringView>

#include <cstdint>
#include <string_view>

namespace kestrane {

/// Thousands commas are dropped. A value out of range gives the nearest int.
int ParseInt(QStringView text);
std::int64_t ParseInt64(QStringView text);
/// Base 16, with or without "0x". All 64 bits are read, so sixteen Fs give -1.
std::int64_t ParseHex64(QStringView text);
/// Reads an unsigned number and returns its bits, negated after a leading '-'.
int ParseULong(QStringView text);
std::int64_t ParseULong64(QStringView text);
/// Thousands commas are dropped.
double ParseDouble(QStringView text);
/// The same for a number's bytes as a file holds them, in code page 949.
double ParseDouble(std::string_view bytes);

/// The length of the text without its sign when it has the form of a number, else 0.
int IsNumberText(QStringView text);
/// Whether the text holds no letter of any script. False for a null text.
bool IsNumericText(QStringView text);
/// Whether the text holds only letters.
bool IsAlphaText(QStringView text);

} // namespace kestrane

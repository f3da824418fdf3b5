/// Times as texts for file names, lists and server records, in local time.
#pragma once

#include <QString>

#include <cstdint>

namespace kestrane {

/// Seconds since 1 January 1970, UTC.
using UnixTime = std::int64_t;

enum class TimeFormat : int {
    DateStamp = 0,       ///< 2026_1214
    DateTimeStamp = 1,   ///< 2026_1214_053312
    DottedDate = 2,      ///< 2026.12.14
    ShortDottedDate = 3, ///< 26.12.14; earlier centuries in full
    DateSince2000 = -2,  ///< 26.12.14; 1999 is -1
    Date = 10,           ///< 2026-12-14
    Time = 20,           ///< 05:33:12
    HourAndMinute = 21,  ///< 05:33
    DateTime = 30,       ///< 2026-12-14 05:33:12
};

UnixTime CurrentTime();

/// A time of 0 stands for now.
QString FormatTimeText(UnixTime time, TimeFormat format);

/// Year, month and day, then perhaps hour, minute and second; 0 when the text is no date.
UnixTime ParseTimeText(QStringView text, QChar separator);

/// For `MakeTimeOnDate`: the field stays as it is.
inline constexpr int kKeepTimeField = -1;

/// Another time of day on the date of `time`.
UnixTime MakeTimeOnDate(UnixTime time, int hour, int minute, int second);

/// Local time less UTC, in whole hours toward zero.
int GetUtcOffsetHours();

} // namespace kestrane

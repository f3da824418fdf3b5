/// The dates of the register's lists: "2013.12.25", with the time "2013.12.25-14:05", local time.
#pragma once

#include "base/time_text.h"

namespace kestrane {

/// Empty for a time of 0 or less, which stands for no date.
QString FormatDate(UnixTime time, bool withTime = false);

} // namespace kestrane

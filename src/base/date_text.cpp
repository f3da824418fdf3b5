/*
 * Builds the text from one or two formats of the same time value, joined by a hyphen.
 */
#include "base/date_text.h"

namespace kestrane {

QString FormatDate(UnixTime time, bool withTime)
{
    if (time <= 0)
        return {};
    QString text = FormatTimeText(time, TimeFormat::DottedDate);
    if (withTime)
        text += u'-' + FormatTimeText(time, TimeFormat::HourAndMinute);
    return text;
}

} // namespace kestrane

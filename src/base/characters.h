/// The ASCII character classes of the parsers.
#pragma once

#include <QChar>

namespace kestrane {

constexpr bool IsBlankChar(QChar c)
{
    return c == u' ' || c == u'\t';
}

constexpr bool IsDigitChar(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace kestrane

/// The address of a messenger endpoint: what travels between programs in place of a window handle.
#pragma once

#include <QtGlobal>

namespace kestrane {

/// Valid in every process of this user; a real one is always positive.
enum class EndpointToken : qint64 { None = 0 };

constexpr qint64 ToNumber(EndpointToken token)
{
    return static_cast<qint64>(token);
}

} // namespace kestrane

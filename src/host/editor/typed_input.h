/// What typed words mean: keywords, numbers and coordinates.
#pragma once

#include "geometry/point.h"

#include <QStringList>

#include <optional>

namespace drafter {

/// The place in `keywords` of the one that `typed` names, in any case: whole, by its capitals
/// ("TR" for "TRansparency"), or by a beginning that fits no other.
std::optional<int> MatchKeyword(const QStringList& keywords, const QString& typed);

/// A finite number with a decimal point.
std::optional<double> ParseNumber(const QString& typed);
/// A whole number, without a decimal point.
std::optional<int> ParseInteger(const QString& typed);

/// "x,y", "x,y,z" or "distance<degrees"; after "@" they are measured from `last`.
std::optional<kestrane::UcPoint> ParseCoordinates(const QString& typed, const kestrane::UcPoint& last);

} // namespace drafter

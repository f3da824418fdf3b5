/// Distances as the texts of dimensions.
#pragma once

#include "geometry/point.h"

#include <QString>

namespace kestrane {

/// The plane distance times `factor`.
QString FormatScaledDistance(const UcPoint& p, const UcPoint& q, double factor);

} // namespace kestrane

/*
 * Scales before formatting: a distance of 250 with a factor of 0.1 gives the text of 25.
 */
#include "geometry/distance_text.h"

#include "base/number_format.h"
#include "geometry/plane.h"

namespace kestrane {

QString FormatScaledDistance(const UcPoint& p, const UcPoint& q, double factor)
{
    return FormatDouble(GetDistance(p, q) * factor);
}

} // namespace kestrane

/// Where the stirrups of a span stand, and how many cap bars and additional bars go with them. Positions are
/// millimetres from the start of the clear span.
#pragma once

#include "members/girder/girder_terms.h"

namespace kestrane {

class RbGirder;
class RbGirderSpan;

struct StirrupPlace {
    double position = 0;
    SpanZone zone = kCentreZone;
    int spacing = 0; ///< Its zone's.

    bool operator==(const StirrupPlace&) const = default;
};

/// Where the left end zone ends (`Left`), or where the right one begins. 0 for a span that does not exist.
int GetZoneLength(const RbGirder& girder, int span, GirderSide side);
/// By `SpanZone`; 0 where the type has none.
std::array<int, kSpanZoneCount> GetZoneSpacings(const RbGirder& girder, int span);
/// From left to right, without those that crossing girders displace when the girder deducts them.
UcArrayTemplate<StirrupPlace> LayOutStirrups(const RbGirder& girder, int span);

/// For the stirrups at these positions.
int GetCapCount(const RbGirderSpan& span, std::span<const double> stirrups);
/// Of `count` bars in the zone, `itemCount` at each stirrup, those that the span's layout keeps.
int GetExtraBarCount(const RbGirder& girder, int span, SpanZone zone, int count, int itemCount);

} // namespace kestrane

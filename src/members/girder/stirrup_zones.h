/// Where the stirrups of a span stand, and how many cap bars and additional bars go with them. Positions are
/// millimetres from the start of the clear span.
#pragma once

#include "members/girder/girder_terms.h"

namespace kestrane {

class RbGirder;
class RbGirderSpan;
struct UcRebar;

struct StirrupPlace {
    double position = 0;
    SpanZone zone = kCentreZone;
    int spacing = 0; ///< Its zone's.
};

/// Where the left end zone ends, or the right one begins. 0 for a span that does not exist.
int GetZoneLength(const RbGirder& girder, int span, GirderSide side);
/// By `SpanZone`.
std::array<int, kSpanZoneCount> GetZoneSpacings(const RbGirder& girder, int span);
/// From left to right, without those that crossing girders displace.
UcArrayTemplate<StirrupPlace> LayOutStirrups(const RbGirder& girder, int span);

/// For the stirrups at these positions.
int GetCapCount(const RbGirderSpan& span, std::span<const double> stirrups);
/// Of `count` bars, `itemCount` at each stirrup of the zone, those that the span's layout keeps.
int GetExtraBarCount(const RbGirder& girder, int span, SpanZone zone, int count, int itemCount);

/// The stirrup, cap and ties in one section of the span's type; `head.barKind` has each one's letter.
UcArrayTemplate<UcRebar> GetSpanBarItems(const RbGirder& girder, int span, int section);
/// Lengthens the body of a hooked tie by the building's allowance.
void AddYlBarExtra(UcRebar& bar);

} // namespace kestrane

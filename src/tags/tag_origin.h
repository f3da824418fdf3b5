/// Where a tag of a plan drawing comes from: the member or rebar object whose bars it tags, and the offset
/// by which its plan was moved to where the user placed it. A tag names no member in a plan of slabs or
/// mats, whose equal panels repeat their tags at one offset; two tags of the same bars, the same member and
/// the same place in the plan are one set of bars drawn twice.
#pragma once

#include "geometry/point.h"
#include "records/ent_list.h"

#include <optional>

#include <QString>

namespace kestrane {

struct TagOrigin {
    /// The member's or rebar object's handle, or any text that tells it from the others on the drawing.
    QString member;
    /// Added to the plan's points to place them.
    UcPoint base;

    /// The tag's point in the plan, before the placement moved it.
    UcPoint PlanPoint(const UcPoint& drawn) const { return drawn - base; }
};

/// Stored as "member;x,y" under "DRAWNFOR", on the tag's block reference.
void SetTagOrigin(UcEnt& tag, const TagOrigin& origin);
/// Nothing when the tag has none or it does not read.
std::optional<TagOrigin> GetTagOrigin(const UcEnt& tag);
/// Sets the origin on every rebar tag of `list` from index `start` on.
void SetTagOrigins(UcEntList& list, int start, const TagOrigin& origin);

} // namespace kestrane

/// Whether the main bars pass the support between two spans, or end in it. Lengths are millimetres.
/// The conditions at a support are kept by the span before it; `SpanFace` explains their sides.
#pragma once

#include "members/girder/span_list.h"

namespace kestrane {

class RbGirder;

/// The default conditions at every support, from the angle, the bar sizes and the kinds of its spans.
void SetJunctionConditions(RbGirder& girder);
/// Both sides, with their standard lengths.
void SetConditions(RbGirderSpanList& spans, int span, GirderBarKind bars, JunctionCondition condition,
                   int fck);
/// Gives one side the standard length for its condition. The last span has no junction.
void ResetConnectionLength(RbGirderSpanList& spans, int span, GirderBarKind bars, GirderSide side, int fck);
/// No bar passes between spans of different bar sizes.
bool HasCompatibleJunctions(const RbGirderSpanList& spans);

/// Whether the sections overlap enough at the support on that side of the span.
bool IsJunctionPassable(const RbGirderSpanList& spans, int span, GirderSide side);
/// The stored values, or a hook where the support cannot be passed. Side bars have none stored.
JunctionCondition GetJunctionCondition(const RbGirderSpanList& spans, int span, GirderBarKind bars,
                                       GirderSide side);
int GetJunctionAnchorage(const RbGirderSpanList& spans, int span, GirderBarKind bars, GirderSide side);

} // namespace kestrane

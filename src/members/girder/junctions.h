/// Whether the main bars pass the support between two spans, or end in it. Lengths are millimetres.
/// The conditions at a support are kept by the span before it; `SpanFace` explains their sides.
#pragma once

#include "members/girder/span_list.h"

namespace kestrane {

class RbGirder;

/// The default conditions at every support, from the angle, the bar sizes and the kinds of its spans.
void SetJunctionConditions(RbGirder& girder);
/// Both sides of the support after `span`, with their standard lengths.
void SetConditions(RbGirderSpanList& spans, int span, GirderBarKind bars, JunctionCondition condition,
                   int fck);
/// The standard length for a condition: a development length, a hook, or nothing.
int GetJunctionLength(JunctionCondition condition, GirderBarKind bars, const UcBarSize& size, int fck);

/// Whether the sections overlap enough at the support on that side of the span.
bool IsJunctionPassable(const RbGirderSpanList& spans, int span, GirderSide side);
/// Of the support after `span`: the stored value, or a hook where the support cannot be passed.
JunctionCondition GetJunctionCondition(const RbGirderSpanList& spans, int span, GirderBarKind bars,
                                       GirderSide side);
int GetJunctionAnchorage(const RbGirderSpanList& spans, int span, GirderBarKind bars, GirderSide side);

} // namespace kestrane

/// Turns a chain of girder members into the spans of a continuous girder. Lengths are millimetres.
#pragma once

#include "members/girder/girder_terms.h"
#include "members/girder/qo_girder.h"
#include "model/object_lists.h"

namespace kestrane {

class RbGirder;

/// Added to the magnitude of an end value when the member runs over the support at that end.
inline constexpr int kOverrunMark = 10000;

/// The end values of a chain: the length of each end's support, negative where that is a girder rather
/// than a column or a wall, and above `kOverrunMark` where the member runs that much over it.
struct ChainEndSupports {
    int start = 0;
    int end = 0;
};

enum class SpanBuildError {
    EmptyChain,
    /// The members do not share one Fck.
    MixedFck,
    /// A mark has no type on its floor; the girder's `missingMarks` names it.
    MissingType,
};

struct SpanBuildFailure {
    SpanBuildError error = SpanBuildError::EmptyChain;
    QString mark{};
    int floor = 0;
};

/// Replaces the girder's members and spans by those of the chain. A failure leaves the girder unfit for use:
/// its caller discards it.
std::optional<SpanBuildFailure> BuildSpans(RbGirder& girder, std::span<QoGirder* const> chain,
                                           ChainEndSupports ends);
/// "부재를 DB에서 읽을 수 없습니다. (floor mark)".
QString DescribeSpanBuildFailure(const SpanBuildFailure& failure);

/// Fills the end anchorages of one end of the girder from the type of its end span.
void SetExteriorEnds(RbGirder& girder, GirderSide side);

/// Notes in each span which of the candidates cross it, if forced or if the girder deducts stirrups there.
/// The candidates are the floor's members, or at least those near the girder.
void FindCrossingGirders(RbGirder& girder, MemberSpan candidates, bool force = false);

} // namespace kestrane

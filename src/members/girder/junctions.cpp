/*
 * Decides how main bars meet the support between neighbouring spans and how long they reach into
 * it. SetJunctionConditions stores a condition and a length for both directions in the span before
 * each support. The getters read these back but work out from the current levels whether the
 * support can be passed, so a step that is too large turns into a hook without the stored values
 * being rewritten.
 */
#include "members/girder/junctions.h"

#include "geometry/angles.h"
#include "members/girder/girder_levels.h"
#include "members/girder/girder_standards.h"
#include "members/girder/girder_stations.h"
#include "members/girder/rb_girder.h"

namespace kestrane {

namespace {

/// Sections that overlap by less than this at a support leave the bars no room to pass.
constexpr double kLeastSectionOverlap = 200;

// Compares the direction at the end of the left span with that at the start of the right one, so
// curved spans are judged where they meet. A span without a line counts as straight.
bool RunsStraight(const RbGirderSpan& left, const RbGirderSpan& right, double tolerance)
{
    const UcDblLine* a = left.GetDblLine();
    const UcDblLine* b = right.GetDblLine();
    if (!a || !b)
        return true;
    return CompareDirections(GetRunningAngle(a->GetCenterCurve(), CurveEnd::End),
                             GetRunningAngle(b->GetCenterCurve(), CurveEnd::Start),
                             tolerance) == DirectionMatch::Same;
}

JunctionCondition GetEndCondition(GirderOption option)
{
    return GetGirderOption(option) != 0 ? JunctionCondition::Hooked : JunctionCondition::Anchored;
}

struct SectionEnds {
    double top = 0;
    double bottom = 0;
};

// Takes the levels from the first or last profile point, and 0 for an empty profile.
SectionEnds GetSectionAt(const RbGirderSpanList& spans, int span, CurveEnd end)
{
    const SpanProfiles profiles = GetProfiles(spans, span);
    const auto pick = [end](const PointList& points) {
        return points.IsEmpty() ? 0.0 : (end == CurveEnd::Start ? points.GetFirst().z : points.GetLast().z);
    };
    return {pick(profiles.top), pick(profiles.bottom)};
}

} // namespace

int GetJunctionLength(JunctionCondition condition, GirderBarKind bars, const UcBarSize& size, int fck)
{
    switch (condition) {
    case JunctionCondition::Through:
        return 0;
    case JunctionCondition::Anchored:
        return GetGirderDevLength(bars, size, fck);
    case JunctionCondition::Hooked:
        return GetGirderHookLength(size.diameter);
    }
    return 0;
}

void SetConditions(RbGirderSpanList& spans, int span, GirderBarKind bars, JunctionCondition condition,
                   int fck)
{
    RbGirderSpan* left = spans.GetSpan(span);
    const RbGirderSpan* right = spans.GetSpan(span + 1);
    SpanFace* face = left ? left->FindFace(bars) : nullptr;
    if (!face || !right)
        return;
    // Bars that run leftwards over the support come from the right span, so their length follows
    // that span's bar size, and the other way round.
    face->leftwards = {condition, GetJunctionLength(condition, bars, right->GetMainBarSize(), fck)};
    face->rightwards = {condition, GetJunctionLength(condition, bars, left->GetMainBarSize(), fck)};
}

void SetJunctionConditions(RbGirder& girder)
{
    RbGirderSpanList& spans = girder.spans;
    const int fck = girder.GetFck();
    const double tolerance = GetGirderOption(GirderOption::GirderSpanAngleTolerance) * kDegree;
    for (int i = 1; i < spans.GetCount(); ++i) {
        const RbGirderSpan& left = spans[i - 1];
        const RbGirderSpan& right = spans[i];
        JunctionCondition top = JunctionCondition::Through;
        JunctionCondition bottom = JunctionCondition::Through;
        // A bend is tested before the bar sizes: it hooks both faces even where the options would
        // anchor them.
        if (!RunsStraight(left, right, tolerance)) {
            top = bottom = JunctionCondition::Hooked;
        } else if (!(left.GetMainBarSize() == right.GetMainBarSize())) {
            top = GetEndCondition(GirderOption::GirderCutTopBarEnd);
            bottom = GetEndCondition(GirderOption::GirderCutBottomBarEnd);
        }
        // A precast bottom cannot take the bars of a cast one.
        if (left.IsPrecast() != right.IsPrecast())
            bottom = JunctionCondition::Hooked;
        spans[i - 1].SetBand(GirderFace::Both, 0, true);
        SetConditions(spans, i - 1, GirderBarKind::Top, top, fck);
        SetConditions(spans, i - 1, GirderBarKind::Bottom, bottom, fck);
    }
}

bool IsJunctionPassable(const RbGirderSpanList& spans, int span, GirderSide side)
{
    // The support is named by the span on its left. At an end of the chain there is no neighbour
    // to compare with, and the support counts as passable.
    const int leftIndex = side == GirderSide::Left ? span - 1 : span;
    if (!spans.IsValidIndex(leftIndex) || !spans.IsValidIndex(leftIndex + 1))
        return true;
    const SectionEnds left = GetSectionAt(spans, leftIndex, CurveEnd::End);
    const SectionEnds right = GetSectionAt(spans, leftIndex + 1, CurveEnd::Start);
    // Both ways must overlap. With a left section from 0 to -600 and a right one from -450 to
    // -1050, the first difference is 1050 but the second only 150, so the bars cannot pass.
    return left.top - right.bottom >= kLeastSectionOverlap && right.top - left.bottom >= kLeastSectionOverlap;
}

JunctionCondition GetJunctionCondition(const RbGirderSpanList& spans, int span, GirderBarKind bars,
                                       GirderSide side)
{
    const RbGirderSpan* found = spans.GetSpan(span);
    // kLastSpan is turned away by itself, as no support between spans follows the last one.
    if (!found || span == kLastSpan)
        return JunctionCondition::Through;
    // Either side speaks of the same support: after this span, before the next.
    if (!IsJunctionPassable(spans, span, GirderSide::Right))
        return JunctionCondition::Hooked;
    return found->GetCondition(bars, side).value_or(JunctionCondition::Through);
}

// A stored length wins. A stored 0 is kept only if the supports on both sides of the span can be
// passed; otherwise the hook length of the span's own main bar replaces it.
int GetJunctionAnchorage(const RbGirderSpanList& spans, int span, GirderBarKind bars, GirderSide side)
{
    const RbGirderSpan* found = spans.GetSpan(span);
    if (!found)
        return 0;
    const int stored = found->GetAnchorage(bars, side);
    if (stored != 0 || (IsJunctionPassable(spans, span, GirderSide::Left) &&
                        IsJunctionPassable(spans, span, GirderSide::Right)))
        return stored;
    return GetGirderHookLength(found->GetMainBarSize().diameter);
}

} // namespace kestrane

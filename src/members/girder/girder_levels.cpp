/*
 * Keeps the top and bottom levels of a girder's spans and derives from them the steps within spans
 * and at supports. In each face's point list the first and last points hold levels and those
 * between hold changes, so an edit of one has to carry over to the others. ApplyStep checks its
 * input, works out the bar lengths, inserts the points and recomputes the junction steps.
 * RaiseLevels, InsertStep, RemoveStep and ClearLevels leave the junction steps as they were until
 * ComputeJunctionStep or ComputeJunctionSteps runs.
 */
#include "members/girder/girder_levels.h"

#include "geometry/rounding.h"
#include "members/girder/girder_standards.h"

namespace kestrane {

namespace {

/// Levels closer than this make no step between spans.
constexpr double kLeastJunctionStep = 10;
/// A bar bent across a haunch is this much longer than the height it spans.
constexpr double kHaunchBarFactor = 1.4;
// Lengths of haunch bars are rounded down to a multiple of this.
constexpr int kBarLengthModule = 10;
/// What a step bar keeps clear of the support's far face.
constexpr int kSupportClearance = 100;
constexpr int kProvisionalDiameter = 22;

RbGirderLevelPointArray& GetLevels(RbGirderSpan& span, GirderFace face)
{
    return span.GetFace(face).levels;
}

void ShiftLaterSpans(RbGirderSpanList& spans, int span, GirderFace face, int change)
{
    // Steps between the end points are relative and need no change of their own.
    for (int i = span + 1; i < spans.GetCount(); ++i) {
        RbGirderLevelPointArray& levels = GetLevels(spans[i], face);
        levels.GetFirst().levelChange += change;
        // A lone point is both first and last and must not take the change twice.
        if (levels.GetCount() > 1)
            levels.GetLast().levelChange += change;
        if (face == GirderFace::Top) {
            spans[i].levelStart = RoundToInt(spans[i].levelStart + change);
            spans[i].levelEnd = RoundToInt(spans[i].levelEnd + change);
        }
    }
}

// Matches the position exactly; of several points at one position the first is found.
std::optional<int> FindPoint(const RbGirderLevelPointArray& levels, int position)
{
    for (int i = 0; i < levels.GetCount(); ++i) {
        if (levels[i].position == position)
            return i;
    }
    return std::nullopt;
}

// Turns relative steps into absolute points. With base -600, levels 0 at 0, a step of -200 at 2400
// with run 200, and -200 at 6000, it gives z -600 at 0 and 2400, then -800 at 2600 and 6000. A run
// of 0 gives two points at one station, a vertical step.
PointList GetProfile(const RbGirderLevelPointArray& levels, double start, double base)
{
    PointList points;
    if (levels.IsEmpty())
        return points;
    double z = base + levels.GetFirst().levelChange;
    points.Add({start + levels.GetFirst().position, 0, z});
    for (int i = 1; i + 1 < levels.GetCount(); ++i) {
        const RbGirderLevelPoint& step = levels[i];
        points.Add({start + step.position, 0, z});
        z += step.levelChange;
        points.Add({start + step.position + step.run, 0, z});
    }
    // The end point takes its own stored level, not the running z, so the last stretch slopes
    // unless that level equals the first plus all steps.
    if (levels.GetCount() > 1)
        points.Add({start + levels.GetLast().position, 0, base + levels.GetLast().levelChange});
    return points;
}

} // namespace

UcBarSize GetStepBarSize(const RbGirderSpan& span)
{
    return span.GetType() ? span.GetMainBarSize() : UcBarSize(kGradeSD400, kProvisionalDiameter);
}

SpanProfiles GetProfiles(const RbGirderSpanList& spans, int span)
{
    const RbGirderSpan* found = spans.GetSpan(span);
    if (!found)
        return {};
    const double start = spans.GetSpanStart(span);
    // A flat girder stores 0 on both faces; the depth enters only here, as the base of the bottom.
    return {GetProfile(found->top.levels, start, 0),
            GetProfile(found->bottom.levels, start, -found->GetDepth())};
}

LevelExtremes GetLevelExtremes(const RbGirderSpanList& spans)
{
    // Left empty rather than started at 0, since a girder lying wholly at -300 would otherwise
    // report a top of 0. Zero is the answer only when there are no points.
    std::optional<double> top;
    std::optional<double> bottom;
    for (int i = 0; i < spans.GetCount(); ++i) {
        const SpanProfiles profiles = GetProfiles(spans, i);
        for (const UcPoint& p : profiles.top)
            top = std::max(top.value_or(p.z), p.z);
        for (const UcPoint& p : profiles.bottom)
            bottom = std::min(bottom.value_or(p.z), p.z);
    }
    return {top.value_or(0), bottom.value_or(0)};
}

const RbGirderLevelPoint* FindStep(const RbGirderSpanList& spans, GirderFace face, double station)
{
    const GirderPlace place = spans.Locate(station);
    if (place.kind != GirderPlace::InSpan && place.kind != GirderPlace::NearFace)
        return nullptr;
    const RbGirderLevelPointArray& levels = spans[place.index].GetFace(face).levels;
    const double distance = station - spans.GetSpanStart(place.index);
    for (int i = 1; i + 1 < levels.GetCount(); ++i) {
        const RbGirderLevelPoint& step = levels[i];
        // The foot is the lower end: a step down of 200 at 2400 with run 200 has it at 2600, a
        // step up at its own position. The comparison is exact.
        const bool down = step.levelChange < 0 && step.position + step.run == distance;
        const bool up = step.levelChange > 0 && step.position == distance;
        if (down || up)
            return &step;
    }
    return nullptr;
}

bool RaiseLevels(RbGirderSpanList& spans, int span, GirderFace face, int position, int change, bool propagate)
{
    RbGirderSpan* found = spans.GetSpan(span);
    if (!found)
        return false;
    RbGirderLevelPointArray& levels = GetLevels(*found, face);
    const std::optional<int> key = FindPoint(levels, position);
    if (!key)
        return false;
    levels[*key].levelChange += change;
    // The last point holds a level, so it follows a change at any earlier point; when it is the
    // key itself, it has changed already.
    if (*key != levels.GetCount() - 1)
        levels.GetLast().levelChange += change;
    // IndexOf turns `kLastSpan` into a real index, which the loop over the later spans needs.
    if (propagate)
        ShiftLaterSpans(spans, spans.IndexOf(found), face, change);
    return true;
}

void InsertStep(RbGirderSpanList& spans, int span, GirderFace face, const RbGirderLevelPoint& step)
{
    // Apart from `kLastSpan`, the index is not checked here and must lie in the list.
    RbGirderSpan& found = spans[span == kLastSpan ? spans.GetCount() - 1 : span];
    GetLevels(found, face).Insert(step);
    ShiftLaterSpans(spans, spans.IndexOf(&found), face, step.levelChange);
}

bool RemoveStep(RbGirderSpanList& spans, int span, GirderFace face, int position)
{
    RbGirderSpan* found = spans.GetSpan(span);
    if (!found)
        return false;
    RbGirderLevelPointArray& levels = GetLevels(*found, face);
    for (int i = 1; i + 1 < levels.GetCount(); ++i) {
        if (levels[i].position == position) {
            // With levels 0, a step of -200 and an end at -200, removing the step brings the end
            // back to 0. As the later spans stay, the difference now falls at the support.
            levels.GetLast().levelChange -= levels[i].levelChange;
            levels.RemoveAt(i);
            return true;
        }
    }
    return false;
}

void ClearLevels(RbGirderSpanList& spans, GirderFace face)
{
    for (RbGirderSpan& span : spans) {
        if (face != GirderFace::Bottom)
            span.top.levels.Reset(std::nullopt, 0);
        if (face != GirderFace::Top)
            span.bottom.levels.Reset(std::nullopt, 0);
        span.levelStart = span.levelEnd = 0;
    }
}

bool ComputeStepBars(const RbGirderSpanList& spans, RbGirderStepInput& input, int fck)
{
    // Cleared first, so that a failed call leaves zeros and no lengths from an earlier input.
    input.topBarLength = input.bottomBarLength = input.topExtension = input.bottomExtension = 0;
    int index = input.span.value_or(-1);
    if (!input.span) {
        const GirderPlace place = spans.Locate(input.position);
        index = place.kind == GirderPlace::InSpan ? place.index : -1;
    }
    const RbGirderSpan* span = index >= 0 ? spans.GetSpan(index) : nullptr;
    if (!span)
        return false;
    const UcBarSize bar = GetStepBarSize(*span);
    // The bar spans the depth and the step, less the cover on both faces. Depth 600, height -200
    // and a cover of, say, 40 give 720; for a haunch, 1.4 times that is 1008, rounded down to
    // 1000.
    const double across = span->GetDepth() + std::abs(input.height) - 2.0 * GetGirderFaceCover();
    input.topBarLength = RoundToInt(across);
    input.bottomBarLength =
        input.angle == kHaunchAngle
            ? RoundToModule(kHaunchBarFactor * across, kBarLengthModule, RoundDirection::Down)
            : input.topBarLength;
    input.topExtension = GetGirderDevLength(GirderBarKind::Top, bar, fck);
    input.bottomExtension = GetGirderDevLength(GirderBarKind::Bottom, bar, fck);
    return true;
}

bool ApplyStep(RbGirderSpanList& spans, RbGirderStepInput input, int fck)
{
    // The position must be positive whether it is a station or a distance within the span.
    if (input.position <= 0 || input.side == 0)
        return false;
    if (!input.span) {
        const GirderPlace place = spans.Locate(input.position);
        if (place.kind != GirderPlace::InSpan)
            return false;
        input.span = place.index;
        // From here on the position counts from the span's start. The span is set along with it,
        // so ComputeStepBars does not take the position for a station.
        input.position = RoundToInt(input.position - spans.GetSpanStart(place.index));
    }
    RbGirderSpan* span = spans.GetSpan(*input.span);
    if (!span)
        return false;
    const int spanIndex = spans.IndexOf(span);
    const int offset = RoundToInt(input.offset != 0 ? input.offset : span->GetDepth());
    if (input.compute)
        ComputeStepBars(spans, input, fck);
    // The sign of height times side tells whether the girder goes up or down along its length.
    // Going down, the bottom steps first: position 3000, offset 600, height -200 and side 1 put it
    // at 2400. Going up it would be 3600. With a positive offset the girder is thus deeper between
    // the two steps, not shallower.
    const int bottomAt = input.height * input.side > 0 ? input.position + offset : input.position - offset;
    // A step of either face outside its span would stand beyond the profile's end point.
    const auto inSpan = [&](int position) { return position > 0 && position < span->GetLength(); };
    if ((input.top && !inSpan(input.position)) || (input.bottom && !inSpan(bottomAt)))
        return false;

    int change = input.height;
    if (input.side < 0) {
        // The part before the step moves: raise all, and let the step bring the rest back.
        RbGirderSpan& first = spans[0];
        // ShiftLaterSpans adjusts these two values only from the second span on, so the first
        // span's are changed here.
        first.levelStart = RoundToInt(first.levelStart + input.height);
        first.levelEnd = RoundToInt(first.levelEnd + input.height);
        RaiseLevels(spans, 0, GirderFace::Top, first.top.levels.GetFirst().position, input.height, true);
        RaiseLevels(spans, 0, GirderFace::Bottom, 0, input.height, true);
        ComputeJunctionSteps(spans, fck);
        // With height 150, all spans rise by 150 and the step of -150 returns the later spans to
        // their former levels.
        change = -input.height;
    }
    if (input.top)
        InsertStep(spans, spanIndex, GirderFace::Top,
                   {input.position, 0, change, input.topBarLength, input.topExtension});
    if (input.bottom) {
        // At 45 degrees the run equals the height.
        const int run = input.angle == kHaunchAngle ? std::abs(input.height) : 0;
        InsertStep(spans, spanIndex, GirderFace::Bottom,
                   {bottomAt, run, change, input.bottomBarLength, input.bottomExtension});
    }
    ComputeJunctionSteps(spans, fck);
    return true;
}

// The step at a support is stored on the span before it, so the call for span 2 writes to span 1.
// False may also mean that a known step was kept.
bool ComputeJunctionStep(RbGirderSpanList& spans, int span, GirderFace face, int fck, bool force)
{
    const RbGirderJunctionStep unset{};
    if (span == 0 || span == kLastSpan) {
        if (RbGirderSpan* end = spans.GetSpan(span))
            end->GetFace(face).step = unset;
        return false;
    }
    RbGirderSpan* before = spans.GetSpan(span - 1);
    RbGirderSpan* after = spans.GetSpan(span);
    if (!before || !after)
        return false;
    RbGirderJunctionStep& step = before->GetFace(face).step;
    if (!force && step.Exists())
        return false;
    // Cleared before the comparison, so that an old step does not outlive faces that have since
    // become level.
    step = unset;
    const PointList left = GetProfiles(spans, span - 1).Get(face);
    const PointList right = GetProfiles(spans, span).Get(face);
    if (left.IsEmpty() || right.IsEmpty())
        return false;
    // Positive when the face drops towards the later span. A difference of exactly 10 still counts
    // as level.
    const double difference = left.GetLast().z - right.GetFirst().z;
    if (std::abs(difference) <= kLeastJunctionStep)
        return false;
    // The bar that is bent is that of the span from which the face steps away.
    const bool top = face == GirderFace::Top;
    // Top levels 0 and -150 give 150, so the bar is the left span's; bottom levels -800 and -600
    // give -200, again the left's.
    const bool fromLeft = (top && difference > 0) || (!top && difference < 0);
    const UcBarSize bar = (fromLeft ? before : after)->GetMainBarSize();
    step.state = JunctionStepState::Computed;
    step.developmentLength = GetGirderDevLength(top ? GirderBarKind::Top : GirderBarKind::Bottom, bar, fck);
    // The sign turns to read along the girder: a drop of 150 is stored as -150.
    step.levelChange = RoundToInt(-difference);
    step.hookLength = GetGirderHookLength(bar.diameter);
    // A left support length of 500 gives an extension of 400.
    step.extension = after->GetLengths().leftSupport - kSupportClearance;
    return true;
}

void ComputeJunctionSteps(RbGirderSpanList& spans, int fck)
{
    // Forced, so steps already known are overwritten as well.
    for (GirderFace face : {GirderFace::Top, GirderFace::Bottom}) {
        for (int i = 1; i < spans.GetCount(); ++i)
            ComputeJunctionStep(spans, i, face, fck, true);
        // No span follows the last one, so this call only clears a step left on it, for instance
        // from when another span came after.
        ComputeJunctionStep(spans, kLastSpan, face, fck, true);
    }
}

} // namespace kestrane

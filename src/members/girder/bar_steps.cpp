// The steps of a girder's level as the bars of one group meet them: at supports between spans of different
// levels, and inside spans.
#include "geometry/rounding.h"
#include "members/girder/girder_bars.h"
#include "members/girder/girder_levels.h"
#include "members/girder/girder_standards.h"
#include "members/girder/rb_girder.h"

#include <cmath>

namespace kestrane {

namespace {

/// Levels closer than this make no step at a support.
constexpr double kLeastSupportStep = 10;
// Side bars take this run at a support and this extension inside a span, in place of the lengths
// set on the junction or the level point.
constexpr double kSideStepRun = 1000;
constexpr int kLegModule = 10;
// A leg may exceed the crossing by this much and still count as fitting within the depth.
constexpr double kBandSlack = 0.1;
// Dividing a height by this gives the length of a 45 degree leg over it: 500 becomes about 707.1.
constexpr double kHalfDiagonal = 0.70710678118654752;

// Two decimals absorb small differences in coordinates, so that an upright step gives a `dx` of
// exactly 0 for the comparisons in `BuildSteps`.
double RoundTo2(double value)
{
    return std::round(value * 100) / 100;
}

/// The level of a profile at a station: the last point at or before it, or along a sloped step.
double GetLevelAt(const PointList& profile, double station)
{
    if (profile.IsEmpty())
        return 0;
    double level = profile.GetFirst().z;
    for (int i = 0; i + 1 < profile.GetCount(); ++i) {
        const UcPoint& a = profile[i];
        const UcPoint& b = profile[i + 1];
        if (station < a.x)
            break;
        // An upright step has equal x and is not interpolated. At its very station the flat piece
        // before it answers first, so the result is the level before the step.
        if (station <= b.x && b.x > a.x)
            return a.z + (b.z - a.z) * (station - a.x) / (b.x - a.x);
        level = b.z;
    }
    return level;
}

} // namespace

// Refills `steps` for one group, span by span: first the step at the support on the span's left,
// then those inside the span. Side bars follow the top face.
void GirderBarGenerator::BuildSteps(int group)
{
    group_ = group;
    steps.RemoveAll();
    const RbGirderSpanList& spans = girder_.spans;
    const bool side = group >= kSideBarRow;
    const GirderFace face = group >= kBottomRow3 && !side ? GirderFace::Bottom : GirderFace::Top;
    const bool top = face == GirderFace::Top;
    const int cover = GetGirderFaceCover();
    const int stepCover = GetGirderOption(GirderOption::GirderZShapeExtraCover);
    for (int i = 0; i < spans.GetCount(); ++i) {
        const SpanProfiles profiles = GetProfiles(spans, i);
        const PointList& own = profiles.Get(face);
        if (own.IsEmpty())
            continue;
        if (i > 0) {
            const SpanProfiles previous = GetProfiles(spans, i - 1);
            const PointList& before = previous.Get(face);
            if (!before.IsEmpty() && std::abs(before.GetLast().z - own.GetFirst().z) > kLeastSupportStep) {
                // The lengths at a support belong to the span before it.
                const RbGirderJunctionStep& junction = spans[i - 1].GetFace(face).step;
                GirderStep step;
                step.kind = GirderStepKind::AtSupport;
                step.station = spans.GetSpanStart(i, true);
                // Positive where the level rises along the girder: from 0 to -150 gives -150.
                step.dy = RoundTo2(own.GetFirst().z - before.GetLast().z);
                step.dx = side ? kSideStepRun : std::max(junction.developmentLength, 0);
                step.leg = side ? 0 : std::max(junction.hookLength, 0);
                step.extension = std::max(junction.extension, 0);
                step.overhang = spans.GetSpanStart(i) - spans.GetSpanStart(i, true);
                steps.Add(step);
            }
        }
        const RbGirderLevelPointArray& levels = spans[i].GetFace(face).levels;
        const PointList& opposite = profiles.Get(top ? GirderFace::Bottom : GirderFace::Top);
        // The first and last level points are the span's ends. Each inner point k owns the profile
        // points 2k - 1 and 2k, so point 1 has 1 and 2, and point 2 has 3 and 4.
        for (int k = 1; k + 1 < levels.GetCount(); ++k) {
            const RbGirderLevelPoint& point = levels[k];
            const UcPoint& a = own[2 * k - 1];
            const UcPoint& b = own[2 * k];
            const UcPoint& lower = a.z < b.z ? a : b;
            GirderStep step;
            step.kind = GirderStepKind::InSpan;
            step.dx = RoundTo2(std::abs(b.x - a.x));
            step.dy = RoundTo2(b.z - a.z);
            // The code is asked of the step itself, so its kind, `dx` and `dy` must be set before
            // this call.
            const std::optional<StepCode> code = step.GetCode(top);
            if (!code)
                continue;
            step.station = lower.x;
            // An upright step has no run of its own, so the bar's station is moved off its face by
            // the cover.
            if (step.dx == 0)
                step.station += code->text == u"TD" || code->text == u"BU" ? -cover : cover;
            const double legLength = std::max(point.barLength, 0);
            const double extension = std::max(point.extension, 0);
            if (side) {
                step.leg = 0;
                step.extension = kSideStepRun;
                steps.Add(step);
                continue;
            }
            // The leg runs from the bar's face towards the opposite one, upright or at 45 degrees.
            double barLevel = top ? GetLevelAt(own, step.station - 1) : GetLevelAt(own, step.station - 1);
            if (code->text == u"TU" || (code->text == u"BD" && step.dx == 0))
                barLevel += step.dy;
            const double oppositeLevel = GetLevelAt(opposite, step.station);
            const double height = std::abs(barLevel - oppositeLevel);
            const double crossing = step.dx == 0 ? height : height / kHalfDiagonal;
            if (crossing <= 0) {
                step.leg = legLength;
            } else if (legLength <= crossing + kBandSlack) {
                // The leg fits. It is rounded up and the room for it down, to tens: 423 becomes
                // 430, and a crossing of 707.1 leaves a reach of 700.
                step.leg = RoundToModule(legLength, kLegModule, RoundDirection::Up);
                step.reach = RoundToModule(crossing, kLegModule, RoundDirection::Down);
            } else {
                // The leg is longer than the depth allows, so it stops short of the opposite face
                // by the extra cover and the rest becomes overhang. With a crossing of 600, an
                // extra cover of 50 and a length of 900, the leg is 550 and the overhang 350.
                step.leg = step.reach = RoundToModule(crossing - stepCover, kLegModule, RoundDirection::Down);
                step.overhang = RoundToModule(legLength - step.leg, kLegModule, RoundDirection::Up);
                girder_.hasZShapeBars = 1;
            }
            // The given extension includes the step's run: 600 over a run of 200 leaves 400.
            step.extension = extension - step.dx;
            steps.Add(step);
        }
    }
}

} // namespace kestrane

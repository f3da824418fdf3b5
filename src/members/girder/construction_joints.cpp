/*
 * Places construction joints on a girder, and shares its bar runs, stirrups and span lengths out
 * among the pour segments. The joint list must stay in order of station, since a segment finds its
 * bounds by its number there. The sign of a joint's position is its direction: a run that passes a
 * forward joint by little belongs to the segment before, and one that starts a little ahead of a
 * backward joint to the segment after. `ClipRunToSegment` trims a run first at the joint that ends
 * the segment, then at the one that begins it.
 */
#include "members/girder/construction_joints.h"

#include "members/girder/girder_standards.h"
#include "members/girder/rb_girder.h"

namespace kestrane {

namespace {

/// A joint asked for on a support's face stands this far into the span beside it.
constexpr double kOffTheFace = 2;
constexpr double kFaceTolerance = 2;
/// A run this short behind a joint is left to the next pour.
constexpr double kLeastRunBehindJoint = 300;
constexpr int kWeldedCouplerMode = 1;
constexpr double kPercent = 100;

bool IsBetween(double value, double a, double b)
{
    return value > std::min(a, b) && value < std::max(a, b);
}

bool IsInSupport(const RbGirderSpanList& spans, double station)
{
    return spans.Locate(station).kind == GirderPlace::InSupport;
}

/// The bounds of a segment along the girder; 0 and the girder's end at its ends.
std::pair<double, double> GetSegmentBounds(const RbGirderSpanList& spans, int segment)
{
    // Needs a segment from 0 to the count, which both callers check first.
    const int count = spans.joints.GetCount();
    const double lower = segment == 0 ? 0.0 : spans.joints[segment - 1].GetStation();
    const double upper = segment == count ? spans.GetTotalLength() : spans.joints[segment].GetStation();
    return {lower, upper};
}

/// The run of the last segment, after the last joint.
RunClip ClipAfterLastJoint(double& p, double& q, const RbGirderJoint& joint, double h, double f, bool late)
{
    const double j = joint.GetStation();
    if (j >= q) {
        q = p;
        return RunClip::Clipped;
    }
    if (joint.position > 0) {
        // With the joint at 5000 and h 800, a run from 4000 to 5600 is emptied here, because
        // `ClipBeforeJoint` keeps it whole.
        if (q <= j + h) {
            q = p;
            return RunClip::Clipped;
        }
        // The piece before the joint would be shorter than f, so the run stays whole on one side:
        // after a forward joint when `late` is set, else before it. A backward joint swaps the
        // sides.
        if (IsBetween(j, p, q) && f != 0 && j - p < f) {
            if (late)
                return RunClip::Clipped;
            q = p;
            return RunClip::Unsplit;
        }
    }
    if (j <= p)
        return RunClip::Clipped;
    if (joint.position >= 0) {
        p = j;
        return RunClip::Clipped;
    }
    // With a backward joint at 5000 and h 800, a run from 4500 stays whole, while one from 4000 is
    // cut to start at 5000.
    if (p < j - h) {
        if (IsBetween(j, p, q) && f != 0 && q - j < f) {
            if (!late)
                return RunClip::Clipped;
            q = p;
            return RunClip::Unsplit;
        }
        p = j;
    }
    return RunClip::Clipped;
}

/// The run of a segment that ends at a joint.
RunClip ClipBeforeJoint(double& p, double& q, const RbGirderJoint& joint, double h, double f, bool late,
                        bool& moved)
{
    const double j = joint.GetStation();
    if (j <= p) {
        q = p;
        return RunClip::Clipped;
    }
    // The counterpart of `ClipAfterLastJoint` and `ClipAfterJoint`: what one side keeps whole the
    // other has to empty, or bars would be doubled or lost. Change them together.
    if (joint.position < 0) {
        if (p >= j - h) {
            q = j;
            if (h > j - p)
                q = p;
            return RunClip::Clipped;
        }
        if (IsBetween(j, p, q) && f != 0 && q - j < f) {
            if (!late)
                q = p;
            // Unsplit even where the run is kept, so that the caller does not trim it at the
            // previous joint too.
            return RunClip::Unsplit;
        }
    }
    if (q < j)
        return RunClip::Clipped;
    if (joint.position <= 0) {
        q = j;
        // Tells `ClipAfterJoint` that this is a cut piece, as only those are dropped for being
        // short.
        moved = true;
    } else if (IsBetween(j, p, q) && f != 0 && j - p < f) {
        if (late) {
            q = p;
            return RunClip::Unsplit;
        }
    } else if (q >= j + h) {
        q = j;
        moved = true;
    }
    return RunClip::Clipped;
}

/// The start of a segment that begins at a joint.
RunClip ClipAfterJoint(double& p, double& q, const RbGirderJoint& joint, double u, double f, bool late,
                       bool moved)
{
    const double w = joint.GetStation();
    if (w >= p && (joint.position >= 0 || p < w - u)) {
        if (joint.position > 0 && IsBetween(w, p, q) && f != 0 && w - p < f) {
            if (late)
                return RunClip::Clipped;
            q = p;
            return RunClip::Unsplit;
        }
        if (joint.position < 0 && IsBetween(w, p, q) && f != 0 && q - w < f) {
            if (!late)
                return RunClip::Clipped;
            q = p;
            return RunClip::Unsplit;
        }
        p = w;
        moved = true;
    }
    // With the joint at 5000 and u 200 the limit is 5300, so a cut piece that ends at 5250 is
    // dropped. A run that neither joint cut stays, however short.
    if (joint.position >= 0 && moved && q <= w + std::max(u, kLeastRunBehindJoint))
        q = p;
    return RunClip::Clipped;
}

} // namespace

std::optional<double> PlaceJoint(const RbGirderSpanList& spans, double station, std::optional<int> ignored)
{
    if (!spans.FindSpanAt(station))
        return std::nullopt;
    // An empty `ignored` equals no index, so every joint is then tested.
    for (int i = 0; i < spans.joints.GetCount(); ++i) {
        // Joints exactly the least distance apart are too near as well.
        if (i != ignored && std::abs(spans.joints[i].GetStation() - station) <= kLeastJointDistance)
            return std::nullopt;
    }
    // Where a span ends at 6000, a joint on that face goes to 5998.
    const GirderPlace place = spans.Locate(station, kFaceTolerance);
    if (place.kind == GirderPlace::NearFace)
        station = spans.GetSpanEnd(place.index) - kOffTheFace;
    else if (place.kind == GirderPlace::FarFace)
        station = spans.GetSpanEnd(place.index, true) + kOffTheFace;
    return station;
}

std::optional<int> AddJoint(RbGirderSpanList& spans, double station, int side, int fck, JointCoupler coupler)
{
    const std::optional<double> placed = PlaceJoint(spans, station);
    if (!placed)
        return std::nullopt;
    const RbGirderSpan* span = spans.FindSpanAt(*placed);
    if (!span)
        return std::nullopt;
    const UcBarSize main = span->GetMainBarSize();
    RbGirderJoint joint;
    joint.topLap = -GetGirderLapLength(GirderBarKind::Top, main, fck);
    joint.bottomLap = -GetGirderLapLength(GirderBarKind::Bottom, main, fck);
    joint.sideLap = -GetGirderLapLength(GirderBarKind::Bottom, span->GetSideBarSize(), fck);
    const bool backwards = side < 0 || (side == 0 && !spans.joints.IsEmpty());
    // Cut to whole millimetres, with the direction as the sign: 5998.7 backwards becomes -5998.
    const int magnitude = static_cast<int>(*placed);
    joint.position = backwards ? -magnitude : magnitude;

    const int mode = static_cast<int>(coupler);
    if (mode != 0) {
        // The coupler ends of the bars before the joint in the tens, and after it in the units.
        if (mode == kWeldedCouplerMode)
            joint.kind = backwards ? 23 : 32;
        else
            joint.kind = backwards ? 21 : 12;
        joint.couplerCode = RbGirderJoint::kOverlaidBothEnds * (mode / 10);
        joint.topLap = joint.bottomLap = joint.sideLap = 0;
    }
    // Goes in before the first joint further on, which keeps the list in order: 6000 among 4000
    // and 9000 gets index 1.
    const auto at = std::ranges::find_if(spans.joints,
                                         [&](const RbGirderJoint& j) { return j.GetStation() > magnitude; });
    const int index = static_cast<int>(at - spans.joints.begin());
    spans.joints.InsertAt(index, joint);
    return index;
}

bool RemoveJoint(RbGirderSpanList& spans, int index)
{
    if (!spans.joints.IsValidIndex(index))
        return false;
    // Segments `index` and `index + 1` become one, and the later joints and segments move down by
    // one number.
    spans.joints.RemoveAt(index);
    return true;
}

void RemoveAllJoints(RbGirderSpanList& spans)
{
    spans.joints.RemoveAll();
    spans.joints.SetGrowBy(1);
}

std::optional<int> FindJoint(const RbGirderSpanList& spans, double station, double tolerance)
{
    // The first joint within the tolerance, not the nearest: with joints at 4000 and 5200, station
    // 4900 and tolerance 1000 give the one at 4000.
    for (int i = 0; i < spans.joints.GetCount(); ++i) {
        if (std::abs(spans.joints[i].GetStation() - station) <= tolerance)
            return i;
    }
    return std::nullopt;
}

std::optional<double> SnapToJoint(const RbGirderSpanList& spans, double station, double tolerance)
{
    const std::optional<int> index = FindJoint(spans, station, tolerance);
    if (!index)
        return std::nullopt;
    return spans.joints[*index].GetStation();
}

ClippedRun ClipRunToSegment(const RbGirder& girder, double start, double end, GirderBarKind bars, int segment)
{
    const RbGirderSpanList& spans = girder.spans;
    const int count = spans.joints.GetCount();
    ClippedRun run{start, end, RunClip::None};
    if (count == 0 || segment < 0 || segment > count)
        return run;
    // The least split length counts only for a run with an end in a support; 0 turns the unsplit
    // cases off.
    const double f = IsInSupport(spans, start) || IsInSupport(spans, end) ? girder.cjSplitMinLength : 0;
    const bool late = girder.cjSplitLaterPour != 0;
    if (segment == count) {
        const RbGirderJoint& joint = spans.joints[count - 1];
        run.result = ClipAfterLastJoint(run.start, run.end, joint, joint.GetLap(bars), f, late);
        return run;
    }
    bool moved = false;
    const RbGirderJoint& joint = spans.joints[segment];
    run.result = ClipBeforeJoint(run.start, run.end, joint, joint.GetLap(bars), f, late, moved);
    if (run.result != RunClip::Clipped || segment == 0)
        return run;
    const RbGirderJoint& previous = spans.joints[segment - 1];
    run.result = ClipAfterJoint(run.start, run.end, previous, previous.GetLap(bars), f, late, moved);
    return run;
}

void ClipToSegment(const RbGirder& girder, const UcPoint& origin, UcPolySet& pairs, int segment)
{
    const RbGirderSpanList& spans = girder.spans;
    const int count = spans.joints.GetCount();
    if (segment < 0 || segment > count)
        return;
    auto [lower, upper] = GetSegmentBounds(spans, segment);
    const int lap = girder.cjStirrupLap;
    if (lap != kCjStirrupsAtJoint) {
        // The stirrups at a joint go with the lap that the rule names.
        const auto shift = [&](int index) {
            const RbGirderJoint& joint = spans.joints[index];
            const double length =
                joint.GetLap(lap == kCjStirrupsWithBottomLap ? GirderBarKind::Bottom : GirderBarKind::Top);
            return joint.position < 0 ? -length : length;
        };
        // The outer ends of the girder stay put. With a forward joint at 5000 and a lap of 600,
        // the segment before takes the stirrups up to 5600 and the next one starts there.
        if (segment > 0)
            lower += shift(segment - 1);
        if (segment < count)
            upper += shift(segment);
    }
    lower += origin.x;
    upper += origin.x;
    for (int i = 0; i < pairs.GetCount(); ++i) {
        PointList& points = pairs[i];
        // Runs from the back, and removes the second point of a pair first, so that the places
        // still to be visited do not shift. The first point's x decides for both.
        for (int k = points.GetCount() - 2; k >= 0; k -= 2) {
            if (points[k].x < lower || points[k].x > upper) {
                points.RemoveAt(k + 1);
                points.RemoveAt(k);
            }
        }
    }
}

double GetSpanShareInSegment(const RbGirderSpanList& spans, int span, int segment)
{
    const int count = spans.joints.GetCount();
    if (count == 0 || segment < 0 || segment > count || !spans.IsValidIndex(span))
        return kPercent;
    const auto [lower, upper] = GetSegmentBounds(spans, segment);
    const double start = spans.GetSpanStart(span);
    const double end = spans.GetSpanEnd(span);
    if (lower > end || start > upper)
        return 0;
    // A span without length would divide by zero below.
    if (end <= start)
        return kPercent;
    // A span from 1000 to 5000 in a segment that ends at 4000 has 3000 of its 4000 there, so 75.
    return (std::min(end, upper) - std::max(start, lower)) / (end - start) * kPercent;
}

} // namespace kestrane

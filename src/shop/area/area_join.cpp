// Two area drawings that continue one another drawn as one: a common strip where they overlap across the
// bars, a second layer where one is twice as dense, and side strips or lone face bars where one is wider.
#include "shop/area/area_join.h"

#include "geometry/angles.h"
#include "geometry/box_index.h"
#include "geometry/extents.h"
#include "geometry/plane.h"
#include "geometry/segments.h"
#include "shop/area/area_records.h"
#include "shop/area/shop_rect.h"

#include <algorithm>
#include <optional>

namespace kestrane {

namespace {

/// The bar directions of two joining drawings agree within this, in radians (0.1 degree).
constexpr double kJoinAngleTolerance = 0.00174532925199433;
/// The finish of one drawing meets the start of the next within this.
constexpr double kMeetTolerance = 0.1;
/// A strip between two range lines narrower than this is no strip.
constexpr double kLeastStripWidth = 10;

// The tolerance is an angle, so the sideways drift grows with length: 0.1 degree over 5000 mm is
// about 8.7 mm.
bool IsParallel(const UcPoint& a0, const UcPoint& a1, const UcPoint& b0, const UcPoint& b1)
{
    return CompareDirections(GetAngle(a0, a1), GetAngle(b0, b1), kJoinAngleTolerance) != DirectionMatch::None;
}

// Only the position along the segment counts, not the distance from it. For a segment from (0, 0)
// to (1000, 0), the point (400, 9000) is in the band and (1200, 0) is not, at a tolerance of 0.1.
bool InBand(const UcPoint& p, const UcPoint& start, const UcPoint& end, double tolerance)
{
    return IsProjectionOnSegment(p, start, end, tolerance);
}

// The foot may lie beyond `a` or `b`. The strips need this, since they carry range lines on past
// the drawing they belong to.
UcPoint Foot(const UcPoint& p, const UcPoint& a, const UcPoint& b)
{
    return ProjectPointOnLine(p, a, b);
}

/// The middles of the start corners and of the end corners.
void CentreAxis(VyShopRect& area)
{
    area.axisStart = GetMidPoint(area.startRight, area.startLeft);
    area.axisEnd = GetMidPoint(area.endRight, area.endLeft);
}

// A positive distance moves the axis to its left and a negative one to its right, as the range
// lines in `JoinRegions` show.
void OffsetAxis(VyShopRect& area, double distance)
{
    const LineSegment moved = OffsetSegment(area.axisStart, area.axisEnd, distance);
    area.axisStart = moved.start;
    area.axisEnd = moved.end;
}

// Filled by position in braces: right start, right end, left start, left end. Reordering the
// fields would swap sides or ends without any compile error.
struct StripCorners {
    UcPoint startRight;
    UcPoint endRight;
    UcPoint startLeft;
    UcPoint endLeft;
};

/// A part of one drawing beside the common strip, with both of its end settings and its axis centred;
/// with `startEdge` the axis starts on that edge.
void DrawSideStrip(VyShopRect& area, const VyShopData& source, const StripCorners& corners, int faceStart,
                   int faceEnd, const LineSegment* startEdge = nullptr)
{
    // Overwrites the object's spacing, ends, corners, axis and faces, so a caller that still needs
    // the common strip must have copied it before.
    area.spacing = source.spacing;
    area.CopyEndSettings(source, -1);
    area.CopyEndSettings(source, 1);
    area.startRight = corners.startRight;
    area.endRight = corners.endRight;
    area.startLeft = corners.startLeft;
    area.endLeft = corners.endLeft;
    CentreAxis(area);
    // Needed where the two start corners lie at different places along the bars. With corners at
    // (3000, 0) and (0, 400) the middle is (1500, 200); its foot on a start edge at x = 3000
    // brings the axis start back to (3000, 200).
    if (startEdge)
        area.axisStart = Foot(area.axisStart, startEdge->start, startEdge->end);
    area.barAtStartFace = faceStart;
    area.barAtEndFace = faceEnd;
    area.Draw(1);
}

/// A face bar on the line that a side strip shares with the common strip: only where the other has none.
int SharedFace(int otherFace)
{
    // If the neighbour already draws a bar on the shared line the answer is 0, so the bar is not
    // drawn twice; if it has none the strip draws it.
    return otherFace == 0 ? 1 : 0;
}

bool IsDrawingGroup(const UcEntGroup& group)
{
    return group.names[0] == kTagApplication && group.names[1] == area_key::kDummyGroup;
}


/// For each entity, the group of the area drawing that holds it, or -1.
std::vector<int> MapDrawingGroups(const UcEntList& list)
{
    // Built in one pass over the groups, so `LoadCandidates` can look up each entity directly
    // instead of searching the groups again.
    std::vector<int> groupOf(static_cast<std::size_t>(list.GetCount()), -1);
    const std::vector<UcEntGroup>& groups = list.GetGroups();
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (!IsDrawingGroup(groups[g]))
            continue;
        // `kLastIndex` marks a group that runs to the end of the list, so it is turned into a real
        // index before the loop.
        const int last = groups[g].last == kLastIndex ? list.GetCount() - 1 : groups[g].last;
        for (int i = std::max(groups[g].first, 0); i <= last && i < list.GetCount(); ++i)
            groupOf[static_cast<std::size_t>(i)] = static_cast<int>(g);
    }
    return groupOf;
}

/// What `JoinRegions` decides from the start corners.
enum class JoinCase {
    // Each start edge holds both corners of the other, within the tolerance.
    EqualWidths,
    // Both corners of the first lie on the second's start edge, but not both of the second's on
    // the first's.
    FirstNarrower,
    SecondNarrower,
    // The strip runs from the first's right line to the second's left line. Measured leftwards, a
    // first of 400 to 1500 and a second of 0 to 1000 share 400 to 1000; the second keeps 0 to 400
    // and the first 1000 to 1500.
    FirstRightSecondLeft,
    SecondRightFirstLeft
};

// Lets `CopyEndSettings` change one end and keep the other: a bend kept at the finish and a new
// one at the start make a U.
int MakeEndType(bool start, bool finish)
{
    if (start && finish)
        return shop_end::kU;
    if (start)
        return shop_end::kStartBent;
    return finish ? shop_end::kFinishBent : shop_end::kStraight;
}

// Equal spacings also need equal lap lengths. Unequal ones must differ by exactly
// `kJoinSpacingRatio`, in either direction, and their laps are not compared.
bool SpacingsJoin(const VyShopData& first, const VyShopData& second)
{
    if (first.spacing == second.spacing)
        return first.lapLength == second.lapLength;
    return first.spacing == kJoinSpacingRatio * second.spacing ||
           second.spacing == kJoinSpacingRatio * first.spacing;
}

/// The two drawings of a join and where their start corners lie on each other's start edge.
struct JoinSides {
    // These are references to the arguments of `JoinRegions`, so the struct must not outlive that
    // call.
    const VyShopData& F;
    const VyShopData& S;
    const AreaOutline& f;
    const AreaOutline& s;
    bool fR;
    bool fL;
    bool sR;
    bool sL;
};

/// The face bar that exactly one of the two drawings has on a range line it keeps alone.
void DrawLoneFace(VyShopRect& area, const VyShopData& own, int ownFace, int otherFace, const UcPoint& p0,
                  const UcPoint& p1)
{
    // The common strip takes the face bars of the narrower drawing. If that one has a bar here the
    // line is already served, so only a bar that the wider one has alone is drawn.
    if (ownFace != 0 && otherFace == 0)
        area.DrawFaceBar(own, p0, p1);
}

/// The parts of the wider drawing beside the common strip: `wide` and `narrow` with their outlines, and
/// whether the wide one's right and left corners lie on the narrow one's start edge.
void DrawWiderParts(VyShopRect& area, const VyShopData& wide, const AreaOutline& w, const VyShopData& narrow,
                    const AreaOutline& n, bool rightShared, bool leftShared)
{
    // With the wide drawing from 0 to 1500 leftwards and the narrow one from 500 to 1500, the left
    // line is shared and may need a lone bar, while the right side gets a strip from 0 to 500.
    if (rightShared) {
        DrawLoneFace(area, wide, wide.barAtStartFace, narrow.barAtStartFace, w.startRight, w.endRight);
    } else {
        // The inner corners are the wide drawing's own corners dropped onto the narrow one's right
        // range line, so the strip keeps the wide drawing's length along the bars.
        DrawSideStrip(area, wide,
                      {w.startRight, w.endRight, Foot(w.startRight, n.startRight, n.endRight),
                       Foot(w.endRight, n.startRight, n.endRight)},
                      wide.barAtStartFace, SharedFace(narrow.barAtStartFace));
    }
    if (leftShared) {
        DrawLoneFace(area, wide, wide.barAtEndFace, narrow.barAtEndFace, w.startLeft, w.endLeft);
    } else {
        DrawSideStrip(area, wide,
                      {Foot(w.startLeft, n.startLeft, n.endLeft), Foot(w.endLeft, n.startLeft, n.endLeft),
                       w.startLeft, w.endLeft},
                      SharedFace(narrow.barAtEndFace), wide.barAtEndFace);
    }
}

void DrawOuterParts(VyShopRect& area, const JoinSides& j, const StripCorners& common, JoinCase join)
{
    const LineSegment secondStart{j.s.startRight, j.s.startLeft};
    switch (join) {
    case JoinCase::EqualWidths: {
        const bool firstOwnsRight = j.F.barAtStartFace != 0;
        // True when exactly one of the two has the bar. It is drawn on its owner's outline and
        // with its owner's ends, so it covers that drawing's length and not the whole common
        // strip.
        if ((j.F.barAtStartFace != 0) != (j.S.barAtStartFace != 0)) {
            const AreaOutline& owner = firstOwnsRight ? j.f : j.s;
            area.DrawFaceBar(firstOwnsRight ? j.F : j.S, owner.startRight, owner.endRight);
        }
        const bool firstOwnsLeft = j.F.barAtEndFace != 0;
        if ((j.F.barAtEndFace != 0) != (j.S.barAtEndFace != 0)) {
            const AreaOutline& owner = firstOwnsLeft ? j.f : j.s;
            area.DrawFaceBar(firstOwnsLeft ? j.F : j.S, owner.startLeft, owner.endLeft);
        }
        break;
    }
    case JoinCase::FirstNarrower:
        // The second is the wide one here, so its flags are passed: they tell which of its corners
        // lie on the first's start edge.
        DrawWiderParts(area, j.S, j.s, j.F, j.f, j.sR, j.sL);
        break;
    case JoinCase::SecondNarrower:
        DrawWiderParts(area, j.F, j.f, j.S, j.s, j.fR, j.fL);
        break;
    case JoinCase::FirstRightSecondLeft:
        // The inner line comes from the common strip, which begins at the first's start and not at
        // the second's. That is why the second's start edge is passed to set the axis start.
        DrawSideStrip(area, j.S, {j.s.startRight, j.s.endRight, common.startRight, common.endRight},
                      j.S.barAtStartFace, SharedFace(j.F.barAtStartFace), &secondStart);
        DrawSideStrip(area, j.F,
                      {Foot(j.f.startRight, j.s.startLeft, j.s.endLeft),
                       Foot(j.f.endRight, j.s.startLeft, j.s.endLeft), j.f.startLeft, j.f.endLeft},
                      SharedFace(j.S.barAtEndFace), j.F.barAtEndFace);
        break;
    case JoinCase::SecondRightFirstLeft:
        // The inner corners are the first's left corner dropped onto the second's start and end
        // edges, so the strip has the second's length.
        DrawSideStrip(area, j.S,
                      {Foot(j.f.startLeft, j.s.startRight, j.s.startLeft),
                       Foot(j.f.startLeft, j.s.endRight, j.s.endLeft), j.s.startLeft, j.s.endLeft},
                      SharedFace(j.F.barAtEndFace), j.S.barAtEndFace, &secondStart);
        DrawSideStrip(area, j.F,
                      {j.f.startRight, j.f.endRight, Foot(j.f.startRight, j.s.startRight, j.s.endRight),
                       Foot(j.f.endRight, j.s.startRight, j.s.endRight)},
                      j.F.barAtStartFace, SharedFace(j.S.barAtStartFace));
        break;
    }
}

} // namespace

UcPoint AreaOutline::GetStartCentre() const
{
    return GetMidPoint(startRight, startLeft);
}

UcPoint AreaOutline::GetEndCentre() const
{
    return GetMidPoint(endRight, endLeft);
}

// Squares the corners to the axis ends, as a range line may begin or end elsewhere. With the axis
// start at (0, 0) and a right line from (-50, -300) to (1000, -300), the right start corner
// becomes (0, -300).
AreaOutline VyShopRect::GetJoinOutline() const
{
    return {.startRight = Foot(axisStart, startRight, endRight),
            .endRight = Foot(axisEnd, startRight, endRight),
            .startLeft = Foot(axisStart, startLeft, endLeft),
            .endLeft = Foot(axisEnd, startLeft, endLeft),
            .start = axisStart,
            .end = axisEnd};
}

// Gives -1 for an entity that is not in the list or lies in no area drawing; `LoadListGroup`
// refuses that value.
int FindAreaDrawingGroup(const UcEntList& list, const UcEnt& ent)
{
    const std::optional<int> index = list.IndexOf(ent);
    const std::vector<UcEntGroup>& groups = list.GetGroups();
    for (std::size_t g = 0; index && g < groups.size(); ++g) {
        if (IsDrawingGroup(groups[g]) && groups[g].Contains(*index))
            return static_cast<int>(g);
    }
    return -1;
}

// Gathers the entities of one group with their layers and loads them as a picked drawing would be.
// `outline` is written only on success, but a failed load may already have changed the object.
bool VyShopRect::LoadListGroup(const UcEntList& list, const UcEnt& tag, int group, AreaOutline& outline)
{
    if (!IsAreaTagGroup(&tag) || group < 0)
        return false;
    VyShopLineData data;
    for (const UcEnt* ent : list.GetGroupEnts(group))
        data.ents.Add(*ent, list.GetEntLayer(*ent));
    if (ReadShopBarPath(data.ents, data, false) != TagGroup::Area || !LoadGroup(&tag, &data))
        return false;
    outline = GetJoinOutline();
    return true;
}

bool VyShopRect::JoinPair(const UcEntList& list, const UcEnt& a, const UcEnt& b, double tolerance,
                          AreaJoinMode mode)
{
    AreaOutline outlineA;
    AreaOutline outlineB;
    if (!LoadListGroup(list, a, FindAreaDrawingGroup(list, a), outlineA))
        return false;
    // Saved here because loading the second drawing overwrites the object.
    const VyShopData presetA = *this;
    // The second is loaded last: the join keeps its values.
    if (!LoadListGroup(list, b, FindAreaDrawingGroup(list, b), outlineB))
        return false;
    return JoinLoaded(presetA, outlineA, *this, outlineB, tolerance, mode);
}

// The two presets are taken by value on purpose: `JoinPair` passes the object itself as `b`, and
// the join overwrites that object while it still reads from both.
bool VyShopRect::JoinLoaded(VyShopData a, const AreaOutline& outlineA, VyShopData b,
                            const AreaOutline& outlineB, double tolerance, AreaJoinMode mode)
{
    // Either drawing may be the one that ends where the other starts, so both orders are tried.
    if (!IsEndToStart(a, b, outlineA, outlineB, tolerance) &&
        !IsEndToStart(b, a, outlineB, outlineA, tolerance))
        return false;
    if (a.barSize.diameter != b.barSize.diameter) {
        if (mode == AreaJoinMode::TestSameDiameter)
            return false;
        // The smaller bar gives way: for diameters 10 and 12 both copies become 12 with the lap
        // length of the 12. The laps then agree when `SpacingsJoin` compares them, and the object
        // is given the larger bar's values for drawing.
        VyShopData& smaller = a.barSize.diameter < b.barSize.diameter ? a : b;
        const VyShopData& larger = &smaller == &a ? b : a;
        smaller.barSize = larger.barSize;
        smaller.lapLength = larger.lapLength;
        ApplyEdits(larger);
    }
    return JoinRegions(a, b, outlineA, outlineB, false, tolerance, mode != AreaJoinMode::Join);
}

// Asks four things in turn: parallel range lines, right and left lines that run on from each other
// within `tolerance`, some overlap across the bars, and ends that meet along the bars.
bool VyShopRect::IsEndToStart(const VyShopData& first, const VyShopData& second,
                              const AreaOutline& firstOutline, const AreaOutline& secondOutline,
                              double tolerance)
{
    const AreaOutline& f = firstOutline;
    const AreaOutline& s = secondOutline;
    if (!IsParallel(f.startRight, f.endRight, s.startRight, s.endRight) ||
        !IsParallel(f.startLeft, f.endLeft, s.startLeft, s.endLeft))
        return false;
    if (GetDistanceToLine(f.startRight, s.startRight, s.endRight) > tolerance ||
        GetDistanceToLine(f.startLeft, s.startLeft, s.endLeft) > tolerance)
        return false;
    // One corner on the other's start edge is enough, and both directions are tested because a
    // narrow drawing may lie wholly within a wide one.
    const bool overlap = InBand(f.startRight, s.startRight, s.startLeft, tolerance) ||
                         InBand(f.startLeft, s.startRight, s.startLeft, tolerance) ||
                         InBand(s.startRight, f.startRight, f.startLeft, tolerance) ||
                         InBand(s.startLeft, f.startRight, f.startLeft, tolerance);
    if (!overlap)
        return false;

    UcPoint endRight = f.endRight;
    UcPoint endLeft = f.endLeft;
    UcPoint startRight = s.startRight;
    UcPoint startLeft = s.startLeft;
    // The first's finish is moved forward and the second's start backward by their projections. A
    // first from 0 to 5000 and a second from 5200 to 9000 do not meet, but with projections of 300
    // they reach 5300 and 4900 and do.
    if (first.projectOn) {
        const double angle = GetAngle(f.start, f.end);
        endRight = GetPolarPoint(endRight, angle, first.projectEnd);
        endLeft = GetPolarPoint(endLeft, angle, first.projectEnd);
    }
    if (second.projectOn) {
        const double angle = GetAngle(s.end, s.start);
        startRight = GetPolarPoint(startRight, angle, second.projectStart);
        startLeft = GetPolarPoint(startLeft, angle, second.projectStart);
    }
    // Both must hold: the first's finish within the second's length, and the second's start within
    // the first's. The lengths themselves are taken without projections.
    return InBand(endRight, s.startRight, s.endRight, kMeetTolerance) &&
           InBand(endLeft, s.startLeft, s.endLeft, kMeetTolerance) &&
           InBand(startRight, f.startRight, f.endRight, kMeetTolerance) &&
           InBand(startLeft, f.startLeft, f.endLeft, kMeetTolerance);
}

void VyShopRect::CopyEndSettings(const VyShopData& source, int side)
{
    // The object's own bends are read before anything changes, so the end that is not copied keeps
    // its bend.
    bool startBend = HasStartBend();
    bool finishBend = HasEndBend();
    if (side < 0) {
        projectStart = source.projectStart;
        bendLenStart = source.bendLenStart;
        coverAtStart = source.coverAtStart;
        coverStart = source.coverStart;
        startBend = source.endType == shop_end::kStartBent || source.endType == shop_end::kU;
    } else {
        projectEnd = source.projectEnd;
        bendLenEnd = source.bendLenEnd;
        coverAtEnd = source.coverAtEnd;
        coverEnd = source.coverEnd;
        finishBend = source.endType == shop_end::kFinishBent || source.endType == shop_end::kU;
    }
    // One switch serves both ends, so the source copied last decides it for the whole object.
    projectOn = source.projectOn;
    endType = MakeEndType(startBend, finishBend);
}

void VyShopRect::DrawFaceBar(const VyShopData& source, const UcPoint& p0, const UcPoint& p1)
{
    // All corners fall on the axis, giving a strip without width. The object is left that way, so
    // a later draw has to set its own corners, as `DrawSideStrip` does.
    axisStart = startRight = startLeft = p0;
    axisEnd = endRight = endLeft = p1;
    CopyEndSettings(source, -1);
    CopyEndSettings(source, 1);
    barAtStartFace = barAtEndFace = 1;
    Draw(1);
}

// Draws the common strip, then a second row if the spacings differ, then the outer parts, all into
// `bars.maker`. A test draws nothing, but it does change the object's corners and axis.
bool VyShopRect::JoinRegions(const VyShopData& first, const VyShopData& second,
                             const AreaOutline& firstOutline, const AreaOutline& secondOutline, bool swapped,
                             double tolerance, bool test)
{
    const VyShopData& F = first;
    const VyShopData& S = second;
    const AreaOutline& f = firstOutline;
    const AreaOutline& s = secondOutline;
    if (!SpacingsJoin(F, S))
        return false;
    startRight = s.startRight;
    endRight = s.endRight;
    startLeft = s.startLeft;
    endLeft = s.endLeft;
    axisStart = s.start;
    axisEnd = s.end;

    const bool fR = InBand(f.startRight, s.startRight, s.startLeft, tolerance);
    const bool fL = InBand(f.startLeft, s.startRight, s.startLeft, tolerance);
    const bool sR = InBand(s.startRight, f.startRight, f.startLeft, tolerance);
    const bool sL = InBand(s.startLeft, f.startRight, f.startLeft, tolerance);
    if (!fR && !fL && !sR && !sL)
        return false;
    // If the first's start lies between the second's start and the first's end, the second comes
    // earlier. For a first from 5000 to 9000 and a second from 0 to 5000, the foot is at 0 and the
    // roles swap. `swapped` limits this to one exchange; two drawings with the same start would
    // otherwise swap for ever.
    if (!swapped) {
        // The drawing that starts first along the bars comes first.
        const UcPoint p = Foot(s.GetStartCentre(), f.GetStartCentre(), f.GetEndCentre());
        if (InBand(f.GetStartCentre(), p, f.GetEndCentre(), kMeetTolerance))
            return JoinRegions(S, F, s, f, true, tolerance, test);
    }

    std::optional<JoinCase> chosen;
    // The order of these tests matters: equal widths also satisfy every condition below, so they
    // have to be caught first.
    if (fR && fL && sR && sL)
        chosen = JoinCase::EqualWidths;
    else if (fR && fL)
        chosen = JoinCase::FirstNarrower;
    else if (sR && sL)
        chosen = JoinCase::SecondNarrower;
    else if (fR && sL)
        chosen = JoinCase::FirstRightSecondLeft;
    else if (sR && fL)
        chosen = JoinCase::SecondRightFirstLeft;
    // A lone corner on the other's edge, such as only `fR`, fits no case and the pair is refused.
    if (!chosen)
        return false;
    const JoinCase join = *chosen;
    const bool crossing = join == JoinCase::FirstRightSecondLeft || join == JoinCase::SecondRightFirstLeft;
    // For the other cases the answer is known by now. Crossing ones still have to show that their
    // common strip is wide enough.
    if (test && !crossing)
        return true;

    // The common strip, from the first's start to the second's end.
    if (!test) {
        bars.maker.SetScale(drawScale);
        if (F.spacing > S.spacing)
            spacing = F.spacing;
        CopyEndSettings(F, -1);
    }
    // The axis start moves from the second's start edge to the first's, so the strip covers both.
    // With the second's start at (5000, 0) and the first's edge at x = 0 it becomes (0, 0).
    axisStart = Foot(axisStart, f.startRight, f.startLeft);
    switch (join) {
    case JoinCase::EqualWidths: {
        // The farther of the two range lines wins on each side, so lines at 498 and 500 from the
        // axis give 500.
        const double left = std::max(GetDistanceToLine(f.startLeft, axisStart, axisEnd),
                                     GetDistanceToLine(s.startLeft, axisStart, axisEnd));
        const double right = std::max(GetDistanceToLine(f.startRight, axisStart, axisEnd),
                                      GetDistanceToLine(s.startRight, axisStart, axisEnd));
        const LineSegment leftLine = OffsetSegment(axisStart, axisEnd, left);
        const LineSegment rightLine = OffsetSegment(axisStart, axisEnd, -right);
        startLeft = leftLine.start;
        endLeft = leftLine.end;
        startRight = rightLine.start;
        endRight = rightLine.end;
        // A face bar that only one of the two has is drawn alone on its own range line.
        barAtStartFace = F.barAtStartFace != 0 && S.barAtStartFace != 0 ? 1 : 0;
        barAtEndFace = F.barAtEndFace != 0 && S.barAtEndFace != 0 ? 1 : 0;
        break;
    }
    case JoinCase::FirstNarrower: {
        startLeft = Foot(startLeft, f.startLeft, f.endLeft);
        endLeft = Foot(endLeft, f.startLeft, f.endLeft);
        startRight = Foot(startRight, f.startRight, f.endRight);
        endRight = Foot(endRight, f.startRight, f.endRight);
        const UcPoint startMiddle = GetMidPoint(startRight, startLeft);
        const UcPoint endMiddle = GetMidPoint(endRight, endLeft);
        // The second's axis need not lie in the middle of the narrower strip, so both ends are
        // moved onto its centre line.
        axisStart = Foot(axisStart, startMiddle, endMiddle);
        axisEnd = Foot(axisEnd, startMiddle, endMiddle);
        barAtStartFace = F.barAtStartFace;
        barAtEndFace = F.barAtEndFace;
        break;
    }
    case JoinCase::SecondNarrower:
        // The corners set at the top of the method are already the second's, so only the face bars
        // are chosen here.
        barAtStartFace = S.barAtStartFace;
        barAtEndFace = S.barAtEndFace;
        break;
    case JoinCase::FirstRightSecondLeft:
    case JoinCase::SecondRightFirstLeft: {
        const bool firstRight = join == JoinCase::FirstRightSecondLeft;
        const AreaOutline& right = firstRight ? f : s;
        const AreaOutline& left = firstRight ? s : f;
        startRight = Foot(axisStart, right.startRight, right.endRight);
        endRight = Foot(axisEnd, right.startRight, right.endRight);
        startLeft = Foot(axisStart, left.startLeft, left.endLeft);
        endLeft = Foot(axisEnd, left.startLeft, left.endLeft);
        // Checked before the test returns, so that a pair found by the search is not refused for
        // its width when it is joined.
        if (GetDistance(startRight, startLeft) < kLeastStripWidth)
            return false;
        if (test)
            return true;
        CentreAxis(*this);
        barAtStartFace = (firstRight ? F : S).barAtStartFace;
        barAtEndFace = (firstRight ? S : F).barAtEndFace;
        break;
    }
    }
    Draw(1);
    // The draws that follow reuse the object's corners, so the strip is copied for
    // `DrawOuterParts`.
    const StripCorners common{startRight, endRight, startLeft, endLeft};

    // The denser drawing gets a second row at the larger spacing, one text height beside the first.
    const double h = bars.maker.GetTextHeight();
    // Here the second is the denser one. With spacings 200 and 100, the common row at 200 runs
    // through both and another row at 200 over the second alone makes up its 100. So the axis
    // start goes back to the second's start, with the second's start settings.
    if (F.spacing > S.spacing) {
        axisStart = join == JoinCase::FirstRightSecondLeft ? Foot(s.GetStartCentre(), axisStart, axisEnd)
                                                           : Foot(axisStart, s.startRight, s.startLeft);
        CopyEndSettings(S, -1);
        OffsetAxis(*this, -h);
        Draw(1);
    } else if (S.spacing > F.spacing) {
        spacing = S.spacing;
        axisEnd = join == JoinCase::SecondRightFirstLeft ? Foot(f.GetEndCentre(), axisStart, axisEnd)
                                                         : Foot(axisEnd, f.endRight, f.endLeft);
        CopyEndSettings(F, 1);
        OffsetAxis(*this, -h);
        Draw(1);
    }

    // Last, since these parts overwrite the spacing, ends and corners that the rows above still
    // use.
    DrawOuterParts(*this, {F, S, f, s, fR, fL, sR, sL}, common, join);
    return true;
}

namespace {

/// A drawing of the list, loaded once for the search of pairs.
struct JoinCandidate {
    const UcEnt* tag = nullptr;
    int group = 0;
    VyShopData preset;
    AreaOutline outline;
};

std::vector<JoinCandidate> LoadCandidates(const UcEntList& list, int first)
{
    const std::vector<int> groupOf = MapDrawingGroups(list);
    std::vector<JoinCandidate> candidates;
    for (int i = std::max(first, 0); i < list.GetCount(); ++i) {
        const UcEnt& ent = list[i];
        const int group = groupOf[static_cast<std::size_t>(i)];
        if (ent.kind != EntKind::Insert || group < 0 || !IsAreaTagGroup(&ent))
            continue;
        // A new object for each tag keeps values of one drawing, or of a failed load, out of the
        // next. Drawings that cannot be loaded are left out, so a candidate's index is not its
        // place in the list.
        VyShopRect area;
        JoinCandidate candidate{.tag = &ent, .group = group};
        if (area.LoadListGroup(list, ent, group, candidate.outline)) {
            candidate.preset = area;
            candidates.push_back(std::move(candidate));
        }
    }
    return candidates;
}

/// Where a drawing could meet another: its corners, reaching as far as its projections and the tolerance.
Extents GetReach(const JoinCandidate& candidate, double tolerance)
{
    const AreaOutline& o = candidate.outline;
    Extents box;
    for (const UcPoint& corner : {o.startRight, o.endRight, o.startLeft, o.endLeft})
        UpdateExtents(box, corner);
    const VyShopData& p = candidate.preset;
    // A negative projection counts as 0, so it cannot shrink the box. A tolerance of 50 and a
    // largest projection of 300 give a reach of 350.1, added on all sides because bars may run in
    // any direction.
    const double reach =
        tolerance + kMeetTolerance + (p.projectOn ? std::max({p.projectStart, p.projectEnd, 0}) : 0);
    box.min = box.min - UcPoint(reach, reach, 0);
    box.max = box.max + UcPoint(reach, reach, 0);
    return box;
}

/// For each drawing in order, the first later one that joins it, each drawing in one pair at most. Only
/// drawings whose reaches meet are tried.
std::vector<std::pair<int, int>> FindJoinablePairs(const std::vector<JoinCandidate>& candidates,
                                                   double tolerance, bool sameDiameter)
{
    std::vector<Extents> boxes;
    boxes.reserve(candidates.size());
    for (const JoinCandidate& candidate : candidates)
        boxes.push_back(GetReach(candidate, tolerance));
    const BoxIndex index(boxes);
    const AreaJoinMode mode = sameDiameter ? AreaJoinMode::TestSameDiameter : AreaJoinMode::Test;
    std::vector<bool> paired(candidates.size(), false);
    std::vector<std::pair<int, int>> pairs;
    // One object serves all tests: it needs no loaded drawing, as a test decides from the presets
    // and outlines passed to it.
    VyShopRect scratch;
    for (std::size_t a = 0; a < candidates.size(); ++a) {
        if (paired[a])
            continue;
        std::vector<int> near = index.FindOverlapping(boxes[a]);
        // Sorted so that the choice follows the order of the candidates and not the order in which
        // the index finds them.
        std::ranges::sort(near);
        for (const int b : near) {
            const auto other = static_cast<std::size_t>(b);
            if (other == a || paired[other])
                continue;
            const JoinCandidate& first = candidates[a];
            const JoinCandidate& second = candidates[other];
            if (scratch.JoinLoaded(first.preset, first.outline, second.preset, second.outline, tolerance,
                                   mode)) {
                // Both are spent now. Of three drawings in a row, A and B are joined and C waits
                // for another call.
                paired[a] = paired[other] = true;
                pairs.emplace_back(static_cast<int>(a), b);
                break;
            }
        }
    }
    return pairs;
}

} // namespace

// All pairs are found before any is drawn, so new drawings do not take part in the same search.
// The result counts the pairs joined, not the drawings replaced.
int JoinAreaGroups(UcEntList& list, int first, double tolerance, bool sameDiameter)
{
    const std::vector<JoinCandidate> candidates = LoadCandidates(list, first);
    const std::vector<std::pair<int, int>> pairs = FindJoinablePairs(candidates, tolerance, sameDiameter);
    std::vector<int> joinedGroups;
    int joined = 0;
    for (const auto& [a, b] : pairs) {
        const JoinCandidate& first = candidates[static_cast<std::size_t>(a)];
        const JoinCandidate& second = candidates[static_cast<std::size_t>(b)];
        VyShopRect area;
        // The second loaded last, as the search tried them.
        AreaOutline outlineA;
        AreaOutline outlineB;
        // Loaded again because the join draws with the object's own values, and the search kept
        // only presets and outlines.
        if (!area.LoadListGroup(list, *first.tag, first.group, outlineA))
            continue;
        const VyShopData presetA = area;
        if (!area.LoadListGroup(list, *second.tag, second.group, outlineB) ||
            !area.JoinLoaded(presetA, outlineA, area, outlineB, tolerance, AreaJoinMode::Join))
            continue;
        // Noted only, and removed after the loop: the candidates refer to groups by index, which a
        // removal here could shift. A pair that fails above is not noted, so its drawings stay.
        joinedGroups.push_back(first.group);
        joinedGroups.push_back(second.group);
        list.Append(area.bars.maker);
        ++joined;
    }
    // `std::unique` drops only equal neighbours, so the sort has to come first.
    std::ranges::sort(joinedGroups, std::greater<>());
    joinedGroups.erase(std::unique(joinedGroups.begin(), joinedGroups.end()), joinedGroups.end());
    list.RemoveGroups(joinedGroups);
    // The tags of the drawings that were joined went with them; their blocks would be sent all the same.
    if (joined > 0)
        list.RemoveUnusedBlockDefs();
    return joined;
}

} // namespace kestrane

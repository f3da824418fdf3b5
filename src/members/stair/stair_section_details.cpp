// The measurements of a stair's generated sections: the flight's soffit frame, the landing widths beyond
// it, and each bar's end lengths, neck anchor and whole length.

#include "base/number_format.h"
#include "geometry/angles.h"
#include "geometry/extents.h"
#include "geometry/rounding.h"
#include "members/stair/rb_stair.h"
#include "members/stair/stair_soffit.h"

namespace kestrane {

namespace {

namespace kind = stair_bar_kind;

// Takes measurements from the generated bar groups without changing them. `GetSectionFrame`
// reduces a flight's concrete runs to four points, from which the soffit length and the landing
// widths follow. For a bar, its kind decides which end can be anchored and the wall's setting
// decides whether a neck anchor is there; `GetNeckAnchorSide` joins the two, and the whole length
// builds on its answer. Where no frame can be found, the lengths taken from it are 0.
constexpr double kSameDirection = 0.1 * kDegree;
/// Walls from this position on never take a neck anchor.
constexpr int kLastAnchoredWall = 4;

bool IsStartAnchored(int barKind)
{
    return barKind == kind::kStartHooked || barKind == kind::kLandingStart || barKind == kind::kFlightLower;
}

bool IsEndAnchored(int barKind)
{
    return barKind == kind::kEndHooked || barKind == kind::kLandingEnd || barKind == kind::kFlightMain ||
           barKind == kind::kFlightEnd;
}

bool HasNeckAnchor(const std::array<int, RbStair::kWallCount>& anchors, int wall)
{
    // The position is tested before the array is read, so a part without a wall, whose position is
    // negative, has no anchor.
    return wall >= 0 && wall <= kLastAnchoredWall && anchors[wall] != 0;
}

} // namespace

int RbStair::GetBarLength(const StairBar& bar)
{
    int length = 0;
    // Each edge is rounded before it is added, so the total agrees with the whole edge lengths and
    // may differ from the rounded true length. A bar of no points or one point gives 0.
    for (int i = 0; i + 1 < bar.points.GetCount(); ++i)
        length += GetRoundedDistance(bar.points[i], bar.points[i + 1]);
    return length;
}

// Position is not compared: the edges must agree in turn in rounded length and in direction within
// 0.1 degree, so a shifted copy matches and one turned by 90 degrees does not.
bool RbStair::IsSameShape(const StairBar& a, const StairBar& b)
{
    if (a.points.GetCount() != b.points.GetCount())
        return false;
    for (int i = 0; i + 1 < a.points.GetCount(); ++i) {
        if (GetRoundedDistance(a.points[i], a.points[i + 1]) !=
            GetRoundedDistance(b.points[i], b.points[i + 1]))
            return false;
        if (CompareDirections(GetAngle(a.points[i], a.points[i + 1]), GetAngle(b.points[i], b.points[i + 1]),
                              kSameDirection) != DirectionMatch::Same)
            return false;
    }
    return true;
}

std::optional<std::array<UcPoint, 4>> RbStair::GetSectionFrame(int section, bool onTop) const
{
    const StairBarGroupList& list = barGroups[0][section];
    if (list.IsEmpty() || list[0].bars.GetCount() < 4)
        return std::nullopt;
    // The first group holds the concrete's lines rather than bars: the first two are its upper and
    // lower run.
    const PointList& upper = list[0].bars[0].points;
    const PointList& lower = list[0].bars[1].points;
    const double t = GetSlabThickness();
    const std::optional<FlightSoffit> soffit = FindFlightSoffit(upper, lower, t);
    if (!soffit)
        return std::nullopt;
    const Extents box = GetExtents(lower);
    if (!onTop)
        return std::array{UcPoint(box.min.x, soffit->start.y), soffit->start, soffit->end,
                          UcPoint(box.max.x, soffit->end.y)};
    // Through the origin instead: the soffit moved up to the first riser's foot.
    const UcPoint origin;
    const UcPoint shift(origin.x - soffit->start.x, origin.y - soffit->start.y);
    const UcPoint end(soffit->end.x + shift.x, soffit->end.y + shift.y);
    // With a lower run from x -1200 to 3900 and a soffit from (200, -150) to (2700, 1350), the
    // shift is (-200, 150) and the result (-1200, 0), (0, 0), (2500, 1500), (3900, 1500). The
    // outer x values are not shifted.
    return std::array{UcPoint(box.min.x, origin.y), origin, end, UcPoint(box.max.x, end.y)};
}

int RbStair::GetFlightSoffitLength(bool secondFlight) const
{
    const std::optional<std::array<UcPoint, 4>> frame = GetSectionFrame(secondFlight ? 2 : 0, false);
    return frame ? GetRoundedDistance((*frame)[1], (*frame)[2]) : 0;
}

std::pair<int, int> RbStair::GetLandingWidths(bool byFirstFlight) const
{
    const auto f0 = GetSectionFrame(0, false);
    const auto f2 = GetSectionFrame(2, false);
    const auto beyond = [](const std::optional<std::array<UcPoint, 4>>& f) {
        return f ? RoundToInt((*f)[3].x - (*f)[2].x) : 0;
    };
    const auto before = [](const std::optional<std::array<UcPoint, 4>>& f) {
        return f ? RoundToInt((*f)[1].x - (*f)[0].x) : 0;
    };
    // Pairs the width beyond the chosen flight's end with the width before the other flight's
    // start. A flight without a frame gives 0 for its own width only.
    return byFirstFlight ? std::pair{beyond(f0), before(f2)} : std::pair{beyond(f2), before(f0)};
}

int RbStair::GetNeckAnchorSide(int barKind, int startWall, int endWall) const
{
    if (IsStartAnchored(barKind))
        return HasNeckAnchor(wallEndAnchor, startWall) ? -1 : 0;
    if (IsEndAnchored(barKind))
        return HasNeckAnchor(wallEndAnchor, endWall) ? 1 : 0;
    return 0;
}

std::pair<int, int> RbStair::GetBarEndLengths(const StairBar& bar) const
{
    int l1 = bar.lengthL1;
    int r1 = bar.lengthR1;
    const PointList& p = bar.points;
    const int n = p.GetCount();
    const bool cranked = bar.barKind == kind::kCranked || bar.barKind == kind::kCrankedSwapped;
    // Only a crank whose middle edge is exactly upright is measured along x: (0, 0), (500, 0),
    // (500, 120), (900, 120) gives 500 and 400.
    if (cranked && n == 4 && p[1].x == p[2].x) {
        if (l1 == kLengthFromPolyline)
            l1 = RoundToInt(p[1].x - p[0].x);
        if (r1 == kLengthFromPolyline)
            r1 = RoundToInt(p[3].x - p[2].x);
    }
    // The hook is the drop from the bend to the free end: (0, -150), (0, 0), (1000, 0) gives 150.
    // A stored length is kept, and one that nothing here measures goes back to the caller still
    // marked `kLengthFromPolyline`.
    if (IsStartAnchored(bar.barKind) && n >= 3 && l1 == kLengthFromPolyline)
        l1 = RoundToInt(p[1].y - p[0].y);
    const bool endHooked = IsEndAnchored(bar.barKind) || bar.barKind == kind::kFlightLapEnd;
    if (endHooked && n >= 3 && r1 == kLengthFromPolyline)
        r1 = RoundToInt(p[n - 2].y - p[n - 1].y);
    return {l1, r1};
}

QString RbStair::FormatBarTotalLength(const StairBar& bar, int section, bool top) const
{
    int length = GetBarLength(bar);
    const QoStair* stair = GetTypedMembers().IsEmpty() ? nullptr : GetMember(0);
    if (stair) {
        const PartWallPositions walls = GetPartWallPositions(*stair, static_cast<StairPart>(section));
        const int side = GetNeckAnchorSide(bar.barKind, walls.start, walls.end);
        // A side other than 0 already proves that the wall position at that end is not negative,
        // so it needs no further test.
        if (side != 0)
            length += GetWallNeckAnchorLength(side < 0 ? walls.start : walls.end, top);
    }
    return FormatThousands(length);
}

} // namespace kestrane

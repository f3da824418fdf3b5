// The outlines with which elevations and 3D views show the pieces of a girder's bar.
#include "drafting/bar_outline.h"
#include "drafting/multi_rebar.h"
#include "geometry/bar_hooks.h"
#include "geometry/bar_shaping.h"
#include "geometry/bar_symbols.h"
#include "geometry/curve.h"
#include "geometry/poly_set.h"

namespace kestrane {
namespace {

/// A flatter leg is a slope, and is drawn as it is.
constexpr double kFlattestHook = 95 * kDegree;
constexpr double kMemberEndTolerance = 1;

// For `AddEndSymbols`.
constexpr int kCouplerAtStart = 30;
// The codes of the two ends add up: 33 marks both.
constexpr int kCouplerAtEnd = 3;
constexpr int kSmallCouplerAtStart = -1;
// Must stay the same digit as `kThread` in the hook codes.
constexpr int kThreadDigit = 2;

bool IsAtMemberEnd(const UcShopRebar& piece, const BodyLayout& layout)
{
    return std::ranges::any_of(layout.memberEnds, [&](double station) {
        // Stations count along the girder and pieces along the run. With the run starting at 7000,
        // a member end at 12000 matches a piece that begins or ends less than 1 from 5000. Without
        // member ends nothing matches.
        const double at = station - layout.startStation;
        return std::min(std::abs(piece.GetStart() - at), std::abs(piece.GetEnd() - at)) < kMemberEndTolerance;
    });
}

/// The piece with its legs as the layout draws them.
PointList GetBentOutline(const UcShopRebarDB& run, const UcShopRebar& piece, const BodyLayout& layout)
{
    const int shape = GetBaseShapeOrSelf(piece.shapeCode);
    const bool isZ = shape == kShapeAngledZ || shape == kShapeZ;
    const bool twoAtStart = piece.startBends.GetCount() == 2;
    const bool twoAtEnd = piece.endBends.GetCount() == 2;
    if (piece.IsStanding() || (!isZ && (twoAtStart || twoAtEnd)))
        return piece.GetPolyline(&run, layout.runStart, layout.runEnd);

    // Four points: the start leg's tip, the two ends of the straight part and the end leg's tip.
    // Where there is no leg the two points coincide, which the tests below rely on.
    PointList points = piece.GetFirstLegsPolyline(&run, layout.runStart, layout.runEnd);
    const double runAngle = GetAngle(layout.runStart, layout.runEnd);
    // At a member's end the leg of an angled L is bent in plan, so it is drawn straight on along
    // the run.
    if (shape == kShapeAngledL && IsAtMemberEnd(piece, layout)) {
        points[3] = GetPolarPoint(points[2], runAngle, piece.GetEndBendLength());
        return points;
    }
    const bool slope = (twoAtStart && std::abs(piece.GetStartBendAngle()) > kFlattestHook) ||
                       (twoAtEnd && std::abs(piece.GetEndBendAngle()) > kFlattestHook);
    if (layout.legLength != 0 && !slope) {
        const LegAngle legAngle = layout.onOwnLine ? LegAngle::Diagonal : LegAngle::Right;
        if (points[0] != points[1])
            BendEndLeg(points, CurveEnd::Start, layout.legLength, legAngle);
        if (points[2] != points[3])
            BendEndLeg(points, CurveEnd::End, layout.legLength, legAngle);
    }
    // The second leg of a Z runs on along the girder, in place of the doubled point at the other end.
    if (twoAtStart && piece.endBends.IsEmpty())
        return {GetPolarPoint(points[0], runAngle, -piece.GetSecondStartBendLength()), points[0], points[1],
                points[2]};
    if (twoAtEnd && piece.startBends.IsEmpty())
        return {points[1], points[2], points[3],
                GetPolarPoint(points[3], runAngle, piece.GetSecondEndBendLength())};
    return points;
}

void AddCouplers(PointList& points, BodyJoints joints, bool joined, int startHook, int endHook)
{
    // In this mode a joint is marked on the later piece alone, and an end hook counts only there:
    // a joined piece with an end digit gets 33, an unjoined one nothing.
    if (joints == BodyJoints::Couplers) {
        if (joined)
            AddEndSymbols(points, kCouplerAtStart + (endHook > 0 ? kCouplerAtEnd : 0));
        return;
    }
    if (joined && joints == BodyJoints::SmallCouplers)
        AddEndSymbols(points, kSmallCouplerAtStart);
    // Threads get no symbol, so the digits 3 and 2 give 30. `BuildBodies` passes a start digit
    // only for the first piece, which is never joined, so a start is not marked twice.
    const auto hasCoupler = [](int digit) { return digit > 0 && digit != kThreadDigit; };
    if (const int code =
            (hasCoupler(startHook) ? kCouplerAtStart : 0) + (hasCoupler(endHook) ? kCouplerAtEnd : 0))
        AddEndSymbols(points, code);
}

} // namespace

int QoMultiRebar::BuildBodies(const BodyLayout& layout, UcPolySet& bodies)
{
    const double runAngle = GetAngle(layout.runStart, layout.runEnd);
    int side = 1;
    double standingOffset = 0;
    PointList previous;
    for (int i = 0; i < GetCount(); ++i, side = -side) {
        UcShopRebar& piece = *GetPiece(i);
        const UcShopRebar* before = i > 0 ? GetPiece(i - 1) : nullptr;
        PointList points = GetBentOutline(*this, piece, layout);
        if (piece.IsStanding()) {
            // The offset adds up over the run, so that each standing piece is moved on from the
            // one before.
            standingOffset += GetStandingOffset(piece, side, 0, layout.sideOffset);
            MoveAcross(points, runAngle, standingOffset);
            // Cancels the flip made by the loop, which keeps standing pieces out of the
            // alternation of sides.
            side = -side;
            previous = points;
        } else {
            // The outline of any other kind is at its levels already.
            if (!layout.onOwnLine && piece.IsElevation())
                MoveAcross(points, runAngle, piece.startLevel);
            const bool joined = before && AreJoined(*before, piece);
            // Pieces that do not join are moved aside, to alternate sides, so that their lap can
            // be seen. With lap joints `AttachEndHook` is tried first, whatever the levels, and
            // its success makes the move unnecessary.
            if (before && !joined &&
                (layout.joints != BodyJoints::Laps || !AttachEndHook(previous, points, layout.sideOffset)) &&
                (layout.onOwnLine || before->startLevel == piece.startLevel))
                MoveAcross(points, runAngle, side * layout.sideOffset);
            // Kept before the symbols are added, so that the next piece is compared with the bare
            // outline.
            previous = points;
            // Only the two outer ends pass on their digits, and only when unbent; the joints
            // between are covered by `joined`.
            AddCouplers(points, layout.joints, joined,
                        !before && piece.startBends.IsEmpty() ? piece.hookCode / 10 : 0,
                        i == GetCount() - 1 && piece.endBends.IsEmpty() ? piece.hookCode % 10 : 0);
        }
        bodies.AddPolyline(points);
        // The index counts from the start of the whole set, which may already hold other bodies.
        piece.bodies.Add(bodies.GetCount() - 1);
    }
    return bodies.GetCount();
}

} // namespace kestrane

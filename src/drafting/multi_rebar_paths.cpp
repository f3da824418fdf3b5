// Bends the pieces of a multi-bar round the corners of a path.
#include "drafting/multi_rebar.h"
#include "geometry/arcs.h"
#include "rebar/shop_shapes.h"

namespace kestrane {
namespace {

// In radians. Nearer than this to a right angle, BendAtCorner leaves the shape code alone.
constexpr double kRightBendTolerance = 0.01;

/// Between the two legs, 0 to π.
double GetInnerAngle(const UcPoint& before, const UcPoint& corner, const UcPoint& after)
{
    // The vertex angle may be measured round the outside: 270 degrees becomes 90.
    const double angle = GetVertexAngle(corner, before, after);
    return std::min(angle, kTwoPi - angle);
}

bool IsRight(double innerAngle)
{
    return CompareDirections(innerAngle, kHalfPi) != DirectionMatch::None;
}

// Replaces the position, shape and all bends, so the piece begins at 0 and nothing of its former
// hooks remains.
void Reshape(UcShopRebar& piece, int shape, double length, PieceBends startBends, PieceBends endBends)
{
    piece.PlaceFrom(0, length);
    piece.shapeCode = shape;
    piece.startBends = std::move(startBends);
    piece.endBends = std::move(endBends);
}

// The longer leg becomes the piece and the shorter its hook: legs of 800 and 3000 give a length of
// 3000 with a start bend of 800. Equal legs or an oblique corner are refused, and the piece is
// then untouched.
bool FitToL(UcShopRebar& piece, PointSpan p)
{
    const double first = GetRoundedDistance(p[0], p[1]);
    const double second = GetRoundedDistance(p[1], p[2]);
    if (first == second || !IsRight(GetInnerAngle(p[0], p[1], p[2])))
        return false;
    if (first < second)
        Reshape(piece, kShapeL, second, {{first, kHalfPi}}, {});
    else
        Reshape(piece, kShapeL, first, {}, {{second, kHalfPi}});
    piece.SetAngle(1, RoundToInt(kHalfPi / kDegree));
    return true;
}

// The middle segment becomes the piece and the outer two its bends. Only a U with two oblique
// corners is refused, without changing the piece.
bool FitToUOrZ(UcShopRebar& piece, PointSpan p)
{
    const PieceBend first{static_cast<double>(GetRoundedDistance(p[0], p[1])),
                          GetInnerAngle(p[0], p[1], p[2])};
    const PieceBend last{static_cast<double>(GetRoundedDistance(p[2], p[3])),
                         GetInnerAngle(p[1], p[2], p[3])};
    const auto reshape = [&](int shape, PieceBend start, PieceBend end) {
        Reshape(piece, shape, GetRoundedDistance(p[1], p[2]), {start}, {end});
    };
    // In a U both outer points lie on the same side of the middle segment, in a Z on opposite
    // sides.
    const bool isU = GetPointSide(p[1], p[2], p[0]) == GetPointSide(p[1], p[2], p[3]);
    const bool firstRight = IsRight(first.angle);
    const bool lastRight = IsRight(last.angle);

    if (firstRight && lastRight) {
        reshape(isU ? kShapeTwoLegs : kShapeZ, {first.length, kHalfPi},
                {last.length, isU ? -kHalfPi : kHalfPi});
        return true;
    }
    if (!firstRight && !lastRight) {
        if (!isU)
            reshape(kShapeAngledAndOpenLeg, {first.length, -first.angle}, last);
        return !isU;
    }
    // In the U the oblique leg always goes to the start, so the legs swap when the first corner is
    // the right one. The Z keeps their order and measures the oblique angle the other way round:
    // 120 degrees is stored as 240 at the end and as -240 at the start.
    if (isU && firstRight)
        reshape(kShapeRightAndAngledLeg, last, {first.length, -first.angle});
    else if (isU)
        reshape(kShapeRightAndAngledLeg, {first.length, -first.angle}, last);
    else if (firstRight)
        reshape(kShapeZWithOneAngledLeg, {first.length, -kHalfPi}, {last.length, kTwoPi - last.angle});
    else
        reshape(kShapeZWithOneAngledLeg, {first.length, first.angle - kTwoPi}, {last.length, kHalfPi});
    // The shape's angle is that of the oblique corner, in whole degrees.
    piece.SetAngle(1, RoundToInt((firstRight ? last : first).angle / kDegree));
    return true;
}

} // namespace

bool QoMultiRebar::FitSinglePiece(PointSpan points)
{
    if (points.size() == 3)
        return FitToL(*GetPiece(0), points);
    return points.size() == 4 && FitToUOrZ(*GetPiece(0), points);
}

// A lone piece on a path without arcs is first tried as a standard shape. If that fails, or with
// several pieces, each inner corner is bent in turn, in the order of the path.
void QoMultiRebar::FitToPath(PointSpan points, BulgeSpan bulges)
{
    if (GetCount() == 1 && !HasArcs(bulges) && FitSinglePiece(points))
        return;
    double distance = 0;
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        distance += GetSegmentLength(points[i - 1], points[i], GetBulgeAt(bulges, i - 1));
        // A corner that touches an arc is not bent, but its segment still counts towards the
        // distance.
        if (GetBulgeAt(bulges, i - 1) == 0 && GetBulgeAt(bulges, i) == 0)
            BendAtCorner(distance, points[i - 1], points[i], points[i + 1]);
    }
}

void QoMultiRebar::BendAtCorner(double distance, const UcPoint& before, const UcPoint& corner,
                                const UcPoint& after)
{
    const double at = distance - startPoint.x;
    std::optional<int> index = FindPieceAt(at);
    // One that ends at the corner is bent already, or need not be.
    if (!index || GetPiece(*index)->GetEnd() - at < 1)
        return;
    UcShopRebar* bent = GetPiece(*index);
    const double start = bent->GetStart();
    double beyond = bent->GetEnd() - at;

    // The bent piece takes no hooks besides: they go onto short pieces that lap with it.
    UcShopRebar* endHook = nullptr;
    // The original shrinks to the start hook, at most a lap long and not beyond the corner, and
    // the copy behind it becomes the bent piece. The reference is used after the insertion, so
    // InsertCopy must leave existing pieces where they are in memory.
    if (bent->GetBendsLength(PieceSide::Start) > 0) {
        UcShopRebar& startHook = *bent;
        bent = &InsertCopy(++*index, startHook);
        startHook.RemoveEndBends();
        startHook.PlaceFrom(start, std::min(lap, at - start));
        if (UcShopRebar* next = GetPiece(*index + 1); next && next->GetBendsLength(PieceSide::End) > 0)
            endHook = next;
    }
    // Comes after the search above, so a hook of the bent piece itself takes precedence over one
    // found on the next piece.
    if (bent->GetBendsLength(PieceSide::End) > 0)
        endHook = &InsertCopy(*index + 1, *bent);
    if (endHook) {
        // The leg now reaches to the end of the hook piece, which is cut back to the lap at that
        // same end.
        beyond = endHook->GetEnd() - at;
        endHook->RemoveStartBends();
        endHook->PlaceTo(endHook->GetEnd(), RoundToInt(std::min(lap, beyond)));
    } else {
        beyond = RoundToModule(RoundToInt(beyond), kFineModule, RoundDirection::Nearest);
    }

    const double angle = GetInnerAngle(before, corner, after);
    // Without an end hook the total length is kept, and the straight part takes up the rounding of
    // the leg: 6000 with a leg of 2010 leaves 3990 before the corner.
    bent->PlaceTo(at, endHook ? at - start : bent->length - beyond);
    bent->startBends.RemoveAll();
    bent->SetEndBend(beyond, angle);
    if (std::abs(angle - kHalfPi) >= kRightBendTolerance) {
        bent->shapeCode = kShapeAngledL;
        bent->SetAngle(1, RoundToInt(angle / kDegree));
    }
}

} // namespace kestrane

// A wall piece's rows of bars: the curves they lie on and the points at their positions.
#include "geometry/plane.h"
#include "shop/wall/vy_prefab_wall.h"

namespace kestrane {

// The faces and the two end rows that join them from the first face to the second. A row number
// not named in the cases gives the far end.
UcCurve VyWallPiece::GetRowCurve(int row, double offset) const
{
    UcCurve curve;
    switch (static_cast<PieceRow>(row)) {
    case PieceRow::Face1:
        curve = outline.first;
        break;
    case PieceRow::Face2:
        curve = outline.second;
        break;
    case PieceRow::StartEnd:
        curve = UcCurve(outline.first.start, outline.second.start);
        break;
    default:
        curve = UcCurve(outline.first.end, outline.second.end);
        break;
    }
    if (offset != 0) {
        // Opposite rows run in the same direction, so they need opposite signs to move towards or
        // away from each other by one offset. With 40, the first face is offset by 40 and the
        // second by -40.
        const bool left = row == static_cast<int>(PieceRow::Face1) || row > static_cast<int>(PieceRow::StartEnd);
        curve.Offset(left ? offset : -offset);
    }
    return curve;
}

UcArrayTemplate<double> VyWallPiece::GetRowPositions(int row) const
{
    UcArrayTemplate<double> out;
    for (const int position : barPositions[static_cast<std::size_t>(row)])
        out.Add(position);
    return out;
}

// Positions are lengths from the row's start, and they are measured along the curve after it has
// been offset.
PointList VyWallPiece::GetRowBarPoints(int row, double offset) const
{
    const UcCurve curve = GetRowCurve(row, offset);
    PointList out;
    for (const int position : barPositions[static_cast<std::size_t>(row)])
        out.Add(curve.GetPointAtLength(position));
    return out;
}

// The first match wins, so a corner shared by a face and an end row is reported as the face.
// Returns -1 when no row holds the point.
int VyWallPiece::FindRowOfPoint(const UcPoint& p, double tolerance) const
{
    for (int row = 0; row < kPieceRowCount; ++row) {
        if (GetRowCurve(row).IsPointOnCurve(p, tolerance))
            return row;
    }
    return -1;
}

// Keeps the bars of the row that lie in the band of the given part, in their stored order.
PointList VyWallPiece::GetFacePointsOn(const UcCurve& curve, int row) const
{
    PointList out;
    for (const UcPoint& p : GetRowBarPoints(row)) {
        if (curve.IsPointInBand(p, 1))
            out.Add(p);
    }
    return out;
}

// The offsets are straight distances from the part's start, also on an arc.
UcArrayTemplate<double> VyWallPiece::GetBarOffsets(const UcCurve& curve, int row) const
{
    UcArrayTemplate<double> out;
    for (const UcPoint& p : GetFacePointsOn(curve, row))
        out.Add(GetDistance(curve.start, p));
    return out;
}

UcCurve VyWallPiece::GetFacePart(int row, const UcPoint& a, const UcPoint& b) const
{
    UcCurve curve = GetRowCurve(row);
    if (curve.IsLine())
        return UcCurve(a, b);
    const double total = curve.GetLength();
    // Negative extensions shorten the curve at both ends. On a length of 1000 with the points at
    // 200 and 700, it loses 200 at the start and 300 at the end.
    curve.Extend(-curve.GetDistanceAlong(a), -(total - curve.GetDistanceAlong(b)));
    return curve;
}

} // namespace kestrane

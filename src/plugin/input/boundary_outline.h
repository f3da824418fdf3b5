/// An outline that grows by picked pieces. The z of a point is the bulge of the segment that starts there.
#pragma once

#include "geometry/point_list.h"

namespace kestrane {

/// A piece as the user picked it, and how it is to be joined.
struct PiecePick {
    UcPoint point;
    double tolerance = 0;
    /// The outline has no arcs: pieces are cut where they cross.
    bool straight = false;
    /// Only the segment under the pick counts, and it must meet an end of the outline.
    bool singleSegment = false;
    /// The segment under the pick and the outline are lengthened, by `reach` at most, until they meet.
    bool extend = false;
    double reach = 0;
};

class BoundaryOutline {
public:
    PointList points;

    /// A point that the user gave.
    void AddPoint(const UcPoint& point);
    /// False for a piece that the outline has already.
    bool IsNewPiece(PointSpan piece, double tolerance) const;
    /// The outline always grows at its end, and is turned round when need be. False when they do not meet.
    bool AddPiece(PointList piece, const PiecePick& pick);
    /// Takes back the last piece, and the points given since.
    void Undo();

    /// Whether it is closed, after cutting off first and last segments that cross.
    bool CloseByCross();
    /// Closes it through the point where the lines of its first and last segments meet, if they do.
    void CloseThroughCorner();

private:
    bool Join(PointList& piece, const PiecePick& pick);
    bool JoinAtEnds(PointList& piece, const PiecePick& pick);
    bool JoinByCrossing(PointList& piece, const PiecePick& pick);
    bool JoinSegment(const PointList& piece, const PiecePick& pick);
    bool ExtendToMeet(PointList& piece, const PiecePick& pick);

    PointList pickPoints_;
    /// The count of points after each piece.
    UcArrayTemplate<int> pieceMarks_;
};

/// Reduces a closed piece to its segment at `point`, if there is one.
void PickSegmentOfClosedPiece(PointList& piece, const UcPoint& point, double tolerance);

} // namespace kestrane

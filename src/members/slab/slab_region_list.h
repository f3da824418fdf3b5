/// A list of slab regions with the angle under which two directions count as one. Inside a slab it owns
/// its regions, and only there are regions added, read or deleted; a selection or a bar group only points
/// at them. Millimetres and radians.
#pragma once

#include "geometry/angles.h"
#include "members/slab/slab_region.h"

namespace kestrane {

class TypedReader;
class UcPolySet;
class UcTypedBuffer;

class CSlabRegionPtrArray : public UcArrayTemplate<CSlabRegion*> {
public:
    /// The same-angle limit of the slab window, "같은 각으로 인식하는 한계값".
    static constexpr double kDefaultAngleTolerance = 5 * kDegree;
    /// Given in place of a tolerance: take `angleTol`.
    static constexpr double kOwnTolerance = -1;

    double angleTol = kDefaultAngleTolerance;

    /// Deletes the regions, the last first, and empties the list.
    void DeleteAll();
    /// Appends copies of the source's regions, in order.
    void CloneFrom(const CSlabRegionPtrArray& source);
    void Translate(const UcPoint& offset);

    /// The first region whose outline holds the point, or has it on its edge, within the tolerance.
    CSlabRegion* FindAtPoint(const UcPoint& p, double tolerance) const;
    /// The smallest and largest x and y of all outlines; (1e10, 1e10) and (-1e10, -1e10) without regions.
    void GetExtents(UcPoint& min, UcPoint& max) const;

    /// The direction most regions share, reduced below a half turn; 0 without regions.
    double GetDominantDirection() const;
    /// The first region of the mark, compared exactly.
    const CSlabRegion* FindByMark(const QString& mark) const;
    /// Of the first region; 0 without one.
    int GetFirstThickness() const;

    // Adding regions; each answers the appended region, or null and appends nothing.

    /// The mark must name a slab type of the current floor, and the points close.
    CSlabRegion* AddRegion(PointSpan points, const QString& typeMark, double angleTolerance = kOwnTolerance);
    /// The first closed polyline of the set round the point, unless a listed region holds the point.
    CSlabRegion* AddRegionAtPoint(const UcPoint& p, const QString& typeMark, const UcPolySet& boundaries,
                                  double tolerance);
    /// Every candidate that the segment crosses or holds, and whose centre no listed region holds.
    /// Answers the new count.
    int AddRegionsByDrag(const UcPoint& a, const UcPoint& b, const QString& typeMark,
                         const UcPolySet& candidates, double tolerance);
    /// The region round the middle of the two sides takes them as its supported sides.
    CSlabRegion* SetCutoffSidesAt(const UcDblLine& sides, double tolerance);

    // Selection.

    void SetMarked(int flag);
    /// Appends the marked regions; answers the output's count.
    int GetMarked(CSlabRegionPtrArray& out) const;
    void ResetHandles();
    /// Of outlines and inner figures, not marks. Answers the count.
    int CollectEntHandles(UcArrayTemplate<UcEntId>& out) const;

    /// The count, then each region's record.
    void Write(UcTypedBuffer& out) const;
    /// Replaces the list by the regions read, deleting those it held; a region that does not read is
    /// dropped. Leaves a failure in the reader.
    void Read(TypedReader& in);
};

} // namespace kestrane

/// A list of slab regions with the angle under which two directions count as one. Inside a slab it owns
/// its regions, and only there are regions added, read or deleted; a selection or a bar group only points
/// at them. Millimetres and radians.
#pragma once

#include "geometry/angles.h"
#include "members/slab/slab_region.h"

namespace kestrane {

class TypedReader;
class UcCadLink;
class UcEntList;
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
    /// Recognises the regions between the girders and columns that the user selects in the host, with the
    /// slab marks among them; `areas` receives the closed areas found. False when none was found, which
    /// the user is told.
    bool AutoScan(UcCadLink& link, UcPolySet& areas, double tolerance);
    /// The same from records read from the drawing: girders and columns by their member links, and texts
    /// that are slab marks of the current floor, each naming the area it lies in.
    bool ScanRecords(const UcEntList& records, UcPolySet& areas, double tolerance);
    /// The region round the middle of the two sides takes them as its supported sides.
    CSlabRegion* SetCutoffSidesAt(const UcDblLine& sides, double tolerance);

    // Selection.

    void SetMarked(int flag);
    /// Appends the marked regions; answers the output's count.
    int GetMarked(CSlabRegionPtrArray& out) const;
    void ResetHandles();
    /// Of outlines and inner figures, not marks. Answers the count.
    int CollectEntHandles(UcArrayTemplate<UcEntId>& out) const;

    /// A region for the area that holds each mark's point, unless a region or an earlier mark has it.
    void AddMarkedAreas(std::span<const std::pair<QString, UcPoint>> marks, const UcPolySet& areas);
    /// Deletes the region and removes its entry; false when it is not listed.
    bool RemoveRegion(CSlabRegion* region);
    /// The first region whose outline overlaps the polygon.
    CSlabRegion* FindOverlapping(PointSpan points, double tolerance) const;

    // In the host, on the temporary layer. A listed region's index is its member id there.

    /// What `PickRegion` answers in place of an index.
    static constexpr int kPickCancelled = -1;
    static constexpr int kPickMultiple = -100;

    /// The index of the region at the point the user gives; with `multi` the keyword "m" may be typed.
    int PickRegion(UcCadLink& link, bool multi) const;
    /// One region by its point, or with `windowMode` (or after "m") several by windows until Enter; Escape
    /// there drops them. Answers the output's count.
    int PickRegions(UcCadLink& link, CSlabRegionPtrArray& out, bool windowMode) const;
    /// Marks the regions and shows their outlines in the highlight colour, or back in their own.
    void Highlight(UcCadLink& link, bool on, double width);
    /// Draws every region with its inner figure and keeps the handles of what was drawn.
    void Draw(UcCadLink& link);
    /// Draws those of the regions that this list holds, each under its index here.
    void Draw(UcCadLink& link, const CSlabRegionPtrArray& which);
    /// Draws the regions' type marks, or erases them.
    void ShowMarks(UcCadLink& link, bool on, double textHeight);
    /// Of outlines and inner figures.
    void EraseDrawn(UcCadLink& link) const;
    void ShowDrawn(UcCadLink& link, bool show) const;
    /// Draws the region again; its index in this list stays its identity.
    void Redraw(UcCadLink& link, CSlabRegion& region);

    /// The count, then each region's record.
    void Write(UcTypedBuffer& out) const;
    /// Replaces the list by the regions read, deleting those it held; a region that does not read is
    /// dropped. Leaves a failure in the reader.
    void Read(TypedReader& in);
};

} // namespace kestrane

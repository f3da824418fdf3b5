/// A bar run of a four-edge slab: the regions, in order, through which the bars of one direction pass
/// across their supports, with the bar direction, a name and the strips that the bars fill. The regions
/// belong to the slab. Millimetres and radians.
#pragma once

#include "members/slab/slab_region_use_list.h"
#include "schedule/slab_type.h"

#include <memory>
#include <vector>

namespace kestrane {

struct RbShopInfo;

/// The bar roles of the slab's plans: even ones across the long span, odd ones along it.
enum class SlabBarRole : int {
    MainShort = 0,
    MainLong = 1,
    BentShort = 2,
    BentLong = 3,
    CutShort = 4,
    CutLong = 5,
    IrregularShort = 6,
    IrregularLong = 7,
    FirstDeck = 10,
    LastDeck = 17,
};

/// Added to a role for the cut pieces that belong to it, and for the extension bars of a main role.
inline constexpr int kCutPieceRole = 100;
inline constexpr int kExtensionRole = 200;

/// The units digit of the letter table's codes that a role's bars carry; `SlabLetterRow::kAny` for all.
int GetRoleBarCode(int role);

class CSlabRegionGroup : public CSlabRegionPtrArray {
public:
    CSlabRegionGroup(int maxGap, double zoneTol, double minZone, double angleTolerance);

    /// Empty until the caller sets it.
    QString name;
    /// Copied with the group; nothing reads it.
    int groupFlag = 1;
    /// The widest support across which two regions still count as neighbours.
    int maxGap = 0;
    /// Zone lines nearer than this are merged.
    double zoneTol = 0;
    /// Narrower zones are dropped.
    double minZone = 0;
    /// Of the bars; 0 until set.
    double barAngle = 0;
    UcArrayTemplate<UcDblLine> strips;

    /// A group with the limits of this one and no regions.
    CSlabRegionGroup MakeEmptyLike() const;

    // Growing and ordering.

    /// From the first free rectangle of the list (a deck exactly when `position` is not -1), on across its
    /// edges at `mainAngle` (plus a right angle with `edgeFlag`) while the neighbours may continue it.
    /// Answers the region count; 0 when no seed is left.
    int Grow(const CSlabRegionPtrArray& regions, int edgeFlag, SlabLevelMode level, int position,
             SlabRegionUseList& used);
    bool CanContinue(int edgeFlag, SlabLevelMode level, int position, const CSlabRegion& last,
                     const CSlabRegion& candidate) const;
    /// Puts the regions in their order along their common span.
    void SortAlong(bool alongMain);
    /// The dominant direction, across it without `alongMain`, read from left to right.
    double SetBarDirection(bool alongMain);

    // Names.

    /// `name`, else the mark most regions have.
    QString GetName() const;
    const CSlabRegion* GetNamedRegion() const { return FindByMark(GetName()); }

    // Outline and joining.

    /// The first region's outline united with each neighbour and the support between. False for an empty
    /// group or a union that fails.
    bool GetMergedOutline(PointList& out, double angleTolerance) const;
    /// Joins another group of straight-bar regions that continues this one along the bars; the other is
    /// left empty when this one takes its regions.
    bool Merge(CSlabRegionGroup& other, double angleTolerance);

    // The slab types; an empty group answers false except to `HasStandardBars`.

    bool IsSinglePolygon() const;
    bool IsDeck() const;
    bool IsRamp() const;
    bool IsSpecialType() const;
    bool HasStandardBars(int set, int sign) const;
    bool HasPolygonRegion() const;
    bool HasRoleBar(int codeRole, int set, int sign, int digit) const;
    bool IsRoleMixed(int role, int set, int sign) const;
    /// The strips of the groups that the regions having the role's bars form, through cut-off rectangles.
    UcArrayTemplate<UcDblLine> SplitByRole(int set, int sign, int role);

    // Zone lines and strips.

    /// Appends the lines along the bars that bound the zones, ordered across the bars.
    void GetZoneLines(UcCurveArray& out, double mergeTolerance, double smallestZone) const;
    void BuildStrips();
    /// One strip holding the merged outline.
    void BuildMergedStrip();
    /// One strip per region between its outer edge lines.
    void BuildRegionStrips();
    void BuildZoneStrips(const UcCurve& a, const UcCurve& b);
    void AddStrip(std::span<const CSlabRegion* const> run, const UcCurve& a, const UcCurve& b);
    void AddRegionStrip(const CSlabRegion& region, const UcCurve& a, const UcCurve& b);
    /// The pieces of the strips that the double line cuts out.
    UcArrayTemplate<UcDblLine> ClipStrips(const UcDblLine& cut) const;

    // Bar extents and cut points.

    /// The bar line of the group with the cut points on it, its ends first and last. Answers the count.
    int GetCutPoints(PointSpan polygon, double extent, int addition, PointList& out, bool alongMain) const;
    /// Where the strip's bars are split at cut-off rectangles, as distances along its first face.
    int GetSplitDistances(const UcDblLine& strip, UcArrayTemplate<double>& out, bool signedStart) const;
    bool CrossesCutoff(const UcDblLine& strip) const;

private:
    /// The region beyond the edge and its far line, or null.
    CSlabRegion* FindNeighbour(const CSlabRegionPtrArray& regions, UcCurve& edge, double direction,
                               int edgeFlag, const SlabRegionUseList& used) const;
};

/// The owned groups of one collection.
using SlabRegionGroupList = std::vector<std::unique_ptr<CSlabRegionGroup>>;

/// Prepares the context for the group's bars of the context's role on the strip at `position` (0 first,
/// 1 middle, 2 last). 0 when the type has no such bar, else 1, or the second diameter of alternating bars.
int InitGroupBarItem(const CSlabRegionGroup& group, RbShopInfo& context, const UcDblLine& strip, int position);
/// The second diameter of a layer of alternating bars; 0 otherwise.
int GetSlabLayerAltDiameter(const MbSlabType& type, SlabSpan span, int layer);
/// Merges close points of the list on the segment from `start` to `end`, towards its ends.
void MergeCrossPoints(PointList& points, const UcPoint& start, const UcPoint& end, double tolerance);

} // namespace kestrane

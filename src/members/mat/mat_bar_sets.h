/// The main bars of a mat or flat slab on its sheet: the bars of one rebar area in one bar zone, cut round
/// everything they must not run through, divided into strips that share their end rules and drawn through
/// the area shop drawing; and the bars along a step line, or a step girder's bars and tags. Millimetres and
/// radians.
#pragma once

#include "geometry/bar_run.h"
#include "geometry/box_index.h"
#include "geometry/poly_set.h"
#include "members/mat/mat_bar_ends.h"
#include "shop/member/shop_info_conversion.h"

#include <functional>

namespace kestrane {

class MatStep;
class QoFSlab;
class RbFSlab;
class RbShopPoly;
class UcSRebarTag;
struct PourArea;
struct RbShopInfo;
struct SectionBarItem;
struct MatStepGirder;

class MatBarSets {
public:
    /// `mat` holds the members that sit in it; `pourArea` is null for the whole member.
    MatBarSets(RbFSlab& rebar, const QoFSlab& mat, const PourArea* pourArea);

    const MatBarEnds& GetEnds() const { return ends_; }
    ShopInfoTarget GetTarget(const RbShopInfo& record) const;

    // Region bars.

    /// The bars of the record's area in one bar zone; `zones` are all the zones of the face.
    void DrawRegionBars(PointSpan zone, const UcPolySet& zones, RbShopInfo& record);
    /// `DrawRegionBars` in each zone that the record's area meets, in order, after `prepare` has set the
    /// record for that zone.
    void DrawAreaInZones(const UcPolySet& zones, RbShopInfo& record,
                         const std::function<void(int zone, RbShopInfo& record)>& prepare);
    void DrawStrip(RbShopInfo& record, const UcBarRun& strip);
    /// The first bar lines of the runs into which the pits divide the record's bar lines; 0 without a
    /// division.
    int SplitStripAtPits(RbShopInfo& record, UcCurveArray& runs);
    /// Settles the ends of the record's bars and draws them; `barLine` stands for the run.
    void DrawBarRun(RbShopInfo& record, const UcCurve& barLine);
    /// Projects the two points onto the record's cut line that the bar lies on; false when it lies on none.
    bool SnapToCutLine(const RbShopInfo& record, UcPoint& a, UcPoint& b) const;

    // Step lines.

    bool HasStepBars(const MatStep& step, bool topFace) const;
    /// The step bars of a face: over the step's height less the cover, both ends counted.
    int GetStepBarCount(const MatStep& step, bool topFace, int defaultSpacing) const;
    void DrawStepBars(MatStep& step, RbShopInfo& record);
    void DrawStepGirderTag(const MatStepGirder& girder, const SectionBarItem& item, const UcPoint& tagStart,
                           const UcPoint& tagEnd);

private:
    /// The working outline of the record's area, cut to the pour area; empty when nothing is drawn.
    PointList CutToPourArea(PointList outline) const;
    int GetRegionThicknessUnder(PointSpan outline) const;
    void AddObstacles(const RbShopPoly& area, PointSpan working, const UcPolySet& zones, RbShopInfo& record,
                      class UcBarRegion& splitter) const;
    bool IsDrawnInDirection(const RbShopPoly& area, const RbShopInfo& record) const;
    int GetOffsetOption(int option, int spacing) const;
    void SetZones(const UcPolySet& zones);
    /// Those of the set that `SetZones` indexed whose boxes meet the box; of another set, all.
    std::vector<int> FindZonesMeeting(const UcPolySet& zones, const Extents& box) const;

    RbFSlab& rebar_;
    const QoFSlab& mat_;
    const PourArea* pourArea_;
    MatBarEnds ends_;
    const UcPolySet* zones_ = nullptr;
    BoxIndex zoneIndex_;
    /// Of the rebar object's maker, which the records of this page fill.
    mutable LabelBoxCache labelBoxes_;
};

} // namespace kestrane

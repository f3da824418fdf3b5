/// A mat foundation or a flat slab: one member made of regions, the outline that unites them, the step lines
/// along the boundaries where their levels differ and the step chains worked out from those; and, in the
/// editor's working copy only, the members that sit in it with their rebar objects. Millimetres.
#pragma once

#include "geometry/curve.h"
#include "geometry/poly_set.h"
#include "members/footing/qo_iso.h"
#include "members/footing/qo_lnf.h"
#include "members/footing/qo_opn.h"
#include "members/footing/qo_pit.h"
#include "members/footing/qo_tow.h"
#include "members/mat/mat_region.h"
#include "model/rb_object.h"

#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

namespace kestrane {

class FloorObject;
class UcCadLink;
struct MatAttachedOutlines;
struct MatStepLines;

/// What an add that asks the user came to; `Refused` is said by the page (messages 71 and 221).
enum class CadInputStatus { Added, Refused, Cancelled };

template <class Member>
struct MatAddition {
    CadInputStatus status = CadInputStatus::Cancelled;
    /// Attached to the mat when added.
    Member* member = nullptr;
};

/// A new region waiting for the user's word in the region dialog, the mat unchanged meanwhile but for the
/// regions it cuts, whose outlines it keeps to give back.
struct RegionProposal {
    XREGION region;
    /// Inside a region or along one: it takes step lines.
    bool stepsWithNeighbours = false;
    std::vector<std::pair<int, XBoundPoly>> cutOutlines;
};

/// How a region's position on the outline was found.
struct OutlineVertex {
    int index = 0;
    /// On the segment that ends at the vertex, not on the vertex.
    bool onSegment = false;
};

class QoFSlab : public MemberOf<QoFSlab> {
public:
    static constexpr int kColor = 0x818181;
    static constexpr int kVersion = 1;
    /// The order of the attached kinds: pits, inner holes, isolated footings, strip footings, towers.
    static constexpr std::array kAttachedKinds{MemberKind::Pit, MemberKind::Opening,
                                               MemberKind::IsolatedFooting, MemberKind::StripFooting,
                                               MemberKind::TowerCraneFooting};

    /// A mat, or with `FlatSlab` a flat slab.
    explicit QoFSlab(bool newId = true, MemberKind kind = MemberKind::Mat);
    /// Copies all but the working set, which the copy starts without.
    QoFSlab(const QoFSlab& other);
    /// The same, keeping its own working set.
    QoFSlab& operator=(const QoFSlab& other);
    ~QoFSlab() override;

    XRegionArray regions;
    /// The union of the regions: closed and counter-clockwise.
    XBoundPoly outline;
    MatStepArray steps;
    /// Worked out from the regions and the step lines, one for each pair of regions that meet along them.
    MatStepArray stepChains;

    // The working set: copies of the floor's members that sit in the mat, with their rebar objects.

    std::vector<std::unique_ptr<QoPIT>> pits;
    std::vector<std::unique_ptr<QoOPN>> openings;
    std::vector<std::unique_ptr<QoISO>> isoFootings;
    std::vector<std::unique_ptr<QoLNF>> stripFootings;
    std::vector<std::unique_ptr<QoTOW>> towers;
    /// One for each attached member but the towers.
    std::vector<std::unique_ptr<RbObject>> memberRebars;

    /// A copy of the other's regions, outline, steps and header; its own working set stays.
    void CopyFrom(const QoFSlab& other) { *this = other; }

    // What each kind gives its body.

    void Translate(const UcPoint& offset) override;
    BulgePolyline GetOutline() const override;
    /// A mat has no schedule test.
    MemberCheck CheckMemberDB(MemberCheckMode) const override { return {true, {}}; }

    // The solid for the 3-D views.

    /// `Build3D`'s `which` beyond a region's index: the plate over step chain `kChainPlate` + i; over the
    /// polylines of the editor's page for `kPagePlates` to + 2; and, for `kRegionPlates` to + 3, over their
    /// common parts with each region.
    static constexpr int kChainPlate = 1000;
    static constexpr int kPagePlates = 3000;
    static constexpr int kRegionPlates = 4000;
    /// Fills `polylines` for `Build3D`'s plates with the current page's polygons (rebar or chair areas);
    /// `what` is `which` less `kPagePlates`. False when the page has none. Set by the editor on its working
    /// copy only, and not copied.
    std::function<bool(int what, UcPolySet& polylines)> plateSource;
    /// `kWholeSolid` the regions with holes where attached members lie, and the step faces between them; a
    /// region's index that region alone; the plates above. Always true.
    bool Build3D(UcPolyFace& mesh, int which = kWholeSolid) const override;
    /// The first region whose outline, at its top and carried to the view's window by `toWindow`, holds the
    /// window point; null for none.
    const XREGION* PickRegion3D(const UcPoint& windowPoint,
                                const std::function<UcPoint(const UcPoint&)>& toWindow) const;
    void Write(UcTypedBuffer& out) const override;
    /// A region or step line count beyond the data fails the reader.
    void Read(TypedReader& in) override;

    // Accessors; null outside the list, -1 the last.

    int GetRegionCount() const { return regions.GetCount(); }
    XREGION* GetRegion(int index);
    const XREGION* GetRegion(int index) const;
    int GetStepCount() const { return steps.GetCount(); }
    MatStep* GetStep(int index);
    QoPIT* GetPit(int index) const;
    QoOPN* GetOpening(int index) const;
    QoISO* GetIsoFooting(int index) const;
    QoLNF* GetStripFooting(int index) const;
    QoTOW* GetTower(int index) const;
    /// Of the kinds 2, 9, 10, 16 and 17 only.
    QoObject* FindAttachedById(MemberKind kind, MemberId id) const;
    RbObject* FindMemberRebar(const QoObject* member) const;
    bool ContainsPolyline(PointSpan points) const;
    PointList GetSimplifiedOutline() const;
    std::optional<OutlineVertex> FindOutlineVertex(const UcPoint& p, double tolerance, bool onSegments) const;
    int GetMaxRegionTop() const;

    // Regions.

    /// The cut of the mat's regions by the polygon, and the region it would add; `Refused` when it lies
    /// outside every region, with the regions as they were.
    CadInputStatus ProposeRegion(PointSpan polygon, RegionProposal& proposal);
    /// Adds the region of an accepted proposal with its steps; answers it.
    XREGION* AcceptRegion(RegionProposal proposal);
    /// Gives the cut regions their outlines back.
    void RejectRegion(const RegionProposal& proposal);
    /// By a line that the user draws across it; false when cancelled or not divided (message 220).
    bool DivideRegion(UcCadLink& link, int regionIndex);
    bool MergeRegions(std::span<const int> regionNumbers);
    bool CanDeleteRegions(std::span<const int> regionNumbers) const;
    XREGION& CreateRegion(PointSpan polygon, int top, int thickness);
    QString MakeRegionName() const;
    /// The outline becomes the union of the regions, and neighbours share their vertices.
    void AlignRegionVertices();
    void CutRegionsByPolygon(std::span<const int> regionNumbers, PointSpan polygon, double tolerance);

    int FindRegionIndexAt(const UcPoint& p, double tolerance) const;
    const XREGION* FindRegionAt(const UcPoint& p, double tolerance) const;
    int FindRegionIndex(const QString& name) const;
    std::vector<int> GetRegionsCrossing(PointSpan polygon) const;
    const XREGION* FindEnclosingRegion(PointSpan polygon) const;
    const XREGION* FindEnclosingRegionOf(int regionNumber) const;
    std::vector<int> FindRegionsOnSegment(const UcPoint& a, const UcPoint& b, double tolerance) const;
    const XREGION* FindRegionSharingEdge(PointSpan polygon, double tolerance) const;
    bool IsInOneRegion(PointSpan polygon, double tolerance) const;
    /// For each point the region that holds it, as the first region of that region's name, or -1.
    std::vector<int> MapPointsToRegions(PointSpan points, double tolerance) const;
    std::optional<PointList> GetRegionOverlap(int regionNumber, PointSpan polygon) const;
    const XREGION* FindBestRegion(PointSpan polygon) const;
    UcPolySet GetLevelOutline(bool topLevel, int level) const;
    /// For each distinct level in region order, its united outlines.
    UcPolySet GetOutlinesByLevel(bool topLevel) const;

    // Step lines and step chains.

    UcCurveArray CollectRegionBoundary(int regionNumber, double tolerance) const;
    UcCurveArray CollectAllBoundaries(double tolerance) const;
    /// The first step line on the segment: a two-point line with its ends, or a longer one of which a
    /// segment overlaps it.
    int FindStepIndexOnSegment(const UcPoint& a, const UcPoint& b, double tolerance) const;
    static bool StepLineLiesOn(const MatStep& step, const UcPoint& a, const UcPoint& b, double tolerance);
    MatStep& AddStepLine(PointSpan points, StepForm angle, int width);
    MatStep* AddStepLineForSegment(const UcPoint& a, const UcPoint& b, StepForm angle, int width);
    void DeriveRegionSteps(int regionNumber);
    void RebuildStepChains();
    MatStep* FindStepChain(const MatStep& stepLine);
    /// Into every step line that lies on the chain.
    void ApplyStepSettings(const MatStep& chain);

    // The working set.

    /// Fills each empty attached list from the floor; answers how many were filled.
    int ImportAttachedMembers();
    /// Deletes the members that no longer lie in a region, with their rebar objects.
    void PruneAttachedMembers();
    /// Mirrors the working set into the floor: members imported and since removed leave it, the others
    /// replace or join theirs.
    void SyncAttachedToFloor();
    void DeleteAttachedMembers();
    /// Every member of the working set, list by list.
    std::vector<QoObject*> GetAttachedMembers() const;
    /// Kind -1 tries the kinds in their order.
    QoObject* FindAttachedAt(MemberKind kind, const UcPoint& p, double tolerance) const;
    std::vector<QoObject*> PickAttached(UcCadLink& link, MemberKind kind, int mode, double tolerance) const;
    MatAddition<QoISO> AddIsoFooting(UcCadLink& link, RegionMethod method);
    /// Recognises isolated footings like the template in a selection and attaches those that lie in a
    /// region and are no duplicates of attached ones, appending them to `out`; answers how many.
    int AutoScanIsoFootings(UcCadLink& link, const QoISO& templateFooting, std::vector<QoISO*>& out);
    MatAddition<QoLNF> AddStripFooting(UcCadLink& link, RegionMethod method);
    MatAddition<QoOPN> AddOpening(UcCadLink& link, RegionMethod method);
    MatAddition<QoPIT> AddPit(UcCadLink& link, RegionMethod method);
    /// In a region, the mat's Fck, top 0 and a thickness of 2000.
    MatAddition<QoTOW> AddTower(UcCadLink& link, RegionMethod method);
    /// With its rebar object; false for a member that the mat does not hold.
    bool RemoveAttached(const QoObject* member);

    /// The ids of the floor's members that the working set was imported with; a commit touches only these.
    std::unordered_set<MemberId> importedIds;

private:
    class RegionEdgeIndex;
    MatAttachedOutlines CollectAttachedOutlines() const;
    void AppendRegionSolid(UcPolyFace& mesh, const XREGION& region, const MatAttachedOutlines& attached) const;
    /// Appends the offset segment to a step's line, its ends carried to the mat's outline within `distance`
    /// and its start joined to the line's last segment.
    void JoinStepSegment(UcPoint p, UcPoint q, const RegionEdgeIndex& edges, PointList& line, double distance,
                         double z) const;
    /// The answer is the side of the lower region of the last segment that had two, or 0.
    int BuildStepLines(const MatStep& chain, const RegionEdgeIndex& edges, MatStepLines& lines) const;
    void AppendStepFaces(UcPolyFace& mesh, const MatStep& chain, const RegionEdgeIndex& edges) const;
    void AppendChainPlate(UcPolyFace& mesh, int chainIndex) const;
    void AppendPagePlates(UcPolyFace& mesh, int which) const;

    void LinkImportedRebars(std::span<QoObject* const> members);
    template <class Member>
    int ImportKind(std::vector<std::unique_ptr<Member>>& list, MemberKind kind);
    template <class Member>
    void SyncKind(FloorObject& floor, const std::vector<std::unique_ptr<Member>>& list, MemberKind kind);
    /// Refused when it does not lie in a region; else in the list with a rebar object of its kind. A footing
    /// on the footprint of one of the floor's is that footing (`TakeOverFloorFootprint`).
    template <class Member>
    MatAddition<Member> Attach(std::unique_ptr<Member> member, std::vector<std::unique_ptr<Member>>& list);
    /// A footing given where one of the floor's of its kind stands, which the working set does not hold, takes
    /// that footing's id and rebar settings, so that the commit updates the floor's footing instead of adding a
    /// second one on its footprint; whether there was one.
    bool TakeOverFloorFootprint(QoDblLineFooting& footing);
    /// Whether an attached member stays in the mat: its centre in a region, or an opening in or across one.
    bool LiesInRegion(const QoObject& member) const;
    bool LiesInRegion(const QoObject& member, const std::function<bool(const UcPoint&)>& inRegion) const;
    /// The current floor, the mat's top and Fck, and the height.
    void SettleAttached(QoObject& member, int height) const;
    int GetRegionThicknessAt(const UcPoint& p) const;
    /// Its own height, or the thickness of the region under it.
    void SettleIsoFooting(QoISO& footing) const;
    void TakeRegionCornersIntoOutline();
    void JoinChainsOfEachPair();
    void GiveOutlineCornersToRegions();
};

using QoFSlabPtrArray = UcArrayTemplate<QoFSlab*>;

/// The mats or flat slabs of the floor of the current building that have a region crossing the polygon, or
/// all of the kind without one.
QoFSlabPtrArray CollectFloorMats(int floor, MemberKind kind, const PointList* polygon);

} // namespace kestrane

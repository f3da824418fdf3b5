/// The reinforcement of a four-edge slab: the slabs it covers, a snapshot of the building's slab options
/// taken for each drawing, the options of the slab rebar drawing that the building keeps in "Shop4Slab",
/// the girders and columns that carry the slab, and the maker into which its plans are drawn. Millimetres.
#pragma once

#include "cadlink/ent_make.h"
#include "cadlink/read_options.h"
#include "geometry/extents.h"
#include "members/slab/qo_4slab.h"
#include "members/slab/slab_region_group.h"
#include "model/object_lists.h"
#include "model/rb_object.h"

namespace kestrane {

class Progress;
class SlabPlanIndex;
struct PourArea;
struct RbShopInfo;
struct SlabPlanRequest;
struct SlabPlanResult;
class UcCadLink;

/// The building's slab options as a drawing takes them; not stored.
struct SlabOptionCopies {
    /// "슬라브 연속조건": bars are laid apart where regions lie at least this far apart.
    int continuityLimit = 0;
    /// "변화구간 Delta".
    int deltaZone = 0;
    /// "첫단거리 (S1)"; `kHalfSpacing` for half a spacing.
    int firstBarDistance = 0;
    /// "상부근 적용두께": top-bar lengths apply from this thickness on.
    int topBarThickness = 0;
    /// "커트바 처리".
    int cutBarMode = 0;

    bool operator==(const SlabOptionCopies&) const = default;
};

/// How the slab's rebar plans are drawn, kept per building in "Shop4Slab".
struct SlabShopOptions {
    /// Zone lines nearer than this are merged.
    double zoneTol = 50.0;
    /// Narrower zones are dropped.
    double minZone = 500.0;
    /// 0 none; 1 "Arrow ->" with "Single"; 2 without "Single"; 11 with "Single" and "Arrow 태그좌측".
    int arrowMode = 1;
    /// "태그형상".
    int tagShape = 1;
    /// "철근선 두께".
    int barLineWidthOn = 1;
    /// In hundredths: 50 is 0.50.
    int barLineWidth = 50;
    /// "45후크".
    int hook45 = 0;
    /// "가이드 라인".
    int guideLine = 0;
    /// "이음 DIM 표시".
    int lapDim = 0;
    /// "비정형 별도작도": irregular bars get plans of their own.
    int irregularSeparate = 0;
    /// 0 "중앙부 구간을\n충실히 배근", 1 "중앙부/단부\n균등 배분".
    int middleSpread = 0;
    /// "태그부호".
    int tagMark = 1;
    /// "배근도 축척".
    int drawScale = 100;

    bool operator==(const SlabShopOptions&) const = default;
};

class Rb4Slab : public RbObjectOf<Rb4Slab, Qo4Slab> {
public:
    static constexpr int kVersion = 1;
    /// The archive "Shop4Slab" begins with this and its version.
    static constexpr QStringView kShopInfoTag = u"SHOP_INFO_";
    static constexpr int kShopInfoVersion = 3;
    /// How near a region's side must lie to a girder's face to rest on it.
    static constexpr double kSupportTolerance = 2;
    /// How far round the regions supports are looked for.
    static constexpr double kSupportMargin = 200;

    Rb4Slab();
    Rb4Slab(const Rb4Slab& other);
    Rb4Slab& operator=(const Rb4Slab& other);
    ~Rb4Slab() override;

    SlabOptionCopies slabOptions;
    SlabShopOptions shopOptions;
    /// The plans, as they are assembled.
    QoEntMake drawing;
    /// Kind 5 and kind 6 members of the floor around the slab; not owned.
    UcArrayTemplate<QoObject*> supportGirders;
    UcArrayTemplate<QoObject*> supportColumns;

    void Write(UcTypedBuffer& out, bool withMembers) const override;
    void Read(TypedReader& in) override;
    void ClearGeometry() override { ClearSupports(); }
    void ClearBars() override { ClearSupports(); }
    /// The slab is drawn through its own drawing command, not with the floor's members.
    void Draw(UcEntList&, const QString&) override {}
    /// A slab's rebar object does not follow its slab to another floor.
    bool OnFloorChanged(int, int) override { return false; }

    // Options.

    void ResetShopInfo() { shopOptions = {}; }
    /// From the current building's slab options; a key that is missing gives 0.
    void LoadSlabOptions();
    /// False when the file cannot be written.
    bool WriteShopInfo(const QString& path) const;
    /// False when the file cannot be read or is not of this kind; what was read before a short end stays.
    bool ReadShopInfo(const QString& path);

    // Supports.

    void ClearSupports();
    /// The floor's girders and columns around the slab: in the host's command context those drawn there,
    /// moved onto their entities, else those whose outline meets the regions' box. True when every region
    /// has a side on a girder.
    bool CollectSupports(UcCadLink* link);
    /// Whether every region has a side on one of `supportGirders`.
    bool CheckRegionSupports() const;
    /// Shows or hides the drawn supports. While they are hidden, a collection keeps them as they were
    /// collected: the host's window selection does not see hidden entities.
    void ShowSupports(UcCadLink& link, int mode);
    /// The first girder with a face through the point.
    QoObject* FindGirderAtPoint(const UcPoint& p, double tolerance) const;
    /// The first girder with a face through the curve's middle and a face on the curve's line.
    QoObject* FindGirderAlongCurve(const UcCurve& curve, double tolerance) const;

    // Bar groups.

    /// The groups of the deck plan for one deck role (10 to 17), across (`direction` 0) or along the span.
    void CollectDeckZones(int barKind, int direction, SlabRegionGroupList& out) const;
    /// The groups of the top (`topFace`) or bottom plan for one direction, joined where their bars run on.
    void CollectFaceZones(int direction, bool topFace, SlabRegionGroupList& out) const;

    /// The lap in force where the bars run on over the edge of a pour area into a later pour; 0 elsewhere.
    static int GetPourEdgeLap(const PourArea& area, int edge, const RbShopInfo& context);

    // Rebar plans: one plan for each bar role of the kind, drawn into the host.

    /// The drawing sheet's entry: checks the link and draws the first rebar object of the request. 0 when
    /// the link fails or the request holds none.
    static int DrawForRequest(UcCadLink& link, const SlabPlanRequest& request);
    /// The plans of `kind` (`SlabDrawingKind`) over the pour area (-1 the whole slab).
    SlabPlanResult DrawSlabRebar(UcCadLink& link, int pourIndex, int kind);
    /// Copies the plan into the host as the template; its handles go to `templateIds`. Answers their count.
    int SelectDrawingArea(UcCadLink& link, int pourIndex, int kind, EntIdList& templateIds);
    bool HasRoleBars(const RbShopInfo& context) const;
    bool HasDeckBars(const RbShopInfo& context) const;
    /// 0 when the user cancels the progress.
    int LayRoleBars(RbShopInfo& context);
    int LayDeckRole(RbShopInfo& context);
    void DrawRoleTitle(int kind, int role, const UcPoint& planMin, const UcPoint& planMax, const UcPoint& offset);
    void SetBarLengths(RbShopInfo& context) const;
    bool IsSingleSpanBar(const UcBarSize& bar) const;
    bool IsStraightBar(const UcBarSize& bar) const;
    double GetTitleTextHeight() const;
    void LaySegment(const RbShopInfo& role, const CSlabRegionGroup& group, const UcDblLine& segment, int position,
                    double offset = kDefaultLayerOffset);
    void LaySinglePieces(const RbShopInfo& role, const CSlabRegionGroup& group, const UcDblLine& segment);
    void LayCutPieces(const RbShopInfo& role, const CSlabRegionGroup& group, const UcDblLine& segment);

    // Bars of one layer and how they end.

    void LayBarsInOutline(RbShopInfo& context);
    void LayInPiece(RbShopInfo& context, const UcCurve& first, const UcCurve& last, PointSpan outline);
    void LayDeckBars(RbShopInfo& context, PointSpan outline);
    /// `markedEnds` holds the `ShopEndBit`s of the ends that anchor by the development length.
    void LayBarLine(RbShopInfo& context, PointSpan outline, const UcPoint& start, const UcPoint& end,
                    double distance, int markedEnds);
    void DrawOneBar(RbShopInfo& context, const UcCurve& bar, PointSpan outline);
    void DrawCutPiece(RbShopInfo& context, double from, double to, int extension = kDefaultExtension);
    /// Lays the context's bar through the area shop drawing and appends it to `drawing`.
    void DrawBar(const RbShopInfo& context);
    void ApplyEndRules(RbShopInfo& context, const UcCurve& bar, bool& startDone, bool& endDone,
                       bool defaultDev) const;
    bool EdgeEndRule(RbShopInfo& context, const UcPoint& middle, const UcPoint& end, int side,
                     const SlabPolygonList& polygons, int mode) const;
    bool GirderEndRule(RbShopInfo& context, const UcPoint& middle, const UcPoint& end, int side) const;
    void PourEdgeEndRule(RbShopInfo& context, const UcCurve& bar, bool& startDone, bool& endDone) const;
    void StepEndRule(RbShopInfo& context, const UcCurve& bar, bool startDone, bool endDone) const;

    /// `LaySegment` without an offset of its own.
    static constexpr double kDefaultLayerOffset = -999;
    /// `DrawCutPiece` with the cut-bar extension of the slab options.
    static constexpr int kDefaultExtension = -999;
    /// The pour area of the drawing under way; null for the whole slab.
    const PourArea* drawnPourArea = nullptr;

private:
    /// Steps the progress of a drawing; false once the user cancelled.
    bool StepProgress() const;
    int LayRoleGroups(RbShopInfo& context);
    /// The bars of the group's strip at `index`, laid by themselves at the strip's position across the group.
    void LayStrip(const RbShopInfo& context, const CSlabRegionGroup& group, int index, bool standard);
    int LayDeckGroups(RbShopInfo& context);
    /// Builds the index of supports and regions for a pass over the bars unless one stands; true when it
    /// built one, which the caller then drops.
    bool BuildPlanIndex();
    bool IsRegionAtPoint(const UcPoint& p, double tolerance) const;
    QoObject* FindSupportGirderAt(const UcPoint& p, double tolerance) const;

    /// Stands only while bars are laid; a copy starts without one.
    struct PlanIndexSlot {
        std::shared_ptr<const SlabPlanIndex> index;
        PlanIndexSlot() = default;
        PlanIndexSlot(const PlanIndexSlot&) {}
        PlanIndexSlot& operator=(const PlanIndexSlot&) { return *this; }
    };
    PlanIndexSlot planIndex_;
    /// `supportGirders` and `supportColumns` are drawn but hidden.
    bool supportsHidden_ = false;
    /// The boundary of the last plan template.
    PointList planBoundary_;
    /// Where the texts of the last plan template, such as its members' marks, stand in the drawing.
    std::vector<Extents> planMarks_;
    /// Of the drawing under way; not owned.
    Progress* progress_ = nullptr;

    /// Keeps the place of a text of the plan template, which the tags drawn over the plan keep clear of.
    void AddPlanMark(const UcEnt& ent);
    /// The members of the lists that are drawn in the window, each moved onto its entity.
    void CollectDrawnSupports(UcCadLink& link, const UcPoint& min, const UcPoint& max, const MemberList& girders,
                              const MemberList& columns);
};

/// The girders and the columns of the floor, in floor order; `kCurrentFloor` takes the current one.
void CollectFloorSupports(MemberList& girders, MemberList& columns, int floor = kCurrentFloor);

/// The member of the list whose id the entity's link for the kind of the list's first member names.
QoObject* FindMemberOfEntity(std::span<QoObject* const> members, const UcEnt& entity);

} // namespace kestrane

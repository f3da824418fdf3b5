/// The rebar object of a mat or flat slab: its rebar areas, which name the schedule types whose bars lie
/// there, its chair-bar areas, and the options of its sheet. It is also the site that the footings, pits and
/// openings of the mat ask. Millimetres.
#pragma once

#include "base/message_id.h"
#include "cadlink/ent_make.h"
#include "members/footing/mat_site.h"
#include "members/mat/qo_fslab.h"
#include "members/mat/rb_rch_poly.h"
#include "members/mat/rb_shop_poly.h"
#include "shop/member/fslab_shop_options.h"

#include <functional>

namespace kestrane {

class UcBarList;
class UcSRebarTag;
struct RbShopInfo;
struct UcRebar;

using RbShopPolyList = std::vector<std::unique_ptr<RbShopPoly>>;
using RbRChPolyList = std::vector<std::unique_ptr<RbRChPoly>>;

/// What the height of a chair area's chairs comes from.
struct ChairHeightFacts {
    int thickness = 0;
    int topCover = 0;
    int bottomCover = 0;
    /// The largest diameter of each face in the type of the rebar area that shares most with it.
    int topBar = 0;
    int bottomBar = 0;
};

class RbFSlab : public RbObjectOf<RbFSlab, QoFSlab>, public MatSite {
public:
    static constexpr int kVersion = 1;

    /// Of a mat or, with `FlatSlab`, of a flat slab.
    explicit RbFSlab(MemberKind kind = MemberKind::Mat);
    /// Copies the areas.
    RbFSlab(const RbFSlab& other);
    RbFSlab& operator=(const RbFSlab& other);
    ~RbFSlab() override;

    RbRChPolyList chairAreas;
    RbShopPolyList rebarAreas;
    /// Not in the floor file: the building keeps them per kind.
    FSlabShopOptions shopOptions;
    /// Scale, paper and styles of the mat's drawings.
    QoEntMake maker;

    QoFSlab* GetMat() const { return GetFirstMember() ? GetMember(0) : nullptr; }

    // The site of its footings, pits and openings.

    std::optional<MatRegionFacts> FindRegionAt(const UcPoint& p, double tolerance) const override;
    const MbFootType* FindRebarAreaAt(const UcPoint& p, double tolerance) const override;

    // Rebar areas.

    /// The first area from `start` of the kind (any for null) that holds the point within the tolerance.
    int FindAreaIndexAt(std::optional<AreaKind> kind, const UcPoint& p, int start, double tolerance) const;
    /// A general area or any: of two that hold the point the second, else the first; a strip or crossing
    /// area: the first.
    const RbShopPoly* FindAreaAt(std::optional<AreaKind> kind, const UcPoint& p, double tolerance) const;
    /// The area that shares most with the polygon; null when none shares any.
    const RbShopPoly* FindAreaSharingMost(PointSpan polygon) const;
    /// The type of that area.
    const MbFootType* GetAreaTypeAt(PointSpan polygon) const;
    /// Any area but a general one for `kindIndex` -1, else a strip along x, along y or a crossing area;
    /// with a face, one whose type has bars there.
    bool HasAreaOfType(int kindIndex, std::optional<BarFace> face) const;
    RbShopPoly& AppendRebarArea(PointSpan points);
    /// The record that the property sheet of a new area starts from: bars across at a right angle, laid
    /// over the base bars unless the polygon is a whole region's outline.
    RbShopPoly MakeRebarAreaDraft(PointSpan polygon) const;
    /// Appends the area of the sheet's record on the polygon, of the kind of the page's tab (0 general, 1
    /// X strip, 2 Y strip, 3 crossing), with the end faces of its kind.
    RbShopPoly& AddRebarArea(const RbShopPoly& draft, PointSpan polygon, int tab);
    bool RemoveRebarArea(const RbShopPoly* area);
    void ClearRebarAreas();
    /// In the host, by their tagged outlines or at a point (see `MatPickMode`); a point takes the area of
    /// `FindAreaAt`.
    std::vector<RbShopPoly*> PickRebarAreas(UcCadLink& link, std::optional<AreaKind> kind, int mode,
                                            double tolerance) const;
    /// An area where an X and a Y strip cross that no crossing area holds yet.
    void RescanCrossingAreas();
    /// Which faces have bars under the polygon; none found is `false` for both.
    std::pair<bool, bool> GetLayersUnderPolygon(PointSpan polygon) const;

    // Chair areas.

    const RbRChPoly* FindInnermostChairAt(const UcPoint& p, double tolerance) const;
    /// The same with `outlines[i]` the outline of chair area i, as a copy without its needless vertices.
    const RbRChPoly* FindInnermostChairAt(const UcPoint& p, double tolerance,
                                          const std::vector<PointList>& outlines) const;
    /// As `PickRebarAreas`; a point takes the innermost chair area there.
    std::vector<RbRChPoly*> PickChairAreas(UcCadLink& link, int mode, double tolerance) const;
    /// A new chair area on the polygon with the values of the last one, if any.
    RbRChPoly MakeChairArea(PointSpan polygon) const;
    /// Why chairs cannot be laid there: no region (message 29) or no rebar area with a type (message 30).
    std::optional<Message> CheckChairArea(const RbRChPoly& area) const;
    /// Along the X bars of the rebar area that shares most with the chair area, so that its chairs turn with
    /// the bars they carry; the chair area's own frame where no rebar area meets it.
    ChairFrame GetChairFrame(const RbRChPoly& area) const;
    /// Its chairs in that frame.
    std::optional<ChairGrid> GetChairGrid(const RbRChPoly& area) const;
    /// 0 without a region.
    int GetRegionThickness(const RbRChPoly& area) const;
    bool IsChairOnPileRegion(const RbRChPoly& area) const;
    ChairHeightFacts GetChairHeightFacts(const RbRChPoly& area) const;
    /// The room between the covers less the bars' layers, rounded down to 10 with `roundDown`; with a text
    /// also its formula, in which a given height other than 0 stands.
    int GetChairHeight(const RbRChPoly& area, QString* text, int givenHeight, bool roundDown) const;

    // The sheet.

    /// The mat's outline, or, for a pour area of its floor whose outline is not the mat's, the common part
    /// of the two; empty when they share nothing.
    PointList GetPageBoundary(int pourArea) const;
    /// The chair bar item of a chair area (or, with a footing, of that footing), its note and, for a
    /// footing, its chair positions; false when the footing has no rebar object here.
    bool FillChairBar(const RbRChPoly* area, const QoObject* member, UcRebar& item, PointList& positions,
                      QStringList& notes) const;
    /// The five-point cross of a chair at the point, moved by the page's offset.
    void DrawChairSymbol(const UcPoint& point, const RbShopInfo& page, int color);
    /// The chairs of a chair area, or without one those of the attached footings, into the schedule; each
    /// item carries the index of its height formula among the notes in `extraValue`.
    void AddChairBars(const RbRChPoly* area, const RbShopInfo& page, UcBarList& schedule, QStringList& notes);
    /// Answers how far what it drew reaches below the point.
    double AddTagWithNote(const UcPoint& point, UcSRebarTag& tag, const QString& note);
    /// One tag with its height formula for each chair item, in legend order, in a column from the right of
    /// `start` a third of the way down to `anchor`.
    void DrawChairLegend(const UcBarList& schedule, const QStringList& notes, const UcPoint& anchor,
                         const UcPoint& start, const UcPoint& offset);

    /// Deletes the areas that share no area with a region any more.
    void PruneAreas();
    void TranslateAreas(const UcPoint& offset);

    /// The options file of its kind in the building's cfg folder; false when missing or foreign.
    bool ReadShopInfo(const QString& path) { return shopOptions.Read(path); }
    bool WriteShopInfo(const QString& path) const { return shopOptions.Write(path); }
    void ResetShopInfo() { shopOptions = {}; }

    /// A mat's rebar object is found by its mat, never by a member id.
    bool ContainsMemberId(MemberId) const override { return false; }
    /// A mat does not follow its members to another floor.
    bool OnFloorChanged(int, int) override { return false; }
    void Write(UcTypedBuffer& out, bool withMembers) const override;
    void Read(TypedReader& in) override;
    void WriteMatRef(UcTypedBuffer& out) const;
    /// Whether the reference read names its mat.
    bool ReadMatRef(TypedReader& in) const;

private:
    const RbRChPoly* FindInnermostChair(const UcPoint& p, double tolerance,
                                        const std::function<PointSpan(std::size_t)>& outlineOf) const;
};

} // namespace kestrane

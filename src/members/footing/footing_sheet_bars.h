/// The bar sets that a mat's or flat slab's sheet draws for the members that sit in it: the bars of the
/// isolated and strip footings on the footing pages, the corner and diagonal bars round pits and openings, and
/// the shear bars of the isolated footings with their tags. Each draws into the maker of the sheet's rebar
/// object through its bar-set record. Millimetres and radians.
#pragma once

#include "geometry/curve.h"
#include "geometry/box_index.h"
#include "geometry/end_face_range.h"
#include "geometry/point_list.h"
#include "rebar/bar_size.h"
#include "shop/member/shop_info_conversion.h"

#include <functional>
#include <memory>
#include <span>

namespace kestrane {

class MatSite;
class QoISO;
class QoLNF;
class QoOPN;
class QoPIT;
class RbISO;
class RbLNF;
class RbOPN;
class RbPIT;
struct MbFootType;
struct ReinforcingBarSet;
struct RbShopInfo;

/// Settles the ends of a bar line that are not settled yet at something of the sheet's member, and marks
/// them; the bar line runs from the bars' start end to their far end.
using ShopEndSettler = std::function<void(RbShopInfo& record, const UcCurve& barLine, bool& startDone,
                                          bool& endDone)>;

/// What the member bar sets ask of the sheet that draws them.
struct MemberSheetContext {
    /// The sheet's rebar object, its options and the maker that gathers the drawing.
    ShopInfoTarget target;
    /// The mat that holds the members, for their covers and chair heights; null for a flat slab.
    const MatSite* mat = nullptr;
    /// The closed outline of the pour area that the page is clipped to; empty for the whole member.
    PointList pourArea;
    /// The isolated footings attached to the member, in its order: strip footings stop at them.
    std::span<const QoISO* const> isoFootings;
    /// The bar-end rules of the sheet's member at the pour area's edges and at its pits; an empty one
    /// settles nothing.
    ShopEndSettler settleAtPourArea;
    ShopEndSettler settleAtPits;

    bool HasPourArea() const { return !pourArea.IsEmpty(); }
    /// The boxes of `isoFootings`, built on first use: the same footings must stay for the sheet's pass.
    const BoxIndex& GetFootingIndex() const;

    /// Filled by `GetFootingIndex`.
    mutable std::shared_ptr<const BoxIndex> footingIndex;
};

/// The bar size of a face and direction of a footing or area type; for the second layer the grade of the
/// first with the second-layer diameter.
UcBarSize GetSpecBarSize(const MbFootType& spec, BarFace face, bool y, bool second);

/// The bars of one isolated footing on an X or Y footing page: one set, or two alternating sets when the
/// face has a second layer of another diameter. Nothing without its rebar object or type.
void DrawFootingBars(const MemberSheetContext& sheet, const QoISO& footing, const RbISO* rebar,
                     RbShopInfo& record);

/// Of one strip footing: its transverse bars on the X page, its longitudinal bars on the Y page.
void DrawStripFootingBars(const MemberSheetContext& sheet, const QoLNF& footing, const RbLNF* rebar,
                          RbShopInfo& record);
/// The transverse bars over one piece of the strip's centre line (two points, bulges in z).
void DrawStripTransverseBars(const MemberSheetContext& sheet, const QoLNF& footing, const RbLNF& rebar,
                             const BulgePolyline& piece, RbShopInfo& record);
/// The longitudinal bars along one run of the strip's centre line.
void DrawStripLongitudinalBars(const MemberSheetContext& sheet, const QoLNF& footing, const RbLNF& rebar,
                               const BulgePolyline& run, RbShopInfo& record);

/// Cuts the polyline to the pour area's closed outline; crossings within the tolerance of the polyline's
/// ends are passed over. False, and the polyline as it was, when it does not cross the outline.
bool ClipPolylineToPourArea(PointSpan pourArea, BulgePolyline& polyline, double tolerance);
/// Where a piece of a strip's centre line (two points) crosses the outlines of the isolated footings,
/// within 10, in order along the piece.
PointList GetFootingCrossings(const MemberSheetContext& sheet, const BulgePolyline& piece);

/// The corner and diagonal bars round a pit's opening or an opening's boundary, grown by the side cover,
/// when the face record of the record's face has bars. Nothing without the rebar object.
void DrawPitBars(const MemberSheetContext& sheet, const QoPIT& pit, const RbPIT* rebar, RbShopInfo& record);
void DrawOpeningBars(const MemberSheetContext& sheet, const QoOPN& opening, const RbOPN* rebar,
                     RbShopInfo& record);
/// Round the closed outline (bulges in z ignored): a bar along every edge, shaped by whether its corners
/// are convex, and a bar across every convex corner.
void DrawCornerAndDiagonalBars(const MemberSheetContext& sheet, PointSpan outline, const ReinforcingBarSet& bars,
                               RbShopInfo& record);

/// The shear bars of one isolated footing on the bottom page "기초 전단보강": its column mark, zone and bar
/// lines, and a tag for each bar of its bending schedule, the first at `tagPoint`, which moves down by
/// three text heights for each. Nothing for a footing without shear bars.
void DrawFootingShearBars(const MemberSheetContext& sheet, const QoISO& footing, const RbISO* rebar,
                          RbShopInfo& record, UcPoint& tagPoint);

} // namespace kestrane

// The bars round the pits of a mat and the openings of a flat slab on the sheet's page of added bars: a
// corner bar along every edge, anchored or hooked by the corners it joins, and a diagonal bar across every
// convex corner.
#include "members/footing/footing_sheet_bars.h"

#include "geometry/angles.h"
#include "geometry/offset.h"
#include "geometry/polygon.h"
#include "geometry/rounding.h"
#include "members/footing/footing_records.h"
#include "members/footing/qo_opn.h"
#include "members/footing/qo_pit.h"
#include "members/footing/rb_opn.h"
#include "members/footing/rb_pit.h"
#include "shop/member/fslab_shop_options.h"
#include "shop/member/rb_shop_info.h"

#include <cmath>

namespace kestrane {

namespace {

/// Anchorage codes of the face records; any other value is a length.
enum class AnchorCode : int { TopDevelopment = 99995, Development = 99996 };

constexpr int kGradeFactor = 100;
/// Turns smaller than this count as straight on.
constexpr double kStraightTurn = 1e-9;

struct CornerBar {
    PointList polyline;
    int length = 0;
    int count = 0;
};

UcBarSize FromSizeCode(const RbObject& rebar, int code)
{
    UcBarSize size(code / kGradeFactor, code % kGradeFactor, 0);
    if (size.grade == kGradeAuto)
        AssignDefaultGrade(rebar, size);
    return size;
}

int ResolveAnchor(const RbShopInfo& record, int code)
{
    switch (static_cast<AnchorCode>(code)) {
    case AnchorCode::TopDevelopment:
        return record.topDevLength;
    case AnchorCode::Development:
        return record.devLength;
    }
    return code;
}

/// The corners of a closed outline, counter-clockwise, without the closing point.
PointList GetCorners(PointSpan outline)
{
    PointList corners;
    for (const UcPoint& p : WithoutClosingPoint(outline))
        corners.push_back({p.x, p.y, 0});
    MakeCounterClockwise(corners);
    return corners;
}

/// The inner angle at each corner of a counter-clockwise outline.
struct Corner {
    UcPoint at;
    UcPoint previous;
    UcPoint next;

    double InnerAngle() const { return GetVertexAngle(at, next, previous); }
    bool IsConvex() const { return InnerAngle() <= kPi + kStraightTurn; }
    double NextDirection() const { return GetAngle(at, next); }
    double PreviousDirection() const { return GetAngle(at, previous); }
};

Corner GetCorner(const PointList& corners, int i)
{
    const int n = corners.GetCount();
    return {corners[(i % n + n) % n], corners[((i - 1) % n + n) % n], corners[(i + 1) % n]};
}

/// The bar along the edge from corner p to corner d.
PointList ShapeCornerBar(const Corner& p, const Corner& d, int anchor, int hook)
{
    const double along = GetAngle(p.at, d.at);
    if (!p.IsConvex() && d.IsConvex())
        return {GetPolarPoint(p.at, along, -anchor), d.at, GetPolarPoint(d.at, d.NextDirection(), hook)};
    if (!p.IsConvex())
        return {GetPolarPoint(p.at, along, -anchor), GetPolarPoint(d.at, along, anchor)};
    if (d.IsConvex())
        return {GetPolarPoint(p.at, p.PreviousDirection(), hook), p.at, d.at,
                GetPolarPoint(d.at, d.NextDirection(), hook)};
    return {GetPolarPoint(p.at, p.PreviousDirection(), hook), p.at, GetPolarPoint(d.at, along, anchor)};
}

void DrawCountedBar(const ShopInfoTarget& target, const CornerBar& bar, RbShopInfo& record)
{
    record.barLines = {};
    record.barLines.first = UcCurve::Polyline(bar.polyline);
    record.barLines.first.start = bar.polyline.GetFirst();
    record.barLines.first.end = bar.polyline.GetLast();
    record.extraPoints = {};
    record.setMode = static_cast<int>(ShopSetMode::Single);
    record.barCount = bar.count;
    BuildAreaDrawing(target, record, ShopLayMode::AlongPolyline);
}

std::vector<CornerBar> MakeCornerBars(const PointList& corners, int anchor, int hook, int count)
{
    std::vector<CornerBar> bars;
    const int n = corners.GetCount();
    for (int i = 1; i <= n; ++i) {
        CornerBar bar;
        bar.polyline = ShapeCornerBar(GetCorner(corners, i - 1), GetCorner(corners, i), anchor, hook);
        bar.length = GetRoundedPolylineLength(bar.polyline);
        bar.count = count;
        bars.push_back(std::move(bar));
    }
    return bars;
}

std::vector<CornerBar> MakeDiagonalBars(const PointList& corners, int half, int count)
{
    std::vector<CornerBar> bars;
    for (int i = 0; i < corners.GetCount(); ++i) {
        const Corner corner = GetCorner(corners, i);
        if (!corner.IsConvex())
            continue;
        const double direction = corner.NextDirection() + corner.InnerAngle() / 2 - kHalfPi;
        CornerBar bar;
        bar.polyline = {GetPolarPoint(corner.at, direction, -half), GetPolarPoint(corner.at, direction, half)};
        bar.length = RoundToInt(2.0 * half);
        bar.count = count;
        bars.push_back(std::move(bar));
    }
    return bars;
}

const ReinforcingBarSet& GetFaceBars(const RbShopInfo& record, const ReinforcingBarSet& top,
                                     const ReinforcingBarSet& bottom)
{
    return record.IsTopFace() ? top : bottom;
}

void DrawGrownOutline(const MemberSheetContext& sheet, PointSpan outline, const ReinforcingBarSet& bars,
                      RbShopInfo& record)
{
    if (bars.on == 0)
        return;
    PointList closed(outline);
    MakeCounterClockwise(closed, Closing::Close);
    // Outward: to the right of a counter-clockwise outline.
    const PointList grown = OffsetPolyline(closed, -GetSideCover(sheet.target.rebar));
    // The sheet hands the same record to every pit or opening.
    const RbShopInfo saved = record;
    DrawCornerAndDiagonalBars(sheet, grown, bars, record);
    record = saved;
}

} // namespace

void DrawCornerAndDiagonalBars(const MemberSheetContext& sheet, PointSpan outline, const ReinforcingBarSet& bars,
                               RbShopInfo& record)
{
    const PointList corners = GetCorners(outline);
    if (corners.GetCount() < 3)
        return;
    record.name.clear();
    record.barAngle = 0;
    record.spacing = 0;
    record.startLength = record.endLength = 0;
    record.startHook = record.endHook = 0;
    record.firstBarOn = record.lastBarOn = 1;
    record.region = nullptr;
    record.optionA = record.optionB = 0;
    // The counted bars are tagged in the plain shape.
    FSlabShopOptions options = sheet.target.options;
    options.shopTagShape = 0;
    const ShopInfoTarget target{sheet.target.rebar, options, sheet.target.maker, sheet.target.slabRegion};

    if (bars.count1 > 0) {
        record.barSize = FromSizeCode(target.rebar, bars.size1);
        ResolveBarLengths(target, record, 0);
        const int anchor = ResolveAnchor(record, bars.length1);
        for (const CornerBar& bar : MakeCornerBars(corners, anchor, record.hookLength, bars.count1))
            DrawCountedBar(target, bar, record);
    }
    if (bars.count2 > 0) {
        record.barSize = FromSizeCode(target.rebar, bars.size2);
        ResolveBarLengths(target, record, 0);
        const int half = ResolveAnchor(record, bars.length2);
        for (const CornerBar& bar : MakeDiagonalBars(corners, half, bars.count2))
            DrawCountedBar(target, bar, record);
    }
}

void DrawPitBars(const MemberSheetContext& sheet, const QoPIT& pit, const RbPIT* rebar, RbShopInfo& record)
{
    if (!rebar)
        return;
    DrawGrownOutline(sheet, pit.GetFaceOutline(false),
                     GetFaceBars(record, rebar->topOpeningBars, rebar->bottomOpeningBars), record);
}

void DrawOpeningBars(const MemberSheetContext& sheet, const QoOPN& opening, const RbOPN* rebar,
                     RbShopInfo& record)
{
    if (!rebar)
        return;
    DrawGrownOutline(sheet, opening.boundary.points, GetFaceBars(record, rebar->topBars, rebar->bottomBars),
                     record);
}

} // namespace kestrane

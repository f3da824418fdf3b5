// The shear bars of the isolated footings on the bottom page "기초 전단보강" of a mat's sheet: the column mark,
// the shear zone and the bar lines in plan, and a column of tags for the footing's bending schedule.
#include "members/footing/footing_sheet_bars.h"

#include "barlist/bar_list.h"
#include "cadlink/ent_make.h"
#include "geometry/polygon.h"
#include "members/footing/qo_iso.h"
#include "members/footing/rb_iso.h"
#include "settings/drawing/draw_category.h"
#include "shop/member/rb_shop_info.h"
#include "tags/rebar_tag.h"

namespace kestrane {

namespace {

/// The column that the shear bars stand round: a square of this side on the footing's centre.
constexpr double kColumnMarkSide = 600;
constexpr int kColumnMarkColor = 7;
constexpr int kZoneColor = 1;
constexpr int kBarLineColor = 3;
constexpr EntClass kShearLayer = EntClass::DimensionLine;
/// A tag takes this many text heights below the one before.
constexpr double kTagStep = 3;
/// The tag stands with its three points at one place, in the layout that needs no leader.
constexpr int kTagStyle = 4;
constexpr double kEnvironmentWidth = -1;
const QString kTagMark = QStringLiteral("-");

PointList GetColumnMark(const QoISO& footing)
{
    const UcPoint c = footing.GetMidPoint();
    const double h = kColumnMarkSide / 2;
    PointList mark{{c.x - h, c.y - h, 0}, {c.x + h, c.y - h, 0}, {c.x + h, c.y + h, 0}, {c.x - h, c.y + h, 0},
                   {c.x - h, c.y - h, 0}};
    RotatePointList(mark, c, footing.GetAngle());
    return mark;
}

PointList Moved(PointList points, const UcPoint& offset)
{
    TranslatePointList(points, offset);
    return points;
}

UcPoint Moved(const UcPoint& p, const UcPoint& offset)
{
    return {p.x + offset.x, p.y + offset.y, p.z};
}

/// Each direction's bars twice over: the bars of one arm stand on both sides of the column.
void AddShearSchedule(const MemberSheetContext& sheet, const RbISO& rebar, const UcPoint& centre,
                      PointSpan column, UcBarList& list)
{
    for (const ShearDirection direction : {ShearDirection::Along, ShearDirection::Across}) {
        UcCurveArray arm;
        const int count = rebar.GetShearBarLines(centre, column, static_cast<int>(direction), arm);
        rebar.AddShearBars(sheet.mat, direction, 2 * count, list);
    }
}

} // namespace

void DrawFootingShearBars(const MemberSheetContext& sheet, const QoISO& footing, const RbISO* rebar,
                          RbShopInfo& record, UcPoint& tagPoint)
{
    if (!rebar || !rebar->GetShearSchedule())
        return;
    QoEntMake& maker = sheet.target.maker;
    const UcPoint& base = record.basePoint;
    const UcPoint centre = footing.GetMidPoint();
    const PointList column = GetColumnMark(footing);
    const PointList zone = rebar->GetShearZone();
    if (!zone.IsEmpty()) {
        maker.AddPolyline(Moved(column, base), true, kColumnMarkColor);
        maker.SetLayer(kShearLayer);
        maker.AddPolyline(Moved(zone, base), true, kZoneColor);
        UcCurveArray lines;
        rebar->GetShearBarLines(centre, column, -1, lines);
        for (const UcCurve& line : lines)
            maker.AddLine(Moved(line.start, base), Moved(line.end, base), kBarLineColor);
    }

    UcBarList schedule;
    AddShearSchedule(sheet, *rebar, centre, column, schedule);
    const double step = kTagStep * GetDrawingTextHeight(sheet.target);
    for (UcRebar* item : schedule.GetItems()) {
        UcSRebarTag tag(*item, maker);
        tag.bar.SetMark(kTagMark);
        tag.BuildEntities(tagPoint, tagPoint, tagPoint, kTagStyle, kEnvironmentWidth);
        maker.Append(tag.maker);
        tagPoint.y -= step;
    }
}

} // namespace kestrane

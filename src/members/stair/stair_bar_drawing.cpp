/*
 * Fills a local area shop object from a bar specification, gives it the polylines of the bars, and
 * passes the entities it makes on to a drawing. The two shorter draw functions only prepare their
 * arguments and end in the item function, so an item's settings are made in one place. Splitting a
 * long bar stands apart: it runs a rebar layout along a line and draws nothing.
 */
#include "members/stair/stair_bar_drawing.h"

#include "base/floor_code.h"
#include "cadlink/ent_make.h"
#include "drafting/multi_rebar.h"
#include "geometry/poly_set.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"
#include "shop/area/shop_rect.h"

namespace kestrane {

namespace {

/// The grade of a bar whose member kind the settings do not grade.
constexpr int kFallbackGrade = 30;
/// The fourth value of the tag's head record.
constexpr UBarMode kHeadMode = UBarMode::Ordinary;

UcBarSize MakeBarSize(const StairBarSpec& spec)
{
    UcBarSize size(kFallbackGrade, spec.diameter);
    // Without current settings the grade stays at the fallback of 30; with them it is assigned by
    // member kind for the current floor.
    if (const StdSettingsDB* settings = GetCurrentSettings())
        settings->AssignSteelGrade(size, static_cast<MemberKind>(spec.memberKind), kCurrentFloor);
    return size;
}

UcBarHead MakeHead(const StairBarSpec& spec)
{
    UcBarHead head;
    head.memberKind = static_cast<MemberKind>(spec.memberKind);
    // Any location other than Bottom gets the top face.
    head.barKind = spec.location == BarLocation::Bottom ? kShopBottomFace : kShopTopFace;
    head.multiplierCode = spec.tagOption1;
    head.uBarMode = kHeadMode;
    return head;
}

void SetUp(VyShopRect& area, const QoEntMake& drawing, const StairBarSpec& spec, StairItemMode mode)
{
    area.name = spec.memberMark + GetBarLocationSuffix(spec.location);
    area.head = MakeHead(spec);
    area.barSize = MakeBarSize(spec);
    area.tagParam = spec.tagOption2;
    area.UpdateEndLengths(true);
    area.spacing = spec.spacing;
    area.orderLength = spec.orderLength;
    area.startLength = spec.orderLength;
    area.drawScale = static_cast<int>(drawing.scale);
    area.bars.maker.CopySettings(drawing);
    area.showLapDim = mode != StairItemMode::Plan ? 1 : 0;
    area.keepArcs = mode == StairItemMode::Connecting ? 1 : 0;
    // An anchor length of 0 or less switches the neck off, though the length itself is still
    // passed on below.
    area.neckStart = spec.anchorStart > 0 ? 1 : 0;
    area.neckEnd = spec.anchorEnd > 0 ? 1 : 0;
    area.neckLenStart = spec.anchorStart;
    area.neckLenEnd = spec.anchorEnd;
    if (mode == StairItemMode::Detail)
        area.tagGroup = shop_tag_group::kEachBar;
}

} // namespace

void DrawStairBarItem(std::span<const StairBar* const> bars, std::vector<UcEnt*>& result, QoEntMake& drawing,
                      const StairBarSpec& spec, const UcPolySet& extra, StairItemMode mode)
{
    VyShopRect area;
    SetUp(area, drawing, spec, mode);
    UcPolySet polylines;
    for (const StairBar* bar : bars)
        polylines.AddPolyline(bar->points);
    // Local copies go to the area, so the caller's `extra` and the specification are not handed
    // over for changing.
    UcPolySet guides = extra;
    UcArrayTemplate<double> splits = spec.splitPoints;
    // A multiplier of 0 or 1 means one place; 3 stays 3.
    const int places = spec.multiplier < 2 ? 1 : spec.multiplier;
    area.SetPolygonSets(polylines, guides, splits, spec.count, places);
    QoEntMake& made = area.bars.maker;
    // `result` is added to, not cleared, and takes the addresses while the area's maker still
    // holds the entities.
    for (UcEnt& ent : made)
        result.push_back(&ent);
    drawing.Append(made);
}

void DrawStairBarList(std::span<const StairBar* const> bars, std::vector<UcEnt*>& result, QoEntMake& drawing,
                      const StairBarSpec& spec, StairItemMode mode)
{
    DrawStairBarItem(bars, result, drawing, spec, UcPolySet(), mode);
}

void DrawStairBarWithExtra(const StairBar& bar, std::vector<UcEnt*>& result, QoEntMake& drawing,
                           const StairBarSpec& spec, const PointList& extra, StairItemMode mode)
{
    const StairBar* const one[] = {&bar};
    UcPolySet extras;
    extras.AddPolyline(extra);
    DrawStairBarItem(one, result, drawing, spec, extras, mode);
}

void SplitStraightBar(double length, UcArrayTemplate<double>& pieces, int lap, int orderLength, int module)
{
    QoMultiRebar layout;
    layout.lap = lap;
    layout.orderLength = orderLength;
    layout.firstPieceLimit = orderLength;
    layout.module = module;
    layout.roundDirection = RoundDirection::Up;
    const UcPoint start;
    const UcPoint end(length, 0, 0);
    layout.Build(start, end, start, start, 0);
    pieces.RemoveAll();
    // Each piece adds two values, so piece k has its start at index 2k and its end at 2k + 1:
    // three pieces give six values.
    for (const UcShopRebar& piece : layout) {
        pieces.Add(piece.GetStart());
        pieces.Add(piece.GetEnd());
    }
}

} // namespace kestrane

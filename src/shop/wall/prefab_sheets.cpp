// The prefabricated wall drawn into the drawing: the plan placed by the user, and one fabrication sheet per
// module with its elevation, dimensions and bars, two plan strips of its shop drawings, and its number.
#include "cadlink/cad_link.h"
#include "cadlink/drag_input.h"
#include "cadlink/draw_requests.h"
#include "cadlink/point_input.h"
#include "geometry/angles.h"
#include "geometry/plane.h"
#include "rebar/rebar.h"
#include "schedule/wall_type.h"
#include "settings/drawing/draw_category.h"
#include "settings/drawing/drawing_environment.h"
#include "shop/wall/vy_prefab_wall.h"
#include "shop/wall/vy_shop_wall_horz.h"
#include "shop/wall/vy_shop_wall_vert.h"
#include "shop/wall/vy_shop_wcross.h"
#include "tags/rebar_tag.h"

#include <cmath>

namespace kestrane {
namespace {

constexpr int kOutlineColor = 7;
/// The justification of the dragged plan: its upper left corner.
constexpr int kUpperLeft = 7;
constexpr double kSheetTextRatio = 0.75;
constexpr double kDimOffset = 0.75;
constexpr double kDimDistance = 2.5;
constexpr double kTopZoneDimDistance = 0.5;
constexpr double kFirstStrip = 10;
constexpr double kSecondStrip = 18;
constexpr double kSheetGap = 15;
constexpr double kTagLeft = 4;
constexpr double kTagUp = 1.5;
constexpr double kTopTolerance = 0.5;
constexpr double kDividedOutlineSpacing = -1000;

/// Takes plan points of a module onto a sheet strip: its first face's start to `origin`, the face along x.
struct StripTransform {
    UcPoint from;
    UcPoint origin;
    double angle = 0;

    // Turns the point about `from` by minus the angle, then shifts it to `origin`. With `from`
    // (100, 100) and a face at 90 degrees, the point (100, 400) lands 300 to the right of `origin`
    // at the same height.
    UcPoint Apply(const UcPoint& p) const
    {
        UcPoint q = p - from;
        const double c = std::cos(-angle);
        const double s = std::sin(-angle);
        return UcPoint(q.x * c - q.y * s, q.x * s + q.y * c) + origin;
    }
    // Moving first puts `from` on `origin`, so turning about `origin` afterwards gives the same
    // result as the point version. Swapping the two steps would need another centre of rotation.
    UcCurve Apply(const UcCurve& curve) const
    {
        UcCurve out = curve;
        out.Move(origin - from);
        out.Rotate(origin, -angle);
        return out;
    }
    UcDblLine Apply(const UcDblLine& faces) const
    {
        UcDblLine out;
        out.SetFaces(Apply(faces.first), Apply(faces.second));
        return out;
    }
};

// Draws the two long faces and no end lines, with `y` as the lower one. The maker keeps this layer
// and colour afterwards.
void AddStripLines(QoEntMake& maker, double x0, double x1, double y, double width)
{
    maker.SetLayer(EntClass::Structure);
    maker.current.color = kOutlineColor;
    maker.AddLine({x0, y}, {x1, y});
    maker.AddLine({x0, y + width}, {x1, y + width});
}

} // namespace

// Fills `bars` from the piece's schedule entry; `value` becomes the end cover at both ends. A
// piece that fails to read or has no entry returns false with `bars` untouched. The faces are not
// set here, so the caller gives them.
bool VyPrefabWall::SetupHorizontalBars(const VyWallPiece& piece, VyShopWallHorz& bars, int value) const
{
    VyShopWallVert reader;
    if (!ReadVerticalBars(&piece, reader) || !piece.wallBars)
        return false;
    const MbWallRebar& entry = *piece.wallBars;
    const int height = reader.storeyHeight;
    bars.wallName = reader.mark;
    bars.floor = floor;
    bars.storeyHeight = height;
    bars.fck = reader.fck;
    bars.topDepth = piece.topZone;
    // The wall thickness less both face covers: 200 with covers of 30 and 30 gives 140.
    bars.layerGap = static_cast<int>(std::round(piece.outline.GetWidth(true))) - piece.faceCover1 - piece.faceCover2;
    bars.spacing1 = entry.horzInnerSpacing;
    bars.spacing2 = entry.horzOuterSpacing;
    // Each face's levels at its own spacing, or the entry's count when it gives one.
    const int clear = height - piece.topCover - piece.bottomCover - piece.topZone;
    // Both faces count over the same clear height, the storey less its covers and top zone: 3000
    // with 40, 40 and 200 leaves 2720.
    bars.count1 = CountHorizontalLevels(entry, true, clear);
    bars.count2 = CountHorizontalLevels(entry, false, clear);
    bars.sameFaces = entry.horzSameFaces;
    // Both faces start with the inner size; the outer size replaces the second when the entry does
    // not share one between the faces.
    bars.bar1 = bars.bar2 = entry.GetHorzInnerSize(true);
    if (entry.horzSameFaces == 0)
        bars.bar2 = entry.GetHorzOuterSize(true);
    bars.cover1 = piece.faceCover1;
    bars.cover2 = piece.faceCover2;
    bars.bottomOffset = piece.bottomCover;
    bars.topOffset = piece.topCover;
    bars.endCoverStart = bars.endCoverEnd = value;
    bars.drawScale = scale;
    bars.fixedCount = entry.horzCount > 0 ? 1 : 0;
    bars.singleLine = 0;
    bars.fixBottomOffset = bars.fixTopOffset = 1;
    bars.basementWall = 0;
    bars.UpdateLaps(1);
    bars.UpdateLaps(2);
    return true;
}

bool VyPrefabWall::PlacePlan(UcCadLink& link)
{
    UcPoint min;
    UcPoint max;
    if (!GetPiecesExtents(min, max) || IsSamePoint(min, max))
        return false;
    const PointReply placed = DragBox(link, max.x - min.x, max.y - min.y, kUpperLeft);
    if (!placed.point)
        return false;
    // The box is held by its upper left corner, so the shift is measured from (min.x, max.y). With
    // that corner at (100, 500) and a pick at (5000, 5000), the shift is (4900, 4500).
    const UcPoint base = *placed.point - UcPoint(min.x, max.y);
    QoEntMake maker;
    maker.SetScale(scale);
    SendDrawingEnv(link);
    DrawPlan(maker, base, true);
    return DrawEntList(link, maker).has_value();
}

// Returns true once a point is given, even if modules are skipped or the user stops the run.
bool VyPrefabWall::DrawModules(UcCadLink& link)
{
    const PointReply reply = GetPointKeywords(link, {}, {});
    if (!reply.point)
        return false;
    SendDrawingEnv(link);
    QoEntMake maker;
    maker.SetScale(scale);
    UcPoint base = *reply.point;
    DrawAllModules(link, maker, base);
    return true;
}

// Sends each sheet by itself, so stopping midway keeps the sheets already sent. `base` moves on
// with each sheet drawn, and a skipped module leaves no gap in the row.
void VyPrefabWall::DrawAllModules(UcCadLink& link, QoEntMake& maker, UcPoint& base)
{
    if (progress)
        progress->Begin(static_cast<int>(modules.size()));
    for (const auto& module : modules) {
        DrawModuleSheet(link, maker, *module, base);
        if (!maker.IsEmpty())
            DrawEntList(link, maker);
        maker.Clear();
        if (progress && !progress->Step(1))
            break;
    }
    if (progress)
        progress->End();
}

// Draws the elevation, the two plan strips and the label from one base point at the lower left of
// the elevation. Each check that can fail comes before the first entity is added, so a false
// return leaves `maker` and `base` as they were.
bool VyPrefabWall::DrawModuleSheet(UcCadLink& link, QoEntMake& maker, VyPrefabModule& module, UcPoint& base)
{
    VyWallPiece* piece = module.piece;
    if (!piece || !piece->memberType || !piece->memberType->FindRebarForFloor(floor, true))
        return false;
    VyShopWallVert reader;
    if (!ReadVerticalBars(piece, reader))
        return false;
    const int height = reader.storeyHeight;
    const DrawingEnvironment& environment = GetDrawingEnvironment();
    const int verticalColor = environment.GetBarColor(reader.bar);
    VyShopWallHorz horizontal;
    horizontal.SetFaces(module.faces, false);
    if (!SetupHorizontalBars(*piece, horizontal, 0))
        return false;

    const double length = module.faces.GetLength(DblLineSide::Center);
    const double width = std::round(module.faces.GetWidth(true));
    const UcPoint p0 = base;
    const UcPoint p1 = p0 + UcPoint(length, 0);
    const UcPoint p2 = p0 + UcPoint(0, height);
    const UcPoint p3 = p1 + UcPoint(0, height);
    const UcPoint p4 = p2 - UcPoint(0, piece->topZone);
    const UcPoint p5 = p3 - UcPoint(0, piece->topZone);

    maker.SetLayer(EntClass::Structure);
    maker.current.color = kOutlineColor;
    maker.AddLine(p0, p1);
    maker.AddLine(p2, p3);
    maker.AddLine(p4, p5);

    // The smaller ratio holds for the dimensions only and is divided out again below. `h` is read
    // in between and stays the unit for the strips, tags and sheet gap.
    maker.textSizeRatio *= kSheetTextRatio;
    const double h = maker.GetTextHeight();
    maker.SetLayer(EntClass::DimensionLine);
    maker.AddAlignedDim(p1, p0, kDimOffset * h, kDimDistance * h);
    maker.AddAlignedDim(p0, p2, kDimOffset * h, kDimDistance * h);
    maker.AddAlignedDim(p4, p2, kDimOffset * h, kTopZoneDimDistance * h);
    maker.textSizeRatio /= kSheetTextRatio;

    // Vertical bars at the module's bars of its first face.
    maker.SetLayer(EntClass::Rebar);
    maker.current.color = verticalColor;
    // Offsets run from the start of the first face, which is the point that `p0` stands for, so
    // they serve directly as x distances on the sheet.
    const UcArrayTemplate<double> offsets = piece->GetBarOffsets(module.faces.first, 0);
    UcRebar verticalItem;
    reader.FillRebar(verticalItem, offsets.GetCount(), 0);
    const int verticalLength = verticalItem.GetSegment(1);
    for (const double x : offsets)
        maker.AddLine(p0 + UcPoint(x, 0), p0 + UcPoint(x, verticalLength));

    // Crossing bars of the crossings on the module.
    const std::vector<FaceCrossing> crossings = ReadFaceCrossings(module.faces);
    for (const FaceCrossing& crossing : crossings) {
        maker.current.color = environment.GetBarColor(crossing.bars->bar);
        AddCrossingRowLines(maker, crossing, module.faces, p0);
    }

    // Horizontal bars, none above the underside of the top zone less the top cover.
    maker.current.color = environment.GetBarColor(horizontal.bar1);
    // The elevation shows the levels of the first face only. A spacing of zero or less draws none.
    const int spacing = horizontal.spacing1;
    if (spacing > 0) {
        const double highest = height - piece->topZone - piece->topCover;
        for (int level = 0; level < horizontal.count1; ++level) {
            double y = piece->bottomCover + static_cast<double>(level) * spacing;
            // A level past the limit is drawn at the limit instead of being dropped. With height
            // 3000, top zone 200, covers of 40 and spacing 200, the limit is 2760: level 13 stays
            // at 2640, while level 14 would reach 2840 and is drawn at 2760.
            if (y >= highest + kTopTolerance)
                y = highest;
            maker.AddLine(p0 + UcPoint(0, y), p1 + UcPoint(0, y));
        }
    }

    // The first strip: crossing bars and the vertical bars in plan.
    const double y0 = p0.y - kFirstStrip * h;
    AddStripLines(maker, p0.x, p1.x, y0, width);
    const StripTransform first{module.faces.first.start, {p0.x, y0}, GetAngle(module.faces.first.start,
                                                                                module.faces.first.end)};
    for (const FaceCrossing& crossing : crossings) {
        VyShopWCross& cross = *crossing.bars;
        // This overwrites the plan position held by the crossing's bars, so the elevation rows,
        // which work with the module's plan faces, have to be drawn before this loop.
        cross.face1 = first.Apply(cross.face1);
        cross.face2 = first.Apply(cross.face2);
        cross.scale = scale;
        cross.Rebuild(link, true, true);
        maker.Append(cross.maker);
        UcSRebarTag tag(maker);
        if (cross.MergeIntoTag(tag, nullptr)) {
            // The piece's outline is still in plan coordinates and needs the transform here. The
            // tag then goes up and left of its midpoint, with half the wall width added to clear
            // the face.
            const UcPoint at = first.Apply(crossing.piece->outline.GetMidPoint()) +
                               UcPoint(-kTagLeft * h, kTagUp * h + width / 2);
            tag.BuildEntities(at, at, at, -1, -1.0);
            maker.Append(tag.maker);
        }
    }
    reader.SetFaces(first.Apply(module.faces));
    // Collects the crossing groups from what the loop above appended to `maker`, so it has to
    // follow that loop and precede the rebuild of the vertical bars.
    CollectCrossingGroupsFromList(reader, maker, false);
    reader.endGapStart = reader.endGapEnd = 0;
    reader.tagMark = 0;
    reader.shortTag = 1;
    reader.tagShape = 2;
    reader.tagMemberName = 0;
    reader.Rebuild(link, 1, false);
    maker.Append(reader.maker);

    // The second strip: the horizontal bars in plan.
    const double y1 = p0.y - kSecondStrip * h;
    AddStripLines(maker, p0.x, p1.x, y1, width);
    const StripTransform second{module.faces.first.start, {p0.x, y1}, first.angle};
    // Replaces the plan faces given at the start with those on the second strip. The bar counts
    // and covers set up earlier still apply.
    horizontal.SetFaces(second.Apply(module.faces), false);
    horizontal.maker.Clear();
    horizontal.BuildDrawing(VyShopWallHorz::kOneColor);
    maker.Append(horizontal.maker);

    // The label is placed from the top of the vertical bars, not from the storey height, so it
    // follows the bars when their length differs from the storey.
    DrawModuleLabel(maker, p0 + UcPoint(0, verticalLength), p1 + UcPoint(0, verticalLength), module,
                    ModuleLabelMode::Plain);
    // The next sheet starts 15 text heights past this module's end: a length of 3000 with `h` at
    // 100 moves the base by 4500.
    base.x += kSheetGap * h + length;
    return true;
}

} // namespace kestrane

// The tags of spot bars: the bar item of each layer, where its single-bar tag stands beside the bar line,
// the extra tags of caps and second bars, and the marks of a floor change.
#include "shop/wall/vy_shop_spot.h"

#include "geometry/angles.h"
#include "geometry/extents.h"
#include "geometry/plane.h"
#include "platform/strings.h"
#include "rebar/rebar.h"
#include "tags/rebar_tag.h"
#include "tags/tag_text.h"

#include <cmath>
#include <numbers>

namespace kestrane {
namespace {

using T = SpotShapeType;

/// The head of a spot bar's item: a wall bar of kind 3, placed once, shown as an ordinary bar.
constexpr BarKind kSpotBarKind{3};
/// Two of each bar, for a tag that stands for both faces.
constexpr int kTwoPlacesCode = 10;
constexpr int kTagLayout = 4;
constexpr double kEnvironmentWidth = -1.0;
constexpr int kTagTextStyle = 0;
constexpr int kTagDimStyle = 1;
constexpr double kMarkLineWidth = 2.0;
// Corners 7 to 12 of the 16 lie 157.5 to 270 degrees round from `cornerA`; the opposite corner `c`
// is at 180.
constexpr int kMarkPolygonSides = 16;
constexpr int kMarkPolygonFirst = 7;
constexpr int kMarkPolygonLast = 12;

// Bars of these types have legs at both faces, so `DrawTags` does not double them for a tag that
// stands for both.
bool IsUShapedType(int type)
{
    return type == 6 || type == 7 || type == 10 || type == 11 || type == 14 || type == 19;
}

bool IsCapType(int type)
{
    return type == 8 || type == 9 || type == 14;
}

// Keeps the units digit of a multiplier code only when it is 1, so that the tens can be set anew:
// 11 gives 1, 12 gives 0.
int FlagDigit(int multiplierCode)
{
    return multiplierCode % 10 == 1 ? 1 : 0;
}

UcPoint Shift(const UcPoint& p, double dx, double dy)
{
    return {p.x + dx, p.y + dy, p.z};
}

} // namespace

MemberKind VyShopSpot::GetTagMemberKind() const
{
    return memberKind == static_cast<int>(MemberKind::Pit) ? MemberKind::Pit : MemberKind::Wall;
}

// Builds the item in two steps: a straight bar of the storey height first, then the layer's own
// shape over it. The first step is what remains for `ItemDefault`, which `ToRebar` leaves
// untouched.
void VyShopSpot::FillRebar(UcRebar& out, int count, int layer)
{
    out = UcRebar(UcBarHead{GetTagMemberKind(), kSpotBarKind, 0, UBarMode::Ordinary, QString()},
                  GetBarSize(layer), kShapeStraight, count);
    if (out.barSize.grade == 0)
        out.ApplyDefaultGrade(MemberKind::Wall);
    out.barSize.spare = 0;
    out.SetSegment(1, storeyHeight);
    out.SetMark(u"-"_s);
    out.SetMemberName(mark);
    out.spacing = GetSpacing(layer);
    const SpotShape& own = *GetShape(layer);
    own.ToRebar(out, storeyHeight, GetShapeWidth(own), lapAdd, shortBarAdjust, endBend != 0, false);
    // The code splits into bottom and top end: 23 applies 2 and 3. The pressure weld code is
    // negative and so falls out here.
    if (own.jointCode > 0 && own.type != static_cast<int>(T::ShortStraight) &&
        own.type != static_cast<int>(T::TwoShortStraight))
        out.ApplyHooks(own.jointCode / 10, own.jointCode % 10);
}

// An SD below 1, the mixed value of a selection included, falls back on the wall thickness.
int VyShopSpot::GetShapeWidth(const SpotShape& own) const
{
    return IsThroughWallShapeType(own.type) && own.sd >= 1 ? own.sd : GetWallThickness(true);
}

// Fills the item, places its tag by the kind of path, copies the drawing into `maker` and then
// adds a second tag where the shape has another bar. The path comes by value because a line may be
// turned round below.
void VyShopSpot::DrawTags(UcCurve path, int pathSide, int layer, int count, bool real, int tagMode,
                          int groupFlag)
{
    UcSRebarTag tag(maker);
    FillRebar(tag.bar, count, layer);
    if (tagMark != kSpotValueDiffers)
        tag.bar.ShowMark(tagMark != 0);
    if (tagMemberName != kSpotValueDiffers)
        tag.bar.ShowMemberName(tagMemberName != 0);
    tag.showDetailDim = 0;
    tag.shortTag = shortTag;
    tag.tagShape = tagShape;
    tag.shapeId = layerCounter;
    tag.tagState = real ? TagState::Final : TagState::Preview;
    tag.makeGroup = groupFlag;
    tag.headVersion = tagVersion;

    const SpotShape& own = *GetShape(layer);
    const bool uShaped = IsUShapedType(own.type);
    // Must follow `FillRebar`, as the cap is compared with the leg just written to the item.
    const bool sameCap = uShaped && own.IsSameCap(tag.bar);
    // The tag now stands for both faces. Either the multiplier says so, 10 plus the flag, or the
    // count is doubled when bars go by count and no crossing tags exist. A U-shaped bar already
    // serves both faces and is left single, unless its cap equals it and the one tag covers two
    // bars.
    if (tagMode != 0) {
        const int flag = FlagDigit(tag.bar.head.multiplierCode);
        if (byCount == 0 || !crossingTagList.IsEmpty())
            tag.bar.head.multiplierCode = uShaped && !sameCap ? flag : kTwoPlacesCode + flag;
        else if (!uShaped || sameCap)
            tag.bar.count *= 2;
    }

    tag.maker.SetLayer(EntClass::DimensionLine, kTagTextStyle, kTagDimStyle);
    const double e = tag.maker.GetTextHeight();
    // Odd layers stand one row further out, so that the tags of two layers do not overlap. With
    // cover 40 and text 75 high, side 1 gives 133.75 for an even layer and 370 for an odd one.
    const int k = layer % 2 == 1 ? 1 : 0;
    const double radial = pathSide == 1 ? cover + 1.25 * e + 3.15 * e * k : -e - cover - 3.15 * e * k;
    UcEnt* ref = nullptr;
    if (path.IsArc()) {
        ref = tag.BuildBesideLine(path.GetCenter(), path.start, path.end, radial, kTagLayout,
                                  kEnvironmentWidth);
    } else if (path.IsPolyline()) {
        // A closed path has no side to stand beside, so its tag goes to the middle of its extents,
        // moved left by five text heights.
        if (IsSamePoint(path.start, path.end, 0.1)) {
            const auto [points, bulges] = path.GetVertices();
            const Extents box = GetExtents(points);
            const UcPoint middle((box.min.x + box.max.x) / 2, (box.min.y + box.max.y) / 2);
            ref = tag.BuildAtAngle(Shift(middle, -5 * e, 0), 0, kTagLayout, kEnvironmentWidth);
        } else {
            // Takes a piece two text heights long about the middle of the path and offsets it,
            // which follows the path's direction there.
            const double half = path.GetLength() / 2;
            const LineSegment pair =
                OffsetSegment(path.GetPointAtLength(half - e), path.GetPointAtLength(half + e), radial);
            ref = tag.BuildAtAngle(Shift(pair.start, -5 * e, 0), 0, kTagLayout, kEnvironmentWidth);
        }
    } else {
        // Turning the line makes its text readable; the side changes sign with it, or the tag
        // would jump to the other side of the bars.
        if (IsAngleReadReversed(GetAngle(path.start, path.end))) {
            std::swap(path.start, path.end);
            pathSide = -pathSide;
        }
        const bool above = pathSide == 1;
        const double offset = above ? cover + 0.125 * e + 3 * e * k : -2.125 * e - cover - 3 * e * k;
        tag.tagShape = tagShape != 0 ? (above ? -2 : 2) : 0;
        const LineSegment line = OffsetSegment(path.start, path.end, offset);
        const double length = GetDistance(line.start, line.end);
        // With text 75 high, a line longer than 375 gets 75, or 150 when `startHasGroup` is 1; a
        // shorter one gets 10 or 75.
        const double second = length > 5 * e ? (startHasGroup + 1) * e : startHasGroup ? e : 10;
        ref = tag.BuildOnLine(line.start, GetPointTowards(line.end, line.start, second), 0.5, kTagLayout,
                              kEnvironmentWidth);
    }
    // `DrawExtraTag` reads the first tag back through `maker` and then clears the tag's own list,
    // so the copy has to be made before it.
    maker.Append(tag.maker);
    if (!ref)
        return;

    // Two unlike U-bars get a second tag for the lower one, and a capped bar gets one for its cap;
    // a cap equal to the bar is covered by the first tag.
    if (own.type != static_cast<int>(T::TwoUBars) || sameCap) {
        if (IsCapType(own.type) && !sameCap && own.ToCapRebar(tag.bar))
            DrawExtraTag(tag, ref, e, pathSide, 1);
    } else {
        own.ToRebarPlain(tag.bar, storeyHeight, GetShapeWidth(own), true);
        DrawExtraTag(tag, ref, e, pathSide, 1);
    }
    if (own.type == static_cast<int>(T::TwoShortStraight)) {
        own.ToRebarPlain(tag.bar, storeyHeight, GetShapeWidth(own), true);
        DrawExtraTag(tag, ref, e, pathSide, tagMode != 0 ? 2 : 1);
    }
}

// Stands three text heights from the first tag, square to its text and on the path's side. `n` is
// the number of places: 1 leaves just the flag, 2 gives 10 plus the flag, and 0 or less sets the
// code to -1.
void VyShopSpot::DrawExtraTag(UcSRebarTag& tag, const UcEnt* tagText, double textHeight, int pathSide, int n)
{
    UcTagText text;
    if (!tagText || !text.ReadFromEntity(maker, *tagText))
        return;
    const UcPoint base =
        GetPolarPoint(text.basePoint, text.angle + std::numbers::pi / 2, 3 * textHeight * pathSide);
    const int flag = FlagDigit(tag.bar.head.multiplierCode);
    tag.bar.head.multiplierCode = n > 0 ? 10 * (n - 1) + flag : -1;
    tag.maker.Clear();
    tag.BuildAtAngle(base, text.angle, kTagLayout, kEnvironmentWidth);
    maker.Append(tag.maker);
}

// Puts a mark at each tag in `maker`. The inserts are gathered first because the marks are added
// to the same list, and the pen is put back at the end because `SetLayer` changes it.
void VyShopSpot::DrawUpDiaMarks(int color, bool box)
{
    const double b = maker.GetTextHeight();
    std::vector<const UcEnt*> refs;
    for (const UcEnt& ent : maker) {
        if (ent.kind == EntKind::Insert)
            refs.push_back(&ent);
    }
    const EntPen pen = maker.current;
    maker.SetLayer(EntClass::Structure);
    for (const UcEnt* ref : refs) {
        UcTagText text;
        if (!text.ReadFromEntity(maker, *ref))
            continue;
        const double back = text.angle + std::numbers::pi;
        UcPoint p = GetPolarPoint(text.basePoint, back, 0.5 * b);
        UcPoint a = GetPolarPoint(p, back, b);
        // The mark normally lies from 0.5 to 1.5 text heights behind the base point. With no bar
        // mark shown it moves one height forward and is centred on that point.
        if (tagMark == 0) {
            p = GetPolarPoint(p, text.angle, b);
            a = GetPolarPoint(a, text.angle, b);
        }
        const LineSegment upper = OffsetSegment(a, p, 0.5 * b);
        const LineSegment lower = OffsetSegment(a, p, -0.5 * b);
        const UcPoint& d = upper.start;
        const UcPoint& c = upper.end;
        const UcPoint& cornerA = lower.start;
        const UcPoint& cornerB = lower.end;
        PointList mark;
        if (box) {
            // One unbroken line draws the square and both diagonals, so the side from `c` to `d`
            // is passed twice.
            mark = {cornerA, cornerB, c, d, cornerA, c, d, cornerB};
        } else {
            const UcPoint centre = GetMidPoint(cornerA, c);
            const double inner = GetDistance(centre, cornerA);
            const double step = 2 * std::numbers::pi / kMarkPolygonSides;
            // Dividing by the cosine of half a step, about 1.02 times `inner`, makes the polygon's
            // sides touch the circle through the box corners.
            const double radius = inner / std::cos(step / 2);
            const double first = GetAngle(centre, cornerA);
            mark = {cornerA, c};
            for (int i = kMarkPolygonFirst; i <= kMarkPolygonLast; ++i)
                mark.Add(GetPolarPoint(centre, first + i * step, radius));
            mark.Add(d);
            mark.Add(cornerB);
        }
        if (UcEnt* line = maker.AddPolyline(mark, false, color, kMarkLineWidth))
            line->SetXDataString(kTagApplication, tag_key::kTagMark, kUpperDiameterMark);
    }
    maker.current = pen;
}

} // namespace kestrane

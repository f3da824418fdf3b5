/*
 * Builds the drawing of a single bar tag: a leader, a block with the text and, if wanted, the
 * bar's shape. The Build methods work out a point, an angle and a text and end in BuildEntities or
 * BuildAlongPoints, which fill the member `maker` and call FinishBuild to make the block and add
 * shape, group and layers. They read the tag's own state, such as `bar`, `tagShape`, `tagState`
 * and `makeGroup`, so that must be set before a build. SplitIntoSets hands the work to a multi-bar
 * tag instead, and DrawTagColumn repeats the builds for a list of bars.
 */
#include "tags/rebar_tag.h"

#include "cadlink/ent_environment.h"
#include "geometry/angles.h"
#include "geometry/plane.h"
#include "rebar/bar_context.h"
#include "rebar/shape_catalogue.h"
#include "records/ent_text.h"
#include "records/ent_transform.h"
#include "settings/drawing/drawing_environment.h"
#include "tags/drawn_tag.h"
#include "tags/tag_layout.h"
#include "tags/tag_placement.h"
#include "tags/tag_shapes.h"
#include "tags/tag_text.h"

namespace kestrane {

namespace {

constexpr int kMiddleLeft = 4;
constexpr double kDefaultWidth = -1;
constexpr int kShapeAfterText = 6;
constexpr QChar kMarkDelimiter = u'\\';

double TagWidthFactor(double widthValue)
{
    // Zero and negative values stand for the drawing's own factor; 0.8 is used as given.
    return widthValue > 0 ? widthValue : GetDrawingEnvironment().GetTextWidthFactor(TextUse::Tag);
}

bool IsLeader(const UcEnt& ent)
{
    return ent.kind == EntKind::Polyline || ent.kind == EntKind::LwPolyline;
}

} // namespace

UcEnt* UcSRebarTag::FinishBuild(int leaderCount, std::optional<UcPoint> blockPoint)
{
    if (tagState == TagState::Loose)
        return nullptr;
    // The leader stays outside the block, which stands where the text starts.
    UcEntPtrArray leader;
    UcEntPtrArray rest;
    maker.DetachFrom(0, rest);
    // `leaderCount` is an upper limit: the loop stops at the first entity that is not a polyline,
    // so a tag built without a leader keeps its text in `rest`.
    for (int i = 0; i < leaderCount && !rest.IsEmpty() && IsLeader(rest[0]); ++i) {
        leader.Add(rest[0], rest.GetEntLayer(rest[0]));
        rest.RemoveAt(0);
    }
    // The block needs a text. When there is none, the detached entities are not given back to the
    // maker.
    const UcEnt* text = rest.FindEnt(0, EntKind::Text);
    if (!text)
        return nullptr;
    UcPoint at = blockPoint.value_or(ReadText(*text).value_or(TextInfo()).point);
    // The place is chosen in this order: the point passed in, the end of the leader, the point of
    // the text.
    if (!blockPoint && !leader.IsEmpty())
        at = leader[0].points.GetLast();
    at.z = 0;
    maker.TakeAll(leader);
    if (tagState == TagState::Preview) {
        for (UcEnt& ent : maker)
            ent.color = 6;
    }
    const int first = maker.GetCount();
    UcEnt* ref = MakeBlockRef(at, rest);
    // Held as an index, because the shape and the group are still added to the maker before the
    // block is returned.
    const int refIndex = *maker.IndexOf(*ref);
    if (tagShape != 0) {
        const int magnitude = std::abs(tagShape);
        // The values 2 and -2 and -1 are passed on as modes of their own; others, such as 1, place
        // the shape after the text with mode 6.
        DrawShape(*ref, 1, magnitude == 2 ? tagShape : tagShape == -1 ? -1 : kShapeAfterText);
    }
    if (makeGroup)
        maker.AddGroup(first > 0 ? first : 0);
    // A preview keeps the layers it was built with.
    if (tagState != TagState::Preview && GetDrawingEnvironment().IsTagLayerByDiameter())
        maker.SetAllBlocksLayer(GetDrawingEnvironment().GetTagTextLayerName(bar.barSize.diameter));
    return &maker[refIndex];
}

namespace {

QString WithMark(UcRebar& bar, QString text, bool whenHidden)
{
    const TextState state = bar.GetMarkState();
    if (bar.mark.isEmpty() || (!whenHidden && state == TextState::Hidden))
        return text;
    // Mark 12 before the text T gives \12\T. An empty mark adds no delimiters, and a hidden one is
    // put in only if the caller asks for it.
    return kMarkDelimiter + bar.mark + kMarkDelimiter + text;
}

} // namespace

// `direction` is a point, not a vector or an angle: BuildAtAngle passes the one that lies 1 unit
// from the start at the wanted angle.
UcEnt* UcSRebarTag::BuildEntities(const UcPoint& barPoint, const UcPoint& textPoint, const UcPoint& direction,
                                  int style, double widthValue)
{
    (void)style;
    const QString text = WithMark(bar, GetTagText(), false);
    maker.SetLayer(EntClass::TagText);
    maker.AddTagText(PointList{barPoint}, textPoint, direction, text, TagWidthFactor(widthValue), kMiddleLeft);
    // Measured before FinishBuild, which takes the text out of the maker and puts it into the
    // block.
    textLength = GetTagTextLength(maker, 0);
    return FinishBuild(1, direction);
}

UcEnt* UcSRebarTag::BuildFromPoint(const UcPoint& point, int style, double widthValue)
{
    return BuildEntities(point, point, point, style, widthValue);
}

UcEnt* UcSRebarTag::BuildAtAngle(const UcPoint& point, double angle, int style, double widthValue)
{
    return BuildEntities(point, point, GetPolarPoint(point, angle, 1), style, widthValue);
}

UcEnt* UcSRebarTag::BuildAlongPoints(PointSpan points, int style, double widthValue)
{
    (void)style;
    if (points.empty())
        return nullptr;
    // Unlike BuildEntities, this puts the mark into the text even when it is hidden.
    const QString text = WithMark(bar, GetTagText(), true);
    maker.SetLayer(EntClass::TagText);
    maker.AddPolylineTag(points, text, TagWidthFactor(widthValue), kHalfPi);
    // With two or more points the place is left to FinishBuild, which prefers the leader's end; a
    // single point is itself the place.
    return FinishBuild(1, points.size() >= 2 ? std::nullopt : std::optional(points.front()));
}

UcEnt* UcSRebarTag::BuildFromSinglePoint(const UcPoint& point, int style, double widthValue)
{
    return BuildAlongPoints(PointList{point}, style, widthValue);
}

UcEnt* UcSRebarTag::BuildOnLine(UcPoint a, UcPoint b, double fraction, int style, double widthValue)
{
    const double angle = GetAngle(a, b);
    // Keeps the text from standing upside down; the 1° margin leaves vertical lines as they are.
    // After a swap the fraction counts from the other end: 0.25 on a line running at 180° lies a
    // quarter of the way from the original `b`.
    if (angle >= 91 * kDegree && angle <= 269 * kDegree)
        std::swap(a, b);
    const UcPoint at = GetDivisionPoint(a, b, fraction);
    return BuildAtAngle(at, GetAngle(a, b), style, widthValue);
}

// Places the text along an arc: at the middle of the sweep, `offset` outside the radius, and at
// right angles to the radius. An arc from 0° to 90° with radius 100 and offset 20 gives a point at
// 45°, 120 from the centre, and a text angle of 135°, turned by 180° if that reads reversed.
UcEnt* UcSRebarTag::BuildBesideLine(const UcPoint& center, const UcPoint& arcStart, const UcPoint& arcEnd,
                                    double offset, int style, double widthRatio)
{
    maker.SetLayer(EntClass::TagText);
    const double radius = GetDistance(center, arcStart);
    const double startAngle = GetAngle(center, arcStart);
    const double sweep = GetAngleDiff(startAngle, GetAngle(center, arcEnd));
    const double middle = startAngle + sweep / 2;
    const UcPoint point = GetPolarPoint(center, middle, radius + offset);
    double angle = middle + kHalfPi;
    if (IsAngleReadReversed(std::fmod(angle + kTwoPi, kTwoPi)))
        angle += kPi;
    // Resolved here already, because measuring the text needs the real factor and not the sign for
    // the default.
    const double factor = widthRatio < 0 ? TagWidthFactor(kDefaultWidth) : widthRatio;
    TextInfo firstLine{GetTagText().section(u'\n', 0, 0), {}, maker.GetTextHeight(), 1, angle, maker.textStyle,
                       factor};
    // Steps back by half the length of the first line, so that this line is centred on the point.
    const UcPoint start = GetPolarPoint(point, angle, -MeasureEntText(firstLine) / 2);
    return BuildAtAngle(start, std::fmod(angle + kTwoPi, kTwoPi), style, factor);
}

UcEnt* UcSRebarTag::BuildNextToTag(UcEntList& list, const UcEnt& drawnTag, int kind, double gap, double angle,
                                   int style, double widthValue)
{
    UcTagText drawn;
    if ((kind != 6 && kind != 7) || !drawn.ReadFromEntity(list, drawnTag))
        return nullptr;
    const double h = maker.GetTextHeight();
    // Kind 6 goes to the right of the drawn text and kind 7 below it, where `gap` has no effect.
    // With a text height of 250 and a gap of 100, kind 6 moves 412.5 right of the text's end and
    // kind 7 moves 812.5 down from its base point.
    UcPoint at = kind == 6 ? UcPoint(drawn.textEnd.x + gap + 1.25 * h, drawn.basePoint.y)
                           : UcPoint(drawn.basePoint.x, drawn.basePoint.y - 3.25 * h);
    return BuildAtAngle(at, angle, style, widthValue);
}

// Works on the finished block: reads its text back, finds a point from the mode, draws the shape
// there and turns it with the text. In the old layout that is the final place; otherwise the shape
// is moved once more by an offset.
void UcSRebarTag::DrawShape(const UcEnt& ref, double value, int mode)
{
    UcTagText text;
    if (!text.ReadFromEntity(maker, ref))
        return;
    const XShapeCodeDB& catalogue = GetShapeCatalogue();
    const TagShapeSettings settings = TagShapeSettings::FromEnvironment();
    const double t = maker.scale * kTagShapeScaleFactor;
    const double d = settings.GetPictureSize(maker.scale) * value;
    const double m = settings.textValue * t * 0.5;
    const bool straight = catalogue.GetBaseShapeCode(bar.shapeCode) == kShapeStraight;
    double angle = text.angle;
    UcPoint start = text.textStart;
    UcPoint end = text.textEnd;
    // Only the copies are flattened. The z of `text.textEnd` is read further down as a length
    // along the text.
    start.z = end.z = 0;

    UcPoint point;
    if (mode == 2 || mode == -2 || mode == -1) {
        const UcPoint shapeSize = catalogue.GetShapePictureSize(bar.shapeCode);
        // The taller the catalogue picture, the further the shape is moved off the text: a height
        // of 120 gives factor 1, 160 gives 1.25.
        const double factor = shapeSize.y > 150 ? 1.25 : shapeSize.y > 100 ? 1 : 0.75;
        point = GetPolarPoint(start, angle, 2 * m + d / 2);
        // Mode -2 puts the shape on the left of the text's direction, modes 2 and -1 on the right,
        // which is above and below for level text.
        point = mode == -2 ? GetPolarPoint(point, angle + kHalfPi, d / 2)
                           : GetPolarPoint(point, angle - kHalfPi, factor * d / 2);
    } else if (IsOldLayout()) {
        point = text.textEnd.z > 0 ? GetPolarPoint(start, angle, text.textEnd.z + d + (straight ? 0 : m))
                                   : GetPolarPoint(end, angle, d + (straight ? 0 : m));
    } else {
        point = GetPolarPoint(end, angle, straight ? 2 * m : d - m);
    }
    // Serves the sideways shift below: 180° becomes 360°, and 90° less then points down on the
    // sheet. The rotation of the shape still uses `text.angle`.
    if (angle > 91 * kDegree && angle < 269 * kDegree)
        angle += kPi;
    if (IsOldLayout() && IsStraightBar(bar))
        point = GetPolarPoint(point, angle - kHalfPi, 0.5 * m);

    // The result is the index of the first entity drawn; what follows it up to the maker's end is
    // the shape, which the loops below turn and move as a whole.
    const auto first = DrawBarShapeAt(maker, bar, point, d, shapeId);
    if (!first)
        return;
    if (text.angle != 0)
        for (int i = *first; i < maker.GetCount(); ++i)
            RotateEnt(maker[i], point, point, text.angle);
    if (IsOldLayout())
        return;
    // Later layouts place the drawn shape by the keypad position of the mode.
    UcTagText placed;
    if (!placed.ReadFromEntity(maker, ref))
        return;
    // The shape is now among the entities from which the offset is found. Mode -2 asks for
    // position 8; other modes are positions already.
    placed.entities = maker;
    const int position = mode == -2 ? 8 : mode;
    if (const auto offset = GetShapeOffset(placed, position)) {
        for (int i = *first; i < maker.GetCount(); ++i)
            maker[i].Move(*offset);
    }
}

bool UcSRebarTag::SplitIntoSets(QoEntMake& target, const UcPoint& p1, const UcPoint& p2, const UcPoint& p3,
                                int sets)
{
    // Sets must come out even: 12 bars in 3 sets give 3 times 4, while 10 bars in 3 sets are
    // refused before anything is built.
    if (sets <= 0 || bar.count % sets != 0)
        return false;
    UcMRebarTag group(target);
    UcRebar copy = bar;
    copy.count = bar.count / sets;
    copy.head.multiplierCode = bar.head.multiplierCode % 10 == 1 ? 1 : 0;
    group.bars.bars.Add(copy);
    group.bars.count = sets;
    // The multiplier moves from the bar to the group, where it is at least 1.
    group.bars.multiplier = std::max(bar.GetMultiplier(), 1);
    group.showDetailDim = 1;
    group.tagShape = 1;
    group.tagState = tagState;
    // Three coinciding points, as DrawTagColumn passes them, give no leader.
    if (!IsSamePoint(p1, p2, 0.1) || !IsSamePoint(p2, p3, 0.1))
        group.maker.AddPolyline(PointList{p1, p2, p3});
    const double reach = 2 * GetDrawingEnvironment().GetTagArcSizeFactor() * target.GetTextSize() * target.scale;
    // Only a finished group is appended to the target.
    if (!group.BuildAtAngle(GetPolarPoint(p3, 0, reach), 0, -1, -1))
        return false;
    target.SetLayer(EntClass::TagLine);
    target.Append(group.maker);
    return true;
}

// Draws one tag per bar, downwards. With a title, a box comes first and each tag hangs on the text
// point of the one before; without one, the tags stand 5.5 text heights apart and may be split
// into sets. The tag's own `bar`, `tagShape` and `makeGroup` are overwritten.
void UcSRebarTag::DrawTagColumn(QoEntMake& target, UcPoint point, std::span<const UcRebar> bars,
                                const QString& title, int sets)
{
    if (bars.empty())
        return;
    maker.SetLayer(EntClass::Rebar);
    makeGroup = 1;
    tagShape = 2;
    const double h = maker.GetTextHeight();
    const double w = maker.scale > 100 ? 0.75 * h : h;
    // Read before the loop, which replaces `bar`; the visibility of this tag's mark then holds for
    // the whole column.
    const TextState markState = bar.GetMarkState();
    if (!title.isEmpty()) {
        target.SetLayer(EntClass::DimensionText);
        const UcPoint corner(point.x + 14 * maker.scale, point.y - 4 * maker.scale);
        target.AddRectangle(point, corner);
        target.AddText(title, GetMidPoint(point, corner), target.GetTextSize(), kMiddleCenter);
    }
    UcPoint barPoint(point.x + w, point.y - 4 * maker.scale);
    UcPoint textPoint = GetPolarPoint(barPoint, -kHalfPi, 2.5 * h);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        bar = bars[i];
        bar.ShowMark(markState != TextState::Hidden);
        // The first bar shows a dash even if it has a mark; later bars do so only without one.
        if (i == 0 || bar.mark.isEmpty())
            bar.SetMark(u"-"_qs);
        if (title.isEmpty()) {
            if (i > 0)
                point = GetPolarPoint(point, -kHalfPi, 5.5 * h);
            const bool trySets = i == 0 ? sets != 0 : sets > 0;
            // A count that cannot be split evenly falls back to a single tag.
            if (!trySets || !SplitIntoSets(maker, point, point, point, sets))
                BuildFromSinglePoint(point, 6, kDefaultWidth);
        } else {
            if (i > 0) {
                barPoint = textPoint;
                textPoint = GetPolarPoint(barPoint, -kHalfPi, 3.5 * h);
            }
            BuildEntities(barPoint, textPoint, GetPolarPoint(textPoint, 0, w), -1, kDefaultWidth);
        }
        // Appended bar by bar, since the next build takes over whatever the maker holds.
        target.Append(maker);
    }
}

UcEnt* UcSRebarTag::RebuildFromDrawnTag(UcCadLink& link, const UcEnt& drawnTag, EntIdList* handles)
{
    DrawnTag read;
    if (!StartRebuildFromDrawnTag(link, drawnTag, maker, tagShape, tagState >= TagState::BySize ? &bar.barSize : nullptr, read))
        return nullptr;
    const UcTagText& drawn = read.text;
    TagInfo& layout = read.layout;
    maker.SetLayer(EntClass::Rebar);
    // Steps back from the box by the circle's radius, along the direction of the text.
    const UcPoint at = GetPolarPoint(drawn.boxStart, drawn.angle, -drawn.circleRadius);
    UcEnt* ref = BuildAtAngle(at, drawn.angle, 4, drawn.widthFactor);
    if (!ref)
        return nullptr;
    const int refIndex = *maker.IndexOf(*ref);
    layout.RestoreLayout(maker, 0);
    // These handles come from the tag as it was drawn, not from the new one.
    if (handles)
        CollectShapeGroupHandles(drawn.entities, *handles);
    return &maker[refIndex];
}

} // namespace kestrane

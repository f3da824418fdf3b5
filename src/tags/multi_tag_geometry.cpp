/*
 * Builds a rebar tag as CAD records in the maker: text, mark circles and brackets go into one
 * block, and bar shapes are drawn beside it. Build places the text, moves it and its decorations
 * into a block reference, and then DrawShapesBeside picks a start point that PlaceShapes offsets
 * and DrawBarShapes fills. RebuildFromDrawnTag goes a similar way with positions read from an
 * existing tag. The steps share the maker as a growing list, where a count taken beforehand marks
 * the records added since. The text has to enter the block first, because later steps read it as
 * the block's entry 0.
 */
#include "tags/rebar_tag.h"

#include "base/text.h"
#include "cadlink/ent_environment.h"
#include "geometry/angles.h"
#include "geometry/plane.h"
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

constexpr int kPlusStyle = -5;
constexpr int kMarkFlagAuto = -1;
constexpr int kByBlockColor = 0;
constexpr int kMiddleLeft = 4;
constexpr int kTopRight = 9;
// A text point within this distance of the first point gets no leader.
constexpr double kLeaderReach = 2;
/// The shape mode that lays the shapes out in a row after the text.
constexpr int kShapeRowMode = 66;
const QString kPlusText = QStringLiteral("+");
/// In text heights: how far the old layout starts a shape past its point and hangs its top line below it.
constexpr double kOldShapeLead = 0.4;
constexpr double kOldShapeDrop = 1.5;
/// In text heights: without marks the shapes start this much nearer the text.
constexpr double kHiddenMarkPullBack = 0.5;
/// In text heights: the room kept between the text line and a shape whose edge there is a text.
constexpr double kTextEdgeGap = 0.125;
constexpr double kHorizontalTolerance = 1;
constexpr int kBottomLevel = 2;
constexpr int kTopLevel = 8;

// Radius of a mark circle in text heights: a factor of 0.8 with text 200 high gives 160.
double ArcFactor()
{
    return GetDrawingEnvironment().GetTagArcSizeFactor();
}

double TagWidthFactor()
{
    return GetDrawingEnvironment().GetTextWidthFactor(TextUse::Tag);
}

bool IsMarkHidden(const UcRebarArray& bars)
{
    return GetFirstMarkState(bars) == TextState::Hidden;
}

bool AllStraight(const UcRebarArray& bars)
{
    return std::ranges::all_of(bars, [](const UcRebar& bar) { return IsStraightBar(bar); });
}

QString VisibleMark(const QString& mark)
{
    return mark.startsWith(kHiddenTextPrefix) ? mark.mid(1) : mark;
}

/// Moves the records from `first` on out of `maker` and appends them to `out`.
void MoveTail(QoEntMake& maker, int first, UcEntPtrArray& out)
{
    UcEntPtrArray moved;
    maker.DetachFrom(first, moved);
    out.TakeAll(moved);
}

} // namespace

// Draws a circle with its mark for each distinct bar, spaced so that the last one lands on the
// given point. For three bars and step 1 the offsets are -4.5, -2.25 and 0 radii along the angle;
// step -1 puts the earlier ones ahead instead. Returns the last centre, or the point itself when
// there are no bars.
UcPoint DrawBarMarkCircles(UcMRebarTag& tag, UcEntList& out, const UcPoint& point, double textHeight, double step,
                           double angle, double widthFactor)
{
    const double radius = ArcFactor() * textHeight;
    // A half turn keeps the mark readable when the tag is read from the other side; the row of
    // circles keeps the given angle.
    const double textAngle = IsAngleReadReversed(angle) ? std::fmod(angle + kPi, kTwoPi) : angle;
    std::vector<const UcRebar*> distinct;
    for (const UcRebar& bar : tag.bars.bars) {
        // Equal bars merge only when the tag takes its counts from the bars; otherwise a repeated
        // bar gets a circle of its own.
        const bool merge = tag.CountsFromBars();
        const bool known = merge && std::ranges::any_of(distinct, [&bar](const UcRebar* seen) {
                               return seen->IsSameBar(bar, SameBarMode::Diameter);
                           });
        if (!known)
            distinct.push_back(&bar);
    }
    UcPoint centre = point;
    const int count = static_cast<int>(distinct.size());
    for (int i = 0; i < count; ++i) {
        centre = GetPolarPoint(point, angle, -2.25 * radius * step * (count - 1 - i));
        out.AddCircle(centre, radius);
        out.AddText(VisibleMark(distinct[i]->mark), centre, textHeight, kMiddleCenter, textAngle,
                    tag.maker.textStyle, kCurrentColor, widthFactor);
    }
    return centre;
}

// Draws over each part of the tag text a line whose ends come down according to the bar's number
// of legs: three legs close both sides, two close one outer side, and other counts give the top
// line alone.
void DrawTagTextBrackets(UcMRebarTag& tag, UcEntList& out, const UcEnt& textEnt)
{
    const auto info = ReadText(textEnt);
    if (!info)
        return;
    const double h = info->height;
    const double w = info->widthFactor;
    const double theta = info->rotation;
    const int font = GetDrawingEnvironment().GetInt(DrawingOption::TagTextFont);
    const bool special = font >= 101 && font <= 104;
    // Spacing that depends on the font: d is the unit, f the extra lead and g the gap between
    // parts. With h 200 and w 1, font 101 gives d 32, f 100 and g 260, while a font outside 101 to
    // 104 gives 16, 0 and 32.
    const double c = font == 101 || font == 102 ? 16 : font == 103 ? 5 : font == 104 ? 28 : 8;
    const double f = !special ? 0 : font == 104 ? h * w : h * w / 2;
    const double d = h / 200 * c * w * 2;
    const double g = (font == 101 || font == 102 ? 5 * d : font == 103 ? 12 * d : font == 104 ? 2.5 * d : 2 * d) + f;

    // Only what follows the last dash is bracketed: "A-10+12" gives the head "A-" and the parts
    // "10" and "12". Without a dash the whole text is split.
    const qsizetype dash = info->text.lastIndexOf(u'-');
    const QString head = dash < 0 ? QString() : info->text.left(dash + 1);
    UcArrayTemplate<QString> parts = SplitString(QStringView(info->text).mid(dash + 1), u'+', true);
    std::vector<const UcRebar*> owners;
    for (const UcRebar& bar : tag.bars.bars) {
        // Left out are bars of other kinds whose mirror code is 80 to 89.
        if (bar.head.barKind == BarKind::Ordinary || bar.head.barKind == BarKind::UBar || bar.mirrorCode / 10 != 8)
            owners.push_back(&bar);
    }
    if (owners.empty() || parts.IsEmpty())
        return;

    const HostTextMeasuring measuring;
    const auto measure = [&](const QString& text) {
        TextInfo part = *info;
        part.text = text;
        return MeasureEntText(part);
    };
    UcPoint pen = GetPolarPoint(info->point, theta, measure(head) + f + (font != 103 ? 2 * d : 0));
    pen = GetPolarPoint(pen, theta - kHalfPi, 0.75 * h);
    for (int i = 0; i < parts.GetCount(); ++i) {
        // With three parts or more, all after the first take the last bar's legs.
        const UcRebar& bar = *(i == 0 ? owners.front() : owners.back());
        const int legs = bar.segments.GetCount();
        const double width = measure(parts[i]) + (special && legs == 3 ? (font == 104 ? d : 4 * d) : 0);
        const UcPoint q = pen;
        const UcPoint r = GetPolarPoint(q, theta + kHalfPi, 1.5 * h);
        const UcPoint s = GetPolarPoint(r, theta, width);
        const UcPoint t = GetPolarPoint(s, theta - kHalfPi, 1.5 * h);
        const bool first = i == 0;
        const bool last = i == parts.GetCount() - 1;
        // A lone part with two legs is both first and last and gets its left side closed, since
        // the test for the first part wins.
        PointList line{r, s};
        if (legs == 3)
            line = {q, r, s, t};
        else if (first && legs == 2)
            line = {q, r, s};
        else if (last && legs == 2 && !first)
            line = {r, s, t};
        out.AddPolyline(line, false, kDefaultEntColor);
        pen = GetPolarPoint(t, theta, parts.GetCount() == 2 ? g + 2 * d : g);
    }
}

UcEnt* UcMRebarTag::BuildPlus(const UcPoint& at)
{
    maker.current.color = kByBlockColor;
    const int first = maker.GetCount();
    maker.AddText(kPlusText, at, maker.GetTextSize() / 10, kMiddleCenter, 0);
    UcEntPtrArray ents;
    MoveTail(maker, first, ents);
    return MakeBlockRef(at, ents);
}

// Text point and leader point are the same here, so no leader is drawn. Build expects the
// direction as a second point, hence the one unit along the angle.
UcEnt* UcMRebarTag::BuildAtAngle(const UcPoint& point, double angle, int style, int markFlag)
{
    return Build(PointList{point}, point, GetPolarPoint(point, angle, 1), style, markFlag);
}

UcEnt* UcMRebarTag::BuildFromPoint(const UcPoint& point, const UcPoint& textPoint, const UcPoint& direction,
                                   int style, int markFlag)
{
    return Build(PointList{point}, textPoint, direction, style, markFlag);
}

// Returns the block reference inside the maker, or null when the text or the block could not be
// made. The direction is a point that the text runs towards, not a vector; when it equals the text
// point the angle is 0.
UcEnt* UcMRebarTag::Build(PointSpan points, const UcPoint& textPoint, const UcPoint& direction, int style,
                          int markFlag)
{
    maker.SetLayer(EntClass::TagLine);
    const UcPoint firstPoint = points.empty() ? textPoint : points[0];
    if (style == kPlusStyle)
        return BuildPlus(firstPoint);

    const bool withLeader = !points.empty() && !IsSamePoint(points[0], textPoint, kLeaderReach);
    if (markFlag == kMarkFlagAuto)
        markFlag = withLeader && style != 0 ? 1 : 0;
    const QString text = GetTagText();
    const double h = maker.GetTextHeight();
    const int justification = textSide ? kTopRight : kMiddleLeft;
    const int leaderEnd = maker.GetCount();

    UcEnt* textEnt = nullptr;
    if (withLeader) {
        textEnt = maker.AddTagText(points, textPoint, direction, text, TagWidthFactor(), justification);
    } else {
        const double a = IsSamePoint(textPoint, direction) ? 0 : GetAngle(textPoint, direction);
        double allowance = ArcFactor() * maker.GetTextSize() * maker.scale;
        if (IsMarkHidden(bars.bars) && markFlag == 0)
            allowance *= 2;
        const UcPoint from = GetPolarPoint(textPoint, a, maker.GetTextSize() * maker.scale * 0.25 - allowance);
        textEnt = maker.AddTagText({}, from, GetPolarPoint(from, a, 1), text, TagWidthFactor(), justification);
    }
    if (!textEnt || ReadText(*textEnt).value_or(TextInfo()).text != text)
        return nullptr;

    double width = GetTextRecordSize(*textEnt).value_or(TextSize()).width;
    if (width <= 0)
        width = GetDrawingEnvironment().GetTextWidth(text, h, TagWidthFactor());
    for (const UcEnt& ent : maker) {
        if (ent.kind == EntKind::Circle)
            width += 2 * ReadCircle(ent).value_or(CircleInfo()).radius + 0.25 * h;
    }
    textLength = width + 0.5 * h;

    double a = 0;
    double side = 1;
    UcPoint basePoint = textPoint;
    if (!IsSamePoint(firstPoint, textPoint)) {
        a = IsSamePoint(textPoint, direction) ? 0 : GetAngle(textPoint, direction);
        basePoint = direction;
        // Text turned for reading starts at its other end: with width 900 and h 200 the base moves
        // 1000 along a, which then turns by half a circle, and side becomes -1 so that the mark
        // circles run the other way.
        if (maker.IsTextTurned(a)) {
            basePoint = GetPolarPoint(direction, a, width + 0.5 * h);
            a = std::fmod(a + kPi, kTwoPi);
            side = -1;
        }
    } else if (!IsSamePoint(textPoint, direction)) {
        a = GetAngle(textPoint, direction);
    }

    // The text opens the block; marks and brackets join it, and the leader stays outside.
    UcEntPtrArray blockEnts;
    const auto textIndex = maker.IndexOf(*textEnt);
    // Copied before the removal, since textEnt points into the maker; the brackets need the text
    // later too.
    UcEnt textCopy = *textEnt;
    maker.RemoveAt(*textIndex);
    blockEnts.Add(textCopy, maker.GetEntLayer(textCopy));
    const bool hasCircles = !IsMarkHidden(bars.bars) && !bars.bars.IsEmpty();
    const int decorations = maker.GetCount();
    if (hasCircles) {
        const double e = ArcFactor() * h;
        // The circles of a flagged tag go to the right of the text direction when neither or both
        // of the text side and the reversed reading apply, and to the left when just one does.
        const bool flip = (textSide != 0) != IsAngleReadReversed(a);
        const double p = flip ? a + kHalfPi : a - kHalfPi;
        UcPoint circlePoint = GetPolarPoint(basePoint, a, -e);
        // With h 200 and e 160 a full tag puts the last circle 310 across and 510 along from the
        // base; a short tag goes 180 along from the direction point, against side, and 310 across.
        // Without the flag the circle touches the base point from behind.
        if (markFlag == 1 && !shortTag)
            circlePoint = GetPolarPoint(GetPolarPoint(basePoint, p, 0.75 * h + e), a, 0.75 * h + 2.25 * e);
        else if (markFlag == 1)
            circlePoint = GetPolarPoint(GetPolarPoint(direction, a, -1.125 * e * side), p, 0.75 * h + e);
        DrawBarMarkCircles(*this, maker, circlePoint, h, side, a,
                           GetDrawingEnvironment().GetTextWidthFactor(TextUse::Other));
    }
    if (!bars.bars.IsEmpty() && ztType)
        DrawTagTextBrackets(*this, maker, textCopy);
    MoveTail(maker, decorations, blockEnts);

    const UcPoint insertion = markFlag == 1 ? direction : firstPoint;
    UcEnt* ref = MakeBlockRef(insertion, blockEnts);
    if (!ref)
        return nullptr;
    const int refIndex = *maker.IndexOf(*ref);

    if (tagShape != 0) {
        const UcEntBlockDef* definition = maker.GetBlockDef(*ref);
        const UcEnt& blockText = definition->ents[0];
        const bool circles = std::ranges::any_of(definition->ents, [](const UcEnt& ent) {
            return ent.kind == EntKind::Circle;
        });
        DrawShapesBeside(*ref, blockText, basePoint, a, markFlag == 1, circles);
    }
    if (makeGroup)
        maker.AddGroup(refIndex > leaderEnd ? leaderEnd + 1 : refIndex);
    // The first bar's diameter picks the layer, whatever the other bars are; a preview keeps its
    // layers.
    if (tagState != TagState::Preview && GetDrawingEnvironment().IsTagLayerByDiameter() && !bars.bars.IsEmpty())
        maker.SetAllBlocksLayer(GetDrawingEnvironment().GetTagTextLayerName(bars.bars[0].barSize.diameter));
    return &maker[refIndex];
}

// Finds where the row of shapes starts, which depends on the marks, a line break in the text and
// the shape mode, then lets PlaceShapes draw. The base point and angle are those Build settled
// after turning the text.
void UcMRebarTag::DrawShapesBeside(const UcEnt& ref, const UcEnt& textEnt, const UcPoint& basePoint, double angle,
                                   bool markFlag, bool hasCircles)
{
    const double h = maker.GetTextHeight();
    const double a = angle;
    const double down = a - kHalfPi;
    const TextInfo info = ReadText(textEnt).value_or(TextInfo());
    const auto widthOf = [&info](const QString& text) {
        TextInfo part = info;
        part.text = text;
        return MeasureEntText(part);
    };
    const double beforeDash = widthOf(GetStringPart(info.text, kFromEnd, u'-', TextSide::Before));
    const int first = maker.GetCount();
    UcPoint point = basePoint;
    if (markFlag && !IsMarkHidden(bars.bars)) {
        const UcEntBlockDef* definition = maker.GetBlockDef(ref);
        const UcEnt* lastCircle = nullptr;
        for (const UcEnt& ent : definition->ents) {
            if (ent.kind == EntKind::Circle)
                lastCircle = &ent;
        }
        // 1.5 radii from the last circle's centre is half a radius past its rim; the projection
        // brings that point back onto the line through the base point.
        if (!IsOldLayout() && hasCircles && lastCircle) {
            const CircleInfo circle = ReadCircle(*lastCircle).value_or(CircleInfo());
            const UcPoint beyond = GetPolarPoint(circle.center, a, 1.5 * circle.radius);
            point = ProjectPointOnLine(beyond, basePoint, GetPolarPoint(basePoint, a, 1));
        } else {
            point = GetPolarPoint(basePoint, a, beforeDash + 1.5 * h);
        }
        if (!IsOldLayout() && AllStraight(bars.bars))
            point = GetPolarPoint(point, down, 0.5 * h);
        PlaceShapes(textEnt, point, a, 0, tagShape == kShapeRowMode);
    } else {
        const qsizetype lineBreak = info.text.indexOf(u'\n');
        if (lineBreak < 0) {
            if (tagShape == 2) {
                const double ratio =
                    offsetRatio.value_or(GetDrawingEnvironment().GetRatio(DrawingOption::TagOffsetRatio));
                // For h 200 and ratio 1 the new layout drops by 140, or by 90 with a bent bar;
                // ratio 0.8 gives 0.7 * 0.8 * 0.68 text heights, about 76, before the same
                // deduction of 50.
                const double drop = IsOldLayout()
                                        ? 0.5 * h
                                        : 0.7 * h * ratio * (ratio < 1 ? 0.85 * ratio : 1) -
                                              (AllStraight(bars.bars) ? 0 : 0.25 * h);
                point = GetPolarPoint(point, down, drop);
            } else if (tagShape == kShapeRowMode) {
                point = GetPolarPoint(GetPolarPoint(point, a, widthOf(info.text)), a + kHalfPi, 1.75 * h);
                // Setting shapePoint makes PlaceShapes use this point as it is, without an offset
                // of its own.
                shapePoint = point;
            }
        } else {
            const QString rest = info.text.mid(lineBreak + 1);
            point = GetPolarPoint(point, a, widthOf(rest) + 1.5 * h + (rest.contains(u'(') ? 2.5 * h : 0));
        }
        PlaceShapes(textEnt, point, a, textSide, tagShape == kShapeRowMode);
    }
    // The shapes drawn since first are mirrored about the tag's own line, which brings them to its
    // other side; the 100 only gives a second point on that line.
    if (IsAngleReadReversed(a)) {
        const TagRefPlacement placement = GetTagRefPlacement(ref);
        const UcPoint far = GetPolarPoint(placement.point, a, 100);
        for (int i = first; i < maker.GetCount(); ++i)
            MirrorEnt(maker[i], placement.point, far);
    }
}

// Adds the layout's distance from the text and draws. A shapePoint other than the default point
// overrides the position and all offsets.
void UcMRebarTag::PlaceShapes(const UcEnt& textEnt, UcPoint position, double angle, int side, int mode)
{
    if (!(shapePoint == UcPoint())) {
        position = shapePoint;
    } else {
        const double h = maker.GetTextHeight();
        const double along = maker.scale * kTagShapeScaleFactor * TagShapeSettings::FromEnvironment().textValue *
                                 0.5 +
                             3.25 * h;
        if (IsOldLayout()) {
            if (mode && !shortTag)
                position = GetPolarPoint(position, angle, along);
            else if (side)
                position = GetPolarPoint(position, angle + kHalfPi, shortTag ? 2.65 * h : 3.5 * h);
            else
                position = GetPolarPoint(position, angle - kHalfPi, 0.75 * h);
        } else if (mode == 0 || shortTag) {
            position = GetPolarPoint(position, side ? angle + kHalfPi : angle - kHalfPi, 0.8 * h);
        } else {
            position = GetPolarPoint(position, angle, along);
        }
    }
    DrawBarShapes(textEnt, position, angle, mode);
}

// Draws the shapes one after another along the angle, as a rule one for a run of equal neighbours,
// and then aligns them. The tag's block reference has to be in the maker already, because the
// alignment measures from the first one found there.
void UcMRebarTag::DrawBarShapes(const UcEnt& textEnt, UcPoint position, double angle, int mode)
{
    const bool showCounts = GetDrawingEnvironment().GetBool(DrawingOption::ShowTagShapeCount);
    const TagShapeSettings settings = TagShapeSettings::FromEnvironment();
    const double h = maker.GetTextHeight();

    // When counted from the bars, A, A, B gets 1, 2, 1, so the last value of a run is its size;
    // otherwise each bar brings its own count.
    std::vector<int> runCounts(bars.bars.GetCount(), 1);
    if (showCounts) {
        for (int i = 0; i < bars.bars.GetCount(); ++i) {
            if (!CountsFromBars())
                runCounts[i] = bars.bars[i].count;
            else if (i > 0 && bars.bars[i].IsSameBar(bars.bars[i - 1], SameBarMode::Diameter))
                runCounts[i] = runCounts[i - 1] + 1;
        }
    }
    std::vector<int> shapeStarts;
    for (int i = 0; i < bars.bars.GetCount(); ++i) {
        const UcRebar& bar = bars.bars[i];
        const bool same = i > 0 && bar.IsSameBar(bars.bars[i - 1], SameBarMode::Diameter);
        // With stored counts on show each bar keeps its shape, since equal neighbours may carry
        // different counts.
        if (same && (CountsFromBars() || !showCounts))
            continue;
        // The run's count shows after the last of its bars.
        int runCount = runCounts[i];
        for (int j = i + 1; CountsFromBars() && j < bars.bars.GetCount() &&
                            bars.bars[j].IsSameBar(bar, SameBarMode::Diameter);
             ++j)
            runCount = runCounts[j];
        const double size = settings.GetPictureSize(maker.scale);
        const auto start = DrawBarShapeAt(maker, bar, position, size, shapeId, TagShapeUse::Group);
        if (!start)
            continue;
        shapeStarts.push_back(*start);
        // Measured before the count is added, so the count text changes neither the shape's
        // position nor the step to the next. The record at start itself is left out.
        const Extents extents = maker.GetExtents(*start + 1);
        if (showCounts && runCount > 1 && !extents.IsEmpty()) {
            maker.UcEntList::AddText(FormatTimes(runCount).trimmed(),
                                     {extents.max.x, extents.min.y - settings.textValue / 10 * maker.scale},
                                     settings.textValue / 3 * maker.scale / 10, 1, 0, maker.textStyle,
                                     kDefaultEntColor);
        }
        const double direction = size < 0 ? -1 : 1;
        if (!bars.bars.IsPlusGroup() && !extents.IsEmpty()) {
            const UcPoint middle = GetMidPoint(extents.min, extents.max);
            // A tens digit of 1 flips the shape top to bottom and a units digit of 1 left to
            // right: 10 does the first, 1 the second, 11 both.
            if (bar.mirrorCode / 10 % 10 == 1)
                for (int k = *start + 1; k < maker.GetCount(); ++k)
                    MirrorEnt(maker[k], {extents.min.x, middle.y}, {extents.max.x, middle.y});
            if (bar.mirrorCode % 10 == 1)
                for (int k = *start + 1; k < maker.GetCount(); ++k)
                    MirrorEnt(maker[k], {middle.x, extents.min.y}, {middle.x, extents.max.y});
            // Works on the shape before it is turned, so the rotation about the position must
            // follow.
            SetShapeBesidePoint(textEnt, *start + 1, position, extents, angle, direction);
        }
        if (angle != 0)
            for (int k = *start; k < maker.GetCount(); ++k)
                RotateEnt(maker[k], position, position, angle);
        const double width = extents.IsEmpty() ? 0 : extents.max.x - extents.min.x;
        // A shape 600 wide with h 200 moves the next start by 650, backwards for a negative size;
        // mode 0 adds the step from the settings.
        position = GetPolarPoint(position, angle,
                                 (width + 0.25 * h) * direction + (mode ? 0 : settings.GetStep(maker.scale)));
    }
    if (bars.bars.IsPlusGroup() || shapeStarts.size() < 2 || IsOldLayout())
        return;
    // Shapes line up on the nearest of their main lines.
    const UcPoint origin = GetTagRefPlacement(*maker.FindEnt(0, EntKind::Insert)).point;
    std::vector<std::optional<LineSegment>> lines;
    double nearest = -1;
    for (std::size_t s = 0; s < shapeStarts.size(); ++s) {
        const int end = s + 1 < shapeStarts.size() ? shapeStarts[s + 1] - 1 : maker.GetCount() - 1;
        UcPoint a;
        UcPoint b;
        if (FindDirectionSegment(maker.CollectRange(shapeStarts[s] + 1, end), a, b, angle)) {
            a.z = b.z = 0;
            lines.emplace_back(LineSegment{a, b});
            const double distance = GetDistanceToLine(origin, a, b);
            nearest = nearest < 0 ? distance : std::min(nearest, distance);
        } else {
            lines.emplace_back();
        }
    }
    for (std::size_t s = 0; s < shapeStarts.size(); ++s) {
        if (!lines[s])
            continue;
        const UcPoint foot = ProjectPointOnLine(origin, lines[s]->start, lines[s]->end);
        const double distance = GetDistance(origin, foot);
        // A line through the origin gives no direction to move in and would divide by zero.
        if (distance <= 0)
            continue;
        // With nearest 400 and a foot at (0, -500) from the origin the factor is -0.2, the shift
        // (0, 100), and the line ends up 400 away.
        const UcPoint shift = (foot - origin) * ((nearest - distance) / distance);
        const int end = s + 1 < shapeStarts.size() ? shapeStarts[s + 1] : maker.GetCount();
        for (int k = shapeStarts[s]; k < end; ++k)
            maker[k].Move(shift);
    }
}

// Moves an unturned shape so that it begins at the point along the row and lies above or below it
// across the row.
void UcMRebarTag::SetShapeBesidePoint(const UcEnt& textEnt, int first, const UcPoint& point,
                                      const Extents& extents, double angle, double direction)
{
    const double h = maker.GetTextHeight();
    const UcPoint centre = extents.Center();
    // Extents from 100 to 700 and a point at 1000 give 900, so the shape starts at 1000; with
    // direction -1 they give 300 and it ends there.
    double along = point.x - centre.x + direction * extents.Width() / 2;
    if (IsOldLayout() && direction > 0)
        along += kOldShapeLead * h;
    else if (!IsOldLayout() && IsMarkHidden(bars.bars))
        along -= kHiddenMarkPullBack * h;

    const EntRefs shape = maker.CollectRange(first, maker.GetCount() - 1);
    double across = 0;
    if (IsOldLayout()) {
        UcPoint top;
        UcPoint topEnd;
        FindTopHorizontalSegment(shape, top, topEnd, kHorizontalTolerance, 1);
        across = point.y - kOldShapeDrop * h - top.y;
    } else {
        const UcPoint textPoint = ReadText(textEnt).value_or(TextInfo()).point;
        const bool onNearSide =
            GetPointSide(textPoint, GetPolarPoint(textPoint, angle, 1), point) == LineSide::Left;
        // Left of the text direction the shape stands on the point, otherwise it hangs from it. A
        // text on the facing edge adds a gap, 25 for h 200.
        if (onNearSide)
            across =
                point.y - extents.min.y +
                (HasTextAtLevel(shape, extents.min, extents.max, kBottomLevel, h) ? kTextEdgeGap * h : 0);
        else
            across = point.y - extents.max.y -
                     (HasTextAtLevel(shape, extents.min, extents.max, kTopLevel, h) ? kTextEdgeGap * h : 0);
    }
    for (int k = first; k < maker.GetCount(); ++k)
        maker[k].Move({along, across, 0});
}

// Rebuilds a tag where a drawn one stands, with the angle, width factor and positions read from
// it. Returns null when the tag cannot be read or its text or block cannot be made; the handles
// are gathered from the old tag and may be left out.
UcEnt* UcMRebarTag::RebuildFromDrawnTag(UcCadLink& link, const UcEnt& drawnTag, EntIdList* handles)
{
    DrawnTag read;
    if (!StartRebuildFromDrawnTag(link, drawnTag, maker, tagShape, tagState >= TagState::BySize && !bars.bars.IsEmpty() ? &bars.bars[0].barSize : nullptr, read))
        return nullptr;
    const UcTagText& drawn = read.text;
    TagInfo& layout = read.layout;

    maker.SetLayer(EntClass::TagLine);
    UcEnt* ref = nullptr;
    if (bars.bars.IsPlusGroup()) {
        ref = BuildPlus(drawn.basePoint);
    } else {
        const double back = ArcFactor() * maker.GetTextSize() * maker.scale;
        const UcPoint start = GetPolarPoint(drawn.textStart, drawn.angle, -back);
        const QString text = GetTagText();
        // An outline that StartRebuildFromDrawnTag put into the maker lies before this index and
        // so stays out of the block.
        const int first = maker.GetCount();
        UcEnt* textEnt = maker.AddTagText({}, start, GetPolarPoint(start, drawn.angle, 1), text, drawn.widthFactor,
                                          textSide ? kTopRight : kMiddleLeft);
        if (!textEnt)
            return nullptr;
        if (!IsMarkHidden(bars.bars) && !bars.bars.IsEmpty()) {
            PointList legs;
            // The last polyline with a leader's number of points wins; its legs tell which way the
            // circles run, and without one they run as for step 1.
            for (const UcEnt& ent : drawn.entities) {
                if ((ent.kind == EntKind::Polyline || ent.kind == EntKind::LwPolyline) &&
                    ent.points.GetCount() == kLeaderPointCount)
                    legs = ent.points;
            }
            const double side = legs.IsEmpty() ? 1 : CompareLegDirections(legs);
            DrawBarMarkCircles(*this, maker, drawn.boxStart, maker.GetTextHeight(), side, drawn.angle,
                               GetDrawingEnvironment().GetTextWidthFactor(TextUse::Other));
        }
        UcEntPtrArray blockEnts;
        MoveTail(maker, first, blockEnts);
        ref = MakeBlockRef(drawn.basePoint, blockEnts);
        if (ref && tagShape != 0) {
            const UcEntBlockDef* definition = maker.GetBlockDef(*ref);
            const UcEnt& blockText = definition->ents[0];
            // A leader point read from the drawn tag is used as the shape position directly, so
            // the offsets of PlaceShapes are skipped.
            if (drawn.hasLeaderPoint)
                DrawBarShapes(blockText, drawn.leaderPoint, drawn.angle, 0);
            else
                PlaceShapes(blockText, drawn.basePoint, drawn.angle, textSide, 0);
        }
    }
    if (!ref)
        return nullptr;
    const int refIndex = *maker.IndexOf(*ref);
    maker.AddGroup(0);
    layout.RestoreLayout(maker, 0);
    if (handles)
        CollectShapeGroupHandles(drawn.entities, *handles);
    return &maker[refIndex];
}

} // namespace kestrane

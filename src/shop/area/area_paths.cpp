// Bars along polyline paths, laid by count: each path is one bar cut into its pieces, with its end legs and
// neck anchors, its coupler marks, its tag, or one tag shared by all the paths of a set.
#include "geometry/angles.h"
#include "geometry/arcs.h"
#include "geometry/bar_shaping.h"
#include "geometry/curve.h"
#include "geometry/extents.h"
#include "geometry/path.h"
#include "geometry/plane.h"
#include "geometry/polyline.h"
#include "rebar/shop_shapes.h"
#include "settings/drawing/drawing_environment.h"
#include "shop/area/area_records.h"
#include "shop/area/bar_list_edits.h"
#include "shop/area/marker_lines.h"
#include "shop/area/shop_rect.h"
#include "tags/rebar_tag.h"

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

/// `tagPos` of a set of paths that share one tag.
constexpr int kCommonTag = 100;
constexpr int kTagAtBase = 5;
// The one negative `tagPos` that still puts the tag along the path; DrawPathTag makes a loose tag
// of the others.
constexpr int kTagOtherSide = -22;
constexpr int kTagSecondPlace = 22;
/// In a tag line, the bulge that marks it as one.
constexpr double kTagLineBulge = -999;
constexpr int kPlainTagStyle = 0;
constexpr int kAutoMarkFlag = -1;
constexpr int kTagShapeOther = 6;
// In text heights.
constexpr double kTagBesideSet = 3.5;
// Of a coupler mark, in jogs.
constexpr double kCouplerMarkLength = 2.5;
// Unlike the mark's length, this does not grow with the jog.
constexpr int kCouplerMarkWidth = 100;
/// The jog by which a lapping piece steps aside, in bar widths, and at least a quarter of the scale.
constexpr double kLapJog = 1.5;
constexpr double kJogPerScale = 0.25;
/// A neck anchor stands this many bar widths beside its leg.
constexpr double kNeckBeside = 1.5;

// Both of exactly two points must carry the marking bulge in z; a two-point path with one such
// value is still drawn as a bar.
bool IsTagLine(const PointList& polyline)
{
    if (polyline.GetCount() != 2)
        return false;
    int marks = 0;
    for (const UcPoint& p : polyline)
        marks += p.z == kTagLineBulge ? 1 : 0;
    return marks > 1;
}

// The boundary keeps each point's bulge in its z. It has to come out before any geometry is done,
// or it would be taken for a height. The two lists stay the same length.
BulgePolyline SplitBulges(const PointList& polyline)
{
    BulgePolyline out;
    for (const UcPoint& p : polyline) {
        out.points.Add({p.x, p.y, 0});
        out.bulges.Add(p.z);
    }
    return out;
}

double GetFaceSign(bool topFace)
{
    return topFace ? -1 : 1;
}

} // namespace

// Draws each path as a bar of its own. The neck settings are members that the drawing below reads,
// so they are changed for each path and put back at the end. Tag lines are looked for in a pass of
// their own, because one anywhere in the set turns the tags of all its paths into a common one,
// also of those before it.
void VyShopRect::DrawPolylinesByCount()
{
    const int keptStart = neckStart;
    const int keptEnd = neckEnd;
    int lastPath = -1;
    for (int i = 0; i < boundary.GetCount(); ++i) {
        if (IsTagLine(boundary[i]))
            tagPos = kCommonTag;
        else
            lastPath = i;
    }
    // Bars gathered by an earlier drawing would otherwise be listed in this tag too.
    commonTagBars_.RemoveAll();
    bool first = true;
    for (int i = 0; i < boundary.GetCount(); ++i) {
        if (IsTagLine(boundary[i]))
            continue;
        // Of three paths the first gets the start neck and the third the end neck; a single path
        // gets both. Tag lines do not count as paths here.
        neckStart = first ? keptStart : 0;
        neckEnd = i == lastPath ? keptEnd : 0;
        const BulgePolyline path = SplitBulges(boundary[i]);
        DrawPathBar(path.points, path.bulges);
        first = false;
        // DrawPathTag has already copied this path's bars to commonTagBars_, so the list can be
        // emptied for the next path.
        if (tagPos == kCommonTag)
            bars.DeleteAll();
    }
    if (tagPos == kCommonTag)
        DrawCommonTag();
    neckStart = keptStart;
    neckEnd = keptEnd;
}

// Lays the bar straight along the x axis over the developed length of the path, so that a position
// in x is a distance along the path. DrawPathPieces then bends the pieces back round the corners.
// A path without length draws nothing.
void VyShopRect::DrawPathBar(PointSpan path, BulgeSpan bulges)
{
    const double length = GetPolylineLength(path, bulges);
    if (length == 0)
        return;
    UcPoint start;
    UcPoint end{length, 0, 0};
    LayBar(start, end);
    bars.SetDistribution({}, {length, 0, 0}, {}, {}, spacing);
    // One bar is laid for each path; DrawPathPieces puts in the real count before the tag is made.
    bars.bar.count = 1;

    // Ranges given from outside replace those of the laid pieces only if they hold a start and an
    // end for each piece, six values for three pieces. Such a path gets no marker and no group.
    if (pieceRanges.GetCount() == 2 * bars.GetCount()) {
        DrawPathPieces(path, bulges, pieceRanges);
        return;
    }
    UcArrayTemplate<double> ranges;
    for (const UcShopRebar& piece : bars) {
        ranges.Add(piece.GetStart());
        ranges.Add(piece.GetEnd());
    }
    const bool marked = !IsPreview() && tagPos != kCommonTag && tagGroup != shop_tag_group::kNone;
    if (marked) {
        // MarkDrawnGroup starts from this index, so it has to be taken before the marker is
        // written for the marker to belong to the group.
        groupStart_ = bars.maker.GetCount();
        WriteToEntity(WriteLinePath(bars.maker, UcCurve::Polyline(path, bulges), barSize, MarkerPath::First));
    }
    // The pieces are drawn by this condition itself, so the call has to stay on the left: behind
    // `marked`, an unmarked path would not be drawn at all.
    if (DrawPathPieces(path, bulges, ranges) == 0 && marked)
        MarkDrawnGroup();
}

// `ranges` holds a start and an end for each piece, as distances along the path. Returns 0 once
// drawn; if the number of values does not match the pieces, nothing is drawn and the number needed
// is returned.
int VyShopRect::DrawPathPieces(PointSpan path, BulgeSpan bulges, std::span<const double> ranges)
{
    if (static_cast<int>(ranges.size()) != 2 * bars.GetCount())
        return 2 * bars.GetCount();
    // Bending the pieces round the path's corners gives them legs there; the end legs are those laid.
    std::vector<UcShopRebar> laid(bars.begin(), bars.end());
    bars.FitToPath(path, bulges);
    bars.UpdateShapes();
    bars.SetSymbolSize(lineWidth / 100.0);
    const double x0 = bars.startPoint.x;
    const double width = lineWidth != 0 ? bars.GetSymbolSize() : 0;
    // A bar 20 wide at a scale of 50 steps aside by 30, as 1.5 x 20 exceeds 0.25 x 50; one drawn
    // without width steps aside by 12.5.
    const double jog = std::max(kLapJog * width, kJogPerScale * bars.maker.scale);
    // Read before the layer is set, so that a preview keeps the colour the maker came with.
    const int makerColor = bars.maker.current.color;
    bars.maker.SetLayer(EntClass::Rebar);
    const int color = IsPreview() ? makerColor : GetDrawingEnvironment().GetBarColor(barSize);

    // A single piece without covers takes the path as it is, with no cutting.
    const bool wholePath = bars.GetCount() == 1 && coverAtStart == 0 && coverAtEnd == 0;
    std::optional<UcPoint> previousEnd;
    const UcShopRebar* previous = nullptr;
    // A neck anchor adds a bar of its own, which is drawn with the tag.
    const int pieceCount = bars.GetCount();
    for (int k = 0; k < pieceCount; ++k) {
        UcShopRebar& piece = *bars.GetPiece(k);
        // Each piece starts from a copy of the whole path, which is then cut down to its own
        // range.
        PointList part(path);
        BulgeList partBulges(bulges);
        if (!wholePath)
            ExtractPolylinePart(part, partBulges, x0 + ranges[2 * k], x0 + ranges[2 * k + 1]);
        // A lapping piece is cranked aside, and only where no crank is made can a coupler mark
        // stand at the joint. The mark needs a units digit in the hookCode of the previous piece
        // and a tens digit in that of this one: 1 followed by 10 gets it, 10 followed by 1 does
        // not. Its angle needs a second point.
        if (previousEnd && !MakeCrank(*previousEnd, jog, part, partBulges) && couplerOn != 0 &&
            previous->hookCode % 10 != 0 && piece.hookCode / 10 != 0 && part.GetCount() > 1)
            DrawCouplerMark(part[0], GetAngle(part[0], part[1]), jog, color);
        // Taken before the end legs are added, so the next piece is compared with the end of the
        // run and not with the tip of a leg.
        previousEnd = part.GetLast();
        previous = &piece;
        if (endType != shop_end::kStraight)
            AddNeckBends(laid[k], part, partBulges);
        // Only a bar in one piece gets an anchor, and the start goes first when both necks are
        // set. `legs` stays empty when the shape does not suit, and then there is nothing more to
        // draw.
        if (pieceCount == 1 && (neckStart != 0 || neckEnd != 0)) {
            PointList legs;
            AddNeckAnchor(piece, part, legs, neckStart != 0 ? -1 : 1, width);
            if (legs.GetCount() > 1)
                bars.maker.AddPolyline(legs, false, color, width);
        }
        bars.maker.AddPolylineBulge(part, partBulges, false, color, width);
    }

    // The places, spacing and count go in after a neck anchor may have added its bar, so that bar
    // gets them too, and before the tag, which is filled from this list.
    bars.SetMultiplierAll(places);
    bars.SetSpacingAll(spacing);
    bars.bar.count = barCount;
    bars.SetCountAll(barCount);
    for (UcShopRebar& piece : bars)
        piece.memberName = u"-"_s;
    DrawPathTag(path, bulges, x0);
    return 0;
}

// A closed rectangle centred on the joint and turned along the bar: with a jog of 30 it is 75 long
// and 30 wide. The corners go down one side and back up the other, so the outline does not cross
// itself.
void VyShopRect::DrawCouplerMark(const UcPoint& joint, double angle, double jog, int color)
{
    const double halfLength = kCouplerMarkLength * jog / 2;
    const double halfWidth = jog / 2;
    const UcPoint a = GetPolarPoint(joint, angle, -halfLength);
    const UcPoint b = GetPolarPoint(joint, angle, halfLength);
    const LineSegment left = OffsetSegment(a, b, halfWidth);
    const LineSegment right = OffsetSegment(a, b, -halfWidth);
    bars.maker.AddPolyline(PointList{right.start, right.end, left.end, left.start}, true, color,
                           kCouplerMarkWidth);
}

void VyShopRect::FillPathTag(UcMRebarTag& tag, PointSpan path, BulgeSpan bulges, double x0) const
{
    tag.tagState = IsPreview() ? TagState::Preview : TagState::Final;
    if (keepArcs != 0) {
        tag.bars.AddArcSpansFromPath(path, bulges, x0);
        // A shortModule of 10 gives a tolerance of 6.
        tag.bars.tolerance = shortModule / 2 + 1;
    }
    tag.bars.BuildFromShopList(x0, bars);
    // After the build, which starts the group over at one: each bar keeps the places it was laid for.
    tag.bars.multiplier = UcRebarGroup::kCountsFromBars;
    std::span<UcRebar> tagBars(tag.bars.bars);
    SetBarNames(tagBars, name);
    for (UcRebar& bar : tagBars) {
        bar.ShowMemberName(tagMemberName != 0);
        bar.ShowMark(tagMark != 0);
    }
    tag.shortTag = shortTag;
    tag.ztType = ztType;
    if (tagBars.size() > 1)
        tagBars[0].SetMirrored(false);
}

// With a common tag the path's bars are only gathered here and `tag` is dropped unbuilt;
// DrawCommonTag builds the one tag after the last path. Otherwise the tag is built in a maker of
// its own and appended to that of the bars.
void VyShopRect::DrawPathTag(PointSpan path, BulgeSpan bulges, double x0)
{
    if (tagPos == 0)
        return;
    UcMRebarTag tag(bars.maker);
    FillPathTag(tag, path, bulges, x0);
    if (tagPos == kCommonTag) {
        for (const UcRebar& bar : tag.bars.bars)
            commonTagBars_.Add(bar);
        return;
    }
    tag.maker.SetLayer(EntClass::DimensionLine, 0, 1);
    // A base at the origin counts as not given, and the tag then goes along the path. The z of
    // tagBase is the tag's angle, so it is kept out of the position.
    if (tagPos == kTagAtBase && !(tagBase.x == 0 && tagBase.y == 0)) {
        tag.BuildAtAngle({tagBase.x, tagBase.y, 0}, tagBase.z, kPlainTagStyle, kAutoMarkFlag);
    } else if (tagPos < 0 && tagPos != kTagOtherSide) {
        // Replaces the state set by FillPathTag, in a preview too.
        tag.tagState = TagState::Loose;
        tag.BuildAtAngle(GetExtents(path).Center(), 0, kPlainTagStyle, kAutoMarkFlag);
    } else {
        DrawRegionTag(tag, path, bulges);
    }
    bars.maker.Append(tag.maker);
}

// Chooses the line that the tag stands along, moves it off the path by the offset, and lets
// PlaceTagLeaders slide the tag to its place on it.
void VyShopRect::DrawRegionTag(UcMRebarTag& tag, PointSpan path, BulgeSpan bulges)
{
    tag.maker.SetLayer(EntClass::DimensionLine, 0, 1);
    const double h = tag.maker.GetTextHeight();
    const double symbol = bars.GetSymbolSize();
    if (path.size() < 2)
        return;
    const Extents box = GetExtents(path);
    if (tagPos == kCommonTag) {
        tag.tagShape = tagShape != 0 ? 1 : 0;
        tag.BuildAtAngle({box.max.x + kTagBesideSet * h, box.Center().y, 0}, 0, kPlainTagStyle,
                         kAutoMarkFlag);
        return;
    }
    LineSegment line;
    double offset = 0;
    if (path.size() > 4 || HasArcs(bulges)) {
        // With more than four points or with arcs, no one segment is taken to carry the tag; it
        // goes along a level line one text height below the path's box.
        line = {{box.min.x, box.min.y - h, 0}, {box.max.x, box.min.y - h, 0}};
        offset = tagOffsetFactor * h;
    } else {
        // Legs of 300 either side of a run of 4000 put the tag on the run, at index 1. Of equal
        // segments the first is kept.
        std::size_t longest = 0;
        for (std::size_t i = 1; i + 1 < path.size(); ++i) {
            if (GetDistance(path[i], path[i + 1]) > GetDistance(path[longest], path[longest + 1]))
                longest = i;
        }
        line = {path[longest], path[longest + 1]};
        offset = GetTagOffsetFactor() * h + (lineWidth != 0 ? symbol / 2 : 0);
    }
    bool reversed = false;
    if (tagPos == kTagOtherSide) {
        offset = -offset;
    } else if (IsAngleReadReversed(GetAngle(line.start, line.end))) {
        // The line is turned so that the text does not read upside down. `reversed` then makes
        // PlaceTagLeaders exchange left and right, which keeps the tag near the same end of the
        // path.
        std::swap(line.start, line.end);
        reversed = true;
    }
    const LineSegment moved = OffsetSegment(line.start, line.end, offset);
    tag.tagShape = tagShape == kTagShapeOther ? kTagShapeOther : tagShape == 0 ? 0 : tagKind2 != 0 ? 2 : 1;
    tag.makeGroup = tagGroup != shop_tag_group::kNone ? 1 : 0;
    tag.textSide = tagPos == kTagSecondPlace ? 1 : 0;
    tag.BuildAtAngle(GetMidPoint(moved.start, moved.end), GetAngle(moved.start, moved.end), kPlainTagStyle,
                     kAutoMarkFlag);
    // The last argument leaves the arrows where they are; only the tag is moved.
    PlaceTagLeaders(moved.start, moved.end, tag, reversed, false);
}

// Puts all the gathered bars in one tag, along the tag line if the set has one and otherwise to
// the right of the paths. With several tag lines the last one counts.
void VyShopRect::DrawCommonTag()
{
    if (commonTagBars_.IsEmpty())
        return;
    UcMRebarTag tag(bars.maker);
    tag.maker.SetLayer(EntClass::DimensionLine, 0, 1);
    const double h = tag.maker.GetTextHeight();
    const double symbol = bars.GetSymbolSize();
    tag.bars.bars = commonTagBars_;
    tag.bars.multiplier = UcRebarGroup::kCountsFromBars;
    tag.tagState = IsPreview() ? TagState::Preview : TagState::Final;

    std::optional<LineSegment> tagLine;
    for (const PointList& polyline : boundary) {
        if (IsTagLine(polyline))
            tagLine = LineSegment{{polyline[0].x, polyline[0].y, 0}, {polyline[1].x, polyline[1].y, 0}};
    }
    UcPoint base;
    double angle = 0;
    std::optional<LineSegment> moved;
    if (tagLine) {
        angle = GetAngle(tagLine->start, tagLine->end);
        if (IsAngleReadReversed(angle)) {
            std::swap(tagLine->start, tagLine->end);
            // The line now runs the other way, so the bars are listed in the opposite order to
            // keep following it, and the angle is turned by half a circle to match the exchanged
            // ends.
            std::ranges::reverse(tag.bars.bars);
            FlipStraightBarFlags(tag.bars.bars);
            angle += kPi;
        }
        moved = OffsetSegment(tagLine->start, tagLine->end,
                              GetTagOffsetFactor() * h + (lineWidth != 0 ? symbol / 2 : 0));
        base = GetMidPoint(moved->start, moved->end);
        tag.tagShape = tagShape == 0 ? 0 : tagKind2 != 0 ? 2 : 1;
    } else {
        // This branch has no tag line in the boundary, so the box is that of the paths alone.
        boundary.UpdateExtents(true);
        const Extents& box = boundary.GetExtents();
        base = {box.max.x + kTagBesideSet * h, box.Center().y, 0};
        // The tag moves out by one more text height for each bar: with a text height of 250, three
        // bars stand 875 + 750 = 1625 to the right of the box.
        if (tag.bars.bars.GetCount() > 1)
            base.x += h * tag.bars.bars.GetCount();
        tag.tagShape = tagShape != 0 ? 1 : 0;
    }
    std::span<UcRebar> tagBars(tag.bars.bars);
    SetBarNames(tagBars, name);
    tag.BuildAtAngle(base, angle, kPlainTagStyle, kAutoMarkFlag);
    // Without a tag line there is nothing to slide the tag along, and it stays at its base.
    if (moved)
        PlaceTagLeaders(moved->start, moved->end, tag, false, false);
    bars.maker.Append(tag.maker);
}

// Adds the tip of each end leg to the drawn points, with a bulge of 0 as the leg is straight. It
// needs the piece as it was laid, since fitting to the path gives the pieces legs at corners as
// well.
void VyShopRect::AddNeckBends(const UcShopRebar& piece, PointList& points, BulgeList& bulges) const
{
    if (points.GetCount() < 2)
        return;
    const double sigma = GetFaceSign(IsTopFace());
    const double faceTurn = IsTopFace() ? 1 : -1;
    if (!piece.startBends.IsEmpty()) {
        const double leg = piece.startBends[0].length;
        const double bulge = GetBulgeAt(bulges, 0);
        UcPoint end;
        if (bulge != 0) {
            const UcPoint centre = *GetBulgeCenter(points[0], points[1], bulge);
            const double radius = GetDistance(centre, points[0]) + sigma * leg * (bulge > 0 ? 1 : -1);
            end = GetPolarPoint(centre, GetAngle(centre, points[0]), radius);
        } else {
            // On the bottom face, a run at 0 degrees with a bend of 90 sends the leg to 90
            // degrees, and a hook45 of 1 brings it to 45. The top face mirrors this to -90 and
            // -45.
            const double direction = GetAngle(points[0], points[1]) + bendAngleStart * kDegree * sigma +
                                     kPi / 4 * faceTurn * hook45;
            end = GetPolarPoint(points[0], direction, leg);
        }
        points.InsertAt(0, end);
        bulges.InsertAt(0, 0.0);
    }
    if (!piece.endBends.IsEmpty()) {
        // Counted only now, because a start leg has just moved the points up by one.
        const int n = points.GetCount();
        const double leg = piece.endBends[0].length;
        const double bulge = GetBulgeAt(bulges, static_cast<std::size_t>(n - 2));
        UcPoint end;
        if (bulge != 0) {
            const UcPoint centre = *GetBulgeCenter(points[n - 2], points[n - 1], bulge);
            // On an arc the leg lies along the radius through the end: on the bottom face, with a
            // positive bulge, a radius of 5000 and a leg of 300 put its tip 4700 from the centre.
            const double radius = GetDistance(centre, points[n - 1]) + faceTurn * leg * (bulge > 0 ? 1 : -1);
            end = GetPolarPoint(centre, GetAngle(centre, points[n - 1]), radius);
        } else {
            // Measured from the direction back along the bar: on the bottom face a run at 0
            // degrees with a bend of 90 gives 180 - 90 = 90 degrees, the same side as the start
            // leg, and a hook45 of 1 leans it back over the bar to 135.
            const double direction = GetAngle(points[n - 1], points[n - 2]) +
                                     bendAngleEnd * kDegree * faceTurn - kPi / 4 * faceTurn * hook45;
            end = GetPolarPoint(points[n - 1], direction, leg);
        }
        points.Add(end);
        bulges.Add(0);
    }
}

// Turns an end leg into a separate neck bar. The drawn points lose the leg's tip, `legs` receives
// the line of the neck beside the bar, and the bar list gains an L made of the neck length and the
// old leg. A negative `end` means the start of the bar.
void VyShopRect::AddNeckAnchor(UcShopRebar& piece, PointList& points, PointList& legs, int end, double width)
{
    const int n = points.GetCount();
    // The number of points is checked with the shape because the knee and the point after it are
    // read below; other shapes are left untouched.
    const bool fits =
        (piece.shapeCode == kShapeL && n == 3) ||
        ((piece.shapeCode == kShapeRightAndAngledLeg || piece.shapeCode == kShapeZWithOneAngledLeg) &&
         n == 4);
    if (!fits)
        return;
    const bool atStart = end < 0;
    const UcPoint tip = atStart ? points[0] : points[n - 1];
    const UcPoint knee = atStart ? points[1] : points[n - 2];
    const UcPoint next = atStart ? points[2] : points[n - 3];
    // The neck lies beside the segment next to the leg, on the side of the leg's end.
    const double side = GetPointSide(knee, next, tip) == LineSide::Left ? 1 : -1;
    // A bar 20 wide has its neck 30 to the side; one drawn without width has it on the segment
    // itself.
    const LineSegment beside = OffsetSegment(knee, next, side * kNeckBeside * width);
    const double length = atStart ? neckLenStart : neckLenEnd;
    legs = PointList{beside.start, GetPointTowards(beside.end, beside.start, length)};
    points.RemoveAt(atStart ? 0 : n - 1);

    const SpanEnds ends = GetSpanEnds({}, {});
    if (atStart && piece.startBends.GetCount() == 1) {
        // The length is copied first, as removing the bends below would lose it.
        const double leg = piece.startBends[0].length;
        if (piece.shapeCode == kShapeL) {
            piece.RemoveStartBends();
            bars.AddEndBar(PieceSide::Start, kShapeL, ends.startAngle, neckLenStart, leg, 0);
        } else if (piece.shapeCode == kShapeZWithOneAngledLeg) {
            piece.shapeCode = kShapeAngledL;
            bars.AddEndBar(PieceSide::Start, kShapeL, kHalfPi * (IsTopFace() ? -1 : 1), neckLenStart, leg, 0);
        }
    } else if (!atStart && piece.endBends.GetCount() == 1) {
        const double leg = piece.endBends[0].length;
        if (piece.shapeCode == kShapeL) {
            piece.RemoveEndBends();
            bars.AddEndBar(PieceSide::End, kShapeL, ends.endAngle, neckLenEnd, leg, 0);
        } else if (piece.shapeCode == kShapeRightAndAngledLeg) {
            piece.shapeCode = kShapeAngledL;
            // The quarter turn has the opposite sign to that at the start, because the two ends
            // mirror each other.
            bars.AddEndBar(PieceSide::End, kShapeL, kHalfPi * (IsTopFace() ? 1 : -1), neckLenEnd, leg, 0);
        }
    }
}

} // namespace kestrane

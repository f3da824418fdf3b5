// Draws a multi-bar in plan: its pieces, the width over which it is spread, and its laps.
#include "drafting/bar_outline.h"
#include "drafting/cranked_bars.h"
#include "drafting/multi_rebar.h"
#include "geometry/bar_hooks.h"
#include "geometry/bar_shaping.h"
#include "geometry/bar_symbols.h"
#include "geometry/curve.h"
#include "geometry/outlines.h"
#include "geometry/path.h"
#include "geometry/polyline.h"
#include "geometry/segments.h"
#include "settings/drawing/drawing_environment.h"

namespace kestrane {
namespace {

/// A doubled symbol up to this size keeps the single offset.
constexpr double kThinSymbol = 0.25;
/// In bar widths: the jog by which a piece steps aside at a lap.
constexpr double kLapJog = 1.5;
// Passed as the line width of the closed box that DrawPiece adds where two hooked pieces meet.
constexpr double kMarkBoxWidth = 100;
// Together with the drawing ratio and the text height this gives the size of a crank, see
// ShapePlanPiece.
constexpr double kCrankMarkFactor = 0.25;
/// In offsets between pieces.
constexpr double kLapTaper = 3;
/// The distribution line stands at one in this many parts of the piece.
constexpr double kDistributionDivision = 5;
// Decides both whether a piece ends at a corner of the path and whether a lap is long enough to be
// dimensioned.
constexpr double kJointTolerance = 1;

// Exactly one bend at the given end and none at the other. Two bends at that end do not count.
bool IsBentOnlyAt(const UcShopRebar& piece, PieceSide end)
{
    const bool atStart = end == PieceSide::Start;
    return piece.startBends.GetCount() == (atStart ? 1 : 0) && piece.endBends.GetCount() == (atStart ? 0 : 1);
}

// An L has one hook, at its start if there is a single start bend and otherwise at its end. Shapes
// with two legs are folded at both ends, and points of other shape codes stay as they are.
void FoldHooks(const UcShopRebar& piece, double width, PointList& points)
{
    if (piece.shapeCode == kShapeL) {
        FoldHook(points, width, piece.startBends.GetCount() == 1 ? PieceSide::Start : PieceSide::End);
    } else if (piece.shapeCode == kShapeTwoLegs || piece.shapeCode == kShapeUBar) {
        FoldHook(points, width, PieceSide::Start);
        FoldHook(points, width, PieceSide::End);
    }
}

// Only inner vertices count, not the two ends of the path. The size is tested first because the
// subtraction is unsigned and would wrap round for fewer than two points.
bool IsCornerAt(PointSpan points, BulgeSpan bulges, double distance)
{
    const UcPoint point = GetPointAtDistance(distance, points, bulges);
    return points.size() > 2 && FindPointInList(points.subspan(1, points.size() - 2), point, kJointTolerance);
}

} // namespace

// Worked out once per drawing by BeginBarDrawing, so that the pieces of a run share the same sizes
// and colour.
struct QoMultiRebar::PieceStyle {
    int color = 0;
    double width = 0;
    /// Between overlapping pieces.
    double offset = 0;
    /// Dots are not doubled.
    double dotSize = 0;
    // Both the jog at an end hook and the size of the mark box.
    double jointSize = 0;
};

// Besides returning the style it leaves the maker on the rebar layer, and DrawDistributionLine
// calls it for that effect alone.
QoMultiRebar::PieceStyle QoMultiRebar::BeginBarDrawing()
{
    // Read before the layer is switched and put back after it, so that the switch cannot change
    // the colour taken into the style.
    const int makerColor = maker.current.color;
    maker.SetLayer(EntClass::Rebar);
    maker.current.color = makerColor;

    const bool doubled = colorMode == kMakerColor;
    PieceStyle style;
    // A positive mode looks the colour up by bar size. Any remaining mode is the colour itself
    // with its sign turned.
    style.color = doubled         ? makerColor
                  : colorMode > 0 ? GetDrawingEnvironment().GetBarColor(bar.barSize)
                                  : -colorMode;
    // Sizes up to 1 are factors of the scale, larger ones are taken as they are: at scale 50, 0.5
    // gives 25, while 30 stays 30.
    style.dotSize = symbolSize <= 1 ? symbolSize * maker.scale : symbolSize;
    style.width = doubled ? 2 * style.dotSize : style.dotSize;
    style.offset = offsetFactor * maker.scale * (doubled && symbolSize > kThinSymbol ? 2 : 1);
    style.jointSize = std::max(kLapJog * style.width, maker.scale / 4);
    return style;
}

// Returns the number of bars drawn, 0 for an empty run, whose old entities are cleared all the
// same. With a polyline as path the pieces are refitted to it and withDistribution has no effect;
// another kind of curve is ignored and the run is drawn straight.
int QoMultiRebar::Draw(bool withDistribution, const UcCurve* path)
{
    entities.RemoveAll();
    if (IsEmpty())
        return 0;
    if (path && path->IsPolyline()) {
        const BulgePolyline line = path->GetVertices();
        return DrawAlongPath(line.points, line.bulges);
    }
    UpdateShapes();

    const PieceStyle style = BeginBarDrawing();
    // Alternates from piece to piece so that neighbours lie on opposite sides of the axis.
    // DrawPiece gets it by reference and may set or turn it.
    int side = 1;
    PointList previous;
    for (int i = 0; i < GetCount(); ++i) {
        UcShopRebar& piece = *GetPiece(i);
        // One entity per piece, in the order of the pieces: DrawJointDims looks up the bar by the
        // index of its piece. Mark boxes and dimensions therefore stay out of this list.
        entities.Add(DrawPiece(i, style, side, previous));
        side = -side;
        if (withDistribution && IsFreeOfOthers(piece))
            DrawDistributionLines(piece, kDefaultEntColor);
        // Follows DrawPiece, which still reads the shape code to decide which hooks to fold.
        if (!cranksIgnored)
            SetCrankedShape(*this, piece);
    }
    if (!IsDotList() && jointDimensions)
        DrawJointDims();
    return entities.GetCount();
}

/// Whether the piece is a hook that lies on top of its neighbour's end.
bool QoMultiRebar::SharesBentEnd(int index) const
{
    const UcShopRebar& piece = *GetPiece(index);
    if (piece.IsStanding() || GetCount() < 2)
        return false;
    // The first piece can only share its start, with the piece behind it; later ones can only
    // share their end, with the piece before. In a run of start hook, bar and end hook, pieces 0
    // and 2 qualify.
    if (index == 0)
        return IsBentOnlyAt(piece, PieceSide::Start) && GetPiece(1)->GetStart() == piece.GetStart();
    return IsBentOnlyAt(piece, PieceSide::End) && GetPiece(index - 1)->GetEnd() == piece.GetEnd();
}

// Places the points of one piece in three stages: fitting to the neighbours, then offset or plan
// shape, then drawing. It updates side and previous for the next call, so pieces must be drawn in
// order.
UcEnt* QoMultiRebar::DrawPiece(int index, const PieceStyle& style, int& side, PointList& previous)
{
    UcShopRebar& piece = *GetPiece(index);
    const UcShopRebar* before = index > 0 ? GetPiece(index - 1) : nullptr;
    const double runAngle = GetAngle(startPoint, endPoint);
    // The bar below a start hook stays put, because the hook itself was moved aside when piece 0
    // was drawn.
    const bool underStartHook =
        index == 1 && IsBentOnlyAt(*before, PieceSide::Start) && before->GetStart() == piece.GetStart();
    // The two digits of the hook code belong to the two ends: units are tested on the piece
    // before, tens on this one, as these are the ends that meet.
    const bool hookBefore = before && before->hookCode % 10 != 0;
    const bool hookHere = piece.hookCode / 10 != 0;

    PointList points = piece.GetPolyline(this, startPoint, endPoint, hookTilt);
    if (!underStartHook && SharesBentEnd(index)) {
        // Overrides the alternation, so a shared hook always steps aside to the side that suits
        // its bar kind. The next piece then continues from this side.
        side = piece.head.barKind == kTopBar ? -1 : 1;
        MoveAcross(points, runAngle, side * style.offset);
    } else if (piece.IsStanding()) {
        MoveStandingPiece(index, style.offset + style.width, points);
    } else if (before && !piece.IsDot() && !underStartHook && !hookBefore && !hookHere) {
        AttachEndHook(previous, points, style.jointSize);
    }
    // Kept before folding, cranks and level offsets, so that the next piece is attached to the
    // plain position of this one.
    previous = points;

    // Five such dots get the counts 5, 0, 0, 0, 0. The condition asks for exactly 1, so drawing
    // them again leaves these counts alone.
    if (piece.IsDot()) {
        // A row of single dots is tagged through its first.
        if (piece.kind == PieceKind::Dot && piece.count == 1)
            piece.count = index == 0 ? GetCount() : 0;
        return maker.AddDot(points[0], style.dotSize, style.color);
    }
    if (piece.kind == PieceKind::WholeRun)
        return maker.AddPolyline(PointList{startPoint, endPoint}, false, style.color);

    // A plan piece is shaped by folds and cranks, whereas one in elevation is only moved: a
    // standing one by its own rule, a lying one to its level plus or minus the offset.
    if (!piece.IsElevation()) {
        ShapePlanPiece(index, style, side, points);
    } else if (piece.IsStanding()) {
        MoveAcross(points, runAngle, GetStandingOffset(piece, side, style.offset, style.width));
        // Cancels out with the turn that Draw makes afterwards, so a standing piece does not use
        // up a side.
        side = -side;
    } else {
        MoveAcross(points, runAngle, piece.startLevel + side * style.offset);
    }
    UcEnt* entity = maker.AddPolyline(points, false, style.color, style.width);
    if (hookBefore && hookHere)
        maker.AddPolyline(GetMarkBox(points, style.jointSize), true, style.color, kMarkBoxWidth);
    return entity;
}

// The first piece is taken to stand at the start of the run and any other at its end. It moves by
// distance along its bend and, if the neighbour is bent at the same end, by as much again towards
// the middle. For a run in direction 0, a start bend of π/2 and a distance of 30, that is 30 in
// direction π/2 and then 30 along the run.
void QoMultiRebar::MoveStandingPiece(int index, double distance, PointList& points) const
{
    const UcShopRebar& piece = *GetPiece(index);
    const bool first = index == 0;
    const double inward = first ? GetAngle(startPoint, endPoint) : GetAngle(endPoint, startPoint);
    const double bend = first ? piece.GetStartBendAngle() : piece.GetEndBendAngle();
    TranslatePointList(points, GetPolarPoint({}, inward + bend, distance));
    // There is no neighbour in a run of one piece, hence the check for null.
    const UcShopRebar* neighbour = GetPiece(first ? 1 : index - 1);
    if (neighbour && !(first ? neighbour->startBends : neighbour->endBends).IsEmpty())
        TranslatePointList(points, GetPolarPoint({}, inward, distance));
}

void QoMultiRebar::ShapePlanPiece(int index, const PieceStyle& style, int& side, PointList& points) const
{
    const UcShopRebar& piece = *GetPiece(index);
    if (foldedHooks && !piece.IsStanding())
        FoldHooks(piece, style.width, points);
    // A covered piece leaves the alternation as it was, since Draw turns the side back.
    if (!piece.IsStanding() && !IsFreeOfOthers(piece))
        side = -side;
    if (HasCranks() && !cranksIgnored) {
        const double ratio = GetDrawingEnvironment().GetRatio(DrawingOption::MultiBarMarkRatio);
        DrawCranks(index, points, ratio * maker.GetTextHeight() * kCrankMarkFactor, style.offset);
    }
}

// Adds vertices round each crank and shifts the points on one side of them, so the bar slopes over
// a length of size and by a depth of size. Cranks are compared with the piece in run positions but
// inserted at plan positions.
void QoMultiRebar::DrawCranks(int index, PointList& points, double size, double offset) const
{
    const UcShopRebar& piece = *GetPiece(index);
    const double angle = GetAngle(startPoint, endPoint);
    const auto insertAt = [&](double distance) {
        const UcPoint point = PointAcrossOnPath(startPoint, endPoint, distance, points);
        InsertCrankPoint(points, point);
        return point;
    };

    // The bar is lowered behind every crank of an even index, and raised again at the next.
    int cranksBefore = 0;
    // Cranks inside this piece, whereas cranksBefore counts those ahead of its start.
    int cranksMet = 0;
    for (int i = 0; i < cranks.GetCount(); ++i) {
        const double at = ToPlanPosition(cranks[i]);
        if (cranks[i] < piece.GetStart())
            ++cranksBefore;
        // A crank at the start of the piece counts and one at its end does not, so where two
        // pieces abut at a crank only the later one bends.
        if (at < 0 || cranks[i] < piece.GetStart() || cranks[i] >= piece.GetEnd())
            continue;
        const UcPoint first = insertAt(at - size / 2);
        const UcPoint second = insertAt(at + size / 2);
        // If the first crank met has an odd index, the bar arrives lowered: the part before it is
        // shifted and the part behind stays on the axis. Otherwise the part behind moves. With
        // size 20 and cranks 0 and 1 in one piece, the shifts behind them are -20 and +20, which
        // ends on the axis again.
        if (i % 2 != 0 && cranksMet == 0)
            ShiftFromCrankPoint(points, first, PieceSide::Start, angle, -size);
        else
            ShiftFromCrankPoint(points, second, PieceSide::End, angle, i % 2 == 0 ? -size : size);
        ++cranksMet;
    }
    // An odd number of cranks ahead and none inside means that the whole piece lies lowered.
    if (cranksMet == 0 && cranksBefore % 2 != 0)
        MoveAcross(points, angle, -size);
    // These vertices shift nothing themselves. With an offset of 10 they stand at the end of the
    // lap with the piece before and 30 behind it.
    if (cranksMet > 0 && index > 0 && cranksBefore > 0) {
        const double lapEnd = ToPlanPosition(GetPiece(index - 1)->GetEnd());
        insertAt(lapEnd);
        insertAt(lapEnd + kLapTaper * offset);
    }
}

// A piece is covered if both its ends project onto one other piece; a mere lap does not cover.
// Pieces over 0 to 6000 and 5500 to 9000 are both free, but one over 5000 to 5500 is covered by
// the first.
bool QoMultiRebar::IsFreeOfOthers(const UcShopRebar& piece) const
{
    // With an end extension, the last piece but one counts as free without being tested.
    if (bar.hookCode > 0 && endExtensionCode != 0 && GetCount() > 1 && &piece == GetPiece(GetCount() - 2))
        return true;
    const LineSegment own = piece.GetEndPoints(this, startPoint, endPoint);
    return std::ranges::none_of(*this, [&](const UcShopRebar& other) {
        if (&other == &piece)
            return false;
        const auto [start, end] = other.GetEndPoints(this, startPoint, endPoint);
        return IsProjectionOnSegment(own.start, start, end) && IsProjectionOnSegment(own.end, start, end);
    });
}

int QoMultiRebar::DrawAlongPath(PointSpan points, BulgeSpan bulges)
{
    // Must come before the loop, because it may add pieces and move the ends by which the path is
    // cut.
    FitToPath(points, bulges);
    UpdateShapes();
    entities.RemoveAll();
    const int color = BeginBarDrawing().color;
    const double width = GetSymbolSize();
    std::optional<UcPoint> previousEnd;
    for (const UcShopRebar& piece : *this) {
        PointList part(points);
        BulgeList partBulges(bulges);
        // A single piece takes the whole path. Several are cut out by their distance along it,
        // counted from startPoint.x.
        if (GetCount() > 1) {
            double end = startPoint.x + piece.GetEnd();
            // BendAtCorner ends a piece at the corner and keeps the rest as a leg, so the leg is
            // added here: an end at 3000 with a leg of 800 is cut at 3800.
            if (IsCornerAt(points, bulges, end))
                end += piece.GetEndBendLength();
            ExtractPolylinePart(part, partBulges, startPoint.x + piece.GetStart(), end);
        }
        if (previousEnd)
            MakeCrank(*previousEnd, kLapJog * width, part, partBulges);
        previousEnd = part.GetLast();
        entities.Add(maker.AddPolylineBulge(part, partBulges, false, color, width));
    }
    return entities.GetCount();
}

// Returns null in elevation or when nothing is spread on that side.
UcEnt* QoMultiRebar::DrawDistributionLine(const UcShopRebar& piece, PieceSide side,
                                          std::optional<UcPoint> through, int color)
{
    const double extent = side == PieceSide::Start ? piece.extentBefore : piece.extentAfter;
    if (piece.IsElevation() || extent <= 0)
        return nullptr;
    const auto [start, end] = piece.GetEndPoints(this, startPoint, endPoint);
    const UcPoint onBar = ProjectPointOnLine(
        through.value_or(GetDivisionPoint(start, end, kDistributionDivision)), startPoint, endPoint);
    const double angle = GetAngle(startPoint, endPoint);
    // The value of the enumerator serves as the sign of the quarter turn, so renumbering PieceSide
    // would turn the line elsewhere.
    const UcPoint edge = GetPolarPoint(onBar, angle - static_cast<int>(side) * kHalfPi, extent);
    const UcPoint middle = GetMidPoint(onBar, edge);
    const double size =
        GetDrawingEnvironment().GetRatio(DrawingOption::MultiBarOffsetRatio) * maker.GetTextHeight();

    PointList outline = MakeSymbolOutline(middle, onBar, SymbolType::Dot, size);
    // The dot symbol is built from the middle towards the bar. Reversed, it ends in the middle,
    // where the arrow half begins, and one polyline can run through both.
    outline.Reverse();
    outline.Append(MakeSymbolOutline(middle, edge, SymbolType::OpenArrow, size));
    outline.Append({GetPolarPoint(edge, angle, -size), GetPolarPoint(edge, angle, size)});
    BeginBarDrawing();
    return maker.AddPolyline(outline, false, color);
}

void QoMultiRebar::DrawDistributionLines(const UcShopRebar& piece, int color, std::optional<UcPoint> through)
{
    DrawDistributionLine(piece, PieceSide::Start, through, color);
    DrawDistributionLine(piece, PieceSide::End, through, color);
}

void QoMultiRebar::DrawFirstDistribution(std::optional<UcPoint> through, int color)
{
    if (const UcShopRebar* piece = FindUncovered(0, RunDirection::Forward))
        DrawDistributionLines(*piece, color, through);
}

// Unlike Draw, this does not leave out pieces that others cover.
void QoMultiRebar::DrawAllDistributions(int color)
{
    for (const UcShopRebar& piece : *this)
        DrawDistributionLines(piece, color);
}

void QoMultiRebar::DrawJointDims()
{
    for (int i = 1; i < GetCount(); ++i) {
        const UcShopRebar& before = *GetPiece(i - 1);
        const UcShopRebar& piece = *GetPiece(i);
        if (!IsFreeOfOthers(before) || !IsFreeOfOthers(piece))
            continue;
        const UcPoint lapEnd = before.GetEndPoints(this, startPoint, endPoint).end;
        const UcPoint lapStart = piece.GetEndPoints(this, startPoint, endPoint).start;
        // When every joint is dimensioned, abutting pieces are too. Otherwise the points are
        // swapped, which changes the outcome of the inside test in DrawJointDim.
        if (dimensionEveryJoint)
            DrawJointDim(entities.GetPtrAt(i), lapStart, lapEnd);
        else if (!IsSamePoint(lapStart, lapEnd, kJointTolerance))
            DrawJointDim(entities.GetPtrAt(i), lapEnd, lapStart);
    }
}

UcEnt* QoMultiRebar::DrawJointDim(const UcEnt* drawnBar, UcPoint a, UcPoint b)
{
    const double unit = maker.GetTextHeight();
    // Chooses how far the dimension stands off. On a run from 0, a lap from 5500 to 6000 is inside
    // if a is 5500, but not if a is 6000.
    const bool inside = IsProjectionOnSegment(a, startPoint, b);
    if (drawnBar && HasCranks()) {
        // A cranked bar may lie beside the axis, so the dimension follows by the distance between
        // bar and axis at the middle of the lap.
        const UcPoint shift =
            PointAcrossOnPath(a, b, GetDistance(a, b) / 2, drawnBar->points) - GetMidPoint(a, b);
        a += shift;
        b += shift;
    }
    // Switching the layer changes the maker's pen, which the caller expects back unchanged.
    const EntPen pen = maker.current;
    maker.SetLayer(EntClass::DimensionLine);
    UcEnt* dimension = maker.AddAlignedDim(a, b, inside ? unit / 2 : unit, (inside ? 2 : 3) * unit);
    maker.current = pen;
    return dimension;
}

} // namespace kestrane

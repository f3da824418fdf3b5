/*
 * Sorts lines into horizontal, vertical and slanted ones, decides which of them rule the table,
 * and derives row and column offsets and merged cells from those. AddLine has to be called for all
 * lines before BuildGrid, because the frame is taken from the extents of everything added.
 * FrameSieve then takes out lines without a hold on that frame, and WithSpanningLines brings back
 * those that run between crossing lines. CellMerger comes last, since it needs the final lines and
 * offsets. What rules nothing gathers in loose_.
 */
#include "plugin/table/grid_builder.h"

#include "geometry/crossings.h"
#include "geometry/segments.h"
#include <unordered_map>
#include <unordered_set>

namespace kestrane {
namespace {

/// A line that strays no more than this is straight, and an end this near a line or window is on it.
constexpr double kDrawingSlack = 1;
/// In tolerances: a line that strays more in both directions is slanted.
constexpr double kSlantShare = 0.75;

// The end of a line on the side of rising coordinates for CurveEnd::End, whichever way it was
// drawn. A line from (10,0) to (0,0) has a run of -10, so End gives its start, (10,0).
const UcPoint& GetEndTowards(const UcCurve& line, CurveEnd direction)
{
    const UcPoint run = line.end - line.start;
    const bool rises = (std::abs(run.x) > std::abs(run.y) ? run.x : run.y) > 0;
    return rises == (direction == CurveEnd::End) ? line.end : line.start;
}

/// Takes the lines of one direction that have no hold on the table's frame out of their set.
class FrameSieve {
public:
    FrameSieve(const UcGridTable& table, Rulings& own, const Rulings& crossing)
        : table_(table), own_(own), crossing_(crossing)
    {
    }

    UcCurveArray TakeOutDoubtful()
    {
        UcCurveArray doubtful;
        // Runs from the last index down, so those still to come lie below any that is removed. A
        // line is judged against the lines left at that moment.
        for (int line = own_.GetCount() - 1; line >= 0; --line) {
            if (IsFrameLine(line))
                continue;
            doubtful.Add(own_[line]);
            own_.Remove(line);
            // A remembered chain may have led through the line just removed, so the answers have
            // to be found anew.
            chainEnds_ = {};
        }
        return doubtful;
    }

private:
    bool IsFrameLine(int line)
    {
        constexpr std::array kDirections = {CurveEnd::End, CurveEnd::Start};
        // The line that is met must itself reach the frame, and below this is asked of both ends.
        // For a chain of joined lines, one direction that leads to the frame is enough.
        const auto endsOnFrameLine = [&](CurveEnd direction) {
            const std::optional<int> met = FindCrossingAtEnd(own_[line], direction);
            return met && TouchesFrame(crossing_[*met]);
        };
        const auto leadsToFrame = [&](CurveEnd direction) {
            return TouchesFrame(own_[ChainEnd(line, direction)]);
        };
        return TouchesFrame(own_[line]) || std::ranges::all_of(kDirections, endsOnFrameLine) ||
               std::ranges::any_of(kDirections, leadsToFrame);
    }

    // Compares the ends with the four sides as endless lines, which suffices because no line lies
    // outside the extents. In a table from (0,0) to (100,50) with a tolerance of 0.5, an end at
    // (0.3,20) touches the frame and one at (3,20) does not.
    bool TouchesFrame(const UcCurve& line) const
    {
        const auto isOnFrame = [this](const UcPoint& p) {
            const UcPoint low = p - table_.minCorner;
            const UcPoint high = p - table_.maxCorner;
            return std::min({std::abs(low.x), std::abs(high.x), std::abs(low.y), std::abs(high.y)}) <
                   table_.tolerance;
        };
        return isOnFrame(line.start) || isOnFrame(line.end);
    }

    static std::optional<int> NextConnected(const Rulings& lines, const UcCurve& line, CurveEnd direction)
    {
        const UcPoint& end = GetEndTowards(line, direction);
        for (const int other : lines.FindNear(end, end, kSamePointTolerance)) {
            // The address test keeps a line from being its own neighbour when it is searched for
            // in the set it belongs to.
            if (&lines[other] != &line && (lines[other].start == end || lines[other].end == end))
                return other;
        }
        return std::nullopt;
    }

    std::optional<int> FindCrossingAtEnd(const UcCurve& line, CurveEnd direction) const
    {
        // A shared end point settles it without further geometry. Otherwise the lines must cross
        // within the tolerance of this end, and the end must lie on the other segment, not just on
        // its extension.
        if (const std::optional<int> joined = NextConnected(crossing_, line, direction))
            return joined;
        const UcPoint& end = GetEndTowards(line, direction);
        const double tolerance = table_.tolerance;
        for (const int index : crossing_.FindNear(end, end, tolerance)) {
            const UcCurve& other = crossing_[index];
            if (!DoSegmentsIntersect(line.start, line.end, other.start, other.end, tolerance))
                continue;
            const auto at = GetLineIntersection(line.start, line.end, other.start, other.end);
            if (at && IsSamePoint(*at, end, tolerance) &&
                IsPointOnSegment(end, other.start, other.end, tolerance))
                return index;
        }
        return std::nullopt;
    }

    /// The last of the lines that join end to end. Answers are kept, since a table may be ruled cell by cell.
    int ChainEnd(int line, CurveEnd direction)
    {
        std::unordered_map<int, int>& known = chainEnds_[direction == CurveEnd::End];
        // Guards against lines that join in a ring, where the walk would never end. In that case
        // the line reached is returned and nothing is remembered.
        std::unordered_set<int> passed{line};
        while (!known.contains(line)) {
            const std::optional<int> next = NextConnected(own_, own_[line], direction);
            if (!next)
                known[line] = line;
            else if (passed.insert(*next).second)
                line = *next;
            else
                return line;
        }
        // All lines passed get the same answer: a walk 3, 5, 8 stores 8 for each of them, so a
        // later question about 5 needs no search.
        const int end = known[line];
        for (const int link : passed)
            known[link] = end;
        return end;
    }

    const UcGridTable& table_;
    Rulings& own_;
    const Rulings& crossing_;
    // One map for each direction, with Start at 0 and End at 1. The answers hold as long as own_
    // loses no line.
    std::array<std::unordered_map<int, int>, 2> chainEnds_;
};

/// Makes the cells: neighbouring positions with no line between them are one.
class CellMerger {
public:
    // Indexes the rulings once for the many searches, so the table's lines must be final by now.
    explicit CellMerger(UcGridTable& table)
        : table_(table), horizontal_(table.horizontalLines), vertical_(table.verticalLines)
    {
    }

    void MakeCells()
    {
        // Goes row by row from the left, so the neighbours above and to the left have their cells
        // before they are asked to grow.
        for (int row = 0; row < table_.GetRowCount(); ++row) {
            for (int column = 0; column < table_.GetColumnCount(); ++column) {
                if (row > 0 && CanMerge({row - 1, column}, {row, column}))
                    MergeCells({row - 1, column}, {row, column});
                if (column > 0 && CanMerge({row, column - 1}, {row, column}))
                    MergeCells({row, column - 1}, {row, column});
                table_.AddCell(row, column);
            }
        }
    }

private:
    struct Position {
        int row;
        int column;
    };

    /// `b` lies right of or below `a`; the cell that covers `a` grows over `b` when the whole side
    /// that they share is open.
    bool CanMerge(Position a, Position b)
    {
        const bool right = b.column > a.column;
        const Rulings& between = right ? vertical_ : horizontal_;
        // Tries the two positions themselves first; a line between them spares the walk along the
        // whole side.
        if (!IsOpenBetween(between, table_.GetCellRect(a.row, a.column), table_.GetCellRect(b.row, b.column)))
            return false;
        // The cell of `a` may already cover several positions. One over columns 0 and 1 of row 0
        // grows into row 1 only if the way down is open in both columns; otherwise it would
        // swallow a position behind a line.
        const GridRange span = table_.AddCell(a.row, a.column)->Range();
        if (right) {
            for (int r = span.firstRow; r <= span.lastRow; ++r)
                if (!IsOpenBetween(between, table_.GetCellRect(r, a.column), table_.GetCellRect(r, b.column)))
                    return false;
            return true;
        }
        for (int c = span.firstColumn; c <= span.lastColumn; ++c)
            if (!IsOpenBetween(between, table_.GetCellRect(a.row, c), table_.GetCellRect(b.row, c)))
                return false;
        return true;
    }

    void MergeCells(Position a, Position b)
    {
        UcGridCell& cell = *table_.AddCell(a.row, a.column);
        // Both positions may share a cell already, as when the row above has grown down over two
        // columns at once. Growing again would take in a row or column too many.
        if (&cell == table_.GetCell(b.row, b.column))
            return;
        if (b.column > a.column)
            table_.GrowCell(cell, 0, 1);
        else
            table_.GrowCell(cell, 1, 0);
    }

    static bool IsOpenBetween(const Rulings& lines, const std::optional<CellRect>& a,
                              const std::optional<CellRect>& b)
    {
        if (!a || !b)
            return false;
        // Two positions are parted when a line crosses the way between their centres. A short line
        // on the shared side that misses this way does not part them.
        const UcPoint from = GetMidPoint(a->topLeft, a->bottomRight);
        const UcPoint to = GetMidPoint(b->topLeft, b->bottomRight);
        return std::ranges::none_of(lines.FindNear(from, to, kLengthTolerance), [&](int index) {
            return DoSegmentsIntersect(from, to, lines[index].start, lines[index].end);
        });
    }

    UcGridTable& table_;
    Rulings horizontal_;
    Rulings vertical_;
};

void AddOffset(UcArrayTemplate<double>& offsets, double offset, double tolerance)
{
    // Compares with the last offset alone, so lines must come in order across the table. With a
    // tolerance of 0.5, the offsets 0, 0.3 and 10 become 0 and 10.
    if (offsets.IsEmpty() || std::abs(offsets.GetLast() - offset) > tolerance)
        offsets.Add(offset);
}

/// The last first, and each only once.
UcCurveArray GetDistinctReversed(const UcCurveArray& lines)
{
    const Rulings indexed(lines);
    UcCurveArray distinct;
    for (int i = lines.GetCount() - 1; i >= 0; --i) {
        const UcCurve& line = lines[i];
        const auto repeats = [&](int other) {
            // Looks at earlier lines alone, so of several equal ones the first drawn stays instead
            // of all dropping each other.
            return other < i && lines[other].HasEnds(line.start, line.end, kSameEndTolerance);
        };
        if (std::ranges::none_of(indexed.FindNear(line.start, line.start, kSameEndTolerance), repeats))
            distinct.Add(line);
    }
    return distinct;
}

// Five points, with the first repeated, so that walking the pairs gives all four sides.
PointList GetOutline(const UcPoint& low, const UcPoint& high)
{
    return {low, {high.x, low.y}, high, {low.x, high.y}, low};
}

} // namespace

GridBuilder::GridBuilder(UcGridTable& table, const std::optional<LineSegment>& window)
    : table_(table), horizontal_(Orientation::Horizontal, table.tolerance),
      vertical_(Orientation::Vertical, table.tolerance)
{
    table_.windowGiven = false;
    if (!window)
        return;
    // The two corners may come in either order; the extents put the lower left one first, as the
    // clipping expects.
    const auto [low, high] = GetExtents(std::array{window->start, window->end});
    table_.windowMin = {low.x, low.y};
    table_.windowMax = {high.x, high.y};
    table_.windowGiven = true;
}

std::optional<LineSegment> GridBuilder::ClipToWindow(const UcPoint& start, const UcPoint& end) const
{
    const auto isInside = [this](const UcPoint& p) {
        return IsPointInRect(p, table_.windowMin, table_.windowMax, kDrawingSlack);
    };
    if (!table_.windowGiven || (isInside(start) && isInside(end)))
        return LineSegment{start, end};
    const PointList crossings =
        GetPolylineIntersections(start, end, GetOutline(table_.windowMin, table_.windowMax));
    // A line with both ends outside must cut the outline exactly twice to leave a piece inside.
    if (!isInside(start) && !isInside(end))
        return crossings.GetCount() == 2 ? std::optional(LineSegment{crossings[0], crossings[1]})
                                         : std::nullopt;
    // With one end inside, no crossing means that the line just lies within the slack at the
    // border, and it is dropped. More than one crossing gives no clear cut, so the line stays
    // whole.
    if (crossings.GetCount() != 1)
        return crossings.IsEmpty() ? std::nullopt : std::optional(LineSegment{start, end});
    // The direction is kept. In a window from (0,0) to (100,50), a line from (-20,10) to (40,10)
    // becomes (0,10) to (40,10).
    const LineSegment inside =
        isInside(start) ? LineSegment{start, crossings[0]} : LineSegment{crossings[0], end};
    return IsSamePoint(inside.start, inside.end) ? std::nullopt : std::optional(inside);
}

void GridBuilder::AddLine(const UcPoint& start, const UcPoint& end)
{
    const std::optional<LineSegment> clipped = ClipToWindow({start.x, start.y}, {end.x, end.y});
    if (!clipped)
        return;
    const UcCurve line(clipped->start, clipped->end);
    // Slanted lines count here too, so they can widen the frame that is later taken from these
    // extents.
    UpdateExtents(extents_, std::array{line.start, line.end});
    const double dx = std::abs(line.start.x - line.end.x);
    const double dy = std::abs(line.start.y - line.end.y);
    if (std::min(dx, dy) > std::max(kDrawingSlack, kSlantShare * table_.tolerance))
        loose_.Add(line);
    else if (dx <= kDrawingSlack || dx <= dy)
        vertical_.Add(line);
    else
        horizontal_.Add(line);
}

void GridBuilder::CloseFrame()
{
    // The user drags the window round the table, with room to spare: the frame is where the lines
    // end, and only the sides that the window cuts through the table are its edges.
    const PointList sides = GetOutline(extents_.min, extents_.max);
    // The sides were copied before this loop, because AddLine updates the extents they come from.
    for (int i = 1; i < sides.GetCount(); ++i)
        AddLine(sides[i - 1], sides[i]);
}

bool GridBuilder::BuildGrid()
{
    if (extents_.IsEmpty())
        return false;
    // Must come before the corners are set and the lines are sifted, since the sides take part as
    // rulings.
    if (table_.windowGiven)
        CloseFrame();
    table_.minCorner = {extents_.min.x, extents_.min.y};
    table_.maxCorner = {extents_.max.x, extents_.max.y};
    // Doubles are removed before SortOutFrame, which appends its own rejected lines to loose_
    // without this test.
    loose_ = GetDistinctReversed(loose_);
    SortOutFrame();
    // Rows are measured downwards from the top: with the top at 50, lines at 50, 40 and 30 give 0,
    // 10 and 20. Columns are measured to the right from the left side.
    for (const UcCurve& line : table_.horizontalLines)
        AddOffset(table_.rowTops, table_.maxCorner.y - line.start.y, table_.tolerance);
    for (const UcCurve& line : table_.verticalLines)
        AddOffset(table_.columnLefts, line.start.x - table_.minCorner.x, table_.tolerance);
    // On failure the table keeps the lines and offsets written so far, but gets no cells.
    if (table_.GetRowCount() < 1 || table_.GetColumnCount() < 1)
        return false;
    CellMerger(table_).MakeCells();
    return true;
}

void GridBuilder::SortOutFrame()
{
    Rulings horizontal(horizontal_.Lines());
    Rulings vertical(vertical_.Lines());
    // The horizontal lines are sifted against all vertical ones, the vertical ones then against
    // the horizontal ones that are left, so swapping the two calls can change the result.
    const UcCurveArray doubtfulHorizontal = FrameSieve(table_, horizontal, vertical).TakeOutDoubtful();
    const UcCurveArray doubtfulVertical = FrameSieve(table_, vertical, horizontal).TakeOutDoubtful();
    table_.horizontalLines =
        WithSpanningLines(Orientation::Horizontal, horizontal.Remaining(), doubtfulHorizontal, vertical);
    // Tested against the finished horizontal lines, so a vertical line may also end on one that
    // was just brought back.
    table_.verticalLines = WithSpanningLines(Orientation::Vertical, vertical.Remaining(), doubtfulVertical,
                                             Rulings(table_.horizontalLines));
}

UcCurveArray GridBuilder::WithSpanningLines(Orientation orientation, const UcCurveArray& ruling,
                                            const UcCurveArray& doubtful, const Rulings& crossing)
{
    // The coordinate that runs along the lines of this orientation, by which an end is compared
    // with the place of a crossing line.
    const auto along = orientation == Orientation::Horizontal ? &UcPoint::x : &UcPoint::y;
    const auto isEndOnLine = [&](const UcPoint& end) {
        return std::ranges::any_of(crossing.FindNear(end, end, kDrawingSlack), [&](int index) {
            const UcCurve& other = crossing[index];
            return IsPointOnSegment(end, other.start, other.end, kDrawingSlack) &&
                   std::abs(end.*along - other.start.*along) < table_.tolerance;
        });
    };
    RulingCollector lines(orientation, table_.tolerance);
    for (const UcCurve& line : ruling)
        lines.Add(line);
    for (const UcCurve& line : doubtful) {
        // Both ends must meet a crossing line. An underline that stops short of a cell's side on
        // one end goes to the loose lines.
        if (isEndOnLine(line.start) && isEndOnLine(line.end))
            lines.Add(line);
        else
            loose_.Add(line);
    }
    return lines.Lines();
}

} // namespace kestrane

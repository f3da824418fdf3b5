/*
 * Turns the drawing inside a section cell into bar counts and ties. Dots are grouped by section,
 * each group is split into rows by height, and the rows are counted as layers of the top or bottom
 * face. The cell's lines are then joined where they were drawn in pieces, and the steep ones that
 * end near inner dots become ties. Counting comes before the ties because the arrangement set
 * there decides the zone a tie belongs to.
 */
#include "geometry/collinear.h"
#include "geometry/extents.h"
#include "geometry/point_list.h"
#include "schedule/scan/girder_scan_table.h"
#include "settings/std_settings_db.h"

namespace kestrane {
namespace {

/// Rows of dots nearer than this many pitches belong to one face.
constexpr double kLayerPitches = 2;
// Share of the pitch: at a pitch of 200, dots less than 20 apart in height form one row.
constexpr double kSameRowShare = 0.1;
constexpr double kTieReachDots = 3;
constexpr double kBoxMarginDots = 0.25;
/// A tie runs more than this many times as far up as across.
constexpr double kTieSteepness = 3;
constexpr double kSameEndTolerance = 1.0;
constexpr double kSameCurveTolerance = 0.1;
constexpr int kTieSizeKey = 1;

// The first dot stands for the height of the whole row when layers are measured.
struct DotRow {
    int count = 0;
    UcPoint first;
};

// Compares each dot only with the one before it, so the dots must come ordered by height. At a
// pitch of 100, heights 500, 495 and 300 give a row of two and a row of one, since 5 is under 10
// and 195 is not.
std::vector<DotRow> SplitIntoRows(const PointList& dots, double pitch)
{
    std::vector<DotRow> rows;
    for (int i = 0; i < dots.GetCount(); ++i) {
        if (i > 0 && std::abs(dots[i].y - dots[i - 1].y) < kSameRowShare * pitch)
            ++rows.back().count;
        else
            rows.push_back({1, dots[i]});
    }
    return rows;
}

// Tells whether a row is the one already counted as a top layer.
bool SameDot(const UcPoint& a, const UcPoint& b)
{
    return IsSamePoint(a, b, 1e-6);
}

/// Top rows are layers 0 to 2 from the top face; a row close to the bottom row is a bottom layer instead.
void CountLayers(MbGirderType& type, int position, const std::vector<DotRow>& rows, double pitch)
{
    type.SetBarCount(position, kTopRow1, rows.front().count);
    type.SetBarCount(position, kBottomRow1, rows.back().count);
    if (rows.size() <= 2)
        return;
    // A gap out of range becomes 0, which from here on means that there is no such layer.
    const auto gapWithin = [&](double gap) { return gap > 0 && gap < kLayerPitches * pitch ? gap : 0.0; };
    const double d2 = gapWithin(std::abs(rows[1].first.y - rows[0].first.y));
    if (d2 > 0)
        type.SetBarCount(position, kTopRow2, rows[1].count);
    // Measured from the top row, not from the second one, so the third row must also lie within
    // two pitches of the face.
    const double d3 = rows.size() > 2 ? gapWithin(std::abs(rows[2].first.y - rows[0].first.y)) : 0;
    if (d3 > 0 && rows.size() > 2)
        type.SetBarCount(position, kTopRow3, rows[2].count);
    const std::optional<UcPoint> layer1 = d2 > 0 ? std::optional(rows[1].first) : std::nullopt;
    const std::optional<UcPoint> layer2 = d3 > 0 ? std::optional(rows[2].first) : std::nullopt;
    // Gives a row to the bottom face when it is close enough to the bottom row. A row already
    // counted at the top moves only if it is no nearer to the top. At a pitch of 150, rows at 300,
    // 100 and 0 first make the middle one a second top layer (200 is under 300); its distance of
    // 100 to the bottom is smaller, so the top count is cleared and the bottom one set.
    const auto moveToBottom = [&](const DotRow& row, int bottomRow) {
        const double c = std::abs(row.first.y - rows.back().first.y);
        if (!(c > 0 && c < kLayerPitches * pitch))
            return;
        if (layer1 && SameDot(*layer1, row.first)) {
            if (d2 >= c) {
                type.SetBarCount(position, kTopRow2, 0);
                type.SetBarCount(position, bottomRow, row.count);
            }
        } else if (layer2 && SameDot(*layer2, row.first)) {
            if (d3 >= c) {
                type.SetBarCount(position, kTopRow3, 0);
                type.SetBarCount(position, bottomRow, row.count);
            }
        } else {
            type.SetBarCount(position, bottomRow, row.count);
        }
    };
    moveToBottom(rows[rows.size() - 2], kBottomRow2);
    // With three rows this index would be the top row itself, hence at least four.
    if (rows.size() >= 4)
        moveToBottom(rows[rows.size() - 3], kBottomRow3);
}

// A line at exactly 45 degrees still counts as upright.
bool IsUpright(const UcCurve& line)
{
    return std::abs(line.end.x - line.start.x) <= std::abs(line.end.y - line.start.y);
}

/// Halves of one tie drawn end to end become one line.
void MergeUprightLines(UcCurveArray& lines, double dotSize)
{
    // Starts over after each merge, because removing a line shifts the indices and the longer line
    // may now touch another.
    for (bool merged = true; merged;) {
        merged = false;
        for (int i = 0; i < lines.GetCount() && !merged; ++i) {
            if (!IsUpright(lines[i]))
                continue;
            for (int j = 0; j < lines.GetCount() && !merged; ++j) {
                // Two copies of one line must not be joined: they touch at both ends, and the join
                // would shrink the line to a point.
                if (j == i || !IsUpright(lines[j]) || lines[i].IsSameCurve(lines[j], kSameCurveTolerance))
                    continue;
                UcCurve& first = lines[i];
                const UcCurve& other = lines[j];
                for (UcPoint* end : {&first.start, &first.end}) {
                    // Both directions of the other line are tried, so it doesn't matter which way
                    // it was drawn. (0,0)-(0,50) with (0,100)-(0,50) becomes (0,0)-(0,100).
                    for (const auto& [touching, far] : {std::pair{other.start, other.end}, std::pair{other.end, other.start}}) {
                        if (merged || !IsSamePoint(*end, touching, kSameEndTolerance) ||
                            !IsCollinear3P(first.start, first.end, far, dotSize))
                            continue;
                        *end = far;
                        merged = true;
                    }
                }
                if (merged)
                    lines.RemoveAt(j);
            }
        }
    }
}

// Zones count from 1, with 0 used for a girder of one full section. A given position is already
// such a number; otherwise the kind must be settled before this is called.
int ZoneOfTie(const MbGirderType& type, int position, int group)
{
    if (position > 0)
        return position;
    switch (type.kind) {
    case static_cast<int>(GirderArrangement::Full): return 0;
    case static_cast<int>(GirderArrangement::EndsAndCentre): return group == 0 ? 1 : 2;
    default: return group + 1;
    }
}

} // namespace

// Position 0 reads a cell that may hold several sections, one to a dot group; a higher position
// reads the first group alone as that section. False means only that there is no cell: one without
// dots still returns true.
bool MbGirderScanTable::ReadGirderSectionPicture(int row, int column, int position, double width,
                                                 MbGirderType& type)
{
    UcGridCell* cell = GetCell(row, column);
    if (!cell)
        return false;
    const double pitch = cell->GetCornerDotGap();
    std::array<PointList, 3> groups;
    GroupCellDots(row, column, width, groups);
    CollectCell(type, cell);

    const int groupCount = position > 0 ? 1 : kGirderPositionCount;
    for (int k = 0; k < groupCount; ++k) {
        if (groups[k].IsEmpty())
            continue;
        // Bar counts are indexed from 0, positions from 1, so position 2 writes to index 1.
        const int target = position > 0 ? position - 1 : k;
        // Called again for each filled group, so with two groups the arrangement is passed as 1
        // and then as 2.
        if (position == 0)
            type.SetKind(static_cast<GirderArrangement>(k + 1), false);
        CountLayers(type, target, SplitIntoRows(groups[k], pitch), pitch);
    }

    const double dotSize = GetTypicalDotSize();
    MergeUprightLines(cell->curves, dotSize);
    const int shape = context.settings.GetKindCodeValue(MemberKind::Girder, kTieSizeKey, bar_letter::kTieY);
    for (int k = 0; k < groupCount; ++k) {
        const PointList& dots = groups[k];
        if (dots.IsEmpty())
            continue;
        Extents box = GetExtents(dots);
        box.min = box.min - UcPoint{kBoxMarginDots * dotSize, kBoxMarginDots * dotSize};
        box.max = box.max + UcPoint{kBoxMarginDots * dotSize, kBoxMarginDots * dotSize};
        const double reach = kTieReachDots * dotSize;
        for (const UcCurve& line : cell->curves) {
            const UcPoint& a = line.start;
            const UcPoint& b = line.end;
            const auto inReach = [&](const UcPoint& p) {
                return p.x >= box.min.x - reach && p.x <= box.max.x + reach && p.y >= box.min.y - reach &&
                       p.y <= box.max.y + reach;
            };
            const auto nearDot = [&](const UcPoint& p) {
                const std::optional<int> nearest = FindNearestPointIndex(p, dots);
                return nearest && GetDistance(p, dots[*nearest]) <= reach;
            };
            const auto between = [&](const UcPoint& p) { return p.x > box.min.x && p.x < box.max.x; };
            const double dx = std::abs(b.x - a.x);
            const double dy = std::abs(b.y - a.y);
            // A tie has both ends around the dots, at least one end near a dot, a length of a
            // pitch or more, and both ends strictly inside the box sideways. It must also be
            // steep: 10 across and 25 up fails, 10 across and 40 up passes.
            if (!inReach(a) || !inReach(b) || !(nearDot(a) || nearDot(b)) || GetDistance(a, b) < pitch ||
                dy <= kTieSteepness * dx || !between(a) || !between(b))
                continue;
            const UcPoint& higher = a.y >= b.y ? a : b;
            const int anchor = *FindNearestPointIndex(higher, dots);
            const double anchorX = dots[anchor].x;
            // Drops lines anchored at the outermost dots. The box reaches a quarter dot past them,
            // so at a dot size of 20 such a dot is 5 from the edge, less than the 20 required.
            if (anchorX - box.min.x < dotSize || box.max.x - anchorX < dotSize)
                continue;
            type.AddTieItem(context.settings, ZoneOfTie(type, position, k), bar_letter::kTieY, anchor, anchor, shape);
        }
    }
    return true;
}

} // namespace kestrane

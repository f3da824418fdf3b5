/*
 * Turns the dots and lines of a drawn column section into a section kind, bar counts and ties.
 * ReadSectionPicture splits the dots of a cell into sections, tests them for a circle, then for
 * equal first and last rows, and hands the bars to ReadTies, which matches line ends to the
 * nearest dots. Bars are numbered in reading order: the top row, then left and right in turn, then
 * the bottom row. The dot groups and the pitch stay in the table between calls, so index 0 has to
 * be read before 1 and 2.
 */
#include "geometry/extents.h"
#include "geometry/point_list.h"
#include "geometry/rounding.h"
#include "schedule/column_section.h"
#include "schedule/column_ties.h"
#include "schedule/scan/column_scan_table.h"
#include "settings/std_settings_db.h"

namespace kestrane {
namespace {

constexpr double kSameRowShare = 0.1;
constexpr double kCircleTolerance = 0.01;
constexpr double kCircleDiameterRounding = 0.05;
/// A circular section is this much wider than its bar circle: both covers.
constexpr int kCircleCoverAllowance = 70;
/// The bar size of the picture whose bar numbering a circle's ties are matched against.
constexpr double kPictureBarSize = 1.0;
/// Bars of a side this many corner pitches apart stand in two groups.
constexpr double kGroupGapPitches = 4;
constexpr double kTieReachDots = 3;
constexpr double kBoxMarginDots = 0.25;
/// Lines closer than this to level or upright are level or upright.
constexpr double kStraightTolerance = 1;

// Needs dots already sorted by row. Each dot is compared with the one before it: heights 100, 100,
// 50, 50 with a tolerance of 5 give 2 and 2. No dots give an empty result.
std::vector<int> CountRows(const PointList& dots, double rowTolerance)
{
    std::vector<int> rows;
    for (int i = 0; i < dots.GetCount(); ++i) {
        if (i > 0 && std::abs(dots[i].y - dots[i - 1].y) < rowTolerance)
            ++rows.back();
        else
            rows.push_back(1);
    }
    return rows;
}

// The first dot sets the radius and the others may differ from it by 1 percent, so at least one
// dot is needed.
bool IsOnCircle(const PointList& dots, const UcPoint& centre)
{
    const double r0 = GetDistance(centre, dots[0]);
    return std::ranges::all_of(dots, [&](const UcPoint& dot) {
        return std::abs(GetDistance(centre, dot) - r0) <= kCircleTolerance * r0;
    });
}

int TieShape(const StdSettingsDB& settings, const MbColumnType& type, char16_t letter)
{
    return settings.GetKindCodeValue(MemberKind::Column, static_cast<int>(type.shape),
                                     letter == bar_letter::kDiagonal ? bar_letter::kTieX : letter);
}

/// Which part of a box section a bar in reading order lies in.
enum class DotSide { Top, Bottom, Left, Right };

// With 4 bars on top and 4 rows, bars 0 to 3 are the top, 4 to 7 alternate left and right, and 8
// onwards are the bottom.
DotSide SideOf(int j, int top, int rows)
{
    if (j < top)
        return DotSide::Top;
    if (j >= top + 2 * rows - 4)
        return DotSide::Bottom;
    return (j - top) % 2 == 0 ? DotSide::Left : DotSide::Right;
}

} // namespace

bool MbColumnScanTable::ReadSectionPicture(int row, int column, int index, double width, MbColumnType& type)
{
    UcGridCell* cell = GetCell(row, column);
    if (!cell)
        return false;
    CollectCell(type, cell);
    double pitch = cell->GetCornerDotGap();
    const int i = std::clamp(index, 0, 2);
    if (i == 0) {
        dotGroups = {};
        GroupDotsIntoSections(cell->dots, width, kSameRowShare * pitch, dotGroups);
        cornerDotPitch = pitch;
    } else {
        pitch = cornerDotPitch;
    }
    const double rowTolerance = kSameRowShare * pitch;
    PointList& dots = dotGroups[static_cast<std::size_t>(i)];
    if (dots.IsEmpty())
        return false;

    const UcPoint centre = GetExtents(dots).Center();
    const int n = dots.GetCount();
    if (IsOnCircle(dots, centre)) {
        type.shape = SectionKind::Circle;
        type.SetBarCount(0, n);
        // A rounded radius of 215 gives 500. The size is needed at once because the type's own
        // picture is built from it; ReadCircleSize below replaces it when the cell has a drawn
        // circle.
        const int diameter = 2 * GetRoundedDistance(centre, dots[0], kCircleDiameterRounding) + kCircleCoverAllowance;
        type.SetSize(diameter, diameter);
        // Tie ends are matched against the bars of the type's own picture, numbered as it numbers them.
        dots = ColumnSection(type, kPictureBarSize, centre).GetSectionPoints(ColumnPart::BarsAlongX);
        ReadCircleSize(row, column, type);
        ReadTies(*cell, dots, pitch, 0, 0, type);
        return true;
    }
    const std::vector<int> rows = CountRows(dots, rowTolerance);
    const int top = rows.front();
    // Unequal end rows do not fit one count per side, so the counts are cleared and no ties are
    // read, yet the section counts as read.
    if (rows.back() != top) {
        type.shape = SectionKind::General;
        for (UcArrayTemplate<int>& counts : type.barCounts)
            counts = {};
        return true;
    }
    // The rows between the first and last are taken to hold two bars each: 12 dots with 4 on top
    // leave 4 for the sides, so 2 rows more, 4 in all.
    const int rowCount = (n - 2 * top) / 2 + 2;
    type.SetBarCount(0, top);
    type.SetBarCount(1, rowCount);
    if (type.IsBox() && top >= 4 && rowCount >= 4 && top % 2 == 0 && rowCount % 2 == 0) {
        const double g1 = GetDistance(dots[top / 2 - 1], dots[top / 2]);
        const double g2 = GetDistance(dots[rowCount / 2 - 1], dots[rowCount / 2]);
        if (g1 > kGroupGapPitches * pitch && g2 > kGroupGapPitches * pitch) {
            type.cornerGroups = true;
            type.groupSpacing = pitch;
        }
    }
    ReadTies(*cell, dots, pitch, top, rowCount, type);
    return true;
}

void MbColumnScanTable::ReadTies(const UcGridCell& cell, const PointList& dots, double pitch, int top, int rows,
                                 MbColumnType& type)
{
    using namespace bar_letter;
    const double h = GetTypicalDotSize();
    Extents box = GetExtents(dots);
    box.min = box.min - UcPoint{kBoxMarginDots * h, kBoxMarginDots * h};
    box.max = box.max + UcPoint{kBoxMarginDots * h, kBoxMarginDots * h};
    const double reach = kTieReachDots * h;
    const int n = dots.GetCount();
    const auto addTie = [&](char16_t letter, int first, int second) {
        AddTieItem(type, context.settings, letter, first, second, TieShape(context.settings, type, letter));
    };
    for (int c = cell.curves.GetCount() - 1; c >= 0; --c) {
        const UcPoint& s = cell.curves[c].start;
        const UcPoint& e = cell.curves[c].end;
        if (std::min(s.x, e.x) < box.min.x - reach || std::max(s.x, e.x) > box.max.x + reach ||
            std::min(s.y, e.y) < box.min.y - reach || std::max(s.y, e.y) > box.max.y + reach)
            continue;
        int a = *FindNearestPointIndex(s, dots);
        int b = *FindNearestPointIndex(e, dots);
        // One end near a dot is enough for a tie; a line with neither end near one is kept as an
        // extra line.
        if (GetDistance(s, dots[a]) > reach && GetDistance(e, dots[b]) > reach) {
            type.AddExtraLine(s, e, box.Center());
            continue;
        }
        if (GetDistance(s, e) < pitch)
            continue;
        if (type.IsRound()) {
            addTie(kTieX, a, b);
            continue;
        }
        const auto strictlyBetween = [](double v, double low, double high) { return v > low && v < high; };
        if (std::abs(s.y - e.y) < kStraightTolerance) {
            if (!strictlyBetween(s.y, box.min.y, box.max.y) || !strictlyBetween(e.y, box.min.y, box.max.y) ||
                s.y - box.min.y < h || box.max.y - s.y < h)
                continue;
            const UcPoint& left = e.x > s.x ? s : e;
            const int k = *FindNearestPointIndex(left, dots);
            // Rows count from 0 at the top: with 4 bars on top, bar 4 gives 1 and bar 6 gives 2.
            addTie(kTieX, (k + 2 - top) / 2, (k + 2 - top) / 2);
        } else if (std::abs(s.x - e.x) < kStraightTolerance) {
            if (!strictlyBetween(s.x, box.min.x, box.max.x) || !strictlyBetween(e.x, box.min.x, box.max.x) ||
                s.x - box.min.x < h || box.max.x - s.x < h)
                continue;
            const UcPoint& upper = s.y > e.y ? s : e;
            const int k = *FindNearestPointIndex(upper, dots);
            addTie(kTieY, k, k);
        } else {
            if (SideOf(a, top, rows) == SideOf(b, top, rows))
                continue;
            const auto isEnd = [&](int j) {
                const DotSide side = SideOf(j, top, rows);
                return side == DotSide::Top || side == DotSide::Bottom;
            };
            // Puts the top or bottom bar in a and the side bar in b. A line from left to right has
            // no such end and adds no tie.
            if (isEnd(b))
                std::swap(a, b);
            const int o = b - top;
            const int r = o % 2;
            const int k = o / 2;
            const DotSide side = SideOf(a, top, rows);
            // The pair counts from the corner the tie cuts off: across from the left, or backwards
            // from the right, and negative down from the top, positive up from the bottom. With 4
            // bars on top and 4 rows, bars 1 and 6 give 1 and -2, bars 2 and 5 give -1 and -1,
            // bars 9 and 6 give 1 and 1.
            if (side == DotSide::Top && r == 0)
                addTie(kDiagonal, a, -(k + 1));
            else if (side == DotSide::Top && r == 1)
                addTie(kDiagonal, a + 1 - top, -(k + 1));
            else if (side == DotSide::Bottom && r == 0)
                addTie(kDiagonal, a - top - 2 * rows + 4, rows - k - 2);
            else if (side == DotSide::Bottom && r == 1)
                addTie(kDiagonal, a + 1 - n, rows - (o - 1) / 2 - 2);
        }
    }
}

// Takes the largest circle of the cell, with the distance between its first two points as the
// radius. The radius loses its fraction before doubling, so 250.9 gives 500. Without a circle the
// size stays as it was.
bool MbColumnScanTable::ReadCircleSize(int row, int column, MbColumnType& type)
{
    const UcGridCell* cell = GetCell(row, column);
    if (!cell || !type.IsRound())
        return false;
    double radius = 0;
    for (const UcEnt& ent : cell->ents) {
        if (ent.kind == EntKind::Circle && ent.points.GetCount() >= 2)
            radius = std::max(radius, GetDistance(ent.points[0], ent.points[1]));
    }
    if (radius <= 0)
        return false;
    const int diameter = 2 * static_cast<int>(radius);
    type.SetSize(diameter, diameter);
    return true;
}

} // namespace kestrane

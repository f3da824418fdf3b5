/*
 * Reduces the reinforcement of wall tags to distinct rows grouped by storey height and draws each
 * row as a schematic elevation of one storey. The collect calls fetch the groups of all tags at
 * once, decode each by its kind and pass the rows to AddRow, which keeps the groups sorted by
 * height, drops duplicates and orders the rows. The draw calls size a box from the same groups,
 * let the user place it and walk the groups from left to right. Collecting must come first, since
 * an empty table draws nothing, and repeated collecting adds to the rows already held.
 */
#include "shop/wall/wall_legend.h"

#include "cadlink/drag_input.h"
#include "settings/drawing/draw_category.h"
#include "settings/drawing/drawing_environment.h"
#include "shop/area/marker_lines.h"
#include "shop/wall/vy_shop_spot.h"
#include "shop/wall/vy_shop_wall_horz.h"
#include "shop/wall/vy_shop_wall_vert.h"
#include "shop/wall/vy_shop_wcross.h"
#include "tags/rebar_tag.h"
#include "tags/tag_record.h"
#include "tags/tag_xdata.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestrane {

namespace {

// The schematic, in paper millimetres.
constexpr double kRowStep = 20;
constexpr double kGroupGap = 40;
constexpr double kDepthStep = 6;
constexpr double kHalfWidth = 10;
// Half the frame width plus the depth step, 10 + 6 = 16, so that the floor line reaches back to
// the previous row's frame.
constexpr double kJoinReach = 16;
constexpr double kStoreyDimOffset = 8.25;
constexpr double kPartDimOffset = 0.75;
constexpr double kTextGap = 4.05;
constexpr double kTextHeight = 3;
constexpr int kMiddleCentre = 5;
constexpr int kMiddleLeft = 4;
constexpr int kBottomLeft = 1;
constexpr int kBarColor = 6;
constexpr int kLineColor = 7;
constexpr int kFrameColor = 2;
/// Half a millimetre over the top limit still draws at the limit.
constexpr double kLimitSlack = 0.5;

constexpr double kVRowStep = 15;
constexpr double kVGroupGap = 30;
constexpr double kVFirstGroup = 18;
constexpr double kVFirstMargin = 3;
constexpr double kVHalfWidth = 7.5;
constexpr double kVStoreyDimOffset = 6;
constexpr double kVEndDimGap = 1.5;
constexpr double kVEndDimOffset = 2.25;
constexpr double kVLengthTextGap = 3.375;
constexpr double kVTextAbove = 3;
constexpr double kVNameGap = 4.5;
constexpr int kMinEndDimension = 10;
constexpr int kMidHeightText = 1500;
constexpr int kCrankType = 5;
constexpr int kCrankOffset = -200;

std::size_t Combine(std::size_t seed, int value)
{
    return seed ^ (std::hash<int>{}(value) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

// Covers the same six fields as the row's equality, so equal rows share a hash and AddRow can rely
// on a hash it has not seen.
std::size_t HashOf(const WallHBarLegendRow& row)
{
    std::size_t seed = 0;
    for (int value : {row.topDepth, row.topOffset, row.bottomOffset, row.spacing, row.count, row.extraCount})
        seed = Combine(seed, value);
    return seed;
}

std::size_t HashOf(const WallVBarLegendRow& row)
{
    std::size_t seed = Combine(Combine(0, row.bar.grade), row.bar.diameter);
    // Stops before the last value, the coupler stagger, because IsSame ignores it too; hashing it
    // would let rows that count as equal slip past the check in AddRow.
    for (std::size_t i = 0; i + 1 < row.item.size(); ++i)
        seed = Combine(seed, row.item[i]);
    return seed;
}

bool IsSame(const WallHBarLegendRow& a, const WallHBarLegendRow& b)
{
    return a == b;
}

bool IsSame(const WallVBarLegendRow& a, const WallVBarLegendRow& b)
{
    return a.IsSame(b);
}

/// Whether `row` goes before `other` in its group.
bool GoesBefore(const WallHBarLegendRow& row, const WallHBarLegendRow& other)
{
    // The larger top depth comes first, which keeps equal depths side by side so that
    // DrawHorizontalAt can compare a row with just the one before it. Within a depth the larger
    // count leads.
    if (row.topDepth != other.topDepth)
        return row.topDepth > other.topDepth;
    return row.count > other.count;
}

bool GoesBefore(const WallVBarLegendRow& row, const WallVBarLegendRow& other)
{
    return row.bar.diameter < other.bar.diameter;
}

// Finds or creates the group of `key` and puts the row at its place in the order. A group is only
// created together with its first row, so no group stays empty.
template <class Row>
int AddRow(std::vector<WallLegendGroup<Row>>& groups, int key, const Row& row)
{
    // The binary search needs the groups sorted by key, and inserting at the position it returns
    // keeps them so.
    auto group = std::ranges::lower_bound(groups, key, {}, &WallLegendGroup<Row>::key);
    if (group == groups.end() || group->key != key)
        group = groups.insert(group, WallLegendGroup<Row>{key, {}, {}});
    const std::size_t hash = HashOf(row);
    // The hash only rules rows out quickly; the full comparison decides, so two different rows
    // with the same hash are both kept.
    if (group->seen.contains(hash) &&
        std::ranges::any_of(group->rows, [&](const Row& drawn) { return IsSame(drawn, row); }))
        return 0;
    group->seen.insert(hash);
    // After the rows equal to it in the order.
    const auto at =
        std::ranges::find_if(group->rows, [&](const Row& drawn) { return GoesBefore(row, drawn); });
    group->rows.insert(at, row);
    return 1;
}

// The order is shared with ShapeOf and with the indices DrawVerticalRow uses: 0 is the type and 5
// is sd. The coupler stagger has to stay last, where the hash and IsSame leave it out.
std::array<int, 9> ItemValues(const SpotShape& item)
{
    return {item.type, item.jointCode,     item.tl, item.bl, item.sl, item.sd, item.td,
            item.bd,   item.couplerStagger};
}

SpotShape ShapeOf(const std::array<int, 9>& values)
{
    SpotShape shape;
    shape.type = values[0];
    shape.jointCode = values[1];
    shape.tl = values[2];
    shape.bl = values[3];
    shape.sl = values[4];
    shape.sd = values[5];
    shape.td = values[6];
    shape.bd = values[7];
    shape.couplerStagger = values[8];
    return shape;
}

/// Reads the groups of all tags in one request; each read tag goes to `read` with its group.
void ReadTagGroups(UcCadLink& link, const UcEntPtrArray& tags, const WallLegendTable::TagStep& step,
                   const std::function<void(UcEnt& tag, TagRecord& group)>& read)
{
    UcEntPtrArray copies = tags;
    std::vector<TagRecord> groups(static_cast<std::size_t>(copies.GetCount()));
    std::vector<const UcEnt*> markers;
    for (const UcEnt& tag : copies)
        markers.push_back(&tag);
    // When the fetch fails no tag is read and `step` is not called; the collect calls then answer
    // the number of groups held before.
    if (!FetchEntitiesAtMarkers(link, markers, groups))
        return;
    for (int i = 0; i < copies.GetCount(); ++i) {
        if (step)
            step(i);
        UcEnt& tag = copies[i];
        TagRecord& group = groups[static_cast<std::size_t>(i)];
        const bool spot = GetTagGroupCode(tag) == TagGroup::Spot;
        if (ReadShopBarPath(group.ents, group, !spot) != TagGroup::None)
            read(tag, group);
    }
}

} // namespace

bool WallVBarLegendRow::IsSame(const WallVBarLegendRow& other) const
{
    // The range ends one short to leave out the coupler stagger. Bars that differ just in stagger
    // share a row, and the first one added is the one drawn.
    return bar.grade == other.bar.grade && bar.diameter == other.bar.diameter &&
           std::equal(item.begin(), item.end() - 1, other.item.begin());
}

int WallLegendTable::AddHorizontalRow(int key, const WallHBarLegendRow& row)
{
    return AddRow(horizontal_, key, row);
}

int WallLegendTable::AddVerticalRow(const SpotShape& item, const UcBarSize& bar, int key)
{
    return AddRow(vertical_, key, WallVBarLegendRow{bar, ItemValues(item)});
}

void WallLegendTable::AddHorizontalRows(const VyShopWallHorzType& record)
{
    // A spacing of 0 marks levels placed by count; DrawHorizontalRow then works out the distance
    // and writes N= instead of @.
    const bool counted = record.fixedCount != 0;
    WallHBarLegendRow row{record.topDepth,     record.topOffset,
                          record.bottomOffset, counted ? 0 : record.spacing1,
                          record.count1,       record.extraCount};
    AddHorizontalRow(record.storeyHeight, row);
    if (record.sameFaces != 0)
        return;
    // The second row keeps the depths, offsets and extra count of the first. Should its spacing
    // and count match as well, AddRow drops it as a duplicate.
    row.spacing = counted ? 0 : record.spacing2;
    row.count = record.count2;
    AddHorizontalRow(record.storeyHeight, row);
}

int WallLegendTable::CollectHorizontal(UcCadLink& link, const UcEntPtrArray& tags, const TagStep& step)
{
    ReadTagGroups(link, tags, step, [&](UcEnt& tag, TagRecord& group) {
        VyShopWallHorz wall;
        if (IsWallHBarTag(&tag) && wall.ReadFromTag(&tag, &group))
            AddHorizontalRows(wall);
    });
    return static_cast<int>(horizontal_.size());
}

int WallLegendTable::CollectVertical(UcCadLink& link, const UcEntPtrArray& tags, const TagStep& step)
{
    ReadTagGroups(link, tags, step, [&](UcEnt& tag, TagRecord& group) {
        const TagGroup code = GetTagGroupCode(tag);
        if (code == TagGroup::WallCrossing) {
            VyShopWCross cross;
            if (GetRebarTagKind(tag) != TagKind::Multi || !group.marker || !cross.GetRecord(*group.marker))
                return;
            for (const SpotShape& item : cross.barItems)
                AddVerticalRow(item, cross.bar, cross.storeyHeight);
            return;
        }
        if (code == TagGroup::WallVertical) {
            VyShopWallVert wall;
            if (!wall.ReadFromGroup(&tag, &group))
                return;
            // Shape 0 is added without a check, while shape 1 counts only when its bar has a
            // diameter; shapes 2 and 3 follow the same pattern.
            AddVerticalRow(*wall.GetShape(0), wall.GetBarSize(0), wall.storeyHeight);
            if (wall.GetBarSize(1).diameter > 0)
                AddVerticalRow(*wall.GetShape(1), wall.GetBarSize(1), wall.storeyHeight);
            if (wall.byCount == 1)
                return;
            AddVerticalRow(*wall.GetShape(2), wall.GetBarSize(2), wall.storeyHeight);
            if (wall.GetBarSize(3).diameter > 0)
                AddVerticalRow(*wall.GetShape(3), wall.GetBarSize(3), wall.storeyHeight);
            return;
        }
        if (code == TagGroup::Spot) {
            VyShopSpot spot;
            if (!spot.ReadFromGroup(&tag, &group))
                return;
            AddVerticalRow(*spot.GetShape(0), spot.GetBarSize(0), spot.storeyHeight);
            if (spot.GetBarSize(1).diameter > 0)
                AddVerticalRow(*spot.GetShape(1), spot.GetBarSize(1), spot.storeyHeight);
        }
    });
    return static_cast<int>(vertical_.size());
}

// Group keys are storey heights, so the largest key of both legends gives the box height. It takes
// no scale because heights are drawing millimetres.
int WallLegendTable::GetHeight() const
{
    int height = 0;
    for (const auto& group : horizontal_)
        height = std::max(height, group.key);
    for (const auto& group : vertical_)
        height = std::max(height, group.key);
    return height;
}

double WallLegendTable::GetHorizontalWidth(double scale) const
{
    double width = 0;
    for (const auto& group : horizontal_)
        width += kRowStep * scale * static_cast<double>(group.rows.size());
    if (horizontal_.size() > 1)
        width += kGroupGap * scale * static_cast<double>(horizontal_.size() - 1);
    return width;
}

double WallLegendTable::GetVerticalWidth(double scale) const
{
    double width = 0;
    for (std::size_t i = 0; i < vertical_.size(); ++i) {
        // The unsigned size() - 1 cannot wrap because AddRow leaves no group empty. At scale 1,
        // groups of 3 and 1 rows give 18 + 30 + 3 and 18 + 0 + 30, together 99.
        width += kVFirstGroup * scale + kVRowStep * scale * static_cast<double>(vertical_[i].rows.size() - 1);
        width += (i == 0 ? kVFirstMargin : kVGroupGap) * scale;
    }
    return width;
}

bool WallLegendTable::DrawHorizontal(UcCadLink& link, QoEntMake& maker) const
{
    if (horizontal_.empty())
        return false;
    const PointReply placed = DragBox(link, GetHorizontalWidth(maker.scale), GetHeight(), kBottomLeft);
    if (!placed.point)
        return false;
    DrawHorizontalAt(maker, *placed.point);
    return true;
}

bool WallLegendTable::DrawVertical(UcCadLink& link, QoEntMake& maker) const
{
    if (vertical_.empty())
        return false;
    const PointReply placed = DragBox(link, GetVerticalWidth(maker.scale), GetHeight(), kBottomLeft);
    if (!placed.point)
        return false;
    DrawVerticalAt(maker, *placed.point);
    return true;
}

void WallLegendTable::DrawHorizontalAt(QoEntMake& maker, const UcPoint& origin) const
{
    const double s = maker.scale;
    double x = origin.x + kHalfWidth * s;
    for (const auto& group : horizontal_) {
        for (std::size_t i = 0; i < group.rows.size(); ++i) {
            const WallHBarLegendRow& row = group.rows[i];
            Frame frame = Frame::First;
            if (i > 0) {
                const bool newDepth = row.topDepth != group.rows[i - 1].topDepth;
                // At scale 1, top depths 200, 200 and 150 put the centres at 10, 30 and 56: the
                // new depth adds its step of 6.
                x += kRowStep * s + (newDepth ? kDepthStep * s : 0);
                frame = newDepth ? Frame::NewDepth : Frame::Same;
            }
            DrawHorizontalRow(maker, {x, origin.y}, group.key, row, frame);
        }
        x += kGroupGap * s;
    }
}

void WallLegendTable::DrawHorizontalRow(QoEntMake& maker, const UcPoint& base, int storeyHeight,
                                        const WallHBarLegendRow& row, Frame frame)
{
    const double s = maker.scale;
    const double px = base.x;
    const double py = base.y;
    const int h = storeyHeight;
    const int clear = h - row.topDepth;
    int spacing = row.spacing;
    // Bars placed by count divide the height between the offsets evenly. With h 2800, top depth
    // 200, offsets of 50 and 11 bars this is 2500 / 10 = 250; the integer division leaves any
    // remainder at the top. The test for more than one bar also prevents a division by zero.
    if (spacing == 0 && row.count > 1)
        spacing = (h - row.topOffset - row.bottomOffset - row.topDepth) / (row.count - 1);
    maker.SetLayer(EntClass::DimensionLine);
    maker.current.color = kBarColor;
    const double limit = py + clear - row.topOffset;
    // A single level placed by count stands at the bottom offset.
    const int levels = spacing > 0 ? row.count : std::min(row.count, 1);
    for (int i = 0; i < levels; ++i) {
        double y = py + row.bottomOffset + static_cast<double>(i) * spacing;
        // Levels that would pass the limit are drawn on it. With h 2800, top depth 200 and offsets
        // of 50 the limit is 2550, so the last of 15 bars at 200 moves from 2850 to 2550.
        if (y > limit - kLimitSlack)
            y = std::min(y, limit);
        maker.AddLine({px - kHalfWidth * s / 2, y}, {px + kHalfWidth * s / 2, y});
    }
    maker.current.color = kLineColor;
    maker.AddLine({px - kHalfWidth * s, py + clear}, {px + kHalfWidth * s, py + clear});
    maker.AddLine({px - kHalfWidth * s, py + h}, {px + kHalfWidth * s, py + h});
    const double floorFrom = frame == Frame::NewDepth ? px - kJoinReach * s : px - kHalfWidth * s;
    maker.AddLine({floorFrom, py}, {px + kHalfWidth * s, py});
    const double dimX = px - kHalfWidth * s;
    if (frame == Frame::First) {
        maker.SetLayer(EntClass::DimensionLine);
        maker.AddAlignedDim({dimX, py}, {dimX, py + h}, 0, kStoreyDimOffset * s);
    }
    if (frame != Frame::Same) {
        maker.AddAlignedDim({dimX, py}, {dimX, py + clear}, 0, kPartDimOffset * s);
        maker.AddAlignedDim({dimX, py + clear}, {dimX, py + h}, 0, kPartDimOffset * s);
    }
    maker.current.color = kLineColor;
    // Tests the row's own spacing, not the local one worked out above, so bars placed by count
    // show N=11 rather than @250.
    const QString below =
        row.spacing != 0 ? QStringLiteral("@%1").arg(row.spacing) : QStringLiteral("N=%1").arg(row.count);
    maker.AddText(below, {px, py - kTextGap * s}, kTextHeight, kMiddleCentre);
    maker.AddText(QStringLiteral("%1Ea").arg(row.count + row.extraCount), {px, py + h + kTextGap * s},
                  kTextHeight, kMiddleCentre);
}

void WallLegendTable::DrawVerticalAt(QoEntMake& maker, const UcPoint& origin) const
{
    const double s = maker.scale;
    // The first centre stands 15 in, twice the half width of 7.5, which leaves room for the storey
    // dimension at 6 left of the frame.
    double x = origin.x + kVRowStep * s;
    for (const auto& group : vertical_) {
        for (std::size_t i = 0; i < group.rows.size(); ++i) {
            if (i > 0)
                x += kVRowStep * s;
            DrawVerticalRow(maker, {x, origin.y}, group.key, group.rows[i], i == 0);
        }
        x += kVGroupGap * s;
    }
}

void WallLegendTable::DrawVerticalRow(QoEntMake& maker, const UcPoint& base, int storeyHeight,
                                      const WallVBarLegendRow& row, bool firstInGroup)
{
    const double s = maker.scale;
    const double px = base.x;
    const double py = base.y;
    const int h = storeyHeight;
    std::array<int, 9> values = row.item;
    // The crank is sketched with a fixed offset instead of its own sd. The change is made on a
    // copy, so the row keeps its value for comparisons.
    if (values[0] == kCrankType)
        values[5] = kCrankOffset;
    PointList points = ShapeOf(values).GetSketch(h);
    for (UcPoint& p : points) {
        p.x += px;
        p.y += py;
    }
    maker.SetLayer(EntClass::DimensionLine);
    const double half = kVHalfWidth * s;
    maker.AddLine({px - half, py}, {px + half, py}, kFrameColor);
    maker.AddLine({px - half, py + h}, {px + half, py + h}, kFrameColor);
    const int barColor = GetDrawingEnvironment().GetBarColor(row.bar);
    if (!points.empty())
        maker.AddPolyline(points, false, barColor, s);
    if (firstInGroup) {
        maker.SetLayer(EntClass::Rebar);
        maker.AddAlignedDim({px - half, py}, {px - half, py + h}, 0, kVStoreyDimOffset * s);
    }
    // An empty sketch has no extents to measure, so the row ends with its storey lines, without
    // length or size name.
    if (points.empty())
        return;
    const auto [low, high] = std::ranges::minmax(points, {}, &UcPoint::y);
    const auto left = std::ranges::min(points, {}, &UcPoint::x);
    const double endHeight = points[points.GetCount() - 1].y;
    const double top = py + h;
    // Shows how far the bar end stands above or below the storey top: with a storey of 2800 and an
    // end at 3400 it spans 600, while a difference under 10 gets no dimension.
    if (std::abs(endHeight - top) >= kMinEndDimension) {
        const double dimX = left.x - kVEndDimGap * s;
        const double lower = std::min(endHeight, top);
        const double upper = std::max(endHeight, top);
        maker.AddAlignedDim({dimX, lower}, {dimX, upper}, 0, kVEndDimOffset * s);
    }
    maker.SetLayer(EntClass::DimensionText);
    // The vertical extent of the sketch, so horizontal legs do not count. The cast cuts off
    // decimals, and adding 0.05 first keeps 2799.97 from becoming 2799.
    const int length = static_cast<int>(high.y - low.y + 0.05);
    const double textX = px + kVLengthTextGap * s;
    const bool middle = h > kMidHeightText;
    maker.AddText(QStringLiteral("L=%1").arg(length),
                  {textX, middle ? py + h / 2.0 : py + h + kVTextAbove * s}, kTextHeight,
                  middle ? kMiddleCentre : kMiddleLeft, std::numbers::pi / 2);
    const int oldColor = maker.current.color;
    maker.current.color = barColor;
    maker.AddText(FormatBarSizeName(row.bar), {px, py - kVNameGap * s}, kTextHeight, kMiddleCentre);
    maker.current.color = oldColor;
}

} // namespace kestrane

/// The wall legend ("벽체 범례표"): the bar arrangements of drawn wall shop drawings reduced to one row
/// each, grouped by storey height, and drawn as schematic elevations of one storey with their bars,
/// dimensions and texts. The horizontal legend reads wall horizontal-bar drawings, the vertical one wall
/// vertical-bar, added-bar and spot-bar drawings. Heights are drawing millimetres; widths, gaps and offsets
/// of the schematic are paper millimetres times the maker's scale.
#pragma once

#include "cadlink/ent_make.h"
#include "rebar/bar_size.h"
#include "shop/wall/spot_shape.h"

#include <functional>
#include <unordered_set>
#include <vector>

namespace kestrane {

class UcCadLink;
class UcEntPtrArray;
struct VyShopWallHorzType;

struct WallHBarLegendRow {
    int topDepth = 0;
    int topOffset = 0;
    int bottomOffset = 0;
    /// 0 for levels placed by count.
    int spacing = 0;
    int count = 0;
    int extraCount = 0;

    bool operator==(const WallHBarLegendRow&) const = default;
};

struct WallVBarLegendRow {
    UcBarSize bar;
    /// The item's type, joint, TL, BL, SL, SD, TD, BD and stagger.
    std::array<int, 9> item{};

    /// Grade, diameter and the first eight item values.
    bool IsSame(const WallVBarLegendRow& other) const;
};

/// The rows of one storey height, in their drawing order; duplicates are found by a hash of the fields.
template <class Row>
struct WallLegendGroup {
    int key = 0;
    std::vector<Row> rows;
    std::unordered_set<std::size_t> seen;
};

class WallLegendTable {
public:
    /// Told before each tag is read, with its index.
    using TagStep = std::function<void(int index)>;

    /// Reads every tag and adds its rows; answers the number of groups. A tag that does not read adds
    /// nothing.
    int CollectHorizontal(UcCadLink& link, const UcEntPtrArray& tags, const TagStep& step = {});
    int CollectVertical(UcCadLink& link, const UcEntPtrArray& tags, const TagStep& step = {});

    void AddHorizontalRows(const VyShopWallHorzType& record);
    /// 1 when added, 0 for a duplicate.
    int AddHorizontalRow(int key, const WallHBarLegendRow& row);
    int AddVerticalRow(const SpotShape& item, const UcBarSize& bar, int key);

    /// Lets the user place the legend and draws it into `maker`; false when the placement was cancelled or
    /// there is nothing to draw.
    bool DrawHorizontal(UcCadLink& link, QoEntMake& maker) const;
    bool DrawVertical(UcCadLink& link, QoEntMake& maker) const;
    /// Drawn at a known origin, without the user.
    void DrawHorizontalAt(QoEntMake& maker, const UcPoint& origin) const;
    void DrawVerticalAt(QoEntMake& maker, const UcPoint& origin) const;

    /// The size of the placed box.
    double GetHorizontalWidth(double scale) const;
    double GetVerticalWidth(double scale) const;
    int GetHeight() const;

    const std::vector<WallLegendGroup<WallHBarLegendRow>>& HorizontalGroups() const { return horizontal_; }

    /// Frame kinds of a horizontal row: the group's first, one of the same top depth as the previous,
    /// another.
    enum class Frame : int { Same = 0, First = 1, NewDepth = 2 };
    static void DrawHorizontalRow(QoEntMake& maker, const UcPoint& base, int storeyHeight,
                                  const WallHBarLegendRow& row, Frame frame);
    static void DrawVerticalRow(QoEntMake& maker, const UcPoint& base, int storeyHeight,
                                const WallVBarLegendRow& row, bool firstInGroup);

private:
    std::vector<WallLegendGroup<WallHBarLegendRow>> horizontal_;
    std::vector<WallLegendGroup<WallVBarLegendRow>> vertical_;
};

} // namespace kestrane

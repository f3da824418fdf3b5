/// The hoops, stirrups and ties of a section, and the positions of the main bars that they go round.
#pragma once

#include "schedule/section_bar_item.h"

namespace kestrane {

struct UcRebar;

/// In a rectangle, the faces run from left to right and the sides from the top down.
enum class SectionRow : int { Bottom = 0, Right = 1, Top = 2, Left = 3, Ring = 0 };

/// How many hoops each zone of a column has. A zone with 0 gets its usual share of the whole.
struct HoopZoneCounts {
    int firstEnd = 0;
    int middle = 0;
    int secondEnd = 0;
    /// Further sets that every item gets.
    int added = 0;
};

/// A fixed count of width-fixing bars that serves the whole girder: in which sections it is given.
enum class FixedCounts { CentreOnly = 0, EverySection = 1 };

class SectionBarList : public UcArrayTemplate<SectionBarItem> {
public:
    /// Rows of bar positions. Not stored.
    UcArrayTemplate<PointList> positions;

    /// Empty when there is no such row.
    const PointList& GetRow(SectionRow row) const;
    /// Positions are numbered across the rows, each row after the first without its first point.
    std::optional<UcPoint> GetPositionPoint(int number) const;
    /// Within the tolerance in x and y. The point that closes the outline is not found.
    std::optional<int> FindNearestPosition(const UcPoint& point, double tolerance) const;

    std::optional<int> FindByType(char16_t letter, int start = 0) const;
    /// The main hoops and caps.
    int CountHoopItems() const;
    /// Of the first width-fixing bar, else 0.
    int GetWidthFixingSpacing() const;
    /// Whether the main hoop is a spiral.
    bool HasShape4405MainItem() const;
    bool IsUnset() const;
    void SetSegmentSigns(LengthOrigin origin);

    /// The ties that go with `count` main hoops, equal ones counted together.
    UcArrayTemplate<UcRebar> BuildColumnRebars(const UcBarSize& size, int count,
                                               HoopZoneCounts zones = {}) const;
    /// One bar for each item of the section; `head.barKind` carries the item's letter.
    UcArrayTemplate<UcRebar> BuildGirderRebars(FixedCounts mode, int section, const UcBarSize& size) const;

    void Write(UcTypedBuffer& out, ArrayForm form = ArrayForm::OneItem) const;
    void Read(TypedReader& in, ArrayForm form = ArrayForm::OneItem);

private:
    PointList GetNumberedPositions() const;
};

} // namespace kestrane

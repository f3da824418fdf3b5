/// The points of a column's section, in millimetres about a given centre.
#pragma once

#include "schedule/column_type.h"

namespace kestrane {

enum class ColumnPart : int {
    Outline = 0,
    HoopLine = 1,
    BarLine = 2,
    /// Both faces of a box; the bars of a round column.
    BarsAlongX = 10,
    BarsAlongY = 11,
    BottomBars = 12,
    LeftBars = 14,
    RightBars = 16,
    TopBars = 18,
    SurfaceBars = 99,
};

inline constexpr double kNominalColumnBar = 40;
/// A polygon's bars stand where bars of this size would.
inline constexpr double kNominalPolygonBar = 20;

/// The section as pictures and ties see it: the bars stand a share of a nominal size inside the cover.
/// Lines keep their bulges in z. It refers to the type.
class ColumnSection {
public:
    /// A size of 0 is `kNominalColumnBar`; a negative one is also the cover.
    explicit ColumnSection(const MbColumnType& type, double size = 0, const UcPoint& centre = {});
    /// With the building's cover and the real main bars, for measuring ties.
    static ColumnSection ForTies(const MbColumnType& type, const StdSettingsDB& settings);

    /// For a polygon, the parts from `BarsAlongX` on are its sides in order.
    PointList GetSectionPoints(ColumnPart part, int row = 0) const;
    /// Of a polygon.
    PointList GetSideBars(int side, int row) const;
    /// The wall's bars of a box, or of a polygon that is a rectangle.
    PointList GetWallBars() const;
    /// The rows of positions that the items of a `SectionBarList` refer to.
    UcArrayTemplate<PointList> BuildBarLines() const;

private:
    double GetBarInset(int row) const;
    PointList GetOutline() const;
    PointList GetBoxBars(int side, int row, std::initializer_list<int> faces) const;
    PointList GetWallBars(const UcPoint& size, std::initializer_list<int> faces) const;
    PointList GetSurfaceBars() const;
    /// An inner row runs further in along a side by what the first hoop gives it.
    LineSegment MoveSideInward(const PointList& line, int side, const LineSegment& ends, double inset) const;

    const MbColumnType& type_;
    UcPoint centre_;
    double barSize_;
    double cover_;
    double barOffsetFactor_;
};

/// The width in x and the height in y.
UcPoint GetSectionSize(const MbColumnType& type);

enum class ColumnBars : int {
    Main = -1,
    /// With the wall's bars and the surface bars.
    WithAdded = -2,
    OnlyAdded = -3,
};

/// The z of a box's surface bars and of a polygon's wall bars.
inline constexpr double kAddedBarZ = 999;

/// Where the bars really stand, each corner once: a box counter-clockwise from its lower left corner, a
/// circle from its top, a polygon row by row.
PointList GetMainBarPoints(const MbColumnType& type, ColumnBars which, double cover,
                           const UcPoint& centre = {});
/// One of the `Main` bars.
std::optional<UcPoint> GetMainBarPoint(const MbColumnType& type, int index, double cover,
                                       const UcPoint& centre = {});

} // namespace kestrane

/// One entry of the column schedule: a section with its main bars, hoops and ties. Lengths are millimetres.
///
/// `column_section.h` has the points of the section, `column_ties.h` and `column_polygon_items.h` derive the
/// hoops and ties, and `column_edge_bars.h` places the bars of a polygon.
#pragma once

#include "geometry/curve.h"
#include "schedule/column_outline.h"
#include "schedule/member_type.h"
#include "schedule/section_bar_list.h"

#include <array>

namespace kestrane {

/// Row 0 is the outer one. Only polygons use the others.
inline constexpr int kColumnRowCount = 3;
// The sides of a box, as `barCounts` and `wallSide` number them.
inline constexpr int kColumnSideX = 0; ///< Top and bottom.
inline constexpr int kColumnSideY = 1; ///< Left and right.
inline constexpr int kNoWallSide = -1;
/// As `wallOffset`: the wall's bars are spread along the side.
inline constexpr int kSpreadWallBars = -1;
inline constexpr int kAllColumnRows = -1;
inline constexpr int kAllColumnSides = -1;

enum class ColumnBarGroup { All = 0, Vertical = 1, Hoops = 2 };
enum class HoopTextMode { Middle = 0, WithEnds = 1, Ends = 2 };

/// `MbColumnType::SetGrades`: every bar's grade to Auto.
inline constexpr int kGradesToAuto = 1;

struct MbColumnType : MbType {
    /// For each side, the fractions of its length at which bars stand. An empty list spreads them evenly.
    using SidePositions = UcArrayTemplate<UcArrayTemplate<double>>;

    MbColumnType() { Reset(); }

    SectionKind shape = SectionKind::Rectangle;
    /// A round column has its diameter in both.
    int sizeX = 0;
    int sizeY = 0;
    /// Of a polygon, about the origin.
    ColumnOutline outline;
    UcBarSize mainBar;
    /// For each row and side. In row 0 a side counts both its corners.
    std::array<UcArrayTemplate<int>, kColumnRowCount> barCounts;
    /// The bars of a box stand in groups at the corners, with surface bars between them.
    bool cornerGroups = false;
    double groupSpacing = 0;
    /// The side along which the column is part of a wall and has that wall's bars.
    int wallSide = kNoWallSide;
    /// Of the middle of the wall's bars from the column's centre.
    int wallOffset = kSpreadWallBars;
    UcBarSize wallBar;
    /// On both faces together.
    int wallBarCount = 0;
    UcBarSize surfaceBar;
    /// A box has one total for its four sides, a polygon a count for each side.
    UcArrayTemplate<int> surfaceCounts;
    UcBarSize hoopBar;
    int tieDiameter = 0;
    /// An end spacing of 0 is none; otherwise the other spacing is that of the middle zone.
    int hoopSpacing = 0;
    int hoopEndSpacing = 0;
    int mainHoopSpacing = 0;
    int mainHoopEndSpacing = 0;
    /// The hoops first.
    SectionBarList barItems;
    /// Further lines of the picture, about the section's centre.
    UcCurveArray extraLines;
    QString note;
    std::array<SidePositions, kColumnRowCount> sidePositions;

    // These three are not stored.
    /// The count of main bars that a drawn schedule stated.
    std::optional<int> scheduleBarCount;
    /// Of the pictures, whose bars stand a share of their size further in.
    int cover = 35;
    double barOffsetFactor = 0.55;

    /// Sizes, bars and spacings become those of a new type. With a mark it has 4 bars on each side.
    void Reset(const std::optional<QString>& newMark = {}, int floor = 1);
    /// Whether it changed. A round column takes `x` only, and a polygon neither.
    bool SetSize(int x, int y);
    void SetBarCount(int side, int count, int row = 0);
    void ResetBarCounts();
    /// `kAllColumnSides` removes all surface bars.
    void SetSurfaceCount(int side, int count);
    /// Leaves `count` empty lists.
    void ResizeSidePositions(int row, int count);
    void ClearSidePositions() { sidePositions = {}; }
    /// Only where a wall column is possible. Answers `GetWallDirection`.
    int SetWallSide(int side);
    /// The line from `p` to `q` joins a stored line that it touches.
    void AddExtraLine(const UcPoint& p, const UcPoint& q, const UcPoint& centre);

    /// A negative `grade` fixes that grade's code; `kGradesToAuto` leaves the choice to the steel table at
    /// the time of use.
    void SetGrades(int grade, ColumnBarGroup which);
    /// To the grades of the steel table.
    void ResetGrades(const StdSettingsDB& settings, ColumnBarGroup which);
    /// After a change of diameter: a size that has a grade gets that of its new diameter.
    void RefreshGrade(const StdSettingsDB& settings, UcBarSize MbColumnType::*bar);
    bool GradesAllowed(const StdSettingsDB& settings) const;
    UcBarSize GetTieBarSize() const { return {hoopBar.grade, tieDiameter}; }

    bool IsBox() const { return shape == SectionKind::Rectangle; }
    bool IsRound() const { return shape == SectionKind::Circle; }
    bool IsPolygon() const { return shape == SectionKind::General; }
    bool IsFreeShapeRectangle() const { return IsPolygon() && outline.IsRectangleOutline(); }
    SectionShapeCode GetSectionShapeCode() const;

    /// The extras are the wall's bars and the surface bars of a box. Without them its wall side has 2.
    int GetBarCount(int side, bool withExtras = false, int row = 0) const;
    /// Each corner once.
    int GetTotalBarCount(bool withSurface = false, int row = kAllColumnRows) const;
    int GetSurfaceCount(int side = kAllColumnSides) const;
    bool HasSurfaceBars() const;
    /// A box has 2 and a circle 1.
    int GetSideCount() const;
    /// Of a polygon.
    int GetSideLength(int side) const;
    /// `sizeX` for 0; then a box's depth, or the polygon's side that ends at that vertex.
    int GetSideSize(int index) const;
    int GetMaxSide() const;
    bool IsWide() const { return GetSideSize(0) > GetSideSize(1); }
    int GetRowCount() const;
    bool CanUseCornerGroups() const;
    /// The side along which a wall may run, or `kNoWallSide`.
    int GetWallDirection() const;
    bool HasTwoMainHoops() const;

    /// With `prefix`, a diameter has its sign.
    QString GetSizeText(bool prefix = false) const;
    static QString GetZoneName(int zone);
    static QString GetItemZoneName(const SectionBarItem& item) { return GetZoneName(item.zone); }
    QString GetHoopText(HoopTextMode mode) const;
    QString GetMainBarText() const;

    void Write(UcTypedBuffer& out) const;
    /// On failure the type is as it was.
    bool Read(TypedReader& in);
    /// A record of the older program's column file; the bar items are then derived.
    bool ParseLegacy(const QString& text, const StdSettingsDB& settings);
    /// "1,2@3@4": the counts of the three rows, or with one part those of the outer row. False, and the
    /// lists as they were, when a count runs into letters.
    bool ParseIntLists(const QString& text);
    /// Keeps a damaged record's counts to what a column can hold, as the shape editor does, so that neither
    /// the building is lost nor its bars laid out by the hundred million.
    void LimitCounts();
};

} // namespace kestrane

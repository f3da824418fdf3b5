/// Chairs ("우마") and width-fixing bars ("폭고정근") laid over an area of a slab drawing, one small cross
/// per point of a grid along the area's base direction; each cross carries its bar as single-bar data, so
/// that bending schedules count them, and tags count the crosses the user selects. With the settings file
/// that keeps the last choice. Millimetres.
#pragma once

#include "base/message_id.h"
#include "geometry/poly_set.h"
#include "rebar/rebar.h"

#include <QString>

#include <optional>
#include <vector>

namespace kestrane {

class QoEntMake;

// The bar shapes: chair 1 (its variants 3503 and 3504 alike), chair 2 and the width-fixing bar.
inline constexpr int kChairShape = 3502;
inline constexpr int kLastChairOneShape = 3504;
inline constexpr int kChairTwoShape = 3505;
inline constexpr int kWidthFixingShape = 2306;

bool IsChairOneShape(int shapeCode);
/// The tag's name of the bar: chairs for 3502 to 3505, else width-fixing bars.
QString GetChairMark(int baseShapeCode);

/// How one OK takes its area.
enum class ChairArea : int { Box = 0, Polyline = 1 };

/// A symbol scale code that stands for none.
inline constexpr int kNoChairScale = -1;

struct ChairSettings {
    /// Shape, dimensions A to E, size; its spacing is the grid's spacing along the base direction, its
    /// count the spacing across it.
    UcRebar bar;
    /// Scale denominator of the tags: 100 to 500.
    int tagScale = 100;
    ChairArea drawMethod = ChairArea::Box;
    /// (scale - 1) x 10 plus a digit that edits of the scale keep; `kNoChairScale` for none.
    int chairScaleCode = 990;
    /// Leave out the grid points inside openings.
    bool innerRegion = false;
    /// Keep the grid this far from the area's edges, along and across.
    bool endClearanceOn = true;
    int endClearanceX = 1000;
    int endClearanceY = 1000;

    int GetSpacingAlong() const { return bar.spacing; }
    int GetSpacingAcross() const { return bar.count; }
    /// The scale of the symbols; `kNoChairScale` for none.
    int GetSymbolScale() const;
    /// The scale as the user types it; 0 or less is none.
    void SetSymbolScale(int scale);
    /// The radio of the shape: a new shape keeps A, B and C (their defaults for missing ones); chair 2
    /// takes D = B and E = A. Choosing the shape that is set changes nothing.
    void SwitchShape(int shapeCode);

    bool operator==(const ChairSettings& other) const;
};

ChairSettings MakeDefaultChairSettings();

/// An area with the origin and direction of its grid.
struct ChairAreaFrame {
    PointList area;
    UcPoint origin;
    UcPoint direction;
};

/// The axis-parallel rectangle of two corners, from its lower left corner along x.
ChairAreaFrame MakeCornerArea(const UcPoint& corner1, const UcPoint& corner2);
/// The rectangle on the line AB out to the side point, read from left to right; its base is the side on the
/// right of the direction, so that the grid always starts there.
ChairAreaFrame MakeSideArea(UcPoint a, UcPoint b, const UcPoint& side);
/// The vertex of a polyline area nearest to the lower left corner of its extents.
UcPoint FindAreaOrigin(PointSpan area);

/// A grid of more points than this is refused with message 367.
inline constexpr int kMaxChairPoints = 10000;
inline constexpr Message kTooManyChairsMessage = Message::TooManyEntities;

/// The grid points of an area that the chairs take, from the origin along the direction point; nothing
/// when the grid would hold more than `kMaxChairPoints` points. A spacing below 1 lays out none.
std::optional<std::vector<UcPoint>> LayOutChairGrid(const UcPoint& origin, const UcPoint& direction,
                                                    PointSpan area, const ChairSettings& settings,
                                                    const UcPolySet& openings = {});

/// One cross at the point, on the second bar layer, carrying the bar as single-bar data.
void DrawChair(QoEntMake& maker, const UcRebar& bar, const UcPoint& point);
/// The symbols of the grid points at the settings' symbol scale.
void AddChairSymbols(QoEntMake& maker, std::span<const UcPoint> points, const ChairSettings& settings);

/// The bars of the selected symbols merged as the bending schedule merges them: each in the catalogue's
/// form of its shape, which gives its true length, with the count of all alike.
std::vector<UcRebar> MergeChairBars(std::span<const UcRebar> bars);
/// One tag for each bar, the first at `point` and each next two text heights lower.
void AddChairTags(QoEntMake& maker, std::span<const UcRebar> bars, UcPoint point);

inline constexpr QStringView kChairFileName = u"ShopWooma";
inline constexpr QStringView kChairHeader = u"SHOP_DRAW_WOOMA";

/// False, and `settings` as it was, for a missing, foreign or damaged file.
bool LoadChairSettings(const QString& path, ChairSettings& settings);
bool SaveChairSettings(const QString& path, const ChairSettings& settings);

} // namespace kestrane

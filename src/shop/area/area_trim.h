/// The trim of drawn area groups at inner areas: the settings that the trim keeps between runs, and the
/// region of a group inside its covers, which the inner areas cut. Millimetres.
#pragma once

#include "geometry/plane.h"
#include "geometry/point_list.h"
#include "shop/area/shop_data.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace kestrane {

class ArchiveReader;
class UcPolySet;
class VyShopRect;

/// How the bars end at the inner areas.
struct AreaTrimSettings {
    /// `shop_opening_end::kCover`, `kProject` or `kHook`.
    int endMode = shop_opening_end::kCover;
    /// `kDevLengthCode`, `kLapLengthCode` or a length.
    int projection = kLapLengthCode;
    /// `kHookLengthCode` or a length.
    int hook = kHookLengthCode;
    int cover = 0;
    int virtualLine = 0;

    bool operator==(const AreaTrimSettings&) const = default;
};

inline const QString kTrimSettingsHeader = QStringLiteral("SHOPTRIM");
inline constexpr int kTrimSettingsVersion = 1;

/// With the building's standard cover of area bars.
AreaTrimSettings MakeDefaultTrimSettings();
bool WriteTrimSettings(const QString& path, const AreaTrimSettings& settings);
/// Nothing for a missing or damaged file or another header.
std::optional<AreaTrimSettings> ReadTrimSettings(const QString& path);
std::optional<AreaTrimSettings> ReadTrimSettings(ArchiveReader& archive);

/// The group's region shrunk by each cover whose switch is on: start-right, end-right, end-left, start-left
/// and start-right again. A group without width, or of a fixed count, is a strip 2 wide about its axis.
/// Empty when its edges do not meet its sides.
PointList GetCoveredRegion(const VyShopRect& group);

/// The inner areas as the bars meet them: counter-clockwise, closed, and moved out by the cover unless the
/// bars run into them.
std::vector<PointList> PrepareTrimOpenings(const UcPolySet& openings, const AreaTrimSettings& settings);

/// Whether any of the inner areas cuts the region, or holds it whole.
bool MeetsTrimOpening(PointSpan region, std::span<const PointList> openings);

/// Sets one loaded group up to be drawn around the inner areas that meet its covered region, or only with
/// its virtual lines; false when it is to stay as drawn.
bool SetUpTrimmedGroup(VyShopRect& group, std::span<const PointList> openings, const AreaTrimSettings& settings);

// The trim at a boundary line or polyline.
/// How far either side of the boundary the bars' crossings are taken.
inline constexpr double kTrimSideOffset = 25;
/// The two parallels of the boundary, by -25 and by +25; its points carry their bulges in z.
std::array<PointList, 2> GetTrimParallels(PointSpan boundary);
/// Where a bar crosses each parallel, when it crosses each exactly once.
std::optional<std::array<UcPoint, 2>> FindTrimCrossings(PointSpan bar, const std::array<PointList, 2>& parallels);
/// The segment of the boundary that follows the cursor while the side is picked: a long one loses 200 at
/// each end.
LineSegment GetTrimSideSegment(const LineSegment& cut);
/// The boundary's longest segment, the first of equally long ones.
LineSegment GetLongestSegment(PointSpan boundary);
/// Which parallel's crossings lie on the side kept: the picked side is cut away. The first crossing with the
/// first parallel that falls on the cut segment decides; nothing when none does.
std::optional<int> FindKeptTrimSide(PointSpan firstCrossings, const LineSegment& cut, const UcPoint& pick);

} // namespace kestrane

/// The zone bands of rectangular slab panels: strips along the panel's edges whose width is a fraction of
/// a span, set apart for the bands along the long sides ("X-Dir") and along the short sides ("Y-Dir"),
/// with the settings file that keeps the last choice. Millimetres.
#pragma once

#include "base/message_id.h"
#include "geometry/plane.h"
#include "geometry/point_list.h"

#include <QString>

#include <optional>
#include <vector>

namespace kestrane {

class QoEntMake;

/// The band width as a part of the span.
enum class ZoneBandChoice : int {
    /// The selected slabs differ: no choice shown.
    Mixed = -1,
    Quarter = 0,
    ThreeTenths = 1,
    /// The ratio that the user types.
    Typed = 2,
};

/// A ratio or flag that differs across the selected slabs.
inline constexpr double kMixedZoneValue = -999;

/// A typed ratio must lie above 0 and at most at this.
inline constexpr double kMaxZoneBandRatio = 0.5;

/// "Lx 기준": the width of the bands along the short sides is taken from the short span.
enum class SpanBase : int { Mixed = -1, LongSpan = 0, ShortSpan = 1 };

/// One direction's bands.
struct ZoneBandSide {
    ZoneBandChoice choice = ZoneBandChoice::Quarter;
    bool on = true;
    QString typedRatio = QStringLiteral("0.25");

    /// 0.25, 0.3, or the typed text as a number (also for a mixed choice).
    double GetRatio() const;
    bool HasTypedRatioInRange() const;

    bool operator==(const ZoneBandSide&) const = default;
};

struct ZoneBandSettings {
    ZoneBandSide x;
    ZoneBandSide y;
    SpanBase spanBase = SpanBase::ShortSpan;

    /// The defaults of both directions; the span base stays.
    void ResetSides();
    /// The slab page's values: a ratio of -999 shows no choice, 0.25 and 0.3 their own, anything else is
    /// typed (negative as 0). A flag of -999 is mixed, else any non-zero value takes the short span.
    void SetValues(double xRatio, double yRatio, int spanFlag);
    struct Values {
        double xRatio = 0;
        double yRatio = 0;
        int spanFlag = 0;
    };
    Values GetValues() const;
    /// Whether each difference of the selected slabs was decided.
    bool IsDecided() const;
    /// The refusal of OK in the command: a typed ratio not above 0 or above 0.5, the Y ratio first.
    std::optional<Message> CheckTypedRatios() const;

    bool operator==(const ZoneBandSettings&) const = default;
};

/// The band lines of one panel outline: its first four points, turned so that the first side is the
/// long one. An outline of fewer than four points has none.
std::vector<LineSegment> BuildZoneBandLines(PointSpan outline, const ZoneBandSettings& settings);

/// The band lines of all outlines, on the centre-line layer of a maker at the bands' scale.
void AddZoneBands(QoEntMake& maker, const std::vector<PointList>& outlines, const ZoneBandSettings& settings);
/// The scale of the maker for the band lines.
inline constexpr double kZoneBandScale = 50;

/// The settings file "slabgugan" of the building's cfg folder.
inline constexpr QStringView kZoneBandFileName = u"slabgugan";
inline constexpr QStringView kZoneBandHeader = u"SLAB_GUGAN";

/// False, and the sides reset to their defaults, for a missing, foreign or damaged file.
bool LoadZoneBandSettings(const QString& path, ZoneBandSettings& settings);
bool SaveZoneBandSettings(const QString& path, const ZoneBandSettings& settings);

} // namespace kestrane

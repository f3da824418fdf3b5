/// The reinforcing bars around rectangular openings of a slab drawing: for each opening four straight bars
/// ①, one along each side and longer than it by L1 at both ends, four diagonal bars ② of 2 x L2 across the
/// corners, and three single-bar tags with their leaders. One line stands for all bars of a side or a
/// corner; the counts only enter the tags. With the settings file that keeps the last confirmed settings.
/// Millimetres.
#pragma once

#include "geometry/point_list.h"
#include "rebar/bar_size.h"

#include <QString>

#include <vector>

namespace kestrane {

class QoEntMake;
class StdSettingsDB;

/// The shape of every opening bar: a straight bar.
inline constexpr int kOpeningBarShape = 2101;

struct OpeningBarSettings {
    /// Bars ①; grade `kGradeAuto` takes the building's grade for the diameter.
    UcBarSize bar1{0, 13};
    /// Bars ②, in the grade of `bar1`.
    int bar2Diameter = 13;
    int bar1Count = 2;
    int bar2Count = 2;
    /// How far a bar ① runs past each corner.
    int lengthL1 = 600;
    /// Half the length of a bar ②.
    int lengthL2 = 600;
    /// Denominator of the drawing scale.
    int drawingScale = 100;
    /// The step to which tagged lengths are rounded up.
    int roundingModule = 100;
    int threePointMode = 0;
    /// Whether the tags show the member name.
    int tagMark = 1;
    /// Hundredths of the line width factor; 0 draws bars without width.
    int lineWidth = 25;

    bool operator==(const OpeningBarSettings&) const = default;
};

/// L1 of bars ① and L2 of bars ② of a diameter: the building's lists of opening bar lengths.
int GetOpeningBarLength(const StdSettingsDB& settings, int diameter);
int GetOpeningDiagonalLength(const StdSettingsDB& settings, int diameter);

/// The defaults: D13 in the nearest size of the bar table, the lengths of the building.
OpeningBarSettings MakeDefaultOpeningBarSettings(const StdSettingsDB& settings);

/// The line width when the check box "선두께" decides: 0.15 when checked without a width, else none.
inline constexpr int kCheckedLineWidth = 15;
void ApplyLineWidthCheck(OpeningBarSettings& settings, bool checked);

/// The first tagged length: the side and L1 at both ends, rounded up to the module.
int GetStraightTagLength(double side, const OpeningBarSettings& settings);
int GetDiagonalTagLength(const OpeningBarSettings& settings);

/// Draws the bars, leaders and tags of one opening, counter-clockwise from the lower left corner of an
/// upright one. An outline of fewer than four points draws nothing.
void DrawOpening(QoEntMake& maker, PointSpan outline, const OpeningBarSettings& settings);
/// All openings, at the settings' scale.
void DrawAllOpeningBars(QoEntMake& maker, const std::vector<PointList>& outlines,
                        const OpeningBarSettings& settings);

inline constexpr QStringView kOpeningBarFileName = u"shopAddbar";
inline constexpr QStringView kOpeningBarHeader = u"SHOP_DRAW_ADDBAR2";

/// False, and `settings` as it was, for a missing, foreign or damaged file.
bool LoadOpeningBarSettings(const QString& path, OpeningBarSettings& settings);
bool SaveOpeningBarSettings(const QString& path, const OpeningBarSettings& settings);

} // namespace kestrane

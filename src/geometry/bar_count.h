/// How many bars a length takes at a spacing, in millimetres. Every engine counts by these rules.
#pragma once

#include <functional>

namespace kestrane {

/// What counting and marking bars reads of the current building; the defaults stand for no building.
struct BarCountSettings {
    /// The least remainder that earns another bar: millimetres, or -n for 1/n of the spacing.
    int minCountGap = 0;
    bool dotMarkActualSpacing = false;
};

using BarCountSettingsSource = std::function<BarCountSettings()>;
/// Installs where the settings come from (empty for the defaults) and returns the previous source.
BarCountSettingsSource InstallBarCountSettings(BarCountSettingsSource source);

int GetMinCountGapSetting();
bool IsDotMarkActualSpacing();
/// The setting in millimetres.
double GetMinCountGap(double spacing);

enum class BarCountMode { Spaces = -1, Bars = 0 };

/// The bars, one at each end, or the spaces over `length`; 0 for a spacing of 0.
int GetBarCount(double length, double spacing, BarCountMode mode = BarCountMode::Bars);
/// The bars, as `GetBarCount`, with the least remainder given in millimetres rather than the building's.
int GetBarCountWithGap(double length, double spacing, double minCountGap);
/// The bars less those at the ends left out; a length below the spacing always takes one.
int GetBarCountBetween(double length, int spacing, bool includeStart, bool includeEnd);

} // namespace kestrane

#include "geometry/bar_count.h"

#include "base/rounding.h"
#include "geometry/rounding.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kestrane {

namespace {

/// Whatever the setting, a remainder below one millimetre earns no bar.
constexpr double kSmallestCountGap = 0.9999;
constexpr double kIgnoredSpaceRemainder = 1;

BarCountSettingsSource& InstalledSource()
{
    static BarCountSettingsSource source;
    return source;
}

BarCountSettings CurrentSettings()
{
    return InstalledSource() ? InstalledSource()() : BarCountSettings();
}

} // namespace

BarCountSettingsSource InstallBarCountSettings(BarCountSettingsSource source)
{
    return std::exchange(InstalledSource(), std::move(source));
}

int GetMinCountGapSetting()
{
    return CurrentSettings().minCountGap;
}

bool IsDotMarkActualSpacing()
{
    return CurrentSettings().dotMarkActualSpacing;
}

double GetMinCountGap(double spacing)
{
    const int setting = GetMinCountGapSetting();
    return setting >= 0 ? setting : spacing / -setting;
}

int GetBarCount(double length, double spacing, BarCountMode mode)
{
    if (spacing == 0)
        return 0;
    const int wholeLength = RoundToInt(length);
    if (mode == BarCountMode::Spaces) {
        // The remainder of the whole length: a length a hair short of a multiple of the spacing, as a turned
        // or moved plan gives it, takes no extra space.
        const int spaces = RoundToInt(wholeLength / spacing);
        return std::fmod(wholeLength, spacing) > kIgnoredSpaceRemainder ? spaces + 1 : spaces;
    }
    return GetBarCountWithGap(length, spacing, GetMinCountGap(spacing));
}

int GetBarCountWithGap(double length, double spacing, double minCountGap)
{
    if (spacing == 0)
        return 0;
    const int wholeLength = RoundToInt(length);
    const int bays = TruncateToInt(wholeLength / spacing);
    const double rest = wholeLength - bays * spacing;
    // A bar this close to its neighbour would leave no room for the concrete.
    return rest < std::max(minCountGap, kSmallestCountGap) ? bays + 1 : bays + 2;
}

int GetBarCountBetween(double length, int spacing, bool includeStart, bool includeEnd)
{
    if (spacing > length)
        return 1;
    return std::max(GetBarCount(length, spacing) - (includeStart ? 0 : 1) - (includeEnd ? 0 : 1), 0);
}

} // namespace kestrane

/*
 * Works out how many tiers of shear ties fit in a storey and at what spacing, and fills a tie set
 * with the result. `ForFloor` gathers the storey's values and lets a settings file replace the
 * offsets and ratio. `FillFromWallType` takes a spacing from the schedule entry or the ratio and
 * hands it to `ComputeTiers`, which leaves the spacing it settled on in `keptTierSpacing` to be
 * copied back.
 */
#include "shop/wall/shear_storey_values.h"

#include "geometry/bar_count.h"
#include "geometry/rounding.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "records/archive.h"
#include "schedule/wall_type.h"
#include "settings/std_settings_db.h"
#include "shop/wall/vy_shop_wall_sadd.h"
#include "shop/wall/wall_shop_settings.h"

namespace kestrane {
namespace {

/// The settings file holds the ratio from this version; files before 3 have it at "Auto".
constexpr int kRatioStoredVersion = 2;
constexpr double kHalfRoundingOffset = 0.1;

// Half a spacing drops the fraction, so 175 gives 87. Values other than the two markers pass
// through as millimetres.
int ResolveOffset(int stored, int spacing)
{
    if (stored == kOneSpacing)
        return spacing;
    if (stored == kHalfSpacing)
        return static_cast<int>(0.5 * spacing);
    return stored;
}

int TierSpacingFromSpacing(int spacing, int multiplier)
{
    return multiplier == kHalfShearRatio ? RoundToInt(0.5 * spacing, kHalfRoundingOffset)
                                         : multiplier * spacing;
}

} // namespace

ShearStoreyValues ShearStoreyValues::ForFloor(int floor, const QString& settingsPath)
{
    ShearStoreyValues values;
    values.floor = floor;
    values.storeyHeight = GetWallShopStoreyHeight(floor);
    values.slabDepth = GetWallShopSettings().GetBeamDepth(GetFloorAbove(floor));
    values.topOffset = GetWallOption(WallOption::WallHorzBarTopClearance);
    values.bottomOffset = GetWallOption(WallOption::WallHorzBarBottomClearance);
    if (!settingsPath.isEmpty())
        values.LoadSettings(settingsPath);
    return values;
}

bool ShearStoreyValues::LoadSettings(const QString& path)
{
    ArchiveReader archive = ArchiveReader::FromFile(path);
    if (!archive.ReadHeader(kShearBatchSettingsName))
        return false;
    const int version = archive.ReadInt();
    const int top = archive.ReadInt();
    const int bottom = archive.ReadInt();
    int readRatio = version >= kRatioStoredVersion ? archive.ReadInt() : 0;
    // Nothing is assigned until the whole file has read, so a failed load keeps the earlier
    // offsets and ratio.
    if (!archive.IsOk())
        return false;
    if (version < kShearBatchSettingsVersion || readRatio < 0 ||
        readRatio > static_cast<int>(ShearTierRatio::ThreeToOne))
        readRatio = 0;
    topOffset = top;
    bottomOffset = bottom;
    ratio = static_cast<ShearTierRatio>(readRatio);
    return true;
}

bool ShearStoreyValues::SaveSettings(const QString& path) const
{
    ArchiveWriter archive;
    archive.WriteString(kShearBatchSettingsName);
    archive.WriteInt(kShearBatchSettingsVersion);
    archive.WriteInt(topOffset);
    archive.WriteInt(bottomOffset);
    archive.WriteInt(static_cast<int>(ratio));
    return archive.SaveToFile(path);
}

int ComputeTiers(ShearStoreyValues& values, int spacing, int count, int multiplier)
{
    const int s = spacing == 0 ? values.horizontalSpacing : spacing;
    int top = ResolveOffset(values.topOffset, s);
    const int bottom = ResolveOffset(values.bottomOffset, s);
    int tierSpacing = s;
    if (count > 1 && multiplier != 0) {
        // Whole-number division leaves a remainder, which the next line moves into the top offset.
        // For a storey of 3000, slab 200, offsets of 100 and 15 bars, 2600 / 14 gives 185, the top
        // becomes 110 and the clear height is exactly 14 * 185 = 2590.
        const int h = (values.storeyHeight - values.slabDepth - bottom - top) / (count - 1);
        top = values.storeyHeight - (count - 1) * h - values.slabDepth - bottom;
        tierSpacing = TierSpacingFromSpacing(h, multiplier);
    }
    values.keptTierSpacing = tierSpacing;
    const int clear = values.storeyHeight - values.slabDepth - bottom - top;
    // A spacing that is not positive, or a clear height shorter than one tier, still gives one
    // tier.
    if (tierSpacing <= 0 || clear < tierSpacing)
        return 1;
    return GetBarCountBetween(clear, tierSpacing, true, true);
}

bool FillFromWallType(ShearStoreyValues& values, VyShopWallSAdd& set, const MbWallType* type, int floor)
{
    if (!type)
        return false;
    const MbWallRebar* entry = type->FindRebarForFloor(floor, true);
    if (!entry || entry->GetShearVRatio() == 0)
        return false;
    const StdSettingsDB& settings = GetWallShopSettings();
    set.mark = type->mark;
    set.barSize = entry->GetShearSize();
    settings.AssignSteelGrade(set.barSize, MemberKind::Wall, floor);
    set.alongSpacing = entry->GetShearSpacing(false);
    set.tierSpacing = entry->GetShearSpacing(true);
    if (values.ratio != ShearTierRatio::Auto)
        set.tierSpacing = static_cast<int>(values.ratio) * entry->horzInnerSpacing;
    set.tierCount = ComputeTiers(values, set.tierSpacing, entry->horzCount > 0 ? entry->horzCount : 0,
                                 entry->shearHRatio);
    // `ComputeTiers` may have replaced the requested spacing, by the horizontal spacing when it
    // was 0 or by one derived from the bar count, so the set takes the kept value.
    set.tierSpacing = values.keptTierSpacing;
    set.ResetHookLengths();
    set.lengthB = entry->thickness - 2 * settings.covers[Cover::WallS1];
    return true;
}

} // namespace kestrane

// What a wall takes from its type and the building whenever they change: laps, gaps, width-fixing and
// support bars, tiers, level lines and the level bands of a basement outer wall.

#include "base/floor_code.h"
#include "geometry/rounding.h"
#include "members/wall/rb_wall.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "settings/std_settings_db.h"

namespace kestrane {

namespace {

/// On the foundation floor the width-fixing bars stand this far less apart in height than the footing.
constexpr int kFoundationWidthBarReduction = 300;
constexpr int kSupportBarRows = 3;
/// A support bar diameter that switches them off.
constexpr int kNoSupportBars = -10;
// The list number that makes GetTypeBands read the added vertical bars of the type; other numbers
// read the horizontal ones.
constexpr int kBottomBands = 1;

// Two special values stand for a gap tied to the bar spacing; other values are the gap itself.
// Half a spacing is whole-number division, so 225 gives 112.
int ResolveGap(int gap, int spacing)
{
    if (gap == kOneSpacing)
        return spacing;
    if (gap == kHalfSpacing)
        return spacing / 2;
    return gap;
}

} // namespace

// Balcony walls with a type are handled before the foundation test and keep their gaps. On the
// foundation floor only the bottom gap is set, from the footing cover. The two -1 arguments let
// ResetSupportBars find the chain length and the piece length itself.
void RbWall::ResetLapLengths()
{
    lapLength1 = ComputeVertLap(1, 0);
    lapLength0 = ComputeVertLap(0, 0);
    const StdSettingsDB* settings = GetSettings();
    if (IsBalcony() && balconyType)
        endBarsStart.zoneWidth = 0;
    else if (IsOnFoundation())
        horzBottomGap = settings ? settings->covers[Cover::FootingS2] : 0;
    else
        LoadGapsFromSettings();
    ResetWidthBars();
    ResetSupportBars(-1, -1);
}

void RbWall::LoadGapsFromSettings()
{
    const StdSettingsDB* settings = GetSettings();
    horzTopGap = settings ? settings->Get(WallOption::WallHorzBarTopClearance) : 0;
    horzBottomGap = settings ? settings->Get(WallOption::WallHorzBarBottomClearance) : 0;
    // The spacing is needed only to resolve gaps given as one or half a spacing, so it is read
    // before both are resolved.
    const int spacing = GetHorzSpacing(1);
    horzTopGap = ResolveGap(horzTopGap, spacing);
    horzBottomGap = ResolveGap(horzBottomGap, spacing);
}

// Returns the chain length it measured. Without settings the diameter, the hook and the spacing
// along the wall are 0.
double RbWall::ResetWidthBars()
{
    const StdSettingsDB* settings = GetSettings();
    const auto option = [settings](WallOption key) { return settings ? settings->Get(key) : 0; };
    UcBarSize bar = GetHorzBar(1);
    bar.diameter = IsSingleLayer() ? 0 : option(WallOption::WallWidthBarDiameter);
    // The diameter may be negative, so the hook is looked up by its absolute value.
    const int hook =
        settings ? settings->GetWidthBarHookLength(HookKind::WidthBar135, std::abs(bar.diameter)) : 0;
    widthBarSpacingX = widthBarSpacingY = option(WallOption::WallWidthBarSpacing);
    widthBarLeg1 = widthBarLeg3 = hook;
    widthBarLeg2 = GetCoreWidth() + option(WallOption::WallShearBarExtraLength);
    widthBarSize = {kGradeAuto, bar.diameter, bar.spare};
    // Replaces the vertical spacing set above, while the horizontal one stays: a footing of 800
    // gives 500.
    if (IsOnFoundation())
        widthBarSpacingY = footingHeight - kFoundationWidthBarReduction;
    const double length = GetChainLength();
    // A chain shorter than half a spacing gets a negative diameter, which keeps the size for
    // later. With a spacing of 600, a length of 299 turns 10 into -10, while 300 leaves it.
    // Dividing by 2.0 keeps the half of an odd spacing.
    if (length < option(WallOption::WallWidthBarSpacing) / 2.0)
        widthBarSize.diameter = -std::abs(widthBarSize.diameter);
    return length;
}

// A length or pieceLength of -1 asks for the chain length or the order length from the settings.
// Away from the foundation only the diameter is written, and the remaining support bar fields keep
// their values.
void RbWall::ResetSupportBars(double length, int pieceLength)
{
    if (!IsOnFoundation() || IsBalcony()) {
        supportBarSize.diameter = kNoSupportBars;
        return;
    }
    const StdSettingsDB* settings = GetSettings();
    // Only a diameter of 0 is filled from the settings, so a size already chosen is kept.
    if (!IsWallType9() && supportBarSize.diameter == 0 && settings)
        supportBarSize.diameter = settings->Get(WallOption::WallDowelBarDiameter);
    if (length == -1)
        length = GetChainLength();
    // Too short a chain turns the diameter negative but keeps its size, which the order length
    // lookup then reads through std::abs.
    if (settings && length < settings->Get(WallOption::WallDowelBarMinLength))
        supportBarSize.diameter = -std::abs(supportBarSize.diameter);
    const int piece = pieceLength == -1 && settings
                          ? settings->GetOrderLength(std::abs(supportBarSize.diameter))
                          : pieceLength;
    // A length of 19500 with pieces of 8000 gives 2 full pieces and a rest of 3500. A length equal
    // to the piece takes the other branch: one bar, no rest. So does an unknown piece length,
    // which is not above 0.
    if (piece > 0 && length > piece) {
        supportBarLength = piece;
        supportBarPieces = static_cast<int>(length / piece);
        supportBarRest = static_cast<int>(length - double(piece) * supportBarPieces);
    } else {
        supportBarPieces = length > 0 ? 1 : 0;
        supportBarRest = 0;
        supportBarLength = static_cast<int>(length);
    }
    supportBarRows = kSupportBarRows;
}

// ResetLevelMarks sets the drop of the top line as a negative number, so it is added: a storey of
// 3000 with a drop of -600 gives 2400. Only the first mark of the line counts.
int RbWall::GetTopHeight() const
{
    const double drop = levelMarks[0].IsEmpty() ? 0 : levelMarks[0].GetFirst().b;
    return RoundToInt(storeyHeight + drop);
}

// The foundation floor has a single tier of the footing height, whatever `n` is.
void RbWall::SplitTiers(int n)
{
    tierHeights.RemoveAll();
    if (IsOnFoundation()) {
        tierHeights.Add(footingHeight);
        return;
    }
    const int total = GetTopHeight();
    if (n <= 1) {
        tierHeights.Add(total);
        return;
    }
    for (int i = 0; i < n - 1; ++i)
        tierHeights.Add(total / n);
    // The last tier takes what whole-number division leaves over, so the sum stays exact: 2500 in
    // three tiers gives 833, 833 and 834.
    tierHeights.Add(total - (n - 1) * (total / n));
}

// Answers whether anything changed. The last tier then takes up the difference, so that the tiers
// still fill the height.
bool RbWall::SetTierHeight(int index, int height)
{
    if (!tierHeights.IsValidIndex(index) || tierHeights[index] == height)
        return false;
    tierHeights[index] = height;
    FitLastTier();
    return true;
}

// `last` is included in the sum. A value of -1 gives 0, and one past the end sums all tiers.
int RbWall::SumTierHeights(int last) const
{
    int sum = 0;
    for (int i = 0; i <= last && i < tierHeights.GetCount(); ++i)
        sum += tierHeights[i];
    return sum;
}

void RbWall::FitLastTier()
{
    if (tierHeights.IsEmpty())
        return;
    const double drop = levelMarks[0].IsEmpty() ? 0 : levelMarks[0].GetFirst().b;
    // Sums all tiers but the last: with a height of 2400 and tiers of 1000 and 800 before it, the
    // last becomes 600. With a single tier the index is -1, the sum is 0 and the tier takes the
    // full height.
    tierHeights.GetLast() =
        static_cast<int>(storeyHeight + drop - SumTierHeights(tierHeights.GetCount() - 2));
}

void RbWall::ResetLevelMarks(int which)
{
    const double length = GetChainLength();
    if (which == 0) {
        // The wall stops under whichever is deeper, the beam or the slab above, so a beam of 600
        // and a slab of 150 give -600. A balcony has no drop.
        const double drop = IsBalcony() ? 0 : -std::max(upperBeamDepth, upperSlabThickness);
        levelMarks[0].Reset(length, drop);
    } else {
        levelMarks[which == 1 ? 1 : 2].Reset(length, 0);
    }
}

bool RbWall::RemoveLevelMark(int list, double station)
{
    // The list number is checked first, so `levelMarks` is not indexed outside its range.
    return list >= 0 && list < kLevelLines && levelMarks[list].Remove(station);
}

// The bands come back as heights above the bottom of the wall. Only basement exterior walls with a
// type have them.
std::vector<MbWallSpan> RbWall::GetTypeBands(int list) const
{
    if (!wallType || !IsBasementExteriorWall())
        return {};
    const auto& bars = list == kBottomBands ? wallType->addVertBars : wallType->addHorzBars;
    const StdSettingsDB* settings = GetSettings();
    if (IsOnFoundation()) {
        if (list != kBottomBands)
            return {};
        // On the foundation floor only the first band is kept. It is stretched to start at the
        // footing cover and to reach higher by the footing height.
        std::vector<MbWallSpan> bands = AddAddBarsInRange(bars, 0, 0);
        if (bands.empty())
            return {};
        bands.front().from = settings ? settings->covers[Cover::FootingS2] : 0;
        bands.front().to += footingHeight;
        bands.resize(1);
        return bands;
    }
    const double bottom = (settings ? settings->floorTable.GetLevel(GetFloor()) : 0) + levelOffset;
    const double top = bottom + storeyHeight;
    std::vector<MbWallSpan> bands = list == kBottomBands ? AddAddBarsInRange(bars, bottom, top)
                                                         : AddHorzAddBarsInRange(bars, bottom, top);
    // The type gives levels of the building, so the bottom is subtracted. For a bottom at -4000, a
    // band from -4000 to -2500 becomes 0 to 1500.
    for (MbWallSpan& band : bands) {
        band.from -= bottom;
        band.to -= bottom;
    }
    return bands;
}

// Takes only the first of the vertical bands and is empty when there is none.
std::optional<MbWallSpan> RbWall::GetTypeAddedBarRange() const
{
    const std::vector<MbWallSpan> bands = GetTypeBands(kBottomBands);
    if (bands.empty())
        return {};
    return bands.front();
}

UcBarSize RbWall::GetTypeAddedBar() const
{
    UcBarSize bar = GetDefaultBar();
    const std::vector<MbWallSpan> bands = GetTypeBands(kBottomBands);
    // `wallType` can be used without a null test here, because GetTypeBands returns no bands
    // without a type. If the index is out of range, the default bar stays.
    if (!bands.empty() && wallType->addVertBars.IsValidIndex(bands.front().index))
        bar = wallType->addVertBars[bands.front().index].GetSize(false);
    // The steel grade is assigned last, so it applies to the default bar as well as to one from
    // the type.
    if (const StdSettingsDB* settings = GetSettings())
        settings->AssignSteelGrade(bar, MemberKind::Wall, GetFloor());
    return bar;
}

// Without settings the lap is 0.
int RbWall::GetTypeAddedBarLap() const
{
    const StdSettingsDB* settings = GetSettings();
    UcBarSize bar = GetTypeAddedBar();
    return settings ? settings->GetLapLength(MemberKind::Wall, LapPosition::WallVertical, bar, GetFck()) : 0;
}

std::vector<MbWallSpan> RbWall::GetTypeShearBands() const
{
    if (!wallType || !IsBasementExteriorWall())
        return {};
    const StdSettingsDB* settings = GetSettings();
    const double bottom = settings ? settings->floorTable.GetLevel(GetFloor()) : 0;
    std::vector<MbWallSpan> bands =
        AddShearZonesInRange(wallType->shearZones.zones, bottom, bottom + storeyHeight);
    // As in GetTypeBands, the zones are found by building level and then shifted to start from the
    // bottom used for the search.
    for (MbWallSpan& band : bands) {
        band.from -= bottom;
        band.to -= bottom;
    }
    return bands;
}

bool RbWall::HasTopAddedBar(int face)
{
    const std::array kinds{static_cast<int>(WallBarKind::Dowel)};
    // Any face number other than 0 is taken as face 1.
    return !vertZones.Select(kinds, face != 0 ? 1 : 0).IsEmpty();
}

// Objects that are not an RbWall, null ones included, are skipped, and an RbWall must also report
// the wall kind. The search stops at the first dowel zone.
bool AnyWallHasDowelZone(std::span<RbObject* const> objects)
{
    for (RbObject* object : objects) {
        auto* wall = dynamic_cast<RbWall*>(object);
        if (wall && object->GetKind() == MemberKind::Wall &&
            std::ranges::any_of(wall->vertZones,
                                [](const WallBarZone& z) { return z.IsKind(WallBarKind::Dowel); }))
            return true;
    }
    return false;
}

// Answers 1 for a balcony wall, 2 for a type 9 wall and 0 for neither. The first special wall in
// the list decides, so a type 9 wall followed by a balcony gives 2.
int AnyWallIsSpecial(std::span<RbObject* const> objects)
{
    for (RbObject* object : objects) {
        const auto* wall = dynamic_cast<const RbWall*>(object);
        if (!wall)
            continue;
        if (wall->IsBalcony())
            return 1;
        if (wall->IsWallType9())
            return 2;
    }
    return 0;
}

} // namespace kestrane

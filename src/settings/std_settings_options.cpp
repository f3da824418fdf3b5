/// The detailing options of `StdSettingsDB`: their groups, scales and packings.
#include "settings/std_settings_db.h"

#include "base/rounding.h"
#include "geometry/bar_count.h"
#include "geometry/rounding.h"
#include "platform/strings.h"
#include "settings/option_defaults.h"

namespace kestrane {
namespace {

using enum SlabOption;
using enum ColumnOption;
using enum WallOption;
using enum GirderOption;
using enum OtherOption;

// Subtracted before storing, so that each multiplier fits into one decimal digit.
constexpr int kLeastChairMultiplier = 2;
// Stored for a larger diameter whose projection follows that of the thinnest bars.
constexpr int kSameAsD10 = -1;

/// A deck length is stored in hundredths; a negative fraction as its hundredths above this.
constexpr int kNegativeFractionBase = 1000;
constexpr int kHundredths = 100;

constexpr int kUsualFootingHoopSpacing = 300;
constexpr int kFootingHoopFreeHeight = 200;

// As a sizing rule, 1 asks for the next larger bar, a greater number is itself the diameter, and 0
// or less keeps the bar's size subject to a minimum.
constexpr int kOneSizeLarger = 1;
constexpr int kSmallestWallEndBar = 10;
constexpr int kUsualWallEndBar = 13;

constexpr int kSmallestTieSpacing = 10;
constexpr int kUsualTieSpacing = 200;
constexpr int kUsualWidthBarsAtEnd = 2;
constexpr int kUsualWidthBarsInMiddle = 4;

constexpr int kOwnTagSettings = 100;
// Lies among the negative values that stand for 1/n of the spacing, so -999 cannot be stored as a
// spacing of its own.
constexpr int kFollowsSystem = -999;

// The number of stored units in 1. Codings not listed are stored unscaled.
int GetScale(OptionCoding coding)
{
    switch (coding) {
    case OptionCoding::Tenths:
        return 10;
    case OptionCoding::Hundredths:
    case OptionCoding::TruncatedHundredths:
        return 100;
    case OptionCoding::Thousandths:
        return 1000;
    default:
        return 1;
    }
}

SlabOption GetProjectionKey(int diameter)
{
    // The limits are lower bounds: 10 uses the first key, 13 to 15 the D13 key, and 16 and above
    // the D16 key.
    if (diameter < 13)
        return SlabCutBarProjection;
    return diameter < 16 ? SlabCutBarProjectionD13 : SlabCutBarProjectionD16;
}

struct DeckKeys {
    SlabOption length;
    SlabOption extra;
};

/// For an unknown bar, keys that no group has.
DeckKeys GetDeckKeys(DeckBar bar)
{
    // Indexed by the bar's value less 1, so the rows must keep the order of `DeckBar`, X1 to X4
    // and then Y1 to Y4.
    static constexpr DeckKeys kKeys[] = {
        {DeckLengthX1, DeckExtraX1}, {DeckLengthX2, DeckExtraX2}, {DeckLengthX3, DeckExtraX3},
        {DeckLengthX4, DeckExtraX4}, {DeckLengthY1, DeckExtraY1}, {DeckLengthY2, DeckExtraY2},
        {DeckLengthY3, DeckExtraY3}, {DeckLengthY4, DeckExtraY4},
    };
    // The range is tested before indexing. The empty keys for other bars make a read give 0 and a
    // write do nothing.
    return bar >= DeckBar::X1 && bar <= DeckBar::Y4 ? kKeys[static_cast<int>(bar) - 1] : DeckKeys{};
}

UcBarSize SizeWallReinforcement(UcBarSize bar, int rule, int smallest)
{
    // The minimum plays no part in this branch or for an explicit diameter. With a bar of 10 and a
    // minimum of 13, rule 0 gives 13, rule 16 gives 16, and rule 1 gives the size after 10. The
    // grade is left as passed in.
    if (rule == kOneSizeLarger)
        bar.diameter = GetBarTable().StepDiameter(bar.diameter, 1);
    else
        bar.diameter = rule > kOneSizeLarger ? rule : std::max(bar.diameter, smallest);
    return bar;
}

std::optional<GirderOption> GetEndValueKey(GirderEndMode mode, GirderOption anchorage, GirderOption clearance)
{
    if (mode == GirderEndMode::HookAnchorage)
        return std::nullopt;
    // Every mode other than the two anchorages uses the hook clearance.
    return mode == GirderEndMode::StraightAnchorage ? anchorage : clearance;
}

std::optional<GirderOption> GetMainEndKey(bool top, GirderEndMode mode)
{
    return top ? GetEndValueKey(mode, GirderTopBarAnchorLength, GirderTopBarHookClearance)
               : GetEndValueKey(mode, GirderBottomBarAnchorLength, GirderBottomBarHookClearance);
}

std::optional<GirderOption> GetSideEndKey(GirderEndMode mode)
{
    return GetEndValueKey(mode, GirderSideBarAnchorLength, GirderSideBarHookClearance);
}

TiePlacement GetPlacement(int value)
{
    // One integer holds both the placement and its number: 1 is like the stirrups, 3 is one in
    // three, and 200 is a spacing of 200. The test for 1 must come first, as 1 is also below the
    // smallest spacing. Zero and negative values count as one in n.
    if (value == 1)
        return TiePlacement::LikeStirrups;
    return value < kSmallestTieSpacing ? TiePlacement::OneInN : TiePlacement::OwnSpacing;
}

int ChangePlacement(int value, TiePlacement mode)
{
    // Choosing the mode that is already set keeps the user's number.
    if (GetPlacement(value) == mode)
        return value;
    if (mode == TiePlacement::OwnSpacing)
        return kUsualTieSpacing;
    // One in n starts at 2, because 1 would read back as `LikeStirrups`.
    return mode == TiePlacement::OneInN ? 2 : 1;
}

} // namespace

const OptionTable* StdSettingsDB::FindOptions(MemberKind group) const
{
    // Only these exact kinds have a group. A specific slab kind such as `FlatSlab` gets null, so
    // callers must pass `Slab`.
    switch (group) {
    case MemberKind::Mat:
        return &footingOptions;
    case MemberKind::Slab:
        return &slabOptions;
    case MemberKind::Column:
        return &columnOptions;
    case MemberKind::Wall:
        return &wallOptions;
    case MemberKind::Girder:
        return &girderOptions;
    case MemberKind::Balcony:
        return &balconyOptions;
    case MemberKind::Any:
        return &otherOptions;
    default:
        return nullptr;
    }
}

OptionTable* StdSettingsDB::FindOptions(MemberKind group)
{
    // The object is not const here, so casting away the constness added for the shared look-up is
    // well defined.
    return const_cast<OptionTable*>(std::as_const(*this).FindOptions(group));
}

double StdSettingsDB::GetScaled(MemberKind group, OptionNumber key) const
{
    // The cast comes before the division, which would otherwise drop the fraction: 75 in
    // hundredths has to give 0.75, not 0.
    return static_cast<double>(FindOptions(group)->GetInt(key)) / GetScale(GetOptionCoding(group, key.value));
}

void StdSettingsDB::SetScaled(MemberKind group, OptionNumber key, double ratio)
{
    const OptionCoding coding = GetOptionCoding(group, key.value);
    const double scaled = ratio * GetScale(coding);
    // The coding decides how excess digits go: 0.756 is stored as 75 when truncated and as 76 when
    // rounded.
    FindOptions(group)->SetInt(key, coding == OptionCoding::TruncatedHundredths ? TruncateToInt(scaled)
                                                                                : RoundToInt(scaled));
}

ChairBarMultipliers StdSettingsDB::GetChairBarMultipliers() const
{
    // The tens digit is for the top and the units digit for the bottom, each less 2. A stored 13
    // gives 3 and 5, and a missing option, read as 0, gives 2 and 2.
    const int digits = Get(FootingOption::ChairBarMultipliers);
    return {digits / 10 + kLeastChairMultiplier, digits % 10 + kLeastChairMultiplier};
}

void StdSettingsDB::SetChairBarMultipliers(ChairBarMultipliers multipliers)
{
    // Both multipliers have to lie between 2 and 11. A bottom value beyond that would spill into
    // the digit of the top one.
    Set(FootingOption::ChairBarMultipliers,
        (multipliers.top - kLeastChairMultiplier) * 10 + multipliers.bottom - kLeastChairMultiplier);
}

ChairL3 StdSettingsDB::GetChairL3() const
{
    return {Get(FootingOption::ChairL3Diameter), Get(FootingOption::ChairL3LengthAbove),
            Get(FootingOption::ChairL3LengthBelow)};
}

void StdSettingsDB::SetChairL3(const ChairL3& foot)
{
    Set(FootingOption::ChairL3Diameter, foot.diameter);
    Set(FootingOption::ChairL3LengthAbove, foot.lengthAbove);
    Set(FootingOption::ChairL3LengthBelow, foot.lengthBelow);
}

int StdSettingsDB::GetSlabCutBarProjection(int diameter) const
{
    const int projection = Get(GetProjectionKey(diameter));
    // Only the marker -1 falls back; a stored 0 is a real projection of 0.
    return projection == kSameAsD10 ? Get(SlabCutBarProjection) : projection;
}

void StdSettingsDB::SetSlabCutBarProjection(int diameter, int projection)
{
    Set(GetProjectionKey(diameter), projection);
}

double StdSettingsDB::GetDeckLength(DeckBar bar) const
{
    // Undoes the coding of `SetDeckLength`: 25 is 0.25, and 1025 is (1000 - 1025) / 100 = -0.25.
    // Zero and negative values come back unchanged.
    const double stored = Get(GetDeckKeys(bar).length);
    if (stored > kNegativeFractionBase && stored < kNegativeFractionBase + kHundredths)
        return (kNegativeFractionBase - stored) / kHundredths;
    return stored > 0 ? stored / kHundredths : stored;
}

void StdSettingsDB::SetDeckLength(DeckBar bar, double length)
{
    // This truncated value stands for zero and for lengths of -1 and below. The branches replace
    // it for positive lengths, stored in hundredths, and for fractions between -1 and 0: -0.25
    // becomes 25 + 1000 = 1025.
    int stored = TruncateToInt(length);
    if (length > 0)
        stored = TruncateToInt(length * kHundredths);
    else if (length < 0 && length > -1)
        stored = TruncateToInt(-length * kHundredths) + kNegativeFractionBase;
    Set(GetDeckKeys(bar).length, stored);
}

int StdSettingsDB::GetDeckExtra(DeckBar bar) const
{
    return Get(GetDeckKeys(bar).extra);
}

void StdSettingsDB::SetDeckExtra(DeckBar bar, int extra)
{
    Set(GetDeckKeys(bar).extra, extra);
}

ColumnDowelBars StdSettingsDB::GetColumnDowelBars() const
{
    // The grade is not an option, so it is always SD400 here, and `SetColumnDowelBars` does not
    // store the one it is given.
    return {{kGradeSD400, Get(ColumnDowelBarDiameter)},
            Get(ColumnDowelBarCount),
            Get(ColumnDowelBarLength1),
            Get(ColumnDowelBarLength2)};
}

void StdSettingsDB::SetColumnDowelBars(const ColumnDowelBars& bars)
{
    Set(ColumnDowelBarDiameter, bars.size.diameter);
    Set(ColumnDowelBarCount, bars.count);
    Set(ColumnDowelBarLength1, bars.length1);
    Set(ColumnDowelBarLength2, bars.length2);
}

ColumnFootingHoops StdSettingsDB::GetColumnFootingHoops() const
{
    return {Get(ColumnFootingHoopSpacing), Get(ColumnFootingHoopTopCount)};
}

void StdSettingsDB::SetColumnFootingHoops(ColumnFootingHoops hoops)
{
    Set(ColumnFootingHoopSpacing, hoops.spacing);
    Set(ColumnFootingHoopTopCount, hoops.topCount);
}

int StdSettingsDB::GetFootingHoopCount(int footingHeight) const
{
    const int spacing = Get(ColumnFootingHoopSpacing);
    // The hoops share the height left after the cover and the free 200. A footing of 1000 with a
    // cover of 80 leaves 720. A spacing of 0, also read when the option is missing, is replaced by
    // 300.
    return GetBarCountBetween(footingHeight - covers[Cover::FootingS2] - kFootingHoopFreeHeight,
                              spacing != 0 ? spacing : kUsualFootingHoopSpacing, true, true);
}

int StdSettingsDB::GetWallEndBarMinSize() const
{
    const int diameter = Get(WallEndBarMinSize);
    // Anything below 10, including the 0 of a missing option, means no choice was made. The usual
    // 13 is then matched to a diameter that the current bar table has.
    return diameter >= kSmallestWallEndBar ? diameter : GetBarTable().GetNearestDiameter(kUsualWallEndBar);
}

UcBarSize StdSettingsDB::GetWallEndBarSize(UcBarSize verticalBar) const
{
    return SizeWallReinforcement(verticalBar, Get(WallEndBarSize), GetWallEndBarMinSize());
}

UcBarSize StdSettingsDB::GetWallCrossBarSize(UcBarSize verticalBar) const
{
    // Unlike the end bar, the cross bar uses its minimum as stored. With a minimum of 0, rule 0
    // leaves the vertical bar's size as it is.
    return SizeWallReinforcement(verticalBar, Get(WallCrossBarSize), Get(WallCrossBarMinSize));
}

GirderEndMode StdSettingsDB::GetGirderBarEndMode(bool top) const
{
    return static_cast<GirderEndMode>(Get(top ? GirderTopBarEndMode : GirderBottomBarEndMode));
}

int StdSettingsDB::GetGirderBarEndValue(bool top, GirderEndMode mode) const
{
    const auto key = GetMainEndKey(top, mode);
    return key ? Get(*key) : 0;
}

void StdSettingsDB::SetGirderBarEndValue(bool top, GirderEndMode mode, int value)
{
    // A value given for a hook anchorage is dropped, as that mode has no option to hold it.
    if (const auto key = GetMainEndKey(top, mode))
        Set(*key, value);
}

int StdSettingsDB::GetGirderSideBarEndValue(GirderEndMode mode) const
{
    const auto key = GetSideEndKey(mode);
    return key ? Get(*key) : 0;
}

GirderTies StdSettingsDB::GetGirderCapBars() const
{
    // The same option supplies both the placement and the number, so the number must be read by
    // the placement: 3 goes with one in n, 150 with an own spacing.
    return {GetPlacement(Get(GirderCapBarMode)), Get(GirderCapBarMode), Get(GirderCapBarEnds)};
}

GirderTies StdSettingsDB::GetGirderExtraBars() const
{
    return {GetPlacement(Get(GirderExtraBarMode)), Get(GirderExtraBarMode), Get(GirderExtraBarEnds)};
}

void StdSettingsDB::SetGirderCapBarMode(TiePlacement mode)
{
    Set(GirderCapBarMode, ChangePlacement(Get(GirderCapBarMode), mode));
}

void StdSettingsDB::SetGirderExtraBarMode(TiePlacement mode)
{
    Set(GirderExtraBarMode, ChangePlacement(Get(GirderExtraBarMode), mode));
}

GirderWidthBarCounts StdSettingsDB::GetGirderWidthBarCounts() const
{
    const int end = Get(GirderWidthBarEndCount);
    const int middle = Get(GirderWidthBarMiddleCount);
    // One negative count is enough to switch off `byCount`. Stored values of -2 and -4 give false,
    // 2 and 4.
    return {end >= 0 && middle >= 0, std::abs(end), std::abs(middle)};
}

void StdSettingsDB::SetGirderWidthBarCounts(const GirderWidthBarCounts& counts)
{
    // A count of 0 could not carry the sign that tells the mode.
    const auto store = [&](GirderOption key, int count, int usual) {
        // With `byCount` off, an end count of 0 and a middle count of 3 are stored as -2 and -3.
        const int size = count != 0 ? std::abs(count) : usual;
        Set(key, counts.byCount ? size : -size);
    };
    store(GirderWidthBarEndCount, counts.end, kUsualWidthBarsAtEnd);
    store(GirderWidthBarMiddleCount, counts.middle, kUsualWidthBarsInMiddle);
}

BalconyPartLetters StdSettingsDB::GetBalconyPartLetters(BalconyPartLetters letters) const
{
    // The option is an index from 0 to 2. `QStringList::value` returns its second argument for an
    // index outside the list, where `at` would not allow one.
    return {QStringList{u"보"_s, u"B"_s, u"G"_s}.value(Get(BalconyOption::BalconyBeamLetter), letters.beam),
            QStringList{u"역보"_s, u"U"_s, u"W"_s}.value(Get(BalconyOption::BalconyUpturnLetter),
                                                         letters.upturn)};
}

bool StdSettingsDB::UsesSystemTagSettings() const
{
    // Only the exact value 100 selects the building's own tags, so a missing option, read as 0,
    // follows the system.
    return Get(SystemTagSettings) != kOwnTagSettings;
}

void StdSettingsDB::SetUsesSystemTagSettings(bool system)
{
    Set(SystemTagSettings, system ? 0 : kOwnTagSettings);
}

int StdSettingsDB::GetBarCountMinSpacing(int systemValue) const
{
    const int value = Get(BarCountMinSpacing);
    return value == kFollowsSystem ? systemValue : value;
}

void StdSettingsDB::SetBarCountMinSpacing(int value, int systemValue)
{
    // A value equal to the system's is stored as the marker, not as a number. If both are 100 and
    // the system later changes to 150, `GetBarCountMinSpacing` gives 150.
    Set(BarCountMinSpacing, value == systemValue ? kFollowsSystem : value);
}

double StdSettingsDB::GetTagTextSize(double systemSize) const
{
    // A stored size of 0 means that none was chosen.
    return IsOn(TagTextSize) ? GetRatio(TagTextSize) : systemSize;
}

double StdSettingsDB::GetTagTextWidthRatio(bool inShape) const
{
    // There is no fallback as for the text size: a missing option gives a ratio of 0.
    return GetRatio(inShape ? TagShapeTextWidthRatio : TagTextWidthRatio);
}

// `GetOrderFit` pairs this with `GetShortRunStep`, so a change here reaches its callers too.
int StdSettingsDB::GetShortRunStartLength() const
{
    return Get(OrderFitStartLength);
}

int StdSettingsDB::GetShortRunStep() const
{
    return Get(OrderFitStep);
}

bool StdSettingsDB::IsSplitEqually() const
{
    return Get(EqualizeSeparatedBars) != 0;
}

} // namespace kestrane

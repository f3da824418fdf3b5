// The stair's settings as the option pages show and edit them, by code.

#include "base/number_format.h"
#include "base/number_parse.h"
#include "members/stair/rb_stair.h"

#include <algorithm>

namespace kestrane {

using namespace Qt::StringLiterals;

namespace {

// The same constant serves `GetSettingText` for display and `SetSettingText` for recognising its
// own text when it comes back, so the two must not drift apart.
const QString kAutoText = u"Auto"_s;
const QString kVariesText = u"VAR"_s;

/// A setting kept for each wall: its first code covers walls 0 to 3 together, the next six one wall each.
struct WallSetting {
    int firstCode;
    // A pointer to member, so one table entry serves both reading and writing on whichever stair
    // is at hand.
    std::array<int, RbStair::kWallCount> RbStair::*field;
    /// Whether 0 reads "Auto".
    bool zeroIsAuto;
};

// Each entry takes up `kWallCount` + 1 consecutive codes from its first code. The ranges must not
// overlap, as the first entry that matches wins.
constexpr std::array kWallSettings = {
    WallSetting{stair_setting::kWallThickness, &RbStair::wallThickness, true},
    WallSetting{stair_setting::kWallEndClearance, &RbStair::wallEndClearance, false},
    WallSetting{stair_setting::kWallEndAnchor, &RbStair::wallEndAnchor, false},
};

struct ScalarSetting {
    int code;
    int RbStair::*field;
};

// A setting added here can be shown and edited at once, but its bars follow a change only if
// `AdjustBarsTo` has a case for its code.
constexpr std::array kScalarSettings = {
    ScalarSetting{stair_setting::kBottomClearance, &RbStair::bottomClearance},
    ScalarSetting{stair_setting::kLapLength1, &RbStair::lapLength1},
    ScalarSetting{stair_setting::kLapLength2, &RbStair::lapLength2},
    ScalarSetting{stair_setting::kLapLength3, &RbStair::lapLength3},
    ScalarSetting{stair_setting::kStepLegLength1, &RbStair::stepLegLength1},
    ScalarSetting{stair_setting::kStepLegLength2, &RbStair::stepLegLength2},
    ScalarSetting{stair_setting::kStairCover, &RbStair::stairCover},
};

/// The diameters of the two tables run up to this code's distance from their base.
constexpr int kTableCodes = 100;

QString ValueText(int value, bool zeroIsAuto)
{
    return zeroIsAuto && value == 0 ? kAutoText : FormatInt(value);
}

// Turns a code into a table entry and a wall. The first code itself gives wall -1, meaning the
// walls set together; first code + 1 gives wall 0, and first code + 3 gives wall 2. `wall` is left
// as it was when nothing matches.
const WallSetting* FindWallSetting(int code, int& wall)
{
    for (const WallSetting& setting : kWallSettings) {
        const int offset = code - setting.firstCode;
        // The upper bound is inclusive because the code for the walls together comes before the
        // single walls.
        if (offset >= 0 && offset <= RbStair::kWallCount) {
            wall = offset - 1;
            return &setting;
        }
    }
    return nullptr;
}

const ScalarSetting* FindScalarSetting(int code)
{
    const auto found = std::ranges::find(kScalarSettings, code, &ScalarSetting::code);
    return found == kScalarSettings.end() ? nullptr : &*found;
}

bool IsTableCode(int code, int base)
{
    return code >= base && code < base + kTableCodes;
}

} // namespace

// The calls take no value, so the new one must already be in its field when this runs.
void RbStair::AdjustBarsTo(int code)
{
    switch (code) {
    case stair_setting::kBottomClearance:
    case stair_setting::kLapLength1:
        ApplyFlightLap();
        break;
    case stair_setting::kLapLength2:
        ApplyLapLength2();
        break;
    case stair_setting::kLapLength3:
        ApplyLapLength3();
        break;
    case stair_setting::kStepLegLength1:
    case stair_setting::kStepLegLength2:
        ApplyStepLegs();
        break;
    case stair_setting::kStairCover:
        // The cover places the cuts and every bar: the bars are made again, keeping what the user set.
        GenerateBars();
        break;
    default:
        break;
    }
}

QString RbStair::GetSettingText(int code) const
{
    int wall = 0;
    if (const WallSetting* setting = FindWallSetting(code, wall)) {
        const auto& values = this->*setting->field;
        if (wall >= 0)
            return ValueText(values[wall], setting->zeroIsAuto);
        // Only the walls set together are compared. If no two neighbours differ, they are all
        // equal: 200, 200, 250, 200 stops at the second pair and reads "VAR".
        const auto together = std::span(values).first(stair_setting::kWallsTogether);
        if (std::ranges::adjacent_find(together, std::ranges::not_equal_to()) != together.end())
            return kVariesText;
        return ValueText(values[0], setting->zeroIsAuto);
    }
    if (const ScalarSetting* setting = FindScalarSetting(code))
        return FormatInt(this->*setting->field);
    if (IsTableCode(code, stair_setting::kHookLength))
        return FormatInt(GetHookLength(code - stair_setting::kHookLength));
    if (IsTableCode(code, stair_setting::kNeckAnchorLength))
        return FormatInt(GetNeckAnchorLength(code - stair_setting::kNeckAnchorLength));
    return {};
}

void RbStair::SetSettingText(int code, const QString& text)
{
    const int value = ParseInt(text);
    int wall = 0;
    if (const WallSetting* setting = FindWallSetting(code, wall)) {
        auto& values = this->*setting->field;
        // A single wall takes the value as it is. For the walls together, an unchanged "VAR" is
        // ignored, since filling would replace their differing values with one number.
        if (wall >= 0)
            values[wall] = value;
        else if (text != kVariesText)
            std::fill_n(values.begin(), stair_setting::kWallsTogether, value);
        return;
    }
    if (const ScalarSetting* setting = FindScalarSetting(code)) {
        // Stored first, because `AdjustBarsTo` works from the stair's fields.
        this->*setting->field = value;
        AdjustBarsTo(code);
        return;
    }
    // The distance from the base is the diameter: base + 16 sets the length for diameter 16. A
    // code that belongs to no setting changes nothing.
    if (IsTableCode(code, stair_setting::kHookLength))
        SetHookLength(code - stair_setting::kHookLength, value);
    else if (IsTableCode(code, stair_setting::kNeckAnchorLength))
        SetNeckAnchorLength(code - stair_setting::kNeckAnchorLength, value);
}

} // namespace kestrane

// The ramp's settings as the option pages show and edit them, by item number.

#include "base/names.h"
#include "base/number_format.h"
#include "base/number_parse.h"
#include "members/ramp/rb_ramp.h"

#include <algorithm>

namespace kestrane {

using namespace Qt::StringLiterals;

namespace {

const QString kAutoText = u"Auto"_s;
// Stands for two sides that differ. It is a display text only: SetSettingText stores nothing when
// it comes back.
const QString kVariesText = u"VAR"_s;

/// How a value reads and is typed.
enum class ValueForm { Number, AutoNumber, Length };

/// A setting kept for each side: its first item covers both, the next two one side each.
struct SideSetting {
    // Three item numbers in a row belong to one setting: firstItem for both sides, firstItem + 1
    // for side 0 and firstItem + 2 for side 1.
    int firstItem;
    std::array<int, RbRamp::kSides> RbRamp::*field;
    ValueForm form;
};

// FindSideSetting takes the first entry whose three items include the number, so these ranges must
// not overlap.
constexpr std::array kSideSettings = {
    SideSetting{ramp_setting::kWallThickness, &RbRamp::wallThickness, ValueForm::AutoNumber},
    SideSetting{ramp_setting::kWallEndClearance, &RbRamp::wallEndClearance, ValueForm::Number},
    SideSetting{ramp_setting::kWallEndAnchor, &RbRamp::wallEndAnchor, ValueForm::Number},
    SideSetting{ramp_setting::kProjectLength, &RbRamp::projectLength, ValueForm::Length},
};

struct ScalarSetting {
    int item;
    int RbRamp::*field;
    ValueForm form;
};

constexpr std::array kScalarSettings = {
    ScalarSetting{ramp_setting::kRampCover, &RbRamp::rampCover, ValueForm::Number},
    ScalarSetting{ramp_setting::kShortLapLength, &RbRamp::shortLapLength, ValueForm::Length},
    ScalarSetting{ramp_setting::kShortBarLength, &RbRamp::shortBarLength, ValueForm::Number},
    ScalarSetting{ramp_setting::kGroupCount, &RbRamp::groupCount, ValueForm::Number},
    ScalarSetting{ramp_setting::kArcAsStraight, &RbRamp::arcAsStraight, ValueForm::Number},
    ScalarSetting{ramp_setting::kLongOrderLength, &RbRamp::longOrderLength, ValueForm::AutoNumber},
    ScalarSetting{ramp_setting::kShortAdjustLength, &RbRamp::shortAdjustLength, ValueForm::AutoNumber},
};

/// The diameters of the two tables run up to this item's distance from their base.
constexpr int kTableItems = 100;

// Only an AutoNumber reads 0 as "Auto"; a plain Number shows the 0 itself.
QString ValueText(int value, ValueForm form)
{
    switch (form) {
    case ValueForm::AutoNumber:
        return value == 0 ? kAutoText : FormatInt(value);
    case ValueForm::Length:
        return FormatLapLength(value);
    case ValueForm::Number:
        break;
    }
    return FormatInt(value);
}

// AutoNumber has no branch of its own: "Auto" goes to ParseInt like any digits, and has to come
// back as 0 to be stored as automatic.
int ParseValue(const QString& text, ValueForm form)
{
    return form == ValueForm::Length ? ParseLapLength(text) : ParseInt(text);
}

// Sets side to -1 for the item of both sides, else to the index into the field's array: offsets 0,
// 1 and 2 give -1, 0 and 1. Without a match side is left as it was.
const SideSetting* FindSideSetting(int item, int& side)
{
    for (const SideSetting& setting : kSideSettings) {
        const int offset = item - setting.firstItem;
        if (offset >= 0 && offset <= RbRamp::kSides) {
            side = offset - 1;
            return &setting;
        }
    }
    return nullptr;
}

const ScalarSetting* FindScalarSetting(int item)
{
    const auto found = std::ranges::find(kScalarSettings, item, &ScalarSetting::item);
    return found == kScalarSettings.end() ? nullptr : &*found;
}

// The distance from the base is the diameter itself, so base + 13 is the entry for 13. The last
// item is base + 99.
bool IsTableItem(int item, int base)
{
    return item >= base && item < base + kTableItems;
}

} // namespace

// Looks among the side settings first, then the scalars, then the two tables. A number that none
// of them knows gives an empty text.
QString RbRamp::GetSettingText(int item) const
{
    int side = 0;
    if (const SideSetting* setting = FindSideSetting(item, side)) {
        const auto& values = this->*setting->field;
        if (side < 0 && values[0] != values[1])
            return kVariesText;
        // Once the sides are known to be equal, side 0 can speak for both, which is why -1 is
        // raised to 0.
        return ValueText(values[std::max(side, 0)], setting->form);
    }
    if (const ScalarSetting* setting = FindScalarSetting(item))
        return ValueText(this->*setting->field, setting->form);
    if (IsTableItem(item, ramp_setting::kHookLength))
        return FormatInt(GetHookLength(item - ramp_setting::kHookLength));
    if (IsTableItem(item, ramp_setting::kNeckAnchorLength))
        return FormatInt(GetNeckAnchorLength(item - ramp_setting::kNeckAnchorLength));
    return {};
}

// Finds the item in the same order as GetSettingText. Unknown items change nothing.
void RbRamp::SetSettingText(int item, const QString& text)
{
    int side = 0;
    if (const SideSetting* setting = FindSideSetting(item, side)) {
        auto& values = this->*setting->field;
        // One side's item changes that side alone, while the shared item fills both. Sides of 200
        // and 250 read "VAR"; storing that text back keeps them, storing 300 makes both 300.
        if (side >= 0)
            values[side] = ParseValue(text, setting->form);
        else if (text != kVariesText)
            values.fill(ParseValue(text, setting->form));
        return;
    }
    if (const ScalarSetting* setting = FindScalarSetting(item)) {
        // Except for the group count, the groups stay as they were laid; a caller that changes
        // another setting calls Regenerate itself, as the direction page does.
        this->*setting->field = ParseValue(text, setting->form);
        // The only setting that changes how the groups fall.
        if (item == ramp_setting::kGroupCount)
            Regenerate();
        return;
    }
    if (IsTableItem(item, ramp_setting::kHookLength))
        SetHookLength(item - ramp_setting::kHookLength, ParseInt(text));
    else if (IsTableItem(item, ramp_setting::kNeckAnchorLength))
        SetNeckAnchorLength(item - ramp_setting::kNeckAnchorLength, ParseInt(text));
}

} // namespace kestrane

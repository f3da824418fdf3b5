// The numbered fields of a column rebar object as the column pages read and write them.

#include "members/column/rb_column.h"

#include "base/floor_code.h"
#include "base/fraction_text.h"
#include "base/mixed_value.h"
#include "base/number_format.h"
#include "base/number_parse.h"
#include "rebar/steel_grade.h"
#include "schedule/column_type.h"

namespace kestrane {

namespace {

// Both shown and compared: GetPropertyText gives this text for an automatic field, and
// SetPropertyText switches the field back to automatic only when it receives exactly the same
// text.
const QString kAutoText = QStringLiteral("<Auto>");

QString YesNo(int value)
{
    return value ? QStringLiteral("Yes") : QStringLiteral("No");
}

/// The floor kinds offered on the foundation floor, and on the others, by entry.
constexpr int kFoundationKinds[] = {3, 5, 4};
// The position in the array is the entry and the value is the floor kind, so entry 1 means kind 5
// on the foundation floor but kind 1 on the others. Reordering either array changes what
// SetFloorKindEntry stores for the same entry.
constexpr int kStoreyKinds[] = {0, 1, 3, 5, 4};

// Pairs a number with the flag that says whether it is automatic, as pointers to members, so that
// reading and writing share one lookup and cannot disagree on which flag belongs to which value.
struct AutoField {
    int RbColumn::*value;
    int RbColumn::*autoFlag;
};

// Empty for a property that has no automatic state; the callers then go on to the plain numbers,
// the flags and finally their own switch.
std::optional<AutoField> GetAutoField(ColumnProperty property)
{
    switch (property) {
    case ColumnProperty::StoreyHeight:
        return AutoField{&RbColumn::storeyHeight, &RbColumn::autoStoreyHeight};
    case ColumnProperty::SlabThickness:
        return AutoField{&RbColumn::slabThickness, &RbColumn::autoSlabThickness};
    case ColumnProperty::BeamDepth:
        return AutoField{&RbColumn::beamDepth, &RbColumn::autoBeamDepth};
    case ColumnProperty::FootingDepth:
        return AutoField{&RbColumn::footingDepth, &RbColumn::autoFootingDepth};
    default:
        return {};
    }
}

/// The fields shown as plain numbers.
int RbColumn::*GetNumberField(ColumnProperty property)
{
    // A property listed here is both shown and parsed as a whole number with no further code. One
    // that needs its own conversion must stay out, since the callers ask this lookup before they
    // reach their switch.
    switch (property) {
    case ColumnProperty::LowerSpliceHeight:
        return &RbColumn::lowerSpliceHeight;
    case ColumnProperty::UpperSpliceLength:
        return &RbColumn::upperSpliceLength;
    case ColumnProperty::TopClearance:
        return &RbColumn::topClearance;
    case ColumnProperty::BottomCover:
        return &RbColumn::bottomCover;
    case ColumnProperty::MainHookLength:
        return &RbColumn::mainHookLength;
    case ColumnProperty::DowelHookLength:
        return &RbColumn::dowelHookLength;
    case ColumnProperty::DowelDevLength1:
        return &RbColumn::dowelDevLength1;
    case ColumnProperty::DowelDevLength2:
        return &RbColumn::dowelDevLength2;
    case ColumnProperty::SideLapLength:
        return &RbColumn::sideLapLength;
    case ColumnProperty::HoopTopClearance:
        return &RbColumn::hoopTopClearance;
    case ColumnProperty::CrossingHoopCount:
        return &RbColumn::crossingHoopCount;
    case ColumnProperty::TopTieMethod:
        return &RbColumn::topTieMethod;
    case ColumnProperty::EndTieLength:
        return &RbColumn::endTieLength;
    case ColumnProperty::FootingHoopCount:
        return &RbColumn::footingHoopCount;
    case ColumnProperty::SupportBarCount:
        return &RbColumn::supportBarCount;
    case ColumnProperty::SupportBarLength1:
        return &RbColumn::supportBarLength1;
    case ColumnProperty::SupportBarLength2:
        return &RbColumn::supportBarLength2;
    case ColumnProperty::SupportHoopCount:
        return &RbColumn::supportHoopCount;
    default:
        return nullptr;
    }
}

// The fields shown as Yes or No. They are written differently from how they are read:
// SetPropertyText parses a number for them, not the words.
int RbColumn::*GetFlagField(ColumnProperty property)
{
    switch (property) {
    case ColumnProperty::Seismic:
        return &RbColumn::seismic;
    case ColumnProperty::ExteriorColumn:
        return &RbColumn::exteriorColumn;
    case ColumnProperty::EndBend:
        return &RbColumn::endBend;
    default:
        return nullptr;
    }
}

// Property numbers run from 0 through SupportHoopCount, with gaps at 13 and 23. Both entry points
// ask this before they cast a number to ColumnProperty, so a new last property must also move the
// upper bound here.
bool IsProperty(int number)
{
    return number >= 0 && number <= static_cast<int>(ColumnProperty::SupportHoopCount) && number != 13 &&
           number != 23;
}

// A mixed value gives an empty text, so the marker number itself never reaches the page.
QString NumberText(int value)
{
    return value == kMixedValue ? QString() : FormatDouble(value);
}

} // namespace

// Gives an empty text without a column type, for a number that is no property, and for most fields
// that hold a mixed value. The lookups are tried in turn, automatic fields first, and the switch
// handles what needs its own wording.
QString RbColumn::GetPropertyText(int number) const
{
    if (!ownType || !IsProperty(number))
        return {};
    const auto property = static_cast<ColumnProperty>(number);
    // While the flag is set the stored number is hidden behind the automatic text, even though the
    // field still holds one.
    if (const std::optional<AutoField> field = GetAutoField(property))
        return this->*field->autoFlag ? kAutoText : NumberText(this->*field->value);
    if (int RbColumn::*field = GetNumberField(property))
        return NumberText(this->*field);
    // The mixed value has to be caught before YesNo, which knows only zero and non-zero and would
    // show it as a definite answer.
    if (int RbColumn::*field = GetFlagField(property))
        return this->*field == kMixedValue ? QString() : YesNo(this->*field);
    switch (property) {
    case ColumnProperty::FloorKind:
        return GetFloorKind() == kMixedValue ? QString() : GetColumnFloorKindName(GetFloorKind());
    case ColumnProperty::SpliceCode:
        // Only the digit of the code is shown; SetPropertyText builds the full code again from
        // that digit and the floor kind.
        return spliceCode == kMixedValue ? QString() : QString::number(SpliceCode::GetDigit(spliceCode));
    case ColumnProperty::SideSpliceCode:
        return sideSpliceCode == kMixedValue ? QString()
                                             : QString::number(SpliceCode::GetDigit(sideSpliceCode));
    case ColumnProperty::EndZone:
        return endZone == kMixedValue ? QString() : FormatFraction(endZone);
    case ColumnProperty::CrossingHoopType:
        return crossingHoopType == kMixedValue ? QString() : GetCrossingHoopTypeName(crossingHoopType);
    case ColumnProperty::SupportBarGrade:
        return supportBar.grade == kMixedValue ? QString() : FormatSteelGrade(supportBar.grade);
    case ColumnProperty::SupportBarDiameter:
        return NumberText(supportBar.diameter);
    default:
        return {};
    }
}

// Turns an entry of the floor kind list into the kind itself. Entry 3 gives kind 5 on an ordinary
// floor, but is refused on the foundation floor, which has only entries 0 to 2; a refusal leaves
// the kind as it was.
bool RbColumn::SetFloorKindEntry(int entry)
{
    const bool foundation = GetOwnFloor() == kFoundationFloor;
    // The two arrays differ in length and so in type; converting one to a span gives the
    // conditional a common type.
    const std::span<const int> kinds = foundation ? std::span<const int>(kFoundationKinds) : kStoreyKinds;
    if (entry < 0 || entry >= static_cast<int>(kinds.size()))
        return false;
    SetFloorKind(kinds[static_cast<std::size_t>(entry)]);
    return true;
}

// Returns false only when there is no column type or the number is no property. Text that a field
// does not accept, such as a floor kind entry out of range, can leave the value unchanged and
// still return true.
bool RbColumn::SetPropertyText(int number, const QString& text)
{
    if (!ownType || !IsProperty(number))
        return false;
    // The whole object is copied before anything is written, because ApplyOwnSideEffects finds out
    // what changed by comparing against it.
    const RbColumn before = *this;
    const auto property = static_cast<ColumnProperty>(number);
    if (const std::optional<AutoField> field = GetAutoField(property)) {
        if (text == kAutoText) {
            // Only the flag changes; the number stays until something else writes it. A typed
            // number does the opposite: it is stored and the flag is cleared, so that it is shown
            // from then on.
            this->*field->autoFlag = 1;
        } else {
            this->*field->value = ParseInt(text);
            this->*field->autoFlag = 0;
        }
    } else if (int RbColumn::*numberField = GetNumberField(property)) {
        this->*numberField = ParseInt(text);
    } else if (int RbColumn::*flag = GetFlagField(property)) {
        this->*flag = ParseInt(text);
    } else {
        switch (property) {
        case ColumnProperty::FloorKind:
            SetFloorKindEntry(ParseInt(text));
            break;
        case ColumnProperty::SpliceCode: {
            int code = SpliceCode::FromDigit(ParseInt(text), GetFloorKind());
            // The digit alone cannot say that the bars change size at the splice, so this is
            // worked out from the main bars of this storey and the one below and added to the
            // code.
            if (GetMainBarSize(ColumnStorey::Own).diameter != GetMainBarSize(ColumnStorey::Below).diameter)
                code = SpliceCode::WithMixedDiameters(code);
            spliceCode = code;
            break;
        }
        case ColumnProperty::SideSpliceCode:
            sideSpliceCode = SpliceCode::FromDigit(ParseInt(text), GetFloorKind());
            break;
        case ColumnProperty::EndZone:
            endZone = text.contains(u'/') ? ParseFraction(text) : text.toDouble();
            break;
        case ColumnProperty::CrossingHoopType:
            // The names are searched from 0 through Full, so Full must stay the last type. A text
            // that matches no name leaves the type alone.
            for (int type = 0; type <= static_cast<int>(CrossingHoopType::Full); ++type) {
                if (text == GetCrossingHoopTypeName(type))
                    crossingHoopType = type;
            }
            break;
        case ColumnProperty::SupportBarGrade:
            supportBar.grade = ParseSteelGrade(text);
            break;
        case ColumnProperty::SupportBarDiameter:
            supportBar.diameter = ParseInt(text);
            break;
        default:
            break;
        }
    }
    // Runs after every accepted write, once the new value is in place, since the updates read the
    // fields of this object.
    ApplyOwnSideEffects(number, before);
    return true;
}

// Brings dependent fields in line after a write. Some steps compare with the earlier copy and so
// skip an unchanged value; those in the switch go by the property number and run even when the
// same value was entered again.
void RbColumn::ApplyOwnSideEffects(int number, const RbColumn& before)
{
    // Checked whichever property was written: a round column with main links does not keep the
    // U-bar type and goes over to the hoop.
    if (ownType->IsRound() && !mainLinks.IsEmpty() &&
        crossingHoopType == static_cast<int>(CrossingHoopType::UBar))
        crossingHoopType = static_cast<int>(CrossingHoopType::Hoop);
    // A change of the seismic flag already renews the hoop counts, so the other two causes need
    // testing only when it did not change.
    if (seismic != before.seismic) {
        UpdateEndZone();
        UpdateHoopCounts();
    } else if (exteriorColumn != before.exteriorColumn || footingDepth != before.footingDepth) {
        UpdateHoopCounts();
    }
    switch (static_cast<ColumnProperty>(number)) {
    case ColumnProperty::SpliceCode:
        // The heights are renewed before the main splices are placed again. A lapped main splice
        // also makes the side splice lapped, and then the side bars have to be placed anew as
        // well.
        UpdateSpliceHeights();
        PlaceMainSplices(-1, false);
        if (spliceCode == SpliceCode::kLapped) {
            sideSpliceCode = SpliceCode::kLapped;
            PlaceSideSplices(-1);
        }
        break;
    case ColumnProperty::LowerSpliceHeight:
    case ColumnProperty::UpperSpliceLength:
    case ColumnProperty::TopClearance:
    case ColumnProperty::BottomCover:
    case ColumnProperty::MainHookLength:
    case ColumnProperty::DowelHookLength:
    // The dowel lengths go into the links too, or the tags would show the old ones.
    case ColumnProperty::DowelDevLength1:
    case ColumnProperty::DowelDevLength2:
    case ColumnProperty::TopTieMethod:
        PlaceMainSplices(-1, false);
        break;
    case ColumnProperty::SideSpliceCode:
    case ColumnProperty::SideLapLength:
        PlaceSideSplices(-1);
        break;
    default:
        break;
    }
}

} // namespace kestrane

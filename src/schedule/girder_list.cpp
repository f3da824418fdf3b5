/*
 * Applies the operations of a girder type to each type of the schedule, and brings the stirrup
 * items in line with the settings. The refresh either rebuilds the types without user lengths, or
 * compares each type with a rebuilt copy and only marks its lengths as derived or as the user's.
 */
#include "schedule/girder_list.h"

namespace kestrane {
namespace {

/// Marks as the user's the items that a rebuild would change. True when there is none.
bool ClassifyLengths(const StdSettingsDB& settings, MbGirderType& type)
{
    // The rebuild happens in a copy, so the type keeps its shapes and lengths and only their signs
    // change.
    MbGirderType rebuilt = type;
    const bool sameCount = rebuilt.UpdateStirrupItems(settings, true, true) == type.bars.GetCount();
    bool allStandard = sameCount;
    for (int i = 0; i < type.bars.GetCount(); ++i) {
        SectionBarItem& item = type.bars[i];
        // Items are paired by index. With different counts the pairs mean nothing and the index
        // could pass the end of the copy, so all items become the user's.
        const bool standard =
            sameCount && item.shapeCode == rebuilt.bars[i].shapeCode && item.SameLengthsAs(rebuilt.bars[i]);
        item.SetSegmentSigns(standard ? LengthOrigin::Derived : LengthOrigin::User);
        allStandard &= standard;
    }
    return allStandard;
}

} // namespace

void MbGirderList::SetSteelGrades(int grade, GirderBars which)
{
    for (MbGirderType& type : *this)
        type.SetSteelGrades(grade, which);
}

void MbGirderList::ResetSteelGrades(const StdSettingsDB& settings, GirderBars which)
{
    for (MbGirderType& type : *this)
        type.ResetSteelGrades(settings, which);
}

int MbGirderList::SwapEnds()
{
    int changed = 0;
    for (MbGirderType& type : *this)
        changed += type.SwapEnds();
    return changed;
}

void MbGirderList::UpdateStirrupItems(const StdSettingsDB& settings, bool force, bool keepUser)
{
    for (MbGirderType& type : *this)
        type.UpdateStirrupItems(settings, force, keepUser);
}

void MbGirderList::SetWidthBars(const StdSettingsDB& settings, WidthBarForm form, int diameter, int leastBars)
{
    for (MbGirderType& type : *this)
        type.SetWidthBars(settings, form, diameter, leastBars);
}

int MbGirderList::RefreshStirrupItems(const StdSettingsDB& settings, bool compare)
{
    int counted = 0;
    for (MbGirderType& type : *this) {
        // A type needs outermost bars at both top and bottom of its first section; others are
        // neither changed nor counted.
        if (type.GetBarCount(0, kTopRow1) == 0 || type.GetBarCount(0, kBottomRow1) == 0)
            continue;
        if (compare) {
            counted += ClassifyLengths(settings, type);
        } else if (type.bars.IsUnset()) {
            type.UpdateStirrupItems(settings, true, true);
            ++counted;
        }
    }
    return counted;
}

} // namespace kestrane

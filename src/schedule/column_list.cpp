/*
 * Applies the operations of a single column type to the whole schedule, each type on its own and
 * in list order. Only RefreshAll holds logic of its own, deciding for each type whether its items
 * are rebuilt or its old lengths kept.
 */
#include "schedule/column_list.h"

#include "schedule/column_ties.h"

namespace kestrane {

void MbColumnList::SetGradesAll(int grade, ColumnBarGroup which)
{
    for (MbColumnType& type : *this)
        type.SetGrades(grade, which);
}

void MbColumnList::ResetGradesAll(const StdSettingsDB& settings, ColumnBarGroup which)
{
    for (MbColumnType& type : *this)
        type.ResetGrades(settings, which);
}

void MbColumnList::BuildAll(const StdSettingsDB& settings, bool force)
{
    for (MbColumnType& type : *this)
        BuildBarItems(type, settings, force);
}

void MbColumnList::SplitMainHoopsAll(const StdSettingsDB& settings, bool split)
{
    for (MbColumnType& type : *this)
        SplitMainHoop(type, settings, split && type.hoopEndSpacing > 0);
}

int MbColumnList::RefreshAll(const StdSettingsDB& settings, bool upgrade)
{
    int counted = 0;
    for (MbColumnType& type : *this) {
        // A type without main bars is neither rebuilt nor counted.
        if (type.GetTotalBarCount(false, kAllColumnRows) <= 0)
            continue;
        if (!upgrade) {
            if (!type.barItems.IsUnset())
                continue;
            BuildBarItems(type, settings, false);
            type.barItems.SetSegmentSigns(LengthOrigin::Derived);
            ++counted;
            continue;
        }
        // Copied before the forced rebuild, which would otherwise leave no old lengths to put
        // back.
        const SectionBarList kept = type.barItems;
        BuildBarItems(type, settings, true);
        if (type.barItems.GetCount() != kept.GetCount()) {
            // The old items no longer pair up by index, say 7 against 9, so they return as a
            // whole. Assigning `kept` would also bring back the old positions, so the new ones are
            // saved first.
            const UcArrayTemplate<PointList> positions = type.barItems.positions;
            type.barItems = kept;
            type.barItems.positions = positions;
            type.barItems.SetSegmentSigns(LengthOrigin::User);
            continue;
        }
        // With equal counts, item i takes over the values and points of old item i, and the rest
        // comes from the rebuild.
        for (int i = 0; i < kept.GetCount(); ++i) {
            for (const auto values : UcBarGeo::kValueArrays)
                type.barItems[i].*values = kept[i].*values;
            type.barItems[i].points = kept[i].points;
        }
        ++counted;
    }
    return counted;
}

} // namespace kestrane

/// The girder schedule of a building, or its lintel schedule.
#pragma once

#include "schedule/girder_type.h"
#include "schedule/type_list.h"

namespace kestrane {

class MbGirderList : public MbTypeList<MbGirderType> {
public:
    // As the operations of the types, on each.
    void SetSteelGrades(int grade, GirderBars which);
    void ResetSteelGrades(const StdSettingsDB& settings, GirderBars which);
    /// Answers how many types changed.
    int SwapEnds();
    void UpdateStirrupItems(const StdSettingsDB& settings, bool force, bool keepUser);
    void SetWidthBars(const StdSettingsDB& settings, WidthBarForm form, int diameter, int leastBars = 1);

    /// Rebuilds the types in which the user fixed no length, and answers their number. With `compare`
    /// all lengths are kept instead: those that the settings would not give become the user's, and the
    /// answer is the number of types that have none such.
    int RefreshStirrupItems(const StdSettingsDB& settings, bool compare);
};

} // namespace kestrane

/// The column schedule of a building.
#pragma once

#include "schedule/column_type.h"
#include "schedule/type_list.h"

namespace kestrane {

class MbColumnList : public MbTypeList<MbColumnType> {
public:
    // As the operations of the types, on each.
    void SetGradesAll(int grade, ColumnBarGroup which);
    void ResetGradesAll(const StdSettingsDB& settings, ColumnBarGroup which);
    void BuildAll(const StdSettingsDB& settings, bool force);
    /// Only types with an end spacing are split; all others are merged.
    void SplitMainHoopsAll(const StdSettingsDB& settings, bool split);

    /// Rebuilds the types in which the user fixed no length, and answers their number. With `upgrade` all
    /// lengths are kept instead: those that the settings would not give become the user's, and the answer
    /// is the number of types whose items could be matched.
    int RefreshAll(const StdSettingsDB& settings, bool upgrade);
};

} // namespace kestrane

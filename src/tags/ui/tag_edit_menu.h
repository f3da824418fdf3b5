/// "잡태그 수정": a menu of seven choices decides what is done with the tags the user selects; the first
/// two hand them to the tag dialog, the others finish at once.
#pragma once

#include "records/ent_ptr_array.h"

namespace kestrane {

class CSetRebarTagDlg;

enum class TagEditChoice : int {
    WithoutTagGroups = 1,
    WithTagGroups = 2,
    ToMultiTags = 3,
    MatchShape = 4,
    ChangeLengths = 5,
    ChangeScale = 6,
    RemoveDuplicates = 7,
};

/// The number of tags left in `ents` for the dialog; 0 when the choice finished the work or the user
/// cancelled.
int RunTagEditMenu(CSetRebarTagDlg& dialog, UcEntPtrArray& ents, int choice);
/// The edit path of the tag dialog: `choice` is negative as the callers hand it. False when nothing opened.
bool OpenTagDialogForEdit(CSetRebarTagDlg& dialog, UcEntPtrArray& selection, int choice);

} // namespace kestrane

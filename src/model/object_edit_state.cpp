/*
 * Keeps one edit record for the whole process: a change sets its flag, and applying clears it even
 * when no rebar objects are published.
 */
#include "model/object_edit_state.h"

namespace kestrane {

ObjectManagerEditState& GetEditState()
{
    static ObjectManagerEditState state;
    return state;
}

void NotifyOptionChanged()
{
    GetEditState().modified = true;
}

void ApplyToEditedRbObjects(const RbObject& buffer)
{
    ObjectManagerEditState& state = GetEditState();
    if (state.editedRbObjects)
        ApplyRbObjectEdit(buffer, *state.editedRbObjects);
    state.modified = false;
}

} // namespace kestrane

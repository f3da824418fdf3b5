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

} // namespace kestrane

#include "dialogs/object-manager/live_rebar_page.h"

#include "model/object_edit_state.h"

namespace kestrane {

bool LiveRebarPage::IsLive()
{
    return GetEditState().mode == EditContext::Creating;
}

void LiveRebarPage::MarkChanged()
{
    SetModified();
    NotifyOptionChanged();
    if (!IsLive())
        return;
    // The page wrote into the objects themselves: nothing is left to apply.
    SetModified(false);
    GetEditState().modified = false;
    emit ButtonsRequested(true, false);
    emit ExitOnlyRequested();
}

} // namespace kestrane

#include "members/column/ui/column_rebar_page.h"

#include "core/app_core.h"
#include "core/core_windows.h"
#include "model/object_edit_state.h"
#include "widgets/application_services.h"

namespace kestrane {

namespace {

bool IsLive()
{
    return GetEditState().mode == EditContext::Creating;
}

} // namespace

bool ColumnRebarPage::IsModified() const
{
    return !IsLive() && OptionPage::IsModified();
}

void ColumnRebarPage::Shown(int subPage)
{
    OptionPage::Shown(subPage);
    if (IsLive())
        emit ExitOnlyRequested();
}

void ColumnRebarPage::MarkChanged()
{
    SetModified();
    NotifyOptionChanged();
    if (!IsLive())
        return;
    // The sheet offers only closing: nothing is left to apply.
    SetModified(false);
    GetEditState().modified = false;
    emit ButtonsRequested(true, false);
    emit ExitOnlyRequested();
}

void ColumnRebarPage::RefreshManager()
{
    // The manager's lists and its marks in the drawing are redrawn in the host's command context.
    if (theCore && IsUnderCadWindow(this))
        RunInCadContext(this, [] {
            if (theCore)
                theCore->RefreshMemberManager();
        });
}

} // namespace kestrane

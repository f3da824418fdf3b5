#include "members/column/ui/column_rebar_page.h"

#include "core/app_core.h"
#include "core/core_windows.h"
#include "widgets/application_services.h"

namespace kestrane {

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

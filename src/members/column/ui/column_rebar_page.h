/// What the two rebar pages of the column sheet share: how a change marks the sheet, and the member
/// manager shown again after their buffer was applied.
#pragma once

#include "dialogs/object-manager/live_rebar_page.h"

namespace kestrane {

class ColumnRebarPage : public LiveRebarPage {
    Q_OBJECT

public:
    using LiveRebarPage::LiveRebarPage;

    /// While a column of the member schedule is shown every change is live: nothing waits to be applied.
    bool IsModified() const override;
    void Shown(int subPage) override;

protected:
    /// After the buffer went to the rebar objects, the open member manager rebuilds its lists.
    void RefreshManager();
};

} // namespace kestrane

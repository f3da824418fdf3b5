/// A rebar page of the member manager's sheets. While the manager makes new members every change is live:
/// nothing waits to be applied, and the sheet offers only its close button.
#pragma once

#include "widgets/dialogs/option_page.h"

namespace kestrane {

class LiveRebarPage : public OptionPage {
    Q_OBJECT

public:
    using OptionPage::OptionPage;

protected:
    /// While the manager makes new members.
    static bool IsLive();
    /// Marks the page and the sheet changed; a live change leaves the sheet only its close button.
    void MarkChanged();
};

} // namespace kestrane

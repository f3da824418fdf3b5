/// A ramp's rebar page: "배근도 (&D)" draws with the sheet stepped aside, so that the sheet's own run goes
/// on and it comes back for the user once the drawing is placed.
#pragma once

#include "members/stair/ui/stair_rebar_page.h"

namespace kestrane {

class RampRebarPage : public StairRebarPage {
    Q_OBJECT

public:
    using StairRebarPage::StairRebarPage;

    /// Waits for Apply after a change; then draws in the host's command context. The sheet comes back
    /// when the user confirms the drawing with Enter, and closes when nothing was drawn or on Escape.
    void DrawRebar() override;

private:
    void DrawInHost();
};

} // namespace kestrane

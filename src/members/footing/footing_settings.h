/// What new footing rebar objects take from the current building's footing options.
#pragma once

namespace kestrane {

/// "기초하부 배근 직선처리" of the current building; 0 without one.
int GetCurrentBottomStraight();

} // namespace kestrane

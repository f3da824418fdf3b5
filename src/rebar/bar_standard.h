/// The design standards that select a site's bar table and the notation of its steel grades.
#pragma once

namespace kestrane {

/// Any other stored value behaves like KS.
enum class BarStandard : int { KS = 0, BS = 1, ASTM = 2, JIS = 3, TCVN = 4 };

} // namespace kestrane

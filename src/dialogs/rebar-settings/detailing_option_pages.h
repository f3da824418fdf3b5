/// Gives the building settings window its pages of detailing options.
#pragma once

namespace kestrane {

/// Once; a second call changes nothing.
void RegisterDetailingOptionPages();

} // namespace kestrane

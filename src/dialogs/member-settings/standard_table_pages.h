/// Gives the building settings window its pages of standard tables.
#pragma once

namespace kestrane {

/// Once; a second call changes nothing.
void RegisterStandardTablePages();

} // namespace kestrane

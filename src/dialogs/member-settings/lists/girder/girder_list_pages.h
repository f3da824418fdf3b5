/// Gives the building settings window its girder member list page, and the member information dialog
/// its lintel page.
#pragma once

namespace kestrane {

void RegisterGirderListPages();

} // namespace kestrane

/// Gives the building settings window its girder member list page.
#pragma once

namespace kestrane {

void RegisterGirderListPages();

} // namespace kestrane

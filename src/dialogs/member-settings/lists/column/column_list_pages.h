/// Gives the building settings window its page of the column list.
#pragma once

namespace kestrane {

void RegisterColumnListPages();

} // namespace kestrane

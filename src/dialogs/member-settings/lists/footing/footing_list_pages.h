/// Gives the building settings window its three footing member list pages.
#pragma once

namespace kestrane {

void RegisterFootingListPages();

} // namespace kestrane

/// What the member list pages reach through their schedule services: drawing a list's schedule table and
/// scanning a drawn schedule. Installed once when the program starts.
#pragma once

namespace kestrane {

void RegisterScheduleServices();

} // namespace kestrane

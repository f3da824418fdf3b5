/// Memory that is written through from end to end, such as a file made in memory before it is stored.
#pragma once

#include <cstddef>

namespace kestrane {

/// Asks the system to back the room from `start` with large pages where it can: the first write of
/// each small page of it would otherwise stop for the system to hand that page over.
void AdviseLargePages(void* start, std::size_t bytes);
/// Asks the system to back the room from the small page that holds `start` with small pages only, whatever
/// it was advised before it was freed and handed out again.
void AdviseSmallPages(void* start, std::size_t bytes);
/// Has the system hand over the pages of the room now, as the first writes would, without changing what
/// they hold: on another thread, it spares the writer the stops. Does nothing where the system cannot.
void TakePagesNow(void* start, std::size_t bytes);

} // namespace kestrane

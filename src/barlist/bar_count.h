/// The number of bars of a bending schedule.
#pragma once

namespace kestrane {

class UcBarList;

/// The counts of the list's items tallied by bar size, and summed.
long long TotalBarCount(const UcBarList& list);

} // namespace kestrane

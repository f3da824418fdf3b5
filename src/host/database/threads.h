/// The few long steps of opening a drawing that split well, shared among the processors.
#pragma once

#include <functional>

namespace drafter {

/// More seldom pays where the steps share a thread that adds what the others read, and costs memory.
constexpr int kMostThreads = 4;

/// One for each processor, up to `kMostThreads`.
int ProcessorThreads();

/// Calls `work(0)` to `work(count - 1)` at once, the first on the caller's thread and each other on one of
/// its own, and returns when all have ended, with the first exception that one of them threw.
void RunOnThreads(int count, const std::function<void(int part)>& work);

/// The part `part` of `parts` of the numbers from 0 up to `size`, as the first and the one after the last.
std::pair<std::size_t, std::size_t> PartOf(std::size_t size, int part, int parts);

} // namespace drafter

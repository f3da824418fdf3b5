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

/// Calls `work(begin, end, share, thread)` for each share of the numbers from 0 up to `size`, `shareSize` of
/// them, the last fewer, on `threads` threads as `RunOnThreads` does: each thread takes the next share that
/// none has begun, so that one that the processors' other work holds up leaves its shares to the others.
void ShareOnThreads(
    std::size_t size, std::size_t shareSize, int threads,
    const std::function<void(std::size_t begin, std::size_t end, std::size_t share, int thread)>& work);

/// How many shares `ShareOnThreads` makes.
std::size_t ShareCount(std::size_t size, std::size_t shareSize);

/// The part `part` of `parts` of the numbers from 0 up to `size`, as the first and the one after the last.
std::pair<std::size_t, std::size_t> PartOf(std::size_t size, int part, int parts);

} // namespace drafter

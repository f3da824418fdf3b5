/*
 * Splits work among a few threads and waits until it has ended. In `ShareOnThreads` the threads
 * draw share numbers from one atomic counter, on top of `RunOnThreads`; `PartOf` computes a fixed
 * split instead. An exception stays in its part's slot until the threads are joined, and is then
 * rethrown to the caller.
 */
#include "host/database/threads.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace drafter {

int ProcessorThreads()
{
    // The library may report 0 when it does not know the number.
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostThreads);
}

void RunOnThreads(int count, const std::function<void(int part)>& work)
{
    // Part 0 runs even for a count of 0 or less, so it needs a slot.
    std::vector<std::exception_ptr> failures(std::max(count, 1));
    const auto run = [&](int part) {
        try {
            work(part);
        } catch (...) {
            failures[part] = std::current_exception();
        }
    };
    {
        // The threads join at the end of this block, so the failures below are read after the last
        // write.
        std::vector<std::jthread> threads;
        int started = 1;
        // A part whose thread cannot be had runs on the caller's.
        try {
            for (; started < count; ++started)
                threads.emplace_back(run, started);
        } catch (const std::system_error&) {
        }
        run(0);
        for (int part = started; part < count; ++part)
            run(part);
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}

void ShareOnThreads(
    std::size_t size, std::size_t shareSize, int threads,
    const std::function<void(std::size_t begin, std::size_t end, std::size_t share, int thread)>& work)
{
    const std::size_t shares = ShareCount(size, shareSize);
    std::atomic<std::size_t> next = 0;
    RunOnThreads(std::clamp<int>(threads, 1, static_cast<int>(std::max<std::size_t>(shares, 1))),
                 [&](int thread) {
                     // For a size of 10 in shares of 4 the ranges are 0 to 4, 4 to 8 and 8 to 10.
                     for (std::size_t share = next++; share < shares; share = next++)
                         work(share * shareSize, std::min(size, (share + 1) * shareSize), share, thread);
                 });
}

std::size_t ShareCount(std::size_t size, std::size_t shareSize)
{
    // Rounds up; `shareSize` must not be 0.
    return (size + shareSize - 1) / shareSize;
}

std::pair<std::size_t, std::size_t> PartOf(std::size_t size, int part, int parts)
{
    const auto share = [&](int at) {
        // Multiplying first makes the parts adjoin and cover everything: 10 in 3 parts gives 0 to
        // 3, 3 to 6 and 6 to 10.
        return size * static_cast<std::size_t>(at) / static_cast<std::size_t>(parts);
    };
    return {share(part), share(part + 1)};
}

} // namespace drafter

#include "platform/large_pages.h"

#include <algorithm>
#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace kestrane {

#if defined(__linux__)
namespace {

/// The advice for the whole small pages from `first` up to `end`.
void Advise(std::uintptr_t first, std::uintptr_t end, int advice)
{
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    first = first / page * page;
    end = end / page * page;
    if (end > first)
        ::madvise(reinterpret_cast<void*>(first), end - first, advice);
}

/// The advice for the small pages that lie wholly inside the room.
void AdviseInside(void* start, std::size_t bytes, int advice)
{
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<std::uintptr_t>(start);
    Advise(first + page - 1, first + bytes, advice);
}

} // namespace
#endif

void AdviseLargePages(void* start, std::size_t bytes)
{
#if defined(__linux__)
    AdviseInside(start, bytes, MADV_HUGEPAGE);
#else
    (void)start;
    (void)bytes;
#endif
}

void TakePagesNow(void* start, std::size_t bytes)
{
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    // A large page at a time: the system holds the process's map while it hands pages over, and the thread
    // that writes meanwhile waits for it to take more memory of its own.
    constexpr std::size_t kPiece = std::size_t{1} << 21;
    auto* const first = static_cast<char*>(start);
    for (std::size_t done = 0; done < bytes; done += kPiece)
        AdviseInside(first + done, std::min(kPiece, bytes - done), MADV_POPULATE_WRITE);
#else
    (void)start;
    (void)bytes;
#endif
}

void AdviseSmallPages(void* start, std::size_t bytes)
{
#if defined(__linux__)
    const auto first = reinterpret_cast<std::uintptr_t>(start);
    Advise(first, first + bytes, MADV_NOHUGEPAGE);
#else
    (void)start;
    (void)bytes;
#endif
}

} // namespace kestrane

#include "platform/large_pages.h"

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
    AdviseInside(start, bytes, MADV_POPULATE_WRITE);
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

/*
 * Opens one hardware counter for the life of the object and reads its running total, so a caller
 * takes the difference of two reads.
 */
#include "instruction_count.h"

#include <linux/perf_event.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace kestrane::bench {
namespace {

constexpr int kThisProcess = 0;
constexpr int kAnyProcessor = -1;
constexpr int kNoGroup = -1;

int OpenInstructionCounter()
{
    perf_event_attr attr{};
    attr.size = sizeof(attr);
    attr.type = PERF_TYPE_HARDWARE;
    attr.config = PERF_COUNT_HW_INSTRUCTIONS;
    // Without kernel and hypervisor counts, the counter measures user code alone and needs fewer
    // privileges.
    attr.exclude_kernel = 1;
    attr.exclude_hv = 1;
    attr.inherit = 1;
    // A refused call gives -1, which Read answers with nothing and the destructor does not close.
    return static_cast<int>(
        syscall(SYS_perf_event_open, &attr, kThisProcess, kAnyProcessor, kNoGroup, PERF_FLAG_FD_CLOEXEC));
}

} // namespace

InstructionCount::InstructionCount() : fd_(OpenInstructionCounter()) {}

InstructionCount::~InstructionCount()
{
    if (fd_ >= 0)
        close(fd_);
}

std::optional<std::uint64_t> InstructionCount::Read() const
{
    std::uint64_t count = 0;
    if (fd_ < 0 || read(fd_, &count, sizeof(count)) != static_cast<ssize_t>(sizeof(count)))
        return std::nullopt;
    return count;
}

} // namespace kestrane::bench

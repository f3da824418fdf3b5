/// The instructions that the process has run in user space, to tell a step's work apart from the time that
/// a busy machine or a cold cache adds to it.
#pragma once

#include <cstdint>
#include <optional>

namespace kestrane::bench {

/// A hardware counter of the instructions retired in user space by the calling thread and every thread it
/// starts after it is opened. The threads that share a step's work are started and joined within the step,
/// so their counts are added to it as they end.
class InstructionCount {
public:
    InstructionCount();
    ~InstructionCount();
    InstructionCount(const InstructionCount&) = delete;
    InstructionCount& operator=(const InstructionCount&) = delete;

    /// The instructions counted so far, or nothing where the system gives no counter to the process.
    std::optional<std::uint64_t> Read() const;

private:
    int fd_ = -1;
};

} // namespace kestrane::bench

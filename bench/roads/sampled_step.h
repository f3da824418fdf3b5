/// One step of a walk sampled by a profiler alone, that the steps around it stay out of its profile.
#pragma once

#include <string>
#include <string_view>

namespace kestrane::bench {

/// Drives `perf record -D -1 --control=fifo:CONTROL,ACK`, which starts with its sampling off: the runs of
/// the step that KESTRANE_PERF_STEP names are sampled, and nothing else, where KESTRANE_PERF_CONTROL gives
/// the two fifos as "CONTROL,ACK". Without them it does nothing.
class SampledStep {
public:
    SampledStep();

    void Begin(std::string_view step) const;
    void End(std::string_view step) const;

private:
    /// Sends the command and waits until the profiler has done it.
    void Send(std::string_view command) const;

    std::string step_;
    std::string control_;
    std::string ack_;
};

} // namespace kestrane::bench

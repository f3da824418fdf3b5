/// Turns the steps of the stages of a long read or write into the share of it that is done, told a few
/// hundred times at most whatever the size of the drawing.
#pragma once

#include <cstdint>

#include "host/dxf/drawing_file.h"

namespace drafter::dxf {

class ProgressShare {
public:
    /// Nothing is told when `report` is empty.
    explicit ProgressShare(const DrawingProgress& report) : report_(report) {}

    /// The next stage makes up `share` of the whole and takes `steps` steps; the last one ends.
    void BeginStage(double share, std::int64_t steps);
    void Step(std::int64_t steps = 1)
    {
        done_ += steps;
        if (done_ >= nextReport_)
            Report();
    }
    /// Tells that all is done.
    void Finish();

private:
    void Report();

    const DrawingProgress& report_;
    /// Of the stages before this one.
    double shareBefore_ = 0;
    double stageShare_ = 0;
    std::int64_t stageSteps_ = 0;
    std::int64_t done_ = 0;
    std::int64_t nextReport_ = INT64_MAX;
    double lastTold_ = 0;
    bool told_ = false;
};

} // namespace drafter::dxf

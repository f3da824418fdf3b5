/*
 * Adds up the shares of the stages and works out at which step the next report is due, so that
 * Step makes do with one comparison until then.
 */
#include "host/dxf/progress_share.h"

#include <algorithm>

namespace drafter::dxf {
namespace {

/// How finely the whole is told.
constexpr double kReportedShare = 1.0 / 200;

} // namespace

void ProgressShare::BeginStage(double share, std::int64_t steps)
{
    shareBefore_ += stageShare_;
    stageShare_ = share;
    stageSteps_ = std::max<std::int64_t>(steps, 1);
    done_ = 0;
    if (report_)
        Report();
}

void ProgressShare::Report()
{
    const double stageDone = std::min(1.0, static_cast<double>(done_) / static_cast<double>(stageSteps_));
    const double share = std::min(1.0, shareBefore_ + stageShare_ * stageDone);
    // The steps to the next report, at least one.
    const double stepsPerReport = kReportedShare / std::max(stageShare_, kReportedShare) * stageSteps_;
    // A stage of share 0.5 with 10,000 steps is told about every 100 steps, one of 0.005 or less
    // only at its start and end.
    nextReport_ = done_ + std::max<std::int64_t>(1, static_cast<std::int64_t>(stepsPerReport));
    if (share > lastTold_ || !told_) {
        told_ = true;
        lastTold_ = share;
        report_(share);
    }
}

void ProgressShare::Finish()
{
    if (!report_)
        return;
    lastTold_ = 1;
    // Keeps further steps from telling anything.
    nextReport_ = INT64_MAX;
    report_(1.0);
}

} // namespace drafter::dxf

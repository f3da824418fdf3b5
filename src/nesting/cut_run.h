/// One cutting of a project's bars, class by class, into the results of its combined database.
#pragma once

#include "nesting/project_data.h"

#include <functional>

namespace kestrane {

class WovCutOptimizer;

class WovCutRun {
public:
    /// Told of the work done since the last call, out of `CountWork`.
    using ProgressCallback = std::function<void(int amount)>;

    /// Brings the combined database up to date with the sheets.
    explicit WovCutRun(WovProjectData& project);

    /// The bars that are longer than one of their order lengths. They are ordered at their own length.
    std::vector<WovBarRef> FindOutOfRange(const WovLengthSets& sets) const;
    QString FormatOutOfRangeQuestion(const std::vector<WovBarRef>& bars) const;

    int CountWork() const;
    /// Cuts with the project's order lengths and completes the totals.
    /// Answers the classes that could not be cut, which have no results.
    [[nodiscard]] std::vector<WovBarKey> RunStep(int stepNo = WovDB::kFirstStep,
                                                 const ProgressCallback& progress = {});

private:
    bool CutClass(WovDbStep& step, WovBarKey key);

    WovProjectData& project_;
};

} // namespace kestrane

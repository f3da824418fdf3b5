/// The plug-in's one display of long work.
#pragma once

#include "platform/prompts.h"
#include "plugin/cad/entity_reader.h"

namespace kestrane {

class ProgressDisplay : public ReadProgress {
public:
    void Show(int steps) override;
    void Step() override { StepProgress(); }
    void Close() override { progress_.reset(); }

    /// False once the user has cancelled; true while nothing is shown.
    bool StepProgress() { return !progress_ || progress_->Step(); }

private:
    std::unique_ptr<Progress> progress_;
};

} // namespace kestrane

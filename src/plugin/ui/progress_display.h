/// The plug-in's one display of long work.
#pragma once

#include "platform/prompts.h"
#include "plugin/cad/entity_reader.h"

#include <QTimer>

#include <chrono>

namespace kestrane {

/// A run of readings that follow each other, as the main program's sheets read back each sheet they draw,
/// shows one window: a closed window stays a moment for the next reading, which takes it with its range.
class ProgressDisplay : public ReadProgress {
public:
    /// How long a closed window waits for the next reading.
    static constexpr std::chrono::milliseconds kHeldForTheNext{500};

    ProgressDisplay();

    void Show(int steps) override;
    void Step() override { StepProgress(); }
    void Close() override;

    /// False once the user has cancelled; true while nothing is shown.
    bool StepProgress();

private:
    void Discard();

    std::unique_ptr<Progress> progress_;
    bool open_ = false;
    bool cancelled_ = false;
    QTimer holding_;
};

} // namespace kestrane

/// What the road benchmarks share: the host with the plan open and the user logged in, and the steps of a
/// walk, each timed with the memory it took.
#pragma once

#include "instruction_count.h"
#include "model/rb_object.h"
#include "sampled_step.h"
#include "shop/member/shop_draw_page.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"

#include <benchmark/benchmark.h>

#include <map>
#include <span>
#include <string>

namespace kestrane::bench {

/// How a step's memory is told.
enum class StepPeak {
    /// The highest resident memory of the process so far, when the step ends.
    OfTheProcess,
    /// The highest resident memory while the step ran: what was freed before is given back to the system,
    /// and the mark set back to what is resident, as the step starts.
    OfTheStep,
};

/// Times the steps of a walk and sets for each a counter of milliseconds and one of peak megabytes. A step
/// that runs more than once, as for each floor of a building, adds up its times, keeps its highest peak and
/// its longest single run, which is what the user waits for at once. It also adds up the processor time of
/// its runs, which a machine busy with other work stretches less than the time of a step of milliseconds,
/// whose run a wait for the processor may double. Where the walk tells the steps of its progress shown, a
/// step also keeps the longest time that it ran without showing any. Where the system lets the process
/// count its instructions, a step adds up the millions that its runs took in user space: its work, which
/// neither a busy machine nor a cold cache changes. Under callgrind each run of a step also
/// writes its instructions to a profile of its own, named after the step, and only the steps are
/// instrumented, or only those that `KESTRANE_COUNT_STEPS` names: run with --instr-atstart=no, the walk
/// between them goes at the simulator's bare speed.
/// Under perf the runs of one step can be sampled alone (`SampledStep`).
class Steps {
public:
    explicit Steps(benchmark::State& state, StepPeak peak = StepPeak::OfTheProcess) : state_(state), peak_(peak) {}

    template <typename Step> void Run(const std::string& name, Step&& step)
    {
        const double start = Begin(name);
        step();
        End(name, start);
    }

    /// The user has been shown how far the work has come.
    void Progressed();

private:
    /// The start in nanoseconds of a steady clock.
    double Begin(const std::string& name);
    void End(const std::string& name, double start);

    /// Of a step that runs more than once.
    struct Repeats {
        int runs = 0;
        double longest = 0;
    };

    benchmark::State& state_;
    StepPeak peak_;
    std::map<std::string, Repeats> repeats_;
    /// Of the step running, in nanoseconds: when the user last saw its progress, or its start, and the
    /// longest time without.
    double shown_ = 0;
    double quiet_ = 0;
    double processorAtStart_ = 0;
    InstructionCount instructions_;
    std::uint64_t instructionsAtStart_ = 0;
    SampledStep sampled_;
    bool watched_ = false;
};

/// The host with the plan open and the user logged in, so that the plug-in watches the tags as they are
/// drawn and changed. Each step in the host ends when the host has done what the step left queued, as it
/// does before the user's next click.
struct Host {
    ScriptedPrompts prompts;
    test::TestCad cad;

    /// Runs `step` in the host's command context, with the user scripted beforehand, and lets the host settle.
    template <class Step> auto Command(Step step)
    {
        auto result = cad.FromCommand(step);
        cad.Settle();
        return result;
    }
    /// "ALL" and Enter at the prompt to select objects.
    void SelectAll() { cad.user.Type(QStringLiteral("ALL")).Enter(); }
};

/// A drawing page of the sheets of the objects of one kind, as the shop pages set it up.
inline ShopDrawPage MakeSheetPage(std::span<RbObject* const> objects, MemberKind kind, int scale)
{
    ShopDrawPage page;
    page.scale = scale;
    for (RbObject* object : objects)
        if (object->GetKind() == kind)
            page.rebarObjects.Add(object);
    return page;
}

} // namespace kestrane::bench

// How a stair's storey height is shared out into the steps of its flights and the level of its landing.

#include "base/messages.h"
#include "base/rounding.h"
#include "cadlink/point_input.h"
#include "members/stair/qo_stair.h"

#include <cmath>

namespace kestrane {

using namespace Qt::StringLiterals;

namespace {

/// Runs this near to half of both count as equal: both flights then get the same number of steps.
constexpr double kEqualRunsTolerance = 0.001;
constexpr int kRunDecimals = 3;
constexpr double kLevelSlack = 1e-6;

struct StepShare {
    int first = 0;
    int second = 0;
    int landingLevel = 0;
};

// Type B climbs the whole storey in its first flight and keeps the stored second count. The other
// types share steps and level in proportion to the runs: 17 steps with runs of 3000 and 2000 give
// a ratio of 0.6, so 10.2 is cut to 10 for the first flight and 7 remain for the second, and a
// storey of 3000 puts the landing at 1800.
StepShare ShareSteps(const QoStair& stair)
{
    int steps = stair.storeyHeight / QoStair::kTargetRiser;
    if (stair.GetStairType() == StairType::B)
        return {steps, stair.stepCount[1], stair.storeyHeight};
    const double r0 = RoundDecimal(stair.GetFlightRun(0), kRunDecimals);
    const double r1 = RoundDecimal(stair.GetFlightRun(1), kRunDecimals);
    // Two zero runs would divide by zero; a ratio of 1 gives the first flight everything.
    double ratio = r0 + r1 == 0 ? 1 : r0 / (r0 + r1);
    if (std::abs(ratio - 0.5) < kEqualRunsTolerance) {
        ratio = 0.5;
        // Equal runs take equal steps.
        if (steps % 2 != 0)
            ++steps;
    }
    const int first = TruncateToInt(steps * ratio, 0);
    return {first, steps - first, TruncateToInt(stair.storeyHeight * ratio, kLevelSlack)};
}

QString Proposal(int value)
{
    return u" <Enter=%1> : "_s.arg(value);
}

std::optional<int> AskFlightSteps(UcCadLink& link, int flight, int proposed)
{
    return InputInt(link, FormatMessageText(Message::EnterFlightSteps, flight) + Proposal(proposed), proposed,
                    kFlightStepsRule);
}

} // namespace

void QoStair::DistributeSteps()
{
    const StepShare share = ShareSteps(*this);
    stepCount = {share.first, share.second};
    landingLevel = share.landingLevel;
}

// A prompt without an answer ends the questions and returns false, and values stored before it
// stay. The landing level is set ahead of the first prompt; for two flights, both step counts are
// stored together once both are known.
bool QoStair::AskStepCounts(UcCadLink& link)
{
    const StepShare share = ShareSteps(*this);
    landingLevel = share.landingLevel;
    if (GetStairType() == StairType::B) {
        const std::optional<int> steps = AskFlightSteps(link, 1, share.first);
        if (!steps)
            return false;
        stepCount[0] = *steps;
        return true;
    }
    const std::optional<int> first = AskFlightSteps(link, 1, share.first);
    if (!first)
        return false;
    const std::optional<int> second = AskFlightSteps(link, 2, share.second);
    if (!second)
        return false;
    stepCount = {*first, *second};
    const std::optional<int> height =
        InputInt(link, GetMessageText(Message::EnterStoreyHeight) + Proposal(storeyHeight), storeyHeight,
                 number_rules::kLength);
    if (!height)
        return false;
    storeyHeight = *height;
    const std::optional<int> level =
        InputInt(link, FormatMessageText(Message::EnterLandingLevel, 1) + Proposal(landingLevel),
                 landingLevel, number_rules::kLevel);
    if (!level)
        return false;
    landingLevel = *level;
    return true;
}

} // namespace kestrane

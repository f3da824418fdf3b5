#include "utilities/remembered_modes.h"

#include <algorithm>
#include <array>

namespace kestrane {
namespace {

struct ModeRule {
    int command;
    /// The command whose byte it shares.
    int keptBy;
    int initial;
    /// A stored item above this starts as 1, as a remembered tag-group choice does.
    int highestStart;
};

// 722 shares the mode of 706; 723 and 731 never start in their fourth mode.
constexpr std::array kRules{
    ModeRule{701, 701, 1, 2}, ModeRule{706, 706, 1, 4}, ModeRule{722, 706, 1, 4}, ModeRule{707, 707, 1, 2},
    ModeRule{709, 709, 2, 5}, ModeRule{719, 719, 1, 2}, ModeRule{721, 721, 1, 3}, ModeRule{723, 723, 1, 3},
    ModeRule{724, 724, 1, 5}, ModeRule{725, 725, 1, 2}, ModeRule{731, 731, 1, 3},
};

std::array<int, kRules.size()> stored = [] {
    std::array<int, kRules.size()> values{};
    std::ranges::transform(kRules, values.begin(), [](const ModeRule& rule) { return rule.initial; });
    return values;
}();

const ModeRule* FindRule(int command)
{
    const auto found = std::ranges::find(kRules, command, &ModeRule::command);
    return found == kRules.end() ? nullptr : &*found;
}

int& Slot(const ModeRule& rule)
{
    const auto owner = std::ranges::find(kRules, rule.keptBy, &ModeRule::command);
    return stored[static_cast<std::size_t>(owner - kRules.begin())];
}

} // namespace

int GetRememberedMode(int command)
{
    const ModeRule* rule = FindRule(command);
    if (!rule)
        return 1;
    const int value = Slot(*rule);
    return value >= 1 && value <= rule->highestStart ? value : 1;
}

void RememberMode(int command, int item)
{
    if (const ModeRule* rule = FindRule(command))
        Slot(*rule) = item;
}

void ResetRememberedModes()
{
    for (const ModeRule& rule : kRules)
        Slot(rule) = FindRule(rule.keptBy)->initial;
}

} // namespace kestrane

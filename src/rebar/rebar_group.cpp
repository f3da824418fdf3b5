/*
 * Keeps the counts and the multiplier of a group of bars and writes its tag text. The multiplier
 * selects one of two modes: at `kCountsFromBars` the numbers come from the bars and the group's
 * own setters do nothing, otherwise the group's count and multiplier apply. Both text forms list
 * the bars as runs, drop hidden U-bars and take size and name from the first run left. Runs point
 * into `bars`, so they hold only until that array changes.
 */
#include "rebar/rebar_group.h"

#include "platform/strings.h"

namespace kestrane {
namespace {

using Runs = std::vector<UcRebarGroup::Run>;

bool IsHiddenU(const UcRebarGroup::Run& run)
{
    return run.bar->head.GetUBarState() == UBarState::Hidden;
}

Runs ListSingly(UcRebarArray& bars)
{
    Runs runs;
    for (UcRebar& bar : bars)
        runs.push_back({&bar});
    return runs;
}

/// Leaves the hidden U-bars out of a list that is not empty; of nothing else the first stays.
void DropHiddenUBars(Runs& runs)
{
    // The first run is kept even when all are hidden, because the callers read `runs.front()` for
    // the size text.
    if (std::ranges::all_of(runs, IsHiddenU))
        runs.erase(runs.begin() + 1, runs.end());
    else
        std::erase_if(runs, IsHiddenU);
}

/// "-(1500+900x2)".
QString FormatLengths(const Runs& runs, bool withCount, bool withMultiplier)
{
    QStringList lengths;
    for (const auto& [bar, length] : runs)
        lengths << bar->GetLengthText(withCount, withMultiplier) + FormatTimes(length);
    return u"-(%1)"_s.arg(lengths.join(u'+'));
}

QString FormatWithBarCounts(UcRebarGroup& group, GroupTextForm form, bool withMemberName)
{
    const auto [sameCount, sameMultiplier] = group.bars.CheckSameCounts(true);
    // Equal bars are drawn together only when count and multiplier are shared by all; otherwise
    // the bars are listed singly, so that each length can carry its own numbers.
    Runs runs = sameCount && sameMultiplier ? group.CollectRuns() : ListSingly(group.bars);
    DropHiddenUBars(runs);
    const UcRebar& first = *runs.front().bar;
    QString text = first.GetSizeSpacingText(sameCount, withMemberName);
    // A hidden U-bar can only be in front here if all bars are hidden, and then no lengths are
    // written.
    if (IsHiddenU(runs.front()))
        return text;

    if (form != GroupTextForm::Short) {
        text += FormatLengths(runs, !sameCount, !sameMultiplier);
    } else if (!sameCount) {
        int sum = 0;
        for (const UcRebarGroup::Run& run : runs)
            sum += run.bar->GetTotalCount();
        text.prepend(u"%1-"_s.arg(sum));
    }
    return sameMultiplier ? text + FormatTimes(first.GetMultiplier()) : text;
}

QString FormatWithGroupCount(UcRebarGroup& group, GroupTextForm form, bool withMemberName)
{
    Runs runs = ListSingly(group.bars);
    DropHiddenUBars(runs);
    const UcRebar& first = *runs.front().bar;
    QString text = first.GetCountSizeText(group.count);
    if (withMemberName)
        text = first.PrefixMemberName(text);
    if (form != GroupTextForm::Short && !IsHiddenU(runs.front()))
        text += FormatLengths(runs, true, false);
    return text + FormatTimes(group.multiplier);
}

} // namespace

void UcRebarGroup::SetGroupCount(int newCount)
{
    if (multiplier != kCountsFromBars)
        count = newCount;
}

void UcRebarGroup::AddGroupCount(int change)
{
    // The count stops at 1: a count of 2 changed by -5 becomes 1, not -3.
    SetGroupCount(std::max(1, count + change));
}

// Works on the bars' own counts, whatever the group's multiplier is.
void UcRebarGroup::AddToCounts(int extra)
{
    for (UcRebar& bar : bars)
        bar.count = std::max(bar.count + extra, 0);
}

void UcRebarGroup::SetGroupMultiplier(int newMultiplier)
{
    // Refusing values below 1 also means that this setter cannot switch a group to
    // `kCountsFromBars`.
    if (multiplier != kCountsFromBars && newMultiplier > 0)
        multiplier = newMultiplier;
}

void UcRebarGroup::AddGroupMultiplier(int change)
{
    SetGroupMultiplier(std::max(1, multiplier + change));
}

bool UcRebarGroup::FactorCommonCount()
{
    // The group's count must still be 1, since it is overwritten below. Hidden U-bars are compared
    // as well, because their counts are reset too. Two bars of 3 in a group of 1 become two bars
    // of 1 in a group of 3.
    if (multiplier == kCountsFromBars || bars.GetCount() < 2 || count != 1 ||
        !bars.CheckSameCounts(false).allSameCount)
        return false;
    count = bars.GetFirst().count;
    for (UcRebar& bar : bars)
        bar.count = 1;
    return true;
}

std::vector<UcRebarGroup::Run> UcRebarGroup::CollectRuns()
{
    if (multiplier != kCountsFromBars)
        return ListSingly(bars);
    std::vector<UcRebar*> listed;
    Runs runs;
    for (UcRebar& bar : bars) {
        // Searching from the last listed bar compares with the current run alone, so A, A, B, A
        // gives runs of 2, 1 and 1. `listed` and `runs` grow together, which keeps `runs.back()`
        // the run of that bar.
        if (FindOrAdd(listed, bar, static_cast<int>(listed.size()) - 1))
            ++runs.back().length;
        else
            runs.push_back({&bar});
    }
    return runs;
}

QString UcRebarGroup::GetGroupText(GroupTextForm form, BarLengthMode lengthMode,
                                   std::optional<bool> withMemberName)
{
    // The formatters read the first run and need at least one bar.
    if (bars.IsEmpty())
        return {};
    for (UcRebar& bar : bars)
        bar.lengthMode = lengthMode;
    const bool named = withMemberName.value_or(form != GroupTextForm::Short);
    return multiplier == kCountsFromBars ? FormatWithBarCounts(*this, form, named)
                                         : FormatWithGroupCount(*this, form, named);
}

} // namespace kestrane

#include "rebar/rebar_array.h"

#include "rebar/bar_context.h"
#include "rebar/shape_catalogue.h"

#include <unordered_map>

namespace kestrane {
namespace {

bool IsDuplicate(const UcRebar& bar, const UcRebar& other)
{
    return bar.head.IsUBar() == other.head.IsUBar() && bar.IsSameBar(other, SameBarMode::GradeAndDiameter);
}

/// Keeps the first of each set of bars that are `same`, and lets it `absorb` the others.
constexpr int kNone = -1;

/// The kept bars of one hash, by index.
struct KeptChain {
    int oldest = kNone;
    int newest = kNone;
};

template <class Same, class Absorb>
void MergeBars(UcRebarArray& bars, Same same, Absorb absorb)
{
    // The kept bars of one hash are chained oldest first, so that no bar costs an allocation of its own.
    std::unordered_map<std::size_t, KeptChain> chains;
    chains.reserve(bars.size());
    std::vector<int> newer;
    newer.reserve(bars.size());
    int keptCount = 0;
    for (UcRebar& bar : bars) {
        KeptChain& chain = chains[bar.GetSamenessHash()];
        int match = chain.oldest;
        while (match != kNone && !(bars[match].GetMultiplier() == bar.GetMultiplier() && same(bars[match], bar)))
            match = newer[match];
        if (match != kNone) {
            absorb(bars[match], bar);
            continue;
        }
        if (&bars[keptCount] != &bar)
            bars[keptCount] = std::move(bar);
        newer.push_back(kNone);
        (chain.newest == kNone ? chain.oldest : newer[chain.newest]) = keptCount;
        chain.newest = keptCount++;
    }
    bars.SetCapacity(keptCount);
}

} // namespace

std::optional<int> UcRebarArray::FindSame(const UcRebar& bar, SameBarMode mode, int start) const
{
    for (int i = std::max(start, 0); i < GetCount(); ++i) {
        if (&GetAt(i) != &bar && bar.IsSameBar(GetAt(i), mode))
            return i;
    }
    return std::nullopt;
}

void UcRebarArray::MergeSameBars()
{
    MergeBars(
        *this,
        [](const UcRebar& a, const UcRebar& b) { return a.IsSameBar(b, SameBarMode::DiameterAndCoupler); },
        [](UcRebar& kept, const UcRebar& other) { kept.count += other.count; });
}

int UcRebarArray::MergeDuplicates()
{
    MergeBars(*this, IsDuplicate, [](UcRebar& kept, const UcRebar& other) {
        kept.count = std::max(kept.count + other.count, 0);
    });
    return GetCount();
}

bool UcRebarArray::IsPlusGroup() const
{
    return !IsEmpty() && (GetFirst().mark == u"+" || GetFirst().mark == u"*+");
}

bool UcRebarArray::HasDiameter(int diameter) const
{
    return std::ranges::any_of(*this, [&](const UcRebar& bar) { return bar.barSize.diameter == diameter; });
}

bool UcRebarArray::HasNormalisedShape(int code) const
{
    return std::ranges::any_of(*this, [&](UcRebar bar) {
        GetShapeCatalogue().FitShapeToBar(bar);
        return bar.shapeCode == code;
    });
}

UcRebarArray::SameCounts UcRebarArray::CheckSameCounts(bool skipHiddenU) const
{
    SameCounts result;
    for (const UcRebar& bar : *this) {
        if (skipHiddenU && bar.head.GetUBarState() == UBarState::Hidden)
            continue;
        result.allSameCount &= bar.count == GetFirst().count;
        result.allSameMultiplier &= bar.GetMultiplier() == GetFirst().GetMultiplier();
    }
    return result;
}

std::optional<int> FindOrAdd(std::vector<UcRebar*>& list, UcRebar& bar, int start)
{
    for (int i = std::max(start, 0); i < std::ssize(list); ++i) {
        if (IsDuplicate(bar, *list[i]))
            return i;
    }
    list.push_back(&bar);
    return std::nullopt;
}

} // namespace kestrane

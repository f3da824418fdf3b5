#include "rebar/rebar_array.h"

#include "rebar/bar_context.h"
#include "rebar/shape_catalogue.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace kestrane {
namespace {

bool IsDuplicate(const UcRebar& bar, const UcRebar& other)
{
    return bar.head.IsUBar() == other.head.IsUBar() && bar.IsSameBar(other, SameBarMode::GradeAndDiameter);
}

constexpr int kNone = -1;

/// What a kept bar is known by before it is compared.
struct KeptBar {
    std::size_t hash = 0;
    int multiplier = 0;
    /// The next kept bar of the same hash.
    int newer = kNone;
};

/// Spreads the bits of a hash over the low ones that pick a slot.
std::size_t MixHash(std::size_t hash)
{
    constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15;
    return static_cast<std::size_t>(
        (static_cast<std::uint64_t>(hash) ^ (static_cast<std::uint64_t>(hash) >> 29)) * kGolden >> 17);
}

/// Keeps the first of each set of bars that are `same`, and lets it `absorb` the others. The first kept bar
/// of each hash sits in an open table and the later ones are chained, so that a bar costs no allocation and
/// bars that cannot be the same are not visited.
template <class Same, class Absorb>
void MergeBars(UcRebarArray& bars, Same same, Absorb absorb)
{
    std::vector<KeptBar> kept;
    kept.reserve(bars.size());
    std::vector<int> firstByHash(std::bit_ceil(2 * bars.size() + 1), kNone);
    const std::size_t mask = firstByHash.size() - 1;
    for (UcRebar& bar : bars) {
        const KeptBar known{bar.GetSamenessHash(), bar.GetMultiplier()};
        std::size_t slot = MixHash(known.hash) & mask;
        while (firstByHash[slot] != kNone && kept[firstByHash[slot]].hash != known.hash)
            slot = (slot + 1) & mask;
        int match = firstByHash[slot];
        int last = kNone;
        while (match != kNone && !(kept[match].multiplier == known.multiplier && same(bars[match], bar))) {
            last = match;
            match = kept[match].newer;
        }
        if (match != kNone) {
            absorb(bars[match], bar);
            continue;
        }
        const int index = static_cast<int>(kept.size());
        (last == kNone ? firstByHash[slot] : kept[last].newer) = index;
        kept.push_back(known);
        if (&bars[index] != &bar)
            bars[index] = std::move(bar);
    }
    bars.SetCapacity(static_cast<int>(kept.size()));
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

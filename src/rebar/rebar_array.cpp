#include "rebar/rebar_array.h"

#include "rebar/bar_context.h"
#include "rebar/shape_catalogue.h"

#include <array>
#include <bit>
#include <cstdint>
#include <variant>
#include <vector>

namespace kestrane {
namespace {

bool IsDuplicate(const UcRebar& bar, const UcRebar& other)
{
    return bar.head.IsUBar() == other.head.IsUBar() && bar.IsSameBar(other, SameBarMode::GradeAndDiameter);
}

constexpr int kNone = -1;

/// A kept bar as the merge table knows it. The tag is the top half of the bar's key, so that a probe passes
/// most other bars by without visiting them, and the slot fits eight to a cache line.
struct KeptSlot {
    std::uint32_t tag = 0;
    int index = kNone;
};

/// The sameness hash with the multiplier, since bars of different multipliers never merge, its bits spread
/// over the low ones that pick a slot and the high ones that make the tag.
std::uint64_t GetMergeKey(const UcRebar& bar)
{
    constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15;
    const auto hash = static_cast<std::uint64_t>(qHashMulti(0, bar.GetSamenessHash(), bar.GetMultiplier()));
    const std::uint64_t mixed = (hash ^ (hash >> 29)) * kGolden;
    return mixed ^ (mixed >> 32);
}

std::uint32_t GetTag(std::uint64_t key)
{
    return static_cast<std::uint32_t>(key >> 32);
}

/// A hint to the processor that `address` is read soon; it changes no result.
void PrefetchForRead(const void* address)
{
    __builtin_prefetch(address, 0, 1);
}

/// The lengths of a bar lie apart from it, wherever they were allocated.
void PrefetchLengths(const UcRebar& bar)
{
    if (!bar.segments.IsEmpty())
        PrefetchForRead(bar.segments.data());
}

/// Open addressing with linear probing and no removal: the kept bars of one home slot are met in the order
/// they were kept, so the first equal one found is the first in the list.
class KeptTable {
public:
    explicit KeptTable(std::size_t barCount)
        : slots_(std::bit_ceil(2 * barCount + 2)), mask_(slots_.size() - 1)
    {
    }

    const KeptSlot& Home(std::uint64_t key) const { return slots_[key & mask_]; }

    /// The index of the first kept bar of the key for which `same` holds, or else the empty slot that
    /// ends its probe.
    template <class Same>
    std::variant<int, KeptSlot*> Find(std::uint64_t key, Same same)
    {
        const std::uint32_t tag = GetTag(key);
        for (std::size_t slot = key & mask_;; slot = (slot + 1) & mask_) {
            KeptSlot& kept = slots_[slot];
            if (kept.index == kNone)
                return &kept;
            if (kept.tag == tag && same(kept.index))
                return kept.index;
        }
    }

private:
    std::vector<KeptSlot> slots_;
    std::size_t mask_;
};

/// A bar's kept match lies anywhere in the list, so each probe would wait on memory in turn. The merge reads
/// ahead instead, in stages that each need the one before: a bar's lengths, then its key and slot, then
/// the first kept bar in that slot, then that bar's lengths. The keys are made here, in the one pass over
/// the bars, so that a bar is still at hand when it is merged.
class MergeReadAhead {
public:
    MergeReadAhead(const UcRebarArray& bars, const KeptTable& table) : bars_(bars), table_(table)
    {
        for (int position = 0; position < kKeyStage; ++position)
            Advance(position - kKeyStage);
    }

    /// Readies the bars that `position` is followed by; called with each position in turn.
    void Advance(int position)
    {
        if (IsBar(position + kLengthsStage))
            PrefetchLengths(bars_[position + kLengthsStage]);
        if (IsBar(position + kKeyStage)) {
            const std::uint64_t key = GetMergeKey(bars_[position + kKeyStage]);
            keys_[(position + kKeyStage) % kKeys] = key;
            PrefetchForRead(&table_.Home(key));
        }
        if (const int kept = KeptInSlot(position + kKeptBarStage); kept != kNone) {
            PrefetchForRead(&bars_[kept]);
            PrefetchForRead(&bars_[kept].head);
        }
        if (const int kept = KeptInSlot(position + kKeptLengthsStage); kept != kNone)
            PrefetchLengths(bars_[kept]);
    }

    std::uint64_t GetKey(int position) const { return keys_[position % kKeys]; }

private:
    static constexpr int kKeptLengthsStage = 8;
    static constexpr int kKeptBarStage = 16;
    static constexpr int kKeyStage = 32;
    static constexpr int kLengthsStage = 48;
    static constexpr int kKeys = 64;
    static_assert(kKeys > kKeyStage);

    bool IsBar(int position) const { return position >= 0 && position < bars_.GetCount(); }
    int KeptInSlot(int position) const
    {
        return IsBar(position) ? table_.Home(GetKey(position)).index : kNone;
    }

    const UcRebarArray& bars_;
    const KeptTable& table_;
    std::array<std::uint64_t, kKeys> keys_{};
};

/// Keeps the first of each set of bars that are `same`, and lets it `absorb` the later ones in their order.
/// Each bar is hashed once, a probe compares whole bars only on equal tags, and no bar costs an allocation.
template <class Same, class Absorb>
void MergeBars(UcRebarArray& bars, Same same, Absorb absorb)
{
    KeptTable table(bars.size());
    MergeReadAhead ahead(bars, table);
    int keptCount = 0;
    for (int position = 0; position < bars.GetCount(); ++position) {
        ahead.Advance(position);
        UcRebar& bar = bars[position];
        const std::uint64_t key = ahead.GetKey(position);
        const auto found = table.Find(key, [&](int kept) {
            return bars[kept].GetMultiplier() == bar.GetMultiplier() && same(bars[kept], bar);
        });
        if (const int* match = std::get_if<int>(&found)) {
            absorb(bars[*match], bar);
            continue;
        }
        *std::get<KeptSlot*>(found) = {GetTag(key), keptCount};
        if (keptCount != position)
            bars[keptCount] = std::move(bar);
        ++keptCount;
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

/*
 * Keeps a vector of sizes sorted by grade and then diameter, so that `Find` and `FindOrInsert` can
 * use a binary search, whose result is also the place to insert. The `spare` field takes no part
 * in order or equality, which leaves it free to carry the total.
 */
#include "rebar/bar_size_array.h"

#include "base/rounding.h"

#include <QtGlobal>

#include <algorithm>

namespace kestrane {
namespace {

bool Precedes(const UcBarSize& a, const UcBarSize& b)
{
    return a.grade != b.grade ? a.grade < b.grade : a.diameter < b.diameter;
}

} // namespace

int UcBarSizeArray::FindOrInsert(const UcBarSize& size)
{
    const auto at = std::ranges::lower_bound(sizes_, size, Precedes);
    if (at != sizes_.end() && *at == size)
        return static_cast<int>(at - sizes_.begin());
    const auto inserted = sizes_.insert(at, size);
    return static_cast<int>(inserted - sizes_.begin());
}

int UcBarSizeArray::Find(const UcBarSize& size) const
{
    const auto at = std::ranges::lower_bound(sizes_, size, Precedes);
    return at != sizes_.end() && *at == size ? static_cast<int>(at - sizes_.begin()) : -1;
}

void UcBarSizeArray::Add(const UcBarSize& size, int amount)
{
    // The total in `size` is dropped, so a new entry starts from 0.
    const int index = FindOrInsert({size.grade, size.diameter, 0});
    int& total = sizes_[static_cast<std::size_t>(index)].spare;
    // In 64 bits, because 2'147'483'647 + 1 would overflow an int.
    total = NearestInt(std::int64_t{total} + amount);
}

long long UcBarSizeArray::Total() const
{
    long long sum = 0;
    for (const UcBarSize& size : sizes_)
        sum += size.spare;
    return sum;
}

} // namespace kestrane

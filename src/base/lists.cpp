#include "base/lists.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace kestrane {

void SortStrings(std::span<QString> texts)
{
    std::sort(texts.begin(), texts.end());
}

void SortInts(std::span<int> values)
{
    std::ranges::sort(values);
}

bool ContainsString(std::span<const QString> texts, QStringView text, int start)
{
    const auto first = texts.begin() + std::clamp<std::ptrdiff_t>(start, 0, std::ssize(texts));
    return std::find(first, texts.end(), text) != texts.end();
}

double SumDoubles(std::span<const double> values)
{
    return std::accumulate(values.begin(), values.end(), 0.0);
}

std::optional<int> FindNearDouble(std::span<const double> values, double value, double tolerance)
{
    const auto found =
        std::ranges::find_if(values, [=](double v) { return std::abs(v - value) <= tolerance; });
    if (found == values.end())
        return std::nullopt;
    return static_cast<int>(found - values.begin());
}

} // namespace kestrane

/// Sorting, summing and searching of plain lists.
#pragma once

#include <QString>

#include <optional>
#include <span>

namespace kestrane {

/// Ascending by character code, so capitals come first.
void SortStrings(std::span<QString> texts);
void SortInts(std::span<int> values);

/// Whether an element from `start` on is exactly `text`.
bool ContainsString(std::span<const QString> texts, QStringView text, int start = 0);

double SumDoubles(std::span<const double> values);
/// The index of the first element within `tolerance` of `value`.
std::optional<int> FindNearDouble(std::span<const double> values, double value, double tolerance);

} // namespace kestrane

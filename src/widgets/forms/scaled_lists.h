/// Lists of decimal values that options keep as whole numbers: ratios times 100, text sizes times 10.
#pragma once

#include <QComboBox>

#include <vector>

namespace kestrane {

/// Each entry is the value divided by `scale`, written with `decimals` places.
QComboBox* MakeScaledList(const char* name, const std::vector<int>& values, int scale, int decimals);
/// A value that the list lacks is added in its order, and shown.
void ShowScaled(QComboBox* list, int value);
/// The shown text times the scale; 0 for a text that is no number.
int ReadScaled(const QComboBox* list);

} // namespace kestrane

/// Which order lengths may be used for which bars. Lengths are millimetres, and metres in texts.
#pragma once

#include "nesting/bar_key.h"

#include <optional>
#include <vector>

namespace kestrane {

struct WovJOHAPDATA {
    static constexpr int kUsualLength = 8000;
    /// No mill rolls a longer bar; more is a slip of the keys, such as millimetres for metres.
    static constexpr int kLongestLength = 100000;

    std::vector<WovBarKey> keys; ///< Empty in the default set.
    std::vector<int> lengths{kUsualLength};
    int optionA = 0; ///< Stored in documents, and not used.
    int optionB = 0;

    bool HasSameKeys(const std::vector<WovBarKey>& others) const;
    /// Whether it has lengths, and all of them can be ordered.
    bool IsValid() const;
    bool operator==(const WovJOHAPDATA& other) const;
};

struct WovLengthSets {
    WovJOHAPDATA defaultLengths{.optionA = 2, .optionB = 1};
    std::vector<WovJOHAPDATA> lengthSets;

    /// The first set for that size whose grade is any or the same; else the default set.
    const WovJOHAPDATA& FindLengthSet(WovBarKey key) const;
    bool operator==(const WovLengthSets&) const = default;
};

/// "8,10.5" gives 8000 and 10500. Nothing when a part is no length that can be ordered.
std::optional<std::vector<int>> ParseLengthList(const QString& text);
/// "8,10.5", or "8M,10.5M".
QString FormatLengths(const std::vector<int>& lengths, bool withUnit);

} // namespace kestrane

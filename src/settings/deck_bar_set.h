/// The bars over a deck slab's supports: for X1 to X4 (short span) and Y1 to Y4 (long span) a length
/// setting and an extra length, as the slab option group keeps them.
#pragma once

#include "settings/option_values.h"

#include <array>

namespace kestrane {

class StdSettingsDB;

inline constexpr int kDeckBarCount = 8;

struct DeckBarSet {
    /// A lap code (`kDeckCompressionLap`, `kDeckTensionLap`), a factor of the span, or, for the negative
    /// factor of Y4, the long span less that much of the short one. By `DeckBar` less one.
    std::array<double, kDeckBarCount> lengths{};
    /// 0 none, -n n bar diameters, else millimetres.
    std::array<int, kDeckBarCount> extras{};

    static DeckBarSet LoadFromSettings(const StdSettingsDB& settings);
    void SaveToSettings(StdSettingsDB& settings) const;

    double& Length(DeckBar bar) { return lengths[Index(bar)]; }
    int& Extra(DeckBar bar) { return extras[Index(bar)]; }

private:
    static std::size_t Index(DeckBar bar) { return static_cast<std::size_t>(bar) - 1; }
};

} // namespace kestrane

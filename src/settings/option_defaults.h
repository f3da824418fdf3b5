/// The built-in values of the detailing options, and how each is coded.
#pragma once

#include "settings/option_keys.h"

#include <span>

namespace kestrane {

enum class OptionCoding {
    Plain,
    /// The default is the site's bar nearest to that many millimetres.
    Diameter,
    Tenths,
    Hundredths,
    TruncatedHundredths,
    Thousandths,
};

struct OptionDefault {
    template <OptionKey Key>
    constexpr OptionDefault(Key option, int builtIn, OptionCoding how = OptionCoding::Plain)
        : key(static_cast<int>(option)), value(builtIn), coding(how)
    {
    }

    /// The value to store, under the current bar standard.
    int GetValue() const;

    int key;
    int value;
    OptionCoding coding;
};

inline constexpr MemberKind kOptionGroups[] = {MemberKind::Mat,  MemberKind::Slab,   MemberKind::Column,
                                               MemberKind::Wall, MemberKind::Girder, MemberKind::Balcony,
                                               MemberKind::Any};

/// In the order in which they are stored; empty for a kind that has no group.
std::span<const OptionDefault> GetOptionDefaults(MemberKind group);
OptionCoding GetOptionCoding(MemberKind group, int key);

} // namespace kestrane

/// Resolves a bundle, one catalogue code for a set of bars, into those bars.
#pragma once

#include "rebar/rebar.h"

namespace kestrane {

/// Turns `bar` into the bundle's first piece, and returns the others, marked "-1" and "-2" after
/// its mark. A bar that is no known bundle stays as it is.
std::vector<UcRebar> SplitBundle(UcRebar& bar);

} // namespace kestrane

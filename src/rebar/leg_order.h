/// How fitting a bar to the catalogue orders the two legs of an L-bar.
#pragma once

namespace kestrane {

/// The longer leg becomes the main leg: never, of built-in shapes, or of catalogue shapes too.
enum class LegOrder : int { Keep = 0, BuiltIn = 1, All = 2 };

} // namespace kestrane

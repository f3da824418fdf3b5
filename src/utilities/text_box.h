/// A text of the drawing by its box, as the drawing gives it: corners lower left, lower right, upper right
/// and upper left.
#pragma once

#include "geometry/point.h"

#include <array>
#include <optional>

namespace kestrane {

struct UcEnt;

struct TextBox {
    std::array<UcPoint, 4> corners;

    /// From the first to the fourth corner.
    double Height() const;
    /// From the second to the third corner.
    double RightHeight() const;
    /// From the first to the second corner.
    double Direction() const;
    UcPoint LeftMiddle() const;
    UcPoint RightMiddle() const;
    /// The middle of the first and third corners.
    UcPoint Centre() const;
};

/// Nothing for a record without four corners.
std::optional<TextBox> ReadTextBox(const UcEnt& ent);

} // namespace kestrane

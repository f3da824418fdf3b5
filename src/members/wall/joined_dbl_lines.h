/// A chain's member faces joined, kept with what they were joined from: a wall's bars ask for the joined
/// faces again and again while its members stay where they are.
#pragma once

#include "geometry/dbl_line.h"

#include <optional>

namespace kestrane {

class JoinedDblLines {
public:
    /// As `JoinDblLines`; joined again only when the lines or the step differ from the last ones.
    const UcDblLine& Get(const UcDblLineArray& lines, double arcStep, double tolerance, double angleTolerance);

private:
    UcDblLineArray lines_;
    double arcStep_ = 0;
    double tolerance_ = 0;
    double angleTolerance_ = 0;
    std::optional<UcDblLine> joined_;
};

} // namespace kestrane

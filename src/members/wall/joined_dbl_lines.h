/// A chain's member faces joined, kept with what they were joined from: a wall's bars ask for the joined
/// faces again and again while its members stay where they are.
#pragma once

#include "geometry/dbl_line.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ranges>

namespace kestrane {

/// Coordinate for coordinate, without a tolerance: the join of equal lines is the same join.
bool AreSameDblLines(const UcDblLine& a, const UcDblLine& b);

class JoinedDblLines {
public:
    /// As `JoinDblLines`; joined again only when the lines or the step differ from the last ones. The lines
    /// are copied only then.
    template <std::ranges::forward_range Lines>
    const UcDblLine& Get(const Lines& lines, double arcStep, double tolerance, double angleTolerance)
    {
        if (!joined_ || arcStep != arcStep_ || tolerance != tolerance_ || angleTolerance != angleTolerance_ ||
            !std::ranges::equal(lines, lines_, AreSameDblLines))
            Join(UcDblLineArray(std::ranges::begin(lines), std::ranges::end(lines)), arcStep, tolerance,
                 angleTolerance);
        return *joined_;
    }

    /// Which join `Get` last returned: no two joins of the process share a number, and 0 is none yet. What
    /// is measured from the joined faces is kept under this number.
    std::uint64_t GetJoinNumber() const { return joinNumber_; }

private:
    void Join(UcDblLineArray lines, double arcStep, double tolerance, double angleTolerance);

    UcDblLineArray lines_;
    double arcStep_ = 0;
    double tolerance_ = 0;
    double angleTolerance_ = 0;
    std::optional<UcDblLine> joined_;
    std::uint64_t joinNumber_ = 0;
};

} // namespace kestrane

/*
 * Derives a bar's bend code from a step's height and offset; dx = 100 gives 135 degrees for dy =
 * -100 or 100.
 */
#include "drafting/girder_step.h"

#include "geometry/angles.h"

namespace kestrane {

std::optional<StepCode> GirderStep::GetCode(bool topBar) const
{
    if (dy == 0)
        return std::nullopt;
    const double lean = std::atan(dx / dy);
    if (dy < 0)
        return StepCode{topBar ? u"TD" : u"BD", 1, kHalfPi - lean, topBar};
    return StepCode{topBar ? u"TU" : u"BU", -1, kHalfPi + lean, !topBar};
}

} // namespace kestrane

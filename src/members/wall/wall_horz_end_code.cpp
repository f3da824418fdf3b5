/*
 * Splits `param1` into its two end digits and maps each to a class: 36 gives a start of bend class
 * 1 and a far end of crossing class 1.
 */
#include "members/wall/wall_horz_end_code.h"
#include "members/wall/wall_bar_zone.h"

namespace kestrane {

int WallBarZone::GetStartBendClass() const
{
    return horz_end::BendClass(horz_end::Digit(param1, true));
}

int WallBarZone::GetEndBendClass() const
{
    return horz_end::BendClass(horz_end::Digit(param1, false));
}

int WallBarZone::GetStartCrossClass() const
{
    return horz_end::CrossClass(horz_end::Digit(param1, true));
}

int WallBarZone::GetEndCrossClass() const
{
    return horz_end::CrossClass(horz_end::Digit(param1, false));
}

} // namespace kestrane

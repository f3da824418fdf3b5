#include "rebar/short_run.h"

#include "rebar/bar_context.h"

namespace kestrane {

double ShortRunRule::GetLengthWithin(double limit) const
{
    if (step <= 0 || startLength <= limit)
        return startLength;
    return startLength - std::ceil((startLength - limit) / step) * step;
}

ShortRunRule GetShortRunRule(double orderLength)
{
    const BuildingBarRules* building = BarContext::Current().GetBuilding();
    if (!building)
        return {orderLength};
    const int startLength = building->GetShortRunStartLength();
    return {startLength == 0 ? orderLength : startLength, building->GetShortRunStep(),
            building->IsSplitEqually()};
}

} // namespace kestrane

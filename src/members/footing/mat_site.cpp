/*
 * Holds one process-wide finder of mats, which installing swaps for another and each query calls,
 * answering null while it is empty.
 */
#include "members/footing/mat_site.h"

namespace kestrane {

namespace {

FloorMatFinder& Finder()
{
    static FloorMatFinder finder;
    return finder;
}

} // namespace

FloorMatFinder InstallFloorMatFinder(FloorMatFinder finder)
{
    return std::exchange(Finder(), std::move(finder));
}

const MatSite* FindOnlyMatCrossing(int floor, PointSpan polygon)
{
    return Finder() ? Finder()(floor, polygon) : nullptr;
}

} // namespace kestrane

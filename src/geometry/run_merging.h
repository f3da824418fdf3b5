/// Tidies the runs of a region: splits those with a waist, and merges those that belong together.
#pragma once

#include "geometry/bar_region.h"

namespace kestrane {

/// Takes the bars from the shortest one on out of a run that narrows and widens again, and returns the runs
/// that they form; none when the run stays whole.
std::vector<UcBarRun> SplitRun(const UcBarRegion& region, UcBarRun& run);
/// Empties `inner` when the band of `outer` covers its band.
bool AbsorbRun(const UcBarRun& outer, UcBarRun& inner);
/// Moves a lone bar at a corner of the outline into the run beside it.
bool MergeSingleBarRun(const UcBarRegion& region, UcBarRun& single, UcBarRun& run);
/// Lengthens a lone bar over the outermost bar of `run` that it meets end to end, which leaves that run.
bool JoinCollinearBar(UcBarRun& single, UcBarRun& run, double reach, double tolerance);

/// Applies the four rules, always to the first run that one of them changes, until none does.
void MergeRuns(const UcBarRegion& region, std::vector<UcBarRun>& runs);

} // namespace kestrane

/// "벽체 범례표": the legend of the wall shop drawings whose tags the user selects, placed by the user.
#pragma once

namespace kestrane {

class UcCadLink;

/// False when nothing was drawn.
bool WallLegendCommand(UcCadLink& link);

} // namespace kestrane

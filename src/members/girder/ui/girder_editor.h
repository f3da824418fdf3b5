/// Makes girders editable in the member manager: picked or recognised from the drawing, edited, and
/// chained into continuous girders that get their rebar objects.
#pragma once

namespace kestrane {

/// Also registers the member kind.
void RegisterGirderEditor();

} // namespace kestrane

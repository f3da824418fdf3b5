/// Makes columns editable in the member manager: picked, recognised, edited and reinforced.
#pragma once

namespace kestrane {

/// Also registers the member kind.
void RegisterColumnEditor();

} // namespace kestrane

/// Makes columns known to the floor files and the member manager.
#pragma once

namespace kestrane {

void RegisterColumnKind();

} // namespace kestrane

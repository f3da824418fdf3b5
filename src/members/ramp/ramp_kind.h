/// Makes ramps known to the floor files and the member manager.
#pragma once

namespace kestrane {

void RegisterRampKind();

} // namespace kestrane

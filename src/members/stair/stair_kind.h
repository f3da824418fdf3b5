/// Makes stairs known to the floor files and the member manager.
#pragma once

namespace kestrane {

void RegisterStairKind();

} // namespace kestrane

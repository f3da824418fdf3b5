#include "sandbox.h"

namespace kestrane::test {

std::shared_ptr<void> OpenScreen()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return nullptr;
}

} // namespace kestrane::test

#include "support/system/local_system_host.h"

namespace kestrane::test {

bool LocalSystemHost::SetDefaults(const SystemDefaults& given)
{
    defaults = given;
    return true;
}

} // namespace kestrane::test

/// Types typed as rows of a schedule: each row is laid out as a table of the kind's drawn format and read
/// by the same scan that reads the drawn schedule, so a typed row gives the type that the drawn row gives.
#pragma once

#include "roads/plan_case.h"

namespace kestrane {
class StdSettingsDB;
}

namespace kestrane::test {

/// Replaces the type list of every kind that the rows name with the types they give. False, with what
/// went wrong in `said`, where a row names a kind or format that has no such layout or gives no type.
bool EnterTypedRows(const std::vector<TypedRow>& rows, StdSettingsDB& settings, QString& said);

} // namespace kestrane::test

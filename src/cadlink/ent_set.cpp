/*
 * Copies the handles into the set and drops the null ones.
 */
#include "cadlink/ent_set.h"

namespace kestrane {

EntSet::EntSet(EntIdSpan handles, Meaning theirMeaning)
    : ids(handles.begin(), handles.end()), meaning(theirMeaning)
{
    std::erase(ids, UcEntId());
}

} // namespace kestrane

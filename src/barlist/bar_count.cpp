/*
 * Adds up the bars of a schedule by tallying each item's own count under its bar size.
 */
#include "barlist/bar_count.h"

#include "barlist/bar_list.h"
#include "rebar/bar_size_array.h"

namespace kestrane {

long long TotalBarCount(const UcBarList& list)
{
    UcBarSizeArray tally;
    for (int i = 0; i < list.GetCount(); ++i)
        tally.Add(list[i].barSize, list[i].count);
    return tally.Total();
}

} // namespace kestrane

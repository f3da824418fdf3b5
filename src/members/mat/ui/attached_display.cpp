/*
 * Goes through the mat's attached members one by one, and does nothing while theCore is null.
 */
#include "members/mat/ui/attached_display.h"

#include "core/app_core.h"
#include "members/mat/qo_fslab.h"

namespace kestrane {

void ResetAttachedDisplay(const QoFSlab& mat)
{
    if (!theCore)
        return;
    for (const QoObject* member : mat.GetAttachedMembers())
        theCore->SetPartsState(*member, 0);
}

} // namespace kestrane

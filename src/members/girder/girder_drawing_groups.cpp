/*
 * Sorts the gathered girders into shop groups in one pass, each by its direction or back into its
 * stored group, and merges all groups at the end unless they are split by angle.
 */
#include "members/girder/girder_drawing_groups.h"

#include "members/girder/girder_rebar_list.h"
#include "members/girder/rb_girder.h"

namespace kestrane {

ShopGroupList BuildGirderGroups(std::span<RbObject* const> selection, const GirderGroupOptions& options)
{
    ShopGroupList list;
    GirderRebarList girders;
    girders.AddShopGroups(selection, options);
    for (RbGirder* girder : girders.girders) {
        const ShopGroupItem item = MakeShopGroupItem(*girder);
        if (options.reform || girder->group == kNoDrawingGroup) {
            list.AddByAngle(item, options.angleTolerance);
            continue;
        }
        ShopGroup& group = list.FindOrAddGroup(girder->group);
        // A girder whose first member the stored group already holds is not added twice.
        if (!ShopGroupList::Holds(group, item.firstMember))
            ShopGroupList::AddByOrder(group, item);
    }
    if (!options.splitByAngle)
        list.MergeAll();
    return list;
}

} // namespace kestrane

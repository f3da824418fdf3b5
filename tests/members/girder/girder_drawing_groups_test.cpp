#include "members/girder/girder_drawing_groups.h"

#include "members/girder/rb_girder.h"
#include "support/girder/test_girders.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

TEST(GirderDrawingGroups, ARebuildFromTheSelectionKeepsMergedTwinsAndCountsPastAByte)
{
    TestGirders site;
    std::vector<RbObject*> selection;
    constexpr int kTwins = 300;
    for (int i = 0; i < kTwins; ++i)
        selection.push_back(&site.AddGirder({{6000}, 600}));
    RbGirder& other = site.AddGirder({{6000, 8000}, 600});
    selection.push_back(&other);

    const GirderGroupOptions options{.mergeSameMembers = true};
    ShopGroupList groups = BuildGirderGroups(selection, options);
    ASSERT_EQ(groups.groups.size(), 1u);
    ASSERT_EQ(groups.groups[0].items.size(), 2u);
    auto* first = static_cast<RbGirder*>(selection[0]);
    EXPECT_EQ(first->count, kTwins);

    // Applying keeps only the grouped girders on the page; the rebuild still starts from the selection.
    const std::vector<RbObject*> applied = CollectGroupObjects(groups, 1, -1, false);
    EXPECT_EQ(applied.size(), 2u);
    groups = BuildGirderGroups(selection, options);
    EXPECT_EQ(first->count, kTwins);
    EXPECT_EQ(first->identical.GetCount(), kTwins - 1);

    const std::vector<RbObject*> all = CollectGroupObjects(groups, 250, -1, true);
    ASSERT_EQ(all.size(), selection.size());
    EXPECT_EQ(other.order, 251);
    EXPECT_EQ(all[kTwins - 1]->order, 250);
}

TEST(GirderDrawingGroups, StoredGroupsAreKeptInOrderAndNumberedFromTheStartInEach)
{
    TestGirders site;
    std::vector<RbObject*> selection;
    for (int i = 0; i < 6; ++i) {
        RbGirder& girder = site.AddGirder({{6000 + 1000 * i}, 600});
        girder.group = i % 2;
        girder.order = 10 - i;
        selection.push_back(&girder);
    }
    const ShopGroupList groups = BuildGirderGroups(selection, {.splitByAngle = true});
    ASSERT_EQ(groups.groups.size(), 2u);
    // Ordered by the stored order: the last girders of each group first.
    EXPECT_EQ(groups.groups[0].items.front().object, selection[4]);
    bool changed = false;
    const std::vector<RbObject*> out = CollectGroupObjects(groups, 5, -1, false, &changed);
    EXPECT_TRUE(changed);
    ASSERT_EQ(out.size(), 6u);
    EXPECT_EQ(out[0]->order, 5);
    EXPECT_EQ(out[2]->order, 7);
    EXPECT_EQ(out[3]->order, 5);
    EXPECT_EQ(out[3]->group, 1);

    // Without splitting by direction there is one group; a girder never grouped forms them anew.
    EXPECT_EQ(BuildGirderGroups(selection, {}).groups.size(), 1u);
    static_cast<RbGirder*>(selection[0])->group = kNoDrawingGroup;
    const ShopGroupList formed = BuildGirderGroups(selection, {.splitByAngle = true, .reform = true});
    EXPECT_EQ(formed.groups.size(), 1u); // all run along x
}

} // namespace
} // namespace kestrane

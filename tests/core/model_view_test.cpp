/*
 * Checks how floor members become parts of a 3D view and what happens when the view goes away.
 * ModelParts asks a member for its solid, puts the bodies of one floor into one component and
 * finds them again by member and slot. The view is owned by the test, while the core and
 * ModelParts refer to it and must notice its destruction. Component keys tie a component to a
 * building, floor and layer.
 */
#include "core/app_core.h"
#include "core/model_parts.h"
#include "model/floor_object.h"
#include "support/members/test_site.h"
#include "widgets/gl/gl_component.h"
#include "widgets/gl/gl_view.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kestrane {
namespace {

TEST(ModelView, TheCoreHoldsNoneUntilAWindowGivesOneAndForgetsItWithTheWindow)
{
    CAppCore core(RunMode::StandAlone, kLocalServerIndex);
    EXPECT_EQ(core.GetModelView(), nullptr);
    // Nothing to build or draw again.
    core.RefreshModelView();
    core.InvalidateModelView();

    auto view = std::make_unique<KtGLView>();
    core.SetModelView(view.get());
    EXPECT_EQ(core.GetModelView(), view.get());
    // The core is not told of this; it has to notice by itself, and the refresh that follows must
    // not touch the dead view.
    view.reset();
    EXPECT_EQ(core.GetModelView(), nullptr);
    core.RefreshModelView();
}

/// A test member with a solid: its rectangle raised by 1000.
class Block : public QoTestMember {
public:
    using QoTestMember::QoTestMember;
    bool Build3D(UcPolyFace& mesh, int which) const override
    {
        // The mesh is the caller's and may hold an earlier solid, so it is emptied before the
        // profile is added.
        mesh = {};
        // The height tells the solids apart: 1000 for the whole solid, 10 for any other.
        const double height = which == kWholeSolid ? 1000 : 10;
        return mesh.ExtrudeProfile(GetOutline().points, height, MeshCaps::SidesAndCaps, 0);
    }
};

Block& AddBlock(FloorObject& floor, const QString& mark, const UcPoint& corner)
{
    auto block = std::make_unique<Block>(mark, corner, 1000, 1000);
    block->SetFloor(floor.GetNumber());
    // Taken before the move: the floor then owns the block, which stays at the same address until
    // it is removed.
    Block& added = *block;
    floor.AddMember(std::move(block));
    return added;
}

TEST(ModelView, AFloorShowsItsMembersBodiesInOneComponentAndDropsWhatLeftIt)
{
    TestSite site;
    FloorObject& floor = site.GetFloor(1);
    Block& first = AddBlock(floor, u"B1"_s, {0, 0, 0});
    Block& second = AddBlock(floor, u"B2"_s, {3000, 0, 0});
    KtGLView view;
    // Declared after the view, so it is destroyed while the view still exists.
    ModelParts parts;
    parts.SetView(&view);

    parts.ShowFloor(&floor);
    ASSERT_EQ(view.Components().size(), 1u);
    const KtGLComponent& layer = *view.Components().front();
    EXPECT_EQ(layer.viewKey, ModelComponentKey(0, 1, kBodySlot));
    EXPECT_EQ(layer.GetPartCount(), 2);
    UcPoint min;
    UcPoint max;
    ASSERT_TRUE(layer.GetExtents(min, max));
    EXPECT_EQ(min, UcPoint(0, 0, 0));
    // The second block starts at x 3000 and is 1000 wide, which gives 4000; the depth and the
    // raised height are 1000 each.
    EXPECT_EQ(max, UcPoint(4000, 1000, 1000));

    // A highlight stands beside the body, and both hide and show together.
    KtGLPart* preview = parts.Update(first, 3000, true);
    ASSERT_NE(preview, nullptr);
    EXPECT_NE(preview, parts.Find(first, kBodySlot));
    EXPECT_EQ(preview->key, kPreviewSlot);
    EXPECT_FLOAT_EQ(preview->alpha, 0.25F);
    // Without a slot the state goes to the body and the preview alike; with kBodySlot, as below,
    // the preview stays hidden.
    parts.SetVisible(first, std::nullopt, false);
    EXPECT_EQ(parts.Find(first, kBodySlot)->state, gl_part_state::kHidden);
    EXPECT_EQ(preview->state, gl_part_state::kHidden);
    parts.SetVisible(first, kBodySlot, true);
    EXPECT_EQ(parts.Find(first, kBodySlot)->state, gl_part_state::kShown);
    EXPECT_EQ(preview->state, gl_part_state::kHidden);

    parts.SetState(second, 1);
    EXPECT_TRUE(parts.Find(second, kBodySlot)->IsSelected());
    parts.SetState(second, 0);
    EXPECT_FALSE(parts.Find(second, kBodySlot)->IsSelected());
    EXPECT_EQ(parts.Find(second, kBodySlot)->EdgeMode(), gl_edges::kWithEdges);

    // Built again from the floor: the deleted member and the highlight go, the rest stays.
    floor.RemoveMember(&second);
    // The reference second must not be used from here on, since its member has left the floor.
    parts.ShowFloor(&floor);
    EXPECT_EQ(view.Components().front()->GetPartCount(), 1);
    EXPECT_EQ(parts.Find(first, kPreviewSlot), nullptr);

    // Another floor takes the view's whole place.
    FloorObject& upper = site.GetFloor(2);
    AddBlock(upper, u"B3"_s, {0, 0, 3000});
    parts.ShowFloor(&upper);
    ASSERT_EQ(view.Components().size(), 1u);
    EXPECT_EQ(view.Components().front()->viewKey, ModelComponentKey(0, 2, kBodySlot));
    // The block is still a member of floor 1, but its part went with that floor's component.
    EXPECT_EQ(parts.Find(first, kBodySlot), nullptr);
}

TEST(ModelView, ComponentKeysHoldTheLayerAndBuildingLowAndTheFloorHigh)
{
    struct Case {
        int building, floor, layer;
        std::int64_t key;
    };
    // The high part is the floor plus 100, the low 16 bits are the building times 10 plus the
    // layer. Building 1, floor -1, layer 3 gives 99 above and 13 below; floor -888 gives -788, so
    // a key can be negative.
    const Case cases[] = {
        {0, 1, 2, (101LL << 16) | 2},
        {1, -1, 3, (99LL << 16) | 13},
        {0, -888, 2, (-788LL << 16) | 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ModelComponentKey(c.building, c.floor, c.layer), c.key) << c.floor;
}

TEST(ModelView, PartsOfAViewThatWentAreForgottenWithIt)
{
    TestSite site;
    FloorObject& floor = site.GetFloor(1);
    Block& block = AddBlock(floor, u"B1"_s, {0, 0, 0});
    ModelParts parts;
    auto view = std::make_unique<KtGLView>();
    parts.SetView(view.get());
    ASSERT_NE(parts.Update(block), nullptr);
    view.reset();
    // Without a view there is nowhere to put a part, so Update gives null instead of a part of the
    // old view.
    EXPECT_EQ(parts.Update(block), nullptr);
    EXPECT_EQ(parts.Find(block, kBodySlot), nullptr);
    KtGLView next;
    parts.SetView(&next);
    // A new view starts empty: the block is found in it only after the next Update.
    EXPECT_EQ(parts.Find(block, kBodySlot), nullptr);
    EXPECT_NE(parts.Update(block), nullptr);
    EXPECT_EQ(next.Components().front()->GetPartCount(), 1);
}

} // namespace
} // namespace kestrane

/*
 * Runs the command that places a sample schedule in a test drawing, then searches the drawing's
 * entities for the block insert it left.
 */
#include "dialogs/member-settings/lists/schedule_commands.h"
#include "host/database/shapes.h"
#include "platform/strings.h"
#include "support/cad/test_cad.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

TEST(SampleSchedule, TheGirderSampleIsInsertedWhereItsBoxWasPlacedAtScaleOne)
{
    test::TestCad cad;
    cad.user.Click({1000, 500}).Enter();
    ASSERT_TRUE(cad.FromCommand([&] { return PlaceSampleSchedule(cad.link, MemberKind::Girder); }));
    // The id is kept beside the copied insert because the extents are looked up by id.
    std::vector<drafter::Insert> inserts;
    std::optional<drafter::ObjectId> inserted;
    for (const drafter::ObjectId id : cad.Db().Entities()) {
        if (const auto* insert = cad.Db().FindShape<drafter::Insert>(id)) {
            inserts.push_back(*insert);
            inserted = id;
        }
    }
    ASSERT_EQ(inserts.size(), 1u);
    EXPECT_EQ(inserts[0].block, u"LkGirderTable"_s);
    EXPECT_EQ(inserts[0].scale, UcPoint(1, 1, 1));
    EXPECT_EQ(inserts[0].rotation, 0);
    // The lower left corner of the drawn extents has to land on the clicked point 1000, 500.
    const auto placed = cad.Db().EntityExtents(*inserted);
    EXPECT_NEAR(placed.min.x, 1000, 1e-6);
    EXPECT_NEAR(placed.min.y, 500, 1e-6);

    EXPECT_FALSE(cad.FromCommand([&] { return PlaceSampleSchedule(cad.link, MemberKind::Stair); }));
}

} // namespace
} // namespace kestrane

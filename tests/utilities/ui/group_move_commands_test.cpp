/*
 * Moves and rotates grouped elements with GroupElementMove and checks that groups survive saving
 * and reopening. Picking one member is enough for a command to reach the rest of its group. The
 * tests queue the pick, an Enter to end the selection and then the points, before the command
 * runs. Later tests compare boxes, group sizes and title codes taken before a reopen or a move
 * with those found afterwards, so the earlier values must be gathered first.
 */
#include "utilities/ui/group_move_commands.h"

#include "host/database/database.h"
#include "host/database/entity.h"
#include "host/database/shapes.h"
#include "cadlink/read_requests.h"
#include "drafting/title_sheet.h"
#include "geometry/plane.h"
#include "settings/drawing/drawing_environment.h"
#include "platform/strings.h"
#include "records/ent_list.h"
#include "shop/area/drawn_area_groups.h"
#include "support/building/test_building.h"
#include "support/cad/test_cad.h"
#include "utilities/remembered_modes.h"
#include "utilities/ui/drawing_aid_commands.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace kestrane {
namespace {

using namespace test;

// A line from (0, 0) to (1000, 0), alone in its group, so its two end points show exactly what an
// operation did.
struct GroupedLine : testing::Test {
    TestCad cad;
    drafter::ObjectId line;

    GroupedLine()
    {
        // GroupElementMove stores its mode outside the drawing, so a value from an earlier test
        // would otherwise carry over.
        ResetRememberedModes();
        line = cad.Add(drafter::Line{{0, 0}, {1000, 0}});
        cad.Db().AddAnonymousGroup(std::array{line});
    }

    void Rotate()
    {
        cad.InCommand([&] { GroupElementMove(cad.link, GroupMoveOperation::Rotate, 0, u"회전"_s); });
    }
    // Looks the line up anew at each call, so it shows the state after the last command. The
    // entity has to exist, as the result is dereferenced unchecked.
    const drafter::Line& Line() const { return *cad.Db().FindShape<drafter::Line>(line); }
};

TEST_F(GroupedLine, EnterAtTheThirdPointTurnsAQuarterBeforeTheDragMovesIt)
{
    // After the pick come the base (0, 0), the reference point (1000, 0), Enter in place of the
    // third point, and the drag. The quarter turn takes the end to (0, 1000); the drag by (0,
    // 3000) then puts the start at (0, 3000) and the end at (0, 4000).
    cad.user.Click({500, 0}).Enter().Click({0, 0}).Click({1000, 0}).Enter().Click({0, 3000});
    Rotate();
    EXPECT_NEAR(Line().start.y, 3000, 1e-6) << cad.user.Messages().join(u'|').toStdString();
    EXPECT_NEAR(Line().end.x, 0, 1e-6);
    EXPECT_NEAR(Line().end.y, 4000, 1e-6);
    EXPECT_TRUE(cad.user.IsSpent());
}

TEST_F(GroupedLine, EnterAtTheDragLeavesItTurnedInPlace)
{
    cad.user.Click({500, 0}).Enter().Click({0, 0}).Click({1000, 0}).Enter().Enter();
    Rotate();
    EXPECT_NEAR(Line().end.x, 0, 1e-6) << cad.user.Messages().join(u'|').toStdString();
    EXPECT_NEAR(Line().end.y, 1000, 1e-6);
}

TEST_F(GroupedLine, EscapeAtTheDragTurnsItBack)
{
    // The line is already turned when the drag begins, so Escape has to undo that turn and not
    // merely skip the move.
    cad.user.Click({500, 0}).Enter().Click({0, 0}).Click({1000, 0}).Enter().Escape();
    Rotate();
    EXPECT_NEAR(Line().end.x, 1000, 1e-6) << cad.user.Messages().join(u'|').toStdString();
    EXPECT_NEAR(Line().end.y, 0, 1e-6);
}

TEST_F(GroupedLine, AMoveTakesTheElementsFromTheBasePointToTheDestination)
{
    cad.user.Click({500, 0}).Enter().Click({0, 0}).Click({0, 2000});
    cad.InCommand([&] { GroupElementMove(cad.link, GroupMoveOperation::Move, 1, u"이동"_s); });
    EXPECT_NEAR(Line().start.y, 2000, 1e-6) << cad.user.Messages().join(u'|').toStdString();
    // The 1 given to the command above is what it remembers.
    EXPECT_EQ(GetRememberedMode(722), 1);
}

/// The union of the boxes of the group's entities.
drafter::Extents GroupExtents(TestCad& cad, drafter::ObjectId group)
{
    // Starts empty and grows with each entity, so a group without entities gives an empty box.
    drafter::Extents box;
    for (const drafter::ObjectId id : cad.Db().GroupEntities(group))
        box.Add(cad.Db().EntityExtents(id));
    return box;
}

std::vector<std::size_t> GroupSizes(TestCad& cad)
{
    std::vector<std::size_t> sizes;
    for (const drafter::ObjectId group : cad.Db().Groups())
        sizes.push_back(cad.Db().GroupEntities(group).size());
    // Sorted so that sizes can be compared even if a reopened drawing lists its groups in another
    // order.
    std::ranges::sort(sizes);
    return sizes;
}

int CountTitleCodes(TestCad& cad)
{
    const std::optional<UcEntList> read = ReadEntsAfter(cad.link, UcEntId(), kTitleApplication);
    // A failed read gives -1, so it can't pass for a drawing without title codes.
    return read ? static_cast<int>(std::ranges::count_if(*read, [](const UcEnt& ent) { return GetTitleCode(ent) != 0; }))
                : -1;
}

TEST(ReopenedDrawing, KeepsTheColourTableAndTitleSheetGroupsAndTheTitleCodes)
{
    TestCad cad;
    TestBuilding building;
    cad.user.Click({0, 0}).Enter();
    cad.InCommand([&] { DrawColourTable(cad.link, u"철근 색상표"_s); });
    TitleSheetDrawing title;
    title.projectName = u"P"_s;
    title.title = u"T"_s;
    // Placed at x 20000, well clear of the colour table, which is 6000 wide from the origin.
    ASSERT_TRUE(cad.FromCommand([&] { return title.PlaceAndDraw(cad.link, building.settings, 1, UcPoint{20000, 0}, false); }));
    const std::vector<std::size_t> sizes = GroupSizes(cad);
    // One group for the colour table and one for the title sheet.
    ASSERT_EQ(sizes.size(), 2u);
    const int codes = CountTitleCodes(cad);
    // Without this, a drawing that never had title codes would pass the comparison after
    // reopening.
    ASSERT_GT(codes, 0);
    drafter::Extents boxes;
    for (const drafter::ObjectId group : cad.Db().Groups())
        boxes.Add(GroupExtents(cad, group));

    cad.SaveAndReopen();
    EXPECT_EQ(GroupSizes(cad), sizes);
    EXPECT_EQ(CountTitleCodes(cad), codes);
    drafter::Extents reopened;
    for (const drafter::ObjectId group : cad.Db().Groups())
        reopened.Add(GroupExtents(cad, group));
    // Compared exactly, so saving must not round the coordinates.
    EXPECT_EQ(reopened.min, boxes.min);
    EXPECT_EQ(reopened.max, boxes.max);
}

/// The first of `members` that is a polyline on the layer of tag shape lines.
const drafter::Polyline* FindShapeLine(TestCad& cad, const std::set<drafter::ObjectId>& members)
{
    const QString layer = GetDrawingEnvironment().GetEntLayerName(EntClass::TagShapeLine);
    // Goes through the drawing and not the set, so the first match is the first in database order.
    for (const drafter::ObjectId id : cad.Db().Entities()) {
        // Entities outside members become null here and fall through the tests below.
        const drafter::Entity* entity = members.contains(id) ? cad.Db().Find(id) : nullptr;
        const auto* line = entity ? entity->As<drafter::Polyline>() : nullptr;
        if (line && entity->properties.layer.compare(layer, Qt::CaseInsensitive) == 0)
            return line;
    }
    return nullptr;
}

TEST(ReopenedDrawing, ABoxRegionPickedByOneLineMovesWholeAndEachEntityOnce)
{
    TestCad cad;
    TestBuilding building;
    ResetRememberedModes();
    ASSERT_TRUE(test::DrawRectangle(cad, 0, 200));
    // In no group and away from the region: it has to stay where it is while the rest moves.
    cad.Add(drafter::Line{{0, -3000}, {1000, -3000}});
    // Reopened before ids are collected, so the groups under test are those read back from the
    // file.
    cad.SaveAndReopen();

    // The bars, tags and lines of the drawing are bound by groups that share members.
    std::set<drafter::ObjectId> members;
    // The set keeps an entity once even when several groups hold it.
    for (const drafter::ObjectId group : cad.Db().Groups())
        for (const drafter::ObjectId id : cad.Db().GroupEntities(group))
            members.insert(id);
    ASSERT_FALSE(members.empty());
    std::map<drafter::ObjectId, drafter::Extents> before;
    // Covers the loose line too, so the check below also sees entities that must not move.
    for (const drafter::ObjectId id : cad.Db().Entities())
        before[id] = cad.Db().EntityExtents(id);
    // The user picks the line of the shape drawn beside the tag, halfway along its first segment.
    const drafter::Polyline* picked = FindShapeLine(cad, members);
    ASSERT_NE(picked, nullptr);
    ASSERT_GE(picked->vertices.size(), 2u);
    const UcPoint middle = GetMidPoint(picked->vertices[0].point, picked->vertices[1].point);
    constexpr double kRise = 5000;
    cad.user.Click(middle).Enter().Click({0, 0}).Click({0, kRise});
    cad.InCommand([&] { GroupElementMove(cad.link, GroupMoveOperation::Move, 1, u"이동"_s); });

    for (const auto& [id, box] : before) {
        const bool member = members.contains(id);
        SCOPED_TRACE(static_cast<std::int64_t>(id));
        const drafter::Extents now = cad.Db().EntityExtents(id);
        // An entity moved once for each of two groups would have risen by 10000 and not 5000. One
        // outside the groups must show 0.
        EXPECT_NEAR(now.min.y - box.min.y, member ? kRise : 0, 1e-6) << cad.user.Messages().join(u'|').toStdString();
        EXPECT_NEAR(now.min.x, box.min.x, 1e-6);
    }
}

} // namespace
} // namespace kestrane

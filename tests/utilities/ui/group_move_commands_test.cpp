#include "utilities/ui/group_move_commands.h"

#include "host/database/database.h"
#include "host/database/entity.h"
#include "host/database/shapes.h"
#include "platform/strings.h"
#include "support/cad/test_cad.h"
#include "utilities/remembered_modes.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

struct GroupedLine : testing::Test {
    TestCad cad;
    drafter::ObjectId line;

    GroupedLine()
    {
        ResetRememberedModes();
        line = cad.Add(drafter::Line{{0, 0}, {1000, 0}});
        cad.Db().AddAnonymousGroup(std::array{line});
    }

    void Rotate()
    {
        cad.InCommand([&] { GroupElementMove(cad.link, GroupMoveOperation::Rotate, 0, u"회전"_s); });
    }
    const drafter::Line& Line() const { return *cad.Db().FindShape<drafter::Line>(line); }
};

TEST_F(GroupedLine, EnterAtTheThirdPointTurnsAQuarterBeforeTheDragMovesIt)
{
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
    EXPECT_EQ(GetRememberedMode(722), 1);
}

} // namespace
} // namespace kestrane

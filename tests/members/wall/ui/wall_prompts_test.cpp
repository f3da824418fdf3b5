// What the wall pages ask of the user in the host, given up with Escape: the wall stays as it was and the
// drawing keeps nothing of the question.
#include "members/wall/ui/wall_prompts.h"

#include "members/wall/ui/wall_page_host.h"
#include "records/typed_buffer.h"
#include "support/cad/test_cad.h"

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

UcTypedBuffer StoredForm(const RbWall& wall)
{
    UcTypedBuffer out;
    wall.Write(out, true);
    return out;
}

TEST(WallPrompts, EscapeAtEveryPickChangesNothing)
{
    struct Case {
        const char* what;
        /// How many points the user gives before Escape.
        int clicks;
        std::function<bool(UcCadLink&, RbWall&)> ask;
    };
    const Case cases[] = {
        {"divide, at the point", 0,
         [](UcCadLink& link, RbWall& wall) { return DivideZoneAtPick(link, wall); }},
        {"divide, at the confirmation", 1,
         [](UcCadLink& link, RbWall& wall) { return DivideZoneAtPick(link, wall); }},
        {"stations", 0,
         [](UcCadLink& link, RbWall& wall) { return PickStations(link, wall, true).has_value(); }},
        {"stations, at the second", 1,
         [](UcCadLink& link, RbWall& wall) { return PickStations(link, wall, true).has_value(); }},
        {"chain walls", 0, [](UcCadLink& link, RbWall& wall) { return PickGroupWalls(link, wall, {}, {}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WallPageHost host;
        TestCad cad;
        const UcTypedBuffer before = StoredForm(host.wall);
        const std::size_t entities = cad.Db().Entities().size();
        for (int i = 0; i < c.clicks; ++i)
            cad.user.Click({2000, 100});
        cad.user.Escape();
        EXPECT_FALSE(cad.FromCommand([&] { return c.ask(cad.link, host.wall); }));
        EXPECT_TRUE(StoredForm(host.wall).Equals(before));
        EXPECT_EQ(cad.Db().Entities().size(), entities) << "no mark stays";
    }
}

} // namespace
} // namespace kestrane::test

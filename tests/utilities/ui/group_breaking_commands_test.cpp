/*
 * Checks the commands that take blocks and groups apart. Both are driven the same way: two clicks
 * span a selection window, Enter ends the selection, and the next input answers the question,
 * Enter for yes or "n" for no. Exploding is judged by the inserts left in the drawing, ungrouping
 * by whether the group can still be found by its id.
 */
#include "utilities/ui/group_breaking_commands.h"

#include "host/database/database.h"
#include "host/database/entity.h"
#include "host/database/shapes.h"
#include "platform/strings.h"
#include "support/cad/test_cad.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

/// A reference to a block that holds a reference to the next, `depth` blocks deep, with one line at the
/// bottom.
drafter::ObjectId AddNestedBlock(TestCad& cad, int depth)
{
    // AddBlock returns the name that the next block out uses for its reference, so the chain is
    // built from the inside.
    QString inner = cad.Db().AddBlock(u"LEVEL0"_s, {}, {drafter::Entity{drafter::Line{{0, 0}, {100, 0}}}});
    // For depth 3 this adds LEVEL1 and LEVEL2 around LEVEL0, and the drawing refers to LEVEL2.
    // Depth 1 skips the loop and refers to LEVEL0 directly.
    for (int level = 1; level < depth; ++level)
        inner = cad.Db().AddBlock(u"LEVEL%1"_s.arg(level), {},
                                  {drafter::Entity{drafter::Insert{.block = inner}}});
    return cad.Db().Append(drafter::Entity{drafter::Insert{.block = inner}});
}

// Counts references standing in the drawing itself; those inside block definitions are not
// included.
int CountInserts(TestCad& cad)
{
    int count = 0;
    for (const drafter::ObjectId id : cad.Db().Entities())
        count += cad.Db().FindShape<drafter::Insert>(id) != nullptr;
    return count;
}

TEST(ExplodeBlocks, NestedBlocksComeApartForTenLevelsAtMost)
{
    struct Case {
        int depth;
        int insertsLeft;
    };
    // At depth 10 the tenth pass frees the line. At depth 11 it frees the reference to LEVEL0,
    // which stays as the one insert left.
    for (const Case next : {Case{3, 0}, Case{10, 0}, Case{11, 1}}) {
        SCOPED_TRACE(next.depth);
        TestCad cad;
        AddNestedBlock(cad, next.depth);
        cad.user.Click({-50, -50}).Click({150, 50}).Enter().Enter();
        cad.InCommand([&] { ExplodeBlocksCommand(cad.link, u"블럭해체"_s); });
        EXPECT_EQ(CountInserts(cad), next.insertsLeft);
        // One entity in either case, the line or the remaining insert, since a nested block holds
        // a single entity at each level.
        EXPECT_EQ(cad.Db().Entities().size(), 1u);
    }
}

TEST(ExplodeBlocks, ANoLeavesTheBlockWhole)
{
    TestCad cad;
    const drafter::ObjectId block = AddNestedBlock(cad, 2);
    cad.user.Click({-50, -50}).Click({150, 50}).Enter().Type(u"n"_s);
    cad.InCommand([&] { ExplodeBlocksCommand(cad.link, u"블럭해체"_s); });
    // Exploding would have replaced the reference, so finding its id shows that it was left alone.
    EXPECT_NE(cad.Db().Find(block), nullptr);
}

// Two circles form a group and a third stands beside them in none, so a selection can take in the
// group or miss it.
struct Ungroup : testing::Test {
    TestCad cad;
    drafter::ObjectId group;
    drafter::ObjectId loose;

    Ungroup()
    {
        const std::array members{cad.Add(drafter::Circle{{0, 0}, 50}),
                                 cad.Add(drafter::Circle{{200, 0}, 50})};
        group = cad.Db().AddAnonymousGroup(members);
        loose = cad.Add(drafter::Circle{{400, 0}, 50});
    }
};

TEST_F(Ungroup, TheGroupsOfTheSelectionGoOnYesAndStayOnNo)
{
    cad.user.Click({-100, -100}).Click({500, 100}).Enter().Type(u"n"_s);
    cad.InCommand([&] { UngroupCommand(cad.link, u"그룹해체"_s); });
    EXPECT_NE(cad.Db().FindGroup(group), nullptr);

    cad.user.Click({-100, -100}).Click({500, 100}).Enter().Enter();
    cad.InCommand([&] { UngroupCommand(cad.link, u"그룹해체"_s); });
    EXPECT_EQ(cad.Db().FindGroup(group), nullptr);
    EXPECT_EQ(cad.Db().Entities().size(), 3u) << "the members stay";
}

TEST_F(Ungroup, EntitiesInNoGroupAreStillAskedAboutAndNothingChanges)
{
    // The window starts at x 350, past the grouped circles, which end at 250, and takes in only
    // the loose one.
    cad.user.Click({350, -100}).Click({500, 100}).Enter().Enter();
    cad.InCommand([&] { UngroupCommand(cad.link, u"그룹해체"_s); });
    EXPECT_NE(cad.Db().FindGroup(group), nullptr);
    // Had no question come, the last Enter would still be waiting.
    EXPECT_TRUE(cad.user.IsSpent()) << "the question was asked";
}

} // namespace
} // namespace kestrane

/*
 * Checks how a user's picks turn into tag groups and how a group's code leads to its registered
 * handlers. Clicks and keys are queued on the test CAD first; the selection then runs as a command
 * and consumes them. The last test needs no drawing: it looks up handlers for a tag held in
 * memory.
 */
#include "tags/ui/tag_group_commands.h"

#include "base/messages.h"
#include "cadlink/draw_requests.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

/// A short bar polyline along y = `y`, in the view, with its tag above it, drawn as one group; the tag
/// carries `code`.
void DrawGroup(TestCad& cad, double y, TagGroup code)
{
    UcEntList list;
    list.AddPolyline(PointList{{0, y}, {300, y}});
    UcEntPtrArray body;
    UcEnt text;
    text.kind = EntKind::Line;
    text.points = {{0, 0}, {10, 0}};
    body.Add(text);
    const UcEntBlockDef& block = list.AddBlockDef({}, {}, body);
    // The code has to be on the reference before the list is drawn, since the selection later
    // reads it from the drawing.
    UcEnt* tag = list.AddBlockDefReference(block, {.point = {150, y + 30}});
    tag->SetXDataString(kTagApplication, tag_key::kTagGroup, QString::number(static_cast<int>(code)));
    // Grouping from the first entry to the last ties bar and tag together; without it a pick on
    // the bar could not reach the tag.
    list.AddGroup(0, kLastIndex, u"DUMMY"_s);
    cad.InCommand([&] { ASSERT_TRUE(DrawEntList(cad.link, list)); });
}

TagGroupSelection Select(TestCad& cad, const TagGroupPick& pick)
{
    return cad.FromCommand([&] { return SelectTagGroups(cad.link, pick); });
}

TEST(TagGroupSelection, APickedBarPolylineStandsForTheTagsOfItsGroup)
{
    TestCad cad;
    DrawGroup(cad, 0, TagGroup::Area);
    DrawGroup(cad, 100, TagGroup::Spot);

    // This point lies on the first bar and 30 below its tag, so the tag can come only through the
    // group.
    cad.user.Click({100, 0});
    const TagGroupSelection one = Select(cad, {.barPolylines = true});
    ASSERT_EQ(one.tags.GetCount(), 1);
    EXPECT_EQ(GetTagGroupCode(one.tags[0]), TagGroup::Area);

    // The window takes in both bars and both tags, yet each tag must come back once. Enter ends
    // the picking.
    cad.user.Click({-10, -10}).Click({310, 150}).Enter();
    const TagGroupSelection both = Select(cad, {.several = true, .barPolylines = true});
    ASSERT_EQ(both.tags.GetCount(), 2);
    // The order of the two tags is left open.
    EXPECT_NE(GetTagGroupCode(both.tags[0]), GetTagGroupCode(both.tags[1]));
}

TEST(TagGroupSelection, AKeywordComesBackAboveTheBaseAndACancelGivesNothing)
{
    TestCad cad;
    DrawGroup(cad, 0, TagGroup::Area);
    cad.user.Type(u"2."_s);
    const TagGroupSelection keyword = Select(cad, {.keywords = u" |1. 2."_s});
    // A keyword also leaves the selection false, so a caller must look at `keyword` before
    // treating false as a cancel, where it is 0.
    EXPECT_FALSE(keyword);
    EXPECT_EQ(keyword.keyword, kTagGroupKeywordBase + 2);

    cad.user.Escape();
    const TagGroupSelection cancelled = Select(cad, {});
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(cancelled.keyword, 0);
    EXPECT_TRUE(cad.user.IsSpent());
}

TEST(TagGroupSelection, ACodeWithoutTheOperationIsRefusedAndTold)
{
    TestCad cad;
    ScriptedPrompts prompts;
    RegisterTagGroupHandlers(TagGroup::WallShear, {.redraw = [](UcCadLink&, UcEntPtrArray&, int, UcEntList&,
                                                                UcArrayTemplate<UcEntId>&) { return true; }});
    UcEntList tags;
    UcEnt& tag = tags.Add(UcEnt{});
    tag.kind = EntKind::Insert;
    tag.SetXDataString(kTagApplication, tag_key::kTagGroup,
                       QString::number(static_cast<int>(TagGroup::WallShear)));
    const auto offersRedraw = [](const TagGroupHandlers& handlers) { return bool(handlers.redraw); };
    const auto offersMirror = [](const TagGroupHandlers& handlers) { return bool(handlers.mirror); };
    EXPECT_NE(cad.FromCommand([&] { return FindTagGroupOperation(cad.link, tags, offersRedraw); }), nullptr);
    EXPECT_EQ(cad.FromCommand([&] { return FindTagGroupOperation(cad.link, tags, offersMirror); }), nullptr);
    EXPECT_TRUE(prompts.Texts().contains(GetMessageText(Message::TagGroupUnsupported)));
    // The registration outlives this test, so an empty set of handlers replaces it.
    RegisterTagGroupHandlers(TagGroup::WallShear, {});
}

} // namespace
} // namespace kestrane

#include "utilities/ui/rebar_element_commands.h"

#include "cadlink/draw_requests.h"
#include "cadlink/pick_requests.h"
#include "host/database/database.h"
#include "host/database/entity.h"
#include "host/database/shapes.h"
#include "platform/strings.h"
#include "plugin/cad/ids.h"
#include "plugin/command_window.h"
#include "shop/area/drawn_area_groups.h"
#include "shop/area/shop_rect.h"
#include "shop/area/virtual_line.h"
#include "support/building/test_building.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"
#include "tags/tag_xdata.h"
#include "utilities/region_segments.h"
#include "utilities/remembered_modes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace kestrane {
namespace {

using namespace test;

const QString kTitle = u"배근요소 삭제"_s;

/// A tag-group drawing at y: a bar line and `tags` tags of `code`, all one group.
void DrawTagGroup(TestCad& cad, double y, TagGroup code, int tags = 1)
{
    UcEntList list;
    UcEnt* bar = list.AddLine({0, y}, {300, y});
    bar->SetXDataInt(kTagApplication, u"BAR"_s, 1);
    UcEntPtrArray body;
    UcEnt mark;
    mark.kind = EntKind::Line;
    mark.points = {{0, 0}, {10, 0}};
    body.Add(mark);
    const UcEntBlockDef& block = list.AddBlockDef({}, {}, body);
    for (int i = 0; i < tags; ++i) {
        UcEnt* tag = list.AddBlockDefReference(block, {.point = {100.0 + 100 * i, y + 30}});
        tag->SetXDataString(kTagApplication, tag_key::kTagGroup, QString::number(static_cast<int>(code)));
    }
    list.AddGroup(0, kLastIndex, u"DUMMY"_s);
    cad.InCommand([&] { ASSERT_TRUE(DrawEntList(cad.link, list)); });
}

/// A virtual line at y, in no group.
void DrawVirtualLine(TestCad& cad, double y)
{
    UcEntList list;
    list.AddLine({0, y}, {300, y})->SetXDataInt(kTagApplication, u"VLINE"_s, 1);
    cad.InCommand([&] { ASSERT_TRUE(DrawEntList(cad.link, list)); });
}

int CountLines(TestCad& cad)
{
    int count = 0;
    for (const drafter::ObjectId id : cad.Db().Entities())
        count += cad.Db().FindShape<drafter::Line>(id) != nullptr;
    return count;
}

struct Drawing {
    TestCad cad;
    ScriptedPrompts prompts;

    Drawing()
    {
        ResetRememberedModes();
        DrawTagGroup(cad, 0, TagGroup::WallVertical);
        DrawVirtualLine(cad, 500);
    }

    void SelectAll() { cad.user.Click({-100, -100}).Click({400, 700}).Enter(); }
};

int CountHighlighted(TestCad& cad)
{
    const auto ids = cad.Db().Entities();
    return static_cast<int>(
        std::ranges::count_if(ids, [&](drafter::ObjectId id) { return cad.Db().IsHighlighted(id); }));
}

/// Where the drawing's lines start, lowest first.
std::vector<UcPoint> LineStarts(TestCad& cad)
{
    std::vector<UcPoint> starts;
    for (const drafter::ObjectId id : cad.Db().Entities())
        if (const drafter::Line* line = cad.Db().FindShape<drafter::Line>(id))
            starts.push_back(line->start);
    std::ranges::sort(starts, {}, &UcPoint::y);
    return starts;
}

TEST(RebarElements, EachModeDeletesWhatItNames)
{
    struct Case {
        int mode;
        int linesLeft;
        std::size_t groupsLeft;
    };
    for (const Case next : {Case{2, 1, 0}, Case{3, 1, 1}, Case{1, 0, 0}}) {
        SCOPED_TRACE(next.mode);
        Drawing fresh;
        fresh.SelectAll();
        fresh.cad.InCommand([&] { DeleteRebarElements(fresh.cad.link, next.mode, kTitle); });
        EXPECT_EQ(CountLines(fresh.cad), next.linesLeft)
            << fresh.cad.user.Messages().join(u'|').toStdString();
        std::size_t groupsLeft = 0;
        for (const drafter::ObjectId group : fresh.cad.Db().Groups())
            groupsLeft += !fresh.cad.Db().GroupEntities(group).empty();
        EXPECT_EQ(groupsLeft, next.groupsLeft);
        EXPECT_EQ(GetRememberedMode(723), next.mode);
    }
}

TEST(RebarTagGroups, TwoTagsOfOneGroupListItOnceAndOtherKindsNot)
{
    UcEntList selection;
    const auto addTag = [&](TagGroup code, UcEntId group) {
        UcEnt* tag = selection.AddInsert({}, u"T"_s, {});
        tag->SetXDataString(kTagApplication, tag_key::kTagGroup, QString::number(static_cast<int>(code)));
        tag->firstRelated = group;
    };
    addTag(TagGroup::WallVertical, UcEntId(7));
    addTag(TagGroup::WallVertical, UcEntId(7));
    addTag(TagGroup::WallHorizontal, UcEntId(8));
    addTag(TagGroup::WallVertical, UcEntId(9));
    const RebarElements found = ClassifyTagGroups(selection, TagGroup::WallVertical, std::nullopt);
    EXPECT_EQ(found.groups, EntIdList({UcEntId(7), UcEntId(9)}));
    EXPECT_TRUE(found.elements.IsEmpty());

    ResetRememberedModes();
    RememberMode(731, 4);
    EXPECT_EQ(GetRememberedMode(731), 1) << "a remembered tag-group mode starts as 1";
}

TEST(RebarElements, APickFirstSelectionIsDeletedAfterTheQuestionAndNoLeavesIt)
{
    Drawing drawing;
    TestCad& cad = drawing.cad;
    ScriptedPrompts& prompts = drawing.prompts;
    const UcEntList picked = cad.FromCommand([&] {
        cad.user.Click({-100, -100}).Click({400, 100}).Enter();
        return SelectEnts(cad.link, {}, {EntKind::Any}, {.application = kTagApplication}).ents;
    });
    prompts.WillAnswer(Answer::No);
    cad.InCommand([&] { DeleteSelectedRebarElements(cad.link, picked); });
    EXPECT_EQ(CountLines(cad), 2);
    prompts.WillAnswer(Answer::Yes);
    cad.InCommand([&] { DeleteSelectedRebarElements(cad.link, picked); });
    EXPECT_EQ(CountLines(cad), 1) << "the virtual line outside the pick stays";
    EXPECT_TRUE(prompts.Texts().contains(u"배근요소을 삭제 합니다."_s))
        << prompts.Texts().join(u'|').toStdString();
}

TEST(RebarElements, SelectedInTheDrawingBeforeTheCommandTheyGoAfterTheQuestion)
{
    Drawing drawing;
    TestCad& cad = drawing.cad;
    // The program has told the plug-in where it listens and which data is its own.
    UcTypedBuffer name;
    name.AddKeyString(LinkKey::Text1, kTagApplication);
    cad.Ask(LinkRequest::SetNameText, name);
    UcTypedBuffer callback;
    callback.AddKeyHandle(LinkKey::Handle3, UcEntId{ToNumber(cad.ProgramWindow())});
    cad.Ask(LinkRequest::SetCallbackWindow, callback);
    cad.editor.Select(cad.Db().Entities());
    cad.Plugin().OnTimer(WindowTimer::PickFirst);
    cad.Settle();

    drawing.prompts.WillAnswer(Answer::Yes);
    cad.InCommand([&] { DeleteRebarElements(cad.link, 0, kTitle); });
    EXPECT_TRUE(drawing.prompts.Texts().contains(u"배근요소을 삭제 합니다."_s))
        << drawing.prompts.Texts().join(u'|').toStdString();
    EXPECT_EQ(CountLines(cad), 1) << "the tag group goes, the loose virtual line stays";
}

/// The virtual lines in the drawing, by their height.
std::vector<double> VirtualLineHeights(TestCad& cad)
{
    std::vector<double> heights;
    const UcEntList lines = cad.FromCommand([&] {
        return GetEntDataOfKinds(cad.link, {EntKind::Line},
                                 {.application = kTagApplication, .onlyWithXData = true})
            .value_or(UcEntList());
    });
    for (const UcEnt& line : lines)
        if (line.GetXDataInt(kTagApplication, u"VLINE"_s).value_or(0) == 1 && line.points[0].x == 1000)
            heights.push_back(line.points[0].y);
    return heights;
}

TEST(RebarElements, APickedBoxRegionTakesTheVirtualLinesOnItsSidesWithIt)
{
    TestBuilding building;
    TestCad cad;
    ScriptedPrompts prompts;
    ASSERT_TRUE(test::DrawRectangle(cad, 0, 200));
    // Its sides run along y = 0 and y = 2160; a line's middle 4 units off a side lies on it, 6 off does not.
    for (const double y : {2164.0, 2166.0, -4.0}) {
        UcEntList list;
        list.AddLine({1000, y}, {3000, y})->SetXDataInt(kTagApplication, u"VLINE"_s, 1);
        cad.InCommand([&] { ASSERT_TRUE(DrawEntList(cad.link, list)); });
    }
    const UcEntList picked = cad.FromCommand([&] {
        cad.user.Click({-100, 100}).Click({5300, 2100}).Enter();
        return SelectEnts(cad.link, {}, {EntKind::Any}, {.application = kTagApplication}).ents;
    });
    ASSERT_FALSE(picked.IsEmpty());
    prompts.WillAnswer(Answer::Yes);
    cad.InCommand([&] { DeleteSelectedRebarElements(cad.link, picked); });
    EXPECT_EQ(VirtualLineHeights(cad), std::vector<double>{2166}) << prompts.Texts().join(u'|').toStdString();
    EXPECT_TRUE(test::ReadAreaTags(cad).IsEmpty());
}

/// The ends of the virtual lines in the drawing, in drawing order.
std::vector<std::pair<UcPoint, UcPoint>> VirtualLineEnds(TestCad& cad)
{
    std::vector<std::pair<UcPoint, UcPoint>> ends;
    const UcEntList lines = cad.FromCommand([&] {
        return GetEntDataOfKinds(cad.link, {EntKind::Line},
                                 {.application = kTagApplication, .onlyWithXData = true})
            .value_or(UcEntList());
    });
    for (const UcEnt& line : lines)
        if (IsVirtualLine(line))
            ends.emplace_back(line.points[0], line.points[1]);
    return ends;
}

TEST(ReopenedDrawing, KeepsTheVirtualLinesOfABoxRegionAndItsDeleteStillTakesThem)
{
    TestBuilding building;
    TestCad cad;
    ScriptedPrompts prompts;
    VyShopRect area;
    area.spacing = 200;
    area.virtualLine = 1;
    area.barAtStartFace = 0;
    LayRectangle(area, 0);
    ASSERT_TRUE(cad.FromCommand([&] { return DrawEntList(cad.link, area.bars.maker).has_value(); }));
    // One on the region's upper side and one 6 units above it, in no group.
    for (const double y : {2164.0, 2166.0}) {
        UcEntList list;
        list.AddLine({1000, y}, {3000, y})->SetXDataInt(kTagApplication, kVirtualLineKey, 1);
        cad.InCommand([&] { ASSERT_TRUE(DrawEntList(cad.link, list)); });
    }
    const auto ends = VirtualLineEnds(cad);
    ASSERT_GT(ends.size(), 2u);

    cad.SaveAndReopen();
    EXPECT_EQ(VirtualLineEnds(cad), ends);
    const UcEntList picked = cad.FromCommand([&] {
        cad.user.Click({-100, 100}).Click({5300, 2100}).Enter();
        return SelectEnts(cad.link, {}, {EntKind::Any}, {.application = kTagApplication}).ents;
    });
    ASSERT_FALSE(picked.IsEmpty());
    prompts.WillAnswer(Answer::Yes);
    cad.InCommand([&] { DeleteSelectedRebarElements(cad.link, picked); });
    EXPECT_EQ(VirtualLineHeights(cad), std::vector<double>{2166}) << prompts.Texts().join(u'|').toStdString();
    EXPECT_TRUE(test::ReadAreaTags(cad).IsEmpty());
}

TEST(RegionSegments, EachSegmentOnceEitherWayRoundAndLinesOnThemByTheirMiddle)
{
    RegionSegments segments;
    EXPECT_TRUE(segments.Add({0, 0}, {1000, 0}));
    EXPECT_FALSE(segments.Add({1000.004, 0}, {0, 0.003}));
    EXPECT_TRUE(segments.Add({0, 500}, {1000, 500}));
    EXPECT_EQ(segments.GetSegments().size(), 2u);
    EXPECT_TRUE(segments.HoldsLine({200, 4}, {600, 4}));
    EXPECT_FALSE(segments.HoldsLine({200, 6}, {600, 6}));
    EXPECT_TRUE(segments.HoldsLine({-2000, 503}, {2000, 503})) << "by the middle alone";
    EXPECT_FALSE(segments.HoldsLine({1500, 0}, {1600, 0})) << "past the segment's end";

    // Many more, each then given again the other way round.
    constexpr int kMore = 300;
    for (int i = 0; i < kMore; ++i)
        ASSERT_TRUE(segments.Add({0, 1000.0 + i}, {1000, 1000.0 + i})) << i;
    for (int i = kMore - 1; i >= 0; --i)
        ASSERT_FALSE(segments.Add({1000, 1000.0 + i}, {0, 1000.0 + i})) << i;
    EXPECT_EQ(segments.GetSegments().size(), 2u + kMore);
    EXPECT_TRUE(segments.HoldsLine({200, 1000 + kMore - 1}, {600, 1000 + kMore - 1}));
    EXPECT_FALSE(segments.HoldsLine({200, 1000 + kMore + 5.5}, {600, 1000 + kMore + 5.5}));
}

TEST(RebarElements, AMoveShowsWhatItTakesAndACancelAtEitherPointMovesNothing)
{
    const UcPoint step(1000, 0);
    struct Case {
        const char* name;
        std::function<void(drafter::test::ScriptedInput&, std::function<void()>)> points;
        bool moves;
    };
    const std::vector<Case> cases{
        {"escape at the base point", [](auto& user, auto look) { user.Do(look).Escape(); }, false},
        {"escape at the second point",
         [](auto& user, auto look) {
             user.Click({0, 1000}).Do(look).Escape();
         },
         false},
        {"both points",
         [&](auto& user, auto look) {
             user.Click({0, 1000}).Do(look).Click(UcPoint(0, 1000) + step);
         },
         true},
    };
    for (const Case& next : cases) {
        SCOPED_TRACE(next.name);
        Drawing fresh;
        TestCad& cad = fresh.cad;
        const std::vector<UcPoint> before = LineStarts(cad);
        fresh.SelectAll();
        int shown = 0;
        next.points(cad.user, [&] { shown = CountHighlighted(cad); });
        cad.InCommand([&] { MoveRebarElements(cad.link, 1, u"배근요소 이동"_s); });
        EXPECT_EQ(shown, 3)
            << "the group's line and tag and the virtual line stand out while the points are asked";
        EXPECT_EQ(CountHighlighted(cad), 0);
        std::vector<UcPoint> expected = before;
        if (next.moves)
            std::ranges::for_each(expected, [&](UcPoint& p) { p = p + step; });
        EXPECT_EQ(LineStarts(cad), expected) << "the group moves once, with the virtual line";
    }
}

} // namespace
} // namespace kestrane

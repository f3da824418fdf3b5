/*
 * Sends tags into a test drawing and reads them back, to check that the bar data, the handles and
 * the links between tags and leaders hold. A Build call on UcSRebarTag fills its maker, and
 * DrawEntList draws what the maker holds. Drawing, linking and picking run inside FromCommand,
 * which hands on the result of the callback. Leaders have to be linked by LinkTagXLines before
 * they are looked up from the tag, or the tag from them.
 */
#include "cadlink/draw_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/read_requests.h"
#include "support/building/test_building.h"
#include "support/cad/test_cad.h"
#include "tags/rebar_tag.h"
#include "tags/tag_change_list.h"
#include "tags/tag_leaders.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using test::TestCad;

UcRebar Bar(int diameter, int length, int count)
{
    UcRebar bar(UcBarHead{}, UcBarSize(kGradeSD400, diameter), kShapeStraight, count);
    // A straight bar has a single leg, so segment 1 is the whole length that GetLength gives back.
    bar.SetSegment(1, length);
    bar.spacing = 200;
    bar.SetMark(u"3"_qs);
    return bar;
}

UcEntList ReadDrawnTags(TestCad& cad, EntKind kind)
{
    // Entities without tag data are left out. A failed read gives an empty list, so callers check
    // the count before they index it.
    return cad.FromCommand([&] {
               return GetEntDataOfKinds(cad.link, {kind}, {.application = kTagApplication, .onlyWithXData = true});
           })
        .value_or(UcEntList());
}

TEST(TagsInDrawing, ADrawnTagKeepsItsBarThroughSavingTheDrawing)
{
    TestBuilding building;
    TestCad cad;
    UcSRebarTag tag(Bar(13, 6000, 5));
    ASSERT_NE(tag.BuildEntities({0, 0}, {500, 800}, {1500, 800}, 4, -1), nullptr);
    ASSERT_TRUE(cad.FromCommand([&] { return DrawEntList(cad.link, tag.maker); }).has_value());

    cad.SaveAndReopen();
    // Read only after reopening, so the checks see what the file kept and not what was drawn from
    // memory.
    UcEntList refs = ReadDrawnTags(cad, EntKind::Insert);
    ASSERT_EQ(refs.GetCount(), 1);
    UcSRebarTag read;
    ASSERT_TRUE(read.ReadXData(refs[0]));
    EXPECT_EQ(read.bar.count, 5);
    EXPECT_EQ(read.bar.GetLength(), 6000);

}

TEST(TagsInDrawing, AChangeListRewritesTheTagsTextInTheDrawingAndAnswersItsNewHandle)
{
    TestBuilding building;
    TestCad cad;
    UcSRebarTag tag(Bar(13, 6000, 5));
    ASSERT_NE(tag.BuildAtAngle({0, 0}, 0, 4, -1), nullptr);
    ASSERT_TRUE(cad.FromCommand([&] { return DrawEntList(cad.link, tag.maker); }).has_value());
    UcEntList refs = ReadDrawnTags(cad, EntKind::Insert);
    ASSERT_EQ(refs.GetCount(), 1);

    UcSRebarTag changed;
    ASSERT_TRUE(changed.ReadXData(refs[0]));
    changed.bar.count = 9;
    // This changes only the copy read from the drawing; the drawing follows when the list is sent.
    changed.WriteXData(refs[0]);
    TagChangeList list;
    ASSERT_TRUE(changed.AddSummary(refs[0], list));
    ASSERT_TRUE(cad.FromCommand([&] { return list.Send(cad.link, false); }));
    ASSERT_EQ(list.replacements.size(), 1u);
    EXPECT_EQ(list.replacements[0].oldHandle, UcEntId(refs[0].handle));

    const UcEntList after = ReadDrawnTags(cad, EntKind::Insert);
    // Still one tag: the new one stands in for the old, so whoever holds the old handle needs the
    // pairs in list.replacements.
    ASSERT_EQ(after.GetCount(), 1);
    UcSRebarTag read;
    ASSERT_TRUE(read.ReadXData(after[0]));
    EXPECT_EQ(read.bar.count, 9);
    EXPECT_EQ(UcEntId(after[0].handle), list[0].newHandle);
}

TEST(TagsInDrawing, ALeaderLinkedToItsTagIsFoundFromTheTagAndTheTagFromIt)
{
    TestBuilding building;
    TestCad cad;
    UcSRebarTag tag(Bar(13, 6000, 5));
    ASSERT_NE(tag.BuildEntities({0, 0}, {500, 800}, {1500, 800}, 4, -1), nullptr);
    ASSERT_TRUE(cad.FromCommand([&] { return DrawEntList(cad.link, tag.maker); }).has_value());
    // onlyWithXData is left off, so polylines without tag data are read too and can be linked.
    UcEntList drawn = cad.FromCommand([&] { return GetEntDataOfKinds(cad.link, {EntKind::Insert, EntKind::LwPolyline},
                                                                      {.application = kTagApplication}); })
                          .value_or(UcEntList());
    ASSERT_TRUE(cad.FromCommand([&] { return LinkTagXLines(cad.link, drawn); }));

    const UcEntList refs = ReadDrawnTags(cad, EntKind::Insert);
    ASSERT_EQ(refs.GetCount(), 1);
    UcEntList leader;
    ASSERT_TRUE(cad.FromCommand([&] { return PickTagOfXLineList(cad.link, refs[0], leader); }));
    ASSERT_EQ(leader.GetCount(), 1);
    EXPECT_EQ(leader[0].points.GetCount(), kLeaderPointCount);

    UcEntList found;
    ASSERT_TRUE(cad.FromCommand([&] { return PickTagOfXLine(cad.link, leader[0], found); }));
    ASSERT_EQ(found.GetCount(), 1);
    EXPECT_EQ(found[0].handle, refs[0].handle);
}

TEST(TagsInDrawing, ReadingTheLeadersKindsAfterAMarkerKeepsTheirOrderAndLinksEachTag)
{
    TestBuilding building;
    TestCad cad;
    UcEntList before;
    before.AddLine({0, -500}, {100, -500}, 1);
    ASSERT_TRUE(cad.FromCommand([&] { return DrawEntList(cad.link, before); }).has_value());
    // Reading starts after this entity, so it has to be taken before the tags are drawn.
    const std::optional<UcEntId> marker = GetLastEnt(cad.link);
    ASSERT_TRUE(marker.has_value());
    UcEntList between;
    between.AddLine({0, 0}, {3000, 0}, 1);
    between.AddText(u"G1"_s, {0, 300}, 250, 4, 0, u"Standard"_s, 2);
    between.AddCircle({200, 200}, 50, 3);
    // The other entities are drawn after each tag, so some stand between the pieces of the first
    // tag and those of the second.
    for (const double y : {0.0, 3000.0}) {
        UcSRebarTag tag(Bar(13, 6000, 5));
        ASSERT_NE(tag.BuildEntities({0, y}, {500, y + 800}, {1500, y + 800}, 4, -1), nullptr);
        ASSERT_TRUE(cad.FromCommand([&] { return DrawEntList(cad.link, tag.maker); }).has_value());
        ASSERT_TRUE(cad.FromCommand([&] { return DrawEntList(cad.link, between); }).has_value());
    }

    const std::optional<UcEntList> all = ReadEntsAfter(cad.link, *marker, kTagApplication);
    std::optional<UcEntList> kept = ReadEntsAfter(cad.link, *marker, kTagApplication, false, kTagXLineKinds);
    ASSERT_TRUE(all.has_value());
    ASSERT_TRUE(kept.has_value());
    // The expected list is the full reading filtered here, so handles and order must both agree.
    std::vector<std::pair<EntKind, UcEntId>> expected;
    for (const UcEnt& ent : *all)
        if (std::ranges::find(kTagXLineKinds, ent.kind) != kTagXLineKinds.end())
            expected.emplace_back(ent.kind, UcEntId(ent.handle));
    std::vector<std::pair<EntKind, UcEntId>> read;
    for (const UcEnt& ent : *kept)
        read.emplace_back(ent.kind, UcEntId(ent.handle));
    EXPECT_EQ(read, expected);
    // This makes sure the drawing held kinds to leave out; otherwise the comparison would show
    // nothing.
    EXPECT_LT(kept->GetCount(), all->GetCount());

    // The shorter reading has to be enough for linking: each of the two tags finds its leader.
    ASSERT_TRUE(cad.FromCommand([&] { return LinkTagXLines(cad.link, *kept); }));
    const UcEntList refs = ReadDrawnTags(cad, EntKind::Insert);
    ASSERT_EQ(refs.GetCount(), 2);
    for (const UcEnt& ref : refs) {
        UcEntList leader;
        EXPECT_TRUE(cad.FromCommand([&] { return PickTagOfXLineList(cad.link, ref, leader); }));
    }
}

} // namespace
} // namespace kestrane

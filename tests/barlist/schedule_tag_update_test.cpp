/*
 * Checks how the marks of a schedule's rows get back into the rebar tags its bars came from. Tags
 * are built as Insert entities with their bars in extended data and put into the list's selection;
 * CollectSelection reads the bars out and Distribute numbers the rows. A ScheduleTagUpdate over
 * the same list then rewrites the tags inside the selection, records one change per kept tag and
 * names the tags to erase. The last test takes the path through UpdateTags, which needs the host
 * to accept the changes.
 */
#include "barlist/schedule_tag_update.h"
#include "platform/strings.h"
#include "rebar/bar_list_text.h"
#include "support/building/test_building.h"
#include "support/prompts/scripted_prompts.h"
#include "tags/rebar_tag.h"
#include "tags/tag_change_list.h"

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

UcRebar Straight(int length, int count, int diameter = 13, int places = 1)
{
    UcRebar bar({}, {kGradeSD400, diameter}, kShapeStraight, count);
    bar.segments = {length};
    bar.SetMultiplier(places);
    return bar;
}

// The handle is the tag's identity throughout: the changes, the erase list and the maps of the
// tests are all keyed by it.
UcEnt SingleTag(const UcRebar& bar, int handle)
{
    UcEnt ent;
    ent.kind = EntKind::Insert;
    ent.handle = UcEntId(handle);
    UcSRebarTag(bar).WriteXData(ent);
    return ent;
}

UcEnt MultiTag(const std::vector<UcRebar>& bars, int handle)
{
    UcEnt ent;
    ent.kind = EntKind::Insert;
    ent.handle = UcEntId(handle);
    UcMRebarTag tag;
    for (const UcRebar& bar : bars)
        tag.bars.bars.Add(bar);
    // With count and multiplier at 1 the tag adds no factor of its own, and each bar keeps the
    // count it was made with.
    tag.bars.count = 1;
    tag.bars.multiplier = 1;
    tag.WriteXData(ent);
    return ent;
}

TEST(ScheduleTagUpdate, MultiBarTagsTakeTheirRowsMarksAndATagWhoseBarsWereAllDeletedGoes)
{
    TestBuilding building;
    UcBarList list;
    list.selection.Add(MultiTag({Straight(1000, 1), Straight(2000, 3)}, 41));
    list.selection.Add(MultiTag({Straight(4000, 2), Straight(5000, 3)}, 42));
    list.selection.Add(MultiTag({Straight(7000, 1), Straight(1500, 2)}, 43));
    ASSERT_TRUE(list.CollectSelection(MergeMode::Separate, 1));
    UcBarList deleted;
    // Both bars of tag 42 leave the list and go into `deleted`, which the maker and the update
    // also receive. Distribute runs after the removal, so the four bars left are numbered 1 to 4
    // without gaps.
    for (const auto& [item, index] : list.GetBarsOfTag(UcEntId(42)))
        if (const std::unique_ptr<UcRebar> removed = list.RemoveBar(item))
            deleted.AddRebar(*removed, MergeMode::Separate);
    list.Distribute(true);

    ScheduleTableMaker maker(&list, &deleted);
    ScheduleTagUpdate update(maker, list, &deleted);
    UcEntList rebuilt;
    TagChangeList changes;
    update.RewriteTags(rebuilt, changes);
    EXPECT_TRUE(rebuilt.IsEmpty());
    EXPECT_EQ(update.GetEraseList(), std::vector{UcEntId(42)});
    // Each kept tag lists the marks of its own bars, in their order: the longest row is mark 1, the
    // 1000 of tag 41 mark 4.
    std::map<std::int64_t, QStringList> marksOfTag;
    for (int i = 0; i < changes.GetCount(); ++i)
        marksOfTag[changes[i].oldHandle.handle] = changes[i].marks;
    // By length the rows are 7000, 2000, 1500 and 1000, with marks 1 to 4. Tag 41 holds 1000 and
    // 2000, hence 4 and 2; tag 43 holds 7000 and 1500, hence 1 and 3.
    EXPECT_EQ(marksOfTag,
              (std::map<std::int64_t, QStringList>{{41, {u"4"_s, u"2"_s}}, {43, {u"1"_s, u"3"_s}}}));
}

TEST(ScheduleTagUpdate, WritesEachRowsMarkIntoItsTagsInPlace)
{
    TestBuilding building;
    UcBarList list;
    for (const auto& [bar, handle] : {std::pair{Straight(6000, 4), 11},
                                      {Straight(6000, 6), 12},
                                      {Straight(9000, 2), 13},
                                      {Straight(3000, 5, 16, 2), 14}})
        list.selection.Add(SingleTag(bar, handle));
    ASSERT_TRUE(list.CollectSelection(MergeMode::Like, 1));
    list.Distribute(true);
    list.SetTableLink(0, u"2A4"_s);

    ScheduleTableMaker maker(&list);
    ScheduleTagUpdate update(maker, list, nullptr);
    UcEntList rebuilt;
    TagChangeList changes;
    update.RewriteTags(rebuilt, changes);
    EXPECT_TRUE(rebuilt.IsEmpty());
    EXPECT_TRUE(update.GetEraseList().empty());
    // Changes are counted per tag, not per row: tags 11 and 12 share a row, so four tags on three
    // rows still give four changes.
    ASSERT_EQ(changes.GetCount(), 4);

    std::map<std::int64_t, QString> markOfTag;
    for (const UcEnt& tag : list.selection) {
        UcSRebarTag read;
        ASSERT_TRUE(read.ReadXData(tag));
        markOfTag[tag.handle.handle] = read.bar.mark;
        EXPECT_EQ(GetBarListText(tag), u"2A4"_s);
        // With merging on, each tag keeps its own count.
        EXPECT_TRUE(read.bar.count == 4 || read.bar.count == 6 || read.bar.count == 2 || read.bar.count == 5);
    }
    // D13 comes before D16 and longer bars before shorter ones: 9000 is row 1, the two 6000 bars
    // merge into row 2, and the 3000 of D16 is row 3.
    EXPECT_EQ(markOfTag[11], u"2"_s);
    EXPECT_EQ(markOfTag[12], u"2"_s);
    EXPECT_EQ(markOfTag[13], u"1"_s);
    EXPECT_EQ(markOfTag[14], u"3"_s);
    for (int i = 0; i < changes.GetCount(); ++i)
        EXPECT_EQ(changes[i].marks.size(), 1);
}

TEST(ScheduleTagUpdate, KeepsAPlusMarkAndGivesAnEmptyMemberNameABlank)
{
    TestBuilding building;
    UcBarList list;
    UcRebar plus = Straight(6000, 4);
    plus.mark = u"+"_s;
    plus.memberName = QString();
    list.selection.Add(SingleTag(plus, 21));
    ASSERT_TRUE(list.CollectSelection(MergeMode::Separate, 1));
    list.Distribute(true);
    // Changed after the tag was read, so that the row's 9 can be told from the 4 in the tag.
    list[0].count = 9;
    ScheduleTableMaker maker(&list);
    ScheduleTagUpdate update(maker, list, nullptr);
    UcEntList rebuilt;
    TagChangeList changes;
    update.RewriteTags(rebuilt, changes);
    UcSRebarTag read;
    ASSERT_TRUE(read.ReadXData(list.selection[0]));
    // A plus mark is not replaced by the row's number, which would be 1 here.
    EXPECT_EQ(read.bar.mark, u"+"_s);
    EXPECT_EQ(read.bar.memberName, u" "_s);
    // Without merging the tag takes the row's count.
    EXPECT_EQ(read.bar.count, 9);
}

TEST(ScheduleTagUpdate, WithoutTheHostLeavesTheTagsAsTheyWereAndSaysSo)
{
    TestBuilding building;
    ScriptedPrompts prompts;
    UcBarList list;
    list.selection.Add(SingleTag(Straight(6000, 4), 31));
    ASSERT_TRUE(list.CollectSelection(MergeMode::Like, 1));
    list.Distribute(true);
    ScheduleTableMaker maker(&list);
    ScheduleTagUpdate update(maker, list, nullptr);
    UcEntList newTags;
    UcEntList rows;
    const TagUpdateResult result = update.UpdateTags(newTags, rows);
    EXPECT_TRUE(result.changeRequestFailed);
    // Comparing the whole list also proves that the user sees this message once and no other.
    EXPECT_EQ(prompts.Texts(),
              QStringList{u"태그의 부호를 갱신하지 못했습니다. 해당 태그는 변경되지 않았습니다."_s});

    // Tags drawn anew that the host does not take replace nothing.
    UcEntList rebuilt;
    rebuilt.AddRectangle({0, 0, 0}, {100, 100, 0}, 1, 0);
    EXPECT_FALSE(update.ReplaceTags(rebuilt));
    // A refused replacement leaves the new entities with the caller, so the rectangle is still in
    // the list.
    EXPECT_EQ(rebuilt.GetCount(), 1);
}

} // namespace
} // namespace kestrane::test

/*
 * Exercises the loading, filtering, editing, merging and converting of tags on references that are
 * built in memory and carry their bars as extended data. The editing tests share a fixture whose
 * link has no drawing behind it, so they see what the editor holds in memory and what it leaves
 * alone when drawing fails. The option file tests stand apart: they write small files into a
 * temporary folder and read them back.
 */
#include "tags/tag_editor.h"

#include "cadlink/cad_link.h"
#include "records/typed_buffer.h"
#include "rebar/bar_context.h"
#include "rebar/shape_catalogue.h"
#include "platform/strings.h"
#include "support/building/test_building.h"
#include "tags/tag_group_filter.h"

#include <gmock/gmock.h>

namespace kestrane {
namespace {

// Sets the first segment only, so a bent shape needs its other segments from the caller. Mark,
// member name and spacing are the same for every bar, which leaves the arguments as the
// differences a merge can meet.
UcRebar Bar(int diameter, int length, int count, int shape = kShapeStraight)
{
    UcRebar bar(UcBarHead{}, UcBarSize(kGradeSD400, diameter), shape, count);
    bar.SetSegment(1, length);
    bar.spacing = 200;
    bar.SetMark(u"1"_s);
    bar.SetMemberName(u"S1"_s);
    return bar;
}

// A bare insert with a made-up handle and the bar in its extended data. No block definition stands
// behind it, so the bar can be read from it but no drawn text.
UcEnt SingleTagRef(const UcRebar& bar, std::int64_t handle)
{
    UcEnt ref;
    ref.kind = EntKind::Insert;
    ref.points = {{0, 0}};
    ref.handle = UcEntId(handle);
    UcSRebarTag(bar).WriteXData(ref);
    return ref;
}

// The group counterpart of SingleTagRef. The set count belongs to the group as a whole and not to
// its bars.
UcEnt MultiTagRef(std::span<const UcRebar> bars, int setCount, std::int64_t handle)
{
    UcEnt ref;
    ref.kind = EntKind::Insert;
    ref.points = {{0, 0}};
    ref.handle = UcEntId(handle);
    UcMRebarTag tag;
    for (const UcRebar& bar : bars)
        tag.bars.bars.Add(bar);
    tag.bars.count = setCount;
    tag.WriteXData(ref);
    return ref;
}

class TagEditing : public testing::Test {
protected:
    TestBuilding building;
    UcCadLink link;
};

TEST_F(TagEditing, TagGroupMembersLeaveTheSelectionOrStandAlone)
{
    // Gives a tag that names tag group 100 and is related to entity 90, a line related to 90 as
    // well, and a tag related to 91 that names no group. The line holds no group data itself, so
    // only the shared relation ties it to the first tag.
    const auto selection = [](bool memberFirst) {
        UcEntPtrArray ents;
        UcEnt shop = SingleTagRef(Bar(13, 1000, 2), 1);
        shop.firstRelated = UcEntId(90);
        shop.SetXDataString(kTagApplication, tag_key::kTagGroup, u"100"_s);
        UcEnt member;
        member.kind = EntKind::Line;
        member.points = {{0, 0}, {1, 0}};
        member.handle = UcEntId(2);
        member.firstRelated = UcEntId(90);
        UcEnt plain = SingleTagRef(Bar(13, 1000, 2), 3);
        plain.firstRelated = UcEntId(91);
        if (memberFirst)
            std::swap(shop, member);
        ents.Add(shop);
        ents.Add(member);
        ents.Add(plain);
        return ents;
    };
    UcEntPtrArray removed = selection(false);
    // Passing false removes the members, so the tag with handle 3 is the one left of three, and
    // one group is reported.
    const TagGroupExclusion result = ExcludeTagGroupMembers(removed, false);
    EXPECT_EQ(std::tuple(result.left, result.groups), std::tuple(1, 1));
    EXPECT_EQ(removed[0].handle, UcEntId(3));

    UcEntPtrArray detached = selection(false);
    // Passing true keeps all three in the selection and cuts the two members loose from their
    // group instead. The plain tag must not be marked as detached, since it belonged to none.
    EXPECT_EQ(ExcludeTagGroupMembers(detached, true).left, 3);
    EXPECT_TRUE(IsDetachedFromTagGroup(detached[0]));
    EXPECT_TRUE(detached[1].firstRelated.IsNone());
    EXPECT_FALSE(IsDetachedFromTagGroup(detached[2]));

    // A member drawn before the tag that names its group goes all the same.
    UcEntPtrArray memberFirst = selection(true);
    EXPECT_EQ(ExcludeTagGroupMembers(memberFirst, false).left, 1);
    EXPECT_EQ(memberFirst[0].handle, UcEntId(3));
    memberFirst = selection(true);
    EXPECT_EQ(ExcludeTagGroupMembers(memberFirst, true).left, 3);
    EXPECT_TRUE(IsDetachedFromTagGroup(memberFirst[0]));
    EXPECT_TRUE(IsDetachedFromTagGroup(memberFirst[1]));
}

TEST_F(TagEditing, CollectedMarksThatDifferOnlyInBeingHiddenLoseTheMergesSign)
{
    // The two bars have the same mark text and differ only in whether it is shown.
    UcRebar shown = Bar(13, 6000, 4);
    UcRebar hidden = shown;
    hidden.ShowMark(false);
    UcEntPtrArray tags;
    tags.Add(SingleTagRef(shown, 1));
    tags.Add(SingleTagRef(hidden, 2));
    UcRebar merged;
    TagEditOptions options;
    ASSERT_TRUE(CollectTagBars(tags, -1, merged, options, true));
    // Left unset, so that applying keeps each tag's own mark.
    EXPECT_EQ(merged.mark, QString());
}

TEST_F(TagEditing, APlusGroupIsCollectedOnlyWhenAllTagsAreAccepted)
{
    UcRebar plus = Bar(13, 6000, 4);
    plus.SetMark(u"+"_s);
    const UcEnt ref = MultiTagRef(std::span(&plus, 1), 1, 1);
    UcRebar merged;
    TagEditOptions options;
    // The two calls differ only in the last argument. A refused tag is reported as kind None, as
    // if it were no bar tag.
    EXPECT_EQ(CollectTagBar(ref, -1, merged, options, true, false).kind, TagKind::None);
    EXPECT_EQ(CollectTagBar(ref, -1, merged, options, true, true).kind, TagKind::Multi);
}

TEST_F(TagEditing, AnEditBarReachesOnlyTheBarsOfTheFilteredShape)
{
    UcMRebarTag tag;
    tag.bars.bars.Add(Bar(13, 6000, 4));
    UcRebar bent = Bar(13, 2000, 4, kShapeL);
    bent.SetSegment(2, 500);
    tag.bars.bars.Add(bent);
    UcRebar edit;
    // The edit bar starts from the first bar and then takes in the second, as happens when several
    // bars are edited together.
    edit.MergeForEdit(tag.bars.bars[0], true);
    edit.MergeForEdit(tag.bars.bars[1]);
    edit.barSize.diameter = 16;
    // Stands for counts that disagree. Applying it must leave each bar's own count alone, so both
    // stay at 4.
    edit.count = kBarCountDiffers;
    // The filter is the shape code that the catalogue fits to the straight bar. Fitting works on a
    // copy, so the bar in the tag is unchanged before the edit.
    UcRebar fitted = tag.bars.bars[0];
    GetShapeCatalogue().FitShapeToBar(fitted, 0, LegOrder::BuiltIn);
    ApplyEditBar(tag, fitted.shapeCode, edit, {});
    EXPECT_EQ(tag.bars.bars[0].barSize.diameter, 16);
    EXPECT_EQ(tag.bars.bars[1].barSize.diameter, 13);
    EXPECT_EQ(tag.bars.bars[0].count, 4);
    EXPECT_EQ(tag.bars.bars[1].count, 4);
}

TEST_F(TagEditing, AGroupCountedFromItsBarsKeepsItsCountAndPlaces)
{
    UcMRebarTag tag;
    // In this mode the places come from the bars, so the edit's multiplier of 3 must not replace
    // the marker stored here.
    tag.bars.multiplier = UcRebarGroup::kCountsFromBars;
    tag.bars.bars.Add(Bar(13, 6000, 4));
    UcRebar edit = tag.bars.bars[0];
    edit.count = 9;
    edit.SetMultiplier(3);
    TagEditOptions options;
    options.addCount = 2;
    ApplyEditBar(tag, -1, edit, options);
    EXPECT_TRUE(tag.CountsFromBars());
    EXPECT_EQ(tag.GetSetCount(), 1);
    // The edited count of 9 plus the added 2.
    EXPECT_EQ(tag.bars.bars[0].count, 11);
}

TEST_F(TagEditing, OnlyATypedScaleIsAFactor)
{
    TagEditor editor(link);
    // Tags of scale 20 loaded together leave their common scale, which is no factor.
    editor.tagFactor = 20;
    // Neither typed nor chosen: the tag's own scale comes back as it is, not 20 times 20.
    EXPECT_EQ(editor.GetScaleFor(20), 20);

    // A typed number can be a factor or a scale. Here 0.5 turns 200 into 100 and 2 turns 100 into
    // 200, while 150 is taken as the scale itself.
    editor.scaleSource = TagScaleSource::Typed;
    editor.tagFactor = 0.5;
    EXPECT_EQ(editor.GetScaleFor(200), 100);
    editor.tagFactor = 2;
    EXPECT_EQ(editor.GetScaleFor(100), 200);
    editor.tagFactor = 150;
    EXPECT_EQ(editor.GetScaleFor(100), 150);

    // A scale of 20 chosen in the scale dialog is that scale.
    editor.scaleSource = TagScaleSource::Chosen;
    editor.tagFactor = 20;
    EXPECT_EQ(editor.GetScaleFor(100), 20);
}

TEST_F(TagEditing, LoadingKeepsTheTagsOfTheFilterAndMergesTheirBars)
{
    UcEntPtrArray ents;
    ents.Add(SingleTagRef(Bar(13, 6000, 3), 1));
    ents.Add(SingleTagRef(Bar(13, 6000, 5), 2));
    // Neither the temporary preview tag nor the plain line below may be loaded, so two of the four
    // entities count.
    UcEnt preview;
    preview.kind = EntKind::Insert;
    preview.points = {{0, 0}};
    MarkTemporarySingleTag(preview);
    ents.Add(preview);
    UcEnt line;
    line.kind = EntKind::Line;
    line.points = {{0, 0}, {1, 0}};
    ents.Add(line);

    TagEditor editor(link);
    ASSERT_TRUE(editor.LoadTags(ents, tag_load::kAll));
    // The list handed in is emptied, including the two entities that were not loaded.
    EXPECT_TRUE(ents.IsEmpty());
    ASSERT_EQ(editor.tagRecords.size(), 2u);
    EXPECT_EQ(editor.tagEnts.GetCount(), 2);
    // Counts of 3 and 5 disagree and leave the marker for differing counts, while the shared
    // diameter of 13 survives the merge.
    EXPECT_EQ(editor.editBar.count, kBarCountDiffers);
    EXPECT_EQ(editor.editBar.barSize.diameter, 13);

    UcEntPtrArray filtered;
    filtered.Add(SingleTagRef(Bar(13, 6000, 3), 1));
    TagEditor byShape(link);
    // The only tag holds a straight bar, so the filter leaves nothing to edit and loading reports
    // failure.
    EXPECT_FALSE(byShape.LoadTags(filtered, kShapeL));
}

TEST_F(TagEditing, ALoadModeBelowTheRowBaseSelectsThatBar)
{
    const UcRebar bars[] = {Bar(13, 6000, 3), Bar(16, 3000, 2), Bar(19, 2000, 2), Bar(22, 1000, 1)};
    UcEntPtrArray ents;
    ents.Add(MultiTagRef(bars, 1, 1));
    TagEditor editor(link);
    // The distance below the row base is the row: base - 3 gives initial row 3. The group is still
    // loaded whole, with all four of its bars.
    ASSERT_TRUE(editor.LoadTags(ents, tag_load::kRowBase - 3));
    EXPECT_TRUE(editor.groupMode);
    EXPECT_EQ(editor.options.initialRow, 3);
    EXPECT_EQ(editor.multiTag.bars.bars.GetCount(), 4);
}

} // namespace
} // namespace kestrane

#include "records/archive.h"
#include "tags/tag_option_file.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace kestrane {
namespace {

TEST(TagOptionFile, IsFiftySixBytesAndReadsBackEveryOption)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(kSingleTagOptionFile + u".cfg"_s);
    // The values go in by position, in the order in which the fields are compared below. The 0 and
    // the 6 stand out from the ones, so a shift of the fields would show.
    const TagTextOptions written{1, 0, 1, 1, 1, 6, 1};
    ASSERT_TRUE(SaveTagOptions(path, written));
    // The fixed size guards the file layout: adding an option or changing the width of one would
    // break files already saved.
    EXPECT_EQ(QFileInfo(path).size(), 56);
    TagTextOptions read{};
    ASSERT_TRUE(LoadTagOptions(path, read));
    EXPECT_EQ(std::tuple(read.showDetailDim, read.showMemberName, read.showMark, read.showSpacing, read.shortTag,
                         read.tagShape, read.ztType),
              std::tuple(1, 0, 1, 1, 1, 6, 1));
}

TEST(TagOptionFile, AnOldHeaderHidesTheMemberNameOfShortTagsAndAnotherHeaderIsRefused)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"RebarTag2.cfg"_s);
    ArchiveWriter old;
    old.WriteString(u"REBARTAG:1"_s);
    old.Write(1, 0, 1, 1, 0, 1, 0);
    ASSERT_TRUE(old.SaveToFile(path));
    TagTextOptions read{};
    // A value that occurs nowhere among the numbers written above, so finding it again shows that
    // loading an old file leaves this field alone.
    read.ztType = 7;
    ASSERT_TRUE(LoadTagOptions(path, read));
    EXPECT_EQ(read.showMemberName, 0);
    EXPECT_EQ(read.ztType, 7);

    ArchiveWriter other;
    other.WriteString(u"SOMETHING"_s);
    // All these numbers are nonzero, so options filled in before the header is checked would show
    // up in showDetailDim below.
    other.Write(2, 1, 1, 1, 1, 1, 1, 1);
    ASSERT_TRUE(other.SaveToFile(path));
    TagTextOptions untouched{};
    EXPECT_FALSE(LoadTagOptions(path, untouched));
    EXPECT_EQ(untouched.showDetailDim, 0);
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

/// A text record of a tag from (0, 0) to (1000, 0).
std::unique_ptr<UcTagText> TextAlongX()
{
    auto text = std::make_unique<UcTagText>();
    text->textStart = {0, 0};
    text->textEnd = {1000, 0};
    text->textHeight = 250;
    text->scale = 100;
    return text;
}

TEST_F(TagEditing, MergingTagsOfOneSizeGivesOneGroupTagAndOtherSizesAreRefused)
{
    UcEntPtrArray same;
    same.Add(SingleTagRef(Bar(13, 6000, 3), 1));
    same.Add(SingleTagRef(Bar(13, 6000, 5), 2));
    TagEditor editor(link);
    EntIdList handles;
    // The call fails for want of a drawing, but the merge itself has already been done in memory,
    // which is why the group tag can be inspected afterwards. The handle list stays empty, as it
    // names what may be erased.
    EntIdList groups;
    // Without a drawing the merged tag cannot stand, so none of the merged ones may be erased.
    EXPECT_FALSE(editor.MergeTags(same, *TextAlongX(), TagRecord{}, handles, groups));
    ASSERT_EQ(editor.multiTag.bars.bars.GetCount(), 1);
    // The product is checked so that the split between sets and bars does not matter: 3 + 5 bars
    // must still be 8 in all.
    EXPECT_EQ(editor.multiTag.GetSetCount() * editor.multiTag.bars.bars[0].count, 8);
    EXPECT_TRUE(handles.IsEmpty());

    UcEntPtrArray mixed;
    mixed.Add(SingleTagRef(Bar(13, 6000, 3), 1));
    mixed.Add(SingleTagRef(Bar(16, 6000, 5), 2));
    TagEditor refused(link);
    EntIdList refusedHandles;
    // Diameters of 13 and 16 cannot share one bar. The refusal comes before anything is collected,
    // so the group tag is left empty too.
    EXPECT_FALSE(refused.MergeTags(mixed, *TextAlongX(), TagRecord{}, refusedHandles, groups));
    EXPECT_TRUE(refusedHandles.IsEmpty());
    EXPECT_TRUE(refused.multiTag.bars.bars.IsEmpty());
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST_F(TagEditing, ATagThatDoesNotReadIsLeftAsDrawnAndCounted)
{
    UcEntPtrArray ents;
    ents.Add(SingleTagRef(Bar(13, 6000, 3), 1));
    UcEnt damaged = SingleTagRef(Bar(13, 6000, 5), 2);
    // Replaces the bar data with a record that stops after the version and one number. The key is
    // still there, so the entity passes for a single tag, but its bar cannot be read.
    UcTypedBuffer cut;
    cut.Write(kSingleTagVersion, 3);
    damaged.SetXData(kTagApplication, tag_key::kSingleBar, cut);
    ents.Add(damaged);
    TagEditor editor(link);
    ASSERT_TRUE(editor.LoadTags(ents, tag_load::kAll));
    // Among other tags the damaged one is loaded too and gets its record. It is passed over only
    // when the edit is applied.
    ASSERT_EQ(editor.tagRecords.size(), 2u);
    editor.tagTexts.clear();
    // One text for each loaded record, in the same order.
    editor.tagTexts.push_back(TextAlongX());
    editor.tagTexts.push_back(TextAlongX());
    editor.options.addCount = 1;
    // Without a drawing nothing can be drawn, so nothing may be erased either.
    EXPECT_FALSE(editor.ApplyToTags(TagApplyMode::ApplyEach));
    // Only the unreadable tag counts as skipped. The other one fails for want of a drawing, which
    // is not counted here.
    EXPECT_EQ(editor.skippedTags, 1);

    // Picked alone, for either kind, it is not loaded: there is nothing to edit it from.
    const UcRebar bars[] = {Bar(16, 3000, 2)};
    UcEnt damagedGroup = MultiTagRef(bars, 4, 3);
    UcTypedBuffer cutGroup;
    cutGroup.Write(kMultiTagVersion, 1, 1, 0, 0);
    damagedGroup.SetXData(kTagApplication, tag_key::kMultiBar, cutGroup);
    for (const UcEnt& alone : {damaged, damagedGroup}) {
        UcEntPtrArray one;
        one.Add(alone);
        TagEditor single(link);
        // Both tags already hold a bar, as after an earlier edit. A failed load must not offer
        // that bar as the content of the damaged tag.
        single.singleTag.bar = Bar(25, 1000, 9);
        single.multiTag.bars.bars.Add(Bar(25, 1000, 9));
        EXPECT_FALSE(single.LoadTags(one, tag_load::kAll));
        EXPECT_EQ(single.skippedTags, 1);
        EXPECT_TRUE(single.tagRecords.empty());
    }
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST_F(TagEditing, ADrawnTagWithItsLeaderInsideItsBlockIsConvertedWithTheLeaderToItsBar)
{
    const UcRebar bar = Bar(13, 6000, 3);
    const UcPoint barPoint{0, 0};
    const UcPoint textPoint{1000, 1000};
    QoEntMake drawn;
    // The bar point and the text point lie about 1414 apart. The third point, one unit further
    // along x, only gives the text its direction.
    drawn.AddTagText(std::array{barPoint}, textPoint, textPoint + UcPoint(1, 0), u"D13-6000"_s, 1, 4);
    const auto leader = std::ranges::find_if(drawn, [](const UcEnt& ent) { return ent.points.GetCount() == 14; });
    ASSERT_NE(leader, drawn.end());
    UcEntPtrArray inside;
    // Moves everything drawn into the array that becomes the block, the leader included, so
    // `leader` must not be used after this.
    inside.TakeAll(drawn);
    UcEntList list;
    UcEntBlockDef& definition = list.AddBlockDef(textPoint, {}, inside);
    // Inserted at the block's own base point, unturned and at scale 1, so coordinates inside the
    // block are also those of the drawing.
    UcEnt* ref = list.AddBlockDefReference(definition, {textPoint, 0, 1});
    UcSRebarTag(bar).WriteXData(*ref);
    // Makes sure that the leader really is inside the block, and first in it, before the
    // conversion has to find it there.
    ASSERT_EQ(definition.ents[0].points.GetCount(), 14);

    TagEditor editor(link);
    UcEntList out;
    ASSERT_TRUE(editor.ConvertDrawnTag(list, out));
    const auto rebuilt = std::ranges::find_if(out, [](const UcEnt& ent) { return ent.points.GetCount() == 14; });
    ASSERT_NE(rebuilt, out.end());
    // The ring around the bar point is small against the leader.
    EXPECT_LT(GetDistance((*rebuilt).points[1], barPoint), 0.1 * GetDistance(barPoint, textPoint));
    EXPECT_EQ(editor.singleTag.bar.count, 3);
}

} // namespace
} // namespace kestrane

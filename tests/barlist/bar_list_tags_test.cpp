/*
 * Writes rebar tags as drawing entities with extended data, gathers them into a UcBarList and
 * compares the outcome with the bars that went in. Tags enter a list through CollectSelection,
 * which works on the list's own selection, or through AddTags, which works on a list handed to it;
 * Distribute then comes before the schedule order is read. Further tests cover filters, shop
 * groups, tags that cannot be read, tags drawn twice and member name patterns. The last test
 * follows random tags through the schedule, the sheet file and the totals. Tests that handle tags
 * create a TestBuilding first.
 */
#include "barlist/bar_list.h"
#include "barlist/sheet_file.h"
#include "barlist/table_record_keys.h"
#include "barlist/total_bom.h"
#include "platform/safe_file.h"
#include "platform/strings.h"
#include "rebar/dwg_rebar_list.h"
#include "records/typed_buffer.h"
#include "support/building/test_building.h"
#include "support/harness/paths.h"
#include "tags/rebar_tag.h"
#include "tags/tag_origin.h"
#include "tags/tag_xdata.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

// Makes a bar of one segment, so its length is that segment's. The bars in all are count times
// places: Straight(3000, 5, 16, 2) stands for 10 bars of diameter 16.
UcRebar Straight(int length, int count, int diameter = 13, int places = 1)
{
    UcRebar bar({}, {kGradeSD400, diameter}, kShapeStraight, count);
    bar.segments = {length};
    bar.SetMultiplier(places);
    return bar;
}

/// A drawn single-bar tag.
UcEnt& AddSingleTag(UcEntList& tags, const UcRebar& bar)
{
    UcEnt ent;
    ent.kind = EntKind::Insert;
    // Handles run 1000, 1001 and so on in the order tags are added, which lets a test name a tag
    // by its index. This holds while nothing is removed from the list. AddMultiTag numbers the
    // same way, so the two can be mixed.
    ent.handle = UcEntId(1000 + tags.GetCount());
    UcSRebarTag(bar).WriteXData(ent);
    return tags.Add(std::move(ent));
}

// Packs the bars into one tag that carries a shared count and multiplier. These belong to the
// group, not to the single bars, and kCountsFromBars in place of a multiplier leaves each bar with
// its own count.
UcEnt& AddMultiTag(UcEntList& tags, std::vector<UcRebar> bars, int count, int places)
{
    UcEnt ent;
    ent.kind = EntKind::Insert;
    ent.handle = UcEntId(1000 + tags.GetCount());
    UcMRebarTag tag;
    for (UcRebar& bar : bars)
        tag.bars.bars.Add(bar);
    tag.bars.count = count;
    tag.bars.multiplier = places;
    tag.WriteXData(ent);
    return tags.Add(std::move(ent));
}

TEST(BarListFromTags, GivesTheRowsAndMarksOfTheMustShowTags)
{
    TestBuilding building;
    UcEntList tags;
    const UcEntId first = AddSingleTag(tags, Straight(6000, 4)).handle;
    const UcEntId second = AddSingleTag(tags, Straight(6000, 6)).handle;
    AddSingleTag(tags, Straight(9000, 2));
    AddSingleTag(tags, Straight(3000, 5, 16, 2));
    UcBarList list;
    list.selection = tags;
    ASSERT_TRUE(list.CollectSelection(MergeMode::Like, 1));
    // Distribute has to run before GetScheduleOrder and the marks are read; a result other than 0
    // ends the test here.
    ASSERT_EQ(list.Distribute(true), 0);

    const std::vector<UcRebar*> rows = list.GetScheduleOrder();
    ASSERT_EQ(rows.size(), 3u);
    struct Row {
        int diameter, length, count, kilograms;
    };
    // Rows go by diameter, then from the longest bar down. The two 6000 tags merge into 4 + 6 = 10
    // bars, and the 3000 tag counts 5 x 2 = 10.
    const Row expected[] = {{13, 9000, 2, 18}, {13, 6000, 10, 60}, {16, 3000, 10, 47}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->barSize.diameter, expected[i].diameter);
        EXPECT_EQ(rows[i]->GetLength(), expected[i].length);
        EXPECT_EQ(rows[i]->GetTotalCount(), expected[i].count);
        EXPECT_EQ(list.GetItemWeight(*rows[i], 1), expected[i].kilograms);
        EXPECT_EQ(rows[i]->mark, QString::number(i + 1));
    }
    // The total is the sum of the rows' whole kilograms: 18 + 60 + 47 = 125.
    EXPECT_EQ(list.GetTotalWeight(), 125);
    // Both 6000 tags stand behind the row of mark 2.
    const auto ofFirst = list.GetBarsOfTag(first);
    const auto ofSecond = list.GetBarsOfTag(second);
    ASSERT_EQ(ofFirst.size(), 1u);
    ASSERT_EQ(ofSecond.size(), 1u);
    // The pointers are compared, not the contents: both tags must lead to the very same item, and
    // two equal rows would fail.
    EXPECT_EQ(ofFirst[0].first, ofSecond[0].first);
    EXPECT_EQ(ofFirst[0].first->mark, u"2"_s);
}

TEST(BarListFromTags, MultipliesTheBarsOfAMultiTagByItsCount)
{
    TestBuilding building;
    UcEntList tags;
    // With a count of 2 the bars 1, 3 and 2 become 2, 6 and 4. The second tag also has a count of
    // 2, but kCountsFromBars keeps its bars at 1 and 3, which gives 1, 2, 3, 4, 6 in all.
    AddMultiTag(tags, {Straight(1000, 1), Straight(2000, 3), Straight(3000, 2)}, 2, 1);
    AddMultiTag(tags, {Straight(4000, 1), Straight(5000, 3)}, 2, UcRebarGroup::kCountsFromBars);
    UcBarList list;
    list.AddTags(tags, MergeMode::Separate);
    ASSERT_EQ(list.GetCount(), 5);
    std::vector<int> counts;
    for (UcRebar* item : list.GetItems())
        counts.push_back(item->count);
    // Sorted because the order of the items is not part of this check.
    std::ranges::sort(counts);
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 6}));
}

TEST(BarListFromTags, FiltersByCouplerAndByMember)
{
    TestBuilding building;
    UcEntList tags;
    UcRebar coupler = Straight(3000, 2);
    coupler.shapeCode = ShapeCodeFromText(u"C1001");
    AddSingleTag(tags, Straight(3000, 2));
    AddSingleTag(tags, coupler);
    AddMultiTag(tags, {Straight(1000, 1), coupler}, 1, 1);

    UcBarList couplers;
    couplers.filter.attribute = BarListFilter::kCouplersOnly;
    // AddTags takes refused tags out of the list it is given, so each filter works on a copy and
    // the original three tags stay for the next one.
    UcEntList couplerTags = tags;
    couplers.AddTags(couplerTags, MergeMode::Separate);
    for (UcRebar* item : couplers.GetItems())
        EXPECT_TRUE(IsShapeFamilyC(item->shapeCode));
    // The single coupler tag stays, and so does the multi-bar tag, since one of its two bars
    // passes the filter; the tag of the plain bar is dropped.
    EXPECT_EQ(couplerTags.GetCount(), 2);

    UcBarList wallBars;
    wallBars.filter = {4, 9};
    UcEntList wallTags = tags;
    wallBars.AddTags(wallTags, MergeMode::Separate);
    EXPECT_EQ(wallBars.GetCount(), 0);
    // Tags that give nothing leave the selection.
    EXPECT_EQ(wallTags.GetCount(), 1);
    // Refused is not unreadable.
    EXPECT_EQ(couplers.unreadableTags + wallBars.unreadableTags, 0);
}

TEST(BarListFromTags, TakesATagAsGroupedWhenItOrATagOfItsDrawingGroupBelongsToAShopGroup)
{
    TestBuilding building;
    UcEntList tags;
    // Adds one tag, with an optional drawing group in firstRelated and, when coded, a shop group
    // code in its extended data. It returns the handle's number, which is the form FindGroupedTags
    // reports.
    const auto add = [&](std::optional<int> group, bool coded) {
        UcEnt& tag = AddSingleTag(tags, Straight(3000, 2));
        if (group)
            tag.firstRelated = UcEntId(*group);
        if (coded)
            tag.SetXDataString(kTagApplication, tag_key::kTagGroup, u"100"_s);
        return tag.handle.handle;
    };
    // Only this tag carries a code. The next one is grouped through drawing group 50, which it
    // shares with this one; group 60 holds no coded tag, and the last tag has no drawing group at
    // all.
    const std::int64_t coded = add(50, true);
    const std::int64_t beside = add(50, false);
    const std::int64_t elsewhere = add(60, false);
    const std::int64_t alone = add(std::nullopt, false);
    UcBarList list;
    list.selection = tags;
    ASSERT_TRUE(list.CollectSelection(MergeMode::Like, 1));
    EXPECT_EQ(list.FindGroupedTags(), (std::unordered_set<std::int64_t>{coded, beside}));
    EXPECT_TRUE(list.IsGroupedTag(UcEntId(beside)));
    EXPECT_FALSE(list.IsGroupedTag(UcEntId(elsewhere)));
    EXPECT_FALSE(list.IsGroupedTag(UcEntId(alone)));
}

TEST(BarListFromTags, CountsTheTagsItCannotReadApartFromOtherEntities)
{
    TestBuilding building;
    UcEntList tags;
    AddSingleTag(tags, Straight(3000, 2));
    UcEnt& damaged = AddSingleTag(tags, Straight(6000, 4));
    for (UcEntXData& data : damaged.xdata)
        data.bytes.chop(6); // a record cut short
    // A line is no tag: it leaves the selection without raising unreadableTags. Of the three
    // entities one remains, one is counted as unreadable and the line appears in neither number.
    UcEnt line;
    line.kind = EntKind::Line;
    tags.Add(line);

    UcBarList list;
    list.selection = tags;
    ASSERT_TRUE(list.CollectSelection(MergeMode::Like, 1));
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.selection.GetCount(), 1);
    EXPECT_EQ(list.unreadableTags, 1);
    // Clear resets the counter too, so a list used again does not carry over the tags of an
    // earlier selection.
    list.Clear();
    EXPECT_EQ(list.unreadableTags, 0);
}

// A damaged drawing's tag gave four bars in 536,870,914 sets: their product overflowed the schedule's count.
TEST(BarListFromTags, ATagWhoseCountsMultiplyBeyondWhatATagHoldsIsCountedAsUnreadable)
{
    TestBuilding building;
    // No multi-bar case has 0 sets, so 0 can mark the cases drawn as single-bar tags.
    constexpr int kSingle = 0;
    // In the first case each number fits an int but the product does not: 4 x 536,870,914 is
    // 2,147,483,656, nine more than the largest 32-bit int. The next two cases go one past a
    // million in a single number.
    const struct {
        const char* what;
        UcRebar bar;
        int sets;
        bool reads;
    } cases[] = {
        {"four bars in 536,870,914 sets", Straight(6000, 4), 536'870'914, false},
        {"a bar count beyond the bound", Straight(6000, 1'000'001), 1, false},
        // A single-bar tag keeps its bar's places; a multi-bar tag writes its sets instead.
        {"places beyond the bound", Straight(6000, 2, 13, 1'000'001), kSingle, false},
        {"a million bars in all", Straight(6000, 4, 13, 2), 125'000, true},
    };
    for (const auto& [what, bar, sets, reads] : cases) {
        SCOPED_TRACE(what);
        UcEntList tags;
        // This tag reads in every case, so the selection ends with 2 tags when the tested one is
        // accepted and with 1 when it is refused.
        AddSingleTag(tags, Straight(3000, 2));
        if (sets == kSingle)
            AddSingleTag(tags, bar);
        else
            AddMultiTag(tags, {bar}, sets, 1);
        UcBarList list;
        list.selection = tags;
        ASSERT_TRUE(list.CollectSelection(MergeMode::Like, 1));
        EXPECT_EQ(list.selection.GetCount(), reads ? 2 : 1);
        EXPECT_EQ(list.unreadableTags, reads ? 0 : 1);
    }
}

/// The tag of a damaged drawing kept as bytes: the key's number and the length of the text of the member it
/// was drawn for, that text, and the typed block of the tag.
UcEnt ReadKeptTag(const QString& file)
{
    QFile kept(test::SourcePath(u"tests/barlist/data/"_s + file));
    EXPECT_TRUE(kept.open(QIODevice::ReadOnly));
    const QByteArray bytes = kept.readAll();
    const QString* keys[] = {&tag_key::kSingleBar, &tag_key::kMultiBar, &tag_key::kMultiBarFromBars};
    // The byte is made unsigned before it is widened, since a plain char may be signed and a
    // length above 127 would then turn negative.
    const auto originLength = static_cast<qsizetype>(static_cast<std::uint8_t>(bytes[1]));
    UcTypedBuffer record;
    // The typed block follows the two leading bytes and the text: with a text of 5 bytes it starts
    // at offset 7.
    EXPECT_TRUE(record.Parse(QByteArrayView(bytes).sliced(2 + originLength)));
    UcEnt tag;
    tag.kind = EntKind::Insert;
    tag.handle = UcEntId(1000);
    // The remainder keeps the key number within the three keys whatever the byte holds: 4, for
    // example, selects index 1. The cast to unsigned comes first so that the remainder cannot be
    // negative.
    tag.SetXData(kTagApplication, *keys[static_cast<std::uint8_t>(bytes[0]) % std::size(keys)], record);
    tag.SetXDataString(kTagApplication, tag_key::kDrawnFor,
                       QString::fromLatin1(bytes.sliced(2, originLength)));
    // The kept bytes hold no geometry, so the tag is given a made-up box of 1000 by 100.
    tag.points = {{0, 0, 0}, {0, 0, 0}, {1000, 100, 0}, {0, 0, 0}};
    return tag;
}

// Two damaged drawings' tags whose segment lengths near 1.5 x 10^9 wrapped the sums of their lengths, in a
// bar of their own and in a bundle's parts: the schedule had wrapped lengths and weights.
TEST(BarListFromTags, ATagOfABarLongerThanAnyOrderLengthLappedIsUnreadable)
{
    TestBuilding building;
    for (const QString& file : {u"tag_segments_near_int_max.bin"_s, u"tag_bundle_near_int_max.bin"_s}) {
        SCOPED_TRACE(file.toStdString());
        UcEntList tags;
        tags.Add(ReadKeptTag(file));
        UcBarList list;
        list.selection = tags;
        (void)list.CollectSelection(MergeMode::Like, 1);
        // The tag is refused as a whole: it is counted once and adds nothing to the weight, so no
        // wrapped length gets into the schedule.
        EXPECT_EQ(list.unreadableTags, 1);
        EXPECT_EQ(list.GetExactWeight(), 0);
    }
    // The bound applies to the sum of a bar's segments and is itself still allowed. 800,000 and
    // 800,001 are each far below 1,600,000, but together they are one millimetre over it.
    const struct {
        const char* what;
        UcArrayTemplate<int> segments;
        bool reads;
    } cases[] = {
        {"a hundred order lengths", {1'600'000}, true},
        {"a millimetre more", {1'600'001}, false},
        {"in two segments", {800'000, 800'001}, false},
    };
    for (const auto& [what, segments, reads] : cases) {
        SCOPED_TRACE(what);
        // The length 0 is only a filler; the next statement replaces the segments with those of
        // the case.
        UcRebar bar = Straight(0, 2);
        bar.segments = segments;
        UcEntList tags;
        AddSingleTag(tags, bar);
        UcBarList list;
        list.selection = tags;
        (void)list.CollectSelection(MergeMode::Like, 1);
        EXPECT_EQ(list.unreadableTags, reads ? 0 : 1);
    }
}

TEST(BarListFromTags, FindsTagsDrawnTwiceAtOnePlace)
{
    TestBuilding building;
    // The two offsets enclose the limit: tags 24 apart still count as drawn at one place, tags 25
    // apart do not.
    for (const auto& [offset, duplicate] : {std::pair{24.0, true}, {25.0, false}}) {
        UcEntList tags;
        for (const double dx : {0.0, offset}) {
            UcEnt& tag = AddSingleTag(tags, Straight(6000, 4));
            // Besides the shift by dx, the second tag has 1.5 instead of 0 in the z of its last
            // point, because the comparison counts as 1 there. That difference must not keep the
            // pair from being found.
            tag.points = {{0, 0, 0}, {dx, 0, 0}, {1000 + dx, 100, 0}, {0, 0, 1.5 * (dx > 0)}};
        }
        std::vector<UcEntId> found;
        // One tag of the pair is reported, not both.
        EXPECT_EQ(FindDuplicateTags(tags, found, 0), duplicate ? 1 : 0) << offset;
        // The search only reports through its list of handles; it must leave no duplicate mark in
        // the entities themselves.
        for (const UcEnt& tag : tags)
            EXPECT_FALSE(tag.HasXData(kTableApplication, kDuplicateKey));
    }
}

/// A bar of the member G1, as girder tags name it.
UcRebar OfG1(UcRebar bar)
{
    bar.memberName = u"G1"_s;
    return bar;
}

/// A sheet drawn again beside the old one repeats its tags, in the order they were drawn, at one offset; the
/// spans of one sheet repeat only the tags of their stirrups.
TEST(BarListFromTags, FindsTheTagsOfASheetDrawnAgainElsewhere)
{
    TestBuilding building;
    // One tag to be drawn in a case. With multi set it becomes a multi-bar tag holding this one
    // bar, and without an origin none is written to the entity.
    struct Tag {
        UcRebar bar;
        double x;
        double y = 0;
        bool multi = false;
        std::optional<TagOrigin> origin;
    };
    /// A girder's sheet at `x`: the multi-bar tags of its two bar rows, and a column of its stirrup and cap
    /// bar.
    const auto sheet = [](double x, int count = 4) {
        // The count goes into the first row only, so sheet(20000, 5) differs from sheet(0) in one
        // tag of four.
        return std::vector<Tag>{{OfG1(Straight(6000, count, 22)), x, 0, true},
                                {OfG1(Straight(6000, 3, 22)), x, -500, true},
                                {OfG1(Straight(1800, 34)), x + 300, -1000},
                                {OfG1(Straight(560, 34)), x + 300, -1400}};
    };
    /// The same bars on the other face of a member, as an area drawing lays its top and bottom face.
    const auto otherFace = [&](double x) {
        std::vector<Tag> face = sheet(x);
        for (Tag& tag : face)
            tag.bar.head.barKind = static_cast<BarKind>(2); // 하부근
        return face;
    };
    /// Equal panels of a slab plan, whose tags name no member, one bay apart.
    const auto panels = [] {
        std::vector<Tag> plan;
        // The strips repeat at one offset, 7200, just as a sheet drawn again would, and no origin
        // tells the panels apart. The case with these tags expects nothing to be found.
        for (const double x : {0, 7200, 14400}) {
            plan.push_back({Straight(5200, 7, 10), x, 0, true});
            plan.push_back({Straight(5200, 21, 10), x + 2000, 0, true});
            plan.push_back({Straight(5200, 7, 10), x + 4000, 0, true});
        }
        return plan;
    };
    /// A slab plan placed at `x`, as plans draw their panels: three equal panels a bay apart, each tagging
    /// its side strips and its middle strip; the tags say which panel and which placement they come from.
    const auto slabPlan = [](double x, int face = 1) {
        std::vector<Tag> plan;
        for (const int panel : {0, 1, 2}) {
            const double bay = x + 7200.0 * panel;
            // Within one plan the three panels have different names, 500 to 502, but share the
            // placement point. A second plan repeats the names with another point, and that
            // combination is what a repeated drawing looks like here.
            const TagOrigin origin{QString::number(500 + panel), {x, 0, 0}};
            for (const auto& [offset, count] : {std::pair{0, 7}, {2000, 21}, {4000, 7}}) {
                UcRebar bar = Straight(5200, count, 10);
                bar.head.barKind = static_cast<BarKind>(face);
                plan.push_back({bar, bay + offset, 0, true, origin});
            }
        }
        return plan;
    };
    const auto join = [](std::initializer_list<std::vector<Tag>> parts) {
        std::vector<Tag> all;
        for (const auto& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    const std::vector<Tag> other{{OfG1(Straight(5000, 2, 25)), 0, -9000, true},
                                 {OfG1(Straight(1200, 20, 10)), 0, -9500}};
    // The stirrup tags recur every 6600 while the long bar's tag stands once, so only a part of
    // the sheet repeats and nothing may be reported.
    std::vector<Tag> spans{{OfG1(Straight(24000, 4, 22)), 0, 0, true}};
    for (const double x : {0, 6600, 13200, 19800}) {
        spans.push_back({OfG1(Straight(1800, 34)), x, -1000});
        spans.push_back({OfG1(Straight(560, 34)), x, -1400});
    }
    const struct {
        const char* what;
        std::vector<Tag> drawn;
        // Indices into drawn, in drawing order. A sheet has 4 tags, so its first repeat is 4 to 7;
        // the other sheet takes 8 and 9, and the third drawing starts at 10. In the case with a
        // changed count, tag 4 is missing because its bars differ. A slab plan has 9 tags, so its
        // repeat is 9 to 17.
        std::vector<int> redrawn;
    } cases[] = {
        {"drawn again 20 m aside", join({sheet(0), sheet(20000)}), {4, 5, 6, 7}},
        {"and a third time after another sheet",
         join({sheet(0), sheet(20000), other, sheet(40000)}),
         {4, 5, 6, 7, 10, 11, 12, 13}},
        // Drawn again after a change: the tags that stayed the same count twice.
        {"another count in the second drawing", join({sheet(0), sheet(20000, 5)}), {5, 6, 7}},
        {"the stirrups of four spans", spans, {}},
        {"drawn again at the same place", join({sheet(0), sheet(10)}), {}},
        {"the other face of the same bars", join({sheet(0), otherFace(20000)}), {}},
        {"equal panels of one plan", panels(), {}},
        {"a slab plan drawn again beside",
         join({slabPlan(0), slabPlan(60000)}),
         {9, 10, 11, 12, 13, 14, 15, 16, 17}},
        {"the equal panels of a slab plan", slabPlan(0), {}},
        {"the other face of a slab plan", join({slabPlan(0), slabPlan(60000, 2)}), {}},
    };
    for (const auto& [what, drawn, redrawn] : cases) {
        SCOPED_TRACE(what);
        UcEntList tags;
        for (const Tag& tag : drawn) {
            UcEnt& ent = tag.multi ? AddMultiTag(tags, {tag.bar}, 1, 1) : AddSingleTag(tags, tag.bar);
            // The second and third points carry the place; the tags of a repeated sheet differ
            // from the first ones by the same shift in both.
            ent.points = {{0, 0, 0}, {tag.x, tag.y, 0}, {tag.x + 1000, tag.y + 100, 0}, {0, 0, 0}};
            if (tag.origin)
                SetTagOrigin(ent, *tag.origin);
        }
        // The selection holds them in any order.
        UcEntList selection;
        // The copies keep their handles while their positions are reversed, so the later drawing
        // must still be the one reported although it now comes first in the selection.
        for (int i = tags.GetCount() - 1; i >= 0; --i) {
            UcEnt copy = tags[i];
            selection.Add(std::move(copy));
        }
        std::vector<UcEntId> found;
        EXPECT_EQ(FindRedrawnTags(selection, found), static_cast<int>(redrawn.size()));
        std::vector<UcEntId> expected;
        // Turns an index into the handle that the two add functions gave the tag, counting from
        // 1000.
        for (const int index : redrawn)
            expected.push_back(UcEntId(1000 + index));
        // Sorted by handle because the order in which the tags are found is not checked.
        std::ranges::sort(found, {}, &UcEntId::handle);
        EXPECT_EQ(found, expected);
    }
}

TEST(BarListFromTags, MatchesMemberNamePatterns)
{
    struct Case {
        const char16_t* name;
        const char16_t* pattern;
        bool matches;
    };
    // Letter case is ignored for a plain name and for a star at the front only, but it counts with
    // a star at both ends: *g1 takes 1G1 while *g* does not. Without a star the whole name has to
    // match, so 1G1 does not take 1G12.
    for (const Case c : {Case{u"시공철근", u"시공*", true},
                         {u"1G1", u"*g1", true},
                         {u"1G1", u"*G*", true},
                         {u"1G1", u"*g*", false},
                         {u"1g1", u"1G1", true},
                         {u"1G12", u"1G1", false}})
        EXPECT_EQ(MatchMemberName(QString::fromUtf16(c.name), QString::fromUtf16(c.pattern)), c.matches)
            << QString::fromUtf16(c.name).toStdString() << " " << QString::fromUtf16(c.pattern).toStdString();
}

/// The bars of random tags are all in the schedule, in every merge mode, and in its sheet file.
TEST(BarListFromTags, KeepsEveryBarOfRandomTagsThroughScheduleAndFile)
{
    TestBuilding building;
    // The seed is fixed, so each run draws the same tags and a failure can be repeated.
    QRandomGenerator random(20261228);
    const int diameters[] = {10, 13, 16, 19, 22, 25};
    UcEntList tags;
    qint64 tagBars = 0;
    qint64 tagMillimetres = 0;
    for (int i = 0; i < 300; ++i) {
        // Multiplier -1 is one set of bars, as 1 is.
        const int multipliers[] = {-1, 1, 2, 3};
        // The upper end of bounded is excluded: lengths run from 1000 to 12000 in whole metres,
        // and counts from 1 to 8.
        const auto randomBar = [&]() -> UcRebar {
            return Straight(1000 * random.bounded(1, 13), random.bounded(1, 9),
                            diameters[random.bounded(static_cast<int>(std::size(diameters)))],
                            multipliers[random.bounded(static_cast<int>(std::size(multipliers)))]);
        };
        if (random.bounded(3) == 0) {
            const std::vector<UcRebar> bars{randomBar(), randomBar()};
            const int count = random.bounded(1, 4);
            const int places = random.bounded(1, 3);
            for (const UcRebar& bar : bars) {
                // In a multi-bar tag the group's count and places take the place of the bar's own
                // multiplier, which is therefore left out: a bar of 4 with count 3 and places 2
                // adds 24, even if its own multiplier is 3.
                tagBars += qint64{bar.count} * count * places;
                tagMillimetres += qint64{bar.count} * count * places * bar.GetLength();
            }
            AddMultiTag(tags, bars, count, places);
        } else {
            const UcRebar bar = randomBar();
            // A single-bar tag keeps its multiplier, so the tally goes through GetTotalCount here.
            tagBars += bar.GetTotalCount();
            tagMillimetres += qint64{bar.GetTotalCount()} * bar.GetLength();
            AddSingleTag(tags, bar);
        }
    }

    QTemporaryDir folder;
    // Each mode starts from the same tags with a new list. Merging may change how many rows there
    // are, but never the sums of bars and millimetres.
    for (const MergeMode mode : {MergeMode::Separate, MergeMode::Like, MergeMode::LikeWithSameMark}) {
        UcBarList list;
        list.selection = tags;
        ASSERT_TRUE(list.CollectSelection(mode, 1));
        ASSERT_EQ(list.Distribute(true), 0);
        // An item left without a place would be missing from the schedule order, and the sums
        // below would fall short.
        ASSERT_TRUE(list.GetUnplacedItems().empty());
        qint64 bars = 0;
        qint64 millimetres = 0;
        for (const UcRebar* item : list.GetScheduleOrder()) {
            bars += item->GetTotalCount();
            millimetres += qint64{item->GetTotalCount()} * item->GetLength();
        }
        EXPECT_EQ(bars, tagBars);
        EXPECT_EQ(millimetres, tagMillimetres);

        const QString drawing = folder.filePath(u"plan.dxf"_s);
        // The drawing is only an end-of-file record with no entities, so the bars read back can
        // come only from the sheet file whose path is derived from its name.
        ASSERT_TRUE(WriteFileSafely(drawing, "0\r\nEOF\r\n"));
        const std::vector<const UcBarList*> sheets{&list};
        ASSERT_TRUE(WriteSheetFile(sheets, SheetFilePathOf(drawing)));
        DwgRebarList read;
        ASSERT_TRUE(read.ReadQuantityFile(SheetFilePathOf(drawing), false));
        qint64 fileBars = 0;
        qint64 fileMillimetres = 0;
        // One list was written, so its rows are in the first group. Quantity is the full number of
        // bars of a row and is multiplied by the length just as in the tally of the tags.
        for (const DwgRebarRow& row : read.groups.at(0).rows) {
            fileBars += row.quantity;
            fileMillimetres += qint64{row.quantity} * row.length;
        }
        EXPECT_EQ(fileBars, tagBars);
        EXPECT_EQ(fileMillimetres, tagMillimetres);

        TotalBom totals;
        totals.Collect({drawing}, false);
        // The list's weight is divided by 1000 to match the unit of the formatted total. The
        // tolerance covers only floating-point error, so the text must not have rounded any
        // kilograms away.
        EXPECT_NEAR(totals.FormatSummationTotal().toDouble(), list.GetTotalWeight() / 1000, 1e-9);
    }
}

} // namespace
} // namespace kestrane::test

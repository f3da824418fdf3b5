/*
 * Checks the list of drawing records and the single record. New records take layer, colour and
 * line style from the list's current pen, and refer by index to the list's own tables of layers
 * and block definitions, while groups cover ranges of record positions. Appending, removing and
 * detaching therefore have to renumber these indices, and look-ups by handle have to follow. The
 * later tests work on single records: their extended data, and how texts, arcs and dots are read,
 * measured, mirrored and turned.
 */
#include "records/ent_list.h"

#include "geometry/angles.h"
#include "platform/strings.h"
#include "records/ent_text.h"
#include "records/ent_transform.h"

#include <gmock/gmock.h>

#include <cmath>

namespace kestrane {
namespace {

using testing::ElementsAre;

/// Lines with the handles 1 to `count`.
UcEntList NumberedLines(int count)
{
    // The record at index i has the handle i + 1, so the tests can tell records apart after they
    // have moved.
    UcEntList list;
    for (int i = 1; i <= count; ++i)
        list.AddLine({0, 0}, {1.0 * i, 1})->handle = UcEntId(i);
    return list;
}

std::vector<std::int64_t> HandlesOf(const EntRefs& ents)
{
    std::vector<std::int64_t> handles;
    for (const UcEnt* ent : ents)
        handles.push_back(ent->handle.handle);
    return handles;
}

TEST(EntList, NewRecordsTakeThePenAndReadersGiveItBack)
{
    UcEntList list;
    const UcEnt* plain = list.AddLine({0, 0}, {1, 0});
    EXPECT_EQ(std::tuple(list.GetEntLayer(*plain), plain->color, plain->text),
              std::tuple(u"0"_s, 7, u":100"_s));
    // A line without length is not added, and the caller gets null.
    EXPECT_EQ(list.AddLine({1, 1}, {1, 1}), nullptr);

    list.current = {u"beam"_s, 3, u"HIDDEN"_s, 50};
    const UcEnt* frame = list.AddRectangle({0, 0}, {4, 2}, 999, 2.5);
    // The style is packed as line type, scale and width; a width of 0 is left out, as in ":100"
    // above.
    EXPECT_EQ(frame->text, u"HIDDEN:50:2.5"_s);
    // Four corners and the first one again, which closes the outline.
    EXPECT_EQ(frame->points.GetCount(), 5);

    // Reading a record also loads its pen into list.current: an empty line type comes back as
    // CONTINUOUS, and the frame read next brings back its own layer, colour and scale.
    ASSERT_TRUE(list.GetPolylineInfo(*plain));
    EXPECT_EQ(list.current.lineType, u"CONTINUOUS"_s);
    EXPECT_EQ(list.GetPolylineInfo(*frame).value().width, 2.5);
    EXPECT_EQ(std::tuple(list.current.layer, list.current.color, list.current.lineTypeScale),
              std::tuple(u"BEAM"_s, 3, 50));
    EXPECT_FALSE(list.GetTextInfo(*frame));
}

TEST(EntList, EachRecordTakesTheLineStyleOfThePenAndWidthItIsDrawnWith)
{
    struct Step {
        QString lineType;
        int scale;
        double width;
        QString text;
    };
    // Up to the last step at most one part changes at a time, so a style carried over from the
    // record before would show in the text.
    const Step steps[] = {
        {u""_s, 100, 0, u":100"_s},          {u""_s, 100, 0, u":100"_s},
        {u"HIDDEN"_s, 100, 0, u"HIDDEN:100"_s}, {u"HIDDEN"_s, 50, 0, u"HIDDEN:50"_s},
        {u"HIDDEN"_s, 50, 2.5, u"HIDDEN:50:2.5"_s}, {u"HIDDEN"_s, 50, 0, u"HIDDEN:50"_s},
        {u""_s, 100, 0, u":100"_s},
    };
    UcEntList list;
    // The pointers are used after further records were added, so growing the list must not move
    // its records.
    std::vector<UcEnt*> drawn;
    for (const Step& step : steps) {
        list.current.lineType = step.lineType;
        list.current.lineTypeScale = step.scale;
        drawn.push_back(list.AddRectangle({0, 0}, {4, 2}, kCurrentColor, step.width));
    }
    // The pen now has the same style as the first record had. The line added next must take its
    // text from the pen, not from that changed record, and the loop skips record 0 for the same
    // reason.
    drawn.front()->text = u"DASHED:10"_s;
    drawn.push_back(list.AddLine({0, 0}, {1, 0}));
    for (std::size_t i = 1; i < std::size(steps); ++i)
        EXPECT_EQ(drawn[i]->text, steps[i].text) << i;
    EXPECT_EQ(drawn.back()->text, u":100"_s) << "a record's own text changed changes no other";
}

TEST(EntList, AnOutlineClosesOnlyWhenItIsOpenAndHasThreePoints)
{
    // Two points are left open; three get the first one added as a fourth. An outline that already
    // ends at its start gains nothing, and an end 0.05 away counts as being there.
    const std::pair<PointList, int> cases[] = {{{{0, 0}, {9, 0}}, 2},
                                               {{{0, 0}, {9, 0}, {9, 9}}, 4},
                                               {{{0, 0}, {9, 0}, {0, 0}}, 3},
                                               {{{0, 0}, {9, 0}, {9, 9}, {0, 0.05}}, 4}};
    for (const auto& [points, count] : cases)
        EXPECT_EQ(UcEntList().AddPolyline(points, true)->points.GetCount(), count);
}

TEST(EntList, AppendingRenumbersLayersGroupsAndBlockDefinitions)
{
    const auto withBlock = [](const QString& name) {
        UcEntList list;
        UcEntList content = NumberedLines(1);
        list.current.layer = name;
        // AddBlockDef takes the records out of content, which is empty afterwards. The definition
        // has index 0 in its own list, and so has the reference to it.
        list.AddBlockDefReference(list.AddBlockDef({}, name, content), {});
        list.AddGroup(0, kLastIndex, name);
        EXPECT_TRUE(content.IsEmpty());
        return list;
    };
    UcEntList list = withBlock(u"A"_s);
    UcEntList other = withBlock(u"B"_s);
    list.Append(other);

    EXPECT_TRUE(other.IsEmpty() && other.GetGroups().empty() && other.GetBlockDefs().empty());
    // The list had one definition, so the appended DEF:0 moves up by one.
    EXPECT_EQ(list[1].text, u"DEF:1"_s);
    EXPECT_EQ(list.GetInsertInfo(list[1]).value().name, u"B"_s);
    EXPECT_EQ(list.GetEntLayer(list[1]), u"B"_s);
    EXPECT_EQ(list.GetGroupRecordOf(list[1])->names[0], u"B"_s);
    // Both kinds of path separator count, and only the last extension is dropped.
    for (const QString& path : {u"/blocks/tag.v2.dxf"_s, u"C:\\blocks\\tag.v2.dxf"_s})
        EXPECT_EQ(list.GetInsertInfo(*list.AddInsert(path, {}, {})).value().name, u"tag.v2"_s);
}

TEST(EntList, AppendedReferencesThatNameNoDefinitionNameNoneBehindTheList)
{
    UcEntList list;
    UcEntList content = NumberedLines(1);
    list.AddBlockDef({}, u"A"_s, content);
    UcEntList other;
    // As a damaged exchange file gives them: beyond the list's definitions, and beyond any list's.
    for (const QString& text : {u"DEF:1"_s, u"DEF:2147483647"_s}) {
        UcEnt& reference = other.Add(UcEnt{});
        reference.kind = EntKind::Insert;
        reference.text = text;
    }
    list.Append(other);
    ASSERT_EQ(list.GetCount(), 2);
    // Moved up by the one definition of the list, it still points past the table. The largest int
    // below cannot be moved without overflowing and stays as it is.
    EXPECT_EQ(list[0].text, u"DEF:2"_s);
    EXPECT_EQ(list[1].text, u"DEF:2147483647"_s);
    for (const UcEnt& reference : list)
        EXPECT_EQ(list.GetBlockDef(reference), nullptr);
}

TEST(EntList, UnusedBlockDefinitionsGoAndTheReferencesFollowTheirDefinitions)
{
    UcEntList list;
    // Gives the address of the new definition. It is used after further definitions were added, so
    // these must not move the earlier ones.
    const auto define = [&](const QString& name) {
        UcEntList content = NumberedLines(1);
        return &list.AddBlockDef({}, name, content);
    };
    // 0 unused; 1 used only inside 2; 2 referred to; 3 unused; 4 named, kept for a reference by name.
    define({});
    define({});
    UcEntBlockDef* outer = define({});
    UcEnt& nestedReference = outer->ents.Add(UcEnt{});
    nestedReference.kind = EntKind::Insert;
    // Names definition 1 from within definition 2, so 1 is in use though no record of the list
    // itself refers to it.
    nestedReference.text = FormatBlockDefReference(1);
    define({});
    define(u"TAG"_s);
    list.AddBlockDefReference(*outer, {});

    list.RemoveUnusedBlockDefs();

    // The old definitions 1, 2 and 4 stay and become 0, 1 and 2. The list's DEF:2 turns into
    // DEF:1, and the nested DEF:1 into DEF:0.
    ASSERT_EQ(list.GetBlockDefs().size(), 3u);
    EXPECT_EQ(list[0].text, u"DEF:1"_s);
    const UcEntBlockDef* kept = list.GetBlockDef(list[0]);
    ASSERT_NE(kept, nullptr);
    // The reference was added behind the one line that define puts in, so it is the last record.
    const UcEnt& nested = kept->ents[kept->ents.GetCount() - 1];
    EXPECT_EQ(nested.text, u"DEF:0"_s);
    EXPECT_EQ(list.GetBlockDefs()[2].name, u"TAG"_s);
}

TEST(EntList, LayersAreFoundInAnyCaseAndAppendedInTheOrderOfTheirFirstRecord)
{
    // Past sixteen names the table is searched otherwise; the answers must not change.
    constexpr int kNames = 40;
    UcEntList list;
    // GetLayerIndex adds a name it does not know, while FindLayer only searches.
    for (int i = 0; i < kNames; ++i)
        EXPECT_EQ(list.GetLayerIndex(u"layer-%1"_s.arg(i)), i);
    for (int i = 0; i < kNames; ++i) {
        EXPECT_EQ(list.FindLayer(u"LAYER-%1"_s.arg(i)), i);
        EXPECT_EQ(list.GetLayerIndex(u"Layer-%1"_s.arg(i)), i);
    }
    EXPECT_EQ(list.GetLayerName(kNames - 1), u"LAYER-39"_s);
    // An index past the table reads as layer "0".
    EXPECT_EQ(list.GetLayerName(kNames), u"0"_s);
    EXPECT_EQ(list.FindLayer(u"straße"_s), std::nullopt);
    // Names compare by their upper case, and that of ß is SS, so both spellings share one layer.
    EXPECT_EQ(list.GetLayerIndex(u"straße"_s), list.GetLayerIndex(u"STRASSE"_s));

    // The other list's unused and repeated names come once, in the order of the records; a record whose
    // index is outside its table goes on "0".
    UcEntList target;
    target.GetLayerIndex(u"C"_s);
    UcEntList other;
    for (const QString& name : {u"unused"_s, u"c"_s, u"b"_s})
        other.GetLayerIndex(name);
    // In the other table 1 is C and 2 is B, while 7 is outside it. The target already has C, so B
    // is added first and "0" after it.
    for (const int layer : {2, 1, 2, 7, 1})
        other.AddLine({0, 0}, {1, 1})->layer = layer;
    target.Append(other);
    EXPECT_EQ(target.GetLayerNames(), (QStringList{u"C"_s, u"B"_s, u"0"_s}));
    QStringList layers;
    for (const UcEnt& ent : target)
        layers.append(target.GetEntLayer(ent));
    EXPECT_EQ(layers, (QStringList{u"B"_s, u"C"_s, u"B"_s, u"0"_s, u"C"_s}));
}

TEST(EntList, LookupsFollowEveryChange)
{
    UcEntList list = NumberedLines(3);
    // The range ends at index 3, one past the last record so far. The line added below falls into
    // it.
    list.AddGroup(1, 3);
    // Asked before the changes, so that an answer kept from here would show up as wrong
    // afterwards.
    EXPECT_EQ(list.FindHandleIndex(UcEntId(2)), 1);
    EXPECT_EQ(list.GetGroupOf(list[0]), std::nullopt);

    list[0].handle = UcEntId(9);
    list.AddLine({0, 0}, {1, 0})->handle = UcEntId(4);
    list.AddGroup(0, 1);
    EXPECT_EQ(list.FindByHandle(UcEntId(1)), nullptr);
    EXPECT_EQ(list.FindByHandle(UcEntId(9)), &list[0]);
    // Record 1 lies in both ranges and belongs to the earlier group, 0; record 0 lies in the
    // second alone.
    EXPECT_EQ(std::tuple(list.GetGroupOf(list[0]), list.GetGroupOf(list[1]), list.GetGroupOf(list[3])),
              std::tuple(1, 0, 0));

    list.RemoveAt(0);
    EXPECT_EQ(list.FindHandleIndex(UcEntId(4)), 2);
    const UcEntList copy = list;
    EXPECT_EQ(copy.FindByHandle(UcEntId(4)), &copy[2]);
    // Records are found by their address, so an equal record of another list is not found.
    EXPECT_EQ(copy.IndexOf(list[2]), std::nullopt);

    UcEntList out = NumberedLines(1);
    // The records from index 1 on, handles 3 and 4, go in front of what out already held.
    EXPECT_EQ(list.DetachFrom(1, out), 3);
    EXPECT_THAT(HandlesOf(out.CollectFrom(0)), ElementsAre(3, 4, 1));
    EXPECT_EQ(list.FindByHandle(UcEntId(4)), nullptr);
}

TEST(EntList, GroupsKeepTheirOwnRecordsWhenSomeAreDeleted)
{
    // Groups 1 and 2 share the record at index 4, which has handle 5.
    UcEntList list = NumberedLines(8);
    for (const auto& [first, last] : {std::pair{0, 2}, {3, 4}, {4, 5}, {6, 7}})
        list.AddGroup(first, last);

    list.DeleteEntities(std::array{&list[1]});
    EXPECT_THAT(HandlesOf(list.GetGroupEnts(0)), ElementsAre(1, 3));
    // Handles 4 and 5 go. The overlapping group of 5 and 6 goes too, while record 6 stays without
    // a group, so the group of 7 and 8 becomes number 1.
    EXPECT_TRUE(list.RemoveEntityGroup(*list.FindByHandle(UcEntId(4))));
    EXPECT_THAT(HandlesOf(list.CollectFrom(0)), ElementsAre(1, 3, 6, 7, 8));
    ASSERT_EQ(list.GetGroups().size(), 2U);
    EXPECT_THAT(HandlesOf(list.GetGroupEnts(1)), ElementsAre(7, 8));
}

TEST(EntList, DeletingPickedRecordsKeepsGroupsAsDeletingThemByAddress)
{
    UcEntList byAddress = NumberedLines(8);
    for (const auto& [first, last] : {std::pair{0, 2}, {3, 4}, {4, 5}, {6, 7}})
        byAddress.AddGroup(first, last);
    // Copied before anything is deleted, so both ways start from the same records and groups.
    UcEntList picked = byAddress;

    byAddress.DeleteEntities(std::array{&byAddress[1], &byAddress[3], &byAddress[4]});
    picked.DeleteIf([](const UcEnt& ent) { return ent.handle == UcEntId(2) || ent.handle == UcEntId(4) ||
                                                  ent.handle == UcEntId(5); });
    EXPECT_THAT(HandlesOf(picked.CollectFrom(0)), ElementsAre(1, 3, 6, 7, 8));
    EXPECT_EQ(picked.GetGroups(), byAddress.GetGroups());
    // The group of 4 and 5 lost both records and is gone; the one of 5 and 6 lives on with 6.
    EXPECT_EQ(picked.GetGroups().size(), 3U);
}

TEST(EntRecord, ExtendedDataHoldsOneItemForEachKey)
{
    UcEnt ent;
    ent.SetXDataInt(u"App"_s, u"a"_s, 1);
    ent.SetXDataString(u"App"_s, u"b"_s, u"x");
    ent.SetXDataInt(u"App"_s, u"a"_s, 2);
    // Setting a key again replaces its item and puts it last.
    EXPECT_THAT(ent.GetXDataKeys(u"App"), ElementsAre(u"b"_s, u"a"_s));
    EXPECT_EQ(ent.GetXDataInt(u"App", u"a"), 2);
    EXPECT_EQ(ent.GetXDataString(u"App"), u"x"_s);
    // A string item read as a number gives 0, while an application name in other case finds
    // nothing at all.
    EXPECT_EQ(ent.GetXDataInt(u"App", u"b"), 0);
    EXPECT_EQ(ent.GetXDataInt(u"app", u"a"), std::nullopt);
}

TEST(EntRecord, DotsAreToldFromOtherShapes)
{
    // A dot comes back as its centre with its size in z. The circle has radius 13 - 5 = 8 and so
    // size 16. Polylines need bulge 1 on both halves. A hatch 30 by 30.8 still passes, one 30 by
    // 31 does not. For the insert the box of points 1 and 2 counts, not the first point.
    const std::tuple<EntKind, PointList, std::optional<UcPoint>> cases[] = {
        {EntKind::LwPolyline, {{0, 0, 1}, {10, 0, 1}, {0, 0}}, UcPoint(5, 0, 20)},
        {EntKind::LwPolyline, {{0, 0, 0.5}, {10, 0, 1}, {0, 0}}, std::nullopt},
        {EntKind::Circle, {{5, 5}, {13, 5, 1}, {-3, 5}}, UcPoint(5, 5, 16)},
        {EntKind::Hatch, {{0, 0}, {30, 0}, {30, 30.8}}, UcPoint(15, 15.4, 30)},
        {EntKind::Hatch, {{0, 0}, {30, 0}, {30, 31}}, std::nullopt},
        {EntKind::Insert, {{99, 99}, {0, 0}, {8, 8}, {50, 0}}, UcPoint(4, 4, 8)},
        {EntKind::Line, {{0, 0}, {8, 8}}, std::nullopt},
    };
    for (const auto& [kind, points, dot] : cases)
        EXPECT_EQ((UcEnt{.points = points, .kind = kind}.GetCenterSize()), dot) << static_cast<int>(kind);
}

TEST(EntRecord, ATextsBoxFollowsItsJustificationAndMeasure)
{
    // The measurer is shared by the whole program; the former one is kept and put back at the end.
    // It answers 10 for "22" alone, and that is the width expected for "11".
    const TextMeasurer usual =
        InstallTextMeasurer([](const TextInfo& text) { return text.text == u"22" ? 10 : 0; });
    UcEntList list;
    list.AddText(u"11"_s, {}, 2, 5, 0, {});
    UcEnt* turned = list.AddText(u"11"_s, {}, 2, 9, kHalfPi, {});

    EXPECT_EQ(list.GetExtents(0, 0).min, UcPoint(-5, -1));
    EXPECT_EQ(list.GetExtents(0, 0).max, UcPoint(5, 1));
    // The point moves to the text's middle. With height 4 the box runs 10 back and 4 down from the
    // point; turned a quarter it covers x 0 to 4 and y -10 to 0, with its middle at (2, -5).
    SetTextHeight(*turned, 4, true);
    EXPECT_EQ(ReadText(*turned)->point, UcPoint(2, -5));
    EXPECT_EQ(ReadText(*turned)->justification, 5);
    InstallTextMeasurer(usual);
}

TEST(EntRecord, MirroringKeepsTextsReadableAndArcsInPlace)
{
    // Mirrored in the y axis, a text at rotation 0 keeps it and swaps left for right, 1 to 3. One
    // turned a quarter keeps its rotation too and swaps bottom for top, 1 to 7.
    const std::tuple<int, double, int, double> texts[] = {
        {1, 0, 3, 0}, {5, 0, 5, 0}, {1, kHalfPi, 7, kHalfPi}, {4, kPi, 6, 0}};
    UcEntList list;
    for (const auto& [justification, rotation, newJustification, newRotation] : texts) {
        UcEnt* text = list.AddText(u"A"_s, {3, 0}, 2, justification, rotation, {});
        MirrorEnt(*text, {0, 0}, {0, 1});
        EXPECT_EQ(ReadText(*text)->justification, newJustification);
        EXPECT_NEAR(ReadText(*text)->rotation, newRotation, 1e-9);
    }
    const UcEnt* arc = list.AddArc({0, 0}, {1, 0}, {0, 1});
    const UcEnt* dot = list.AddDot({5, 0}, 2);
    list.MirrorEnts({0, 0}, {0, 1});
    // Centre, start, end. The mirrored ends are swapped, because a stored arc runs
    // counter-clockwise.
    EXPECT_THAT(arc->points, ElementsAre(UcPoint(0, 0), UcPoint(0, 1), UcPoint(-1, 0)));
    EXPECT_THAT(dot->numbers, ElementsAre(1, 1, 0));
}

TEST(EntRecord, AnArcAsTheDrawingGivesItReadsAsItsCentreAndEndsAndMirrorsTurningTheOtherWay)
{
    // The bulge of a quarter circle: the tangent of a fourth of its sweep.
    const double quarter = std::tan(kHalfPi / 4);
    UcEnt counterClockwise;
    counterClockwise.kind = EntKind::Arc;
    counterClockwise.points = {{1, 0, quarter}, {0, 1}};
    UcEnt clockwise = counterClockwise;
    // The same arc drawn from its other end, so ReadArc must give the same start and end for both.
    clockwise.points = {{0, 1, -quarter}, {1, 0}};
    for (const UcEnt* ent : {&counterClockwise, &clockwise}) {
        const std::optional<ArcInfo> arc = ReadArc(*ent);
        ASSERT_TRUE(arc);
        EXPECT_NEAR(arc->center.x, 0, 1e-9);
        EXPECT_NEAR(arc->center.y, 0, 1e-9);
        EXPECT_EQ(arc->start, UcPoint(1, 0));
        EXPECT_EQ(arc->end, UcPoint(0, 1));
    }
    MirrorEnt(counterClockwise, {0, 0}, {0, 1});
    const std::optional<ArcInfo> mirrored = ReadArc(counterClockwise);
    ASSERT_TRUE(mirrored);
    // (1, 0) goes to (-1, 0) and (0, 1) stays. Mirroring reverses the turn, so counter-clockwise
    // the arc now starts at (0, 1).
    EXPECT_EQ(mirrored->start, UcPoint(0, 1));
    EXPECT_EQ(mirrored->end, UcPoint(-1, 0));
    UcEnt straight = counterClockwise;
    // Without a bulge there is no centre to work out, and so no arc.
    straight.points = {{1, 0, 0}, {0, 1}};
    EXPECT_FALSE(ReadArc(straight));
}

TEST(EntRecord, RotatingTurnsATextFurtherButSetsABlocksRotation)
{
    UcEntList list;
    list.AddText(u"A"_s, {1, 0}, 2, 1, 0.25, {});
    list.AddInsert({}, u"B"_s, {.rotation = 0.25});
    // The direction from (0, 0) to (0, 5) makes a quarter turn. The text adds it to its 0.25,
    // while the block's 0.25 is replaced by it.
    list.Rotate({0, 0}, {0, 5}, 0);
    EXPECT_EQ(list[0].points[0], UcPoint(0, 1));
    EXPECT_DOUBLE_EQ(ReadText(list[0])->rotation, 0.25 + kHalfPi);
    EXPECT_DOUBLE_EQ(ReadInsert(list[1])->rotation, kHalfPi);
}

} // namespace
} // namespace kestrane

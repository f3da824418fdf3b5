/*
 * Checks the drawing of a wall's horizontal bars from its faces to the host and back. A wall is
 * prepared, BuildDrawing fills its maker list, and DrawIntoHost puts that list into the test
 * drawing, where the tags lead back to the stored record. The later tests select such drawings,
 * edit and redraw them, and feed them records that do not read. Comparisons go through the written
 * record, so a field lost on the way shows up without being named.
 */
#include "shop/wall/vy_shop_wall_horz.h"

#include "barlist/bar_list.h"
#include "cadlink/draw_requests.h"
#include "cadlink/pick_requests.h"
#include "geometry/dbl_line.h"
#include "records/typed_reader.h"
#include "rebar/shape_catalogue.h"
#include "rebar/shape_codes.h"
#include "schedule/member_schedules.h"
#include "shop/area/marker_lines.h"
#include "support/building/test_building.h"
#include "support/cad/test_cad.h"
#include "support/host/drawing_picture.h"
#include "support/prompts/scripted_prompts.h"
#include "support/wall/test_walls.h"
#include "tags/rebar_tag.h"
#include "tags/tag_xdata.h"

#include <gtest/gtest.h>

#include <vector>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using test::TestCad;

// The first face lies at y and the second at y + thickness. Tests with several walls pass
// different y values, so that the drawings stay apart in one host.
UcDblLine MakeWall(double length, double thickness, double y = 0)
{
    UcDblLine faces;
    faces.SetFromFaces(UcCurve({0, y}, {length, y}), UcCurve({0, y + thickness}, {length, y + thickness}));
    return faces;
}

/// A wall drawn as the drawing command makes it, on floor 1.
void PrepareWall(VyShopWallHorz& wall, const UcDblLine& faces)
{
    // The order matters: name and floor come first because Reset starts the wall afresh, then the
    // faces, then the end dimensions, and last the counts, which are worked out from the rest. A
    // test that changes the spacing afterwards calls UpdateCounts again if it needs matching
    // counts.
    wall.Reset(u"W1"_s, 1);
    wall.SetFacesAndNormalize(faces, false);
    wall.UpdateEndDims(wall_end::kBoth);
    wall.UpdateCounts();
}

// Writes the record to a buffer, so that two walls can be compared in everything the record stores
// with one Equals.
UcTypedBuffer RecordOf(const VyShopWallHorzType& record)
{
    UcTypedBuffer buffer;
    record.WriteRecord(buffer);
    return buffer;
}

class WallHorzDrawing : public testing::Test {
protected:
    TestBuilding building{{-1, 1, 2, 3}};
    TestCad cad;

    // Returns void because gtest's ASSERT macros leave the function with a plain return.
    void DrawIntoHost(const UcEntList& list)
    {
        ASSERT_TRUE(cad.FromCommand([&] { return DrawEntList(cad.link, list); }).has_value());
    }

    /// The tags of wall horizontal-bar drawings in the drawing.
    UcEntList ReadWallTags()
    {
        UcEntList refs = DrawnTags(cad);
        // The drawing may hold tags of other kinds, so all but those of wall horizontal bars are
        // dropped before a test counts them.
        refs.DeleteIf([](const UcEnt& ent) { return !IsWallHBarTag(&ent); });
        return refs;
    }
};

TEST_F(WallHorzDrawing, ADrawingCarriesItsPathsRecordAndTagGroupInOneGroup)
{
    VyShopWallHorz wall;
    PrepareWall(wall, MakeWall(3000, 200));
    wall.BuildDrawing(VyShopWallHorz::kWithRecord);

    // The record sits on the first circle that carries line data. Its first integer is the
    // version, which a reader can check before going on to the rest.
    const UcEnt* first = wall.maker.FindEnt(0, EntKind::Circle, kTagApplication, marker_key::kLineData);
    ASSERT_NE(first, nullptr);
    const std::optional<UcTypedBuffer> stored = first->GetXData(kTagApplication, kWallHBarKey);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->GetInt(0), 14);
    const UcEnt* tag = wall.maker.FindEnt(0, EntKind::Insert, kTagApplication);
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(GetTagGroupCode(*tag), TagGroup::WallHorizontal);
    // One group spans the whole list, with last as an inclusive index, hence the count minus one.
    ASSERT_EQ(wall.maker.GetGroups().size(), 1u);
    EXPECT_EQ(wall.maker.GetGroups()[0].first, 0);
    EXPECT_EQ(wall.maker.GetGroups()[0].last, wall.maker.GetCount() - 1);

    // The same wall without its record: no circle carries data, no group is formed, and the tag is
    // still there but with no group code, so it cannot be taken for an editable drawing.
    VyShopWallHorz barsOnly;
    PrepareWall(barsOnly, MakeWall(3000, 200));
    barsOnly.BuildDrawing(VyShopWallHorz::kBarsOnly);
    EXPECT_EQ(barsOnly.maker.FindEnt(0, EntKind::Circle, kTagApplication), nullptr);
    EXPECT_TRUE(barsOnly.maker.GetGroups().empty());
    const UcEnt* plainTag = barsOnly.maker.FindEnt(0, EntKind::Insert, kTagApplication);
    ASSERT_NE(plainTag, nullptr);
    EXPECT_EQ(GetTagGroupCode(*plainTag), TagGroup::None);
}

TEST_F(WallHorzDrawing, AThreeMetreWallIsDrawnInTheHostWithOneTagOfItsBarsAndUBarsForBothFaces)
{
    VyShopWallHorz wall;
    PrepareWall(wall, MakeWall(3000, 200));
    wall.BuildDrawing(VyShopWallHorz::kWithRecord);
    // The code holds one decimal digit for each end, the start in the tens, so 11 means a U-bar at
    // both ends.
    EXPECT_EQ(wall.endCode, 11);
    EXPECT_EQ(wall.layerGap, 130);
    // 3000 - 40 - 40 - 800 = 2120 over 200: ten spacings, the bottom and top levels and one for the 120 left.
    EXPECT_EQ(wall.count1, 12);
    DrawIntoHost(wall.maker);

    const UcEntList tags = ReadWallTags();
    ASSERT_EQ(tags.GetCount(), 1);
    EXPECT_EQ(static_cast<int>(GetTagGroupCode(tags[0])), 400);
    UcMRebarTag tag;
    ASSERT_TRUE(tag.ReadXDataRaw(tags[0]));
    const UcRebarArray& bars = tag.bars.bars;
    ASSERT_EQ(bars.GetCount(), 2);
    const UcBarSize d16{kGradeSD400, 16};
    // The leg length is read from the settings for the same bar, so the test checks that the
    // drawing uses that value and not a particular number.
    const int leg = building.settings.GetWallHorzUBarLength(d16);
    struct Expected {
        int shape;
        std::vector<int> segments;
    };
    // The straight bar is the wall less 40 at each end, 3000 - 80 = 2920. The U-bar's middle part
    // is the gap between the layers, 130.
    const Expected expected[] = {{kShapeStraight, {2920}}, {kShapeUBar, {leg, 130, leg}}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // A base code of 0 means that there is none to map to, and the bar's own code is compared
        // instead.
        const int base = GetShapeCatalogue().GetBaseShapeCode(bars[i].shapeCode);
        EXPECT_EQ(base != 0 ? base : bars[i].shapeCode, expected[i].shape);
        EXPECT_EQ(bars[i].barSize.diameter, 16);
        // Segments are numbered from 1, the expected values from 0.
        for (std::size_t k = 0; k < expected[i].segments.size(); ++k)
            EXPECT_EQ(bars[i].GetSegment(static_cast<int>(k) + 1), expected[i].segments[k]);
        // The multiplier stands for the two faces on the straight bar and for the two ends on the
        // U-bar, so each row comes to 12 * 2 = 24 pieces.
        EXPECT_EQ(bars[i].count, 12);
        EXPECT_EQ(bars[i].GetMultiplier(), 2);
    }

    // Every marker of the paths is a circle, the first with the record of version 14.
    const UcEntList markers = ReadMarked(cad, {EntKind::Circle, EntKind::Line, EntKind::LwPolyline});
    int records = 0;
    for (const UcEnt& ent : markers) {
        // Many entities may carry line data, but only one of them holds the record. Two records
        // would make one drawing read as two.
        if (!ent.HasXData(kTagApplication, marker_key::kLineData))
            continue;
        EXPECT_EQ(ent.kind, EntKind::Circle);
        if (const std::optional<UcTypedBuffer> stored = ent.GetXData(kTagApplication, kWallHBarKey)) {
            ++records;
            EXPECT_EQ(stored->GetInt(0), 14);
        }
    }
    EXPECT_EQ(records, 1);
    EXPECT_TRUE(drafter::test::SaveDrawingPicture(cad.Db(), u"wall_horizontal_bars"_s));
}

TEST_F(WallHorzDrawing, ADrawnDrawingReadsBackWithItsRecordThroughSavingTheDrawing)
{
    VyShopWallHorz wall;
    PrepareWall(wall, MakeWall(3000, 200));
    wall.BuildDrawing(VyShopWallHorz::kWithRecord);
    DrawIntoHost(wall.maker);
    cad.SaveAndReopen();

    UcEntList tags = ReadWallTags();
    ASSERT_EQ(tags.GetCount(), 1);
    VyShopWallHorz read;
    // Starts from the tags alone, in a drawing that was saved and opened again, so whatever the
    // wall needs must have been stored with its entities.
    ASSERT_TRUE(cad.FromCommand([&] { return read.SelectFromEnts(cad.link, tags); }));
    EXPECT_TRUE(RecordOf(read).Equals(RecordOf(wall)));
    EXPECT_TRUE(read.face1.IsSameCurve(wall.face1, 0.1));
    EXPECT_TRUE(read.face2.IsSameCurve(wall.face2, 0.1));
}

TEST_F(WallHorzDrawing, ADrawingOfAListJoinsTheSelectionByItsTag)
{
    VyShopWallHorz wall;
    PrepareWall(wall, MakeWall(3000, 200));
    // Differs from the 200 that PrepareWall leaves, so the comparison below fails if edit keeps
    // its own spacing and ignores the record.
    wall.spacing1 = wall.spacing2 = 300;
    wall.BuildDrawing(VyShopWallHorz::kWithRecord);
    const UcEnt* tag = wall.maker.FindEnt(0, EntKind::Insert, kTagApplication);
    ASSERT_NE(tag, nullptr);

    VyShopWallHorz edit;
    // Works on the list in memory, with no host involved: the tag leads to its group in the same
    // list, and the record is taken from there.
    ASSERT_TRUE(edit.AddToSelection(wall.maker, *tag));
    EXPECT_EQ(edit.selEnts.GetCount(), 1);
    EXPECT_TRUE(RecordOf(edit).Equals(RecordOf(wall)));
    // A circle of the marker line is no tag.
    const UcEnt* circle = wall.maker.FindEnt(0, EntKind::Circle, kTagApplication);
    ASSERT_NE(circle, nullptr);
    EXPECT_FALSE(edit.AddToSelection(wall.maker, *circle));
}

TEST_F(WallHorzDrawing, TheBendingScheduleCountsTheWallsBarsAlikeBeforeAndAfterSaving)
{
    VyShopWallHorz wall;
    PrepareWall(wall, MakeWall(3000, 200));
    wall.BuildDrawing(VyShopWallHorz::kWithRecord);
    DrawIntoHost(wall.maker);

    struct Rows {
        int count = 0;
        int firstLength = 0;
        std::vector<int> pieces;
        double weight = 0;
    };
    const auto schedule = [&] {
        UcBarList list;
        list.AddTagRange(ReadWallTags(), MergeMode::Like, 0);
        // The length is asked for only when the list has a row, so an empty schedule fails the
        // checks below and does not read past its end.
        Rows rows{list.GetCount(), list.GetCount() > 0 ? list[0].GetLength() : 0, {}, list.GetExactWeight()};
        for (int i = 0; i < list.GetCount(); ++i)
            rows.pieces.push_back(list[i].GetTotalCount());
        return rows;
    };
    const Rows before = schedule();
    // Twelve levels on both faces, and a U-bar over each end of every level.
    EXPECT_EQ(before.count, 2);
    EXPECT_EQ(before.firstLength, 2920);
    EXPECT_EQ(before.pieces, (std::vector<int>{24, 24}));

    cad.SaveAndReopen();
    // The tags are collected again inside the lambda, so nothing taken from the drawing before it
    // was reopened is used.
    const Rows after = schedule();
    EXPECT_EQ(after.pieces, before.pieces);
    EXPECT_DOUBLE_EQ(after.weight, before.weight);
}

TEST_F(WallHorzDrawing, EditingTwoDrawingsChangesOnlyWhatWasEdited)
{
    // The spacing also sets the place: 200 puts the wall at y = 2000 and 250 at y = 2500, well
    // clear of each other at a thickness of 200.
    for (const int spacing : {200, 250}) {
        VyShopWallHorz wall;
        PrepareWall(wall, MakeWall(3000, 200, spacing * 10));
        wall.spacing1 = wall.spacing2 = spacing;
        wall.UpdateCounts();
        wall.BuildDrawing(VyShopWallHorz::kWithRecord);
        DrawIntoHost(wall.maker);
    }
    UcEntList tags = ReadWallTags();
    ASSERT_EQ(tags.GetCount(), 2);
    VyShopWallHorz edit;
    ASSERT_TRUE(cad.FromCommand([&] { return edit.SelectFromEnts(cad.link, tags); }));
    // Where the selected drawings disagree, the field shows kDiffers. Left alone, it means that
    // each drawing keeps its own value on redrawing; the bar size is set here, so it goes to both.
    EXPECT_EQ(edit.spacing1, VyShopWallHorzType::kDiffers);
    edit.bar1 = edit.bar2 = {kGradeSD400, 19};
    UcArrayTemplate<UcEntId> handles;
    cad.InCommand([&] { edit.RedrawSelected(cad.link, VyShopWallHorz::kRedraw, &handles); });
    // One handle for each drawing that was replaced, for the caller to erase.
    EXPECT_EQ(handles.GetCount(), 2);

    std::vector<int> spacings;
    for (const UcEnt& ent : edit.maker) {
        // A fresh wall for each entity, so no value can carry over from the one before. Circles
        // without the record fail ReadXData and are passed over.
        VyShopWallHorz drawn;
        if (ent.kind == EntKind::Circle && drawn.ReadXData(ent)) {
            spacings.push_back(drawn.spacing1);
            EXPECT_EQ(drawn.bar1.diameter, 19);
        }
    }
    std::ranges::sort(spacings);
    EXPECT_EQ(spacings, (std::vector<int>{200, 250}));
}

TEST_F(WallHorzDrawing, ADrawingThatNoLongerReadsIsNeitherDrawnAgainNorListedForErasing)
{
    for (const int y : {0, 2000}) {
        VyShopWallHorz wall;
        PrepareWall(wall, MakeWall(3000, 200, y));
        wall.BuildDrawing(VyShopWallHorz::kWithRecord);
        DrawIntoHost(wall.maker);
    }
    UcEntList tags = ReadWallTags();
    VyShopWallHorz edit;
    ASSERT_TRUE(cad.FromCommand([&] { return edit.SelectFromEnts(cad.link, tags); }));
    ASSERT_EQ(edit.selPaths.size(), 2u);
    // The second drawing's record has become one of a newer version meanwhile.
    UcEnt& marker = *edit.selPaths[1].marker;
    UcTypedBuffer newer;
    newer.WriteInt(VyShopWallHorzType::kRecordVersion + 1);
    marker.SetXData(kTagApplication, kWallHBarKey, newer);
    // Tags and paths are in the same order, so index 1 here belongs to the marker changed above.
    const UcEntId kept = edit.selEnts[1].handle;

    UcArrayTemplate<UcEntId> handles;
    cad.InCommand([&] { edit.RedrawSelected(cad.link, VyShopWallHorz::kRedraw, &handles); });
    // Only the first drawing may be listed. If the second were listed too, erasing by handle would
    // remove a drawing that nothing had replaced.
    ASSERT_EQ(handles.GetCount(), 1);
    EXPECT_NE(handles[0], kept);
    EXPECT_EQ(edit.maker.GetGroups().size(), 1u);
}

TEST_F(WallHorzDrawing, APickOfADrawingThatDoesNotReadHoldsTheOneThatDoes)
{
    VyShopWallHorz newer;
    PrepareWall(newer, MakeWall(3000, 200));
    newer.BuildDrawing(VyShopWallHorz::kWithRecord);
    // Searching by the record's key finds the one circle that holds it, before the record is
    // overwritten with a version that cannot be read.
    UcEnt* marker = newer.maker.FindEnt(0, EntKind::Circle, kTagApplication, kWallHBarKey);
    ASSERT_NE(marker, nullptr);
    UcTypedBuffer unreadable;
    unreadable.WriteInt(VyShopWallHorzType::kRecordVersion + 1);
    marker->SetXData(kTagApplication, kWallHBarKey, unreadable);
    DrawIntoHost(newer.maker);

    VyShopWallHorz wall;
    PrepareWall(wall, MakeWall(3000, 200, 2000));
    wall.spacing1 = wall.spacing2 = 250;
    wall.UpdateCounts();
    wall.BuildDrawing(VyShopWallHorz::kWithRecord);
    DrawIntoHost(wall.maker);

    UcEntList tags = ReadWallTags();
    ASSERT_EQ(tags.GetCount(), 2);
    VyShopWallHorz edit;
    ASSERT_TRUE(cad.FromCommand([&] { return edit.SelectFromEnts(cad.link, tags); }));
    // Both tags are picked, but one path remains. The spacing is 250 and not kDiffers, so the
    // unreadable drawing had no say in the common values.
    ASSERT_EQ(edit.selPaths.size(), 1u);
    EXPECT_EQ(edit.spacing1, 250);
    EXPECT_TRUE(RecordOf(edit).Equals(RecordOf(wall)));
}

TEST_F(WallHorzDrawing, AMemberListWithoutUBarsIsFollowedWhenTheUserSaysSo)
{
    ScriptedPrompts prompts;
    building.settings.Set(WallOption::WallScheduleShowUBar, 1);
    MbWallType type;
    type.Reset(u"W1"_s);
    MbWallRebar entry;
    entry.InitDefault();
    entry.SetFloorRange(1, 1);
    // The schedule's entry for floor 1 has no U-bars, while the wall itself still starts with both
    // ends capped. This difference is what the prompt offers to settle.
    entry.uBar = 0;
    type.rebars.Add(entry);
    GetSchedules(building.settings).walls.AddCopy(type);
    VyShopWallHorz wall;
    wall.Reset(u"W1"_s, 1);
    wall.dbBuildingId = 1;

    // No leaves the end code at 11 and returns 0; Yes clears it to 0 and returns 1. The refusal
    // comes first so that the wall still has its U-bars when it is asked again.
    prompts.WillAnswer(Answer::No);
    EXPECT_EQ(cad.FromCommand([&] { return wall.OfferNoCapFromDb(cad.link); }), 0);
    EXPECT_EQ(wall.endCode, 11);
    prompts.WillAnswer(Answer::Yes);
    EXPECT_EQ(cad.FromCommand([&] { return wall.OfferNoCapFromDb(cad.link); }), 1);
    EXPECT_EQ(wall.endCode, 0);
    ASSERT_EQ(prompts.Texts().size(), 2);
    EXPECT_EQ(prompts.Texts()[0], u"부재일람의 None-UBAR를 적용합니다."_s);

    // The end code is put back to 11, so that only the missing link can explain the silence. The
    // number of prompts stays at 2, which shows that the user was not asked.
    wall.endCode = 11;
    wall.dbBuildingId = VyShopWallHorzType::kNotLinked;
    EXPECT_EQ(cad.FromCommand([&] { return wall.OfferNoCapFromDb(cad.link); }), 0);
    EXPECT_EQ(prompts.Texts().size(), 2);
}

TEST_F(WallHorzDrawing, AnArcWallIsDrawnAgainOnItsArcs)
{
    VyShopWallHorz wall;
    UcDblLine faces;
    faces.SetFromFaces(UcCurve::Arc({0, 0}, {4000, 0}, 0.2), UcCurve::Arc({0, 200}, {4000, 200}, 0.2));
    wall.Reset(u"W1"_s, 1);
    // Does by hand what PrepareWall does, but with SetFaces in place of the normalizing call, and
    // so the layer gap has to be updated separately.
    wall.SetFaces(faces, false);
    wall.UpdateLayerGap();
    wall.UpdateEndDims(wall_end::kBoth);
    wall.UpdateCounts();
    wall.BuildDrawing(VyShopWallHorz::kWithRecord);
    ASSERT_TRUE(wall.face1.IsArc());

    UcEntList drawn;
    drawn.Append(wall.maker);
    VyShopWallHorz again;
    UcEntList out;
    ASSERT_TRUE(again.Regenerate(drawn, out));
    // The ends alone would also fit a straight wall, so both the arc form and the length along it
    // are compared.
    EXPECT_TRUE(again.face1.IsArc());
    EXPECT_NEAR(again.face1.GetLength(), wall.face1.GetLength(), 1);
}

TEST_F(WallHorzDrawing, AStartUCapUnderAnOverhangIsDrawnAgainPlain)
{
    VyShopWallHorz wall;
    PrepareWall(wall, MakeWall(3000, 200));
    wall.overhangOn1Start = 1;
    wall.overhang1Start = 300;
    wall.BuildDrawing(VyShopWallHorz::kWithRecord);
    UcEntList drawn;
    drawn.Append(wall.maker);
    VyShopWallHorz again;
    UcEntList out;
    ASSERT_TRUE(again.Regenerate(drawn, out));
    // Only the start lies under the overhang, so its digit goes and the one for the end stays: 11
    // becomes 1.
    EXPECT_EQ(again.endCode, 1);
}

TEST_F(WallHorzDrawing, ASecondPreviewFindsTheFirstAndKeepsItsTagWhereTheUserPutIt)
{
    VyShopWallHorz wall;
    PrepareWall(wall, MakeWall(3000, 200));
    ASSERT_TRUE(cad.FromCommand([&] { return wall.Draw(cad.link, VyShopWallHorz::kWithRecord, false); }));
    EXPECT_FALSE(wall.tagHandle.IsNone());
    UcEnt* tag = wall.maker.FindEnt(0, EntKind::Insert, kTagApplication);
    ASSERT_NE(tag, nullptr);
    // The user moved the tag up by 500.
    tag->Move({0, 500});
    // The position is copied, since the second Draw works on the same maker list and the tag
    // pointer should not be used after it.
    const UcPoint moved = tag->points[0];
    DrawIntoHost(wall.maker);

    ASSERT_TRUE(cad.FromCommand([&] { return wall.Draw(cad.link, VyShopWallHorz::kWithRecord, false); }));
    const UcEnt* again = wall.maker.FindEnt(0, EntKind::Insert, kTagApplication);
    ASSERT_NE(again, nullptr);
    // The tag stays 500 above its first place, so the second preview took its position from the
    // drawing and did not work it out anew.
    EXPECT_NEAR(again->points[0].x, moved.x, 0.5);
    EXPECT_NEAR(again->points[0].y, moved.y, 0.5);
}

} // namespace
} // namespace kestrane

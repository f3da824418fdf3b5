#include "shop/wall/vy_shop_wall_sadd.h"

#include "cadlink/draw_requests.h"
#include "cadlink/pick_requests.h"
#include "rebar/shape_codes.h"
#include "records/typed_buffer.h"
#include "records/typed_reader.h"
#include "shop/area/marker_lines.h"
#include "support/building/test_building.h"
#include "support/cad/test_cad.h"
#include "support/wall/test_walls.h"
#include "tags/rebar_tag.h"
#include "tags/tag_xdata.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kestrane {
namespace {

using test::TestCad;

/// The wall W1 of (0,0)-(2000,200): ties of D10 every 200 between gaps of 200, 13 tiers.
void SetUpWall(VyShopWallSAdd& s)
{
    s.mark = QStringLiteral("W1");
    s.barSize = UcBarSize(s.barSize.grade, 10);
    s.ResetHookLengths();
    s.lengthB = 130;
    s.SetPath({0, 100}, {2000, 100});
    s.bySpacing = 1;
    s.startGap = s.endGap = s.spacing = 200;
    s.tierCount = 13;
    s.tierSpacing = 200;
}

std::vector<double> TieXs(const UcEntPtrArray& ents)
{
    std::vector<double> xs;
    for (const UcEnt& ent : ents) {
        if (VyShopWallSAdd::IsBarEntity(&ent))
            xs.push_back(std::round(ent.points[1].x));
    }
    std::ranges::sort(xs);
    return xs;
}

TEST(WallSAddDrawing, ARealSetCarriesItsRecordTieMarksAndTagGroupAndItsTagCountsTiesAndTiers)
{
    TestBuilding building;
    VyShopWallSAdd s;
    SetUpWall(s);
    s.MakeDrawing(1);
    ASSERT_FALSE(s.maker.IsEmpty());
    EXPECT_EQ(s.barCount, 9);
    const std::vector<double> expected = {200, 400, 600, 800, 1000, 1200, 1400, 1600, 1800};
    EXPECT_EQ(TieXs(s.maker), expected);

    const UcEnt& first = s.maker[0];
    EXPECT_EQ(first.kind, EntKind::Circle);
    const auto record = first.GetXData(kTagApplication, kWallSAddKey);
    ASSERT_TRUE(record.has_value());
    TypedReader reader(*record);
    EXPECT_EQ(reader.ReadInt(), 2);

    const UcEnt* tag = s.maker.FindEnt(0, EntKind::Insert, kTagApplication);
    ASSERT_NE(tag, nullptr);
    EXPECT_TRUE(IsShearBarTagGroup(tag));
    UcSRebarTag read;
    ASSERT_TRUE(read.ReadXData(*tag));
    EXPECT_EQ(read.bar.shapeCode, kShapeTie90And135);
    EXPECT_EQ(read.bar.count, 9);
    EXPECT_EQ(read.bar.spacing, 200);
    EXPECT_EQ(read.bar.barSize.diameter, 10);
    EXPECT_EQ(read.bar.head.multiplierCode, 120);
    // The member name is hidden by default.
    EXPECT_EQ(read.bar.memberName, u"*W1");
}

TEST(WallSAddDrawing, APreviewWritesNoRecordAndDrawsInThePreviewColour)
{
    TestBuilding building;
    VyShopWallSAdd s;
    SetUpWall(s);
    s.bySpacing = 0;
    s.positions = {500, 1500};
    s.MakeDrawing(0);
    EXPECT_EQ(s.maker.FindEnt(0, EntKind::Circle), nullptr);
    EXPECT_EQ(s.maker.FindEnt(0, EntKind::Insert, kTagApplication, tag_key::kTagGroup), nullptr);
    EXPECT_EQ(TieXs(s.maker), (std::vector<double>{500, 1500}));
    for (const UcEnt& ent : s.maker) {
        if (VyShopWallSAdd::IsBarEntity(&ent)) {
            EXPECT_EQ(ent.color, 6);
        }
    }
}

TEST(WallSAddDrawing, TheSymbolHasA90DegreeLegAtOneFaceAnd135AtTheOther)
{
    VyShopWallSAdd s;
    s.lengthB = 130;
    PointList symbol;
    s.BuildBarSymbol(symbol, {0, 0}, 0, 10);
    ASSERT_EQ(symbol.GetCount(), 4);
    EXPECT_NEAR(symbol[1].y, 75, 1e-9);
    EXPECT_NEAR(symbol[2].y, -75, 1e-9);
    EXPECT_NEAR(symbol[0].x, -50, 1e-9);
    EXPECT_NEAR(symbol[3].x, -50 / std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(symbol[3].y, -75 + 50 / std::sqrt(2.0), 1e-9);
    // Without legs the crossing part reaches twice as far beyond each face.
    s.hookSymbolLength = 0;
    s.BuildBarSymbol(symbol, {0, 0}, 0, 10);
    EXPECT_NEAR(symbol[1].y, 85, 1e-9);
    EXPECT_NEAR(symbol[0].x, 0, 1e-9);
}

TEST(WallSAddDrawing, ADrawnSetReadsBackAfterTheDrawingIsSavedAndIsDrawnAgainWithAnEdit)
{
    TestBuilding building;
    TestCad cad;
    {
        VyShopWallSAdd s;
        SetUpWall(s);
        s.bySpacing = 0;
        s.positions = {300, 900, 1700};
        s.MakeDrawing(1);
        ASSERT_TRUE(cad.FromCommand([&] { return DrawEntList(cad.link, s.maker); }).has_value());
    }
    cad.SaveAndReopen();
    UcEntList picked = DrawnTags(cad);
    ASSERT_EQ(picked.GetCount(), 1);
    VyShopWallSAdd edit;
    ASSERT_TRUE(cad.FromCommand([&] { return edit.ReadSelection(cad.link, picked); }));
    EXPECT_EQ(edit.mark, u"W1");
    EXPECT_EQ(edit.tierCount, 13);
    EXPECT_EQ(edit.hookA, 80);
    ASSERT_EQ(edit.positions.GetCount(), 3);
    EXPECT_NEAR(edit.positions[1], 900, 1e-6);

    edit.tierCount = 5;
    UcArrayTemplate<UcEntId> handles;
    cad.InCommand([&] { edit.RegenerateSelection(cad.link, 1, &handles); });
    EXPECT_EQ(handles.GetCount(), 1);
    EXPECT_EQ(TieXs(edit.maker), (std::vector<double>{300, 900, 1700}));
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST(WallSAddDrawing, TheTagShapeCommandDrawsThePickedSetsAgainWithTheShapeOnAndANewerSetIsLeftAlone)
{
    TestBuilding building;
    TestCad cad;
    for (const int version : {2, 3}) {
        VyShopWallSAdd s;
        SetUpWall(s);
        s.bySpacing = 0;
        s.positions = {300, 900};
        s.MakeDrawing(1);
        if (version != 2) {
            UcTypedBuffer newer;
            newer.WriteInt(version);
            s.maker[0].SetXData(kTagApplication, kWallSAddKey, newer);
        }
        ASSERT_TRUE(cad.FromCommand([&] { return DrawEntList(cad.link, s.maker); }).has_value());
    }
    UcEntList picked = DrawnTags(cad);
    ASSERT_EQ(picked.GetCount(), 2);
    UcEntList out;
    UcArrayTemplate<UcEntId> handles;
    ASSERT_TRUE(
        cad.FromCommand([&] { return ChangeShearBarTagShape(cad.link, out, picked, true, &handles); }));
    EXPECT_EQ(handles.GetCount(), 1);
    const UcEnt* tag = out.FindEnt(0, EntKind::Insert, kTagApplication);
    ASSERT_NE(tag, nullptr);
    UcSRebarTag read;
    ASSERT_TRUE(read.ReadXData(*tag));
    EXPECT_EQ(TieXs(out), (std::vector<double>{300, 900}));
}

} // namespace
} // namespace kestrane

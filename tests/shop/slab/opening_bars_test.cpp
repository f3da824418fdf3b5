/*
 * Draws the extra bars round rectangular openings and checks the lines, leaders and tags that land
 * in one entity maker. The settings start from the building's lengths, and the outline and the
 * settings together decide each bar's length, count and place. The fixture's helpers sort the
 * result by entity kind and layer, so the bars are found on the tag text layer and the leaders on
 * the dimension layer. Tags and leaders come out in the same order, and the tests rely on it when
 * they match them by index. The last test covers the settings file, with a cut and a foreign one
 * refused.
 */
#include "cadlink/ent_make.h"
#include "geometry/outlines.h"
#include "records/archive.h"
#include "records/ent_forms.h"
#include "settings/drawing/drawing_environment.h"
#include "shop/slab/opening_bars.h"
#include "support/building/test_building.h"
#include "tags/rebar_tag.h"

#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

// What one tag says, in a form that can be compared whole. The comparison keeps the order of
// drawing: bars across the height, bars along the width, then diagonals.
struct TagRow {
    int count;
    int length;
    int diameter;

    bool operator==(const TagRow&) const = default;
};

// GoogleTest finds this by its name and argument type and uses it in failure messages, which would
// otherwise show the row as raw bytes.
void PrintTo(const TagRow& row, std::ostream* out)
{
    *out << row.count << " x " << row.length << " D" << row.diameter;
}

class OpeningBars : public testing::Test {
protected:
    TestBuilding building;
    // Made from the building's settings, so the building has to be declared above it: members are
    // initialised in the order of declaration.
    OpeningBarSettings settings = MakeDefaultOpeningBarSettings(building.settings);
    QoEntMake maker;

    void Draw(const PointList& outline) { DrawAllOpeningBars(maker, {outline}, settings); }

    std::vector<TagRow> Tags() const
    {
        std::vector<TagRow> rows;
        for (const UcEnt& ent : maker) {
            UcSRebarTag tag;
            if (ent.kind == EntKind::Insert && tag.ReadXData(ent)) {
                EXPECT_EQ(tag.bar.shapeCode, kOpeningBarShape);
                rows.push_back({tag.bar.count, tag.bar.GetSegment(1), tag.bar.barSize.diameter});
            }
        }
        return rows;
    }

    // Asks a scratch maker which layer the dimension class leads to, so the tests hold no layer
    // name of their own and the real maker's current layer is left alone.
    static QString DimensionLayer()
    {
        QoEntMake scratch;
        scratch.SetLayer(EntClass::DimensionLine);
        return scratch.current.layer;
    }

    // The pointers lead into the maker's own entities. They must not be used after the maker is
    // cleared or drawn into again.
    std::vector<const UcEnt*> PolylinesOn(const QString& layer) const
    {
        std::vector<const UcEnt*> found;
        for (const UcEnt& ent : maker)
            if (ent.kind == EntKind::LwPolyline &&
                maker.GetEntLayer(ent).compare(layer, Qt::CaseInsensitive) == 0)
                found.push_back(&ent);
        return found;
    }
};

TEST_F(OpeningBars, DefaultsAreD13WithTheBuildingsLengths)
{
    EXPECT_EQ(settings.bar1, UcBarSize(kGradeAuto, 13));
    EXPECT_EQ(settings.bar2Diameter, 13);
    EXPECT_EQ(settings.lengthL1, 600);
    EXPECT_EQ(settings.lengthL2, 600);
    building.settings.openingBarLengths.Set(13, 700);
    building.settings.openingDiagonalLengths.Set(13, 450);
    // The fixture's settings were made before the two lengths were changed, so a second set is
    // made to pick them up.
    const OpeningBarSettings own = MakeDefaultOpeningBarSettings(building.settings);
    EXPECT_EQ(own.lengthL1, 700);
    EXPECT_EQ(own.lengthL2, 450);
}

TEST_F(OpeningBars, AnOpeningGetsEightBarLinesThreeLeadersAndThreeTags)
{
    Draw(MakeRectPolygon({0, 0}, {1000, 600}));
    // Across the height 600 + 2 x 600, along the width 1000 + 2 x 600, the diagonals 2 x 600.
    EXPECT_EQ(Tags(), (std::vector<TagRow>{{4, 1800, 13}, {4, 2200, 13}, {8, 1200, 13}}));
    const DrawingEnvironment& environment = GetDrawingEnvironment();
    const std::vector<const UcEnt*> bars = PolylinesOn(environment.GetTagTextLayerName(13));
    ASSERT_EQ(bars.size(), 8u);
    const double f = 0.25 * maker.GetTextHeight();
    // The top bar: the side from (0, 600) to (1000, 600) lengthened by L1 and moved out by f.
    EXPECT_TRUE(std::ranges::any_of(bars, [&](const UcEnt* bar) {
        return IsSamePoint(bar->points[0], {-600, 600 + f}) && IsSamePoint(bar->points[1], {1600, 600 + f});
    }));
    // The diagonal across the upper left corner, 2 x L2 long at 45 degrees.
    const UcPoint corner(-f, 600 + f);
    // Both tests are needed: the midpoint places the line on the corner, and the length of almost
    // 1200 shows that it is the whole diagonal.
    EXPECT_TRUE(std::ranges::any_of(bars, [&](const UcEnt* bar) {
        return GetDistance(bar->points[0], bar->points[1]) > 1199.9 &&
               IsSamePoint(GetMidPoint(bar->points[0], bar->points[1]), corner);
    }));
    for (const UcEnt* bar : bars)
        EXPECT_DOUBLE_EQ(ReadLineStyle(*bar)->width, 0.25 * settings.drawingScale);
    EXPECT_EQ(PolylinesOn(DimensionLayer()).size(), 3u);
}

TEST_F(OpeningBars, TaggedLengthsRoundUpToTheModuleAndCountsComeFromTheSettings)
{
    settings.roundingModule = 357;
    settings.lengthL1 = 610;
    settings.lengthL2 = 620;
    // The first count applies to each of the two sides in a direction, so 0 gives 0; the second
    // applies to each of the four corners, so 3 gives 12. The lengths before rounding are 600 + 2
    // x 610, 1000 + 2 x 610 and 2 x 620.
    settings.bar1Count = 0;
    settings.bar2Count = 3;
    settings.bar2Diameter = 10;
    Draw(MakeRectPolygon({0, 0}, {1000, 600}));
    // 1820 up to 2000, 2220 up to 2300, 1240 up to 1300.
    EXPECT_EQ(Tags(), (std::vector<TagRow>{{0, 2000, 13}, {0, 2300, 13}, {12, 1300, 10}}));
    // All eight lines are found under the D13 layer name, the D10 diagonals included.
    EXPECT_EQ(PolylinesOn(GetDrawingEnvironment().GetTagTextLayerName(13)).size(), 8u)
        << "count 0 still draws";
}

TEST_F(OpeningBars, TheBuildingGivesAutoItsGradeAndAShortOutlineDrawsNothing)
{
    Draw(MakeRectPolygon({0, 0}, {1000, 600}));
    // The expected grade comes from the same building call, so the test does not depend on which
    // grade the building happens to give.
    UcBarSize expected(kGradeAuto, 13);
    building.settings.AssignSteelGrade(expected, MemberKind::Any, 0);
    for (const UcEnt& ent : maker) {
        UcSRebarTag tag;
        if (ent.kind == EntKind::Insert && tag.ReadXData(ent)) {
            EXPECT_EQ(tag.bar.barSize.grade, expected.grade);
        }
    }
    QoEntMake other;
    // Three points do not make an opening, and nothing at all may be left in the maker, neither a
    // bar nor a tag.
    DrawAllOpeningBars(other, {PointList{{0, 0}, {10, 0}, {10, 10}}}, settings);
    EXPECT_EQ(other.GetCount(), 0);
}

TEST_F(OpeningBars, WithoutWidthTheBarsAreThinAndTheCheckBoxGivesOneAgain)
{
    ApplyLineWidthCheck(settings, false);
    EXPECT_EQ(settings.lineWidth, 0);
    Draw(MakeRectPolygon({0, 0}, {1000, 600}));
    for (const UcEnt* bar : PolylinesOn(GetDrawingEnvironment().GetTagTextLayerName(13)))
        EXPECT_EQ(ReadLineStyle(*bar)->width, 0);
    // Ticking the box replaces only a width of 0. The 40 set afterwards survives another tick, so
    // a user's own width is not overwritten.
    ApplyLineWidthCheck(settings, true);
    EXPECT_EQ(settings.lineWidth, kCheckedLineWidth);
    settings.lineWidth = 40;
    ApplyLineWidthCheck(settings, true);
    EXPECT_EQ(settings.lineWidth, 40);
}

TEST_F(OpeningBars, SmallScaleTagsOfALowOpeningMoveCloserAndTheDiagonalLeaderFindsItsBar)
{
    const auto tagPoints = [&] {
        std::vector<UcPoint> points;
        for (const UcEnt& ent : maker)
            if (UcSRebarTag tag; ent.kind == EntKind::Insert && tag.ReadXData(ent))
                points.push_back(ent.points[0]);
        return points;
    };
    settings.drawingScale = 200;
    Draw(MakeRectPolygon({0, 0}, {1000, 600}));
    const double e = maker.GetTextHeight();
    const std::vector<UcPoint> close = tagPoints();
    // Leaders and tags are matched by index below, which is why both counts are asserted before
    // the loop.
    const std::vector<const UcEnt*> leaders = PolylinesOn(DimensionLayer());
    ASSERT_EQ(leaders.size(), 3u);
    ASSERT_EQ(close.size(), 3u);
    // Each tag stands one text height below the end of its leader, which at 1/200 come one text height
    // closer: the leaders at 2 e below and 2 e above the middle of the right side.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(close[i].y, leaders[i]->points.GetLast().y - e, 1e-6) << i;
    }
    // 300 is half the opening's height of 600, the middle of its right side; the two leaders end
    // at equal distances below and above it.
    EXPECT_NEAR(leaders[1]->points.GetLast().y, 300 - 2 * e, 1e-6);
    EXPECT_NEAR(leaders[2]->points.GetLast().y, 300 + 2 * e, 1e-6);
    EXPECT_EQ(leaders[1]->points.GetCount(), 3) << "from the bottom bar";

    // Up from its knee, the leader of a large opening meets the diagonal of the upper right corner.
    maker.Clear();
    settings.drawingScale = 100;
    Draw(MakeRectPolygon({0, 0}, {4000, 3000}));
    const std::vector<const UcEnt*> large = PolylinesOn(DimensionLayer());
    ASSERT_EQ(large.size(), 3u);
    ASSERT_EQ(large[2]->points.GetCount(), 3);
    // The first point of a leader is its tip on the bar and the last is the end beside its tag,
    // with the knee between them.
    const UcPoint tip = large[2]->points[0];
    EXPECT_NEAR(tip.x, large[2]->points[1].x, 1e-6);
    const double f = 0.25 * maker.GetTextHeight();
    // The diagonal passes through (4000 + f, 3000 + f) and falls at 45 degrees, so x + y is the
    // same all along it: 7000 + 2 f.
    EXPECT_NEAR(tip.x + tip.y, 4000 + 3000 + 2 * f, 1e-6) << "on the diagonal's line";

    maker.Clear();
    // A diagonal of 2 x 1 is too short for the upright part of the leader to meet. The leader then
    // keeps two points, and the tag is still drawn.
    settings.lengthL2 = 1;
    Draw(MakeRectPolygon({0, 0}, {4000, 3000}));
    const std::vector<const UcEnt*> tiny = PolylinesOn(DimensionLayer());
    ASSERT_EQ(tiny.size(), 3u);
    EXPECT_EQ(tiny[2]->points.GetCount(), 2) << "a tiny diagonal is missed";
}

TEST(OpeningBarFile, ReadsBackWhatItWroteAndRefusesForeignOrCutFiles)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"shopAddbar.cfg"_s);
    OpeningBarSettings written;
    written.bar1 = UcBarSize(kGradeSD500, 16);
    written.bar2Diameter = 10;
    written.bar1Count = 3;
    written.lengthL1 = 720;
    written.drawingScale = 300;
    written.roundingModule = 357;
    written.threePointMode = 1;
    written.tagMark = 0;
    written.lineWidth = 0;
    ASSERT_TRUE(SaveOpeningBarSettings(path, written));
    OpeningBarSettings read;
    ASSERT_TRUE(LoadOpeningBarSettings(path, read));
    EXPECT_EQ(read, written);

    // The cut file has the right header but only three numbers; the foreign one has a full row of
    // numbers under another header. Each must be refused for its own reason and leave the target
    // at its defaults, with no half-read values.
    ArchiveWriter cut;
    cut.WriteString(kOpeningBarHeader);
    cut.Write(10, 3, 2);
    ArchiveWriter foreign;
    foreign.WriteString(u"SHOP_DRAW_ADDBAR");
    foreign.Write(10, 3, 2, 600, 600, 100, 100, 0, 1, 25, 0, 13);
    for (const ArchiveWriter* bad : {&cut, &foreign}) {
        ASSERT_TRUE(bad->SaveToFile(path));
        OpeningBarSettings kept;
        EXPECT_FALSE(LoadOpeningBarSettings(path, kept));
        EXPECT_EQ(kept, OpeningBarSettings());
    }
}

} // namespace
} // namespace kestrane

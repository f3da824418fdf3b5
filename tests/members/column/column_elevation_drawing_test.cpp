/*
 * Draws column elevations and hoop lists into an entity list and judges them by what the list
 * holds: the bars read back from rebar tags, the kinds of entities and their colours. The hoop
 * items of type C1 are built before each test, and the drawings depend on them. Each list gets its
 * scale before anything is drawn into it. Exact placement is not compared, apart from the extent
 * of the elevation's box.
 */
#include "cadlink/ent_make.h"
#include "host/database/database.h"
#include "plugin/cad/entity_list_writer.h"
#include "support/host/drawing_picture.h"
#include "members/column/column_rebar_fixture.h"
#include "records/ent_forms.h"
#include "schedule/column_ties.h"
#include "tags/tag_xdata.h"
#include "tags/rebar_tag.h"

#include <gtest/gtest.h>

#include <map>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

constexpr double kScale = 30;

/// The type's hoop items, as the schedule pages make them.
struct ColumnElevation : ColumnRebar {
    ColumnElevation() { BuildBarItems(fixture.GetType(u"C1"_s), Settings(), true); }
};

// Collects the bar of each single-bar tag from the extended data of the block inserts. Other tag
// kinds, and tags whose data cannot be read, are passed over.
std::vector<UcRebar> TaggedBars(const QoEntMake& maker)
{
    std::vector<UcRebar> bars;
    for (const UcEnt& ent : maker) {
        if (ent.kind != EntKind::Insert || GetRebarTagKind(ent) != TagKind::Single)
            continue;
        UcSRebarTag tag;
        if (tag.ReadXData(ent))
            bars.push_back(tag.bar);
    }
    return bars;
}

/// Draws into a drawing of the host, and saves it with a picture when a folder for screenshots is named.
void SaveScreenshot(QoEntMake& maker, const QString& name)
{
    drafter::Database db;
    EntityListWriter(db).DrawList(maker);
    EXPECT_TRUE(drafter::test::SaveDrawingPicture(db, name, {1000, 1400}, 0.03, true));
}

int CountColoured(const QoEntMake& maker, EntKind kind, int colour)
{
    return static_cast<int>(std::ranges::count_if(
        maker, [&](const UcEnt& ent) { return ent.kind == kind && ent.color == colour; }));
}

TEST_F(ColumnElevation, TheElevationOfALappedColumnTagsItsStraightBarsAndHoops)
{
    RbColumn column = Make(u"C1"_s, 1);
    QoEntMake maker;
    maker.SetScale(kScale);
    column.DrawElevationWithList(maker, {0, 0, 0}, nullptr);
    column.DrawTitle(maker, {0, -1500, 0}, 1, 1, false);
    SaveScreenshot(maker, u"column-elevation"_s);
    EXPECT_EQ(column.marginRatio, 0.25);

    std::map<int, int> countByLength;
    // Bars of one length may be spread over several tags, so their counts are added up. A length
    // that no tag has reads as 0 and fails the comparison below.
    for (const UcRebar& bar : TaggedBars(maker))
        countByLength[bar.GetLength()] += bar.count;
    EXPECT_EQ(countByLength[4401], 12) << "12-HD22 of storey and lap";
    const std::vector<UcRebar> bars = TaggedBars(maker);
    EXPECT_TRUE(std::ranges::any_of(bars, [](const UcRebar& bar) { return bar.barSize.diameter == 10; }))
        << "the hoops are tagged";
    EXPECT_GT(std::ranges::count_if(maker, [](const UcEnt& ent) { return ent.kind == EntKind::Dimension; }), 3);

    Extents box;
    column.MeasureElevationBox(maker, {0, 0, 0}, box);
    // The box must reach below the base point at y 0 and above 3000, so it takes in more than the
    // storey alone.
    EXPECT_LT(box.min.y, 0);
    EXPECT_GT(box.max.y, 3000);
}

TEST_F(ColumnElevation, WithoutHoopsTheElevationIsOnlyItsOutlines)
{
    RbColumn column = Make(u"C1"_s, 1);
    // Changed after the column object was made, and still the drawing follows it, so the spacing
    // is taken from the type when the elevation is drawn.
    fixture.GetType(u"C1"_s).hoopSpacing = 0;
    QoEntMake maker;
    maker.SetScale(kScale);
    column.DrawElevation(maker, {0, 0, 0});
    // Needed before the check of all entities, which would also hold for an empty list.
    ASSERT_FALSE(maker.IsEmpty());
    EXPECT_TRUE(std::ranges::all_of(maker, [](const UcEnt& ent) { return ent.kind == EntKind::Line; }));
    EXPECT_TRUE(TaggedBars(maker).empty());
}

TEST_F(ColumnElevation, BeamCrossingHoopsStandOutUnlessThereAreNone)
{
    RbColumn column = Make(u"C1"_s, 1);
    column.exteriorColumn = 1;
    column.crossingHoopCount = 2;
    column.crossingHoopType = static_cast<int>(CrossingHoopType::Hoop);
    QoEntMake maker;
    maker.SetScale(kScale);
    column.DrawElevation(maker, {0, 0, 0});
    const int magenta = CountColoured(maker, EntKind::Line, 6);
    EXPECT_GT(magenta, 0);

    // The count stays 2 and only the type changes, so None must win over the count. Fewer lines of
    // colour 6 are asked for, not zero, because other lines may have that colour too.
    column.crossingHoopType = static_cast<int>(CrossingHoopType::None);
    QoEntMake none;
    none.SetScale(kScale);
    column.DrawElevation(none, {0, 0, 0});
    EXPECT_LT(CountColoured(none, EntKind::Line, 6), magenta);
}

TEST_F(ColumnElevation, TheHoopListOfAFoundationColumnListsTheFootingHoops)
{
    // The column stands on the foundation floor and gets a footing depth and three footing hoops,
    // which the list is drawn from.
    RbColumn column = Make(u"C1"_s, kFoundationFloor);
    column.footingDepth = 800;
    column.footingHoopCount = 3;
    QoEntMake maker;
    maker.SetScale(kScale);
    column.DrawHoopList(maker, {0, 0, 0}, nullptr);
    EXPECT_TRUE(std::ranges::any_of(maker, [](const UcEnt& ent) { return ent.kind == EntKind::Text && ent.text.startsWith(u"대  근"_s); }));
    EXPECT_FALSE(TaggedBars(maker).empty());
}

} // namespace
} // namespace kestrane

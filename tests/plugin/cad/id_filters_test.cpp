/*
 * Checks the helpers that filter and edit id lists, the key filter of the entity reader, the
 * exploding of blocks and the edits of dimensions, against a database in memory. The fixture puts
 * a line, a hatch and a circle into a new database for each test, and the tests add what else they
 * need. The functions under test get the database and ids, and their results are compared as whole
 * lists where order and duplicates matter.
 */
#include "host/database/dimension.h"
#include "plugin/cad/blocks.h"
#include "plugin/cad/entity_edits.h"
#include "plugin/cad/entity_geometry.h"
#include "plugin/cad/entity_maker.h"
#include "plugin/cad/entity_reader.h"
#include "plugin/cad/ext_data.h"
#include "plugin/cad/id_filters.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

const QString kApp = u"Kestrane"_s;
// An id that none of the entities here has, so looking it up finds nothing.
constexpr auto kGone = static_cast<ObjectId>(987'654);

struct Drawing : testing::Test {
    // The order of these members matters: the maker takes the database, and the ids below come
    // from calls to the maker.
    Database db;
    CadEntityMaker maker{db};
    ObjectId line = maker.AddLine({0, 0}, {10, 0});
    ObjectId hatch = maker.AddHatch({{{0, 0}, {5, 0}, {5, 5}}, {}, u"SOLID"_s});
    ObjectId circle = maker.AddCircle({}, 3);
};

TEST_F(Drawing, KindFiltersKeepTheOrderAndTreatUnknownIdsAsAnyKind)
{
    // The line stands here twice, so a filter that drops duplicates or sorts would fail.
    const ObjectIds ids = {circle, kGone, line, hatch, line};
    struct Case {
        std::vector<EntKind> kinds;
        ObjectIds kept;
    };
    // The unknown id passes only with Any. A filter for named kinds drops it, as it drops the
    // hatch in the second case.
    const Case cases[] = {
        {{EntKind::Any}, ids},
        {{EntKind::Line, EntKind::Circle}, {circle, line, line}},
        {{EntKind::Text}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FilterIdsByKinds(db, ids, c.kinds), c.kept) << c.kept.size();

    ObjectIds hatches = ids;
    KeepHatchIds(db, hatches);
    EXPECT_EQ(hatches, ObjectIds{hatch});
    ObjectIds lines = {line, line};
    RemoveIdsOfKind(db, lines, EntKind::Line);
    EXPECT_TRUE(lines.empty());
    // Here the unknown id does count as a match, unlike in the filters above.
    EXPECT_TRUE(HasIdOfKind(db, std::array{kGone}, EntKind::Text));
    EXPECT_FALSE(HasIdOfKind(db, std::array{line, circle}, EntKind::Hatch));
}

TEST_F(Drawing, UniqueAddsAndRemovals)
{
    ObjectIds ids = {line};
    EXPECT_TRUE(AddIdUnique(ids, hatch));
    EXPECT_FALSE(AddIdUnique(ids, hatch));
    // Only the circle is new: the line is already in the list, and the second circle repeats the
    // one just added.
    AddIdsUnique(ids, std::array{circle, line, circle});
    EXPECT_EQ(ids, (ObjectIds{line, hatch, circle}));
    // A plain push_back gets the line in twice. RemoveId then takes out the first one only, so the
    // last stays.
    ids.push_back(line);
    RemoveId(ids, line);
    EXPECT_EQ(ids, (ObjectIds{hatch, circle, line}));
    RemoveIds(ids, std::array{line, hatch});
    EXPECT_EQ(ids, ObjectIds{circle});
}

TEST_F(Drawing, APrefixedKeyFilterSortsOnlyThePolylinesEntries)
{
    const ObjectId polyline = maker.AddPolyline(PointList{{0, 0}, {1, 1}});
    for (const ObjectId id : {line, polyline}) {
        SetExtInt(db, id, kApp, u"3d_a"_s, 1);
        SetExtInt(db, id, kApp, u"2d_b"_s, 2);
    }
    UcEntList list;
    // The filter's 3d applies to the polyline alone, which loses 2d_b, while the line keeps both
    // of its entries.
    EntityReader(db, list, {.application = kApp, .keyFilter = u"#DIZ_3d"_s})
        .AddEntities(std::array{line, polyline});
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list[0].xdata.size(), 2u);
    ASSERT_EQ(list[1].xdata.size(), 1u);
    EXPECT_EQ(list[1].xdata.front().key, u"3d_a"_s);
}

TEST_F(Drawing, ExplodingCarriesOnlyTheRecordsAskedFor)
{
    const ObjectId other = maker.AddPoint({1, 1});
    SetExtInt(db, line, kApp, u"N"_s, 1);
    SetExtInt(db, other, u"Other"_s, u"N"_s, 2);
    const QString block = MakeBlockFromEntities(db, {}, {}, std::array{line, other, circle});
    struct Case {
        ExplodeOptions options;
        // Expected entry counts in the order of the pieces, which is that of the block: line,
        // point, circle.
        std::array<int, 3> records;
    };
    const Case cases[] = {
        {{}, {0, 0, 0}},
        {{.keepRecords = true}, {1, 1, 0}},
        {{.keepRecords = true, .prefix = kApp}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        // Exploding erases the reference, so each case inserts the block anew.
        const ObjectId reference = maker.AddBlockRef({}, block, {100, 0});
        const ObjectIds pieces = ExplodeInsert(db, reference, c.options);
        ASSERT_EQ(pieces.size(), 3u);
        EXPECT_FALSE(db.Find(reference));
        for (std::size_t i = 0; i < pieces.size(); ++i)
            EXPECT_EQ(ListExtEntries(db, pieces[i]).size(), c.records[i]) << i;
    }
}

TEST_F(Drawing, DimensionsReportTheTypedNumberAndScaleTheirOverrides)
{
    // The text <> shows the measured length, 800. In the second dimension the typed number wins:
    // without the font code and the thousands comma, 1,250 reads as 1250.
    const ObjectId measured = maker.AddAlignedDim({{0, 0}, {800, 0}, {0, 50}, u"<>"_s});
    const ObjectId typed = maker.AddAlignedDim({{0, 0}, {800, 0}, {0, 50}, u"{\\fArial;1,250}"_s});
    EXPECT_DOUBLE_EQ(GetDimensionValue(db, *db.Find(measured)), 800);
    EXPECT_DOUBLE_EQ(GetDimensionValue(db, *db.Find(typed)), 1250);

    // The second call works on the override that the first one left: 10 times 2 gives 20.
    ASSERT_TRUE(AdjustDimension(db, typed, DimensionAdjustment::SetScale, 10));
    ASSERT_TRUE(AdjustDimension(db, typed, DimensionAdjustment::MultiplyScale, 2));
    EXPECT_DOUBLE_EQ(drafter::EffectiveDimStyle(*db.Find(typed), db).Get(drafter::DimVariable::Scale), 20);
    EXPECT_FALSE(AdjustDimension(db, line, DimensionAdjustment::SetScale, 10));
    EXPECT_TRUE(SetWidthFactor(db, line, 1)) << "a factor of 1 asks for nothing";
}

} // namespace
} // namespace kestrane

/*
 * Saves columns of several shapes and splices with their floors, drops the building's data, and
 * checks that the floors come back with the same links, bars and numbers. Place puts a member and
 * its rebar object on a floor, and Bars reduces a column to pairs that can still be compared once
 * the object is gone. The expected values are therefore copied before Save and DeleteData, and the
 * references from Place are not used afterwards.
 */
#include "members/column/column_fixture.h"
#include "members/column/rb_column.h"
#include "model/floor_object.h"
#include "schedule/column_type.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

/// Each case is a column on a floor of a site whose storeys are 3000 under girders of 600.
struct ColumnFloorFile : testing::Test {
    ColumnSite fixture;

    ColumnFloorFile()
    {
        for (FloorTableRow& row : fixture.site.GetBuilding().settings.floorTable)
            row.beamDepth = 600;
    }

    // The size serves for both x and y. The polygon case passes 0 and sets an outline on the
    // returned type instead.
    MbColumnType& Type(const QString& mark, SectionKind shape, int size, QStringView floors)
    {
        MbColumnType& type = fixture.AddType(mark, shape, size, size);
        type.floors = FloorSet::FromText(floors);
        type.mainBar = {kGradeSD400, 22};
        type.hoopBar = {kGradeSD400, 10};
        type.hoopSpacing = 300;
        return type;
    }

    /// The column with its rebar object on its floor.
    RbColumn& Place(const QString& mark, int floor, const PointList& outline, int spliceCode = 0)
    {
        FloorObject& file = fixture.site.GetFloor(floor);
        auto member = std::make_unique<QoColumn>();
        member->Init(mark, floor);
        EXPECT_TRUE(member->SetOutlineAuto(outline));
        member->FitToType();
        // The floor takes over the member and `member` is empty after the move, so the rebar
        // object is tied to the pointer that AddMember returns.
        auto* column = static_cast<QoColumn*>(file.AddMember(std::move(member)));
        auto object = std::make_unique<RbColumn>();
        object->SetMembers(column);
        object->TakeSettings(floor);
        RbColumn tpl;
        tpl.TakeSettings(floor);
        tpl.spliceCode = spliceCode;
        EXPECT_TRUE(object->SetupFromTemplate(tpl, column));
        return static_cast<RbColumn&>(*file.AddRbObject(std::move(object)));
    }

    /// What a column gives the bending schedule, part by part.
    static std::vector<std::pair<int, int>> Bars(const RbColumn& column)
    {
        std::vector<std::pair<int, int>> bars;
        // The pairs follow this order of parts, so two columns compare equal only if each part
        // gives the same counts and first lengths in the same sequence.
        for (const int part : {9, 11, 12, 13, 14, 15, 16, 30, 35}) {
            UcRebarArray entries;
            column.GetPartBars(part, entries);
            for (const UcRebar& bar : entries)
                bars.emplace_back(bar.count, bar.GetSegment(1));
        }
        return bars;
    }
};

TEST_F(ColumnFloorFile, EveryKindOfColumnComesBackWithItsBars)
{
    Type(u"S1"_s, SectionKind::Rectangle, 600, u"1");
    // The type above is 100 narrower than the one on floor 1, so this column has a section change
    // to bring through the file.
    Type(u"S1"_s, SectionKind::Rectangle, 500, u"2");
    Type(u"R1"_s, SectionKind::Circle, 600, u"1~3");
    MbColumnType& polygon = Type(u"P1"_s, SectionKind::General, 0, u"1~3");
    polygon.outline = ColumnOutline::FromPolyline(ColumnSite::Box(-300, -300, 600, 600));
    struct Case {
        QString name;
        QString mark;
        int floor;
        PointList outline;
        int spliceCode;
    };
    // The cases stand in floor order, with the one on floor 3 last, because the check after
    // reading walks the floors with a single running index.
    const std::vector<Case> cases = {
        {u"smaller above"_s, u"S1"_s, 1, ColumnSite::Box(0, 0, 600, 600), 0},
        {u"round"_s, u"R1"_s, 1, ColumnSite::Polygon({3000, 0, 0}, 300, 24), 0},
        {u"polygon"_s, u"P1"_s, 1, ColumnSite::Box(6000, 0, 600, 600), 0},
        {u"couplers"_s, u"C1"_s, 1, ColumnSite::Box(9000, 0, 600, 600), SpliceCode::kCoupler},
        {u"top floor"_s, u"C1"_s, 3, ColumnSite::Box(0, 0, 600, 600), 0},
    };
    std::vector<std::pair<std::vector<std::pair<int, int>>, ColumnBarLinkArray>> before;
    // Rebar numbers past a byte, as a long drawing list gives them.
    constexpr int kFirstNumber = 300;
    for (const Case& c : cases) {
        RbColumn& column = Place(c.mark, c.floor, c.outline, c.spliceCode);
        column.order = kFirstNumber + static_cast<int>(before.size());
        // Both values are copies: the column they come from belongs to the floor, whose data is
        // dropped below.
        before.emplace_back(Bars(column), column.mainLinks);
    }
    for (const int floor : {1, 3})
        ASSERT_TRUE(fixture.site.GetFloor(floor).Save());
    // Both floors must be saved by now; from here on the columns have to come from what Save
    // wrote.
    fixture.site.GetBuilding().DeleteData();

    std::size_t index = 0;
    for (const int floor : {1, 3}) {
        FloorObject& file = fixture.site.GetFloor(floor);
        EXPECT_TRUE(file.RefreshRebarObjects().isEmpty());
        // The index is not reset between floors: floor 1 takes cases 0 to 3 and floor 3 takes case
        // 4.
        for (int i = 0; i < file.GetRbObjectCount(); ++i, ++index) {
            SCOPED_TRACE(cases[index].name.toStdString());
            const auto& column = dynamic_cast<const RbColumn&>(*file.GetRbObject(i));
            EXPECT_EQ(column.mainLinks, before[index].second);
            EXPECT_EQ(Bars(column), before[index].first);
            // Two empty lists would also be equal, so this makes sure the comparison above had
            // bars to compare.
            EXPECT_FALSE(before[index].first.empty());
            EXPECT_EQ(column.order, kFirstNumber + static_cast<int>(index));
        }
    }
    // Catches a floor that came back with fewer objects than were placed on it, which the loop
    // alone would pass over.
    EXPECT_EQ(index, cases.size());
}

} // namespace
} // namespace kestrane

/*
 * Checks that footing schedules in the seven and nine column formats become footing types with the
 * right sizes, bars and grades. Each test gives its table as rows of texts, which ScanFootings
 * draws, recognizes and scans into the caller's list. The tests then compare that list and the
 * returned report, including the warning for a table that lacks its mark heading.
 */
#include "drawn_schedule.h"

#include "schedule/footing_type.h"
#include "schedule/scan/schedule_scan.h"
#include "support/building/test_building.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

constexpr double kRow = 400;
constexpr double kColumn = 1000;

/// A row of texts for each row of the table.
ScanReport ScanFootings(const std::vector<QStringList>& rows, FootingScanFormat format, MbFootList& footings,
                        const TestBuilding& building = TestBuilding())
{
    // The first row sets the number of columns, so there must be at least one row and no later row
    // may be longer than the first.
    DrawnSchedule drawn(std::vector<double>(rows.size(), kRow), std::vector<double>(rows.front().size(), kColumn));
    drawn.WriteRows(rows);
    const std::optional<UcGridTable> table = drawn.Recognize();
    // EXPECT_TRUE lets the function go on, since ASSERT cannot be used where a value is returned.
    // The next line therefore checks the table again and hands back an empty report.
    EXPECT_TRUE(table);
    return table ? ScanFootingSchedule(*table, format, {building.settings}, footings) : ScanReport{};
}

struct FootingCase {
    const char* name;
    FootingScanFormat format;
    std::vector<QStringList> rows;
};

TEST(FootingScan, EachFormatReadsSizesAndBottomBarsAndOneTypeForAMarkInAnyCase)
{
    // Both cases hold the same three footings; the wider one adds two columns before LX, so a
    // reader that used the wrong column offsets would miss the sizes. LX and LY differ in size and
    // spacing for F2, which shows up a swap of the two directions.
    const FootingCase cases[] = {
        {"seven columns",
         FootingScanFormat::SevenColumns,
         {{u"부호"_s, u"비고"_s, u"LX"_s, u"LY"_s, u"두께"_s, u"LX방향"_s, u"LY방향"_s},
          {u"F1"_s, u"-"_s, u"1800"_s, u"1800"_s, u"500"_s, u"HD16@300"_s, u"HD16@300"_s},
          {u"F2"_s, u"-"_s, u"2000"_s, u"2400"_s, u"600"_s, u"HD19@200"_s, u"HD19@250"_s},
          {u"f2"_s, u"-"_s, u"2000"_s, u"2400"_s, u"700"_s, u"HD19@200"_s, u"HD19@250"_s}}},
        {"nine columns",
         FootingScanFormat::NineColumns,
         {{u"부호"_s, u"비고"_s, u"A"_s, u"B"_s, u"LX"_s, u"LY"_s, u"두께"_s, u"LX방향"_s, u"LY방향"_s},
          {u"F1"_s, u"-"_s, u"-"_s, u"-"_s, u"1800"_s, u"1800"_s, u"500"_s, u"HD16@300"_s, u"HD16@300"_s},
          {u"F2"_s, u"-"_s, u"-"_s, u"-"_s, u"2000"_s, u"2400"_s, u"600"_s, u"HD19@200"_s, u"HD19@250"_s},
          {u"f2"_s, u"-"_s, u"-"_s, u"-"_s, u"2000"_s, u"2400"_s, u"700"_s, u"HD19@200"_s, u"HD19@250"_s}}},
    };
    for (const FootingCase& c : cases) {
        SCOPED_TRACE(c.name);
        MbFootList footings;
        const ScanReport report = ScanFootings(c.rows, c.format, footings);
        EXPECT_TRUE(report.found);
        EXPECT_EQ(report.warning, QString());
        // Three rows give two types, because "f2" is taken as F2 again. The later row overwrites
        // the depth, 600 becoming 700, while the mark keeps the capital letter it was first read
        // with.
        ASSERT_EQ(footings.GetCount(), 2);
        const MbFootType& f2 = footings[1];
        EXPECT_EQ(f2.mark, u"F2"_s);
        EXPECT_EQ(f2.kind, FootingKind::Isolated);
        EXPECT_EQ(std::tuple(f2.lx, f2.ly, f2.depth), std::tuple(2000, 2400, 700));
        EXPECT_EQ(std::tuple(f2.bottomBarLx.diameter, f2.bottomSpacingLx), std::tuple(19, 200));
        EXPECT_EQ(std::tuple(f2.bottomBarLy.diameter, f2.bottomSpacingLy), std::tuple(19, 250));
    }
}

TEST(FootingScan, DrawnBarsTakeTheGradesOfTheBuildingsSteelTableAsTypedOnesDo)
{
    // As the schedule table draws them: a size letter that names no grade of the building's.
    TestBuilding building;
    MbFootList footings;
    ScanFootings({{u"부호"_s, u"타입"_s, u"X(mm)"_s, u"Y(mm)"_s, u"(mm)"_s, u"X"_s, u"Y"_s},
                  {u"F1"_s, u"A"_s, u"2000"_s, u"2000"_s, u"1000"_s, u"D19@200"_s, u"D19@200"_s},
                  {u"F2"_s, u"A"_s, u"2500"_s, u"2500"_s, u"1000"_s, u"HD22@150"_s, u"SHD25@250"_s}},
                 FootingScanFormat::SevenColumns, footings, building);
    ASSERT_EQ(footings.GetCount(), 2);
    // A footing fresh from Reset serves as the measure: a scanned bar must carry the same grade as
    // its bar does, whether the text began with D, HD or SHD.
    MbFootType typed;
    typed.Reset(FootingKind::Isolated);
    // LX and LY diameters by footing index: F1 has D19 both ways, F2 has HD22 and SHD25.
    const std::tuple<int, int> kDiameters[] = {{19, 19}, {22, 25}};
    for (int index = 0; index < footings.GetCount(); ++index) {
        const MbFootType& scanned = footings[index];
        SCOPED_TRACE(scanned.mark.toStdString());
        EXPECT_EQ(std::tuple(scanned.bottomBarLx.diameter, scanned.bottomBarLy.diameter), kDiameters[index]);
        for (const UcBarSize& bar : {scanned.bottomBarLx, scanned.bottomBarLy}) {
            EXPECT_EQ(bar.grade, typed.bottomBarLx.grade);
            EXPECT_TRUE(building.settings.IsGradeAllowed(bar, MemberKind::IsolatedFooting, 0));
            // The loop's bar is const, so CheckBarGrade gets a copy to work on. What it leaves
            // there must also be allowed for MemberKind::Any.
            UcBarSize assigned = bar;
            building.settings.CheckBarGrade(assigned, MemberKind::IsolatedFooting, 0, false);
            EXPECT_TRUE(building.settings.IsGradeAllowed(assigned, MemberKind::Any, 0)) << assigned.grade;
        }
    }
}

// The table is well formed except that its first heading reads 명칭 in place of 부호. The scan must
// then report nothing found and name the mark as the item it could not read.
TEST(FootingScan, WithoutAMarkHeadingItSaysWhichItemItCannotRead)
{
    MbFootList footings;
    const ScanReport report =
        ScanFootings({{u"명칭"_s, u"비고"_s, u"LX"_s, u"LY"_s, u"두께"_s, u"LX방향"_s, u"LY방향"_s},
                      {u"F1"_s, u"-"_s, u"1800"_s, u"1800"_s, u"500"_s, u"HD16@300"_s, u"HD16@300"_s}},
                     FootingScanFormat::SevenColumns, footings);
    EXPECT_FALSE(report.found);
    EXPECT_EQ(report.warning, u"[부호] 항목을 읽을 수 없습니다.  일람표 형식을 체크하십시오."_s);
}

} // namespace
} // namespace kestrane

/*
 * Checks how heading texts are matched to categories and how missing items are worded in reports.
 * The first test runs MatchHeading over a table of cell texts, each with its expected category and
 * word variant. The second sets the missing items of an empty scan table directly and compares the
 * messages.
 */
#include "schedule/scan/scan_table.h"
#include "support/building/test_building.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

struct HeadingCase {
    QStringList texts;
    int category;
    int variant;
};

TEST(HeadingWords, EachCellReadsAsTheFirstCategoryWhoseWordsAllOccur)
{
    // A cell's texts are read together, so "부 호" and the pair "부", "호" match alike. The order of
    // categories settles shared words: "구분" alone is a mark heading but "층구분" a floor one, and
    // "부재" is a mark while "부재크기" is a size.
    const HeadingCase cases[] = {
        {{u"부 호"_s}, kMarkHeading, 0},
        {{u"부"_s, u"호"_s}, kMarkHeading, 0},
        {{u"구분"_s}, kMarkHeading, 2},
        {{u"층구분"_s}, kFloorHeading, 0},
        {{u"부재크기"_s}, kSizeHeading, 0},
        {{u"부재"_s}, kMarkHeading, 5},
        {{u"b*d"_s}, kSizeHeading, 4},
        {{u"TOP"_s, u"BAR"_s}, kTopBarHeading, 2},
        {{u"TOP"_s}, kTopBarHeading, 3},
        {{u"BOT"_s}, kBottomBarHeading, 4},
        {{u"상부근"_s, u"주근"_s}, kTopBarHeading, 0},
        {{u"단부대근"_s}, kEndHoopHeading, 0},
        {{u"대근(단부)"_s}, kEndHoopHeading, 0},
        {{u"부대근"_s}, kEndHoopHeading, 4},
        // The centre hoops are hoops, not those of the ends.
        {{u"대근(중앙부)"_s}, kHoopHeading, 7},
        {{u"스터럽"_s}, kHoopHeading, 8},
        {{u"두께"_s}, kThicknessHeading, 0},
        {{u"비고"_s}, kNoHeading, -1},
        {{}, kNoHeading, -1},
    };
    for (const HeadingCase& c : cases) {
        const HeadingMatch match = MatchHeading(c.texts);
        EXPECT_EQ(match.category, c.category) << c.texts.join(u'/').toStdString();
        EXPECT_EQ(match.variant, c.variant) << c.texts.join(u'/').toStdString();
    }
    // The same text that names a floor matches nothing when the search is given the mark category.
    EXPECT_EQ(MatchHeading({u"층"_s}, kMarkHeading).category, kNoHeading);
}

TEST(HeadingWords, ReportsNameTheFirstMissingItem)
{
    TestBuilding building;
    MbScanTable table(UcGridTable(), {building.settings});
    // Size is listed before floor here, yet the report names the floor, so the order of listing
    // does not decide which item is named.
    table.missingItems = {kSizeHeading, kFloorHeading};
    EXPECT_EQ(table.ReportMissingItems(), u"Failed to detect. (3) - [층] 항목을 인식할 수 없습니다."_s);
    table.missingItems = {kMissingDots};
    EXPECT_EQ(table.ReportMissingItems(), u"Failed to detect. (3) - 점철근을 인식할 수 없습니다."_s);
    EXPECT_EQ(ReportUnreadItem(kThicknessHeading), u"[두께] 항목을 읽을 수 없습니다.  일람표 형식을 체크하십시오."_s);
    EXPECT_EQ(ReportUnreadItem(kNoHeading), u"Failed.  일람표 형식을 체크하십시오."_s);
}

} // namespace
} // namespace kestrane

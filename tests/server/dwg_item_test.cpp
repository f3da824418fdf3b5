/*
 * Checks two pure rules without a server. The first packs a bar's grade and diameter into one
 * integer column and unpacks it, refusing what would not come back the same. The second decides
 * whether a drawing belongs to a selected building, floor and member part, or to a folder above
 * the building, by comparing a DrawingSelection with items that DrawingOn makes.
 */
#include "server/dwg_item.h"

#include "server/drawing_register.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace kestrane {
namespace {

constexpr int kLargestInt = std::numeric_limits<int>::max();

TEST(BarSizeColumn, SizesThatTheColumnHoldsPackAsGradeTimesTheFactorPlusTheDiameterAndComeBack)
{
    struct Case {
        UcBarSize size;
        int packed;
    };
    // The factor is 100,000: grade 31 with diameter 10 gives 31 x 100,000 + 10 = 3,100,010. The
    // last case, 21,474 x 100,000 + 83,647, is exactly 2,147,483,647.
    const Case cases[] = {
        {{kGradeSD400, 22}, 4'000'022},
        {{kGradeAuto, 0}, 0},
        {{kGradeAuto, 13}, 13},
        {{31, 10}, 3'100'010},
        {{kGradeWire, 550}, 355'200'550},
        {{kGradeSD600, 99'999}, 6'099'999},
        // The column's last value.
        {{21'474, 83'647}, kLargestInt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.grade << " " << c.size.diameter);
        EXPECT_EQ(PackBarSize(c.size), c.packed);
        EXPECT_EQ(UnpackBarSize(c.packed), c.size);
    }
}

TEST(BarSizeColumn, ASizeThatTheColumnCannotGiveBackIsRefusedRatherThanWrapped)
{
    // A damaged sheet file gave a diameter of the largest int, which overflowed the packing.
    const UcBarSize refused[] = {
        {kGradeSD400, kLargestInt},
        {kLargestInt, 13},
        {kGradeSD400, -1},
        {-1, 13},
        {kGradeSD400, 100'000},
        {21'474, 83'648},
        {std::numeric_limits<int>::min(), std::numeric_limits<int>::min()},
    };
    for (const UcBarSize& size : refused)
        EXPECT_EQ(PackBarSize(size), std::nullopt) << size.grade << " " << size.diameter;
}

/// A drawing of building 11111 registered on `floor`, under member part `part` (0 for none).
DwgItem DrawingOn(int floor, int part = 0)
{
    DwgItem item;
    item.classes = SplitClassKey(u"11111"_s);
    // The floor takes the last class column; the building key fills those before it.
    item.classes[kDrawingClassColumns - 1] = FloorClassText(floor);
    item.structId = part > 0 ? QString::number(part) : QString();
    return item;
}

TEST(DrawingSelection, AFloorHoldsItsOwnDrawingsWhateverItsNumberAndAFolderEveryBuildingBelow)
{
    struct Case {
        DrawingSelection selection;
        DwgItem item;
        bool held;
    };
    // Pairs such as 9 with 990 and -1 with -11 show that a floor must match as a whole, not by how
    // its number begins. A key of four characters is a folder: 1111 holds building 11111 on any
    // floor, 1112 does not.
    const Case cases[] = {
        {{u"11111"_s, 2}, DrawingOn(2, 3), true},    {{u"11111"_s, 9}, DrawingOn(990), false},
        {{u"11111"_s, 990}, DrawingOn(990), true},   {{u"11111"_s, 999}, DrawingOn(999), true},
        {{u"11111"_s, 999}, DrawingOn(998), false},  {{u"11111"_s, -1}, DrawingOn(-1), true},
        {{u"11111"_s, -1}, DrawingOn(-11), false},   {{u"11112"_s, 2}, DrawingOn(2), false},
        {{u"11111"_s, 2, 3}, DrawingOn(2, 3), true}, {{u"11111"_s, 2, 3}, DrawingOn(2, 4), false},
        {{u"1111"_s}, DrawingOn(999), true},         {{u"1112"_s}, DrawingOn(2), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.selection.Holds(c.item), c.held)
            << c.selection.buildingKey.toStdString() << " " << c.selection.floor.value_or(0) << " "
            << c.selection.structPosition << " against " << c.item.GetClassKey().toStdString();
}

} // namespace
} // namespace kestrane

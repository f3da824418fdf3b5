/*
 * Draws the section of a column wider than it is deep, 1000 by 600, and reads the dimension texts
 * back from the entity list. The bar items are built from the type before the section is drawn.
 */
#include "drafting/sections/column_section_drawing.h"

#include "cadlink/ent_make.h"
#include "platform/strings.h"
#include "schedule/column_ties.h"
#include "support/building/test_building.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

TEST(ColumnSectionDrawing, ABoxHasItsTwoSizesAndAWideOneStandsUpright)
{
    TestBuilding building;
    MbColumnType type;
    type.Reset(u"C1"_s, 1);
    type.SetSize(1000, 600);
    BuildBarItems(type, building.settings, true);
    QoEntMake maker;
    DrawColumnSectionWithDimensions(maker, building.settings, type, {0, 0, 0}, 4, 1);
    QStringList dimensions;
    for (const UcEnt& ent : maker) {
        // The dimension's text is cut at the first character of code 5, which leaves the figure in
        // front of it.
        if (ent.kind == EntKind::Dimension)
            dimensions.append(ent.text.section(QChar(5), 0, 0));
    }
    EXPECT_EQ(dimensions, (QStringList{u"1000"_s, u"600"_s})) << "turned, the width is the depth";
    EXPECT_GT(maker.GetCount(), 12 + 2 + 2);
}

} // namespace
} // namespace kestrane

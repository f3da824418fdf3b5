/*
 * Draws sections of a girder type into one entity list, then checks the hatches, the texts and the
 * extents. The calls add to the same list, so each count depends on what was drawn before it.
 */
#include "drafting/sections/girder_section_drawing.h"

#include "cadlink/ent_make.h"
#include "platform/strings.h"
#include "support/building/test_building.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

QStringList GetTexts(const QoEntMake& maker)
{
    QStringList texts;
    for (const auto& ent : maker) {
        if (ent.kind == EntKind::Text)
            texts.append(ReadText(ent)->text);
    }
    return texts;
}

TEST(GirderSectionDrawing, ShowsEachBarAndTheOuterEndMarksUnderTheThirdViewOnly)
{
    TestBuilding building;
    MbGirderType type;
    type.SetKind(GirderArrangement::ThreeSections, false);
    type.SetCountsFromText(2, u"5,2,0,0,0,3");
    type.outerEndMarks = u"G7"_s;
    QoEntMake maker;
    DrawGirderTypeSection(maker, building.settings, type, {}, 2);
    // One hatch for each bar: 5 + 2 + 3 = 10, labelled below as 7 and 3.
    EXPECT_EQ(std::ranges::count_if(maker, [](const auto& ent) { return ent.kind == EntKind::Hatch; }), 10);
    // Position 0 is drawn as well to show that it adds no second "G7".
    DrawGirderTypeSection(maker, building.settings, type, {}, 0);
    DrawSectionTexts(maker, building.settings, type, {}, 2, false);
    EXPECT_EQ(GetTexts(maker).join(u'|'), u"G7|외단부|내단부|7 - HD22|3 - HD22|HD13 @200"_s);

    const GirderSectionSizes sizes = GetSectionExtents(maker, type);
    EXPECT_DOUBLE_EQ(sizes.widths[2], 800 + 3.5 * maker.GetTextHeight());
    EXPECT_DOUBLE_EQ(sizes.height, 550 + 6 * maker.GetTextHeight());
}

} // namespace
} // namespace kestrane

/*
 * Checks how UcTagText reads the text, box and looks of a tag from its block reference, and how
 * TagInfo remembers a layout of tags, puts it back and chooses the side of a leader. AddTag builds
 * the input: a block definition, a reference to it and the temporary mark, without which
 * ReadFromEntity gives false. ReadFromEntity gets the list as well as the reference, because the
 * block's contents lie in the definition. The points it gives are drawing coordinates, with the
 * reference's turn and scale applied.
 */
#include "tags/tag_text.h"

#include "geometry/angles.h"
#include "platform/strings.h"
#include "records/typed_buffer.h"
#include "support/building/test_building.h"
#include "tags/tag_layout.h"
#include "tags/tag_xdata.h"

#include <gmock/gmock.h>

namespace kestrane {
namespace {

constexpr double kHeight = 250;

/// A tag reference at `at`, turned and scaled, whose block holds what `fill` adds.
UcEnt& AddTag(UcEntList& list, const UcPoint& at, double rotation, double scale,
              const std::function<void(UcEntList&)>& fill)
{
    UcEntList block;
    fill(block);
    // The block's base point and the insertion point are both `at`, so unturned and at scale 1 the
    // contents stay where `fill` drew them.
    UcEntBlockDef& definition = list.AddBlockDef(at, {}, block);
    UcEnt& ref = *list.AddBlockDefReference(definition, {at, rotation, scale});
    MarkTemporarySingleTag(ref);
    // The layout test keeps two of these references while the list grows, so an entity has to stay
    // at its address when others are added.
    return ref;
}

void AddTextAt(UcEntList& block, const QString& text, const UcPoint& at, int justification = 4)
{
    block.AddText(text, at, kHeight, justification, 0, u"standard"_s);
}

MATCHER_P2(Near, point, tolerance, "")
{
    // z is left out because textEnd.z carries a length, not a height.
    return std::abs(arg.x - point.x) < tolerance && std::abs(arg.y - point.y) < tolerance;
}

class TagText : public testing::Test {
protected:
    TestBuilding building;
    UcEntList list;
};

TEST_F(TagText, TheLetterInACircleIsSkippedAndTheNextTextIsTheTag)
{
    const UcEnt& ref = AddTag(list, {1000, 0}, 0, 1, [](UcEntList& block) {
        block.AddCircle({1000, 0}, 200);
        AddTextAt(block, u"1"_s, {1000, 0});
        AddTextAt(block, u"4-HD13@200"_s, {1300, 0});
    });
    UcTagText record;
    ASSERT_TRUE(record.ReadFromEntity(list, ref));
    EXPECT_EQ(record.text, u"4-HD13@200"_s);
    EXPECT_THAT(record.textStart, Near(UcPoint(1300, 0), 1e-6));
    EXPECT_THAT(record.circleCentre, Near(UcPoint(1000, 0), 1e-6));
    EXPECT_THAT(record.boxStart, Near(UcPoint(1000, 0), 1e-6));
    EXPECT_DOUBLE_EQ(record.circleRadius, 200);
    EXPECT_GT(record.textEnd.x, record.textStart.x);
    EXPECT_DOUBLE_EQ(record.textEnd.z, 0);
}

TEST_F(TagText, ASecondTextGivesItsLooksAndHowFarItReaches)
{
    const UcEnt& ref = AddTag(list, {0, 0}, 0, 1, [](UcEntList& block) {
        AddTextAt(block, u"5-HD13"_s, {0, 0});
        block.AddText(u"300+1200+300"_s, {0, -400}, 200, 1, 0, u"dims"_s);
    });
    UcTagText record;
    ASSERT_TRUE(record.ReadFromEntity(list, ref));
    EXPECT_EQ(record.text, u"300+1200+300"_s);
    EXPECT_EQ(record.styleName, u"dims"_s);
    EXPECT_DOUBLE_EQ(record.textHeight, 200);
    EXPECT_EQ(record.justification, 1);
    // The place still comes from the first text, at y = 0 and not -400.
    EXPECT_DOUBLE_EQ(record.textStart.y, 0);
    EXPECT_GT(record.textEnd.z, record.textEnd.x - record.textStart.x);
}

TEST_F(TagText, ATurnedReferenceTurnsTheTextAndRightJustificationReversesIt)
{
    const UcEnt& turned = AddTag(list, {0, 0}, kHalfPi, 1, [](UcEntList& block) {
        AddTextAt(block, u"4-HD13"_s, {100, 0});
    });
    UcTagText record;
    ASSERT_TRUE(record.ReadFromEntity(list, turned));
    EXPECT_NEAR(record.angle, kHalfPi, 1e-9);
    EXPECT_THAT(record.textStart, Near(UcPoint(0, 100), 1e-6));

    const UcEnt& right = AddTag(list, {0, 0}, 0, 1, [](UcEntList& block) {
        AddTextAt(block, u"4-HD13"_s, {0, 0}, 6);
    });
    UcTagText reversed;
    ASSERT_TRUE(reversed.ReadFromEntity(list, right));
    EXPECT_NEAR(reversed.angle, kPi, 1e-9);
    EXPECT_LT(reversed.textEnd.x, 0);
}

TEST_F(TagText, AMirroredTagReadsWithItsPointsMirroredAndAPositiveScale)
{
    const UcEnt& ref = AddTag(list, {1000, 0}, 0, -1, [](UcEntList& block) {
        AddTextAt(block, u"4-HD13"_s, {1300, 0});
    });
    UcTagText record;
    ASSERT_TRUE(record.ReadFromEntity(list, ref));
    // The text is 300 right of the base point, so mirrored it lies at 1000 - 300 = 700. The minus
    // sign ends up as half a turn in the angle.
    EXPECT_THAT(record.textStart, Near(UcPoint(700, 0), 1e-6));
    EXPECT_GT(record.scale, 0);
    EXPECT_NEAR(record.angle, kPi, 1e-9);
}

TEST_F(TagText, AReferenceWithoutTagDataIsNoTag)
{
    UcEntList block;
    AddTextAt(block, u"x"_s, {0, 0});
    const UcEnt& ref = *list.AddBlockDefReference(list.AddBlockDef({0, 0}, {}, block), {});
    UcTagText record;
    EXPECT_FALSE(record.ReadFromEntity(list, ref));
}

TEST_F(TagText, ALayoutPutsMovedTagsAndAnchorsBackAndRefusesAnotherCount)
{
    UcEntList drawn;
    UcEnt& first = AddTag(drawn, {0, 0}, 0.3, 1, [](UcEntList& block) { AddTextAt(block, u"A"_s, {0, 0}); });
    UcEnt& second = AddTag(drawn, {0, 1000}, 0, 1, [](UcEntList& block) { AddTextAt(block, u"B"_s, {0, 1000}); });
    // A 0.01 long line in the marker colour, in a group of its own, gives the layout its one
    // anchor point.
    drawn.AddLine({500, 500}, {500.01, 500}, kMarkerColor);
    drawn.AddGroup(drawn.GetCount() - 1, drawn.GetCount() - 1);

    TagInfo layout(LayoutOption::Full, true);
    ASSERT_EQ(layout.ReadFromEntities(drawn, 0), 2);
    ASSERT_EQ(layout.anchorPoints.GetCount(), 1);

    for (UcEnt& ent : drawn)
        ent.Move({300, -200});
    // The entities have all moved by the same step and the first tag now loses its turn too, so
    // both place and rotation have to come back.
    SetInsertRotation(first, 0);
    ASSERT_TRUE(layout.RestoreLayout(drawn, 0));
    EXPECT_THAT(first.points[0], Near(UcPoint(0, 0), 1e-6));
    EXPECT_THAT(second.points[0], Near(UcPoint(0, 1000), 1e-6));
    EXPECT_NEAR(ReadInsert(first)->rotation, 0.3, 1e-9);
    EXPECT_THAT(drawn[drawn.GetCount() - 1].points[0], Near(UcPoint(500, 500), 1e-6));
    EXPECT_EQ(second.GetXDataInt(kTagApplication, tag_key::kLayoutOrder), 2);

    AddTag(drawn, {0, 2000}, 0, 1, [](UcEntList& block) { AddTextAt(block, u"C"_s, {0, 2000}); });
    // The layout remembers two tags and now meets three.
    EXPECT_FALSE(layout.RestoreLayout(drawn, 0));
}

// An anchor level with the box gives 6 or 4, and 6 even at x = 900, inside its length. Below the
// box, x = 500, half the length, gives 2, while 100 gives 1 and 150 already gives 3; above it the
// same x values give 8, 7 and 9.
TEST_F(TagText, TheLeaderSideFollowsTheKeypadAroundTheTextBox)
{
    const double b = 100;
    const double length = 1000;
    // The box runs from y = -50 to 50 and x = 0 to 1000.
    const std::pair<UcPoint, int> cases[] = {
        {{1200, 0}, 6}, {{900, 0}, 6},     {{-200, 0}, 4},  {{500, -300}, 2}, {{100, -300}, 1},
        {{150, -300}, 3}, {{500, 300}, 8}, {{100, 300}, 7}, {{150, 300}, 9},
    };
    for (const auto& [anchor, side] : cases) {
        TagInfo layout(LayoutOption::Full, false);
        // A null reference is enough because the side is worked out from the position and the
        // anchor.
        layout.tagRefs.Add(nullptr);
        layout.tagPositions.Add({0, 0});
        layout.anchorPoints.Add(anchor);
        EXPECT_EQ(layout.GetLeaderSide(0, length, b), side) << anchor.x << ", " << anchor.y;
    }
}

} // namespace
} // namespace kestrane

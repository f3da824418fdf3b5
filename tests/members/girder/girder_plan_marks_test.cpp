// The girders' marks on the plan: key hatches and numbers, member names, the rebar-number command in the
// real host, and the member drawings that follow a sheet of girder drawings.
#include "members/girder/girder_plan_marks.h"

#include "cadlink/pick_requests.h"
#include "members/girder/rb_girder.h"
#include "model/object_edit_state.h"
#include "records/ent_forms.h"
#include "shop/member/shop_draw_page.h"
#include "support/cad/test_cad.h"
#include "support/girder/test_girders.h"
#include "tags/tag_xdata.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

// A rebar number is recognised by its circle with the shop number key in its tag data. Other
// tagged circles are passed over, and a drawing without any gives 0.
int CountNumbers(test::TestCad& cad)
{
    int count = 0;
    if (std::optional<UcEntList> read =
            GetEntDataOfKinds(cad.link, {EntKind::Circle}, {.application = kTagApplication}))
        for (const UcEnt& ent : *read)
            count += ent.HasXData(kTagApplication, kShopNumberKey) ? 1 : 0;
    return count;
}

struct PlanMarks : testing::Test {
    TestGirders site;
    RbGirder& girder = site.AddGirder({{6000, 8000}, 600});
    ShopDrawPage page;

    // The maker takes the page's scale before anything is drawn, because positions on the page are
    // multiplied by it.
    PlanMarks() { page.maker.SetScale(page.scale); }
};

TEST_F(PlanMarks, ARegionPointMustLieInExactlyOneOfItsMembers)
{
    EXPECT_TRUE(IsInsideOneRegion({-50000, 0, 0}, 1)) << "without a list every point passes";
    MemberList region;
    for (QoObject* member : girder.GetMembers())
        region.push_back(member);
    // The edit state is shared beyond this test and now points at a local list. It must be reset
    // before the list goes, which is why the checks up to there are EXPECTs: a failing ASSERT
    // would skip the reset.
    GetEditState().currentMembers = &region;
    EXPECT_TRUE(IsInsideOneRegion({3000, 0, 0}, 1));
    EXPECT_FALSE(IsInsideOneRegion({3000, 5000, 0}, 1));
    region.push_back(region[0]); // a member listed twice overlaps itself
    EXPECT_FALSE(IsInsideOneRegion({3000, 0, 0}, 1));
    GetEditState().currentMembers = nullptr;
}

TEST_F(PlanMarks, TheKeyMarkHatchesTheGirderAndNumbersItBeforeItsStart)
{
    // At this size the number must stand 2 x 3 = 6 page units, times the scale, before the start.
    page.numberTextSize = 3;
    DrawGirderKeyMark(page, girder, 7, 2500.0);
    const EntRefs hatches = page.maker.CollectByType(EntKind::Hatch);
    ASSERT_EQ(hatches.size(), 1u);
    const EntRefs texts = page.maker.CollectByType(EntKind::Text);
    ASSERT_EQ(texts.size(), 1u);
    const std::optional<TextInfo> number = ReadText(*texts[0]);
    ASSERT_TRUE(number);
    EXPECT_EQ(number->text, u"7"_s);
    // Two number sizes on the page before the start of the first member's centre line.
    const UcPoint start = girder.GetGirders()[0]->GetDblLine()->GetCenterCurve().start;
    EXPECT_NEAR(number->point.x, start.x - 2 * 3 * page.scale, 1e-6);
    ASSERT_FALSE(page.maker.GetGroups().empty());
    EXPECT_EQ(page.maker.GetGroups().back().first, 0) << "the hatch and its outline join the number's group";
}

TEST_F(PlanMarks, MemberNamesStandOutsideTheSecondFaceAndReadUpright)
{
    QoEntMake maker;
    maker.SetScale(100);
    girder.DrawMemberNames(true, maker);
    const EntRefs texts = maker.CollectByType(EntKind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_TRUE(texts[0]->text.startsWith(u"G1 (400X700"_s)) << texts[0]->text.toStdString();
    const UcDblLine& faces = *girder.GetGirders()[0]->GetDblLine();
    const double second = faces.GetSide(DblLineSide::Second).start.y;
    const double first = faces.GetSide(DblLineSide::First).start.y;
    const double beyond = texts[0]->points[0].y - second;
    // The product is positive when the text lies beyond the second face as seen from the first,
    // whichever of the two has the larger y.
    EXPECT_GT(beyond * (second - first), 0) << "on the far side of the second face";
    // The gap is measured to the text's insertion point and follows the text height, so it holds
    // at other scales.
    EXPECT_NEAR(std::abs(beyond), 1.05 * maker.GetTextHeight(), 1e-6);
}

TEST_F(PlanMarks, TheNumberCommandDeletesOnTwoAndDrawsAtThePickedBasePoint)
{
    test::TestCad cad;
    const std::vector<NumberedGirder> girders{{&girder, 3}};
    // A point and Enter let the first run finish and leave one number in the drawing.
    cad.user.Click({50000, 0}).Enter();
    ASSERT_TRUE(cad.FromCommand([&] { return DrawRebarNumbers(cad.link, girders, page); }));
    EXPECT_EQ(CountNumbers(cad), 1);
    // On the second run 2 deletes that number, 1 brings the point prompt back, and Escape cancels.
    // The command then returns false although the deletion stands.
    cad.user.Type(u"2."_s).Type(u"1."_s).Escape();
    EXPECT_FALSE(cad.FromCommand([&] { return DrawRebarNumbers(cad.link, girders, page); }));
    EXPECT_EQ(CountNumbers(cad), 0) << "deleted, and the prompt came back until it was cancelled";
    EXPECT_EQ(cad.user.Messages().size(), 2u + 3u) << "the point and the wait for Enter; then the point thrice";
}

} // namespace
} // namespace kestrane

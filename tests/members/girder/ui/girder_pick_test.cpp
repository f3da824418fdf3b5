// A girder picked from the drawing: its region by two corners, then its mark, asked until the floor's
// girder schedule holds it; and girders made from selected outlines of one mark.
#include "cadlink/draw_requests.h"
#include "dialogs/object-manager/member_kind_editors.h"
#include "host/database/shapes.h"
#include "members/girder/qo_girder.h"
#include "members/girder/ui/girder_editor.h"
#include "model/missing_type_notice.h"
#include "model/object_edit_state.h"
#include "records/ent_list.h"
#include "support/cad/test_cad.h"
#include "support/girder/test_girders.h"
#include "support/prompts/scripted_prompts.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

// Both helpers run the registered girder editor inside a host command, with clicks and typed words
// queued on cad.user beforehand. A test therefore scripts the user's whole dialogue first and
// calls Pick or FromOutlines last.
struct GirderPick : testing::Test {
    TestGirders site;
    TestCad cad;
    ScriptedPrompts prompts;

    GirderPick()
    {
        // Pick and FromOutlines dereference what FindMemberKindEditor returns without a check, so
        // the editor must be registered before either runs.
        RegisterGirderEditor();
        cad.LogIn();
    }
    ~GirderPick() override { GetEditState().Reset(); }

    NewMembers Pick(const UcPoint& basePoint = {})
    {
        const MemberKindEditor& editor = *FindMemberKindEditor(MemberKind::Girder);
        return cad.FromCommand([&] {
            return editor.pick({.link = cad.link, .floor = TestGirders::kFloor, .basePoint = basePoint});
        });
    }

    NewMembers FromOutlines(const UcPoint& basePoint)
    {
        const MemberKindEditor& editor = *FindMemberKindEditor(MemberKind::Girder);
        return cad.FromCommand([&] {
            return editor.fromOutlines(
                {.link = cad.link, .floor = TestGirders::kFloor, .basePoint = basePoint});
        });
    }

    // Checked access on both counts: at() throws when fewer members were made, and the reference
    // cast throws when the member is of another kind, so a wrong result fails the test instead of
    // being read as a girder.
    static const QoGirder& AsGirder(const NewMembers& made, std::size_t i)
    {
        return dynamic_cast<const QoGirder&>(*made.at(i));
    }
};

TEST_F(GirderPick, ATypedMarkWithoutATypeIsToldWithTheFloorAndAskedAgain)
{
    // The two corners bound a region 6000 long and 400 deep, so its middle is at (3000, 200).
    cad.user.Click({0, 0}).Click({6000, 400});
    cad.user.Type(u"i"_s).Type(u"G9"_s);
    cad.user.Type(u"i"_s).Type(u"G1"_s);
    // Escape ends the picking; the girder already made before it is still returned, which is why
    // one member is expected and not none.
    cad.user.Escape();
    const NewMembers made = Pick();
    ASSERT_EQ(made.size(), 1u) << "the second mark has a type";
    EXPECT_EQ(made[0]->GetName(), u"G1"_s);
    EXPECT_EQ(made[0]->GetKind(), MemberKind::Girder);
    EXPECT_EQ(made[0]->GetFloor(), TestGirders::kFloor);
    // The count must hold before element 0 is read below, and it also proves that G1 raised no
    // notice of its own.
    ASSERT_EQ(prompts.Texts().size(), 1) << prompts.Texts().join(u" | "_s).toStdString();
    EXPECT_EQ(prompts.Texts()[0], FormatMissingTypeNotice(TestGirders::kFloor, u"G9"_s))
        << "the notice that names the floor and the mark, and the question goes on";
}

TEST_F(GirderPick, AGirderBoxedRoundItsDrawnMarkOffersThatMark)
{
    site.AddType(u"G2"_s);
    // The text stands at (2800, 100), inside the region from (0, 0) to (6000, 400) clicked below,
    // so it can supply the mark that the question offers.
    drafter::Text mark{.text = u"G2"_s, .position = {2800, 100, 0}, .height = 200};
    mark.alignmentPoint = mark.position;
    cad.Add(mark);
    // Enter at the mark's question takes what it offers.
    cad.user.Click({0, 0}).Click({6000, 400}).Enter().Escape();
    const NewMembers made = Pick();
    ASSERT_EQ(made.size(), 1u) << cad.printed.right(300).toStdString();
    EXPECT_EQ(made[0]->GetName(), u"G2"_s) << "not the schedule's first, G1";
    EXPECT_TRUE(cad.printed.contains(u"<G2>"_s)) << cad.printed.right(300).toStdString();
}

TEST_F(GirderPick, PickedAndOutlinedGirdersStandWhereTheManagerKeepsItsMembers)
{
    // Drawn positions less the manager's base point are the members'.
    const UcPoint base{1000, 500, 0};
    cad.user.Click({0, 0}).Click({6000, 400});
    cad.user.Type(u"i"_s).Type(u"G1"_s);
    cad.user.Escape();
    // The region's middle is (3000, 200); less the base point (1000, 500) the member's middle must
    // be (2000, -300). A negative coordinate is valid here.
    const NewMembers picked = Pick(base);
    ASSERT_EQ(picked.size(), 1u);
    const UcPoint middle = AsGirder(picked, 0).faces.GetMidPoint();
    EXPECT_NEAR(middle.x, 3000 - 1000, 1e-6);
    EXPECT_NEAR(middle.y, 200 - 500, 1e-6);

    UcEntList drawing;
    drawing.AddPolyline(PointList{{0, 2000, 0}, {6000, 2000, 0}, {6000, 2400, 0}, {0, 2400, 0}, {0, 2000, 0}},
                        true);
    // A fatal assertion inside the lambda leaves only the lambda, so the test body would still go
    // on after a failed draw.
    cad.InCommand([&] { ASSERT_TRUE(DrawEntList(cad.link, drawing)); });
    // The selection window spans x from -1000 to 7000 and y from 1500 to 3000, which encloses the
    // whole outline; Enter closes the selection before the mark is asked.
    cad.user.Click({-1000, 3000}).Click({7000, 1500}).Enter();
    cad.user.Type(u"i"_s).Type(u"G1"_s);
    const NewMembers outlined = FromOutlines(base);
    ASSERT_EQ(outlined.size(), 1u);
    EXPECT_EQ(outlined[0]->GetName(), u"G1"_s);
    // The outline runs from y 2000 to 2400, so its middle (3000, 2200) becomes (2000, 1700) once
    // the base point is taken off.
    const UcPoint centre = AsGirder(outlined, 0).faces.GetMidPoint();
    EXPECT_NEAR(centre.x, 3000 - 1000, 1e-6);
    EXPECT_NEAR(centre.y, 2200 - 500, 1e-6);
}

} // namespace
} // namespace kestrane

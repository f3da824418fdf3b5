// A girder picked from the drawing: its region by two corners, then its mark, asked until the floor's
// girder schedule holds it.
#include "dialogs/object-manager/member_kind_editors.h"
#include "members/girder/qo_girder.h"
#include "members/girder/ui/girder_editor.h"
#include "model/missing_type_notice.h"
#include "model/object_edit_state.h"
#include "support/cad/test_cad.h"
#include "support/girder/test_girders.h"
#include "support/prompts/scripted_prompts.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

struct GirderPick : testing::Test {
    TestGirders site;
    TestCad cad;
    ScriptedPrompts prompts;

    GirderPick()
    {
        RegisterGirderEditor();
        cad.LogIn();
    }
    ~GirderPick() override { GetEditState().Reset(); }

    NewMembers Pick()
    {
        const MemberKindEditor& editor = *FindMemberKindEditor(MemberKind::Girder);
        return cad.FromCommand([&] { return editor.pick({cad.link, nullptr, TestGirders::kFloor, {}, {}}); });
    }
};

TEST_F(GirderPick, ATypedMarkWithoutATypeIsToldWithTheFloorAndAskedAgain)
{
    cad.user.Click({0, 0}).Click({6000, 400});
    cad.user.Type(u"i"_s).Type(u"G9"_s);
    cad.user.Type(u"i"_s).Type(u"G1"_s);
    cad.user.Escape();
    const NewMembers made = Pick();
    ASSERT_EQ(made.size(), 1u) << "the second mark has a type";
    EXPECT_EQ(made[0]->GetName(), u"G1"_s);
    EXPECT_EQ(made[0]->GetKind(), MemberKind::Girder);
    EXPECT_EQ(made[0]->GetFloor(), TestGirders::kFloor);
    ASSERT_EQ(prompts.Texts().size(), 1) << prompts.Texts().join(u" | "_s).toStdString();
    EXPECT_EQ(prompts.Texts()[0], FormatMissingTypeNotice(TestGirders::kFloor, u"G9"_s))
        << "the notice that names the floor and the mark, and the question goes on";
}

} // namespace
} // namespace kestrane

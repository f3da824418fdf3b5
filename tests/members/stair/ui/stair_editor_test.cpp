#include "dialogs/object-manager/member_kind_editors.h"
#include "members/stair/rb_stair.h"
#include "members/stair/stair_fixture.h"
#include "members/stair/ui/stair_editor.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

TEST(StairEditor, TheManagerPicksStairsUntilEscapeAndReinforcesThemOrNamesTheMarkWithoutAType)
{
    StairSite fixture;
    RegisterStairEditor();
    const MemberKindEditor* editor = FindMemberKindEditor(MemberKind::Stair);
    ASSERT_TRUE(editor && editor->pick && editor->makeRebar && editor->editMembers);
    ScriptedPrompts prompts;
    test::TestCad cad;
    for (int stair = 0; stair < 2; ++stair) {
        cad.user.Click({1200, 0}).Click({1200, 1300}).Click({3600, 650}).Click({5000, 650});
        cad.user.Click({3600, 1500}).Click({3600, 2800}).Click({1200, 2000}).Click({0, 2000});
        cad.user.Enter().Enter().Enter().Enter().Enter();
    }
    cad.user.Escape();
    const MemberCommandContext context{cad.link, nullptr, StairSite::kFloor};
    NewMembers made = cad.FromCommand([&] { return editor->pick(context); });
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[1]->GetName(), u"ST1"_s) << "the floor's first mark on Enter";

    const std::vector<QoObject*> members = {made[0].get(), made[1].get()};
    const NewRbObjects rebar = editor->makeRebar(context, members);
    ASSERT_EQ(rebar.size(), 2u);
    EXPECT_EQ(static_cast<const RbStair&>(*rebar[0]).GetMember(0), made[0].get());
    EXPECT_TRUE(prompts.Messages().empty());

    made[1]->SetName(u"ST9"_s);
    EXPECT_TRUE(editor->makeRebar(context, members).empty());
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_TRUE(prompts.Messages().front().text.contains(u"ST9"_s));
    UnregisterMemberKindEditor(MemberKind::Stair);
}

} // namespace
} // namespace kestrane

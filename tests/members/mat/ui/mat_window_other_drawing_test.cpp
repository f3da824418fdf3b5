// The mat window over the host once the host shows another drawing than the one the window opened on: the
// edits stay in the window and nothing goes to the floor until the drawing is back.
#include "base/messages.h"
#include "members/footing/footing_fixture.h"
#include "members/mat/qo_fslab.h"
#include "members/mat/ui/mat_in_host.h"
#include "members/mat/ui/mat_window.h"
#include "model/floor_object.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using MatWindowOtherDrawing = MatInHost;

TEST_F(MatWindowOtherDrawing, ApplySays266AndCommitsNothingAndCancelAsks269)
{
    ASSERT_TRUE(OpenOverHost());
    cad.Settle();
    window->EditMat().CreateRegion(FootingSite::Box(12000, 0, 18000, 8400), 0, 1200);
    window->SetModified(true);
    cad.editor.Docs().New();
    cad.Settle();

    window->Apply();
    cad.Settle();
    ASSERT_FALSE(prompts.Texts().isEmpty());
    EXPECT_EQ(prompts.Texts().back(), GetMessageText(Message::CannotSaveOtherDrawing));
    EXPECT_EQ(window->GetStoredMat()->GetRegionCount(), 1) << "nothing was committed";
    EXPECT_TRUE(window->IsModified());

    const qsizetype told = prompts.Texts().size();
    window->accept();
    cad.Settle();
    ASSERT_GT(prompts.Texts().size(), told);
    EXPECT_EQ(prompts.Texts().back(), GetMessageText(Message::CannotSaveOtherDrawing)) << "OK alike";
    ASSERT_EQ(CRbFootSlabDlg::GetOpen(MemberKind::Mat), window);
    EXPECT_EQ(window->GetStoredMat()->GetRegionCount(), 1);

    prompts.WillAnswer(Answer::No);
    window->reject();
    cad.Settle();
    EXPECT_EQ(prompts.Texts().back(), GetMessageText(Message::AskQuitOtherDrawing));
    ASSERT_EQ(CRbFootSlabDlg::GetOpen(MemberKind::Mat), window) << "No keeps the window with its edits";
    EXPECT_TRUE(window->IsModified());
}

} // namespace
} // namespace kestrane

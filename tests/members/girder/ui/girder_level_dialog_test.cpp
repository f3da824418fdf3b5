// "레벨설정": the start and end levels of several girder chains, blank where they differ.
#include "members/girder/ui/girder_level_dialog.h"
#include "support/girder/test_girders.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

struct GirderLevelDialog : testing::Test {
    TestGirders site;
    QoGirderPtrArray chains[3] = {site.AddMembers({}), site.AddMembers({}), site.AddMembers({})};

    GirderLevelDialog()
    {
        // Only the third chain starts at another level, which is enough to leave the start field
        // blank, while the end level of -100 is common to all three.
        const int starts[] = {3000, 3000, 2800};
        for (int i = 0; i < 3; ++i) {
            chains[i][0]->SetTopLevel(starts[i]);
            // A chain's start level is the top level of its first girder and its end level is the
            // bottom level of its last one, so both ends of the array are addressed.
            chains[i].GetLast()->SetBottomLevel(-100);
        }
    }

    /// Runs the dialog over all chains as the make dialog does, and applies what it kept.
    void Edit(const std::function<void(CRbGirderLevelDlg&)>& user)
    {
        ChainLevels levels;
        // The flag is true for the first chain alone: it supplies the levels that the later chains
        // are compared with.
        for (int i = 0; i < 3; ++i)
            levels.CopyLevels(*chains[i][0], *chains[i].GetLast(), i == 0);
        CRbGirderLevelDlg dialog(levels);
        Show(dialog);
        user(dialog);
        // The dialog writes to the levels it was given, so OK has to come before they are applied
        // to the chains.
        Click(dialog, "ok");
        for (QoGirderPtrArray& chain : chains)
            levels.ApplyLevels(*chain[0], *chain.GetLast());
    }
};

TEST_F(GirderLevelDialog, ALevelTheChainsDoNotShareIsBlankAndStaysEachChainsOwn)
{
    Edit([](CRbGirderLevelDlg& dialog) {
        CheckLooks(dialog, u"girder_level_dialog"_s);
        EXPECT_FALSE(Find<QLabel>(dialog, "picture")->pixmap().isNull());
        EXPECT_EQ(TextOf(dialog, "startLevel"), QString());
        EXPECT_EQ(TextOf(dialog, "endLevel"), u"-100"_s);
    });
    EXPECT_EQ(chains[0][0]->GetTopLevel(), 3000);
    EXPECT_EQ(chains[2][0]->GetTopLevel(), 2800);
    EXPECT_EQ(chains[2].GetLast()->GetBottomLevel(), -100);
}

TEST_F(GirderLevelDialog, ATypedLevelWithAThousandsCommaGoesToEveryChain)
{
    Edit([](CRbGirderLevelDlg& dialog) {
        // The comma is dropped on reading, so "-1,200" becomes -1200 and replaces 3000, 3000 and
        // 2800 alike.
        Type(dialog, "startLevel", u"-1,200"_s);
        Type(dialog, "endLevel", QString());
    });
    for (const QoGirderPtrArray& chain : chains) {
        EXPECT_EQ(chain[0]->GetTopLevel(), -1200);
        EXPECT_EQ(chain.GetLast()->GetBottomLevel(), -100) << "an emptied field keeps the chains' own";
    }
}

TEST_F(GirderLevelDialog, ALevelThatIsNoWholeNumberIsRefusedAsOnTheMemberPage)
{
    ChainLevels levels;
    // With a single chain nothing can differ, so the start is a definite 3000 and any change to it
    // by a refused entry would show.
    levels.CopyLevels(*chains[0][0], *chains[0].GetLast(), true);
    CRbGirderLevelDlg dialog(levels);
    Show(dialog);
    ScriptedPrompts prompts;
    // Nor is one beyond any building.
    for (const QString& wrong : {u"abc"_s, u"-200000"_s}) {
        Type(dialog, "startLevel", wrong);
        Click(dialog, "ok");
        EXPECT_EQ(prompts.Texts().back(), u"레벨 시점: -100000~100000 사이의 정수를 입력하십시오."_s);
        // The refused OK leaves the dialog open, which also lets the second wrong text be typed
        // into the same dialog.
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(levels.start, 3000) << "not taken as 0";
    }
}

} // namespace
} // namespace kestrane

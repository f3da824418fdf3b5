// "C.J 일괄설정" and the member manager's command that sets the joints of all girders from the pour areas.
#include "dialogs/object-manager/object_manager_dialog.h"
#include "members/girder/ui/girder_editor.h"
#include "members/girder/ui/girder_joint_dialog.h"
#include "model/floor_object.h"
#include "support/girder/test_girders.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <QCheckBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

bool IsChecked(const QWidget& dialog, const char* name)
{
    return Find<QCheckBox>(dialog, name)->isChecked();
}

// Ticking the coupler ticks the overlaid box too, so the code depends on what the user does next:
// leaving both ticked gives Overlaid, clearing only the overlaid box gives Coupler, and clearing
// the coupler clears and locks the overlaid box again and gives None.
TEST(GirderJointDialog, TheCouplerBringsTheOverlaidBarWithItAndTakesItAway)
{
    CRbGirderCjDlg dialog;
    Show(dialog);
    CheckLooks(dialog, u"girder_joint_dialog"_s);
    EXPECT_FALSE(Find<QCheckBox>(dialog, "overlaid")->isEnabled());
    Click(dialog, "coupler");
    EXPECT_TRUE(IsChecked(dialog, "overlaid"));
    Click(dialog, "overlaid");
    Click(dialog, "ok");
    EXPECT_EQ(dialog.GetCouplerCode(), JointCoupler::Coupler);

    CRbGirderCjDlg again;
    Show(again);
    Click(again, "coupler");
    Click(again, "coupler");
    EXPECT_FALSE(IsChecked(again, "overlaid"));
    EXPECT_FALSE(Find<QCheckBox>(again, "overlaid")->isEnabled());
    Click(again, "ok");
    EXPECT_EQ(again.GetCouplerCode(), JointCoupler::None);

    CRbGirderCjDlg both;
    Show(both);
    Click(both, "coupler");
    Click(both, "ok");
    EXPECT_EQ(both.GetCouplerCode(), JointCoupler::Overlaid);
}

struct ManagerJoints : testing::Test {
    TestGirders site;
    RbGirder& girder = site.AddGirder({{6000, 8000}, 600});

    ManagerJoints()
    {
        RegisterGirderEditor();
        PourAreaSet& pours = site.GetFloor().pourAreas;
        // Both areas have the edge x = 3000 in common, which makes it the one division line
        // between them. Both also run from y = -2000 to 2000, so that line crosses the axis y = 0.
        pours.AddArea(PointList{{0, -2000, 0}, {3000, -2000, 0}, {3000, 2000, 0}, {0, 2000, 0}});
        pours.AddArea(PointList{{3000, -2000, 0}, {20000, -2000, 0}, {20000, 2000, 0}, {3000, 2000, 0}});
        pours.ResetDirections();
    }
};

TEST_F(ManagerJoints, TheManagersButtonSetsTheJointsOfAllGirdersAtTheDivisionLines)
{
    CObjectManagerDlg manager(site.GetBuilding(), TestGirders::kFloor, MemberKind::Girder);
    Show(manager);
    // The script has to exist before the button is clicked, because the dialog it answers opens
    // while that click is still being handled.
    const ModalScript script({[](QWidget& dialog) {
        Click(dialog, "coupler");
        Click(dialog, "ok");
    }});
    ScriptedPrompts prompts;
    Click(manager, "joints");
    EXPECT_EQ(prompts.Texts(), QStringList{u"Ok. Finished."_s});
    const RbObjectList worked = manager.Session().GetRbObjects();
    ASSERT_EQ(worked.GetCount(), 1);
    // The cast is to a reference, so an object of another type throws and fails the test instead
    // of passing on a null pointer.
    const auto& copy = dynamic_cast<const RbGirder&>(*worked[0]);
    ASSERT_EQ(copy.spans.joints.GetCount(), 1);
    // A joint's position carries the direction of the cut in its sign, so only its distance is
    // compared, to within 1.
    EXPECT_NEAR(std::abs(copy.spans.joints[0].position), 3000, 1);
    EXPECT_TRUE(girder.spans.joints.IsEmpty()) << "the floor's own until the manager commits";
}

TEST_F(ManagerJoints, CancelOrASelectionWithoutGirdersChangesNothing)
{
    // The answers are used in order: Cancel meets the batch that has a girder. The OK behind it
    // shows that a batch without girders would not count anything even if it were confirmed.
    const ModalScript script({[](QWidget& dialog) { Click(dialog, "cancel"); },
                              [](QWidget& dialog) { Click(dialog, "ok"); }});
    const std::vector<RbObject*> girders{&girder};
    EXPECT_EQ(RunGirderJointBatch(girders, site.GetFloor().pourAreas, nullptr), 0);
    EXPECT_TRUE(girder.spans.joints.IsEmpty());
    EXPECT_EQ(RunGirderJointBatch({}, site.GetFloor().pourAreas, nullptr), 0);
}

} // namespace
} // namespace kestrane

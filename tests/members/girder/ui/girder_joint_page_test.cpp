/*
 * Works the construction joint page of a girder as a user would and then checks the joints stored
 * in the edited girder. EditInManager opens the requested tab, hands the page to a callback,
 * answers further windows from an optional list and returns the edited girder, so checks inside
 * the callback concern the widgets and checks after it concern the result. Two sign rules run
 * through the expected values: a joint's position is negative when it cuts the other way, and a
 * lap is negative while it is the automatic one.
 */
#include "members/girder/ui/girder_joint_page.h"

#include "girder_tab_fixture.h"
#include "widgets/forms/number_fields.h"
#include "members/girder/construction_joints.h"
#include "widgets/grid/grid.h"

#include <QCheckBox>
#include <QMenu>
#include <QTest>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace kestrane::test;

// The tab fixture is a base class, so its site is already built when the girder member is
// initialised from it.
struct GirderJointPage : testing::Test, GirderTabFixture {
    RbGirder& girder = site.AddGirder({{6000, 8000}, 600});
};

TEST_F(GirderJointPage, FromTheManagerAJointTypedIntoTheMenuCutsTheDrawnBars)
{
    const QStringList before = DescribeBars(girder);
    // Makes a callback that fills one input box and confirms it. The text is captured by value
    // because the callback runs long after this helper has returned.
    const auto answer = [](const QString& text) {
        return [text](QWidget& box) {
            Type(box, "value", text);
            Click(box, "ok");
        };
    };
    const auto choose = [](int item) {
        return [item](QWidget& window) {
            // A menu opens as a window of its own, so the script receives it as a plain widget. A
            // failed assertion here leaves only this callback, not the test.
            auto* menu = qobject_cast<QMenu*>(&window);
            ASSERT_TRUE(menu);
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().at(item)).center());
        };
    };
    RbGirder& edited = EditInManager(
        GirderDetailTab::ConstructionJoints, u"girder_joint_page"_s,
        [this](CRbGirderSub1Dlg&, QWidget& page) {
            // This one click runs through the three scripted windows: menu item 2, a box answered
            // with 600, which brings the message, and another box answered with 3000.
            Click(page, "addJoint");
            EXPECT_EQ(prompts.Texts(), QStringList{u"Wrong data !"_s}) << "600 is the face of the first support";
            auto* grid = Find<KtGridCtrl>(page, "joints");
            // Row 0 is the heading, so two rows mean one joint, and its distance is read from row
            // 1.
            ASSERT_EQ(grid->GetRowCount(), 2);
            EXPECT_EQ(grid->GetItemText(1, 1), u"3000"_s);
            EXPECT_TRUE(Find<QRadioButton>(page, "cutRight")->isChecked()) << "the first joint cuts rightwards";
            EXPECT_TRUE(Find<QPushButton>(page, "deleteJoint")->isEnabled());
        },
        {choose(2), answer(u"600"_s), answer(u"3000"_s)});
    ASSERT_EQ(edited.spans.joints.GetCount(), 1);
    EXPECT_EQ(edited.spans.joints[0].position, 3000);
    EXPECT_NE(DescribeBars(edited), before);
}

TEST_F(GirderJointPage, LeavingTheDistanceBoxChecksTheDistanceAndElseKeepsTheOldOne)
{
    ASSERT_TRUE(AddJoint(girder.spans, 3000, 1, 24));
    // The direction -1 ends up in the sign of the position, so this joint is stored as -10000 and
    // the one before it as +3000.
    ASSERT_TRUE(AddJoint(girder.spans, 10000, -1, 24));
    RbGirder& edited = EditInManager(GirderDetailTab::ConstructionJoints, u"girder_joint_distance"_s,
                                     [this](CRbGirderSub1Dlg&, QWidget& page) {
                                         auto* grid = Find<KtGridCtrl>(page, "joints");
                                         // The distance box belongs to the selected row. Row 1 is
                                         // the joint at 3000, so that is the value each refused
                                         // entry has to fall back to.
                                         EXPECT_EQ(grid->GetSelectedRows(), std::vector<int>{1});
                                         // The empty text is no number at all, while the other two
                                         // are numbers that do not fit: 99999 is far off, and 9500
                                         // is only 500 short of the joint at 10000.
                                         for (const QString& wrong : {u""_s, u"99999"_s, u"9500"_s}) {
                                             Type(page, "jointDistance", wrong);
                                             FinishEdit(page, "jointDistance");
                                             EXPECT_EQ(TextOf(page, "jointDistance"), u"3000"_s)
                                                 << wrong.toStdString();
                                         }
                                         // Three refused entries give exactly three messages, one
                                         // for each time the box was left.
                                         EXPECT_EQ(prompts.Messages().size(), 3u);
                                         Type(page, "jointDistance", u"4500"_s);
                                         FinishEdit(page, "jointDistance");
                                         EXPECT_EQ(grid->GetItemText(1, 1), u"4500"_s);
                                     });
    ASSERT_EQ(edited.spans.joints.GetCount(), 2);
    EXPECT_EQ(edited.spans.joints[0].position, 4500);
    EXPECT_EQ(edited.spans.joints[1].position, -10000);
}

TEST_F(GirderJointPage, AUserLapThatIsNoLengthStaysAsTypedAndIsRefused)
{
    ASSERT_TRUE(AddJoint(girder.spans, 3000, 1, 24));
    RbGirder& edited = EditInManager(GirderDetailTab::ConstructionJoints, u"girder_joint_refused"_s,
                                     [this](CRbGirderSub1Dlg&, QWidget& page) {
                                         // The lap box is read-only while the lap is automatic, so
                                         // the user lap has to be switched on before anything is
                                         // typed.
                                         Click(page, "userJointTopLap");
                                         for (const QString& wrong : {u"abc"_s, u"-1"_s}) {
                                             Type(page, "jointTopLap", wrong);
                                             FinishEdit(page, "jointTopLap");
                                             // Unlike the distance box, which restores the old
                                             // value, this one keeps the refused text for the user
                                             // to correct, and CheckNumberFields goes on failing
                                             // until that is done.
                                             EXPECT_EQ(TextOf(page, "jointTopLap"), wrong);
                                             EXPECT_FALSE(CheckNumberFields(&page));
                                             EXPECT_EQ(prompts.Texts().back(), u"상부근: 0~100000 사이의 정수를 입력하십시오."_s);
                                         }
                                         // A user lap is stored as a positive length, so the
                                         // edited girder holds 1500 and not -1500.
                                         Type(page, "jointTopLap", u"1500"_s);
                                         FinishEdit(page, "jointTopLap");
                                     });
    EXPECT_EQ(edited.spans.joints[0].topLap, 1500);
}

TEST_F(GirderJointPage, AUserLapSwitchedOffTakesTheStandardAgainAndACouplerClearsAutomaticLaps)
{
    ASSERT_TRUE(AddJoint(girder.spans, 3000, 1, 24));
    // The new joint has the automatic lap, stored as a negative number; changing the sign gives
    // the plain length.
    const int standardTop = -girder.spans.joints[0].topLap;
    RbGirder& edited = EditInManager(GirderDetailTab::ConstructionJoints, u"girder_joint_laps"_s,
                                     [](CRbGirderSub1Dlg&, QWidget& page) {
                                         EXPECT_TRUE(Find<QLineEdit>(page, "jointTopLap")->isReadOnly());
                                         Click(page, "userJointTopLap");
                                         Type(page, "jointTopLap", u"1500"_s);
                                         FinishEdit(page, "jointTopLap");
                                         // This second click switches the user lap off again
                                         // before the coupler is ticked, so the 0 found at the end
                                         // is the cleared automatic lap and not a remnant of the
                                         // typed 1500.
                                         Click(page, "userJointTopLap");
                                         Click(page, "jointCoupler");
                                         EXPECT_TRUE(Find<QWidget>(page, "leftCoupler")->isEnabled());
                                     });
    const RbGirderJoint& joint = edited.spans.joints[0];
    EXPECT_EQ(joint.topLap, 0) << "the automatic lap of a coupler joint";
    EXPECT_EQ(joint.kind, 12);
    // Guards the test itself: if the standard lap happened to be 1500, typing 1500 would not have
    // changed anything.
    EXPECT_NE(standardTop, 1500);
}

} // namespace
} // namespace kestrane

// The girder step dialog: its checks before a step is added, its pictures, its remembered values and the
// station typed into the real host.
#include "members/girder/girder_levels.h"
#include "members/girder/girder_standards.h"
#include "members/girder/ui/girder_step_dialog.h"
#include "members/girder/ui/girder_step_picture.h"
#include "support/cad/test_cad.h"
#include "support/girder/test_girders.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

// Depth of the test girder's span, which the dialog is expected to offer as the offset.
constexpr int kDepth = 700;

bool IsReadOnly(const QWidget& dialog, const char* name)
{
    return Find<QLineEdit>(dialog, name)->isReadOnly();
}

// A level top is described by its two end points; a step adds points between them, so more than
// two means that a step was added.
bool HasTopStep(const RbGirder& girder)
{
    return GetProfiles(girder.spans, 0).top.GetCount() > 2;
}

// The girder has a single span of 6000, and the position limits in the tests below are worked out
// from that length.
struct GirderStepDialog : testing::Test {
    TestGirders site;
    RbGirder& girder = site.AddGirder({{6000}, 600});

    // Fills in the dialog without confirming it, so the caller can change more fields before
    // clicking OK. The position is set from code before the dialog is shown; the other values go
    // in through the controls.
    void Enter(CRbGirderStepDlg& dialog, int position, int height, const char* side, int offset)
    {
        dialog.SetPosition(position);
        Show(dialog);
        Type(dialog, "height", QString::number(height));
        Click(dialog, side);
        Type(dialog, "offset", QString::number(offset));
    }
};

TEST_F(GirderStepDialog, AFirstRunOffersTheDefaultsWithTheSpansDepthAndTheSettingsLengths)
{
    CRbGirderStepDlg dialog(&girder, 0);
    Show(dialog);
    CheckLooks(dialog, u"girder_step_dialog"_s);
    EXPECT_EQ(TextOf(dialog, "height"), u"-300"_s);
    EXPECT_TRUE(Find<QAbstractButton>(dialog, "right")->isChecked());
    EXPECT_EQ(TextOf(dialog, "offset"), QString::number(kDepth));
    EXPECT_FALSE(Find<QCheckBox>(dialog, "haunch")->isChecked());
    EXPECT_TRUE(Find<QCheckBox>(dialog, "system")->isChecked());
    EXPECT_TRUE(IsReadOnly(dialog, "topLength"));
    // The expected lengths come from the function that computes step bars, fed with the same span
    // and height as the dialog's defaults, so no lengths are written down here.
    RbGirderStepInput expected{.span = 0, .height = -300};
    ComputeStepBars(girder.spans, expected, girder.GetFck());
    EXPECT_EQ(TextOf(dialog, "topLength"), QString::number(expected.topBarLength));
    EXPECT_EQ(TextOf(dialog, "bottomExtension"), QString::number(expected.bottomExtension));
}

TEST_F(GirderStepDialog, OkIsRefusedOnTheFieldAtFaultAndAddsTheStepOtherwise)
{
    struct Case {
        int position;
        int height;
        const char* side;
        int offset;
        const char* fault; ///< Null when the step is added.
    };
    // With a height above 0, "right" puts the bottom step after the top one and "left" before it:
    // 5950 + 600 = 6550 passes 6000, and 50 - 600 = -550 comes before 0. The last case has the
    // first one's position but turns left, to 5950 - 600 = 5350, and fits.
    const Case cases[] = {
        {5950, 300, "right", 600, "position"}, // its bottom step would pass the span's end
        {50, 300, "left", 600, "position"},    // its bottom step would come before the span's start
        {0, 300, "right", 600, "position"},    // no step at the span's very start, though the room is there
        {3000, 0, "right", 600, "height"},
        {3000, 300, "right", 0, "offset"},
        {5950, 300, "left", 600, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        // A new girder for each case, so a step added by one case cannot be mistaken for the
        // result of another.
        RbGirder& fresh = site.AddGirder({{6000}, 600});
        CRbGirderStepDlg dialog(&fresh, 0);
        Enter(dialog, c.position, c.height, c.side, c.offset);
        Click(dialog, "ok");
        // A refusal keeps the dialog open and the girder unchanged; success closes it. Both are
        // checked, as either could go wrong alone.
        EXPECT_EQ(dialog.isVisible(), c.fault != nullptr);
        EXPECT_EQ(HasTopStep(fresh), c.fault == nullptr);
        if (c.fault) {
            EXPECT_EQ(QApplication::focusWidget(), Find<QWidget>(dialog, c.fault));
        }
    }
}

TEST_F(GirderStepDialog, LettersForTheHeightOrANegativeBarLengthAreRefusedByName)
{
    ScriptedPrompts prompts;
    CRbGirderStepDlg dialog(&girder, 0);
    Enter(dialog, 3000, 300, "right", 600);
    // Typed as the user types, into the edit with the focus, which the picture's refresh leaves alone.
    Find<QLineEdit>(dialog, "height")->setFocus();
    Type(dialog, "height", u"abc"_s);
    Click(dialog, "ok");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(prompts.Texts(), QStringList{u"단차 SH: -100000~100000 사이의 정수를 입력하십시오."_s});
    EXPECT_EQ(dialog.focusWidget(), Find<QWidget>(dialog, "height"));

    // Puts a valid height back, so that the next refusal can only come from the bar length.
    Type(dialog, "height", u"300"_s);
    // The bar lengths are read-only while this box is ticked, so it is cleared before one is
    // typed.
    Click(dialog, "system");
    Type(dialog, "topLength", u"-1"_s);
    Click(dialog, "ok");
    EXPECT_TRUE(dialog.isVisible());
    // value(1) gives an empty string when there is no second message, so a missing one fails the
    // comparison instead of reading past the list.
    EXPECT_EQ(prompts.Texts().value(1), u"상부근 TL1: 0~100000 사이의 정수를 입력하십시오."_s);
    EXPECT_FALSE(HasTopStep(girder));
}

TEST_F(GirderStepDialog, AHaunchReachesTheHeightFurtherInTheChecksAndTheStep)
{
    GirderStepValues values;
    values.position = 3000;
    values.height = -400;
    values.offset = 600;
    values.angle = kHaunchAngle;
    // The haunch adds the height's size to the offset: 600 + 400 = 1000. The sign of the height
    // does not count, and the request carries the same 1000.
    EXPECT_EQ(values.GetExtent(), 1000);
    EXPECT_EQ(values.ToRequest(0).offset, 1000);
    values.position = 1050; // falling: the bottom step lies 1000 before the top one
    // 1050 - 1000 leaves the bottom step only 50 from the span's start, which is refused; 1100 -
    // 1000 = 100 is accepted just below.
    EXPECT_EQ(values.Check(6000), StepFault::Position);
    values.position = 1100;
    EXPECT_EQ(values.Check(6000), StepFault::None);
}

TEST_F(GirderStepDialog, ClearingSystemTakesTheDevelopmentLengthsAndSettingItShowsTheComputedOnes)
{
    CRbGirderStepDlg dialog(&girder, 0);
    Show(dialog);
    // Kept from before the box is cleared, to show at the end that ticking it again brings back
    // the computed length and not the one that replaced it.
    const QString computed = TextOf(dialog, "topLength");
    Click(dialog, "system");
    const UcBarSize bar = GetStepBarSize(girder.spans[0]);
    // Three of the four fields take the length for bottom bars; only topExtension takes the one
    // for top bars, so the two are worked out apart.
    const int development = GetGirderDevLength(GirderBarKind::Bottom, bar, girder.GetFck());
    const int top = GetGirderDevLength(GirderBarKind::Top, bar, girder.GetFck());
    EXPECT_FALSE(IsReadOnly(dialog, "topLength"));
    for (const char* name : {"topLength", "bottomLength", "bottomExtension"})
        EXPECT_EQ(TextOf(dialog, name), QString::number(development)) << name;
    EXPECT_EQ(TextOf(dialog, "topExtension"), QString::number(top));
    Click(dialog, "system");
    EXPECT_TRUE(IsReadOnly(dialog, "topLength"));
    EXPECT_EQ(TextOf(dialog, "topLength"), computed);
}

TEST_F(GirderStepDialog, ThePictureFollowsTheDirectionOfTheStep)
{
    CRbGirderStepDlg dialog(&girder, 0);
    Show(dialog);
    // The default height of -300 with "right" gives the falling picture, the reference for the
    // last check.
    const QImage falling = Find<QLabel>(dialog, "picture")->pixmap().toImage();
    Type(dialog, "height", u"300"_s); // rising with "Right"
    const QImage rising = Find<QLabel>(dialog, "picture")->pixmap().toImage();
    EXPECT_NE(rising, falling);
    // Drawn at the size of the shown picture, since images of different sizes never compare equal.
    EXPECT_EQ(rising, DrawGirderStepPicture(true, false, rising.size()).toImage());
    // Height 300 towards the left is the falling case again: changing both the sign and the side
    // brings back the first picture.
    Click(dialog, "left");
    EXPECT_EQ(Find<QLabel>(dialog, "picture")->pixmap().toImage(), falling);
}

TEST_F(GirderStepDialog, TheValuesButPlAreOfferedAgainNextTime)
{
    {
        // The inner block destroys this dialog before the next is made, so the values found there
        // cannot come from a dialog that is still alive.
        CRbGirderStepDlg dialog(&girder, 0);
        Enter(dialog, 2000, 250, "left", 500);
        Click(dialog, "haunch");
        Click(dialog, "ok");
        ASSERT_FALSE(dialog.isVisible());
    }
    CRbGirderStepDlg again(&girder, 0);
    Show(again);
    // The position was 2000 and starts again at 0, while the height, side and haunch entered
    // before return.
    EXPECT_EQ(TextOf(again, "position"), u"0"_s);
    EXPECT_EQ(TextOf(again, "height"), u"250"_s);
    EXPECT_TRUE(Find<QAbstractButton>(again, "left")->isChecked());
    EXPECT_TRUE(Find<QCheckBox>(again, "haunch")->isChecked());
    // The 500 entered before is not offered: with a span selected, its depth of 700 takes
    // precedence.
    EXPECT_EQ(TextOf(again, "offset"), QString::number(kDepth)) << "the span's depth when a span is selected";
}

TEST_F(GirderStepDialog, TheStationTypedInTheHostMustLieInAClearSpanAndTheDialogStandsAsideMeanwhile)
{
    TestCad cad;
    RbGirder& two = site.AddGirder({{6000, 8000}, 600});
    CRbGirderStepDlg dialog(&two, 0);
    bool aside = false;
    // The queued step runs while the host is asking for the station, the one moment at which the
    // dialog's absence can be seen. 6800 lies between the first span's end at 6000 and the
    // second's start at 7200, so it is not accepted and 9000 is asked for next.
    cad.user.Do([&] { aside = !dialog.isVisible(); }).Type(u"6800"_s).Type(u"9000"_s);
    Show(dialog);
    cad.InCommand([&] { Click(dialog, "setPosition"); });
    EXPECT_TRUE(aside);
    EXPECT_TRUE(dialog.isVisible());
    // Spans count from 0. The dialog was opened on the first, and the station moves the selection
    // to the second.
    EXPECT_EQ(dialog.SelectedSpan(), 1);
    EXPECT_EQ(TextOf(dialog, "position"), u"1800"_s); // 9000 less the second span's start at 7200
}

} // namespace
} // namespace kestrane

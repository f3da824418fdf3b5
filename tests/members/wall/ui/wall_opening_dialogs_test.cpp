// The opening and step dialogs of a wall's elevation: switching a window into a door and back, the checks
// of OK with the field at fault, and the step picture chosen by the sign of SH.
#include "members/wall/ui/wall_opening_dialog.h"
#include "members/wall/ui/wall_step_dialog.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

TEST(WallOpeningDialog, SwitchingTheKindKeepsTheTopOrGivesAWindowItsSill)
{
    struct Case {
        WallOpeningInput from;
        bool toDoor;
        int sill;
        int height;
    };
    // Into a door, the sill goes into the height: 1000 + 800 = 1800, so the top stays where it
    // was. Into a window, a sill of 1000 is taken out again: 1800 - 1000 = 800. A door of 700
    // would leave -300, so the height becomes 500 and the top moves.
    const Case cases[] = {
        {{.sillHeight = 1000, .openingHeight = 800}, true, 0, 1800},
        {{.sillHeight = 0, .openingHeight = 1800, .isDoor = true}, false, 1000, 800},
        {{.sillHeight = 0, .openingHeight = 700, .isDoor = true}, false, 1000, 500},
        {{.sillHeight = 1000, .openingHeight = 800}, false, 1000, 800}, // already a window
    };
    for (const Case& c : cases) {
        WallOpeningInput input = c.from;
        input.SwitchKind(c.toDoor);
        EXPECT_EQ(input.isDoor, c.toDoor);
        EXPECT_EQ(input.sillHeight, c.sill);
        EXPECT_EQ(input.openingHeight, c.height);
    }
}

TEST(WallOpeningDialog, TheDoorRadioHidesTheSillAndMovesItIntoTheHeight)
{
    CRbWallOpenDlg dialog;
    // Set before the dialog is shown, so that the height field starts from it. The sill keeps its
    // initial 1000, which gives the 1800 below.
    dialog.values.openingHeight = 800;
    Show(dialog);
    CheckLooks(dialog, u"wall_opening_dialog"_s);
    EXPECT_FALSE(Find<QWidget>(dialog, "pick")->isEnabled()); // not over the drawing host
    Click(dialog, "door");
    EXPECT_TRUE(dialog.values.isDoor);
    EXPECT_FALSE(Find<QLineEdit>(dialog, "sill")->isVisible());
    EXPECT_EQ(TextOf(dialog, "height"), u"1800"_s);
    Click(dialog, "window");
    EXPECT_EQ(TextOf(dialog, "sill"), u"1000"_s);
    // The way back restores both values, so switching to a door and back loses nothing at these
    // sizes.
    EXPECT_EQ(TextOf(dialog, "height"), u"800"_s);
}

TEST(WallOpeningDialog, OkRefusesTheFieldAtFaultAndTakesTheRest)
{
    struct Case {
        const char* pl;
        const char* width;
        const char* sill;
        const char* height;
        const char* fault; ///< Null when the opening is taken.
        QString message;
    };
    const QString distance = u"지점거리를 설정해야 합니다."_s;
    const QString wrong = u"wrong data !"_s;
    // Each refused case breaks one field and leaves the others valid, so the fault can only be
    // that field's. The limits differ: 0 is refused for the distance, the width and the height,
    // while the sill is refused at -1 and taken at 0.
    const Case cases[] = {
        {"0", "1500", "1000", "1000", "distance", distance}, {"1000", "0", "1000", "1000", "width", wrong},
        {"1000", "1500", "-1", "1000", "sill", wrong},       {"1000", "1500", "1000", "0", "height", wrong},
        {"1000", "1500", "0", "1000", nullptr, {}}, // a sill of 0 is a window on the floor
    };
    for (const Case& c : cases) {
        // Made anew for each case, so the texts counted below come from this dialog alone.
        ScriptedPrompts prompts;
        CRbWallOpenDlg dialog;
        Show(dialog);
        Type(dialog, "distance", QString::fromLatin1(c.pl));
        Type(dialog, "width", QString::fromLatin1(c.width));
        Type(dialog, "sill", QString::fromLatin1(c.sill));
        Type(dialog, "height", QString::fromLatin1(c.height));
        Click(dialog, "ok");
        if (!c.fault) {
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_TRUE(prompts.Texts().isEmpty());
            EXPECT_EQ(dialog.values.pointDistance, 1000);
            EXPECT_EQ(dialog.values.sillHeight, 0);
            continue;
        }
        EXPECT_TRUE(dialog.isVisible()) << c.fault;
        // One press of OK gives one message; the assertion also guards the index in the next
        // check.
        ASSERT_EQ(prompts.Texts().size(), 1) << c.fault;
        EXPECT_TRUE(prompts.Texts()[0].contains(c.message)) << c.fault;
        // The field the dialog gives the keyboard to, whether or not the window has been activated yet.
        EXPECT_EQ(dialog.focusWidget(), Find<QLineEdit>(dialog, c.fault)) << c.fault;
    }
}

TEST(WallOpeningDialog, ThePickButtonEndsWithItsResult)
{
    CRbWallOpenDlg dialog;
    Show(dialog);
    // The button is off here because no drawing host is present. It is switched on by hand, since
    // a disabled button ignores the click.
    Find<QWidget>(dialog, "pick")->setEnabled(true);
    Click(dialog, "pick");
    EXPECT_EQ(dialog.result(), kPickPointResult);
}

TEST(WallStepDialog, ThePictureFollowsTheSignOfTheStepAndIsDrawnAgainOnlyWhenItTurns)
{
    CRbWallStepDlg dialog;
    // Set before the dialog is shown, because the first picture is chosen while it opens.
    dialog.atTop = true;
    Show(dialog);
    CheckLooks(dialog, u"wall_step_dialog"_s);
    EXPECT_EQ(dialog.GetPictureRising(), true);
    Type(dialog, "height", u"200"_s);
    // A step of 200 has the same direction as the picture loaded at the start, so the count stays
    // at 1.
    EXPECT_EQ(dialog.GetPictureLoads(), 1);
    Type(dialog, "height", u"0"_s);
    // Zero belongs to the side that does not rise, so going from 200 to 0 turns the picture and
    // loads it a second time.
    EXPECT_EQ(dialog.GetPictureRising(), false);
    EXPECT_EQ(dialog.GetPictureLoads(), 2);
}

TEST(WallStepDialog, OkNeedsADistanceUnlessItIsFixed)
{
    for (const bool fixed : {false, true}) {
        ScriptedPrompts prompts;
        CRbWallStepDlg dialog;
        dialog.pointFixed = fixed;
        Show(dialog);
        EXPECT_EQ(Find<QLineEdit>(dialog, "distance")->isReadOnly(), fixed);
        EXPECT_EQ(Find<QWidget>(dialog, "pick")->isEnabled(), !fixed);
        // OK is pressed with the distance as the dialog opened it. That is refused while the user
        // could still enter one, and accepted when the point is fixed and the field is read-only.
        Click(dialog, "ok");
        EXPECT_EQ(dialog.result() == QDialog::Accepted, fixed);
        EXPECT_EQ(prompts.Texts(), fixed ? QStringList() : QStringList{u"wrong data !"_s});
    }
}

} // namespace
} // namespace kestrane

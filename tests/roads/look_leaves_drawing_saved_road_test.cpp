// A detailer who only looks: the windows of a member family opened from the palette on a saved drawing, their
// pages and choices clicked through, and closed without a change, as a new user walks them to see what they
// hold. The drawing stays saved work, as its title shows, and the host closes it without asking.
#include "roads/building_foundation_road.h"

#include "base/floor_code.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QRegularExpression>

#include <functional>
#include <vector>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

/// A window round the balcony's parapet in front of the middle bay of the slab plan, as the user types it.
const QString kParapetCorner = u"7000,-2100"_s;
const QString kParapetOtherCorner = u"14600,-1500"_s;
/// The ramp of the slab plan: a point on either side, and one on its start line.
const QString kRampSide = u"28200,6000"_s;
const QString kRampOtherSide = u"31700,6000"_s;
const QString kRampStart = u"29000,0"_s;
/// The host's window with no drawing open.
const QString kEmptyHostTitle = u"Drafter"_s;

// On the parapet's sheet "배근도": its drawing type's radios, and "Color/Layer" in its tree of pages, under
// "System".
constexpr Spot kElevationChoice{243, 188};
constexpr Spot kPlanChoice{243, 210};
constexpr Spot kColourLayerPage{60, 80};
constexpr Spot kDrawingPage{60, 38};

class LookLeavesDrawingSaved : public BuildingFoundationRoad {
protected:
    /// The host's title of the drawing open: its file's name, with "*" while it holds unsaved work.
    QString DrawingTitle(bool modified) const
    {
        const QString name = QFileInfo(desk_.Plan()).fileName() + (modified ? u"*"_s : QString());
        return QRegularExpression::escape(name + u" - Drafter"_s);
    }

    void SaveTheDrawing()
    {
        // Typed on the command line, which keeps it for after a step that the host still finishes, where
        // a key pressed meanwhile would be lost.
        Type(u"SAVE"_s);
        ASSERT_TRUE(desk_.AwaitShown(DrawingTitle(false), kStepLimitMs)) << "the drawing is saved";
    }

    /// The drawing still saved a moment after the last window closed.
    void ExpectStillSaved(const std::string& after)
    {
        AwaitIdle();
        Pause(kPromptMs);
        EXPECT_TRUE(desk_.IsShown(DrawingTitle(false))) << after << " left the drawing saved";
        EXPECT_FALSE(desk_.IsShown(DrawingTitle(true))) << after << " marked the drawing modified";
    }

    /// The drawing still saved, and "CLOSE" of the host closes it at once, with no question about unsaved
    /// work.
    void ExpectSavedAndClosedWithoutAQuestion()
    {
        ExpectStillSaved("the look");
        Type(u"CLOSE"_s);
        EXPECT_TRUE(desk_.AwaitShown(kEmptyHostTitle, kStepLimitMs))
            << "the host closed the drawing without asking";
        const QStringList told = ReadCommandLine();
        EXPECT_FALSE(told.join(u'\n').contains(u"변경 내용을 저장하시겠습니까"_s))
            << told.join(u'\n').toStdString();
    }

    /// The window docked in the palette opened on the saved plan, its main tabs clicked and then `tabs`, and
    /// closed by "종료".
    void LookThroughDockedWindow(const QString& plan, int floor, const std::function<void()>& open,
                                 const std::vector<Spot>& tabs, const QString& picture)
    {
        ASSERT_NO_FATAL_FAILURE(StartOnPlan(plan, floor));
        ASSERT_NO_FATAL_FAILURE(SaveTheDrawing());
        NoteIdlePrompt();
        ASSERT_NO_FATAL_FAILURE(open());
        for (const Spot tab : {docked::kRebarTab, docked::kPourTab, docked::kDesignTab})
            ClickPalette(tab);
        for (const Spot tab : tabs)
            ClickPalette(tab);
        Picture(picture, kCommandsOn);
        ClickPalette(PaletteFoot(docked::kClose));
        ASSERT_TRUE(desk_.AwaitShown(kCommandsOn, kStepLimitMs));
        ExpectSavedAndClosedWithoutAQuestion();
    }

    /// The balcony's parapet taken from its outline and reinforced, kept by the manager's OK.
    void MakeParapet()
    {
        Choose(u"발코니 난간 관리"_s, kBalconyManagerTitle);
        TakeFromOutlines(kBalconyManagerTitle, kParapetCorner, kParapetOtherCorner);
        MakeRebar(kBalconyManagerTitle);
        CloseManager(kBalconyManagerTitle);
    }

    /// The manager chosen again on the saved work, its first member clicked as the user looks at it, and
    /// confirmed by OK.
    void LookAndConfirm(const QString& entry, const QString& title, const QString& picture)
    {
        NoteIdlePrompt();
        Choose(entry, title);
        AwaitAnswering(title, manager::kOk);
        Click(title, manager::kFirstRow);
        Picture(picture, title);
        CloseManager(title);
    }

    /// The parapet's sheet, from the manager's first row, once it shows.
    void OpenParapetSheet()
    {
        Click(kBalconyManagerTitle, manager::kFirstRow);
        Click(kBalconyManagerTitle, manager::kDrawRebar);
        ASSERT_TRUE(desk_.AwaitShown(kDrawingTitle, kStepLimitMs)) << "the parapet's sheet";
    }

    /// Escape on the sheet, as its Cancel does, and the manager answering again. A sheet whose choices were
    /// clicked asks whether to keep them, and is told No; one only looked at closes without asking.
    void CancelSheet(bool clicked)
    {
        const QStringList questions = desk_.ShownWindows(kQuestionTitle);
        ASSERT_TRUE(desk_.Keys(kDrawingTitle, {u"Escape"_s}));
        if (clicked) {
            const QString question = desk_.AwaitNewInFront(kQuestionTitle, questions, kStepLimitMs);
            ASSERT_FALSE(question.isEmpty()) << "the sheet asks whether to keep the choices clicked";
            ASSERT_TRUE(desk_.Keys(kQuestionTitle, {u"alt+n"_s}));
        }
        ASSERT_TRUE(desk_.AwaitGone(kDrawingTitle, kStepLimitMs)) << "the sheet closes on Escape";
        EXPECT_EQ(desk_.ShownWindows(kQuestionTitle), questions) << "no question is left behind";
        AwaitAnswering(kBalconyManagerTitle, manager::kOk);
    }
};

TEST_F(LookLeavesDrawingSaved, TheBalconyManagerAndItsDrawingSheet)
{
    ASSERT_NO_FATAL_FAILURE(StartOnPlan(kSlabPlan, kSlabFloor));
    // The parapet taken and reinforced once, and the drawing saved: the work that the detailer comes back to.
    ASSERT_NO_FATAL_FAILURE(MakeParapet());
    SaveTheDrawing();
    ASSERT_FALSE(HasFatalFailure());

    NoteIdlePrompt();
    Choose(u"발코니 난간 관리"_s, kBalconyManagerTitle);
    AwaitAnswering(kBalconyManagerTitle, manager::kOk);
    OpenParapetSheet();
    ASSERT_FALSE(HasFatalFailure());
    Click(kDrawingTitle, kPlanChoice);
    Click(kDrawingTitle, kElevationChoice);
    Click(kDrawingTitle, kColourLayerPage);
    Picture(u"70-balcony-sheet-colour-layer"_s, kDrawingTitle);
    Click(kDrawingTitle, kDrawingPage);
    CancelSheet(true);
    ASSERT_FALSE(HasFatalFailure());
    OpenParapetSheet();
    ASSERT_FALSE(HasFatalFailure());
    Picture(u"71-balcony-sheet-second-opening"_s, kDrawingTitle);
    ExpectWholeOnScreen(kDrawingTitle);
    CancelSheet(false);
    ASSERT_FALSE(HasFatalFailure());
    Click(kBalconyManagerTitle, manager::kCancel);
    ASSERT_TRUE(desk_.AwaitGone(kBalconyManagerTitle, kStepLimitMs));
    ExpectSavedAndClosedWithoutAQuestion();
}

TEST_F(LookLeavesDrawingSaved, TheBalconyAndRampManagersConfirmedAfterALook)
{
    ASSERT_NO_FATAL_FAILURE(StartOnPlan(kSlabPlan, kSlabFloor));
    // The parapet and the ramp taken and reinforced, each kept by its manager's OK, and the drawing saved.
    ASSERT_NO_FATAL_FAILURE(MakeParapet());
    Choose(u"경사로 관리"_s, kRampManagerTitle);
    PickByPoints(kRampManagerTitle, {kRampSide, kRampOtherSide, kRampStart});
    // The ramp's rebar is made from its type at once, without a sheet.
    Click(kRampManagerTitle, manager::kMakeRebar);
    AwaitAnswering(kRampManagerTitle, manager::kOk);
    CloseManager(kRampManagerTitle);
    ASSERT_FALSE(HasFatalFailure());
    SaveTheDrawing();
    ASSERT_FALSE(HasFatalFailure());

    // Each opened again, its member clicked, and confirmed by OK.
    ASSERT_NO_FATAL_FAILURE(
        LookAndConfirm(u"발코니 난간 관리"_s, kBalconyManagerTitle, u"74-balcony-manager-looked-at"_s));
    ExpectStillSaved("the balcony manager's OK");
    ASSERT_NO_FATAL_FAILURE(LookAndConfirm(u"경사로 관리"_s, kRampManagerTitle, u"75-ramp-manager-looked-at"_s));
    ExpectSavedAndClosedWithoutAQuestion();
}

TEST_F(LookLeavesDrawingSaved, TheMatWindowsPages)
{
    LookThroughDockedWindow(
        kFoundationPlan, kFoundationFloor, [this] { OpenMatWindow(); },
        {PaletteFoot(docked::kAttachedTab), docked::kStripTab, docked::kPitTab, docked::kTowerTab},
        u"72-mat-window-looked-at"_s);
}

TEST_F(LookLeavesDrawingSaved, TheFlatSlabWindowsPages)
{
    LookThroughDockedWindow(
        kSlabPlan, kSlabFloor, [this] { OpenFlatSlabWindow(); }, {PaletteFoot(docked::kHolesTab)},
        u"73-flat-slab-window-looked-at"_s);
}

} // namespace
} // namespace kestrane::test

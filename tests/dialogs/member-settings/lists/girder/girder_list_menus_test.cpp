/*
 * Covers the commands around the girder list: the menus behind the extra buttons, drawing and
 * scanning a schedule, and the dialog that sets width bars in bulk. Menus and dialogs block the
 * click that opens them, so a ModalScript with their answers is set up beforehand. Drawing and
 * scanning come from services installed for the whole program, and tests that install them put
 * back an empty set at the end so that later tests do not see them.
 */
#include "base/messages.h"
#include "dialogs/member-settings/lists/girder/girder_list_page.h"
#include "dialogs/member-settings/lists/schedule_commands.h"
#include "dialogs/member-settings/lists/girder/width_bar_batch_dialog.h"
#include "platform/strings.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/forms/form_dialog.h"

#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

// Clicks the entry with this text and leaves closing the menu to that click, so the text has to
// match an enabled entry exactly.
ModalScript::Step PickFromMenu(const QString& text)
{
    return [text](QWidget& window) {
        auto& menu = static_cast<QMenu&>(window);
        for (QAction* action : menu.actions())
            if (action->text() == text)
                QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
    };
}

struct GirderListMenus : testing::Test {
    TestSite site{{1, 2, 3}};
    ScriptedPrompts prompts;
    CSetMbGirderDlg page;

    GirderListMenus()
    {
        MbGirderType type;
        type.Reset(u"G1"_s, 1);
        // The three grades start out equal and fixed, so a reset that reached beyond the stirrups
        // would show in the main or side bars.
        type.mainBar.grade = type.stirrupBar.grade = type.sideBar.grade = kGradeSD400;
        GetSchedules(site.GetBuilding().settings).girders.AddCopy(type);
        page.Load(&site.GetBuilding(), 0);
        Show(page);
    }
};

TEST_F(GirderListMenus, GradesOfOnlyTheStirrupsBecomeAuto)
{
    ModalScript script({PickFromMenu(u"철근강종 재설정 (스터럽 Only)"_s), [](QWidget& box) {
                            // The menu entry opens a second window, where the second radio button
                            // stands for the automatic grade.
                            box.findChildren<QRadioButton*>().at(1)->click();
                            static_cast<QDialog&>(box).accept();
                        }});
    page.PressExtraButton(ExtraButton::First);
    const MbGirderType& type = page.GetList()[0];
    EXPECT_EQ(type.stirrupBar.grade, kGradeAuto);
    EXPECT_EQ(type.mainBar.grade, kGradeSD400);
    EXPECT_EQ(type.sideBar.grade, kGradeSD400);
    EXPECT_EQ(page.GetState(), 1);
}

TEST_F(GirderListMenus, SwappingEndsThatChangeNothingTellsSoAndLeavesThePage)
{
    prompts.WillAnswer(Answer::Yes);
    ModalScript script({PickFromMenu(u"내단 <-> 외단 일괄변경"_s)});
    page.PressExtraButton(ExtraButton::Second);
    // Index 0 is the question answered with Yes, and index 1 the report, here with a count of 0. A
    // swap that changed no member must not mark the page as modified, so the state stays 0.
    EXPECT_EQ(prompts.Texts().value(1), FormatMessageText(Message::CountMembersChanged, 0));
    EXPECT_EQ(page.GetState(), 0);
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST(GirderListSchedule, TheScheduleCommandsAppearWithTheirProvidersAndAnEmptyListDrawsNothing)
{
    TestSite site({1, 2, 3});
    ScriptedPrompts prompts;
    int drawn = 0;
    {
        // With no services installed, the page hides both buttons. It is closed before the
        // services are installed, and a new page is made afterwards to show them.
        CSetMbGirderDlg page;
        page.Load(&site.GetBuilding(), 0);
        Show(page);
        EXPECT_FALSE(Find(page, "outputButton")->isVisibleTo(&page));
        EXPECT_FALSE(Find(page, "scanButton")->isVisibleTo(&page));
    }
    // The drawing callback counts its calls, so a draw attempted for the empty list would be
    // noticed below.
    InstallScheduleServices({.startScan = [](const ScheduleScanRequest&) { return true; },
                             .drawTable = [&drawn](UcCadLink&, MemberKind, const ScheduleListPage&) {
                                 return ++drawn > 0;
                             }});
    CSetMbGirderDlg page;
    page.Load(&site.GetBuilding(), 0);
    Show(page);
    EXPECT_TRUE(Find(page, "scanButton")->isVisibleTo(&page));
    Click(page, "outputButton");
    // The list is empty, so the click ends in one message and the drawing service is not called.
    EXPECT_EQ(drawn, 0);
    EXPECT_EQ(prompts.Texts().size(), 1);
    InstallScheduleServices({});
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST(WidthBarBatchDialog, SwitchingToCountsShowsTheUsualCountsAndSpacingStoresThemNegated)
{
    TestSite site({1, 2, 3});
    StdSettingsDB& settings = site.GetBuilding().settings;
    // Counts of 0 mean that none have been chosen yet, which is when switching to counts fills in
    // the usual 2 and 4.
    settings.Set(GirderOption::GirderWidthBarEndCount, 0);
    settings.Set(GirderOption::GirderWidthBarMiddleCount, 0);
    settings.Set(GirderOption::GirderWidthBarSpacing, 1200);
    {
        CSetWFixAutoDlg dialog(settings);
        Show(dialog);
        Click(dialog, "bySpacing");
        CheckLooks(dialog, u"width_bar_batch_dialog"_s);
        Click(dialog, "byCount");
        EXPECT_EQ(TextOf(dialog, "endCount"), u"N=2"_s);
        EXPECT_EQ(TextOf(dialog, "middleCount"), u"N=4"_s);
        // Going back to spacing keeps the counts but stores them negated, as -2 and -4. They are
        // thus remembered while the spacing of 1000 is in force.
        Click(dialog, "bySpacing");
        Type(dialog, "spacingEdit", u"1000"_s);
        Click(dialog, "ok");
    }
    EXPECT_EQ(settings.Get(GirderOption::GirderWidthBarEndCount), -2);
    EXPECT_EQ(settings.Get(GirderOption::GirderWidthBarMiddleCount), -4);
    EXPECT_EQ(settings.Get(GirderOption::GirderWidthBarSpacing), 1000);
    // With counts in force the sign is dropped: -3 becomes 3, and 5 stays as it is.
    EXPECT_EQ(CSetWFixAutoDlg::StoredCounts(-3, 5, true), std::pair(3, 5));
}

TEST(WidthBarBatchDialog, ASpacingOrHeightThatIsNoSizeIsRefusedByNameAndNothingIsStored)
{
    TestSite site({1, 2, 3});
    ScriptedPrompts prompts;
    StdSettingsDB& settings = site.GetBuilding().settings;
    settings.Set(GirderOption::GirderWidthBarEndCount, 0);
    settings.Set(GirderOption::GirderWidthBarMiddleCount, 0);
    settings.Set(GirderOption::GirderWidthBarSpacing, 1200);
    // The height is not set by this test, so a copy of the settings supplies the value it must
    // still have at the end.
    const StdSettingsDB before = settings;
    CSetWFixAutoDlg dialog(settings);
    Show(dialog);
    Click(dialog, "bySpacing");
    Type(dialog, "spacingEdit", u"abc"_s);
    Click(dialog, "ok");
    // The spacing is now valid and the height is not. The spacing stored must still be 1200, which
    // shows that nothing is written until both fields have passed.
    Type(dialog, "spacingEdit", u"1000"_s);
    Type(dialog, "heightEdit", u"-1"_s);
    Click(dialog, "ok");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(prompts.Texts(), (QStringList{u"배치간격: 0보다 크고 100000 이하인 정수를 입력하십시오."_s,
                                            u"높이 (H1): 0보다 크고 100000 이하인 정수를 입력하십시오."_s}));
    EXPECT_EQ(settings.Get(GirderOption::GirderWidthBarSpacing), 1200);
    EXPECT_EQ(settings.Get(GirderOption::GirderWidthBarHeight), before.Get(GirderOption::GirderWidthBarHeight));
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST(GirderListSchedule, TheScanStartsAtTheFormatChosenInTheGalleryAndRemembersIt)
{
    TestSite site({1, 2, 3});
    ScriptedPrompts prompts;
    std::vector<int> started;
    InstallScheduleServices({.startScan = [&started](const ScheduleScanRequest& request) {
        started.push_back(request.format);
        return true;
    }});
    CSetMbGirderDlg page;
    page.Load(&site.GetBuilding(), 0);
    Show(page);
    // Builds a step that notes the caption shown on opening, moves one format on and then accepts
    // or cancels. The caption therefore tells which format was remembered from the run before.
    const auto galleryShowing = [](QString* caption, bool ok) {
        return [caption, ok](QWidget& sheet) {
            *caption = TextOf(sheet, "formatCaption");
            Click(sheet, "nextFormatButton");
            if (ok)
                Click(sheet, "ok");
            else
                static_cast<QDialog&>(sheet).reject();
        };
    };
    QString first, second, third;
    {
        ModalScript script({galleryShowing(&first, true)});
        Click(page, "scanButton");
    }
    {
        // Opens at format 02, moves on to the next and cancels. The third run opening at 02 again
        // shows that a cancelled choice is not remembered.
        ModalScript script({galleryShowing(&second, false)});
        Click(page, "scanButton");
    }
    EXPECT_TRUE(page.isVisible());
    {
        ModalScript script({galleryShowing(&third, true)});
        Click(page, "scanButton");
    }
    EXPECT_EQ(first, u"일람표 형식 01"_s);
    EXPECT_EQ(second, u"일람표 형식 02"_s);
    EXPECT_EQ(third, u"일람표 형식 02"_s);
    // Formats are numbered from 0 in the request, so caption 02 arrives as 1. The third run moves
    // on from there and sends 2, and the cancelled run sends nothing.
    EXPECT_EQ(started, (std::vector<int>{1, 2}));
    InstallScheduleServices({});
}

} // namespace
} // namespace kestrane

/*
 * Runs the building settings commands from the command table and checks the window they open. The
 * fixture registers the commands, and Run looks one up by number and calls its handler. That call
 * returns when the window has closed, so the script that visits the pages and presses OK is set up
 * beforehand. The settings are compared in their written form before and after.
 */
#include "core/commands.h"
#include "dialogs/member-settings/settings_commands.h"
#include "model/building_object.h"
#include "platform/strings.h"
#include "records/typed_buffer.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "support/widgets/english_shown.h"
#include "support/widgets/korean_desktop.h"
#include "widgets/dialogs/option_sheet.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

// Writes the settings into a buffer, so that one comparison covers all the values they write,
// without naming them.
UcTypedBuffer Stored(const StdSettingsDB& settings)
{
    UcTypedBuffer out;
    settings.Write(out);
    return out;
}

struct SettingsCommands : testing::Test {
    TestSite site{{1, 2, 3}};
    ScriptedPrompts prompts;

    SettingsCommands() { RegisterBuildingSettingsCommands(GetCommandTable()); }

    void Run(SettingsCommand command)
    {
        const Command* found = GetCommandTable().Find(static_cast<int>(command));
        // A fatal assertion leaves Run alone, and the calling test continues after it.
        ASSERT_TRUE(found);
        found->handler({found->number});
    }
};

TEST_F(SettingsCommands, OpenTheirGroupAndConfirmingWithoutAnEditKeepsEveryValue)
{
    const UcTypedBuffer before = Stored(site.GetBuilding().settings);
    QStringList captions;
    ModalScript script({[&](QWidget& window) {
        auto& sheet = dynamic_cast<COptionMainDlg&>(window);
        EXPECT_EQ(sheet.windowTitle(), u"DB설정"_s);
        for (const OptionPageEntry& entry : sheet.Pages()) {
            captions << entry.caption;
            // Some entries carry no page. Their captions are collected, but there is nothing to
            // select or compare.
            if (entry.page) {
                // Visiting the pages before OK brings them into the check that confirming without
                // an edit changes nothing.
                sheet.SelectPage(entry.treeItem);
                CheckLooks(window, u"settings_window_"_s + entry.key);
            }
        }
        Click(window, "ok");
    }});
    Run(SettingsCommand::StandardTables);
    EXPECT_TRUE(captions.contains(u"기본설정"_s));
    EXPECT_TRUE(captions.contains(u"이음/정착"_s));
    EXPECT_TRUE(Stored(site.GetBuilding().settings).Equals(before));

    // Loading from the folder into a new object shows what OK wrote to the file, apart from what
    // is in memory.
    BuildingObject restarted(site.GetBuilding().GetFolder(), &site.project);
    ASSERT_TRUE(restarted.Load()) << "OK saves the building";
    EXPECT_TRUE(Stored(restarted.settings).Equals(before));
}

TEST_F(SettingsCommands, ReadKoreanOnAKoreanDesktopWithEveryLabelWhole)
{
    // Created before the command runs, so that it is in force while the window is built, and kept
    // until the end of the test.
    const KoreanDesktop korean;
    QStringList buttons;
    ModalScript script({[&](QWidget& window) {
        auto& sheet = dynamic_cast<COptionMainDlg&>(window);
        for (const OptionPageEntry& entry : sheet.Pages()) {
            if (!entry.page)
                continue;
            sheet.SelectPage(entry.treeItem);
            CheckLooks(window, u"settings_window_korean_"_s + entry.key);
            // "기초 Dowel" is the standard tables' own name of the footing dowel.
            for (const QString& text : EnglishShown(*entry.page, {u"Dowel"_s}))
                ADD_FAILURE() << entry.key.toStdString() << ": " << text.toStdString();
            for (const QPushButton* button : entry.page->findChildren<QPushButton*>())
                buttons << button->text();
        }
        Click(window, "ok");
    }});
    Run(SettingsCommand::StandardTables);
    // The labels were gathered over all the pages, so a Korean one has to appear on at least one
    // page and an English one on none.
    for (const QString& label : {u"복사해오기 .."_s, u"가져오기 .."_s, u"내보내기 .."_s, u"일괄 설정"_s})
        EXPECT_TRUE(buttons.contains(label)) << label.toStdString();
    for (const QString& english : {u"Copy From .."_s, u"Import .."_s, u"Export .."_s, u"Set All"_s})
        EXPECT_FALSE(buttons.contains(english)) << english.toStdString();
}

TEST_F(SettingsCommands, AreRefusedWithoutABuilding)
{
    const Command* command = GetCommandTable().Find(static_cast<int>(SettingsCommand::MemberLists));
    ASSERT_TRUE(command);
    // The check takes the command and a described state, so no handler runs and no window needs a
    // script.
    EXPECT_EQ(CheckCommandNeeds(*command, {true, false, false, {}}), CommandRefusal::NoBuilding);
    EXPECT_EQ(GetCommandTable().GetName(102), u"배근설정"_s);
}

} // namespace
} // namespace kestrane

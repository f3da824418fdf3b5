/*
 * Opens the building settings at the detailing options under a modal script, visits three pages,
 * edits one field and presses ok, then loads the building again from its folder to see what was
 * saved.
 */
#include "dialogs/member-settings/building_settings_window.h"
#include "dialogs/member-settings/settings_page_registry.h"
#include "dialogs/rebar-settings/detailing_option_pages.h"
#include "model/building_object.h"
#include "platform/strings.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/dialogs/option_sheet.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

// Entries without a page widget are passed over, and a caption that matches nothing leaves the
// current page as it is. The reference cast throws if the window is not the option sheet.
void ShowPage(QWidget& window, const QString& caption)
{
    auto& sheet = dynamic_cast<COptionMainDlg&>(window);
    for (const OptionPageEntry& entry : sheet.Pages())
        if (entry.caption == caption && entry.page)
            sheet.SelectPage(entry.treeItem);
}

TEST(DetailingOptionsWindow, AnEditOnAPageReachesTheBuildingFileOnOk)
{
    TestSite site{{1, 2, 3}};
    ScriptedPrompts prompts;
    RegisterDetailingOptionPages();
    ModalScript script({[](QWidget& window) {
        for (const QString& caption : {u"기초"_s, u"Etc"_s, u"기둥"_s}) {
            ShowPage(window, caption);
            CheckLooks(window, u"detailing_options_window_"_s + caption);
        }
        Type(window, "couplerWorkHeight", u"650"_s);
        Click(window, "ok");
    }});
    EXPECT_TRUE(EditBuildingSettingsAndSave(site.GetBuilding(), SettingsGroup::DetailingOptions, nullptr));
    // A second object loaded from the same folder shows that 650 went through the file and not
    // just through memory.
    BuildingObject reread(site.GetBuilding().GetFolder(), &site.project);
    ASSERT_TRUE(reread.Load());
    EXPECT_EQ(reread.settings.Get(ColumnOption::ColumnCouplerWorkHeight), 650);
    EXPECT_EQ(reread.settings.Get(FootingOption::FootingHeight), 800);
}

} // namespace
} // namespace kestrane

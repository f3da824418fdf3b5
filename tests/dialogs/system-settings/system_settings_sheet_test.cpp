#include "dialogs/system-settings/system_settings_sheet.h"

#include "platform/strings.h"
#include "settings/drawing/drawing_environment.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/dialogs/option_sheet.h"

#include <QCheckBox>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

QStringList PageCaptions(const COptionMainDlg& sheet)
{
    QStringList captions;
    for (const OptionPageEntry& entry : sheet.Pages())
        if (entry.page)
            captions << entry.caption;
    return captions;
}

TEST(SystemSettingsSheet, TheDrawingOptionsAreReachedAndConfirmedInTheInstalledEnvironment)
{
    DrawingEnvironment& environment = GetDrawingEnvironment();
    environment.options.SetInt(DrawingOption::ScheduleMemberAttribute, 0);
    COptionMainDlg* shown = nullptr;
    ModalScript script({[&shown](QWidget& window) {
        shown = qobject_cast<COptionMainDlg*>(&window);
        ASSERT_NE(shown, nullptr);
        CheckLooks(window, u"system_settings_sheet"_s);
        EXPECT_EQ(PageCaptions(*shown), (QStringList{u"도면설정"_s, u"Color/Layer"_s, u"철근색상"_s}));
        auto* option = Find<QCheckBox>(window, "scheduleMemberAttribute");
        ASSERT_TRUE(option->isVisible()) << "the sheet opens on the drawing options";
        Click(window, "scheduleMemberAttribute");
        Click(window, "ok");
    }});
    EXPECT_TRUE(RunSystemSettingsSheet(nullptr));
    EXPECT_EQ(environment.options.GetInt(DrawingOption::ScheduleMemberAttribute), 1);
}

TEST(SystemSettingsSheet, CancelLeavesTheEnvironmentAsItWas)
{
    DrawingEnvironment& environment = GetDrawingEnvironment();
    environment.options.SetInt(DrawingOption::ScheduleMemberAttribute, 0);
    ScriptedPrompts prompts;
    prompts.WillAnswer(Answer::No);
    ModalScript script({[](QWidget& window) {
        Click(window, "scheduleMemberAttribute");
        Click(window, "cancel");
    }});
    EXPECT_FALSE(RunSystemSettingsSheet(nullptr));
    EXPECT_EQ(prompts.Texts().size(), 1) << "the changes are not dropped unasked";
    EXPECT_EQ(environment.options.GetInt(DrawingOption::ScheduleMemberAttribute), 0);
}

} // namespace
} // namespace kestrane

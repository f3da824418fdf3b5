/*
 * Checks where a settings import takes its data from when older projects may be available. The
 * fixture installs a hook whose first function says whether there are such projects and whose
 * second one stands for the import itself, recording the kind it was asked for. Import passes
 * through the menu in the first case and straight to the file prompt in the second.
 */
#include "dialogs/member-settings/page_commands.h"
#include "model/building_object.h"
#include "platform/strings.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

struct LegacyImportChoice : testing::Test {
    TestSite site{{1, 2}};
    QWidget page;
    bool projects = true;
    std::optional<SettingsFileKind> ran;

    LegacyImportChoice()
    {
        SetLegacyImportHook({[this] { return projects; },
                             [this](QWidget*, StdSettingsDB& settings, SettingsFileKind kind) {
                                 ran = kind;
                                 // A recognisable cover, by which the test sees that the hook
                                 // wrote into the receiving building's settings.
                                 settings.covers[Cover::Column] = 45;
                                 return 1;
                             }});
    }
    // The hook's functions capture this fixture, so they must not outlive it.
    ~LegacyImportChoice() override { SetLegacyImportHook({}); }

    bool Import(BuildingObject& into)
    {
        return ImportBuildingSettings(into, site.GetBuilding(), SettingsFileKind::StandardTables, true, &page);
    }
};

TEST_F(LegacyImportChoice, TheMoreButtonOffersTheOlderProjectsBesideAnotherBuilding)
{
    BuildingObject into;
    QString last;
    ModalScript script({[&](QWidget& menu) {
        last = static_cast<QMenu&>(menu).actions().back()->text();
        // Up from no entry is the last one.
        QTest::keyClick(&menu, Qt::Key_Up);
        QTest::keyClick(&menu, Qt::Key_Return);
    }});
    ASSERT_TRUE(Import(into));
    EXPECT_EQ(last, u"구버전 DB 가져오기 .."_s);
    EXPECT_EQ(ran, SettingsFileKind::StandardTables);
    EXPECT_EQ(into.settings.covers[Cover::Column], 45);
}

TEST_F(LegacyImportChoice, WithoutOlderProjectsTheMoreButtonAsksForABuildingFile)
{
    projects = false;
    // No file is queued, so the prompt ends as cancelled: the import returns false and the hook's
    // import is not run.
    ScriptedPrompts prompts;
    BuildingObject into;
    EXPECT_FALSE(Import(into)) << "the file prompt was cancelled";
    EXPECT_EQ(prompts.FilePrompts().size(), 1u);
    EXPECT_FALSE(ran);
}

} // namespace
} // namespace kestrane

// The pit command in the real host by a scripted user, up to its dialog.
#include "members/footing/footing_fixture.h"
#include "members/footing/ui/pit_command.h"
#include "model/object_edit_state.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/dialogs/option_sheet.h"

#include <QDialog>
#include <QTest>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace kestrane::test;

struct PitCommand : testing::Test {
    FootingSite fixture;
    ScriptedPrompts prompts;
    TestCad cad;
};

TEST_F(PitCommand, APitGivenInTheHostOpensItsDialogWithItsDepthAndThickness)
{
    cad.user.Click({0, 0}).Click({2000, 1500}).Enter().Enter().Type(u"400"_s);
    cad.FromCommand([&] {
        RunPitCommand(cad.link, nullptr);
        return 0;
    });
    std::vector<QString> seen;
    EditContext mode = EditContext::Normal;
    {
        ModalScript script({[&](QWidget& sheet) {
            mode = GetEditState().mode;
            for (const OptionPageEntry& entry : static_cast<COptionMainDlg&>(sheet).Pages())
                seen.push_back(entry.caption);
            seen.push_back(TextOf(sheet, "depth"));
            seen.push_back(TextOf(sheet, "footingThickness"));
            ShowSheetPage(sheet, u"21"_s);
            seen.push_back(TextOf(sheet, "chairHeight"));
            ShowSheetPage(sheet, u"23"_s);
            seen.push_back(TextOf(sheet, "matTopBar"));
            seen.push_back(TextOf(sheet, "wallBarHeight"));
            static_cast<QDialog&>(sheet).reject();
        }});
        QTest::qWait(400);
    }
    EXPECT_EQ(mode, EditContext::Creating);
    EXPECT_EQ(GetEditState().mode, EditContext::Normal);
    const std::vector<QString> expected = {u"구조물"_s,     u"부재속성"_s,   u"철근배근"_s, u"슬라브배근"_s,
                                           u"벽체수평근"_s, u"벽체수직근"_s, u"시공철근"_s, u"1500"_s,
                                           u"400"_s,        u"160"_s,        u"*19"_s,      u"1570"_s};
    EXPECT_EQ(seen, expected);
    // Nothing went to the floor.
    EXPECT_TRUE(fixture.GetFloor().GetMemberCount() == 0);
}

TEST_F(PitCommand, EscapeAtTheDepthLeavesNoPitAndNoDialog)
{
    cad.user.Click({0, 0}).Click({2000, 1500}).Enter().Escape();
    cad.FromCommand([&] {
        RunPitCommand(cad.link, nullptr);
        return 0;
    });
    {
        ModalScript script;
        QTest::qWait(300);
    }
    EXPECT_TRUE(fixture.GetFloor().GetMemberCount() == 0);
}

} // namespace
} // namespace kestrane

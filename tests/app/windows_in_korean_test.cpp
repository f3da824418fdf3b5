// On a Korean desktop every window that the palette's commands open without the drawing host reads Korean:
// it shows no English word but the symbols, units and marks that a detailer reads as written.
#include "app/features.h"
#include "core/commands.h"
#include "palette_windows.h"
#include "settings/drawing/drawing_environment.h"
#include "support/cad/test_cad.h"
#include "support/girder/test_girders.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/english_shown.h"
#include "support/widgets/korean_desktop.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

/// The English words of the windows' own Korean labels and titles ("ARC부분 직선처리", "Full 작도",
/// "MAT 배근", "POLY 배근", "영역배근 Trim", "FACE 선택", "더블클릭->FIND"), the count "USER" that the wall
/// bars' list tells apart by its text, and the staggered laps of the area bars ("NONE", "1/2 Start",
/// "0.5 Lap").
const QStringList kOwnWords{u"ARC"_s,  u"Full"_s, u"MAT"_s,  u"POLY"_s,  u"Trim"_s, u"FACE"_s,
                            u"FIND"_s, u"USER"_s, u"NONE"_s, u"Start"_s, u"Lap"_s};

struct WindowsInKorean : testing::Test {
    KoreanDesktop korean;
    TestSite site{{-1, 1, 2, 3}};
    ScriptedPrompts prompts;

    WindowsInKorean() { RegisterFeatures(GetCommandTable()); }
};

TEST_F(WindowsInKorean, EveryWindowThatAPaletteCommandOpensWithoutTheHostReadsKorean)
{
    QStringList opened;
    for (const Command* command : HostFreeCommands())
        CommandRun(*command, opened)([&](QWidget& window) {
            for (const QString& text : EnglishShown(window, kOwnWords))
                ADD_FAILURE() << command->name.toStdString() << ": " << text.toStdString();
            prompts.WillAnswer(Answer::No);
        });
    EXPECT_GE(opened.size(), 6) << opened.join(u", "_s).toStdString();
}

/// The girders and their columns of `TestGirders`, and the host that the palette's commands draw in.
struct HostWindowsInKorean : testing::Test {
    KoreanDesktop korean;
    TestGirders girders;
    TestCad cad;
    ScriptedPrompts prompts;

    HostWindowsInKorean()
    {
        RegisterFeatures(GetCommandTable());
        GetDrawingEnvironment().SetInt(DrawingOption::WallDbCheck, 0);
    }
    ~HostWindowsInKorean() override { GetDrawingEnvironment().SetInt(DrawingOption::WallDbCheck, 1); }
};

TEST_F(HostWindowsInKorean, EveryWindowThatAPaletteCommandOpensInTheHostReadsKorean)
{
    QStringList opened;
    for (const Command* command : WalkedHostCommands())
        HostCommandRun(*command, cad, opened)([&](QWidget& window) {
            for (const QString& text : EnglishShown(window, kOwnWords))
                ADD_FAILURE() << command->name.toStdString() << ": " << text.toStdString();
            prompts.WillAnswer(Answer::No);
        });
    EXPECT_GE(opened.size(), 9) << opened.join(u", "_s).toStdString();
}

} // namespace
} // namespace kestrane

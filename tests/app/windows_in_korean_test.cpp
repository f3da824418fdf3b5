// On a Korean desktop every window that the palette's commands open, with the drawing host and without it,
// every page of the option sheets and the sheet of every member kind read Korean: no text of theirs is
// written in English but the symbols, units, marks and the entries told apart by their text.
#include "app/features.h"
#include "base/names.h"
#include "core/commands.h"
#include "palette_windows.h"
#include "settings/drawing/drawing_environment.h"
#include "support/cad/test_cad.h"
#include "support/girder/test_girders.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "support/widgets/english_shown.h"
#include "support/widgets/korean_desktop.h"
#include "widgets/dialogs/option_sheet.h"

#include <QApplication>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <functional>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

/// The English entries that the windows' lists tell apart by their text, as the user reads them: the count
/// "USER" of the wall bars, the staggered laps of the area bars ("NONE", "1/2 Start", "0.5 Lap"), the slab
/// patterns ("A-Type", "DECK"); and the fonts' names.
const QStringList kEnglishEntries{u"USER"_s, u"NONE"_s, u"Start"_s, u"Lap"_s,
                                  u"Type"_s, u"DECK"_s, u"Arial"_s, u"romans.shx"_s};
/// A text with Korean in it is the window's own Korean wording, trade words and all.
const QRegularExpression kKorean(u"[\uAC00-\uD7A3]"_s);

/// Fails for the English that `window` shows, on every page when it is an option sheet.
void ExpectKorean(QWidget& window, const QString& name)
{
    const auto expect = [&](const QString& where) {
        for (const QString& text : EnglishShown(window, kEnglishEntries)) {
            if (!text.contains(kKorean))
                ADD_FAILURE() << where.toStdString() << ": " << text.toStdString();
        }
    };
    auto* sheet = dynamic_cast<COptionMainDlg*>(&window);
    if (!sheet)
        return expect(name);
    for (const OptionPageEntry& entry : sheet->Pages()) {
        sheet->SelectPage(entry.treeItem);
        QApplication::processEvents();
        expect(name + u' ' + entry.key);
    }
}

struct WindowsInKorean : testing::Test {
    KoreanDesktop korean;
    TestSite site{{-1, 1, 2, 3}};
    ScriptedPrompts prompts;

    WindowsInKorean() { RegisterFeatures(GetCommandTable()); }
};

TEST_F(WindowsInKorean, EveryPageOfTheOptionSheetsReadsKorean)
{
    WalkOptionSheets(site.GetBuilding(), [&](QWidget& window, const QString& name) {
        ExpectKorean(window, name);
        prompts.WillAnswer(Answer::No);
        Click(window, "cancel");
    });
}

TEST_F(WindowsInKorean, TheSheetOfEveryMemberKindReadsKorean)
{
    const int sheets = WalkMemberSheets([&](QWidget& window, MemberKind kind) {
        ExpectKorean(window, GetMemberKindName(kind));
        prompts.WillAnswer(Answer::No);
        Click(window, "cancel");
    });
    EXPECT_GE(sheets, 7);
}

TEST_F(WindowsInKorean, EveryWindowThatAPaletteCommandOpensWithoutTheHostReadsKorean)
{
    QStringList opened;
    for (const Command* command : HostFreeCommands())
        CommandRun(*command, opened)([&](QWidget& window) {
            ExpectKorean(window, command->name);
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
            ExpectKorean(window, command->name);
            prompts.WillAnswer(Answer::No);
        });
    EXPECT_GE(opened.size(), 9) << opened.join(u", "_s).toStdString();
}

} // namespace
} // namespace kestrane

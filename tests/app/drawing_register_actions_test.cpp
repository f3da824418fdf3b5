/*
 * Runs the drawing register's actions against a running server program, with a test CAD host on
 * the other side. A test typically puts a drawing with its sheet file into the host, calls an
 * action directly or through the row menu, and then loads the register from the server to see what
 * was stored. The place to register under comes from a callback that returns the fixture's place_,
 * so a test changes the chosen floor by assigning to it. Questions and progress windows are
 * answered by scripted prompts, whose recorded texts are compared as well.
 */
#include "app/drawing_register_actions.h"

#include "base/messages.h"
#include "cadlink/host_requests.h"
#include "platform/code_page.h"
#include "platform/safe_file.h"
#include "plugin/command_window.h"
#include "server/table_record.h"
#include "server/work_state.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"
#include "support/server_program/server_program.h"
#include "support/widgets/driver.h"

#include <QComboBox>
#include <QDateTime>
#include <QDirIterator>
#include <QMenu>

#include <gtest/gtest.h>

#include <random>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane {
namespace {

// The class key stored with a drawing starts with this key and goes on with two more digits, as in
// 1111122 for the first drawing registered below.
const QString kBuilding = u"11111"_s;
// Once this is the structPosition of the place, registering no longer opens the window that asks
// for a member part.
constexpr int kColumn = 2;

class DrawingRegisterActionsOnServer : public test::ServerProgramAtSite {
protected:
    /// The host shows the drawing, saved where the user keeps it, beside its sheet file of one D13 row.
    QString ShowDrawingInHost(const QString& name, int kilograms)
    {
        // The drawing must be saved under this path before the host is asked, because the check at
        // the end compares the host's drawing path variable with it.
        const QString path = FolderPath(u"cad/"_s + name);
        QDir().mkpath(FolderPath(u"cad"_s));
        cad_.editor.Docs().Save(cad_.editor.Doc(), path);
        // The sheet file's name is the whole drawing name with .rbs added, so D2.dxf has
        // D2.dxf.rbs beside it. The weight replaces %1 in the row and comes back from the register
        // as the total of sizeTotals: 500 written here is 500 read there.
        EXPECT_TRUE(WriteFileSafely(
            path + u".rbs"_s,
            ToCp949(u"#Kestrane;1;0\r\n#Sheet;0;기둥;6\r\n1;C1;SD400;D13;3000;11;10;3000; ;%1;A:3000;\r\n"_s
                        .arg(kilograms))));
        EXPECT_EQ(GetCadVarString(cad_.link, kDrawingPathVariable), path);
        return path;
    }

    // Loads the list anew on each call, so results taken before and after an action can be
    // compared. The returned items are copies that later actions do not change.
    std::vector<DwgItem> Register()
    {
        std::vector<DwgItem> drawings;
        EXPECT_TRUE(
            data_->LoadDrawings(static_cast<int>(siteId_), SiteServerData::kAllDrawings, false, drawings));
        return drawings;
    }

    // Separators are left out in both modes. With enabledOnly, disabled entries are left out too,
    // which tells what the user can do from what is merely listed.
    static QStringList Texts(const QMenu& menu, bool enabledOnly)
    {
        QStringList texts;
        for (const QAction* action : menu.actions())
            if (!action->isSeparator() && (!enabledOnly || action->isEnabled()))
                texts << action->text();
        return texts;
    }

    test::TestCad cad_;
    QWidget owner_;
    // Without a value, no floor is chosen.
    std::optional<DrawingPlace> place_ = DrawingPlace{kBuilding, 2, 0};
};

TEST_F(DrawingRegisterActionsOnServer,
       TheHostsDrawingIsRegisteredUnderTheChosenFloorAndReplacedOnlyWhenTheUserSaysSo)
{
    // Declared ahead of the actions so that it is already in place for whatever they ask.
    ScriptedPrompts prompts;
    CDrawingRegisterActions actions(
        *data_, cad_.link, [this] { return place_; }, &owner_);
    int changes = 0;
    QObject::connect(&actions, &CDrawingRegisterActions::RegisterChanged, [&changes] { ++changes; });
    ShowDrawingInHost(u"D2.dxf"_s, 500);
    {
        // The floor item names no member part: the user chooses "기둥".
        test::ModalScript script({[](QWidget& box) {
            test::CheckLooks(box, u"member_part_choice"_s);
            test::Choose(box, "value", u"기둥"_s);
            test::Click(box, "ok");
        }});
        ASSERT_TRUE(actions.RegisterOpenDrawing());
    }
    std::vector<DwgItem> drawings = Register();
    ASSERT_EQ(drawings.size(), 1u);
    EXPECT_EQ(drawings[0].fileName, u"D2.dxf"_s);
    EXPECT_EQ(drawings[0].GetClassKey(), kBuilding + u"22"_s);
    EXPECT_EQ(drawings[0].rebar.sizeTotals.Total(), 500);
    EXPECT_EQ(changes, 1);

    // Again, under a member part of the floor: the question names the floor and who registered it, and No
    // keeps what is stored.
    place_->structPosition = kColumn;
    // The new weight tells the two sheets apart: the register still totals 500 after the refusal
    // and 700 after the Yes.
    ShowDrawingInHost(u"D2.dxf"_s, 700);
    // No answer has been queued at this point, and the call ends as a No.
    EXPECT_FALSE(actions.RegisterOpenDrawing());
    EXPECT_EQ(prompts.Texts(), QStringList{u"2F에 등록된 도면 D2.dxf (mgr01)\n"_s +
                                           GetMessageText(Message::AskReplaceDrawingFile)});
    EXPECT_EQ(Register()[0].rebar.sizeTotals.Total(), 500);
    prompts.WillAnswer(Answer::Yes);
    EXPECT_TRUE(actions.RegisterOpenDrawing());
    drawings = Register();
    ASSERT_EQ(drawings.size(), 1u);
    EXPECT_EQ(drawings[0].rebar.sizeTotals.Total(), 700);
    // The first registration and the replacement count one change each; the refused attempt
    // between them counts none.
    EXPECT_EQ(changes, 2);

    // Above a floor the entry stays and says that a floor is to be chosen; nothing is registered.
    place_.reset();
    const std::unique_ptr<QMenu> menu = actions.MakeRowMenu(&drawings[0]);
    EXPECT_EQ(Texts(*menu, true), (QStringList{u"도면 등록 ..."_s, u"작업상태 변경"_s, u"도면 열기"_s}));
    // The texts of the earlier questions are still in the list, so the new one is found by
    // comparing with this count.
    const qsizetype asked = prompts.Texts().size();
    EXPECT_FALSE(actions.RegisterOpenDrawing());
    ASSERT_EQ(prompts.Texts().size(), asked + 1);
    EXPECT_TRUE(prompts.Texts().back().contains(u"층이 선택되지 않았습니다"_s))
        << prompts.Texts().back().toStdString();
    EXPECT_EQ(Register().size(), 1u);
}

TEST_F(DrawingRegisterActionsOnServer, ALargeDrawingGoesUpUnderAProgressWindowThatStopsIt)
{
    ScriptedPrompts prompts;
    CDrawingRegisterActions actions(
        *data_, cad_.link, [this] { return place_; }, &owner_);
    place_->structPosition = kColumn;
    // The drawing has to be shown before its file is filled with noise, since saving it from the
    // host afterwards would overwrite those bytes.
    const QString path = ShowDrawingInHost(u"D9.dxf"_s, 100);
    // Bytes that no archive makes smaller, in chunks of a tenth of a megabyte.
    constexpr int kLargeBytes = 6 * 1024 * 1024;
    QByteArray bytes(kLargeBytes, Qt::Uninitialized);
    // The fixed seed makes the same bytes on every run; the cast below keeps the low eight bits of
    // each number.
    std::mt19937 noise(7);
    for (char& byte : bytes)
        byte = static_cast<char>(noise());
    ASSERT_TRUE(WriteFileSafely(path, bytes));
    // Set before the first attempt, so the stopped upload and the completed one run under the same
    // setting.
    data_->settings.upRate = 1;
    data_->UpdateUploadRate();

    // Looks through all subfolders of the server's files folder. An empty list after the stop
    // therefore means that not even part of the drawing was left there.
    const auto stored = [this] {
        QStringList files;
        for (QDirIterator file(FolderPath(u"files"_s), QDir::Files, QDirIterator::Subdirectories);
             file.hasNext();)
            files << file.next();
        return files;
    };
    // Stopped while it is packed: the server is not asked at all.
    prompts.WillCancelProgressAfter(10);
    EXPECT_FALSE(actions.RegisterOpenDrawing());
    EXPECT_EQ(prompts.ProgressWindows(), 1);
    EXPECT_TRUE(prompts.Texts().isEmpty()) << "stopped by the user, nothing to warn of";
    EXPECT_TRUE(Register().empty());
    EXPECT_EQ(stored(), QStringList());

    // A second set of prompts has no cancel waiting and counts from zero, so the window and the
    // 100 steps below belong to the second attempt alone.
    ScriptedPrompts untouched;
    EXPECT_TRUE(actions.RegisterOpenDrawing());
    EXPECT_EQ(untouched.ProgressWindows(), 1);
    EXPECT_EQ(untouched.ProgressSteps(), 100) << "a step a hundredth";
    ASSERT_EQ(Register().size(), 1u);
}

TEST_F(DrawingRegisterActionsOnServer, TheRowMenuMovesTheDrawingsStateAndOpensItFromTheServerInTheHost)
{
    ScriptedPrompts prompts;
    CDrawingRegisterActions actions(
        *data_, cad_.link, [this] { return place_; }, &owner_);
    place_->structPosition = kColumn;
    const QString original = ShowDrawingInHost(u"D4.dxf"_s, 250);
    ASSERT_TRUE(actions.RegisterOpenDrawing());
    // With at(), an empty register throws here instead of being read past its end. The copy keeps
    // the drawing as first registered and is used again for opening it after the state has
    // changed.
    const DwgItem d4 = Register().at(0);

    const std::unique_ptr<QMenu> menu = actions.MakeRowMenu(&d4);
    EXPECT_EQ(Texts(*menu, true), (QStringList{u"도면 등록 ..."_s, u"작업상태 변경"_s, u"도면 열기"_s}));
    auto* states = menu->findChild<QMenu*>(u"drawingStateMenu"_s);
    ASSERT_TRUE(states);
    QStringList names;
    // The expected names come from OfferedStates in its own order, so the menu is checked for
    // order as well as content, disabled entries included.
    for (const int state : CDrawingRegisterActions::OfferedStates())
        names << GetWorkStateName(state, true);
    EXPECT_EQ(Texts(*states, false), names);
    EXPECT_TRUE(states->actions()[0]->isChecked()) << "the drawing's own state";
    menu->popup({100, 100});
    test::CheckLooks(*menu, u"drawing_row_menu"_s);
    states->popup({300, 100});
    test::CheckLooks(*states, u"drawing_state_menu"_s);
    states->hide();
    menu->hide();
    // The index goes by position: the fourth offered state must be Finished. A change to the order
    // of OfferedStates needs a change here.
    states->actions()[3]->trigger();
    EXPECT_EQ(Register().at(0).state, static_cast<int>(WorkState::Finished));
    EXPECT_TRUE(prompts.Messages().empty());

    // Opened from the row, the drawing comes down into the building's folder and the host shows it.
    cad_.editor.Docs().New();
    ASSERT_TRUE(actions.OpenRegisteredDrawing(d4));
    // The test fires the host's timer itself, once before Settle and once after it, and reads the
    // document's path when both have run.
    cad_.Plugin().OnTimer(WindowTimer::OpenDrawing);
    cad_.Settle();
    cad_.Plugin().OnTimer(WindowTimer::OpenDrawing);
    const QString opened = cad_.editor.Doc().Path();
    // A path other than the one saved at the start shows that the host has the downloaded copy
    // open and not the user's own file.
    EXPECT_NE(opened, original);
    EXPECT_TRUE(opened.startsWith(data_->GetItemFolderPath(*data_->GetCurrentSite(), kBuilding)))
        << opened.toStdString();
    EXPECT_TRUE(opened.endsWith(u"/D4.dxf"_s));
}

TEST_F(DrawingRegisterActionsOnServer, AGuestOfTheSiteOnlyOpensDrawings)
{
    const std::unique_ptr<SiteServerData> guest = LogInGuestOf(siteId_);
    ASSERT_NE(guest, nullptr);
    CDrawingRegisterActions actions(
        *guest, cad_.link, [this] { return place_; }, &owner_);
    // Built by hand and not registered; the menu gets an item with an id and the site's number.
    DwgItem drawing;
    drawing.id = 1;
    drawing.siteId = static_cast<int>(siteId_);
    const std::unique_ptr<QMenu> menu = actions.MakeRowMenu(&drawing);
    EXPECT_EQ(Texts(*menu, true), QStringList{u"도면 열기"_s});
    // The two changing actions are also called directly, so their refusal is checked apart from
    // the menu's disabled entries.
    EXPECT_FALSE(actions.RegisterOpenDrawing());
    EXPECT_FALSE(actions.ChangeState(drawing, static_cast<int>(WorkState::Delivered)));
}

} // namespace
} // namespace kestrane

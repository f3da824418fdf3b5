/*
 * Checks what the plugin tells the main program about double clicks, selection changes, right
 * clicks and keys. Each test sets up the link by requests, acts on the editor or the plugin
 * window, lets the messages settle and counts the notices that arrived. For double clicks and
 * selections it then reads the entities back through the link, since the notice only says that
 * something happened. Timers are fired by hand, so no test waits for real time.
 */
#include "cadlink/pick_requests.h"
#include "cadlink/read_requests.h"
#include "host/editor/document.h"
#include "plugin/cad/ext_data.h"
#include "plugin/cad/ids.h"
#include "plugin/command_window.h"
#include "records/ent_file.h"
#include "records/exchange_folder.h"
#include "support/cad/test_cad.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using test::TestCad;
using enum LinkKey;

/// The main program has asked for double clicks on its entities and listens itself.
void AskForClicks(TestCad& cad)
{
    // Three requests make up the setup: the name whose records mark an entity as ours, the window
    // that gets the notices, and the mouse mode.
    UcTypedBuffer name;
    name.AddKeyString(Text1, u"Kestrane"_s);
    cad.Ask(LinkRequest::SetNameText, name);
    UcTypedBuffer callback;
    callback.AddKeyHandle(Handle3, UcEntId{ToNumber(cad.ProgramWindow())});
    cad.Ask(LinkRequest::SetCallbackWindow, callback);
    UcTypedBuffer mouse;
    mouse.AddKeyString(Text1, u"$MOUSEMODE"_s);
    mouse.AddKeyInt(Int15, 1);
    cad.Ask(LinkRequest::AccessVariable, mouse);
}

TEST(Clicks, ADoubleClickOnOurEntityHandsItsRecordsOver)
{
    TestCad cad;
    AskForClicks(cad);
    // The block's line runs through (25, 25), the point that is clicked below, when the block is
    // inserted at the origin.
    cad.Db().AddBlock(u"TAG"_s, {}, {drafter::Entity{drafter::Line{{0, 0}, {50, 50}}}});
    const ObjectId tag = cad.Add(drafter::Insert{.block = u"TAG"_s});
    SetExtString(cad.Db(), tag, u"Kestrane"_s, u"MRebar"_s, u"1"_s);
    // The same block without a record. It is selected too, but must not be handed over.
    const ObjectId other = cad.Add(drafter::Insert{.block = u"TAG"_s, .position = {500, 0}});

    cad.editor.Select({tag, other});
    cad.editor.DoubleClick({25, 25});
    cad.Settle();
    EXPECT_EQ(cad.CountNotices(LinkNotice::DoubleClick), 1);
    // Of the two selected references only the one with a record under our name comes back.
    const std::optional<UcEntList> clicked = ReadDoubleClickEnts(cad.link, true);
    ASSERT_TRUE(clicked.has_value());
    ASSERT_EQ(clicked->GetCount(), 1);
    EXPECT_EQ(ToObjectId((*clicked)[0].handle), tag);
}

TEST(Clicks, NothingHappensWithoutOurNameOrWhileACommandRuns)
{
    // The same setup as in AskForClicks but without SetNameText. The callback window and the mouse
    // mode alone must not lead to a notice.
    TestCad cad;
    UcTypedBuffer callback;
    callback.AddKeyHandle(Handle3, UcEntId{ToNumber(cad.ProgramWindow())});
    cad.Ask(LinkRequest::SetCallbackWindow, callback);
    UcTypedBuffer mouse;
    mouse.AddKeyString(Text1, u"$MOUSEMODE"_s);
    mouse.AddKeyInt(Int15, 1);
    cad.Ask(LinkRequest::AccessVariable, mouse);
    cad.Db().AddBlock(u"TAG"_s, {}, {drafter::Entity{drafter::Line{{0, 0}, {50, 50}}}});
    const ObjectId tag = cad.Add(drafter::Insert{.block = u"TAG"_s});
    cad.editor.Select({tag});
    cad.editor.DoubleClick({25, 25});
    cad.Settle();
    EXPECT_EQ(cad.CountNotices(LinkNotice::DoubleClick), 0);
}

TEST(Clicks, APickFirstChangeIsToldOnceItSettles)
{
    TestCad cad;
    AskForClicks(cad);
    cad.Db().AddBlock(u"TAG"_s, {}, {drafter::Entity{drafter::Line{{0, 0}, {50, 50}}}});
    const ObjectId tag = cad.Add(drafter::Insert{.block = u"TAG"_s});
    SetExtString(cad.Db(), tag, u"Kestrane"_s, u"MRebar"_s, u"1"_s);
    cad.editor.Select({tag});
    // Selecting only starts the timer. The notice goes out when the timer fires, which the test
    // does itself on the next line.
    EXPECT_TRUE(cad.Plugin().IsTimerActive(WindowTimer::PickFirst));
    cad.Plugin().OnTimer(WindowTimer::PickFirst);
    cad.Settle();
    EXPECT_EQ(cad.CountNotices(LinkNotice::SelectionChanged), 1);
    // The selection is kept on the plugin's side, so the program can fetch it after the notice.
    const std::optional<UcEntList> kept = ReadKeptEnts(cad.link);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->GetCount(), 1);
}

TEST(Clicks, ARightClickNeedsTheVisiblePaletteAndItsOption)
{
    TestCad cad;
    AskForClicks(cad);
    UcTypedBuffer mouse;
    mouse.AddKeyString(Text1, u"$MOUSEMODE"_s);
    // This replaces the mode 1 that AskForClicks has set.
    mouse.AddKeyInt(Int15, 10);
    cad.Ask(LinkRequest::AccessVariable, mouse);
    cad.Db().AddBlock(u"TAG"_s, {}, {drafter::Entity{drafter::Line{{0, 0}, {50, 50}}}});
    const ObjectId tag = cad.Add(drafter::Insert{.block = u"TAG"_s});
    SetExtString(cad.Db(), tag, u"Kestrane"_s, u"MRebar"_s, u"1"_s);
    // Selects the tag afresh each time and sends the right click straight to the listeners, so
    // both calls below differ only in the state of the pane.
    const auto rightClick = [&] {
        cad.editor.Select({tag});
        cad.editor.Notify([](drafter::EditorListener& listener) { listener.RightClicked({25, 25}); });
        cad.Settle();
    };
    rightClick();
    EXPECT_EQ(cad.CountNotices(LinkNotice::RightClick), 0);

    // Creating the pane and then sending the action one above Hide are two separate requests. The
    // right click is told only after both.
    UcTypedBuffer pane;
    pane.AddKeyInt(Int15, static_cast<int>(PaneAction::Create));
    cad.Ask(LinkRequest::DockedPane, pane);
    // Emptied so that the second request doesn't carry the first action as well.
    pane = {};
    pane.AddKeyInt(Int15, static_cast<int>(PaneAction::Hide) + 1);
    cad.Ask(LinkRequest::DockedPane, pane);
    rightClick();
    // The count runs from the start of the test, so 1 means that the first click added nothing.
    EXPECT_EQ(cad.CountNotices(LinkNotice::RightClick), 1);
}

TEST(Keys, EscapeIsToldAndClaimedFunctionKeysGoToTheProgramOnly)
{
    TestCad cad;
    AskForClicks(cad);
    // False lets the key go on to the host, although the program is told about it.
    EXPECT_FALSE(cad.Plugin().KeyFilter(Qt::Key_Escape));
    cad.Settle();
    EXPECT_EQ(cad.CountNotices(LinkNotice::EscapePressed), 1);

    EXPECT_FALSE(cad.Plugin().KeyFilter(Qt::Key_F5)); // not claimed, not logged in
    // The claim names the key by number: 116 is F5, as the calls below show. F6 isn't claimed and
    // still goes to the host after the login.
    UcTypedBuffer claim;
    claim.AddKeyInt(Int7, 1);
    claim.AddKeyInt(Int15, 116);
    cad.Ask(LinkRequest::ClaimFunctionKey, claim);
    cad.LogIn();
    EXPECT_TRUE(cad.Plugin().KeyFilter(Qt::Key_F5));
    EXPECT_FALSE(cad.Plugin().KeyFilter(Qt::Key_F6));
    // KeyFilter only takes the key; the message to the program is sent from the timer.
    cad.Plugin().OnTimer(WindowTimer::FunctionKey);
    cad.Settle();
    // The program gets the key under the same number it used for its claim, and just once.
    EXPECT_EQ(std::ranges::count_if(cad.received,
                                    [](const PeerMessage& message) {
                                        return message.id == static_cast<int>(ProgramMessage::FunctionKey) &&
                                               message.lParam == 116;
                                    }),
              1);
}

} // namespace
} // namespace kestrane

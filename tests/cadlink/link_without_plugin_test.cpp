/*
 * Checks what UcCadLink and the inputs built on it do when no plug-in answers, and how a deferred
 * command is kept and run. ScriptedPrompts collects the messages that would be shown, so the tests
 * can count them. Inputs that normally repeat until Escape must end by themselves here, or the
 * caller would loop forever.
 */
#include "cadlink/cad_link.h"

#include "base/messages.h"
#include "cadlink/draw_requests.h"
#include "cadlink/member_input.h"
#include "cadlink/text_picks.h"
#include "cadlink/view_requests.h"
#include "platform/messenger.h"
#include "platform/strings.h"
#include "records/ent_list.h"
#include "support/prompts/scripted_prompts.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

TEST(LinkWithoutPlugin, SaysWhatIsMissingOnlyWhenActivated)
{
    ScriptedPrompts prompts;
    EndpointToken found = EndpointToken::None;
    // The lookup captures `found` by reference, so setting it later makes a host window appear to
    // the same link.
    UcCadLink link(EndpointToken::None, {.findCadWindow = [&] { return found; }});
    EXPECT_FALSE(link.CheckLink());
    EXPECT_FALSE(link.CheckLink(true));

    // This host answers 0 to everything, as a window without the plug-in would, so binding fails
    // and the second message differs from the first.
    const Endpoint host({u"Drawing1.dxf"_s}, [](const PeerMessage&) { return 0; });
    found = host.Token();
    EXPECT_FALSE(link.Bind(found, BindMode::Quiet));
    EXPECT_FALSE(link.CheckLink(true));
    EXPECT_EQ(prompts.Texts(), (QStringList{GetMessageText(Message::CadNotRunning),
                                            GetMessageText(Message::PluginNotInstalled)}));
}

TEST(LinkWithoutPlugin, InputsThatAskUntilEscapeEnd)
{
    ScriptedPrompts prompts;
    UcCadLink link;
    EXPECT_FALSE(PickText(link));
    // Reporting a cancel is what lets a loop that asks until Escape come to an end.
    EXPECT_TRUE(link.WasCancelled());
    UcDblLine member{{{0, 0}, {1000, 0}}, {{0, 200}, {1000, 200}}};
    EXPECT_FALSE(ExtendToLine(link, member, UcPoint(1000, 100)));
    EXPECT_EQ(prompts.Texts().size(), 2);
    EXPECT_EQ(GetPickSize(link), 100);

    UcEntList list;
    list.AddLine({0, 0}, {1, 0});
    EXPECT_FALSE(DrawEntList(link, list));
}

TEST(DeferredCommand, RunsOnceInTheCommandAndOnlyForALivingOwner)
{
    UcCadLink link;
    int runs = 0;
    // inCadCommand adds 1 only while the link runs a command, so a step run outside one would not
    // be counted.
    const auto step = [&] { runs += link.inCadCommand; };
    link.SetDeferredCommand(nullptr, [&] {
        step();
        // The command sets its successor while it is still running, so the link must empty its
        // slot before the call; clearing it afterwards would lose the successor.
        link.SetDeferredCommand(nullptr, step);
    });
    EXPECT_TRUE(link.RunDeferredCommand());
    EXPECT_TRUE(link.RunDeferredCommand());
    EXPECT_FALSE(link.RunDeferredCommand());
    {
        QObject owner;
        link.SetDeferredCommand(&owner, step);
    }
    // The owner has been destroyed, so its command is dropped without running.
    EXPECT_FALSE(link.RunDeferredCommand());
    EXPECT_FALSE(link.RunCommandInCad(nullptr, step));
    EXPECT_FALSE(link.RunDeferredCommand());
    EXPECT_EQ(runs, 2);

    link.SetDeferredCommand(nullptr, [] { throw UcException(); });
    EXPECT_THROW(link.RunDeferredCommand(), UcException);
    // The flag has to be reset even when the command throws.
    EXPECT_FALSE(link.inCadCommand);
}

} // namespace
} // namespace kestrane

// A second start handed to the host that runs, against the real host.
#include "host_program.h"

#include "host/dxf/drawing_file.h"
#include "launchers/plugin/cad_hosts.h"
#include "launchers/plugin/host_reuse.h"
#include "support/prompts/scripted_prompts.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kestrane::test {
namespace {

TEST(HostReuse, TheCommandOpensEachDrawingWholeAndStartsTheProgramOnlyWhenAsked)
{
    // The spaces and the Korean letters must come through unquoted: the path takes a line of its
    // own after OPEN, so the line break ends it.
    const QString blanks = QDir::root().filePath(u"a folder/두 개.dxf"_s);
    EXPECT_EQ(MakeReuseCommand({blanks}, true), u"OPEN\n"_s + blanks + u"\nqtv\n"_s);
    EXPECT_EQ(MakeReuseCommand({blanks, blanks}, false), u"OPEN\n%1\nOPEN\n%1\n"_s.arg(blanks));
    EXPECT_EQ(MakeReuseCommand({}, true), u"qtv\n"_s);
    // An empty command means that there is nothing to send; nullopt, below, means that a path
    // cannot be sent.
    EXPECT_EQ(MakeReuseCommand({}, false), QString());
    // Each of these would reach the host as a key of its own: Enter, Escape, a tab.
    for (const QString& path : {u"/tmp/a\nERASE ALL\n.dxf"_s, u"/tmp/a\u001b.dxf"_s, u"/tmp/a\tb.dxf"_s})
        EXPECT_EQ(MakeReuseCommand({path}, true), std::nullopt) << path.toStdString();
}

TEST(HostReuse, TheRunningHostOpensTheDrawingOfASecondStart)
{
    // The order matters: without a host even a path with a line break gives NoHostRunning, and the
    // same kind of path is Refused once a host runs.
    ScriptedPrompts prompts;
    EXPECT_EQ(ReuseRunningHost({}), HostReuse::NoHostRunning);
    EXPECT_EQ(ReuseRunningHost({u"/tmp/a\nb.dxf"_s}), HostReuse::NoHostRunning) << "a new host takes it whole";
    const HostProgram host;
    ASSERT_NE(host.Window(), EndpointToken::None);
    QTemporaryDir folder;
    const QString drawing = folder.filePath(u"second start.dxf"_s);
    drafter::Database db;
    db.Append({drafter::Line{{0, 0}, {500, 500}}});
    ASSERT_TRUE(drafter::SaveDrawing(db, drawing).isEmpty());
    EXPECT_EQ(ReuseRunningHost({u"/tmp/a\nERASE ALL\n.dxf"_s}), HostReuse::Refused);
    EXPECT_EQ(ReuseRunningHost({drawing}), HostReuse::HandedOver);
    // The hand-over returns before the drawing is necessarily open, so the title is polled. It
    // can't match early, since the host starts on plan.dxf.
    EXPECT_TRUE(WaitUntil([&] { return GetLowerCaption(host.Window()).startsWith(u"second start.dxf"_s); }))
        << GetLowerCaption(host.Window()).toStdString();
    EXPECT_EQ(prompts.Texts(), QStringList{}) << "no message: the host took the text on its command line";
}

} // namespace
} // namespace kestrane::test

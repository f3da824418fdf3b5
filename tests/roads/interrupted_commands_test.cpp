// Commands that the user leaves half-way: Escape after the first answers, and the drawing closed under a
// dialog. Each ends quietly and leaves the drawing and the windows as they were.
#include "roads/sample_site_in_host.h"

#include "app/command_palette.h"
#include "app/palette_window.h"
#include "host/editor/document.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

struct HalfWay {
    int command;
    QStringList answers;
};

TEST(InterruptedCommands, EscapeAfterTheFirstAnswersLeavesNothingBehind)
{
    SampleSiteInHost program;
    ASSERT_TRUE(program.LogIn());
    for (const HalfWay& step : {HalfWay{340, {u"1000,1000"_s}}, HalfWay{410, {u"ALL"_s, {}}},
                                HalfWay{400, {u"ALL"_s, {}}}, HalfWay{726, {u"ALL"_s, {}}}}) {
        SCOPED_TRACE(step.command);
        CommandRun run(program);
        run.user.answers = step.answers;
        run.Choose(step.command);
        EXPECT_GE(run.user.answered, 1) << run.user.met.join(u", "_s).toStdString();
        const QStringList wrong = run.Leftovers();
        EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u"; "_s).toStdString() << " after "
                                     << run.user.met.join(u", "_s).toStdString();
    }
}

TEST(InterruptedCommands, ClosingTheDrawingUnderAnOpenDialogEndsTheCommandQuietly)
{
    SampleSiteInHost program;
    ASSERT_TRUE(program.LogIn());
    CommandRun run(program);
    bool closed = false;
    run.user.onDialog = [&] {
        if (!closed) {
            closed = true;
            program.cad.editor.Docs().Close(program.cad.editor.Doc());
        }
    };
    run.Choose(409);
    EXPECT_TRUE(closed) << run.user.met.join(u", "_s).toStdString();
    EXPECT_FALSE(QApplication::activeModalWidget());
    EXPECT_TRUE(program.shell.Palette() && program.shell.Palette()->Palette().AreCommandsEnabled());
    // A new drawing, and the next command runs on it.
    program.cad.editor.Docs().Open(program.plan);
    CommandRun next(program);
    next.Choose(400);
    EXPECT_TRUE(next.Leftovers().isEmpty()) << next.Leftovers().join(u"; "_s).toStdString();
}

} // namespace
} // namespace kestrane::test

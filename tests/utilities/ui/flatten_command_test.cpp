/*
 * Checks flattening at two levels: the Lisp text that MakeFlattenInput builds for the host, and a
 * full run in which the host executes the shipped routine. FlattenZ gets the directory holding the
 * routine and a flag that says whether to ask first. Its effect on the drawing is read only after
 * cad.Settle().
 */
#include "utilities/ui/flatten_command.h"

#include "host/database/shapes.h"
#include "platform/strings.h"
#include "support/cad/test_cad.h"
#include "support/harness/paths.h"
#include "support/prompts/scripted_prompts.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

TEST(FlattenInput, LoadsTheRoutineOnlyWhenTheHostLacksItAndNamesItWithForwardSlashes)
{
    // A backslash starts an escape sequence in a Lisp string, so the path could not be passed on
    // unchanged. The trailing space belongs to the expected text.
    EXPECT_EQ(
        MakeFlattenInput(u"C:\\Kestrane\\support\\SuperFlatten.lsp"_s),
        u"(if (not c:SuperFlatten) (load \"C:/Kestrane/support/SuperFlatten.lsp\")) (c:SuperFlatten) "_s);
}

struct FlattenCommand : testing::Test {
    TestCad cad;
    ScriptedPrompts prompts;
    QTemporaryDir support;

    FlattenCommand()
    {
        // The routine as the installation ships it.
        EXPECT_TRUE(QFile::copy(SourcePath(u"data/utilities/SuperFlatten.lsp"_s),
                                support.filePath(u"SuperFlatten.lsp"_s)));
    }
};

TEST_F(FlattenCommand, ThePickedElementsGetZeroAndADeclinedQuestionChangesNothing)
{
    const drafter::ObjectId raised = cad.Add(drafter::Line{{0, 0, 500}, {1000, 0, 500}});
    cad.Add(drafter::Line{{0, 5000, 300}, {1000, 5000, 300}});

    prompts.WillAnswer(Answer::No);
    EXPECT_FALSE(FlattenZ(cad.link, support.path(), true));
    // Settling before the check matters for the No as well: a change that came late would
    // otherwise go unnoticed.
    cad.Settle();
    EXPECT_EQ(cad.Db().FindShape<drafter::Line>(raised)->start.z, 500);

    // The click at (500, 0) lies on the first line, far from the one at y 5000.
    cad.user.Click({500, 0}).Enter();
    EXPECT_TRUE(FlattenZ(cad.link, support.path(), false));
    cad.Settle();

    const drafter::Line* line = cad.Db().FindShape<drafter::Line>(raised);
    ASSERT_TRUE(line);
    EXPECT_TRUE(cad.failures.isEmpty())
        << cad.failures.join(u'\n').toStdString() << cad.printed.toStdString();
    // A UcPoint made from two numbers has z 0, so this comparison also covers the height that was
    // 500.
    EXPECT_EQ(line->start, UcPoint(0, 0));
    EXPECT_EQ(line->end, UcPoint(1000, 0));
}

} // namespace
} // namespace kestrane

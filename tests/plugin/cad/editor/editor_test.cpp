#include "plugin/cad/editor/command_line.h"
#include "plugin/cad/editor/document_session.h"
#include "plugin/cad/editor/views.h"
#include "plugin/cad/entity_edits.h"
#include "plugin/cad/entity_reader.h"
#include "support/host/test_host.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

TEST(HostEditor, TheViewWidensOnlyForPointsOutsideIt)
{
    drafter::test::TestHost host;
    EXPECT_EQ(GetPickTolerance(host.editor), 5);
    const Extents before = GetViewCorners(host.editor);
    ZoomToInclude(host.editor, {1, 1}, {2, 2});
    EXPECT_EQ(GetViewCorners(host.editor).max, before.max);
    ZoomToInclude(host.editor, {1, 1}, {9000, 0});
    EXPECT_GT(GetViewCorners(host.editor).max.x, 9000);
    EXPECT_LT(GetViewCorners(host.editor).min.x, before.min.x);
}

TEST(HostEditor, CopiesPrintsAndReportsItsVersion)
{
    drafter::test::TestHost host;
    const ObjectId id = host.Add(drafter::Point{{1, 2}});
    CopyByCommand(host.editor, {&id, 1}, {10.5, 0});
    EXPECT_EQ(GetEntityPointsById(host.Db(), host.Db().LastEntity()), (PointList{{11.5, 2}}));
    const QString text = u"100%s%n"_s.repeated(200);
    PrintMessage(host.editor, text);
    EXPECT_TRUE(host.printed.endsWith(text));
    EXPECT_EQ(GetHostVersion(host.editor), 22);
}

TEST(HostEditor, ReturningNeverClosesTheDrawingReturnedTo)
{
    drafter::test::TestHost host;
    DocumentSession session(host.editor);
    const drafter::Document* plan = &host.editor.Doc();
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"Other.dxf"_s);
    EXPECT_FALSE(session.OpenDocument(path));
    EXPECT_EQ(host.failures.size(), 1);
    ASSERT_TRUE(WriteEntitiesToFile(host.Db(), {}, {}, path));
    ASSERT_TRUE(session.OpenDocument(path));
    EXPECT_EQ(GetDrawingPath(host.editor), path);
    EXPECT_TRUE(session.ReturnToPreviousDocument(true));
    EXPECT_TRUE(session.ReturnToPreviousDocument(true));
    ASSERT_EQ(host.editor.Docs().All().size(), 1u);
    EXPECT_EQ(&host.editor.Doc(), plan);
}

} // namespace
} // namespace kestrane

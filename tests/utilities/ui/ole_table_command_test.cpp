#include "utilities/ui/ole_table_command.h"

#include "cadlink/drawing_requests.h"
#include "cadlink/pick_requests.h"
#include "core/command_selection.h"
#include "platform/clipboard_metafile.h"
#include "platform/strings.h"
#include "plugin/cad/ids.h"
#include "support/building/test_building.h"
#include "support/cad/test_cad.h"
#include "support/emf/emf_writer.h"
#include "support/host/drawing_picture.h"
#include "support/prompts/scripted_prompts.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using test::TestCad;

struct OleTables : testing::Test {
    TestBuilding building;
    TestCad cad;
    ScriptedPrompts prompts;

    ~OleTables() override
    {
        TakeCommandSelection();
        ResetOleTables();
    }

    UcEntId AddOleFrame()
    {
        return ToEntId(cad.Db().Append(drafter::Entity{drafter::ForeignShape{u"OLE2FRAME"_s}}));
    }
    UcEntList Drawn(EntKind kind)
    {
        return cad.FromCommand([&] { return GetEntDataOfKinds(cad.link, {kind}); }).value_or(UcEntList());
    }
    /// A pending object whose box runs from (0, 0) to (1000, 500).
    static UcEnt PendingObject(UcEntId handle)
    {
        UcEnt object;
        object.kind = EntKind::Ole2Frame;
        object.handle = handle;
        object.points = {{0, 0}, {1000, 500}};
        return object;
    }
};

TEST_F(OleTables, TheHostCopiesNoEmbeddedObjectToTheClipboardButDrawingsItDoes)
{
    const UcEntId frame = AddOleFrame();
    drafter::Line line{{0, 0}, {100, 0}};
    const UcEntId plain = ToEntId(cad.Db().Append(drafter::Entity{line}));
    EXPECT_FALSE(cad.FromCommand([&] { return CopyEntsToClipboard(cad.link, {&frame, 1}); }));
    const UcEntId both[] = {plain, frame};
    EXPECT_FALSE(cad.FromCommand([&] { return CopyEntsToClipboard(cad.link, both); }));
    EXPECT_TRUE(cad.FromCommand([&] { return CopyEntsToClipboard(cad.link, {&plain, 1}); }));
}

TEST_F(OleTables, APendingObjectGetsTheClipboardTableInItsBoxAndTheLastOneEndsTheSeries)
{
    ASSERT_TRUE(WriteClipboardMetafile(test::MakeTablePicture(3, 3, 60, 20)));
    UcEntList pending;
    pending.Add(PendingObject(AddOleFrame()), u"0"_s);
    SetCommandSelection(std::move(pending));
    cad.InCommand([&] { ExcelOleToTable(cad.link); });

    const UcEntList lines = Drawn(EntKind::Line);
    ASSERT_EQ(lines.GetCount(), 4 + 2 + 2) << "the frame's sides and two inner borders each way";
    Extents box;
    for (const UcEnt& line : lines)
        UpdateExtents(box, line.points);
    // The picture, 180 by 60, fills the box's width of 1000 from its upper left corner.
    EXPECT_NEAR(box.min.x, 0, 1e-6);
    EXPECT_NEAR(box.max.y, 500, 1e-6);
    EXPECT_NEAR(box.Width(), 1000, 1e-6);
    EXPECT_NEAR(box.Height(), 1000.0 / 3, 1e-3) << "as the drawing stores it";
    EXPECT_EQ(Drawn(EntKind::Text).GetCount(), 9);
    EXPECT_TRUE(drafter::test::SaveDrawingPicture(cad.Db(), u"pasted_table_in_host"_s));
    EXPECT_TRUE(prompts.Messages().empty());
    EXPECT_TRUE(TakeCommandSelection().IsEmpty()) << "nothing is pending any more";
}

TEST_F(OleTables, AClipboardWithoutATableStopsTheSeriesAndKeepsTheObjectsNotDrawn)
{
    QGuiApplication::clipboard()->setText(u"R1C1"_s);
    UcEntList pending;
    pending.Add(PendingObject(AddOleFrame()), u"0"_s);
    pending.Add(PendingObject(AddOleFrame()), u"0"_s);
    SetCommandSelection(std::move(pending));
    cad.InCommand([&] { ExcelOleToTable(cad.link); });
    EXPECT_TRUE(Drawn(EntKind::Line).IsEmpty());
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].text, u"작업을 수행할 수 없습니다."_s);
    EXPECT_EQ(TakeCommandSelection().GetCount(), 1);
}

TEST_F(OleTables, TheFirstRunTellsWhyTheHostCannotCopyTheObjectsAndKeepsThemForTheNext)
{
    // An embedded object that shows as its picture's block, as a saved drawing keeps it.
    drafter::Polyline outline;
    for (const UcPoint& corner : {UcPoint{0, 0}, UcPoint{1000, 0}, UcPoint{1000, 500}, UcPoint{0, 500}})
        outline.vertices.push_back({.point = corner});
    outline.closed = true;
    cad.Db().AddBlock(u"OLEPICTURE"_s, {0, 0}, {drafter::Entity{outline}});
    cad.Db().Append(drafter::Entity{drafter::ForeignShape{u"OLE2FRAME"_s, u"OLEPICTURE"_s, {2000, 1000}}});
    cad.user.Click({1900, 900}).Click({3100, 1600}).Enter().Click({5000, 3000});
    cad.InCommand([&] { ExcelOleToTable(cad.link); });
    ASSERT_EQ(prompts.Messages().size(), 1u) << cad.user.Messages().join(u'|').toStdString();
    EXPECT_EQ(prompts.Messages()[0].text, u"작업을 수행할 수 없습니다."_s);
    EXPECT_TRUE(cad.printed.contains(u"이 호스트에는 OLE 개체를 그림으로 옮길 프로그램이 없습니다."_s))
        << cad.printed.toStdString();
    EXPECT_TRUE(Drawn(EntKind::Line).IsEmpty());
    const UcEntList pending = TakeCommandSelection();
    ASSERT_EQ(pending.GetCount(), 1);
    EXPECT_EQ(pending[0].kind, EntKind::Ole2Frame);
}

} // namespace
} // namespace kestrane

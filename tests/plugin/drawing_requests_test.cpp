/*
 * Checks the requests that draw entities, read them back, write them to a new drawing and keep
 * data in a drawing's dictionaries. Most tests send a request through the link and then look at
 * the answer and at the database behind it. Where data has to last, the drawing is saved and
 * reopened in between, so that the values come from the file and not from memory. Requests that
 * fail are checked as well, for what they leave in place.
 */
#include "cadlink/draw_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/read_requests.h"
#include "cadlink/xdata_requests.h"
#include "host/editor/document.h"
#include "platform/safe_file.h"
#include "plugin/cad/ids.h"
#include "support/cad/test_cad.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using test::TestCad;
using enum LinkKey;

const QString kApplication = QStringLiteral("Kestrane");

/// A line with data and an arc, in one group.
UcEntList LineAndArc()
{
    UcEntList list;
    list.current.layer = u"A"_s;
    // The pointer is used only until the arc is added, so nothing here relies on it staying valid
    // while the list grows.
    UcEnt* line = list.AddLine({0, 0}, {1000, 0}, 3);
    UcTypedBuffer values;
    values.Write(u"x"_s, 40000, 2.5);
    line->SetXData(kApplication, u"K"_s, values);
    // Centre, start and end: a quarter circle of radius 10 from (10, 0) to (0, 10).
    list.AddArc({0, 0}, {10, 0}, {0, 10}, 3);
    // The group names its members by their index in the list, so both must have been added before.
    list.AddGroup(0, 1);
    return list;
}

TEST(DrawingRequests, AListKeepsItsDataAndGroupThroughSaveAndReopen)
{
    TestCad cad;
    ASSERT_TRUE(cad.FromCommand([&] { return DrawEntList(cad.link, LineAndArc()); }).has_value());
    cad.SaveAndReopen();

    // With onlyWithXData at 0 the arc comes back too, although it has no data under this
    // application.
    const std::optional<UcEntList> read = GetEntDataOfKinds(
        cad.link, {EntKind::Line, EntKind::Arc}, {.application = kApplication, .onlyWithXData = 0}, {});
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->GetCount(), 2);
    // The order after reopening isn't taken for granted: the line is found by its kind, and the
    // arc is then the other one.
    const UcEnt& line = (*read)[0].kind == EntKind::Line ? (*read)[0] : (*read)[1];
    const UcEnt& arc = &line == &(*read)[0] ? (*read)[1] : (*read)[0];
    EXPECT_EQ(arc.kind, EntKind::Arc);
    // The group shows as a related handle that is set and is the same for both members.
    EXPECT_NE(line.firstRelated.handle, UcEntId::kNone);
    EXPECT_EQ(line.firstRelated, arc.firstRelated);
    EXPECT_EQ(read->GetEntLayer(line), u"A");
    EXPECT_EQ(line.color, 3);
    const std::optional<UcTypedBuffer> data = line.GetXData(kApplication, u"K");
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->GetString(0), u"x");
    // 40000 is more than a signed 16-bit number can hold (32767), so it would come back changed if
    // it were stored as one.
    EXPECT_EQ(data->GetInt(1), 40000);
    EXPECT_EQ(data->GetDouble(2), 2.5);
    EXPECT_FALSE(arc.HasXData(kApplication));

    const EntIdList both{UcEntId(line.handle), UcEntId(arc.handle)};
    const std::optional<Extents> box = GetEntsExtents(cad.link, both);
    ASSERT_TRUE(box.has_value());
    // The line gives the width from 0 to 1000, the arc the height from 0 to 10.
    EXPECT_EQ(box->min, UcPoint(0, 0));
    EXPECT_EQ(box->max, UcPoint(1000, 10));
}

TEST(DrawingRequests, AListDrawnAsABlockLeavesOnlyTheReference)
{
    TestCad cad;
    const std::optional<UcEntId> reference = cad.FromCommand([&] {
        return DrawEntList(cad.link, LineAndArc(), {.asBlock = true, .layer = u"BLOCKS"_s, .color = 5});
    });
    ASSERT_TRUE(reference.has_value());
    // The line and the arc now live in the block, so the reference is the drawing's only entity.
    const ObjectIds all = cad.Db().Entities();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all.front(), ToObjectId(*reference));
    EXPECT_EQ(cad.Db().Find(all.front())->properties.layer, u"BLOCKS");
}

TEST(DrawingRequests, SingleEntitiesNeedTheirPoints)
{
    TestCad cad;
    struct Case {
        LinkRequest request;
        std::vector<UcPoint> points;
        bool made;
    };
    // A line needs two points and an arc three. A hatch needs a closed outline: with four points
    // each, the one that ends on its first point is made and the one that ends on (0, 10) is not.
    const Case cases[] = {
        {LinkRequest::DrawLine, {{0, 0}, {10, 0}}, true},
        {LinkRequest::DrawLine, {{0, 0}}, false},
        {LinkRequest::DrawArc, {{0, 0}, {10, 0}, {0, 10}}, true},
        {LinkRequest::DrawArc, {{0, 0}, {10, 0}}, false},
        {LinkRequest::DrawPolyline, {{0, 0}, {10, 0}, {10, 10}}, true},
        {LinkRequest::DrawHatch, {{0, 0}, {10, 0}, {10, 10}, {0, 0}}, true},
        {LinkRequest::DrawHatch, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, false},
    };
    for (const Case& test : cases) {
        UcTypedBuffer items;
        items.AddKeyPointList(Points11, test.points);
        items.AddKeyInt(Int7, 2);
        items.AddKeyString(Text1, u"SOLID"_s);
        const UcLinkArgs answer = cad.Ask(test.request, items);
        EXPECT_EQ(answer.result, test.made) << static_cast<int>(test.request) << " " << test.points.size();
        // A refused request answers with a null handle, so result and handle must agree.
        EXPECT_EQ(ToObjectId(answer.handle3) != ObjectId::Null, test.made);
    }
}

TEST(DrawingRequests, EntitiesAreErasedOnlyWhenTheirNewDrawingWasWritten)
{
    TestCad cad;
    const ObjectId line = cad.Add(drafter::Line{{0, 0}, {10, 0}});
    const QTemporaryDir folder;
    const auto write = [&](const QString& path) {
        UcTypedBuffer items;
        items.AddKeyString(Text1, path);
        items.AddKeyHandleList(Handles4, std::array{ToEntId(line)});
        items.AddKeyInt(Int7, 1);
        return cad.Ask(LinkRequest::WriteToNewDrawing, items).result;
    };
    // The failing write comes first, because the one that succeeds takes the line out of the
    // drawing. With its folder missing the file can't be written, and the line must stay.
    EXPECT_EQ(write(folder.filePath(u"missing/folder/out.dxf"_s)), 0);
    EXPECT_NE(cad.Db().Find(line), nullptr);
    EXPECT_EQ(write(folder.filePath(u"out.dxf"_s)), 1);
    EXPECT_EQ(cad.Db().Find(line), nullptr);
    EXPECT_TRUE(QFileInfo::exists(folder.filePath(u"out.dxf"_s)));
}

TEST(QueryRequests, HandleTextsGoBothWaysAndTheHostIsKindOne)
{
    TestCad cad;
    const ObjectId first = cad.Add(drafter::Line{{0, 0}, {10, 0}});
    const ObjectId second = cad.Add(drafter::Line{{0, 0}, {0, 10}});
    const EntIdList ids{ToEntId(first), ToEntId(second)};
    const std::optional<QStringList> texts = GetHandleTexts(cad.link, ids);
    ASSERT_TRUE(texts.has_value());
    ASSERT_EQ(texts->size(), 2);
    // The handle in the middle belongs to no entity. It is skipped without failing the request,
    // and the other two keep their order.
    const std::optional<EntIdList> back =
        GetEntsByHandleTexts(cad.link, texts->at(0) + u";FFFFFF;"_s + texts->at(1));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(ToObjectIds(*back), (ObjectIds{first, second}));

    const UcLinkArgs info = cad.Ask(LinkRequest::GetCadInfo);
    EXPECT_EQ(info.result, 22);
    EXPECT_EQ(info.text1, u"Drafter");
    // The line added last, since no request in between has drawn anything.
    EXPECT_EQ(ToObjectId(cad.Ask(LinkRequest::GetLastEntity).handle3), second);
}

TEST(DocumentRequests, ABuildingsCopySurvivesSavingAndAFileThatDoesNotReadKeepsIt)
{
    TestCad cad;
    const QTemporaryDir folder;
    UcTypedBuffer building;
    building.Write(u"site"_s, 7, 1.25);
    const QString in = folder.filePath(u"in.bin"_s);
    ASSERT_TRUE(WriteFileSafely(in, building.Serialize()));
    ASSERT_TRUE(ImportDictData(cad.link, u"KESTRANE_DATA"_s, u"B1"_s, in));
    // From here on the building can only come from the saved file.
    cad.SaveAndReopen();

    const QString out = folder.filePath(u"out.bin"_s);
    ASSERT_TRUE(ExportDictData(cad.link, u"KESTRANE_DATA"_s, u"B1"_s, out));
    UcTypedBuffer read;
    ASSERT_TRUE(read.Parse(ReadWholeFile(out).value_or(QByteArray())));
    EXPECT_TRUE(read.Equals(building));

    // The same entry is imported again from a file that doesn't parse. The import is refused
    // before it replaces anything, so the next export still gives the first building.
    ASSERT_TRUE(WriteFileSafely(in, "not a block"));
    EXPECT_FALSE(ImportDictData(cad.link, u"KESTRANE_DATA"_s, u"B1"_s, in));
    ASSERT_TRUE(ExportDictData(cad.link, u"KESTRANE_DATA"_s, u"B1"_s, out));
    ASSERT_TRUE(read.Parse(ReadWholeFile(out).value_or(QByteArray())));
    EXPECT_TRUE(read.Equals(building));
}

} // namespace
} // namespace kestrane

#include "base/text_file.h"
#include "host/dxf/drawing_file.h"
#include "plugin/cad/block_text_edit.h"
#include "plugin/cad/blocks.h"
#include "plugin/cad/entity_edits.h"
#include "plugin/cad/entity_geometry.h"
#include "plugin/cad/entity_list_writer.h"
#include "plugin/cad/entity_maker.h"
#include "plugin/cad/entity_reader.h"
#include "plugin/cad/ext_data.h"
#include "plugin/cad/groups.h"
#include "plugin/cad/symbols.h"
#include "records/ent_file.h"
#include "records/exchange_lines.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

const QString kApp = u"Kestrane"_s;

UcEntList ReadAll(const Database& db, EntityReadOptions options = {})
{
    UcEntList list;
    EntityReader(db, list, std::move(options)).AddEntities(db.Entities());
    return list;
}

TEST(EntityList, DataAndGroupsSurviveTheDrawingFile)
{
    UcTypedBuffer data;
    data.Write(u"x", 40000, 2.5);
    UcEntList list;
    list.current.layer = u"A"_s;
    list.AddLine({0, 0}, {1000, 0}, 3)->SetXData(kApp, u"K"_s, data);
    list.AddArc({0, 0}, {10, 0}, {0, 10});
    list.AddGroup(0, kLastIndex, kApp, u"G"_s, u"ID:1"_s);
    Database drawn;
    EntityListWriter(drawn).DrawList(list);

    const auto db = drafter::ParseDrawing(drafter::FormatDrawing(drawn), {}).database;
    const UcEntList read = ReadAll(*db, {.application = kApp});
    ASSERT_EQ(read.GetCount(), 2);
    EXPECT_EQ(read.GetEntLayer(read[0]), u"A"_s);
    EXPECT_EQ(GetLayerColour(*db, u"A"_s), 3);
    EXPECT_TRUE(read[0].GetXData(kApp, u"K").value().Equals(data));
    EXPECT_EQ(read[1].points, (PointList{{10, 0, std::tan(kPi / 8)}, {0, 10}}));
    EXPECT_EQ(read[0].firstRelated, read[1].firstRelated);
    EXPECT_EQ(GetExtString(*db, ToObjectId(read[0].firstRelated), kApp, u"G"_s),
              GetHandleText(*db, db->LastEntity()));
    const Extents box = GetEntitiesExtents(*db, db->Entities());
    EXPECT_EQ(box.min, UcPoint(0, 0));
    EXPECT_EQ(box.max, UcPoint(1000, 10));
    EXPECT_EQ(ReadAll(*db, {.application = kApp, .onlyWithData = true}).GetCount(), 1);
    EXPECT_EQ(ReadAll(*db, {.application = kApp, .keyFilter = u"Z"_s, .onlyWithData = true}).GetCount(), 0);
}

TEST(EntityList, EachKindComesBackAsItsPoints)
{
    UcEntList list;
    list.AddCircle({10, 10}, 5);
    list.AddArc({0, 0}, {10, 0}, {0, -10});
    list.AddPolyline(PointList{{0, 0}, {9, 0}, {9, 9}}, true, 1, -1);
    list.AddText(u"D22"_s, {100, 50}, 10, kMiddleCenter, 0, u"Standard"_s);
    list.AddDimension({0, 0}, {1250, 0}, {0, 100}, u"<>"_s, u"Standard"_s);
    list.AddHatch(PointList{{0, 0}, {9, 0}, {9, 9}}, u"SOLID"_s, 1, 0, -3);
    list.NewEnt(EntKind::Text)->points = {{1, 1}};
    list.AddInsert({}, u"missing"_s, {});
    Database db;
    EntityListWriter(db, {.pickTolerance = 6.25}).DrawList(list);
    EXPECT_TRUE(list[6].handle.IsNone() && list[7].handle.IsNone());

    const UcEntList read = ReadAll(db);
    ASSERT_EQ(read.GetCount(), 6);
    EXPECT_EQ(read[0].points, (PointList{{10, 10}, {15, 10, 1}, {5, 10}}));
    EXPECT_NEAR(read[1].points[0].z, std::tan(3 * kPi / 8), 1e-9) << "three quarters stay three quarters";
    EXPECT_EQ(read[2].text, u"W:6.25"_s);
    EXPECT_EQ(GetMidPoint(read[3].points[0], read[3].points[2]), UcPoint(100, 50));
    EXPECT_EQ(read[3].points[4].z, 10);
    EXPECT_EQ(read[4].text, u"1250"_s);
    EXPECT_EQ(read[5].color, 3);
    ObjectIds order = db.Entities();
    db.SortByDrawOrder(order);
    EXPECT_EQ(order.front(), ToObjectId(read[5].handle));

    const UcEntList exploded = ReadAll(db, {.explodeDimensions = true});
    const EntRefs circles = exploded.CollectByType(EntKind::Circle);
    ASSERT_EQ(circles.GetCount(), 3);
    EXPECT_EQ(circles[1]->points[0], UcPoint(0, 100));
    EXPECT_EQ(circles[2]->points[0], UcPoint(1250, 100));
}

TEST(EntityList, TheGroupWithTheTagComesFirstWhenAsked)
{
    Database db;
    CadEntityMaker maker(db);
    const ObjectId bar = maker.AddLine({0, 0}, {9, 0});
    const ObjectId tag = maker.AddBlockRef({}, MakeBlockFromEntities(db, {}, {}, {&bar, 1}), {});
    const UcEntId tagged = ToEntId(CreateAnonymousGroup(db, std::array{bar, tag}));
    const UcEntId plain = ToEntId(CreateAnonymousGroup(db, {&bar, 1}));
    EXPECT_EQ(ReadAll(db, {.tagGroupFirst = true})[0].firstRelated, tagged);
    EXPECT_EQ(ReadAll(db)[0].firstRelated, plain);
}

TEST(EntityList, AnInsertedTagDrawingGetsItsGroupsBack)
{
    Database db;
    CadEntityMaker maker(db);
    const ObjectIds ids = {maker.AddLine({0, 0}, {9, 0}), maker.AddCircle({}, 1), maker.AddPoint({})};
    SetExtInt(db, ids[0], kApp, u"N"_s, 7);
    SetExtInt(db, ids[2], u"Other"_s, u"N"_s, 7);
    CreateAnonymousGroup(db, std::array{ids[1], ids[0]});
    SaveGroupsAsRecords(db, ids, kApp);
    UcEntList list;
    list.AddInsert({}, MakeBlockFromEntities(db, u"B"_s, {}, ids),
                   {.point = {}, .attributeMode = AttributeMode::Tag});

    ObjectIds pieces;
    EntityListWriter(db,
                     {.application = kApp,
                      .takeTagReferences = [&](IdSpan taken) { pieces.assign(taken.begin(), taken.end()); }})
        .DrawList(list);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(db.GroupEntities(GetFirstGroup(db, pieces[0])), (ObjectIds{pieces[1], pieces[0]}));
    EXPECT_EQ(ListExtEntries(db, pieces[0]), QStringList{u"Kestrane_N"_s});
    EXPECT_TRUE(ListExtEntries(db, pieces[2]).isEmpty());
}

TEST(EntityList, BlocksOfTheDrawingStayAndGroupsTakeTheirRange)
{
    Database db;
    CadEntityMaker maker(db);
    const ObjectId bar = maker.AddLine({0, 0}, {5, 0});
    const QString kept = MakeBlockFromEntities(db, u"Mark"_s, {}, {&bar, 1});
    EraseEntities(db, {&bar, 1});

    UcEntList list;
    UcEntPtrArray circle;
    circle.Add(UcEnt{.points = {{0, 0}, {1, 0}}, .kind = EntKind::Circle});
    UcEntPtrArray dot;
    dot.Add(UcEnt{.points = {{0, 0}}, .kind = EntKind::Point});
    list.AddBlockDefReference(list.AddBlockDef({}, u"Mark"_s, circle), {{10, 0}});
    list.AddBlockDefReference(list.AddBlockDef({}, {}, dot), {{20, 0}});
    list.current.layer = u"a"_s;
    list.AddLine({0, 10}, {9, 10}, 4);
    list.current.layer = u"A"_s;
    list.AddLine({0, 20}, {9, 20}, 6);
    list.AddLine({0, 30}, {9, 30});
    list.AddGroup(2, kLastIndex, kApp, u"G"_s, u"ID:1"_s);
    list.AddGroup(0, 1, kApp, u"H"_s, u"ID:99"_s);
    EntityListWriter(db).DrawList(list);

    EXPECT_EQ(db.Entities().size(), 5u) << "no loose pieces of the definitions are left";
    ASSERT_EQ(db.Entities(u"Mark"_s).size(), 1u);
    EXPECT_EQ(GetEntKind(db, db.Entities(u"Mark"_s).front()), EntKind::Line);
    EXPECT_TRUE(db.FindShape<drafter::Insert>(ToObjectId(list[1].handle))->block.startsWith(u"*U"_s));
    EXPECT_EQ(db.Layers().Names().filter(u"a"_s, Qt::CaseInsensitive).size(), 1);
    EXPECT_EQ(GetLayerColour(db, u"A"_s), 4);
    const ObjectId lines = GetFirstGroup(db, ToObjectId(list[2].handle));
    EXPECT_EQ(db.GroupEntities(lines).size(), 3u);
    EXPECT_EQ(GetExtString(db, lines, kApp, u"G"_s), GetHandleText(db, ToObjectId(list[1].handle)));
    EXPECT_FALSE(HasExtData(db, GetFirstGroup(db, ToObjectId(list[0].handle)), kApp));
}

TEST(BlockTextEdit, RewritesATagInItsGroupAndPurgesTheOldBlock)
{
    UcEntList content;
    for (const QString& text : {u"+"_s, u"b"_s, u"mark"_s, u"c"_s}) {
        if (text == u"mark")
            content.AddCircle({}, 5);
        content.AddText(text, {}, 10, 1, 0, u"Standard"_s);
    }
    UcEntList list;
    list.current.layer = u"TAG"_s;
    list.AddBlockDefReference(list.AddBlockDef({}, {}, content), {.point = {50, 0}});
    list.AddGroup(0);
    Database db;
    EntityListWriter(db).DrawList(list);
    ASSERT_EQ(db.EntityCount(), 1u);

    const QTemporaryDir folder;
    UcTextFile file;
    file.OpenWrite(folder.filePath(u"edits"_s));
    WriteExchangeInt(file, 1);
    WriteExchangeHandle(file, list[0].handle);
    WriteExchangeInt(file, 4);
    WriteExchangeString(file, {});
    WriteExchangeString(file, u"A|B"_s);
    WriteExchangeStringList(file, {u"12"_s});
    list[0].SetXDataInt(kApp, u"N"_s, 12);
    WriteEntRecord(file, list[0], {});
    file.Close();
    file.OpenRead(folder.filePath(u"edits"_s));
    UcBlockTextEditList edits;
    ASSERT_TRUE(edits.Read(file));
    edits.Apply(db, false);

    const ObjectId id = ToObjectId(edits.edits[0].handle);
    ASSERT_EQ(db.Entities(), ObjectIds{id});
    EXPECT_EQ(db.GroupEntities(db.Groups().at(0)), ObjectIds{id});
    EXPECT_EQ(GetExtInt(db, id, kApp, u"N"_s), 12);
    EXPECT_EQ(db.Find(id)->properties.layer, u"TAG"_s);
    EXPECT_EQ(db.Find(id)->properties.color, 4);
    const QStringList blocks = ListBlockNames(db, true);
    ASSERT_EQ(blocks.size(), 1);
    QStringList texts;
    for (const ObjectId piece : db.Entities(blocks[0])) {
        if (const auto* text = db.FindShape<drafter::Text>(piece))
            texts << text->text;
    }
    EXPECT_EQ(texts.join(u' '), u"+ B 12 c"_s);
}

} // namespace
} // namespace kestrane

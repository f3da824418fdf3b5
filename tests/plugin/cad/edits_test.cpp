#include "base/text_file.h"
#include "host/dxf/drawing_file.h"
#include "plugin/cad/blocks.h"
#include "plugin/cad/clipping.h"
#include "plugin/cad/entity_edits.h"
#include "plugin/cad/entity_geometry.h"
#include "plugin/cad/entity_maker.h"
#include "plugin/cad/entity_reader.h"
#include "plugin/cad/entity_text.h"
#include "plugin/cad/ext_data.h"
#include "plugin/cad/style_map.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

const PointList kSquare = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};

struct Edits : testing::Test {
    Database db;
    CadEntityMaker maker{db};
    QTemporaryDir folder;
};

TEST_F(Edits, TooFewPointsLeaveThePolylineAlone)
{
    const ObjectId id = maker.AddClosedPolyline(kSquare);
    const PointList before = GetEntityPointsById(db, id);
    EXPECT_FALSE(SetPolylinePoints(db, id, PointList{{5, 5}, {6, 6}}));
    EXPECT_EQ(GetEntityPointsById(db, id), before);
    EXPECT_TRUE(SetPolylinePoints(db, id, PointList{{1, 1}, {9, 1}, {9, 9}, {1, 9}, {1, 1}}));
    EXPECT_EQ(db.FindShape<drafter::Polyline>(id)->vertices.size(), 4u);
}

TEST_F(Edits, AMirroredTextChangesSidesAndStillReads)
{
    const ObjectId id = maker.AddText({u"HD13"_s, {100, 0}, 10, 1, 0, {}});
    const PointList before = GetTextBox(*db.Find(id));
    MirrorEntities(db, {&id, 1}, {0, 0}, {0, 1});
    const PointList after = GetTextBox(*db.Find(id));
    EXPECT_NEAR(after[0].x, -before[1].x, 1e-6);
    EXPECT_NEAR(after[1].x, -100, 1e-6);
}

TEST_F(Edits, CopiesCarryRecordsOnlyWhenAskedAndRemovalGoesByPrefix)
{
    const ObjectId id = maker.AddPoint({});
    for (const QString& application : {u"TAGA"_s, u"TAG"_s, u"OTHER"_s})
        SetExtInt(db, id, application, u"1"_s, 1);
    EXPECT_EQ(ListExtEntries(db, CopyEntity(db, id, {1, 0})).size(), 0);
    EXPECT_EQ(ListExtEntries(db, CopyEntities(db, {&id, 1}, {}, u"TAG"_s).at(0)).size(), 3);
    RemoveExtData(db, id, u"TAG"_s, kAllExtKeys);
    EXPECT_EQ(ListExtEntries(db, id), QStringList{u"OTHER_1"_s});
}

TEST_F(Edits, ClippingCopiesWhatIsInsideAndKeepsThePlan)
{
    const ObjectId line = maker.AddLine({50, 50}, {200, 50});
    const ObjectIds plan = {line, maker.AddCircle({50, 50}, 5), maker.AddCircle({500, 50}, 5),
                            maker.AddBlockRef({}, MakeBlockFromEntities(db, {}, {}, {&line, 1}), {0, 10})};
    EXPECT_FALSE(ClipEntities(db, maker.AddPolyline(kSquare), plan));
    const ObjectId boundary = maker.AddClosedPolyline(kSquare);
    ASSERT_TRUE(ClipEntities(db, boundary, plan));
    const ObjectIds copies = db.EntitiesAfter(boundary);
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_EQ(GetEntityPointsById(db, copies[0]), (PointList{{50, 50}, {100, 50}}));
    EXPECT_EQ(GetEntKind(db, copies[1]), EntKind::Circle);
    EXPECT_EQ(GetEntityPointsById(db, copies[2]), (PointList{{50, 60}, {100, 60}}));
    EXPECT_EQ(GetEntityPointsById(db, line)[1], UcPoint(200, 50));
}

TEST_F(Edits, WrittenEntitiesComeBackAsABlockWithAttributes)
{
    const ObjectIds ids = {maker.AddAttDef({u"L"_s, {}, u"0"_s, {}, {10, 0}, 3})};
    EXPECT_FALSE(WriteEntitiesToFile(db, ids, {}, u"/dev/null/x.dxf"_s));
    const QString path = folder.filePath(u"Shape.dxf"_s);
    ASSERT_TRUE(WriteEntitiesToFile(db, ids, {}, path, 2010));
    const ObjectId reference = maker.AddBlockRef(path, u"Shape"_s, {100, 0});
    ASSERT_TRUE(maker.AddAttributes(reference, {u"L"_s}, {u"2400"_s}, 1));
    EXPECT_EQ(GetAttributes(*db.Find(reference)).values, QStringList{u"2400"_s});
}

TEST_F(Edits, StyleMapCreatesWhatIsMissingAndThenChangesNothing)
{
    const QString path = folder.filePath(u"env"_s);
    ASSERT_TRUE(WriteTextFile(
        path, u"[LAYER]\nBAR,1,0,0\nSHORT,1\n[layer]\nNO,1,0,0\n[TXSTYLE]\nA,a.shx,\nAB,a.shx,\nABC,a.shx,\n"
              "[DMSTYLE]\nD,2,3,2.5,DOT,A,1,0,1\n"));
    ApplyStyleMapFile(db, path, 50);
    EXPECT_EQ(db.Layers().Names(), (QStringList{u"0"_s, u"BAR"_s}));
    const drafter::DimStyle* style = db.DimStyles().Find(u"D"_s);
    ASSERT_TRUE(style);
    EXPECT_EQ(style->Get(drafter::DimVariable::TextGap), 1.25);
    EXPECT_EQ(style->Get(drafter::DimVariable::Scale), 50);
    const auto revision = db.Revision();
    ApplyStyleMapFile(db, path, 100);
    EXPECT_EQ(db.Revision(), revision);

    EXPECT_TRUE(UpdateTextStylesByPattern(db, u"A?"_s, false, {u"b.shx,big.shx"_s}));
    EXPECT_EQ(db.TextStyles().Find(u"AB"_s)->bigFontFile, u"big.shx"_s);
    EXPECT_EQ(db.TextStyles().Find(u"ABC"_s)->fontFile, u"a.shx"_s);
    ASSERT_TRUE(WriteTextFile(path, u"1\nABC\nGothic;129;34;1\n"));
    EXPECT_TRUE(ApplyFontFile(db, path));
    EXPECT_EQ(db.TextStyles().Find(u"ABC"_s)->typeface, u"Gothic"_s);
}

TEST_F(Edits, AByteBlockSurvivesTheDrawingFile)
{
    drafter::NamedDictionary dictionary;
    dictionary.name = u"Kestrane"_s;
    const QByteArray bytes = QByteArray("\0\1\xff;\n\r7", 7).repeated(10'000);
    dictionary.entries.SetBytes(u"Building"_s, bytes);
    db.Put(dictionary);
    const auto read = drafter::ParseDrawing(drafter::FormatDrawing(db), {}).database;
    EXPECT_EQ(*read->NamedDictionaries().Find(dictionary.name)->entries.FindBytes(u"Building"_s), bytes);
}

} // namespace
} // namespace kestrane

/*
 * Tests how drawings are read from DXF and written to it. Text comes from Groups and Section in a
 * compact notation, or from FormatDrawing; ParseDrawing or LoadDrawing reads it, and the result is
 * compared with what went in. Objects of two databases are matched by handle, which the file
 * keeps, and not by id. DrawingOfEverything also underlies the larger drawings, which the later
 * tests read on one thread and again in small pieces on several, asking for the same entities,
 * messages and bytes.
 */
#include "host/dxf/drawing_file.h"

#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <limits>
#include <random>
#include <set>

#include "host/database/attributes.h"
#include "host/database/dimension.h"
#include "host/database/hatch.h"
#include "host/database/spline.h"
#include "host/database/transform.h"
#include "host/dxf/scanner.h"
#include "platform/code_page.h"
#include "support/harness/paths.h"

namespace drafter {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Groups are written "code value", with "|" between them.
QByteArray Groups(const QByteArray& compact)
{
    // "8 WALL|62 5" becomes the four lines "  8", "WALL", " 62" and "5". The first space of a
    // group parts code from value, so a value may hold further spaces but no "|".
    QByteArray text;
    for (const QByteArray& group : compact.split('|'))
        text += group.left(group.indexOf(' ')).rightJustified(3) + '\n' + group.mid(group.indexOf(' ') + 1) +
                '\n';
    return text;
}

QByteArray Section(const QByteArray& name, const QByteArray& compact)
{
    return Groups("0 SECTION|2 " + name + '|' + compact + "|0 ENDSEC");
}

LoadedDrawing Parse(const QByteArray& sections)
{
    // Adds the EOF record, so callers give sections alone. Messages about this text call it
    // plan.dxf.
    return ParseDrawing(sections + Groups("0 EOF"), u"plan.dxf"_s);
}

void AddTables(Database& db)
{
    // Each record follows the one it names: the layer uses the linetype Hidden, the dimension
    // style the text style Gothic.
    db.Put(Linetype{{u"Hidden"_s}, u"파선"_s, {6, -3}});
    db.Put(Layer{{u"철근"_s}, 3, kNoTrueColor, u"Hidden"_s, 25, true, false, true});
    db.Put(TextStyle{{u"Gothic"_s}, {}, {}, u"굴림"_s, true, false, 129, 50});
    DimStyle style{{u"Plan"_s}, u"Gothic"_s, u"DOT"_s};
    style.Set(DimVariable::Scale, 50);
    style.Set(DimVariable::LineColor, 7);
    db.Put(style);
    NamedDictionary dictionary{{u"Site1"_s}};
    // One value of 70 000 bytes, more than a 16-bit length can tell, and one of no bytes at all.
    dictionary.entries.SetBytes(u"Floors"_s, QByteArray(70'000, '\x7f'));
    dictionary.entries.SetBytes(u"Empty"_s, {});
    db.Put(dictionary);
}

Tags AwkwardRecord(qsizetype blockSize)
{
    QByteArray block(blockSize, 0);
    // A generator with its default seed gives the same bytes in every run, so a failure can be
    // repeated.
    std::ranges::generate(block, std::minstd_rand());
    // The text holds what DXF itself uses as escapes, \U+0041 and ^J, beside a real line break and
    // a character outside the 16-bit range; each must come back as written and not as what it
    // would stand for. The single zero byte is given with its length, since a C string would end
    // before it, and -70000 does not fit in 16 bits.
    return {{kXString, u" 보\n\\U+0041 ^J 😀"_s.repeated(90)},
            {kXString, QString()},
            {kXBinary, block},
            {kXBinary, QByteArray("\0", 1)},
            {kXReal, 0.1},
            {kXLong, std::int64_t{-70000}},
            {kXPoint, UcPoint(1, 2, 3)}};
}

// Fills a drawing with tables, an attributed tag, many kinds of shape, extension records, two
// groups and a changed drawing order. `blockSize` is the length of the random binary record:
// callers pass 1 MiB to try its bulk, and 300 or 10 bytes where the rest of the drawing matters
// more.
std::unique_ptr<Database> DrawingOfEverything(qsizetype blockSize)
{
    auto db = std::make_unique<Database>();
    AddTables(*db);
    const std::vector<Vertex> outline = {{{0, 0}, 0.5}, {{100, 0}}, {{100, 50}}};
    const Text text{u"%%c13 주근"_s,
                    {5, 5},
                    {5, 5},
                    2.5,
                    kQuarterTurn,
                    0.8,
                    0,
                    u"Gothic"_s,
                    HorizontalAlignment::Center,
                    VerticalAlignment::Top};
    db->AddBlock(u"Tag"_s, {1, 1},
                 {{Line{{0, 0}, {0.01, 0}}}, {Boxed(AttributeDefinition{{text, u"MARK"_s}, u"부호"_s})}});
    Insert tag{u"Tag"_s, {50, 50}, {-2, 2, 2}};
    // Needs the block added above, whose definition of MARK the tag's attributes come from. The
    // tag's x scale of -2 also mirrors it.
    tag.attributes = DefaultAttributes(tag, *db);
    Hatch edged = *MakeHatch({}, u"SOLID"_s);
    // The line along the x axis and the arc from a half turn to a full turn close the lower half
    // of a circle of radius 5, so this loop is bounded by edges and not by vertices.
    edged.loops[0].edges = {{Line{{-5, 0}, {5, 0}}}, {Arc{{}, 5, kHalfTurn, kFullTurn}, true}};
    // The order of this list counts: the code below, the test of the audit and LargeDrawing pick
    // entities by their position, so a new shape belongs at the end.
    const Shape shapes[] = {
        Point{{1, 2, 3}},
        Line{{0, 0}, {1e9 + 0.1, 1e-7}},
        Circle{{1, 1}, 0.05},
        Arc{{1, 1}, 5, kQuarterTurn, kHalfTurn},
        Polyline{.vertices = outline, .closed = true, .constantWidth = 2},
        Polyline{.vertices = {{{0, 0, 1}}, {{0, 0, 1}}, {{1, 2, 3}}}, .form = Polyline::Form::Space},
        PolyFaceMesh{{{0, 0}, {1, 0}, {1, 1, 1}}, {{1, -2, 3, 0}}},
        SplineThrough({{0, 0}, {3, 4}, {9, 1}}),
        Ellipse{{5, 5}, {3, 4}, 0.5},
        text,
        tag,
        Insert{db->AddBlock(kAnonymousBlock, {}, {{tag}})},
        *MakeHatch(outline, u"SOLID"_s),
        *MakeHatch(outline, u"ANSI37"_s, 10),
        edged,
        Solid{{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}}},
        Dimension{.second{3000, 0}, .linePoint{0, 400}, .style = u"Plan"_s},
        MText{u"기둥\\P"_s.repeated(200), {1, 1}},
        Leader{{{0, 0}, {5, 5}}}};
    for (const Shape& shape : shapes)
        db->Append({shape, {u"철근"_s, u"Hidden"_s, 2, 1, kNoTrueColor, 30, 70, false}});

    const ObjectIds ids = db->Entities();
    db->Modify(ids[1], [&](Entity& entity) {
        entity.SetXData(u"Kestrane"_s, {{kXString, u"키"_s}, {kXShort, std::int64_t{5}}});
        entity.extension.SetRecord(u"Kestrane_Data"_s, AwkwardRecord(blockSize));
    });
    // With the change below, this group holds entities 3, 1 and 0 in that order, and entities 0
    // and 1 belong to both groups. The file must therefore keep the order of members as well as
    // membership in more than one group.
    const ObjectId first = db->AddAnonymousGroup(ObjectIds{ids[3], ids[1]});
    db->AddAnonymousGroup(ObjectIds{ids[0], ids[1]});
    db->ModifyGroup(first, [&](Group& group) {
        group.members.push_back(ids[0]);
        group.extension.SetRecord(u"List"_s, {{kXString, u"2F"_s}});
    });
    // From here on the drawing order is no longer the order in which the entities were appended.
    db->SendToBack(ObjectIds{ids[12]});
    return db;
}

std::vector<Handle> Handles(const Database& db, const ObjectIds& ids)
{
    std::vector<Handle> handles;
    for (const ObjectId id : ids)
        handles.push_back(db.HandleOf(id));
    return handles;
}

// Walks the blocks of `db`, pairs each entity with the one of the same handle in `read`, and
// compares the entities, their groups and the members of those groups. An ASSERT that fails here
// leaves this function alone; the calling test goes on.
void ExpectSameObjects(const Database& db, const Database& read)
{
    for (const Block& block : db.Blocks()) {
        // Must hold before the loop below, which dereferences what Find gives for each twin.
        ASSERT_EQ(Handles(read, read.Entities(block.name)), Handles(db, db.Entities(block.name)));
        for (const ObjectId id : db.Entities(block.name)) {
            const ObjectId twin = read.IdOf(db.HandleOf(id));
            EXPECT_TRUE(*read.Find(twin) == *db.Find(id)) << qPrintable(db.DxfName(id));
            EXPECT_EQ(Handles(read, read.GroupsOf(twin)), Handles(db, db.GroupsOf(id)));
        }
    }
    for (const ObjectId id : db.Groups()) {
        const ObjectId twin = read.IdOf(db.HandleOf(id));
        ASSERT_EQ(Handles(read, read.GroupEntities(twin)), Handles(db, db.GroupEntities(id)));
        EXPECT_EQ(read.FindGroup(twin)->extension, db.FindGroup(id)->extension);
    }
    // Wide enough for the line that ends at 1e9 + 0.1.
    const Extents all = Extents::Between({-1e10, -1e10}, {1e10, 1e10});
    EXPECT_EQ(Handles(read, read.EntitiesIn(all)), Handles(db, db.EntitiesIn(all)));
}

TEST(DrawingFile, EverythingReadsBackEqual)
{
    const auto db = DrawingOfEverything(1 << 20);
    const LoadedDrawing loaded = ParseDrawing(FormatDrawing(*db), {});
    ASSERT_TRUE(loaded.database);
    const Database& read = *loaded.database;
    EXPECT_THAT(loaded.warnings, IsEmpty());
    // Filling a database from a file must not count as a change, or a drawing just opened would
    // seem unsaved.
    EXPECT_FALSE(read.IsModified());
    ExpectSameObjects(*db, read);

    const Layer& layer = *read.Layers().Find(u"철근"_s);
    EXPECT_TRUE(layer.off && layer.locked && !layer.frozen && layer.color == 3);
    EXPECT_THAT(read.Linetypes().Find(layer.linetype)->dashes, ElementsAre(6, -3));
    // Stored as "Plan" and found as "PLAN": names are looked up without regard to case.
    const DimStyle& style = *read.DimStyles().Find(u"PLAN"_s);
    EXPECT_EQ(style.variables, db->DimStyles().Find(u"Plan"_s)->variables);
    // The style was made with the arrow DOT and reads back with the name _DOT.
    EXPECT_EQ(style.arrowBlock, u"_DOT");
    EXPECT_EQ(read.TextStyles().Find(style.textStyle)->typeface, u"굴림");
    EXPECT_EQ(read.NamedDictionaries().Find(u"Site1"_s)->entries,
              db->NamedDictionaries().Find(u"Site1"_s)->entries);
}

TEST(DrawingFile, PassesAnIndependentAuditAlsoAfterEditing)
{
    // Written and read once before the edits, so that they work on a database that came from a
    // file.
    const auto db = ParseDrawing(FormatDrawing(*DrawingOfEverything(1 << 20)), {}).database;
    const ObjectIds ids = db->Entities();
    // Entity 2 now has the same extension as entity 1, the record of 1 MiB included, so equal
    // content has to be written for two owners.
    db->Modify(ids[2], [&](Entity& entity) { entity.extension = db->Find(ids[1])->extension; });
    // `ids` is a copy, so the loop does not run on over the mirrored entities that it appends.
    for (const ObjectId id : ids)
        db->Transform(db->Append(*db->Find(id)), Mirroring({}, {1, 2}));
    // This entity is a member of the first group, whose list must still pass the audit without it.
    db->Erase(ids[3]);
    QStringList kinds;
    for (const ObjectId id : db->Entities())
        kinds << db->DxfName(id);

    const QTemporaryDir folder;
    const QString path = folder.filePath(u"all.dxf"_s);
    ASSERT_TRUE(SaveDrawing(*db, path).isEmpty());
    QProcess audit;
    audit.setProcessChannelMode(QProcess::MergedChannels);
    audit.start(kestrane::test::PythonPath(),
                {kestrane::test::SourcePath(u"tests/host/dxf/audit.py"_s), path});
    ASSERT_TRUE(audit.waitForFinished(-1));
    // The audit prints the type of each entity in order. Its error output is merged into the same
    // text, so a complaint of any kind makes the comparison fail.
    EXPECT_EQ(audit.readAll().trimmed().toStdString(), kinds.join(u' ').toStdString());
    // The path goes through a file as if it were a folder, so the save has to fail; an empty
    // result would mean success.
    EXPECT_FALSE(SaveDrawing(*db, path + u"/below/a/file.dxf"_s).isEmpty());
}

TEST(DrawingFile, ReadsKoreanInEveryEncodingAndKeepsIt)
{
    const QByteArray korean = kestrane::ToCp949(u"철근");
    // The cases give the same two characters as bytes of code page 949, as \U+ escapes, as \M+3
    // escapes that spell out those bytes, and as UTF-8. In the last the header names ANSI_1252,
    // but DXF text of AC1032 is UTF-8 whatever the code page says.
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"9 $ACADVER|1 AC1009", korean},
        {"9 $ACADVER|1 AC1015|9 $DWGCODEPAGE|3 ansi_949", korean},
        {"9 $ACADVER|1 AC1015|9 $DWGCODEPAGE|3 ANSI_1252", "\\U+CCA0\\U+ADFC"},
        {"9 $ACADVER|1 AC1014", "\\M+3C3B6\\M+3B1D9"},
        {"9 $ACADVER|1 AC1015|9 $DWGCODEPAGE|3 ANSI_949", "철근"},
        {"9 $ACADVER|1 AC1032|9 $DWGCODEPAGE|3 ANSI_1252", "철근"},
    };
    for (const auto& [header, bytes] : cases) {
        auto db = Parse(QByteArray(Section("HEADER", header) + Section("ENTITIES", "0 TEXT|1 " + bytes))
                            .replace("\n", "\r\n"))
                      .database;
        // The first turn checks the text as it was read, the second after the drawing has been
        // written and read again.
        for (int generation = 0; generation < 2;
             ++generation, db = ParseDrawing(FormatDrawing(*db), {}).database)
            EXPECT_EQ(db->FindShape<Text>(db->LastEntity())->text, u"철근") << header.constData();
    }
}

TEST(DrawingFile, TextThatCannotBeKoreanIsWesternWhenNoCodePageIsNamed)
{
    // In code page 949 a lead byte needs a second byte of 0x41 or more. Here 0xD8 stands before a
    // space, so the text is read as Western, while the \U+03B1 escape means the same letter in
    // either.
    const auto db = Parse(Section("ENTITIES", "0 TEXT|1 \xD8 \xD6\\U+03B1")).database;
    EXPECT_EQ(db->FindShape<Text>(db->LastEntity())->text, u"Ø Öα");
}

TEST(DrawingFile, KeepsWhatItDoesNotUnderstand)
{
    const QByteArray gadget = "0 GADGET|5 A1|102 {ACAD_XDICTIONARY|360 B1|102 }|100 AcDbEntity|8 0|";
    const QByteArray gadgetData = "100 Gadget|62 5|10 1.50|100 More|1 text";
    const QByteArray settings = "100 Settings|90 7|1001 ACAD|1000 more";
    const auto db =
        Parse(Section("ENTITIES",
                      gadget + gadgetData + "|0 LINE|5 A1|100 AcDbEntity|100 AcDbLine|39 4.5|11 1") +
              Section("OBJECTS", "0 DICTIONARY|5 C|0 DICTIONARY|5 B1|330 A1|100 AcDbDictionary|3 Own|360 B2|"
                                 "0 SETTINGS|5 B2|330 B1|" +
                                     settings))
            .database;
    const ObjectIds ids = db->Entities();
    // Both entities come with the handle A1. A handle may name one object alone, so one of them
    // must get another.
    EXPECT_NE(db->HandleOf(ids[0]), db->HandleOf(ids[1]));
    // Nothing is known of where a GADGET keeps its points, so moving it is refused, while the LINE
    // beside it can be moved and still keeps its group 39.
    EXPECT_FALSE(db->Transform(ids[0], Translation({1, 1})));
    db->Transform(ids[1], Translation({1, 1}));
    // The value 1.50 must come back with its last zero, so unknown groups keep their spelling and
    // not just their number.
    for (const QByteArray& kept : {gadgetData, settings, QByteArray("39 4.5"), QByteArray("3 Own|360 B2")})
        EXPECT_THAT(FormatDrawing(*db).toStdString(), HasSubstr(Groups(kept).toStdString()));
    // The gadget names the dictionary B1, which in turn names the record B2, so erasing the entity
    // must take both along.
    db->Erase(ids[0]);
    EXPECT_FALSE(FormatDrawing(*db).contains("SETTINGS"));
}

TEST(DrawingFile, EveryApplicationThatEntitiesNameJoinsTheTableOnce)
{
    // In runs and in turns, and spelt otherwise than the first time, with no table of applications.
    QByteArray entities;
    for (const QByteArray application : {"KESTRANE", "KESTRANE", "Other", "Kestrane", "Other", "Third"})
        entities +=
            "0 LINE|100 AcDbEntity|8 0|100 AcDbLine|11 1|1001 " + application + "|1000 " + application + '|';
    // Drops the last "|", which would otherwise make an empty group at the end.
    entities.chop(1);
    const auto db = Parse(Section("ENTITIES", entities)).database;
    const QStringList names = db->Applications().Names();
    // "Kestrane" is spelt otherwise than the first "KESTRANE" but must not join as a second name;
    // the first spelling stays in the table.
    for (const QString& name : {u"KESTRANE"_s, u"Other"_s, u"Third"_s})
        EXPECT_EQ(names.count(name), 1) << name.toStdString();
    const ObjectIds ids = db->Entities();
    ASSERT_EQ(ids.size(), 6U);
    // The second half of the lines, by position. Each line carries its application's name as data,
    // so a mix-up between lines or names would show in the text.
    for (const auto& [at, application] : {std::pair{3, u"Kestrane"_s}, {4, u"Other"_s}, {5, u"Third"_s}}) {
        const Tags data = db->Find(ids[at])->XData(application);
        ASSERT_EQ(data.size(), 1U);
        EXPECT_EQ(data[0].Text(), application);
    }
}

TEST(DrawingFile, TurnsOverWhatIsSeenFromBelow)
{
    // A group 230 of -1 puts the arc in a plane seen from below, whose x axis runs the other way.
    // The centre at 100 becomes -100 and the quarter from 0 to 90 degrees becomes the one from 90
    // to 180. With a radius of 10 it covers x from -110 to -100 and y from 0 to 10, which must
    // hold after another write and read too.
    auto db = Parse(Section("ENTITIES", "0 ARC|10 100|20 0|40 10|230 -1|50 0|51 90")).database;
    for (int generation = 0; generation < 2;
         ++generation, db = ParseDrawing(FormatDrawing(*db), {}).database) {
        EXPECT_EQ(db->DrawingExtents().min, UcPoint(-110, 0));
        EXPECT_EQ(db->DrawingExtents().max, UcPoint(-100, 10));
    }
}

TEST(DrawingFile, ErrorsNameTheFileAndTheLine)
{
    // The first content begins as a DWG file does and gets a message of its own. In the third,
    // "nonsense" stands on the fifth line, where a group code is due.
    const std::pair<QByteArray, const char*> cases[] = {
        {"AC1032\x01\x02", "plan.dxf: DWG"},
        {"", "plan.dxf: "},
        {"  0\nSECTION\n  2\nHEADER\nnonsense\n1\n", "plan.dxf, 5행"}};
    for (const auto& [content, message] : cases) {
        const LoadedDrawing loaded = ParseDrawing(content, u"plan.dxf"_s);
        EXPECT_FALSE(loaded.database);
        EXPECT_THAT(loaded.error.toStdString(), HasSubstr(message));
    }
    EXPECT_TRUE(LoadDrawing(u"missing.dxf"_s).error.startsWith(u"missing.dxf"));
}

/// A line with the layer's group code as given, in a file that is otherwise plain.
LoadedDrawing LineWithLayerCode(const QByteArray& code)
{
    return Parse(Groups("0 SECTION|2 ENTITIES|0 LINE") + code + "\nWALL\n" +
                 Groups("10 0|20 0|11 1|21 1|0 ENDSEC"));
}

TEST(DrawingFile, CodeLinesAreReadInEveryFormThatWritersGive)
{
    for (const char* code : {"8", "  8", "008", "\t8 ", "8\r", "8 \r\r", "0000000008"}) {
        const LoadedDrawing loaded = LineWithLayerCode(code);
        ASSERT_TRUE(loaded.database) << code;
        const ObjectIds ids = loaded.database->Entities();
        ASSERT_EQ(ids.size(), 1u) << code;
        const Entity* line = loaded.database->Find(ids[0]);
        EXPECT_EQ(line->properties.layer, u"WALL"_s) << code;
    }
    // 1072 lies just past 1071, the highest group code of DXF. Blanks and carriage returns may
    // follow the digits, as "8 \r\r" shows above, but not a blank after a carriage return.
    for (const char* code : {"1072", "8x", "-8", "", "8\r ", "8 8"}) {
        const LoadedDrawing loaded = LineWithLayerCode(code);
        EXPECT_FALSE(loaded.database) << code;
        EXPECT_THAT(loaded.error.toStdString(), HasSubstr("plan.dxf, 7행")) << code;
    }
}

/// Some writers end the header after its first variables and write the others after its end.
QString EarlyHeaderEnd()
{
    return kestrane::test::SourcePath(u"tests/host/dxf/data/early_header_end.dxf"_s);
}

void ExpectEveryPartOfTheEarlyHeaderEnd(const Database& db)
{
    const std::pair<QString, double> variables[] = {
        {u"DIMASZ"_s, 2.5}, {u"DIMTXT"_s, 3.5}, {u"LTSCALE"_s, 10.0}};
    for (const auto& [name, value] : variables) {
        ASSERT_TRUE(db.Variable(name)) << name.toStdString();
        EXPECT_EQ(db.Variable(name)->Real(), value) << name.toStdString();
    }
    ASSERT_TRUE(db.Variable(u"TEXTSTYLE"_s));
    EXPECT_EQ(db.Variable(u"TEXTSTYLE"_s)->Text(), u"STANDARD"_s);
    ASSERT_TRUE(db.Variable(u"EXTMAX"_s));
    EXPECT_EQ(db.Variable(u"EXTMAX"_s)->Point(), UcPoint(200, 120));
    EXPECT_TRUE(db.Layers().Has(u"OUTLINE"_s));
    EXPECT_EQ(db.Entities().size(), 3u);
}

TEST(DrawingFile, VariablesAfterAnEarlyEndOfTheHeaderAreTakenAsTheHeadersAndTheUserIsTold)
{
    const LoadedDrawing loaded = LoadDrawing(EarlyHeaderEnd());
    ASSERT_TRUE(loaded.database) << loaded.error.toStdString();
    // One message for the whole mend, however many variables follow the early end.
    ASSERT_EQ(loaded.warnings.size(), 1);
    EXPECT_THAT(loaded.warnings[0].toStdString(),
                HasSubstr("early_header_end.dxf, 34행: HEADER 섹션이 일찍 끝나"));
    ExpectEveryPartOfTheEarlyHeaderEnd(*loaded.database);

    // The drawing is written with its header whole, so reading it again gives the same variables
    // without a warning.
    const LoadedDrawing again = ParseDrawing(FormatDrawing(*loaded.database), {});
    ASSERT_TRUE(again.database);
    EXPECT_THAT(again.warnings, IsEmpty());
    ExpectEveryPartOfTheEarlyHeaderEnd(*again.database);
}

TEST(DrawingFile, OnlyHeaderVariablesAfterTheHeaderAreMendedAndOtherRecordsOutsideASectionAreRefused)
{
    const QByteArray entities = Section("ENTITIES", "0 LINE|8 0|11 1");
    // The header closes after its version; a variable then follows outside any section, and no
    // second ENDSEC comes after it.
    const QByteArray early = "0 SECTION|2 HEADER|9 $ACADVER|1 AC1009|0 ENDSEC|9 $DIMASZ|40 2.5";
    // Without the second end the variables were dropped unseen.
    const LoadedDrawing unclosed = Parse(Groups(early) + entities);
    ASSERT_TRUE(unclosed.database);
    EXPECT_EQ(unclosed.database->Variable(u"DIMASZ"_s)->Real(), 2.5);
    EXPECT_THAT(unclosed.warnings.join('\n').toStdString(), HasSubstr("고쳤습니다"));

    // The mend covers variables straight after the header. Refused are an entity after the header,
    // an entity after the mended variables, one ENDSEC too many, and a variable that follows
    // TABLES instead of HEADER.
    const QByteArray refused[] = {
        Groups("0 SECTION|2 HEADER|9 $ACADVER|1 AC1009|0 ENDSEC|0 LINE|8 0"),
        Groups(early + "|0 ENDSEC|0 LINE|8 0"),
        Groups(early + "|0 ENDSEC|0 ENDSEC"),
        Groups("0 SECTION|2 TABLES|0 ENDSEC|9 $DIMASZ|40 2.5|0 ENDSEC"),
    };
    for (const QByteArray& junk : refused) {
        const LoadedDrawing loaded = Parse(junk + entities);
        EXPECT_FALSE(loaded.database) << junk.toStdString();
        EXPECT_THAT(loaded.error.toStdString(), HasSubstr("섹션 밖에 자료가 있습니다."));
    }
}

void Exercise(const Database& db)
{
    // Outlines what a search over the whole drawing finds, then writes and reads it once. No
    // values are checked: the point is that damaged or runaway drawings get through this without
    // an error.
    for (const ObjectId id : db.EntitiesIn(db.DrawingExtents()))
        Outline(*db.Find(id), db);
    EXPECT_EQ(ParseDrawing(FormatDrawing(db), {}).error, QString());
}

TEST(DrawingFile, RunawayBlocksAreCutWithAWarning)
{
    // C0 holds a point and each later block inserts the one before it, so C2999 stands 3000 blocks
    // deep.
    QByteArray chain = "0 BLOCK|2 C0|0 POINT|0 ENDBLK";
    for (int i = 1; i < 3000; ++i)
        chain += "|0 BLOCK|2 C" + QByteArray::number(i) + "|0 INSERT|2 C" + QByteArray::number(i - 1) +
                 "|0 ENDBLK";
    // The other cases are two blocks that insert each other, one by a name in other case; a
    // dimension whose own block holds it; an insert of 30000 by 30000 copies, 900 million in all;
    // and an insert of the model space into itself.
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"0 BLOCK|2 A|0 POINT|0 INSERT|2 B|0 ENDBLK|0 BLOCK|2 B|0 INSERT|2 a|0 ENDBLK", "0 INSERT|2 A"},
        {"0 BLOCK|2 *D1|0 DIMENSION|2 *D1|0 ENDBLK", "0 DIMENSION|2 *D1"},
        {"0 BLOCK|2 A|0 POINT|0 ENDBLK", "0 INSERT|2 A|70 30000|71 30000"},
        {"0 BLOCK|2 A|0 ENDBLK", "0 INSERT|2 *Model_Space"},
        {chain, "0 INSERT|2 C2999"},
    };
    for (const auto& [blocks, entities] : cases) {
        const LoadedDrawing loaded = Parse(Section("BLOCKS", blocks) + Section("ENTITIES", entities));
        EXPECT_THAT(loaded.warnings, Not(IsEmpty()));
        Exercise(*loaded.database);
    }
}

TEST(DrawingFile, TruncatedAndShuffledFilesNeverCrash)
{
    const QByteArray whole = FormatDrawing(*DrawingOfEverything(300));
    // The seed is fixed, so every run cuts and shuffles alike.
    std::mt19937 random(7);
    for (int round = 0; round < 40; ++round) {
        // At least three bytes are lost, so the closing EOF is never whole: the read must either
        // warn about the drawing it gives or say why it gives none.
        const LoadedDrawing cut = ParseDrawing(whole.left(random() % (whole.size() - 2)), u"cut.dxf"_s);
        EXPECT_TRUE(cut.database ? !cut.warnings.isEmpty() : !cut.error.isEmpty());

        QList<QByteArray> lines = whole.split('\n');
        // The first round swaps nothing and reads the drawing as written; the last makes 390
        // swaps.
        for (int swap = 0; swap < 10 * round; ++swap) {
            // Codes stand on even lines and their values on the odd lines after them, so both
            // picks are code lines.
            const qsizetype a = random() % (lines.size() / 2) * 2, b = random() % (lines.size() / 2) * 2;
            if (swap % 2 == 0)
                lines.swapItemsAt(a, b);
            // Even swaps move whole groups. Odd swaps move the values alone and so put them under
            // wrong codes, but leave group 0 as it is, so that the types of records stay where
            // they were.
            if (swap % 2 == 0 || (lines[a] != "  0" && lines[b] != "  0"))
                lines.swapItemsAt(a + 1, b + 1);
        }
        if (const LoadedDrawing shuffled = ParseDrawing(lines.join('\n'), {}); shuffled.database)
            Exercise(*shuffled.database);
    }
}

/// The shares that a read or write told, in order.
struct ToldShares {
    std::vector<double> shares;

    DrawingProgress Report()
    {
        // The function holds a pointer to this object, which must stay in its place until the read
        // or write has ended.
        return [this](double share) { shares.push_back(share); };
    }
    /// From 0 to 1 without falling, in steps that show the bar moving, and not told too often to draw.
    void ExpectRisingToTheEnd() const
    {
        ASSERT_GT(shares.size(), 20u);
        EXPECT_LT(shares.size(), 600u);
        EXPECT_EQ(shares.front(), 0.0);
        EXPECT_EQ(shares.back(), 1.0);
        EXPECT_TRUE(std::ranges::is_sorted(shares));
        // Looks for two neighbours more than a tenth apart; finding none means the bar did not
        // jump.
        EXPECT_TRUE(std::ranges::adjacent_find(shares, [](double a, double b) { return b - a > 0.1; }) ==
                    shares.end());
    }
};

/// Lines, texts, polylines with their vertices and tags with their attributes, over every kind of record.
std::unique_ptr<Database> LargeDrawing()
{
    auto db = DrawingOfEverything(300);
    const Entity tag = *db->Find(db->Entities()[10]);
    for (int i = 0; i < 20'000; ++i) {
        // A grid of 150 columns, 100 apart: entity 151 stands at (100, 100).
        const UcPoint at(i % 150 * 100.0, i / 150 * 100.0);
        const Shape shapes[] = {Line{at, at + UcPoint(60, 0)}, Text{u"D%1"_s.arg(i % 40), at},
                                Polyline{.vertices = {{at}, {at + UcPoint(0, 50)}, {at + UcPoint(50, 50)}},
                                         .form = Polyline::Form::Space}};
        db->Append({shapes[i % std::size(shapes)], {u"철근"_s}});
        // Each hundredth place also gets a tag, 200 in all, moved to that place together with its
        // attributes.
        if (i % 100 == 0) {
            Entity copy = tag;
            Transform(copy, Translation(at));
            db->Append(std::move(copy));
        }
    }
    return db;
}

TEST(DrawingFile, ALargeDrawingTellsItsProgressAndIsWrittenAndReadAsWithout)
{
    const auto db = LargeDrawing();
    const QByteArray plain = FormatDrawing(*db);

    ToldShares formatting;
    // Telling the progress must not change a byte of what is written.
    EXPECT_EQ(FormatDrawing(*db, formatting.Report()), plain);
    formatting.ExpectRisingToTheEnd();

    const QTemporaryDir folder;
    const QString path = folder.filePath(u"large.dxf"_s);
    ToldShares saving;
    ASSERT_EQ(SaveDrawing(*db, path, saving.Report()), QString());
    saving.ExpectRisingToTheEnd();
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // Compared inside EXPECT_TRUE, so that a difference does not print both drawings in full.
    EXPECT_TRUE(saved.readAll() == plain);

    ToldShares loading;
    const LoadedDrawing loaded = LoadDrawing(path, loading.Report());
    ASSERT_TRUE(loaded.database);
    loading.ExpectRisingToTheEnd();
    ExpectSameObjects(*db, *loaded.database);
    EXPECT_TRUE(FormatDrawing(*ParseDrawing(plain, {}).database) == FormatDrawing(*loaded.database));
}

/// The caller's thread alone, and several threads on pieces small enough that every drawing of the tests is
/// cut into many, and that pieces end on every kind of record.
constexpr ReadingPlan kOneThread{1};
// Each plan gives the threads and then the bytes of a piece. The last asks for one byte, less than
// the shortest record takes.
constexpr ReadingPlan kSeveralThreads[] = {{4, 1 << 10}, {3, 1 << 16}, {2, 1}};

TEST(DrawingFile, AFileCutShortWhileItsEntitiesAreReadIsRefusedNotHalfRead)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"large.dxf"_s);
    ASSERT_EQ(SaveDrawing(*LargeDrawing(), path), QString());
    const qint64 size = QFile(path).size();
    // The entities are read after the whole file has been scanned once, in the last four fifths; the threads
    // read no more than a few pieces ahead of what has been added.
    constexpr double kEntitiesBegun = 0.5;
    for (const ReadingPlan& plan : {kOneThread, kSeveralThreads[1]}) {
        for (const qint64 left : {size / 2, qint64{0}}) {
            // The case before has cut the file, so each one starts from a whole file again.
            ASSERT_EQ(SaveDrawing(*LargeDrawing(), path), QString());
            bool cut = false;
            const LoadedDrawing loaded = LoadDrawing(
                path,
                [&](double share) {
                    // The exchange runs only once the share is past the mark, and turns false from
                    // its second call on, so the file is cut a single time while its entities are
                    // being read.
                    if (share > kEntitiesBegun && !std::exchange(cut, true)) {
                        EXPECT_TRUE(QFile::resize(path, left));
                    }
                },
                plan);
            EXPECT_TRUE(cut);
            EXPECT_FALSE(loaded.database) << left;
            EXPECT_THAT(loaded.error.toStdString(), HasSubstr("읽는 동안 파일이 바뀌었습니다")) << left;
        }
    }
}

/// Entity by entity, with the same messages, and saved to the same bytes.
void ExpectReadAlike(const LoadedDrawing& read, const LoadedDrawing& expected, const std::string& what)
{
    SCOPED_TRACE(what);
    EXPECT_EQ(read.error, expected.error);
    EXPECT_EQ(read.warnings, expected.warnings);
    // After this both databases are there or neither is, so the dereferences below hold.
    ASSERT_EQ(read.database != nullptr, expected.database != nullptr);
    if (!expected.database)
        return;
    ExpectSameObjects(*expected.database, *read.database);
    EXPECT_TRUE(FormatDrawing(*read.database) == FormatDrawing(*expected.database));
    // Boxes as the index holds them, which a large drawing works out on several threads.
    const auto corners = [](const Extents& box) { return std::pair(box.min, box.max); };
    EXPECT_EQ(corners(read.database->DrawingExtents()), corners(expected.database->DrawingExtents()));
    for (const ObjectId id : expected.database->Entities()) {
        const ObjectId twin = read.database->IdOf(expected.database->HandleOf(id));
        ASSERT_EQ(corners(read.database->EntityExtents(twin)), corners(expected.database->EntityExtents(id)));
    }
}

/// Many small entities after the drawing of everything: polylines with vertices, tags with attributes.
std::unique_ptr<Database> DrawingOfManyKinds(int count)
{
    auto db = DrawingOfEverything(300);
    const std::vector<ObjectId> kinds = db->Entities();
    for (int i = 0; i < count; ++i) {
        // Takes the entities of the base drawing in turn, so neighbouring records differ in kind
        // and length.
        Entity copy = *db->Find(kinds[i % kinds.size()]);
        // A grid of 40 columns, 1000 apart: entity 41 is moved by (1000, 1000).
        Transform(copy, Translation(UcPoint(i % 40, i / 40) * 1000));
        // One in fifty goes to the paper space, 8 of 400, so that entities of both spaces are read
        // in pieces.
        db->Append(std::move(copy), i % 50 == 0 ? kPaperSpace : kModelSpace);
    }
    return db;
}

TEST(DrawingFile, ReadInPiecesOnSeveralThreadsADrawingIsWhatOneThreadReads)
{
    const QTemporaryDir folder;
    // This file is read with a warning, so the plans are also held to the same messages.
    QStringList paths{EarlyHeaderEnd()};
    for (const auto& [name, db] :
         {std::pair{u"many.dxf"_s, DrawingOfManyKinds(400)}, {u"large.dxf"_s, LargeDrawing()}}) {
        paths << folder.filePath(name);
        ASSERT_EQ(SaveDrawing(*db, paths.back()), QString());
    }
    // Drawings of other programs, which the repository does not hold.
    if (const QString others = qEnvironmentVariable("KESTRANE_DRAWINGS"); !others.isEmpty()) {
        for (const QFileInfo& file : QDir(others).entryInfoList({u"*.dxf"_s}, QDir::Files, QDir::Name))
            paths << file.filePath();
    }
    for (const QString& path : paths) {
        // The reading on one thread is the measure for all the plans below.
        const LoadedDrawing expected = LoadDrawing(path, {}, kOneThread);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        for (const ReadingPlan& plan : kSeveralThreads) {
            const std::string what = QString(u"%1 on %2 threads in pieces of %3 bytes"_s)
                                         .arg(path)
                                         .arg(plan.threads)
                                         .arg(plan.pieceBytes)
                                         .toStdString();
            // Once from the disk and once from bytes in memory, as the two ways in may cut their
            // pieces from different sources.
            ExpectReadAlike(LoadDrawing(path, {}, plan), expected, what);
            ExpectReadAlike(ParseDrawing(bytes, path, {}, plan), ParseDrawing(bytes, path, {}, kOneThread),
                            what);
        }
    }
}

TEST(DrawingFile, EntitiesReadOnSeveralThreadsShareWhatTheirFileGaveAlike)
{
    constexpr int kLines = 400;
    QByteArray lines;
    for (int i = 0; i < kLines; ++i)
        lines += "|0 LINE|100 AcDbEntity|8 0|100 AcDbLine|39 " + QByteArray(i < kLines / 2 ? "4.5" : "7.5") +
                 "|10 " + QByteArray::number(i) + "|11 " + QByteArray::number(i + 1);
    // mid(1) drops the "|" with which the first line begins.
    const QByteArray text = Section("ENTITIES", lines.mid(1)) + Groups("0 EOF");
    for (const ReadingPlan& plan : {kOneThread, kSeveralThreads[0]}) {
        const LoadedDrawing read = ParseDrawing(text, {}, {}, plan);
        ASSERT_TRUE(read.database);
        // Counts addresses and not contents: the 400 lines must share two sets of kept groups, one
        // with 4.5 and one with 7.5, even if different threads read them.
        std::set<const Tags*> rests;
        for (const ObjectId id : read.database->Entities())
            rests.insert(&read.database->Find(id)->file.Kept());
        EXPECT_EQ(rests.size(), 2U) << plan.threads;
    }
}

// Names past the first few thousand are read apart from those shared, as a drawing's tags each name a block
// of their own: each reference still names its block, on one thread and on several.
TEST(DrawingFile, EveryReferenceKeepsItsBlockPastTheSharedNames)
{
    constexpr int kBlocks = 6'000;
    Database db;
    for (int i = 0; i < kBlocks; ++i) {
        // The radius tells the blocks apart: TAG41 holds a circle of radius 42, so a reference
        // that led to another block would show below.
        const QString name = db.AddBlock(u"TAG%1"_s.arg(i), {}, {{Circle{{}, 1.0 + i}}});
        db.Append({Insert{name, UcPoint(i, 0)}, {u"0"_s}});
    }
    const QByteArray bytes = FormatDrawing(db);
    for (const ReadingPlan& plan : {kOneThread, kSeveralThreads[0]}) {
        const LoadedDrawing read = ParseDrawing(bytes, {}, {}, plan);
        ASSERT_TRUE(read.database);
        const ObjectIds references = read.database->Entities();
        ASSERT_EQ(std::ssize(references), kBlocks);
        for (int i = 0; i < kBlocks; ++i) {
            const Entity& reference = *read.database->Find(references[i]);
            ASSERT_EQ(reference.ReferencedBlock(), u"TAG%1"_s.arg(i)) << plan.threads;
            const Entity& circle = *read.database->Find(read.database->Entities(reference.ReferencedBlock()).at(0));
            ASSERT_EQ(circle.As<Circle>()->radius, 1.0 + i) << plan.threads;
        }
    }
}

/// Of the records that the scan of `bytes` found in the blocks and the entities, those that begin an entity.
std::int64_t ScannedEntities(const QByteArray& bytes)
{
    // Looks into `bytes` without copying them, so they must outlive the scan.
    dxf::TextPieces text(std::string_view(bytes.constData(), bytes.size()));
    const DrawingProgress report;
    dxf::ProgressShare progress(report);
    const dxf::ScannedFile file = dxf::Scan(text, progress, std::numeric_limits<std::int64_t>::max());
    std::int64_t entities = 0;
    for (const dxf::SectionText& section : file.sections)
        entities += section.entities;
    return entities;
}

std::int64_t HeldEntities(const Database& db)
{
    // Goes block by block, so entities inside definitions are counted along with those placed in
    // the drawing.
    std::int64_t entities = 0;
    for (const Block& block : db.Blocks())
        entities += std::ssize(db.Entities(block.name));
    return entities;
}

// The read makes room for the entities that the scan counts, which must be all that it appends, or the
// table of entities grows again, and copies itself, as the read ends.
TEST(DrawingFile, TheScanCountsEveryEntityThatTheReadAppends)
{
    auto db = DrawingOfEverything(10);
    db->AddBlock(u"Empty"_s, {});
    // In DXF such a polyline and the mesh below are followed by VERTEX records and a SEQEND, which
    // must not count as entities. The circle between them shows that the count goes on correctly
    // after such a run.
    const Polyline space{.vertices = {{{0, 0, 1}}, {{1, 2, 3}}}, .form = Polyline::Form::Space};
    db->AddBlock(u"Bent"_s, {},
                 {{space}, {Circle{{}, 1}}, {PolyFaceMesh{{{0, 0}, {1, 0}, {1, 1}}, {{1, 2, 3, 0}}}}});
    const QByteArray bytes = FormatDrawing(*db);
    const LoadedDrawing read = ParseDrawing(bytes, u"plan.dxf"_s);
    ASSERT_TRUE(read.database);
    EXPECT_EQ(ScannedEntities(bytes), HeldEntities(*read.database));
    EXPECT_EQ(HeldEntities(*read.database), HeldEntities(*db));
}

/// Where a record begins within the first `count` records of the entities.
std::vector<qsizetype> RecordStarts(const QByteArray& text, int count)
{
    std::vector<qsizetype> starts;
    // Starting at the name ENTITIES lets the line break after it serve for the first record. The
    // list comes out shorter than `count` if the text holds fewer records.
    for (qsizetype at = text.indexOf("ENTITIES\n"); std::ssize(starts) < count;) {
        at = text.indexOf("\n  0\n", at);
        if (at < 0)
            break;
        // The match begins at the line break before the record, so one step on is the first
        // character of its code line.
        starts.push_back(++at);
        ++at;
    }
    return starts;
}

TEST(DrawingFile, ADamagedFileIsReadInPiecesAsOneThreadReadsItWhereverThePiecesEnd)
{
    const QByteArray whole = FormatDrawing(*DrawingOfManyKinds(400));
    // Damage at the start of every record of a stretch, where pieces of a few hundred bytes keep ending.
    const auto damages = std::to_array<std::pair<const char*, std::function<QByteArray(qsizetype)>>>({
        {"cut", [&](qsizetype at) { return whole.left(at); }},
        {"cut in its type", [&](qsizetype at) { return whole.left(at + 5); }},
        {"wrong code", [&](qsizetype at) { return QByteArray(whole).replace(at, 3, "  x"); }},
        {"line lost", [&](qsizetype at) { return QByteArray(whole).remove(at, whole.indexOf('\n', at) + 1 - at); }},
        {"no number", [&](qsizetype at) {
             // The pattern is five bytes long, so this is where the value of the next group 10
             // begins; an "x" put there makes it no number.
             const qsizetype value = whole.indexOf("\n 10\n", at) + 5;
             return QByteArray(whole).insert(value, "x");
         }},
    });
    // Pieces of 200 bytes end within a few records, so damage at 120 records in a row falls at
    // many places within a piece.
    constexpr ReadingPlan kSmallPieces{3, 200};
    for (const qsizetype at : RecordStarts(whole, 120)) {
        for (const auto& [damage, damaged] : damages) {
            const QByteArray text = damaged(at);
            ExpectReadAlike(ParseDrawing(text, {}, {}, kSmallPieces), ParseDrawing(text, {}, {}, kOneThread),
                            QString(u"%1 at %2"_s).arg(QLatin1StringView(damage)).arg(at).toStdString());
        }
    }
}

TEST(DrawingFile, AFailedReadOrWriteNeverTellsItEnded)
{
    const QTemporaryDir folder;
    ToldShares saving;
    // The folder "none" does not exist, so the save fails. A share of 1 would tell the user that
    // it had ended well.
    EXPECT_NE(SaveDrawing(*LargeDrawing(), folder.filePath(u"none/large.dxf"_s), saving.Report()), QString());
    EXPECT_THAT(saving.shares, Not(testing::Contains(1.0)));

    ToldShares loading;
    // The text stops within a LINE, with no end of the section or the file, so no drawing comes of
    // it.
    EXPECT_FALSE(ParseDrawing(Groups("0 SECTION|2 ENTITIES|0 LINE|8"), {}, loading.Report()).database);
    EXPECT_THAT(loading.shares, Not(testing::Contains(1.0)));
}

} // namespace
} // namespace drafter

/*
 * Draws schedules, saves the drawing and checks the takeoff file written beside it. The usual path
 * is to draw first, then build a SiteDrawing, which writes the site info, zooms and saves once,
 * and then to execute SAVE, since only a save within a host command exports. The result is read
 * back as lines and compared by ExpectScheduleIn. One test plays the main program's part by
 * answering the plugin's message, and the last two call the heading rules, the site lookup and the
 * file writer directly.
 */
#include "host/editor/document.h"
#include "platform/code_page.h"
#include "platform/safe_file.h"
#include "plugin/cad/entity_maker.h"
#include "plugin/cad/ext_data.h"
#include "plugin/command_window.h"
#include "plugin/takeoff/schedule_tables.h"
#include "plugin/takeoff/takeoff_export.h"
#include "records/ent_file.h"
#include "records/link_page.h"
#include "records/takeoff_table.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using test::TestCad;

// Three columns and three rows make the table 3000 wide and 900 high. With its origin at (0,
// 1000), as the tests have it, it reaches down to y 100.
constexpr double kCellWidth = 1000;
constexpr double kCellHeight = 300;
constexpr double kTextHeight = 100;

// The heading row comes first. The ';' in the last cell is there on purpose, as it is also the
// separator of the takeoff file.
const std::vector<QStringList> kSchedule = {
    {u"부호"_s, u"직경"_s, u"개수"_s},
    {u"1"_s, u"D13"_s, u"10"_s},
    {u"2"_s, u"D16"_s, u"A;B"_s},
};

/// The ruling and texts of `kSchedule` with its top left corner at `origin`.
void DrawSchedule(CadEntityMaker& maker, const UcPoint& origin)
{
    const int rows = static_cast<int>(kSchedule.size());
    const int columns = static_cast<int>(kSchedule[0].size());
    // One ruling more than there are rows, running downwards: from an origin at 1000 they lie at
    // 1000, 700, 400 and 100.
    for (int r = 0; r <= rows; ++r)
        maker.AddLine(origin + UcPoint{0, -r * kCellHeight},
                      origin + UcPoint{columns * kCellWidth, -r * kCellHeight});
    for (int c = 0; c <= columns; ++c)
        maker.AddLine(origin + UcPoint{c * kCellWidth, 0},
                      origin + UcPoint{c * kCellWidth, -rows * kCellHeight});
    // Each text sits in the middle of its cell. Row 1, column 2 gives 2.5 * 1000 and -1.5 * 300,
    // which is (2500, 550) for an origin at (0, 1000).
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            maker.AddText({kSchedule[r][c],
                           origin + UcPoint{(c + 0.5) * kCellWidth, -(r + 0.5) * kCellHeight},
                           kTextHeight,
                           kMiddleCenter,
                           0,
                           {}});
}

// Half as tall as the cell texts, 50 against 100, and placed by the tests above the top ruling.
void DrawTitle(CadEntityMaker& maker, const UcPoint& at, const QString& title)
{
    maker.AddText({title, at, kTextHeight / 2, 1, 0, {}});
}

/// A saved drawing in a site whose "Kestrane.info" names the format.
struct SiteDrawing {
    // Build it after everything is drawn, because both the zoom and the save take the drawing as
    // it is now. This save goes straight to the documents and not through a command, so it gives
    // the drawing its path without exporting.
    SiteDrawing(TestCad& cad, int format)
    {
        QDir(folder.path()).mkpath(u"b1/f1"_s);
        // The info lies at the root, two folders above the drawing, so the export has to search
        // upwards. The first line is the format and the second the company code, closed by ';'.
        EXPECT_TRUE(
            WriteFileSafely(folder.filePath(kSiteInfoFileName), QByteArray::number(format) + "\r\nTvo;\r\n"));
        path = folder.filePath(u"b1/f1/plan.dxf"_s);
        // The tables are read only where the view shows them whole.
        cad.editor.Doc().View().ZoomExtents(0.1);
        cad.editor.Docs().Save(cad.editor.Doc(), path);
    }

    QStringList TakeoffLines() const
    {
        // The suffix is added to the full name, after ".dxf". A file that was not written gives an
        // empty list, which the tests use to show that nothing was exported.
        const std::optional<QByteArray> bytes = ReadWholeFile(path + kTakeoffFileSuffix);
        return bytes ? FromCp949(*bytes).split(u"\r\n"_s) : QStringList();
    }

    // The folder and all files in it go with this object, so the lines must be read while it
    // lives.
    QTemporaryDir folder;
    QString path;
};

void ExpectScheduleIn(const QStringList& lines, const QString& title)
{
    // Guards the indexing below when no file was written. The assertion leaves only this function;
    // the calling test goes on.
    ASSERT_GE(lines.size(), 12);
    EXPECT_EQ(lines[0], u"LK_XFORM_DATA;1");
    EXPECT_EQ(lines[1], title + u"^0"_s);
    // Agrees with the heading line, where three names and five blanks make eight fields. The data
    // rows are not filled up in this way.
    EXPECT_EQ(lines[2], u"8");
    EXPECT_EQ(lines[3], u"부호;직경;개수;;;;;");
    EXPECT_EQ(lines[4], u"2");
    EXPECT_EQ(lines[6], u"1;D13;10");
    // A ';' inside a cell would part it in two for the reader.
    EXPECT_TRUE(lines.contains(u"2;D16;A B"_s)) << lines.join(u'|').toStdString();
}

TEST(Takeoff, LayerTablesOfFormatsTwoAndFiveAreWrittenAtASave)
{
    struct Case {
        int format;
        QString tableLayer;
        QString titleLayer;
    };
    // Format 2 has its title on a layer of its own, format 5 on the layer of the table.
    for (const Case& test : {Case{2, u"Tvo"_s, u"SHOPTEXT"_s}, Case{5, u"Duvo-집계표"_s, u"Duvo-집계표"_s}}) {
        TestCad cad;
        ScriptedPrompts prompts;
        CadEntityMaker maker(cad.Db());
        maker.properties.layer = test.tableLayer;
        DrawSchedule(maker, {0, 1000});
        maker.properties.layer = test.titleLayer;
        DrawTitle(maker, {10, 1010}, u"S-1"_s);
        // The lambda is called on the spot and only builds the record for the table's layer.
        cad.Db().Put([&] {
            drafter::Layer layer;
            layer.name = test.tableLayer;
            return layer;
        }());
        const SiteDrawing site(cad, test.format);
        EXPECT_TRUE(site.TakeoffLines().isEmpty()) << "a save outside a host command exports nothing";
        cad.editor.Execute(u"SAVE"_s);
        ExpectScheduleIn(site.TakeoffLines(), u"S-1"_s);
        EXPECT_TRUE(cad.printed.contains(u"Saved rbf"_s)) << test.format;
    }
}

TEST(Takeoff, BlockTablesOfFormatsThreeAndFourAreWrittenAtASave)
{
    {
        TestCad cad;
        ScriptedPrompts prompts;
        // DrawSchedule draws into a database, not into a block, so the table is first drawn here
        // and its entities are then copied into the block definition.
        Database scratch;
        CadEntityMaker inBlock(scratch);
        inBlock.AddClosedPolyline(PointList{{-10, 110}, {3010, 110}, {3010, 1010}, {-10, 1010}});
        DrawSchedule(inBlock, {0, 1000});
        // The title stands at 1100, above the frame's top at 1010. The file is expected to keep
        // only what precedes the bracket, including the space.
        DrawTitle(inBlock, {10, 1100}, u"S-3 (note)"_s);
        std::vector<drafter::Entity> pieces;
        for (const ObjectId id : scratch.Entities())
            pieces.push_back(*scratch.Find(id));
        cad.Db().AddBlock(u"TBL"_s, {}, std::move(pieces));
        drafter::Layer layer;
        layer.name = u"NX_TABLE_A"_s;
        cad.Db().Put(layer);
        cad.Add(drafter::Insert{.block = u"TBL"_s}, u"NX_TABLE_A"_s);
        const SiteDrawing site(cad, 3);
        cad.editor.Execute(u"SAVE"_s);
        ExpectScheduleIn(site.TakeoffLines(), u"S-3 "_s);
    }
    {
        TestCad cad;
        ScriptedPrompts prompts;
        CadEntityMaker maker(cad.Db());
        DrawSchedule(maker, {0, 1000});
        // An upright to the left of the table that overshoots it by 100 at both ends. The block
        // below is inserted at x -60 and its line runs from -100 to -20, between this upright and
        // the table's edge at 0 without touching either.
        maker.AddLine({-120, 1100}, {-120, 0});
        cad.Db().AddBlock(u"kp-1"_s, {}, {drafter::Entity{drafter::Line{{-40, 0}, {40, 0}}}});
        cad.Add(drafter::Insert{.block = u"kp-1"_s, .position = {-60, 500}});
        const SiteDrawing site(cad, 4);
        cad.editor.Execute(u"SAVE"_s);
        // No title is drawn, so the name line is expected to be just "^0".
        ExpectScheduleIn(site.TakeoffLines(), {});
    }
}

TEST(Takeoff, TagSchedulesGoToTheMainProgramAsTitleAndSolidPairs)
{
    TestCad cad;
    ScriptedPrompts prompts;
    UcTypedBuffer name;
    name.AddKeyString(LinkKey::Text1, u"Kestrane"_s);
    // The solid's "BarList" string below is stored under this same name.
    cad.Ask(LinkRequest::SetNameText, name);
    const ObjectId badge = cad.Add(drafter::Text{.text = u"Qtv"_s, .height = 10});
    const ObjectId title = cad.Add(drafter::Text{.text = u"S-1 slab"_s, .position = {0, 20}, .height = 10});
    const ObjectId solid = cad.Add(drafter::Solid{{UcPoint{0, 0}, {10, 0}, {0, 10}, {10, 10}}});
    SetExtString(cad.Db(), solid, u"Kestrane"_s, u"BarList"_s, u"1"_s);
    // The group holds two texts, and only the one reading "S-1 slab" may arrive as the title; the
    // badge must be left out.
    cad.Db().AddAnonymousGroup(std::array{badge, title, solid});

    QStringList titles;
    int pairs = 0;
    // Stands in for the main program. It has to be set before SAVE, because the plugin sends its
    // message during the command and goes by the answer; other messages get 0.
    cad.onMessage = [&](const PeerMessage& message) -> qint64 {
        if (message.id != static_cast<int>(ProgramMessage::Link) || message.lParam != kWriteTagTakeoff)
            return 0;
        LinkPage page;
        page.Open(cad.Plugin().Token());
        UcTypedBuffer items;
        page.ReadFromPage(items);
        // The first text is the path of the entity list to read, the second the path where the
        // takeoff is to be written.
        UcLinkArgs args;
        items.ReadArgs(args);
        UcEntList list;
        EXPECT_TRUE(LoadEntListFile(list, args.text1));
        // The list alternates title and solid, so even places hold the titles and two entries make
        // one pair.
        pairs = list.GetCount() / 2;
        for (int i = 0; i < list.GetCount(); i += 2)
            titles.append(list[i].text);
        EXPECT_EQ(list[1].kind, EntKind::Solid);
        EXPECT_TRUE(WriteFileSafely(args.text2, "LK_XFORM_DATA;1\r\n"));
        return 1;
    };
    const SiteDrawing site(cad, 0);
    cad.editor.Execute(u"SAVE"_s);
    // Stays 0 unless the message arrived, so this also shows that the plugin asked.
    EXPECT_EQ(pairs, 1);
    EXPECT_EQ(titles, QStringList{u"S-1 slab"_s});
    EXPECT_TRUE(cad.printed.contains(u"Saved rbf(Jq)"_s));
}

TEST(Takeoff, TheRequestDeletesOnlyATakeoffFileAndWritesTheCurrentDrawings)
{
    TestCad cad;
    ScriptedPrompts prompts;
    CadEntityMaker maker(cad.Db());
    maker.properties.layer = u"Duvo-집계표"_s;
    DrawSchedule(maker, {0, 1000});
    const SiteDrawing site(cad, 1);
    const QString picked = site.folder.filePath(u"notes.txt"_s);
    ASSERT_TRUE(WriteFileSafely(picked, "keep me"));
    // The takeoff file that belongs to the picked name. It must go, while the picked file itself
    // must stay.
    ASSERT_TRUE(WriteFileSafely(picked + kTakeoffFileSuffix, "old"));
    // Queued before the request, which asks for the file while it runs.
    prompts.WillChoose(picked);
    UcTypedBuffer items;
    // The 5 is the format that goes with this schedule's layer in the first test, whereas the site
    // info says 1.
    items.AddKeyInt(LinkKey::Int15, 5);
    EXPECT_EQ(cad.FromCommand([&] {
                     cad.Plugin().input.keptSelection = cad.Db().Entities();
                     return cad.Ask(LinkRequest::ExportChosenDrawing, items);
                 })
                  .result,
              1);
    EXPECT_TRUE(QFileInfo::exists(picked));
    EXPECT_FALSE(QFileInfo::exists(picked + kTakeoffFileSuffix));
    // The new file belongs to the drawing that is open and not to the picked name.
    ExpectScheduleIn(site.TakeoffLines(), {});
}

TEST(Takeoff, HeadingsNameTheirColumnsInRuleOrder)
{
    // 총중량 and 단위중량 share the ending 중량, yet only the first is a weight column. Likewise 형상번호 is a
    // mark although it begins with the word for shape, so the order in which the rules are tried
    // decides.
    const std::pair<QString, ScheduleHeader> cases[] = {
        {u"총중량"_s, ScheduleHeader::Weight},   {u"단위중량"_s, ScheduleHeader::Other},
        {u"형번"_s, ScheduleHeader::TypeNumber}, {u"형상번호"_s, ScheduleHeader::Mark},
        {u"shape"_s, ScheduleHeader::Shape},     {u"비고"_s, ScheduleHeader::Other},
    };
    for (const auto& [text, kind] : cases)
        EXPECT_EQ(ClassifyScheduleHeader(text), kind) << text.toStdString();
}

TEST(Takeoff, TheNearestInfoToTheRootWinsAndTheFileHoldsCleanNames)
{
    const QTemporaryDir folder;
    QDir(folder.path()).mkpath(u"b1/f2"_s);
    ASSERT_TRUE(WriteFileSafely(folder.filePath(kSiteInfoFileName), "3\r\n"));
    ASSERT_TRUE(WriteFileSafely(folder.filePath(u"b1/"_s + kSiteInfoFileName), "0\r\nAbc;\r\n"));
    // The two values are looked up separately: the format comes from the root, although b1 has one
    // too, and the company code from b1, because the root file gives none.
    EXPECT_EQ(FindSiteTakeoffInfo(folder.filePath(u"b1/f2/x.dxf"_s)).format, 3);
    EXPECT_EQ(FindSiteTakeoffInfo(folder.filePath(u"b1/f2/x.dxf"_s)).companyCode, u"Abc");

    TakeoffTableList tables;
    tables.push_back(std::make_unique<TakeoffTable>());
    // The apostrophe and the '^' each become '_' and the quotation marks are dropped. A '^' left
    // in the name would be mistaken for the one that parts the name from the number after it.
    tables[0]->name = u"it's^\"A\""_s;
    const QString path = folder.filePath(u"t.rbf"_s);
    ASSERT_TRUE(WriteTakeoffTableFile(tables, path));
    const QStringList lines = FromCp949(ReadWholeFile(path).value_or(QByteArray())).split(u"\r\n"_s);
    EXPECT_EQ(lines.value(1), u"it_s_A^0");
    // A missing folder is not created; the writer reports failure.
    EXPECT_FALSE(WriteTakeoffTableFile(tables, folder.filePath(u"missing/t.rbf"_s)));
}

} // namespace
} // namespace kestrane

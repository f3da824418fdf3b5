/*
 * Lays out schedule tables for columns, girders, footings, walls and slabs and checks their sizes,
 * texts and positions. A MemberTableMaker takes its types from the building's schedules, or from a
 * list handed over with UseList; Measure gives the table's size and Fill puts its entities into
 * the maker itself, which the helpers then search for texts. Tables hang from their top left
 * corner, so with the origin as that point x grows to the right and y is negative. The last
 * fixture test goes the whole way through a clicked point into a drawing.
 */
#include "drafting/schedule_tables/member_table_maker.h"

#include "cadlink/draw_requests.h"
#include "drafting/schedule_tables/sample_schedules.h"
#include "drafting/schedule_tables/slab_type_pictures.h"
#include "host/dxf/drawing_file.h"
#include "platform/strings.h"
#include "records/ent_forms.h"
#include "schedule/member_schedules.h"
#include "settings/drawing/drawing_environment.h"
#include "support/building/test_building.h"
#include "support/cad/test_cad.h"
#include "support/host/drawing_picture.h"


#include <gtest/gtest.h>

namespace kestrane {
namespace {

struct PlacedText {
    QString text;
    UcPoint point;
};

std::vector<PlacedText> TextsOf(const UcEntList& list)
{
    std::vector<PlacedText> texts;
    for (const UcEnt& ent : list)
        if (const std::optional<TextInfo> text = ReadText(ent))
            texts.push_back({text->text, text->point});
    return texts;
}

// Matches the whole text exactly, spaces included, and keeps the order in which the maker holds
// the texts. The number of matches shows how often a header or mark was written.
std::vector<PlacedText> Named(const UcEntList& list, const QString& name)
{
    std::vector<PlacedText> found;
    for (PlacedText& text : TextsOf(list))
        if (text.text == name)
            found.push_back(text);
    return found;
}

QStringList TextList(const UcEntList& list)
{
    QStringList texts;
    for (const PlacedText& text : TextsOf(list))
        texts.append(text.text);
    return texts;
}

class MemberTables : public testing::Test {
protected:
    TestBuilding building;
    // A reference into building, which therefore has to be declared before it.
    MemberSchedules& schedules = GetSchedules(building.settings);

    // The section is reset first, so the samples are made from known settings. Tests that count on
    // the samples read them through schedules.
    MemberTables()
    {
        building.settings.ResetSection();
        FillSampleSchedules(schedules, building.settings);
    }

    // A new maker starts empty and without a list of its own, so a test that needs a second table
    // asks for another one.
    MemberTableMaker Maker() { return MemberTableMaker(building.settings, GetDefaultGradeLetters()); }
};

TEST_F(MemberTables, ColumnsFillWholeBlocksOfTwentyFourCells)
{
    // Seven types: a full block row, one more cell, and empty cells up to 24 in four block rows.
    MbColumnList list;
    for (int i = 0; i < 7; ++i) {
        MbColumnType type;
        type.Reset(u"C%1"_s.arg(i + 1));
        list.AddCopy(std::move(type));
    }
    MemberTableMaker maker = Maker();
    maker.UseList(list);
    const std::optional<TableSize> size = maker.Measure(MemberKind::Column);
    ASSERT_TRUE(size);
    // A header column of 1600 and six cells of 5280 make 33280. The 24 cells fill four block rows
    // of 6000 each.
    EXPECT_EQ(size->width, 33280);
    EXPECT_EQ(size->height, 24000);
    ASSERT_TRUE(maker.Fill(MemberKind::Column, {0, 0, 0}));
    // The header column is repeated in each of the four block rows, the empty ones too.
    EXPECT_EQ(Named(maker, u"부   호"_s).size(), 4u);
    const std::vector<PlacedText> seventh = Named(maker, u"C7"_s);
    ASSERT_EQ(seventh.size(), 1u);
    // The seventh type opens the second block row: half a cell right of the header column, and 200
    // below the row's top.
    EXPECT_EQ(seventh[0].point.x, 1600 + 5280 / 2);
    EXPECT_EQ(seventh[0].point.y, -6000 - 200);
    EXPECT_EQ(Named(maker, u"대근(단부)"_s).size(), 4u);
}

TEST_F(MemberTables, SeventeenGirdersStartASecondBlockACellRightOfTheFirst)
{
    // A block holds sixteen girders, four across and four down, so the seventeenth is the first
    // that needs another block.
    MbGirderList list;
    for (int i = 0; i < 17; ++i) {
        MbGirderType type;
        type.Reset(u"G%1"_s.arg(i + 1), 1);
        list.AddCopy(std::move(type));
    }
    MemberTableMaker maker = Maker();
    maker.UseList(list);
    ASSERT_TRUE(maker.Fill(MemberKind::Girder, {0, 0, 0}));
    const std::vector<PlacedText> last = Named(maker, list[16].GetFloorText() + u" G17"_s);
    ASSERT_EQ(last.size(), 1u);
    // The first block is 1600 + 4 * 7920 = 33280 wide. Then come a gap of one cell, the second
    // block's own header column and half a cell.
    EXPECT_EQ(last[0].point.x, 33280 + 7920 + 1600 + 7920 / 2);
    EXPECT_EQ(last[0].point.y, -200);
    // The second block has its header column too, beside its one block row.
    EXPECT_EQ(Named(maker, u"늑   근"_s).size(), 4u + 1u);
}

TEST_F(MemberTables, AGirderOfEndsAndCentreHasTwoViewsWithTheirOwnBars)
{
    MemberTableMaker maker = Maker();
    ASSERT_TRUE(maker.Fill(MemberKind::Girder, {0, 0, 0}));
    // The sample G2 has 5 top and 4 + 2 bottom bars at both positions.
    const MbGirderType& g2 = schedules.girders[1];
    ASSERT_EQ(g2.GetPositionCount(), 2);
    const std::vector<PlacedText> top = Named(maker, g2.GetMainBarText(building.settings, 0, GirderFace::Top));
    // Both positions have the same top bars, so the text appears twice, and the two views are told
    // apart by where it stands.
    ASSERT_EQ(top.size(), 2u);
    // G2 is the second girder, so its cell begins one cell after the header column. The two views
    // halve the cell, which puts their middles at a quarter and three quarters of it.
    const double cellLeft = 1600 + 7920;
    EXPECT_EQ(top[0].point.x, cellLeft + 7920 / 4);
    EXPECT_EQ(top[1].point.x, cellLeft + 3 * 7920 / 4);
}

TEST_F(MemberTables, FootingTablesShowTheirLayersAndADashForOneThatIsMissing)
{
    MemberTableMaker maker = Maker();
    const std::optional<TableSize> isolated = maker.Measure(MemberKind::IsolatedFooting);
    ASSERT_TRUE(isolated);
    EXPECT_EQ(isolated->width, 14000);
    // The three sample footings take a row of 400 each below a header of 640.
    EXPECT_EQ(isolated->height, 3 * 400 + 640);
    ASSERT_TRUE(maker.Fill(MemberKind::IsolatedFooting, {0, 0, 0}));
    QStringList texts = TextList(maker);
    // None of the samples has top bars, so the isolated footing table leaves that column out
    // altogether.
    EXPECT_FALSE(texts.contains(u"상면배근"_s));
    EXPECT_TRUE(texts.contains(u"하면배근"_s));
    const MbFootType& f1 = schedules.isolatedFootings[0];
    const QString bottom = u"D%1@%2"_s.arg(f1.bottomBarLx.diameter).arg(f1.bottomSpacingLx);
    // Three footings show the same bottom bars twice each, once for either direction.
    EXPECT_EQ(Named(maker, bottom).size(), 2u * 3u) << bottom.toStdString();

    // The same bottom-only footings in a strip footing table have no top bars.
    MemberTableMaker wide = Maker();
    wide.UseList(schedules.isolatedFootings);
    const std::optional<TableSize> size = wide.Measure(MemberKind::StripFooting);
    ASSERT_TRUE(size);
    // The strip footing table keeps its top bar column even when there is nothing to show in it,
    // with two dashes for each footing. It is 4000 wider than the isolated one.
    EXPECT_EQ(size->width, 18000);
    ASSERT_TRUE(wide.Fill(MemberKind::StripFooting, {0, 0, 0}));
    EXPECT_EQ(Named(wide, u"-"_s).size(), 2u * 3u);
    EXPECT_TRUE(TextList(wide).contains(u"상면배근"_s));

    MbFootList alternating;
    MbFootType type = f1;
    type.bottomAlternate = true;
    type.bottomBarLx2 = 13;
    alternating.AddCopy(type);
    MemberTableMaker alternate = Maker();
    alternate.UseList(alternating);
    alternate.Fill(MemberKind::IsolatedFooting, {0, 0, 0});
    // Alternating bars are written with both diameters before one spacing, and the second without
    // a D of its own.
    EXPECT_TRUE(TextList(alternate).contains(u"D%1+13@%2"_s.arg(f1.bottomBarLx.diameter).arg(f1.bottomSpacingLx)));
}

TEST_F(MemberTables, AWallTypeWritesItsMarkOnceBesideAllItsEntries)
{
    MbWallList list;
    MbWallType type;
    type.Reset(u"W7"_s);
    for (const auto& [first, last] : {std::pair{-2, -1}, {1, 3}, {4, 5}}) {
        // Add returns the index of the new entry, through which the entry is then filled in place.
        MbWallRebar& entry = type.rebars[type.rebars.Add({})];
        entry.SetFloorRange(first, last);
        entry.thickness = 200;
        entry.ParseVertText(u"D13@200"_s);
        entry.ParseHorzText(u"D10@250"_s);
    }
    // Copied and not moved, because type is read again in the last check.
    list.AddCopy(type);
    MemberTableMaker maker = Maker();
    maker.UseList(list);
    const std::optional<TableSize> size = maker.Measure(MemberKind::Wall);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 9200);
    // One header row and one row for each of the three entries.
    EXPECT_EQ(size->height, 4 * 400);
    ASSERT_TRUE(maker.Fill(MemberKind::Wall, {0, 0, 0}));
    const std::vector<PlacedText> mark = Named(maker, u"W7"_s);
    ASSERT_EQ(mark.size(), 1u);
    // Below the header, in the middle of the three rows.
    EXPECT_EQ(mark[0].point.y, -400 - 600);
    EXPECT_EQ(Named(maker, u"200"_s).size(), 3u);
    EXPECT_EQ(Named(maker, type.rebars[1].FormatVertText(WallFace::Both, true)).size(), 3u);
}

TEST_F(MemberTables, SixtyFourSlabsMakeASecondBlockOfOneRow)
{
    MbSlabList list;
    // A block holds 63 slabs, so 64 is the smallest number that starts a second one. The deck
    // added below would make 65 if this table took it in.
    for (int i = 0; i < 64; ++i) {
        MbSlabType type;
        type.InitNew(u"S%1"_s.arg(i + 1));
        list.AddCopy(std::move(type));
    }
    MbSlabType deck;
    deck.InitNew(u"DS1"_s);
    deck.letter = kDeckLetter;
    list.AddCopy(deck);
    MemberTableMaker maker = Maker();
    maker.UseList(list);
    const std::optional<TableSize> size = maker.Measure(MemberKind::Slab);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 20400);
    // The height is that of the full first block, 63 rows under two header rows; the second block
    // with its single row does not add to it.
    EXPECT_EQ(size->height, (63 + 2) * 400);
    ASSERT_TRUE(maker.Fill(MemberKind::Slab, {0, 0, 0}));
    EXPECT_EQ(Named(maker, u"단  변"_s).size(), 2u);
    const std::vector<PlacedText> last = Named(maker, u"S64"_s);
    ASSERT_EQ(last.size(), 1u);
    // The second block begins 1000 right of the first, and the mark is centred 500 further in. It
    // stands in the first row below the two header rows, which take 800.
    EXPECT_EQ(last[0].point.x, 20400 + 1000 + 500);
    EXPECT_EQ(last[0].point.y, -800 - 200);
    EXPECT_TRUE(Named(maker, u"DS1"_s).empty());

    MemberTableMaker decks = Maker();
    decks.UseList(list);
    // The same list now gives the opposite choice: the deck is drawn and the ordinary slabs are
    // what the first table showed.
    decks.slabKind = SlabTableKind::Deck;
    ASSERT_TRUE(decks.Fill(MemberKind::Slab, {0, 0, 0}));
    EXPECT_EQ(Named(decks, u"DS1"_s).size(), 1u);
    EXPECT_EQ(Named(decks, u"DECK"_s).size(), 1u);
}

TEST_F(MemberTables, BarsAreWrittenWithTheGradeLettersGivenAndTheBuildingKeepsItsOwn)
{
    GradeLetterTable changed = building.settings.gradeLetters;
    // A letter that no default text uses makes it plain which set of letters the maker wrote with.
    for (GradeLetterRow& row : changed)
        row.letter = u"Q"_s;
    building.settings.gradeLetters = changed;
    MemberTableMaker maker(building.settings, GetDefaultGradeLetters());
    ASSERT_TRUE(maker.Fill(MemberKind::Girder, {0, 0, 0}));
    // Texts with a spacing are the bar texts that matter here, so a Q elsewhere in the table could
    // not upset the check.
    const QString stirrups = TextList(maker).filter(u"@"_s).join(u' ');
    EXPECT_FALSE(stirrups.contains(u'Q')) << stirrups.toStdString();
    // The maker may work with its own letters, but the building's settings must come out of Fill
    // as they went in.
    EXPECT_EQ(building.settings.gradeLetters, changed);
    // There is no schedule table for stairs, and Fill reports that by returning false.
    EXPECT_FALSE(maker.Fill(MemberKind::Stair, {0, 0, 0}));
}

TEST_F(MemberTables, TheSlabTableShowsThePicturesOfTheTypesInUse)
{
    MemberTableMaker maker = Maker();
    std::vector<QString> asked;
    // Stands in for reading the picture files and gives each picture the same size, 5000 by 800.
    // The paths it is asked for are collected by reference, so asked must outlive the calls to the
    // maker.
    maker.pictureExtents = [&](const QString& path) -> std::optional<Extents> {
        asked.push_back(path);
        return Extents{{0, -500, 0}, {5000, 300, 0}};
    };
    const std::optional<TableSize> size = maker.Measure(MemberKind::Slab);
    ASSERT_TRUE(size);
    // Three rows under two header rows, and the pictures 800 x 0.68 + 300 high.
    EXPECT_DOUBLE_EQ(size->height, 5 * 400 + 800 * 0.68 + 300);
    ASSERT_TRUE(maker.Fill(MemberKind::Slab, {0, 0, 0}));
    QStringList inserted;
    for (const UcEnt& ent : maker)
        if (ent.kind == EntKind::Insert)
            inserted.append(ReadInsert(ent)->name);
    // The inserts carry the bare drawing name, while the extents were asked for by the full path
    // of the file.
    EXPECT_EQ(inserted, (QStringList{u"TypeSlabA"_s, u"TypeSlabB"_s, u"TypeSlabC"_s}));
    EXPECT_EQ(Named(maker, u"TYPE \"B\""_s).size(), 1u);
    EXPECT_TRUE(asked.front().endsWith(u"/support/TypeSlabA.dxf"_s));
}

TEST_F(MemberTables, EachKindsScheduleIsPlacedAndDrawnIntoTheDrawing)
{
    DrawingEnvironment environment;
    DrawingEnvironment* previous = InstallDrawingEnvironment(&environment);
    struct Case {
        MemberKind kind;
        const char* name;
        QStringList texts;
    };
    const Case cases[] = {
        {MemberKind::Column, "columns", {u"C2"_s, u"층   별"_s, u"대근(중앙부)"_s}},
        {MemberKind::Girder, "girders", {schedules.girders[2].GetFloorText() + u" B1"_s, u"상부근"_s, schedules.girders[0].GetSizeText()}},
        {MemberKind::IsolatedFooting, "footings", {u"F3"_s, u"사이즈"_s, u"3000"_s}},
        {MemberKind::Wall, "walls", {u"W2"_s, u"수평근"_s, u"250"_s}},
        {MemberKind::Slab, "slabs", {u"S3"_s, u"장  변"_s, u"X1"_s}},
    };
    for (const Case& each : cases) {
        // A new drawing for each kind, so the extents measured below belong to one table alone.
        test::TestCad cad;
        MemberTableMaker maker = Maker();
        // No extents are given for the slab pictures, so this test does not depend on picture
        // files.
        maker.pictureExtents = [&](const QString&) { return std::optional<Extents>(); };
        // The click is given before the command runs, because DrawSchedule takes the insertion
        // point from the user.
        cad.user.Click({1000, 5000});
        ASSERT_TRUE(cad.FromCommand([&] { return maker.DrawSchedule(cad.link, each.kind); })) << each.name;
        // DrawSchedule leaves the entities in the maker; they reach the drawing only through this
        // second command.
        ASSERT_TRUE(cad.FromCommand([&] { return DrawEntListWithEnv(cad.link, maker).has_value(); })) << each.name;
        QStringList drawn;
        for (const drafter::ObjectId id : cad.Db().Entities())
            if (const auto* text = cad.Db().FindShape<drafter::Text>(id))
                drawn.append(text->text);
        for (const QString& text : each.texts)
            EXPECT_TRUE(drawn.contains(text)) << each.name << ": " << text.toStdString();
        // The table hangs from the point that was clicked.
        const auto drawing = cad.Db().DrawingExtents();
        // The top left corner of the drawing's extents falls on the click, within 1.
        EXPECT_NEAR(drawing.max.y, 5000, 1) << each.name;
        EXPECT_NEAR(drawing.min.x, 1000, 1) << each.name;
        EXPECT_TRUE(drafter::test::SaveDrawingPicture(cad.Db(), u"schedule-table-"_s + QString::fromLatin1(each.name)));
    }
    InstallDrawingEnvironment(previous);
}

TEST(SampleSchedules, EachSampleAndSlabPictureShipsAsADrawing)
{
    for (const SampleSchedule& sample : kSampleSchedules) {
        const drafter::LoadedDrawing loaded = drafter::LoadDrawing(GetSupportDrawingPath(QString::fromUtf16(sample.name)));
        ASSERT_TRUE(loaded.database) << loaded.error.toStdString();
        // Loading alone would also pass for an almost empty drawing, so the sample must hold a
        // fair number of entities.
        EXPECT_GT(loaded.database->EntityCount(), 20u);
    }
    // Three of the pictures stand for the rest, and for them it is enough that the drawing loads.
    for (const int picture : {1, 14, kRampPicture}) {
        const drafter::LoadedDrawing loaded = drafter::LoadDrawing(GetSupportDrawingPath(SlabTypePictureName(picture)));
        ASSERT_TRUE(loaded.database) << loaded.error.toStdString();
    }
}

} // namespace
} // namespace kestrane

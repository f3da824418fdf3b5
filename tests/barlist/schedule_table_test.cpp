/*
 * Draws schedule tables from small bar lists and checks what lands in the maker, which is itself
 * the array of drawn entities that the helpers search. Bars go into a UcBarList and Distribute
 * prepares its rows; the maker takes a pointer to that list, gets its scale from SetScale and then
 * draws whole tables, one row or the stamp. The checks look at texts, marker solids and the
 * records hung on entities. The last test also sends the entities through a drawing database to a
 * picture.
 */
#include "barlist/schedule_table_maker.h"
#include "barlist/table_record_keys.h"
#include "host/database/database.h"
#include "host/display/scene.h"
#include "host/dxf/drawing_file.h"
#include "host/view/renderer.h"
#include "platform/strings.h"
#include "plugin/cad/entity_list_writer.h"
#include "records/ent_forms.h"
#include "support/building/test_building.h"
#include "support/host/drawing_picture.h"

#include <QImage>
#include <QPainter>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

UcRebar Straight(int length, int count, int diameter = 13, int grade = kGradeSD400)
{
    UcRebar bar({}, {grade, diameter}, kShapeStraight, count);
    bar.segments = {length};
    return bar;
}

QStringList TextsOf(const UcEntPtrArray& ents)
{
    QStringList texts;
    // A Text entity that ReadText cannot read drops out as silently as a circle or a solid, so the
    // result can be shorter than the number of Text entities.
    for (const UcEnt& ent : ents)
        if (const std::optional<TextInfo> text = ent.kind == EntKind::Text ? ReadText(ent) : std::nullopt)
            texts << text->text;
    return texts;
}

int CountKind(const UcEntPtrArray& ents, EntKind kind)
{
    return static_cast<int>(std::ranges::count_if(ents, [&](const UcEnt& ent) { return ent.kind == kind; }));
}

/// A list of `items` bars of different lengths, distributed.
void FillList(UcBarList& list, int items)
{
    // The bars share one size and differ in length by 100 (1000, 1100, 1200 and so on), so
    // MergeMode::Like joins none of them and `items` bars give `items` rows.
    for (int i = 0; i < items; ++i)
        list.AddRebar(Straight(1000 + 100 * i, 2), MergeMode::Like);
    list.Distribute(true);
}

TEST(ScheduleTable, BreaksPagesAfterTheRowsPerPage)
{
    TestBuilding building;
    // The cases sit on both sides of the limit: 29 rows and the header fill one page, while 30 and
    // the header make 31 and need a second. With totals, 27 + 1 + 2 is 30 and still fits; 28 + 1 +
    // 2 is 31 and does not.
    struct Case {
        int items;
        bool totals;
        int pages;
    };
    // 30 rows to a page, the header among them; the totals block of one size takes two rows.
    for (const Case c :
         {Case{29, false, 1}, Case{30, false, 2}, Case{27, true, 1}, Case{28, true, 2}, Case{29, true, 2}}) {
        UcBarList list;
        FillList(list, c.items);
        ScheduleTableMaker maker(&list);
        maker.SetScale(100, TableKind::Bars);
        UcPoint base{0, 0, 0};
        maker.DrawTable(base, list.GetBuckets(0), nullptr, LongBarMode::All, c.totals);
        EXPECT_EQ(maker.pageCount, c.pages) << c.items << (c.totals ? " with totals" : "");
        EXPECT_EQ(CountKind(maker, EntKind::Solid), c.pages);
        // DrawTable moves base to the right end of what it drew, with 1000 between pages and none
        // after the last: one page ends at tableWidth, two at 2 x tableWidth + 1000.
        EXPECT_NEAR(base.x, c.pages * maker.tableWidth + (c.pages - 1) * 1000, 1e-6);
    }
}

TEST(ScheduleTable, DrawsOneTablePerGradeWithItsRecordAndGroup)
{
    TestBuilding building;
    UcBarList list;
    list.settings.perGradeTables = true;
    list.AddRebar(Straight(6000, 4), MergeMode::Like);
    list.AddRebar(Straight(3000, 2, 16, kGradeSD500), MergeMode::Like);
    list.Distribute(true);
    ScheduleTableMaker maker(&list);
    maker.SetScale(100, TableKind::Bars);
    ASSERT_TRUE(maker.DrawTables({0, 0, 0}));
    ASSERT_EQ(maker.GetGroups().size(), 2u);
    const QStringList texts = TextsOf(maker);
    EXPECT_TRUE(texts.contains(u"철근 집계표 (SD400)"_s));
    EXPECT_TRUE(texts.contains(u"철근 집계표 (SD500)"_s));
    for (const UcEntGroup& group : maker.GetGroups()) {
        const UcEnt& marker = maker[group.first];
        // The title block comes first; the marker solid starts the header.
        const UcEnt* solid = maker.FindEnt(group.first, EntKind::Solid);
        ASSERT_TRUE(solid);
        EXPECT_TRUE(solid->HasXData(kTableApplication, kBarListKey));
        UcBarList read;
        ASSERT_TRUE(read.ReadTableRecord(*solid, 1));
        // The list holds two bars, yet each record gives back one: a table's record carries only
        // the bars of its own grade.
        EXPECT_EQ(read.GetCount(), 1);
        EXPECT_NE(marker.kind, EntKind::None);
    }
}

TEST(ScheduleTable, FillsTheCellsOfARow)
{
    TestBuilding building;
    UcBarList list;
    list.settings.setCount = 2;
    list.settings.memberNameColumn = true;
    list.settings.wideMemberColumn = true;
    list.settings.shapeCodeColumn = false;
    UcRebar bar = Straight(6000, 5);
    bar.SetMultiplier(3);
    bar.memberName = u"*1G1"_s;
    list.AddRebar(bar, MergeMode::Like);
    list.Distribute(true);
    // Set on the finished row, after Distribute. The star stays out of the drawn text, which reads
    // 12, while the data on the text entity keeps *12.
    list[0].mark = u"*12"_s;
    ScheduleTableMaker maker(&list);
    maker.SetScale(100, TableKind::Bars);
    EXPECT_EQ(maker.GetColumnWidths()[1], 70 * 100);
    EXPECT_EQ(std::ranges::count(maker.GetColumnKinds(), ColumnKind::ShapeCode), 0);
    maker.DrawRow({0, 0, 0}, list[0], 0);
    const QStringList texts = TextsOf(maker);
    EXPECT_TRUE(texts.contains(u"12"_s));
    // A member name with a star is not drawn at all, with or without the star, although the name
    // column is on.
    EXPECT_FALSE(texts.contains(u"1G1"_s));
    EXPECT_FALSE(texts.contains(u"*1G1"_s));
    EXPECT_TRUE(texts.contains(u"30"_s));     // 2 sets of 5 bars, three times
    EXPECT_TRUE(texts.contains(u"180.00"_s)); // 2 x 15 x 6 m
    EXPECT_TRUE(texts.contains(u"6,000"_s));
    const UcEnt* mark = maker.FindEnt(0, EntKind::Text, kTableApplication, kTagHandlesKey);
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->GetXDataString(kTableApplication, kTagHandlesKey), u"*12"_s);
    // The ring comes before its mark, so that readers find a row by its circle.
    EXPECT_EQ(maker[0].kind, EntKind::Circle);
}

TEST(ScheduleTable, StampsTheTimeAndCountsCouplersPerKind)
{
    TestBuilding building;
    UcBarList list;
    ScheduleTableMaker maker(&list);
    maker.SetScale(100, TableKind::Bars);
    SizeSummaryList summary;
    summary.Add({kGradeSD400, 22}, 10, 10, 0, 4);
    summary.Add({kGradeSD400, 22}, 10, 10, 2, 3);
    // Neither hour nor minute is padded, so 13:07 becomes 1:7 in the afternoon, and half past
    // midnight shows hour 0, not 12.
    for (const auto& [time, expected] :
         {std::pair{QTime(13, 7), u"오후 1:7"_s}, {QTime(0, 30), u"오전 0:30"_s}}) {
        // The maker keeps what it drew before; without Clear the second pass would find six texts
        // instead of three.
        maker.Clear();
        maker.stampTime = QDateTime(QDate(2026, 3, 4), time);
        maker.DrawStamp({0, 0, 0}, summary);
        const QStringList texts = TextsOf(maker);
        ASSERT_EQ(texts.size(), 3);
        EXPECT_EQ(texts[0], u"2026.03.04 "_s + expected);
        EXPECT_TRUE(texts[1].startsWith(u"COUPLER : "_s));
        EXPECT_TRUE(texts[1].endsWith(u"22-5Ea"_s));
        EXPECT_TRUE(texts[2].startsWith(u"COUPLER (용접용) : "_s));
        EXPECT_TRUE(texts[2].endsWith(u"22-1Ea"_s));
    }
}

/// The must-show schedule: D13 6000 x 4, D13 6000 x 6, D13 9000 x 2, D16 3000 x 5 in two places.
TEST(ScheduleTable, DrawsTheScheduleOfTheMustShowTags)
{
    TestBuilding building;
    UcBarList list;
    list.AddRebar(Straight(6000, 4), MergeMode::Like);
    list.AddRebar(Straight(6000, 6), MergeMode::Like);
    list.AddRebar(Straight(9000, 2), MergeMode::Like);
    list.AddRebar(Straight(3000, 10, 16), MergeMode::Like);
    list.Distribute(true);
    ScheduleTableMaker maker(&list);
    maker.SetScale(100, TableKind::Bars);
    maker.stampTime = QDateTime(QDate(2026, 12, 28), QTime(16, 0));
    ASSERT_TRUE(maker.DrawTables({0, 0, 0}));
    const QStringList texts = TextsOf(maker);
    // Weights are in whole kilograms. D13 at 0.995 kg/m gives 18 for 2 x 9 m (17.91) and 60 for
    // the merged 10 x 6 m (59.7); D16 at 1.56 kg/m gives 47 for 10 x 3 m (46.8). Together they
    // make the total of 125.
    for (const QString& expected :
         {u"9,000"_s, u"18"_s, u"60"_s, u"47"_s, u"125"_s, u"TOTAL SUM."_s, u"총합계 (KS)"_s})
        EXPECT_TRUE(texts.contains(expected)) << expected.toStdString();

    drafter::Database db;
    EntityListWriter(db).DrawList(maker);
    EXPECT_TRUE(drafter::test::SaveDrawingPicture(db, u"schedule"_s, {1600, 900}, 0.05, true));
}

} // namespace
} // namespace kestrane::test

// Girder drawing sheets drawn through the real host: key plans, frames with the lap table, numbered girders.
#include "members/girder/girder_sheets.h"

#include "cadlink/draw_requests.h"
#include "cadlink/ent_make.h"
#include "cadlink/pick_requests.h"
#include "host/dxf/drawing_file.h"
#include "members/girder/bar_size_table.h"
#include "members/girder/construction_joints.h"
#include "members/girder/girder_plan_marks.h"
#include "members/girder/girder_rebar_list.h"
#include "members/girder/rb_girder.h"
#include "model/pour_area.h"
#include "records/ent_forms.h"
#include "shop/member/shop_draw_page.h"
#include "support/cad/test_cad.h"
#include "support/cad/user_drawing.h"
#include "support/girder/test_girders.h"
#include "support/harness/paths.h"
#include "support/home/shipped_files_without.h"
#include "support/host/drawing_picture.h"
#include "support/prompts/scripted_prompts.h"
#include "tags/tag_xdata.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

int CountTexts(test::TestCad& cad, const QString& text)
{
    int count = 0;
    if (std::optional<UcEntList> read = GetEntDataOfKinds(cad.link, {EntKind::Text}))
        for (const UcEnt& ent : *read)
            count += ent.text == text;
    return count;
}

TEST(GirderSheetRoad, TwoDrawingGroupsMakeTwoRowsOfNumberedGirdersInFramesWithTheLapTable)
{
    ScriptedPrompts prompts;
    test::TestCad cad;
    TestGirders site;
    RbGirder& first = site.AddGirder({{6000}, 600});
    RbGirder& second = site.AddGirder({{6000, 8000}, 600});
    first.group = 0;
    second.group = 1;
    second.count = 300; // identical girders count past a byte
    ShopDrawPage page;
    page.scale = 50;
    page.title = u"GIRDER 배근도"_s;
    page.rebarObjects = {&first, &second};
    cad.user.Click({0, 0});
    ASSERT_TRUE(cad.FromCommand([&] { return DrawGirderSheets(cad.link, page); }));

    // Each row starts with its key plan and closes a frame for its girder: four title sheets.
    EXPECT_EQ(CountTexts(cad, u"GIRDER 배근도"_s), 2 * 4);
    EXPECT_EQ(CountTexts(cad, u"1 / 50"_s), 4) << "each title block reads the page's scale";
    EXPECT_GE(CountTexts(cad, u"일반정착"_s), 4);
    EXPECT_GE(CountTexts(cad, u"300EA"_s), 1);
    std::optional<UcEntList> tags = GetEntDataOfKinds(cad.link, {EntKind::Insert}, {kTagApplication});
    ASSERT_TRUE(tags);
    EXPECT_GT(tags->GetCount(), 0);

    EXPECT_TRUE(drafter::test::SaveDrawingPicture(cad.Db(), u"girder_sheets"_s, {1800, 1200}, 0.02, true));
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"sheets.dxf"_s);
    ASSERT_TRUE(drafter::SaveDrawing(cad.Db(), path).isEmpty());
    QProcess audit;
    audit.setProcessChannelMode(QProcess::MergedChannels);
    audit.start(test::PythonPath(),
                {u"-c"_s, u"import sys, ezdxf\nd = ezdxf.readfile(sys.argv[1])\na = d.audit()\nprint(len(a.errors))"_s,
                 path});
    ASSERT_TRUE(audit.waitForFinished(-1));
    EXPECT_EQ(audit.readAll().trimmed().toStdString(), "0");
}

/// The numbers in the circles of the drawing, in drawing order.
QStringList ReadNumbers(test::TestCad& cad)
{
    QStringList numbers;
    if (std::optional<UcEntList> read = GetEntDataOfKinds(cad.link, {EntKind::Circle}, {kTagApplication}))
        for (const UcEnt& ent : *read)
            if (std::optional<QString> number = ent.GetXDataString(kTagApplication, kShopNumberKey.toString()))
                numbers << *number;
    return numbers;
}

TEST(GirderSheetRoad, EachGirderShowsTheNumberItsGroupGaveIt)
{
    ScriptedPrompts prompts;
    test::TestCad cad;
    TestGirders site;
    RbGirder& first = site.AddGirder({{6000}, 600});
    RbGirder& second = site.AddGirder({{6000, 8000}, 600});
    // Numbered from the same start in each of two groups, past what a byte holds: both are 300, on the key
    // plan and on the drawing.
    first.group = 0;
    second.group = 1;
    first.order = 300;
    second.order = 300;
    ShopDrawPage page;
    page.scale = 50;
    page.rebarObjects = {&first, &second};
    cad.user.Click({0, 0});
    ASSERT_TRUE(cad.FromCommand([&] { return DrawGirderSheets(cad.link, page); }));
    EXPECT_EQ(ReadNumbers(cad), (QStringList{u"300"_s, u"300"_s, u"300"_s, u"300"_s}));
}

int CountMessages(const ScriptedPrompts& prompts, const QString& text)
{
    return static_cast<int>(std::ranges::count(prompts.Messages(), text, &MessagePrompt::text));
}

// On an installation that lost the title sheet's template no sheet can be framed: the user is told once,
// before placing anything, and the drawing keeps the user's layers, colours and groups, where every frame
// grouped, recoloured and moved to the sheet layer whatever followed a marker left by an earlier page, or
// everything.
TEST(GirderSheetRoad, WithoutTheTitleSheetTemplateNothingIsDrawnTheUserIsToldOnceAndTheUsersDrawingStays)
{
    ScriptedPrompts prompts;
    test::TestCad cad;
    TestGirders site;
    RbGirder& first = site.AddGirder({{6000}, 600});
    RbGirder& second = site.AddGirder({{6000, 8000}, 600});
    first.group = 0;
    second.group = 1;
    const test::UserDrawing user(cad);
    const std::size_t drawn = cad.Db().Entities().size();
    ShopDrawPage page;
    page.scale = 50;
    page.title = u"GIRDER 배근도"_s;
    page.rebarObjects = {&first, &second};
    cad.user.Click({0, 0});
    {
        const test::ShippedFilesWithout lost({u"LKSHEET1"_s, u"LKSHEET2"_s});
        EXPECT_FALSE(cad.FromCommand([&] { return DrawGirderSheets(cad.link, page); }));
    }
    EXPECT_EQ(user.Changes(), std::vector<std::string>{});
    EXPECT_EQ(cad.Db().Entities().size(), drawn) << "no sheet is begun";
    EXPECT_EQ(CountMessages(prompts, u"File not found - LKSHEET2.dxf"_s), 1);
    EXPECT_FALSE(cad.user.IsSpent()) << "no placement is asked for";

    // With the template back the same command draws its four frames, and leaves the user's drawing alone.
    ASSERT_TRUE(cad.FromCommand([&] { return DrawGirderSheets(cad.link, page); }));
    EXPECT_EQ(CountTexts(cad, u"GIRDER 배근도"_s), 2 * 4);
    EXPECT_EQ(user.Changes(), std::vector<std::string>{});
}

TEST(GirderSheetRoad, StoppingTheProgressKeepsTheGirdersSentAndStoppingTheMeasuringDrawsNothing)
{
    ScriptedPrompts prompts;
    test::TestCad cad;
    TestGirders site;
    RbGirder& first = site.AddGirder({{6000}, 600});
    RbGirder& second = site.AddGirder({{6000, 8000}, 600});
    first.order = 1;
    second.order = 2;
    ShopDrawPage page;
    page.scale = 50;
    page.rebarObjects = {&first, &second};
    // Two steps of measuring, then the first girder sent: its frame is closed, the second never drawn.
    prompts.WillCancelProgressAfter(2);
    cad.user.Click({0, 0});
    ASSERT_TRUE(cad.FromCommand([&] { return DrawGirderSheets(cad.link, page); }));
    EXPECT_EQ(ReadNumbers(cad), (QStringList{u"1"_s, u"2"_s, u"1"_s}));

    ScriptedPrompts measuring;
    test::TestCad other;
    measuring.WillCancelProgressAfter(1);
    EXPECT_FALSE(other.FromCommand([&] { return DrawGirderSheets(other.link, page); }));
    EXPECT_TRUE(other.Db().Entities().empty());
}

TEST(GirderSheetRoad, WithAPourAreaOnlyItsPourPartsAreDrawnAndSplitOnesEachInItsWindow)
{
    TestGirders site;
    RbGirder& girder = site.AddGirder({{6000, 8000}, 600});
    girder.spans.joints.Add({.position = 7000});
    const PointList firstPart{{-1000, -2000, 0}, {6500, -2000, 0}, {6500, 2000, 0}, {-1000, 2000, 0}, {-1000, -2000, 0}};
    const PointList whole{{-1000, -2000, 0}, {17000, -2000, 0}, {17000, 2000, 0}, {-1000, 2000, 0}, {-1000, -2000, 0}};
    const PointList aside{{0, 5000, 0}, {1000, 5000, 0}, {1000, 6000, 0}, {0, 6000, 0}, {0, 5000, 0}};
    EXPECT_EQ(GetPourPartsInRegion(girder, firstPart), std::vector<int>{0});
    EXPECT_EQ(GetPourPartsInRegion(girder, whole), (std::vector<int>{0, 1}));
    EXPECT_EQ(GetPourPartsInRegion(girder, aside), std::vector<int>{kAllPourSegments});

    // "비 타설구간 생략": both parts in a row, each only as wide as its window, marked once on the key plan.
    ScriptedPrompts prompts;
    test::TestCad cad;
    PourArea area;
    area.outline.points = whole;
    ShopDrawPage page;
    page.scale = 50;
    page.pourArea = &area;
    page.pourAreaIndex = 0;
    page.fitOption = 1;
    page.rebarObjects = {&girder};
    girder.order = 3;
    cad.user.Click({0, 0});
    ASSERT_TRUE(cad.FromCommand([&] { return DrawGirderSheets(cad.link, page); }));
    EXPECT_EQ(ReadNumbers(cad), (QStringList{u"3"_s, u"3"_s, u"3"_s}));
    EXPECT_TRUE(drafter::test::SaveDrawingPicture(cad.Db(), u"girder_sheets_pour_parts"_s, {1800, 1200}, 0.02, true));
}

TEST(GirderSheetRoad, BarsThatADrawingCannotDrawAreToldOnceTheSheetsAreDrawn)
{
    ScriptedPrompts prompts;
    test::TestCad cad;
    TestGirders site;
    RbGirder& girder = site.AddGirder({{6000}, 600});
    const UcBarSize size = girder.GetSpanMainBarSize(0);
    const std::optional<BarSizeLengths> lengths = GetBarSizeLengths(girder, size);
    ASSERT_TRUE(lengths);
    SetLapLength(girder, size, GirderBarKind::Bottom, lengths->orderLength);
    SetLapAutomatic(girder, size, GirderBarKind::Bottom, false);
    ShopDrawPage page;
    page.scale = 50;
    page.rebarObjects = {&girder};
    cad.user.Click({0, 0});
    ASSERT_TRUE(cad.FromCommand([&] { return DrawGirderSheets(cad.link, page); }));
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_TRUE(prompts.Messages()[0].text.contains(u"하부1단근"_s)) << prompts.Messages()[0].text.toStdString();
    EXPECT_EQ(prompts.Messages()[0].icon, MessageIcon::Warning);
}

TEST(GirderSheetRoad, AKeyPlanOffsetCopiesThePlanAroundTheGirdersInPlaceOfTheirOutlines)
{
    ScriptedPrompts prompts;
    test::TestCad cad;
    TestGirders site;
    RbGirder& girder = site.AddGirder({{6000}, 600});
    // A grid label within the offset of the girder, and one far beyond it.
    QoEntMake plan;
    plan.SetScale(1);
    plan.AddText(u"X1"_s, {3000, 1200, 0}, 300, kMiddleCenter);
    plan.AddText(u"X9"_s, {3000, 30000, 0}, 300, kMiddleCenter);
    ASSERT_TRUE(cad.FromCommand([&] { return DrawEntList(cad.link, plan).has_value(); }));
    ShopDrawPage page;
    page.scale = 50;
    page.keyPlanOffset = 1500;
    page.rebarObjects = {&girder};
    cad.user.Click({0, -40000});
    ASSERT_TRUE(cad.FromCommand([&] { return DrawGirderSheets(cad.link, page); }));
    EXPECT_EQ(CountTexts(cad, u"X1"_s), 2);
    EXPECT_EQ(CountTexts(cad, u"X9"_s), 1);
    EXPECT_TRUE(drafter::test::SaveDrawingPicture(cad.Db(), u"girder_sheets_plan_copy"_s, {1800, 1200}, 0.02, true));
}

TEST(GirderSheetRoad, TheSheetScaleTakesTheTallestDrawingAndTheMinimum)
{
    EXPECT_NEAR(GetGirderSheetScale(6500, 0), 14.77, 0.01);
    EXPECT_EQ(GetGirderSheetScale(6500, 50), 50);
    EXPECT_DOUBLE_EQ(GetFrameGrowth(1000, 250), 1.25);
}

TEST(GirderSheetRoad, ACancelledPlacementDrawsNothing)
{
    ScriptedPrompts prompts;
    test::TestCad cad;
    TestGirders site;
    RbGirder& girder = site.AddGirder({{6000}, 600});
    ShopDrawPage page;
    page.rebarObjects = {&girder};
    cad.user.Escape();
    EXPECT_FALSE(cad.FromCommand([&] { return DrawGirderSheets(cad.link, page); }));
    EXPECT_TRUE(cad.Db().Entities().empty());
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

/// The texts of the drawing's model space as the host shows them.
std::vector<std::pair<QString, drafter::Extents>> ShownTexts(const drafter::Database& db)
{
    std::vector<std::pair<QString, drafter::Extents>> texts;
    for (const drafter::ObjectId id : db.Entities())
        if (const auto* text = db.FindShape<drafter::Text>(id))
            texts.emplace_back(text->text, db.EntityExtents(id));
    return texts;
}

bool ShareArea(const drafter::Extents& a, const drafter::Extents& b)
{
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST(GirderSheetRoad, TheNumbersOfGirdersThatStartAtOneColumnStandApartOnTheKeyPlan)
{
    ScriptedPrompts prompts;
    test::TestCad cad;
    TestGirders site;
    site.AddType(u"G2"_s);
    ShopDrawPage page;
    page.scale = 50;
    page.title = u"GIRDER 배근도"_s;
    // Three bays of 7200 by two of 6000: G1 along x, G2 along y, each row and column one girder, every
    // one starting at a column where another starts too.
    const auto addGirder = [&](const UcPoint& from, const UcPoint& step, int spans, const QString& mark) {
        QoGirderPtrArray members;
        for (int i = 0; i < spans; ++i)
            members.Add(site.AddMember(UcCurve(from + step * (i + 0.05), from + step * (i + 0.95)), mark));
        RbGirder& girder = site.AddGirder(members, {600, 600});
        girder.order = page.rebarObjects.GetCount() + 1;
        page.rebarObjects.Add(&girder);
    };
    for (const double y : {0.0, 6000.0, 12000.0})
        addGirder({0, y, 0}, {7200, 0, 0}, 3, u"G1"_s);
    for (const double x : {0.0, 7200.0, 14400.0, 21600.0})
        addGirder({x, 0, 0}, {0, 6000, 0}, 2, u"G2"_s);
    cad.user.Click({0, 0});
    ASSERT_TRUE(cad.FromCommand([&] { return DrawGirderSheets(cad.link, page); }));

    const std::optional<UcEntList> circles =
        GetEntDataOfKinds(cad.link, {EntKind::Circle}, {.application = kTagApplication});
    ASSERT_TRUE(circles);
    std::vector<UcPoint> numbers;
    for (const UcEnt& circle : *circles)
        if (circle.HasXData(kTagApplication, kShopNumberKey))
            numbers.emplace_back(circle.points[0].x, circle.points[0].y,
                                 GetDistance(circle.points[0], circle.points[1]));
    // Each girder's number on the key plan and at its drawing.
    EXPECT_EQ(numbers.size(), 2 * 7u);
    for (std::size_t i = 0; i < numbers.size(); ++i)
        for (std::size_t j = i + 1; j < numbers.size(); ++j)
            EXPECT_GE(GetDistance(UcPoint(numbers[i].x, numbers[i].y, 0), UcPoint(numbers[j].x, numbers[j].y, 0)),
                      numbers[i].z + numbers[j].z)
                << "numbers about " << numbers[i].x << "," << numbers[i].y << " and " << numbers[j].x << ","
                << numbers[j].y;
    const std::vector<std::pair<QString, drafter::Extents>> texts = ShownTexts(cad.Db());
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(ShareArea(texts[i].second, texts[j].second))
                << "\"" << texts[i].first.toStdString() << "\" over \"" << texts[j].first.toStdString() << "\" about "
                << texts[i].second.Center().x << "," << texts[i].second.Center().y;
    EXPECT_TRUE(drafter::test::SaveDrawingPicture(cad.Db(), u"girder_key_plan_numbers"_s, {1800, 1200}, 0.02));
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

/// The texts of a kind on a layer, read back from the host.
std::vector<UcEnt> ReadOnLayer(test::TestCad& cad, EntKind kind, const QString& layer)
{
    std::vector<UcEnt> found;
    if (std::optional<UcEntList> read = GetEntDataOfKinds(cad.link, {kind}))
        for (const UcEnt& ent : *read)
            if (read->GetEntLayer(ent) == layer)
                found.push_back(ent);
    return found;
}

int CountKeyHatches(test::TestCad& cad)
{
    int count = 0;
    for (const drafter::ObjectId id : cad.Db().Entities())
        if (const auto* hatch = cad.Db().FindShape<drafter::Hatch>(id))
            count += hatch->pattern == u"ANSI37"_s;
    return count;
}

/// Three rows of two G1 spans with the same bars, merged into the first as identical when the page asks.
struct MergedGirders : testing::Test {
    static constexpr int kRows = 3;
    static constexpr int kSpans = 2;

    ScriptedPrompts prompts;
    test::TestCad cad;
    TestGirders site;
    ShopDrawPage page;
    GirderRebarList merged;

    MergedGirders()
    {
        page.scale = 50;
        page.title = u"GIRDER 배근도"_s;
        std::vector<RbObject*> girders;
        for (int row = 0; row < kRows; ++row) {
            QoGirderPtrArray members;
            const UcPoint from{0, 8000.0 * row, 0};
            for (int span = 0; span < kSpans; ++span)
                members.Add(site.AddMember(UcCurve(from + UcPoint(6000.0 * span + 300, 0, 0),
                                                   from + UcPoint(6000.0 * (span + 1) - 300, 0, 0))));
            RbGirder& girder = site.AddGirder(members, {600, 600});
            girder.order = 1;
            girder.group = 0;
            girders.push_back(&girder);
        }
        merged.AddShopGroups(girders, {.mergeSameMembers = true});
        for (RbGirder* girder : merged.girders)
            page.rebarObjects.Add(girder);
    }
};

// The drawing of merged girders stands for each of them: the key plan hatches and numbers every one,
// once, with the drawing's number, and names their members, where it showed the first girder alone.
TEST_F(MergedGirders, TheKeyPlanMarksEveryGirderOfAMergedDrawingOnce)
{
    ASSERT_EQ(merged.girders.size(), 1u) << "the rows have the same bars";
    ASSERT_EQ(merged.girders[0]->identical.GetCount(), kRows - 1);
    // A twin listed twice is still one girder on the plan.
    merged.girders[0]->identical.push_back(merged.girders[0]->identical[0]);
    cad.user.Click({0, -60000});
    ASSERT_TRUE(cad.FromCommand([&] { return DrawGirderSheets(cad.link, page); }));

    EXPECT_EQ(ReadNumbers(cad), QStringList(kRows + 1, u"1"_s)) << "each girder on the key plan, and the drawing";
    EXPECT_EQ(CountTexts(cad, u"3EA"_s), 1);
    EXPECT_EQ(CountKeyHatches(cad), kRows);
    const std::vector<UcEnt> names = ReadOnLayer(cad, EntKind::Text, u"LK_CEN"_s);
    EXPECT_EQ(names.size(), static_cast<std::size_t>(kRows * kSpans));
    for (std::size_t i = 0; i < names.size(); ++i)
        for (std::size_t j = i + 1; j < names.size(); ++j)
            EXPECT_GT(GetDistance(names[i].points[0], names[j].points[0]), 1000) << "a name over a name";
    EXPECT_TRUE(drafter::test::SaveDrawingPicture(cad.Db(), u"girder_key_plan_merged"_s, {1800, 1200}, 0.02));
}

TEST_F(MergedGirders, TheNumberCommandMarksTheMergedGirdersToo)
{
    const std::vector<NumberedGirder> numbered{{merged.girders[0], 4}};
    page.maker.SetScale(page.scale);
    cad.user.Click({0, -60000}).Enter();
    ASSERT_TRUE(cad.FromCommand([&] { return DrawRebarNumbers(cad.link, numbered, page); }));
    EXPECT_EQ(ReadNumbers(cad), QStringList(kRows, u"4"_s));
    EXPECT_EQ(CountKeyHatches(cad), kRows);
}

} // namespace
} // namespace kestrane

#include "members/footing/footing_fixture.h"
#include "members/footing/iso_scan.h"
#include "model/member_scan_report.h"
#include "records/ent_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

constexpr int kOutlineColor = 7;

struct IsoScanTest : testing::Test {
    FootingSite fixture;
    MemberScanOptions options = MemberScanOptions::ForFootings();
    UcEntList drawing;
    QoISOList found;
    QoISO templateFooting;

    /// A rectangle of lines from the lower left corner.
    void AddRectangle(double x, double y, double width, double height, int color = kOutlineColor)
    {
        const PointList box = FootingSite::Box(x, y, x + width, y + height);
        for (std::size_t i = 1; i < box.size(); ++i)
            drawing.AddLine(box[i - 1], box[i], color);
    }

    /// A text box of 300 x 200 from `at`.
    void AddMark(const QString& text, const UcPoint& at, int color = 1)
    {
        UcEnt& mark = drawing.Add(UcEnt{});
        mark.kind = EntKind::Text;
        mark.color = color;
        mark.text = text;
        mark.points = {at, {at.x + 300, at.y, 0}, {at.x + 300, at.y + 200, 0}, {at.x, at.y + 200, 0}};
    }

    int Scan() { return ScanIsoEntities(drawing, options, templateFooting, found); }
};

TEST_F(IsoScanTest, ARectangleRoundItsMarkIsOneFootingTurnedToItsType)
{
    AddRectangle(0, 0, 2000, 1500);
    AddMark(u" F1 "_s, {850, 650, 0});
    ASSERT_EQ(Scan(), 1);
    const QoISO& footing = *found[0];
    EXPECT_EQ(footing.GetName(), u"F1"_s);
    EXPECT_EQ(footing.GetTopLevel(), 0);
    // The template's height of 0 takes the type's thickness.
    EXPECT_EQ(footing.GetBottomLevel(), -1000);
    EXPECT_NEAR(footing.faces.first.GetLength(), 1500, 1e-6);
    EXPECT_TRUE(footing.CheckMemberDB(MemberCheckMode::WithReason).passed);
    EXPECT_NE(footing.GetId(), templateFooting.GetId());
}

TEST_F(IsoScanTest, ASizeWithinTenMillimetresPassesDrawnEitherSideFirst)
{
    struct Case {
        double width;
        double height;
        bool passes;
    };
    const Case cases[] = {{2005, 1500, true}, {1500, 2005, true}, {2010, 1500, false}, {1500, 2010, false}};
    for (const Case& c : cases) {
        drawing = {};
        found.clear();
        AddRectangle(0, 0, c.width, c.height);
        AddMark(u"F1"_s, {600, 600, 0});
        ASSERT_EQ(Scan(), 1) << c.width;
        const MemberCheck check = found[0]->CheckMemberDB(MemberCheckMode::WithReason);
        EXPECT_EQ(check.passed, c.passes) << c.width << " x " << c.height;
        if (!c.passes) {
            EXPECT_EQ(check.text, u"1500 x 2000|SIZE 오류"_s);
        }
    }
}

TEST_F(IsoScanTest, TheShapeTheSizesAndTheRangeDecideWhatIsSeen)
{
    struct Case {
        const char* what;
        double width;
        double height;
        UcPoint mark;
        int found;
    };
    const Case cases[] = {
        {"ratio 4.4", 4400, 1000, {2000, 400, 0}, 0},
        {"ratio 4.0", 4000, 1000, {2000, 400, 0}, 1},
        {"a side below the minimum", 2000, 900, {800, 300, 0}, 0},
        {"a mark 1600 outside", 2000, 1500, {-1900, 600, 0}, 0},
        {"a mark 1400 outside", 2000, 1500, {-1700, 600, 0}, 1},
    };
    for (const Case& c : cases) {
        drawing = {};
        found.clear();
        AddRectangle(0, 0, c.width, c.height);
        AddMark(u"F9"_s, c.mark);
        EXPECT_EQ(Scan(), c.found) << c.what;
    }
}

TEST_F(IsoScanTest, TheReportCountsMarksAndOutlinesAndSaysWhyEachUnusedMarkMadeNoFooting)
{
    // F4's rectangle is scanned first; then, taken from the end of the selection backwards, F1 takes its
    // rectangle and a second F1 inside it finds it taken; F2's rectangle is too narrow; F3 has nothing within
    // the range; F4 repeats the footing that the scan was given; F5's is a footing of its own.
    AddRectangle(15000, 0, 2000, 1500);
    AddMark(u"F4"_s, {15850, 650, 0});
    ASSERT_EQ(Scan(), 1);
    AddRectangle(20000, 0, 2000, 1500);
    AddMark(u"F5"_s, {20850, 650, 0});
    AddMark(u"F3"_s, {10000, 650, 0});
    AddRectangle(5000, 0, 2000, 800);
    AddMark(u"F2"_s, {5850, 300, 0});
    AddRectangle(0, 0, 2000, 1500);
    AddMark(u"F1"_s, {300, 300, 0});
    AddMark(u"F1"_s, {1200, 1000, 0});

    MemberScanListener listener;
    EXPECT_EQ(Scan(), 3) << "the footing given and two made";
    const std::optional<MemberScanReport> report = listener.Take();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->kind, MemberKind::IsolatedFooting);
    EXPECT_EQ(report->marks, 6);
    EXPECT_EQ(report->outlines, 4);
    EXPECT_EQ(report->made, 2);
    EXPECT_EQ(report->unusedOutlines, 2) << "the narrow one and the repeated one";
    std::vector<std::pair<QString, ScanRefusal>> unused;
    for (const MemberScanReport::UnusedMark& mark : report->unusedMarks)
        unused.emplace_back(mark.text, mark.why);
    std::ranges::sort(unused);
    EXPECT_EQ(unused, (std::vector<std::pair<QString, ScanRefusal>>{{u"F1"_s, ScanRefusal::TakenByAnother},
                                                                     {u"F2"_s, ScanRefusal::ShapeOrSize},
                                                                     {u"F3"_s, ScanRefusal::NothingNear},
                                                                     {u"F4"_s, ScanRefusal::Repeated}}));
    EXPECT_TRUE(DescribeMemberScanReport(*report).startsWith(
        u"자동인식 - 독립기초: 부호 6개, 외곽선 4개에서 독립기초 2개를 만들었습니다."_s));
}

TEST_F(IsoScanTest, AMarkInsideARectangleTakenAfterAnotherMarkFoundNothingIsToldItIsTaken)
{
    // Taken from the end of the selection backwards: F3 finds nothing near it, then the first F1 takes the
    // rectangle, and the second F1 finds it taken.
    AddRectangle(0, 0, 2000, 1500);
    AddMark(u"F1"_s, {1200, 1000, 0});
    AddMark(u"F1"_s, {300, 300, 0});
    AddMark(u"F3"_s, {10000, 650, 0});

    MemberScanListener listener;
    EXPECT_EQ(Scan(), 1);
    const std::optional<MemberScanReport> report = listener.Take();
    ASSERT_TRUE(report);
    std::vector<std::pair<QString, ScanRefusal>> unused;
    for (const MemberScanReport::UnusedMark& mark : report->unusedMarks)
        unused.emplace_back(mark.text, mark.why);
    EXPECT_EQ(unused, (std::vector<std::pair<QString, ScanRefusal>>{{u"F3"_s, ScanRefusal::NothingNear},
                                                                     {u"F1"_s, ScanRefusal::TakenByAnother}}));
}

TEST_F(IsoScanTest, TwoFootingsSideBySideBothComeWithTheirMarks)
{
    // F1, taken first, lies within the range of the second rectangle too, which it does not take.
    AddRectangle(0, 0, 2000, 1500);
    AddRectangle(3000, 0, 2000, 1500);
    AddMark(u"F2"_s, {3850, 650, 0});
    AddMark(u"F1"_s, {1600, 650, 0});
    ASSERT_EQ(Scan(), 2);
    EXPECT_EQ(found[0]->GetName(), u"F1"_s);
    EXPECT_NEAR(found[0]->GetMidPoint().x, 1000, 1e-6);
    EXPECT_EQ(found[1]->GetName(), u"F2"_s);
    EXPECT_NEAR(found[1]->GetMidPoint().x, 4000, 1e-6);
}

TEST_F(IsoScanTest, AMarkOfNoTypeKeepsTheTemplatesHeight)
{
    // Taken from the end of the selection backwards: F1 first, then F9.
    AddRectangle(3000, 0, 2000, 1500);
    AddMark(u"F9"_s, {3850, 650, 0});
    AddRectangle(0, 0, 2000, 1500);
    AddMark(u"F1"_s, {850, 650, 0});
    ASSERT_EQ(Scan(), 2);
    EXPECT_EQ(found[0]->GetName(), u"F1"_s);
    EXPECT_EQ(found[0]->GetHeight(), 1000);
    EXPECT_EQ(found[1]->GetName(), u"F9"_s);
    EXPECT_EQ(found[1]->GetHeight(), 0);
    EXPECT_EQ(found[1]->CheckMemberDB(MemberCheckMode::WithReason).text, u"0 x 0|DB 누락"_s);
}

TEST_F(IsoScanTest, MarksAndColoursSortTheSelection)
{
    // Two marks in one rectangle give one footing; a line of another colour is no outline, and a text of
    // any colour is a mark.
    AddRectangle(0, 0, 2000, 1500);
    AddMark(u"F1"_s, {300, 300, 0}, 3);
    AddMark(u"F1"_s, {1200, 1000, 0});
    AddRectangle(6000, 0, 2000, 1500, 2);
    AddMark(u"F1"_s, {6850, 650, 0});
    AddMark(u"G1"_s, {850, 650, 0});
    ASSERT_EQ(Scan(), 1);
    EXPECT_NEAR(found[0]->GetMidPoint().x, 1000, 1e-6);
}

TEST_F(IsoScanTest, AShuffledPlanOfManyFootingsGivesEachOnceSortedByNameInTheOrderOfTheirMarks)
{
    // Footings a little apart on a grid, their lines and marks in no order: what the scan finds through
    // its indexes is what a walk over the marks, from the last, expects.
    constexpr int kRows = 20;
    constexpr int kColumns = 30;
    std::mt19937 random(7);
    std::vector<UcEnt> ents;
    for (int i = 0; i < kRows * kColumns; ++i) {
        const double x = 3300.0 * (i % kColumns) + std::uniform_real_distribution(0.0, 250.0)(random);
        const double y = 2800.0 * (i / kColumns) + std::uniform_real_distribution(0.0, 250.0)(random);
        const PointList box = FootingSite::Box(x, y, x + 2000, y + 1500);
        for (std::size_t j = 1; j < box.size(); ++j) {
            UcEnt line;
            line.kind = EntKind::Line;
            line.color = kOutlineColor;
            line.points = {box[j - 1], box[j]};
            ents.push_back(line);
        }
        UcEnt mark;
        mark.kind = EntKind::Text;
        mark.text = QStringLiteral("F%1").arg(1 + i % 3);
        mark.points = {
            {x + 850, y + 650, 0}, {x + 1150, y + 650, 0}, {x + 1150, y + 850, 0}, {x + 850, y + 850, 0}};
        ents.push_back(mark);
    }
    std::ranges::shuffle(ents, random);
    std::vector<std::pair<QString, UcPoint>> expected;
    for (auto ent = ents.rbegin(); ent != ents.rend(); ++ent) {
        if (ent->kind == EntKind::Text)
            expected.emplace_back(ent->text, UcPoint{ent->points[0].x + 150, ent->points[0].y + 100, 0});
    }
    std::ranges::stable_sort(expected, {}, [](const auto& mark) { return mark.first; });
    for (UcEnt& ent : ents)
        drawing.Add(std::move(ent));

    ASSERT_EQ(Scan(), kRows * kColumns);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(found[i]->GetName(), expected[i].first) << i;
        EXPECT_NEAR(found[i]->GetMidPoint().x, expected[i].second.x, 1e-6) << i;
        EXPECT_NEAR(found[i]->GetMidPoint().y, expected[i].second.y, 1e-6) << i;
    }
}

} // namespace
} // namespace kestrane

/*
 * Draws the reinforcement of girders and reads the result back from its texts, tags, polylines and
 * extents. A test sets up the girder type first, then the girder, and then a drawing that refers
 * to that girder; a pour part is chosen with SetPartWindow before Measure or Draw gets the same
 * part number. Expected numbers come from worked lengths or from a separate GirderBarGenerator run
 * over the same girder. The points handed to Draw and DrawRow are changed by the call, so tests
 * that place several drawings use a new point for each.
 */
#include "geometry/extents.h"
#include "host/database/database.h"
#include "host/display/scene.h"
#include "host/dxf/drawing_file.h"
#include "host/view/renderer.h"
#include "members/girder/bar_size_table.h"
#include "members/girder/girder_rebar_drawing.h"
#include "platform/strings.h"
#include "plugin/cad/entity_list_writer.h"
#include "rebar/shape_codes.h"
#include "records/ent_forms.h"
#include "support/host/drawing_picture.h"
#include "support/girder/test_girders.h"
#include "tags/rebar_tag.h"
#include "tags/tag_xdata.h"

#include <QImage>
#include <QPainter>
#include <QProcessEnvironment>
#include <map>
#include <set>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

// Entities that hold no text are skipped; the rest keep the order of the drawing.
QStringList TextsOf(const UcEntList& ents)
{
    QStringList texts;
    for (const UcEnt& ent : ents) {
        if (std::optional<TextInfo> text = ReadText(ent))
            texts.append(text->text);
    }
    return texts;
}

/// Saves the drawing and a picture of it when a folder for screenshots is named.
void SaveScreenshot(QoEntMake& maker, const QString& name)
{
    drafter::Database db;
    EntityListWriter(db).DrawList(maker);
    EXPECT_TRUE(drafter::test::SaveDrawingPicture(db, name, {1800, 1100}, 0.03, true));
}

// The drawing is bound to the girder before the test body runs. A test may still change the
// girder, since Draw reads it as it stands then.
struct GirderDrawing : testing::Test {
    TestGirders site;
    RbGirder& girder = site.AddGirder({{6000}, 600});
    GirderRebarDrawing drawing{girder};
};

TEST_F(GirderDrawing, RowsOfTheBarsThatTheGirderHasWithTheirTitles)
{
    UcPoint at;
    drawing.Draw(at, 50, kAllPourSegments, true);
    SaveScreenshot(drawing.maker, u"girder-drawing"_s);
    const QStringList texts = TextsOf(drawing.maker);
    // The titles name the first row of top bars, the first row of bottom bars and the stirrups.
    // The two that must be missing are the second top row and the side bars, which this girder
    // does not have.
    EXPECT_TRUE(texts.contains(u"상부1단근"_s));
    EXPECT_TRUE(texts.contains(u"하부1단근"_s));
    EXPECT_TRUE(texts.contains(u"스터럽근"_s));
    EXPECT_FALSE(texts.contains(u"상부2단근"_s));
    EXPECT_FALSE(texts.contains(u"측면근"_s));
    EXPECT_TRUE(drawing.problems.isEmpty()) << drawing.problems.join(u'\n').toStdString();
}

TEST_F(GirderDrawing, ALapAsLongAsTheOrderLengthIsReportedInsteadOfLosingTheBars)
{
    const UcBarSize size = girder.GetSpanMainBarSize(0);
    const std::optional<BarSizeLengths> lengths = GetBarSizeLengths(girder, size);
    ASSERT_TRUE(lengths);
    girder.spliceMethod = 0;
    // A piece as long as the order length that laps over that same length gains nothing: order
    // length less lap is 0, so no number of pieces would reach the end of the run.
    SetLapLength(girder, size, GirderBarKind::Bottom, lengths->orderLength);
    SetLapAutomatic(girder, size, GirderBarKind::Bottom, false);
    UcPoint at;
    drawing.Draw(at, 50, kAllPourSegments, false);
    // Checked as fatal, because the next lines read the first problem.
    ASSERT_EQ(drawing.problems.size(), 1);
    EXPECT_TRUE(drawing.problems[0].startsWith(u"하부1단근"_s)) << drawing.problems[0].toStdString();
    EXPECT_TRUE(drawing.problems[0].contains(QString::number(lengths->orderLength)));
}

/// The items that the single-bar tags of a drawing list.
std::vector<UcRebar> SingleTagItems(const UcEntList& ents)
{
    std::vector<UcRebar> items;
    for (const UcEnt& ent : ents) {
        // A tag that is of the right kind but cannot be read is left out, so it shows up as a
        // count that falls short in the tests.
        UcSRebarTag tag;
        if (GetRebarTagKind(ent) == TagKind::Single && tag.ReadXData(ent))
            items.push_back(tag.bar);
    }
    return items;
}

int CountMultiTags(const UcEntList& ents)
{
    return static_cast<int>(std::ranges::count_if(
        ents, [](const UcEnt& ent) { return GetRebarTagKind(ent) == TagKind::Multi; }));
}

TEST(GirderDrawingTags, WithTheOptionARunThatStepsIsTaggedOnceAtEachLevel)
{
    TestGirders site;
    // The second span lies 300 lower, and the top bars of the first are hooked down into it.
    RbGirder& girder = site.AddGirder({{6000, 6000}, 600, {}, {0, -300}});
    // Sets the option before the drawing is made and draws the same girder anew, so the two calls
    // differ by nothing but the option.
    const auto tags = [&](int split) {
        site.GetSettings().Set(GirderOption::GirderSplitTagsAtSteps, split);
        GirderRebarDrawing drawing(girder);
        UcPoint at;
        drawing.Draw(at, 50, kAllPourSegments, false);
        EXPECT_TRUE(drawing.problems.isEmpty());
        return CountMultiTags(drawing.maker);
    };
    // The runs of the main bars whose pieces lie at two levels.
    GirderBarGenerator generator(girder);
    int stepping = 0;
    // Goes through the rows of main bars, from the first top row up to but not including the side
    // bars.
    for (int group = kTopRow1; group < kSideBarRow; ++group) {
        UcPolySet out;
        generator.GenerateBarGroup({}, kPlanBarsMode + group, out);
        for (GirderBarRun& run : generator.runs) {
            UcArrayTemplate<double> levels;
            run.multiBar->CollectStartLevels(levels);
            // A run counts once if its pieces start at more than one level. Such a run has one tag
            // without the option and two with it, hence one more tag for each.
            stepping += levels.GetCount() > 1 ? 1 : 0;
        }
    }
    // Without a stepping run the last check would compare equal numbers and prove nothing.
    ASSERT_GT(stepping, 0);
    const int once = tags(0);
    EXPECT_EQ(tags(1), once + stepping);
}

TEST(GirderDrawingTags, TheArcOfASlopedCurvedGirderLiesAtTheStationsOfItsBarsAlongTheSlope)
{
    // 2000 straight, then an arc over a chord of 4000; the second case falls 2000 over the member.
    const PointList points{{600, 0, 0}, {2600, 0, 0}, {6600, 0, 0}};
    const BulgeList bulges{0, 0.2};
    const auto straightBeforeArc = [&](int rise) {
        TestGirders site;
        QoGirder* member = site.AddMember(UcCurve::Polyline(points, bulges));
        // This is the level of the member's end, so -2000 lets the girder fall over its length
        // while 0 keeps it flat.
        member->SetBottomLevel(rise);
        QoGirderPtrArray members;
        members.Add(member);
        RbGirder& girder = site.AddGirder(members, {600, 600});
        GirderRebarDrawing drawing(girder);
        UcPoint at;
        drawing.Draw(at, 50, kAllPourSegments, false);
        // Of the curved bars, those that start hooked at the girder's start run straight the longest.
        int longest = 0;
        for (const UcEnt& ent : drawing.maker) {
            UcMRebarTag tag;
            if (GetRebarTagKind(ent) != TagKind::Multi || !tag.ReadFromEntity(ent))
                continue;
            for (const UcRebar& bar : tag.bars.bars) {
                // A positive first radius marks a bar with an arc; its second segment is the
                // straight part before that arc.
                if (bar.GetRValue(1) > 0)
                    longest = std::max(longest, bar.GetSegment(2));
            }
        }
        return longest;
    };
    const double plan = 2000 + UcCurve::Arc(points[1], points[2], 0.2).GetLength();
    // The plan length is 2000 + 4106 = 6106 and the fall 2000, so a length along the slope is
    // about 1.052 times that in plan. The 2000 before the arc should grow by about 105.
    const double alongSlope = std::hypot(plan, 2000.0) / plan;
    const int flat = straightBeforeArc(0);
    // A result of 0 would mean that no curved bar was found.
    ASSERT_GT(flat, 0);
    EXPECT_NEAR(straightBeforeArc(-2000) - flat, 2000 * (alongSlope - 1), 15);
}

TEST(GirderStirrupRow, ATypeThatHasLostItsStirrupsIsTaggedWithTheStirrupsItWouldMake)
{
    TestGirders site;
    MbGirderType& type = site.GetType(u"G1"_s);
    // Searches again after each removal, since the index found before may no longer fit the
    // shortened list.
    while (const std::optional<int> stirrup = type.bars.FindByType(bar_letter::kMain))
        type.bars.RemoveAt(*stirrup);
    RbGirder& girder = site.AddGirder({{6000}, 600});
    GirderRebarDrawing drawing(girder);
    UcPoint at;
    drawing.Draw(at, 50, kAllPourSegments, false);
    // 6000 at 200: 31 stirrups.
    int stirrups = 0;
    // Adds up the counts of the stirrup items, so it does not matter how many tags share them.
    for (const UcRebar& item : SingleTagItems(drawing.maker))
        stirrups += static_cast<char16_t>(item.head.barKind) == bar_letter::kMain ? item.count : 0;
    EXPECT_EQ(stirrups, 31);
    EXPECT_FALSE(type.bars.FindByType(bar_letter::kMain)) << "the schedule is the user's";
}

TEST(GirderStirrupRow, EachBayTagsItsStirrupsAndAsManyCapBarsWithTheLengthsOfTheirShapes)
{
    // A clear span of 6600 with HD13 at 200: end zones of a quarter, 1650, hold stirrups from 50 to 1650
    // and from 6550 back to 4950, nine each; the 3300 between is divided into 17 spaces, 16 stirrups: 34.
    // Inside the covers of 40 the 400 x 700 section is 320 wide and 620 deep. The stirrup hooks 120 (the
    // 135-degree tie hook of D13) at both ends of an open U: 120 + 620 + 320 + 620 + 120 = 1800. Its cap bar
    // closes it over the width with a hook at either end: 120 + 320 + 120 = 560, one for every stirrup.
    TestGirders site;
    MbGirderType& type = site.GetType(u"G1"_s);
    type.stirrupBar = {kGradeSD400, 13};
    // The items are made again from the new bar size before the girder is added, so that the
    // drawing finds HD13 in them.
    type.UpdateStirrupItems(site.GetSettings(), true, true);
    RbGirder& girder = site.AddGirder({{6600, 6600, 6600}, 600});
    GirderRebarDrawing drawing(girder);
    UcPoint at;
    drawing.Draw(at, 50, kAllPourSegments, false);

    // The key is kind and length, the value the count on each tag. Comparing the whole map also
    // fails on a single-bar tag of some other kind or length.
    std::map<std::pair<char16_t, int>, std::vector<int>> counts;
    for (const UcRebar& item : SingleTagItems(drawing.maker))
        counts[{static_cast<char16_t>(item.head.barKind), item.GetLength()}].push_back(item.count);
    const std::vector<int> everyBay{34, 34, 34};
    EXPECT_EQ(counts, (std::map<std::pair<char16_t, int>, std::vector<int>>{
                          {{bar_letter::kMain, 1800}, everyBay}, {{bar_letter::kCap, 560}, everyBay}}));
}

TEST(GirderStirrupRow, ASetOfSpecialStirrupsIsScheduledAsOneItemOfASetShape)
{
    struct Case {
        int endSpacing;
        int shape;
    };
    for (const Case& c : {Case{200, u"S0015"_shape}, Case{100, u"S0021"_shape}}) {
        TestGirders site;
        MbGirderType& type = site.GetType(u"G1"_s);
        type.SetKind(GirderArrangement::EndsAndCentre, false);
        // The spacings are those of one end, the centre and the other end. With 200 throughout,
        // one spacing describes the set; with 100 at the ends it takes a shape with three zones.
        type.stirrupSpacing = {c.endSpacing, 200, c.endSpacing};
        type.UpdateStirrupItems(site.GetSettings(), true, true);
        const std::optional<int> stirrup = type.bars.FindByType(bar_letter::kMain);
        ASSERT_TRUE(stirrup);
        // The shape is set on the item that UpdateStirrupItems has just made, so this has to
        // follow that call.
        type.bars[*stirrup].shapeCode = 4405;
        RbGirder& girder = site.AddGirder({{6000}, 600});
        GirderRebarDrawing drawing(girder);
        UcPoint at;
        drawing.Draw(at, 50, kAllPourSegments, false);

        const std::vector<UcRebar> items = SingleTagItems(drawing.maker);
        // Searches by shape code alone. The items are kept in a named vector because the iterator
        // points into it.
        const auto set = std::ranges::find(items, c.shape, &UcRebar::shapeCode);
        ASSERT_NE(set, items.end()) << c.shape;
        // The set is one item; the number of stirrups in it is held in its N values.
        EXPECT_EQ(set->count, 1);
        if (c.endSpacing == 200) {
            // 6000 at 200: 31 stirrups in the one set.
            EXPECT_EQ(set->GetSegment(4), 200);
            EXPECT_EQ(set->GetNValue(1), 31);
        } else {
            EXPECT_EQ(set->GetSegment(4), 100);
            EXPECT_EQ(set->GetSegment(5), 200);
            // The fourth value is the total of the three zones: first end, centre and last end.
            EXPECT_EQ(set->GetNValue(4), set->GetNValue(1) + set->GetNValue(2) + set->GetNValue(3));
            EXPECT_GT(set->GetNValue(1), 0);
            EXPECT_GT(set->GetNValue(2), 0);
        }
    }
}

TEST(GirderDrawingWindow, APourPartIsDrawnFromJustBeforeItsFirstJointToJustAfterItsLast)
{
    TestGirders site;
    RbGirder& girder = site.AddGirder({{6000, 8000}, 600});
    // The bars project forwards over the first joint and backwards over the second.
    girder.spans.joints.Add({.position = 6000});
    // The sign gives the direction in which the bars project and the absolute value the station,
    // here 12000.
    girder.spans.joints.Add({.position = -12000});
    GirderRebarDrawing drawing(girder);
    drawing.SetPartWindow(1);
    EXPECT_EQ(drawing.windowMode, kWindow);
    // The window reaches 1000 past a joint on the side away from the projecting bars: 6000 - 1000
    // and 12000 + 1000.
    EXPECT_EQ(drawing.windowStart, 5000);
    EXPECT_EQ(drawing.windowEnd, 13000);
    drawing.SetPartWindow(0);
    EXPECT_EQ(drawing.windowStart, 0);
    // On the side to which the bars project the window reaches 3000 past the joint, 6000 + 3000
    // here. The last part below starts at 12000 - 3000 in the same way.
    EXPECT_EQ(drawing.windowEnd, 9000);
    // The last part ends with the girder.
    drawing.SetPartWindow(2);
    EXPECT_EQ(drawing.windowStart, 9000);
    EXPECT_EQ(drawing.windowEnd, 15800);

    // The calls above left the window at the last part, so it is set again to match the part that
    // Draw is given.
    drawing.SetPartWindow(1);
    UcPoint at;
    drawing.Draw(at, 50, 1, true);
    SaveScreenshot(drawing.maker, u"girder-pour-part"_s);
    EXPECT_TRUE(drawing.problems.isEmpty());
    // Nothing of the part's drawing reaches far beyond its window.
    const Extents box = drawing.maker.GetExtents();
    // An empty drawing would pass the next check, so the box must have a width.
    EXPECT_GT(box.max.x - box.min.x, 0);
    // Allows 2000 beyond the window's end for what stands around the bars.
    EXPECT_LT(box.max.x, drawing.origin.x + 13000 + 2000);

    drawing.SetPartWindow(-1);
    EXPECT_EQ(drawing.windowMode, kNoWindow);

    // A window inside a support meets no span: its rows still lie where the girder's faces put them.
    drawing.maker.SetScale(50);
    UcPoint whole;
    drawing.DrawRow(whole, kPlanStripRow, true, false, true);
    drawing.windowMode = kWindow;
    // The support lies between 6600 and 7200, so this window runs from 6620 to 7180 and touches
    // neither span.
    drawing.windowStart = girder.spans.GetSpanEnd(0) + 20;
    drawing.windowEnd = girder.spans.GetSpanStart(1) - 20;
    UcPoint inSupport;
    drawing.DrawRow(inSupport, kPlanStripRow, true, false, true);
    EXPECT_EQ(inSupport.y, whole.y);
}

TEST(GirderDrawingWindow, ABarIsCutAtTheWindowAlsoWhereAVertexLiesOnTheCut)
{
    TestGirders site;
    RbGirder& girder = site.AddGirder({{6000}, 600});
    GirderRebarDrawing drawing(girder);
    drawing.windowMode = kWindow;
    drawing.windowStart = 0;
    drawing.windowEnd = 3000;
    const PointList bar{{-100, 0, 0}, {1000, 0, 0}, {3000, 0, 0}, {5000, 0, 0}};
    drawing.AddClippedPolyline(bar);
    // The negative mode keeps what lies beyond the start. The window end is still 3000, yet the
    // bar runs on to 5000.
    drawing.windowMode = -kWindow;
    drawing.windowStart = 3000;
    drawing.AddClippedPolyline(bar);
    ASSERT_EQ(drawing.maker.GetCount(), 2);
    // The vertex at 3000 ends one piece and starts the other, once in each and not doubled. The
    // point at -100 stays although the window starts at 0.
    EXPECT_EQ(drawing.maker[0].points, (PointList{{-100, 0, 0}, {1000, 0, 0}, {3000, 0, 0}}));
    EXPECT_EQ(drawing.maker[1].points, (PointList{{3000, 0, 0}, {5000, 0, 0}}));
}

TEST(GirderDrawingWindow, ThePourPartsAfterTheFirstTakeTheRowLevelsOfTheFirst)
{
    TestGirders site;
    RbGirder& girder = site.AddGirder({{6000, 8000}, 600});
    girder.spans.joints.Add({.position = 6000});
    GirderRebarDrawing drawing(girder);
    UcPoint size;
    drawing.Measure(50, kAllPourSegments, size);
    // Measuring must not leave row levels behind, or the first part would be drawn at them.
    EXPECT_TRUE(drawing.keptLevels.IsEmpty());
    drawing.SetPartWindow(0);
    UcPoint first;
    drawing.Draw(first, 50, 0, true);
    // The top and the bottom bars each have a row.
    ASSERT_EQ(drawing.keptLevels.GetCount(), 2);
    // Copied now, because drawing the last part empties the kept levels.
    const UcArrayTemplate<UcPoint> levels = drawing.keptLevels;
    drawing.SetPartWindow(1);
    // The second part is placed 20000 to the right but at the same height, so equal y values after
    // both calls mean equal rows.
    UcPoint second{20000, 0, 0};
    drawing.Draw(second, 50, 1, true);
    EXPECT_TRUE(drawing.keptLevels.IsEmpty());
    EXPECT_EQ(second.y, first.y);
    EXPECT_LT(levels[1].y, levels[0].y);
}

TEST(GirderDrawingMeasure, TheMeasuredSizeIsTheBoxOfTheDrawingWhereverTheSheetPlacesIt)
{
    // A sheet lays its girders out by their measured sizes and draws each far from where it was measured.
    TestGirders site;
    MbGirderType& second = site.AddType(u"G2"_s, 25);
    second.SetCountsFromText(0, u"5,3,5,3,4,4");
    RbGirder& single = site.AddGirder({{6000}, 600});
    RbGirder& stepped = site.AddGirder({{6000, 8000}, 600, {u"G1"_s, u"G2"_s}, {0, -300}});
    RbGirder& jointed = site.AddGirder({{7200, 7200, 7200}, 600});
    // The joint lies in the first span, 200 before its end at 7800, so the window of either part
    // reaches over a support.
    jointed.spans.joints.Add({.position = 7600});
    const struct {
        RbGirder* girder;
        int part;
    } cases[] = {{&single, kAllPourSegments}, {&stepped, kAllPourSegments}, {&jointed, kAllPourSegments},
                 {&jointed, 0}, {&jointed, 1}};
    constexpr double kScale = 50;
    for (const auto& [girder, part] : cases) {
        GirderRebarDrawing measured(*girder);
        // Measure and Draw mark the whole girder with kAllPourSegments, while SetPartWindow takes
        // -1 for no window.
        measured.SetPartWindow(part == kAllPourSegments ? -1 : part);
        UcPoint size;
        const double height = measured.Measure(kScale, part, size);
        EXPECT_TRUE(measured.maker.IsEmpty());
        // The places are the origin, one with fractions and one millions of units away, where
        // rounding would show first.
        for (const UcPoint& at : {UcPoint{}, UcPoint{123456.789, -98765.4321, 0}, UcPoint{-2e6, 2e6, 0}}) {
            GirderRebarDrawing drawn(*girder);
            drawn.SetPartWindow(part == kAllPourSegments ? -1 : part);
            // Draw changes the point it is given, so it gets a copy.
            UcPoint origin = at;
            drawn.Draw(origin, kScale, part, true);
            const double h = drawn.maker.GetTextHeight();
            const Extents box = drawn.maker.GetExtents();
            const std::string where = std::to_string(part) + " at " + std::to_string(at.x);
            EXPECT_NEAR(size.x, box.max.x - box.min.x, 1e-6) << where;
            // The height is one text height more than the drawn box, while the width is that of
            // the box itself.
            EXPECT_NEAR(height, box.max.y - box.min.y + h, 1e-6) << where;
            EXPECT_EQ(size.y, height) << where;
            // The z of the size is no height in space; it carries ten text heights.
            EXPECT_EQ(size.z, 10 * h) << where;
        }
    }
}

TEST(GirderDrawingOfTwoSpans, EverySpanTagsTheBarsThatItsTypeGives)
{
    TestGirders site;
    MbGirderType& second = site.AddType(u"G2"_s, 25);
    // Gives G2 more bars than G1, so that rows appear which a girder of G1 alone does not have.
    second.SetCountsFromText(0, u"5,3,5,3,4,4");
    // The second span lies 300 lower, so the top bars of each span end at the support between them.
    RbGirder& girder = site.AddGirder({{6000, 8000}, 600, {u"G1"_s, u"G2"_s}, {0, -300}});
    GirderRebarDrawing drawing(girder);
    UcPoint at;
    drawing.Draw(at, 50, kAllPourSegments, true);
    SaveScreenshot(drawing.maker, u"girder-two-spans"_s);
    EXPECT_TRUE(drawing.problems.isEmpty());
    const QString all = TextsOf(drawing.maker).join(u'|');
    for (const QString& title : {u"상부1단근"_s, u"상부2단근"_s, u"상부3단근"_s, u"하부3단근"_s,
                                 u"하부2단근"_s, u"하부1단근"_s, u"스터럽근"_s})
        EXPECT_TRUE(all.contains(title)) << title.toStdString();
    GirderBarGenerator generator(girder);
    UcPolySet out;
    generator.GenerateBarGroup({}, kPlanBarsMode + kTopRow1, out);
    // A multiset ignores the order of the runs but would still show a run too many. The first top
    // row has two runs, 3 bars from G1 and 5 from G2.
    std::multiset<int> counts;
    for (const GirderBarRun& run : generator.runs)
        counts.insert(run.bars.GetCount());
    EXPECT_EQ(counts, (std::multiset<int>{3, 5}));
}

TEST(GirderDrawingTags, ATagCountsEveryPieceOfARunThatEqualPiecesFollowInARow)
{
    // 24 m of bar in 8 m lengths: a hooked first piece, two equal straight ones and a hooked last piece.
    TestGirders site;
    // 4 supports of 600 and 3 spans of 7200 make 24000. That would be three lengths of 8 m without
    // laps, so a fourth piece is needed.
    RbGirder& girder = site.AddGirder({{7200, 7200, 7200}, 600});
    GirderRebarDrawing drawing(girder);
    UcPoint at;
    drawing.Draw(at, 50, kAllPourSegments, false);
    GirderBarGenerator generator(girder);
    UcPolySet out;
    generator.GenerateBarGroup({}, kElevationBarsMode, out);
    ASSERT_EQ(generator.runs.GetCount(), 1);
    // The generator gives the number of pieces independently of the tags, to compare with below.
    const int pieces = generator.runs[0].multiBar->GetCount();
    ASSERT_EQ(pieces, 4);
    int tags = 0;
    for (const UcEnt& ent : drawing.maker) {
        UcMRebarTag tag;
        if (GetRebarTagKind(ent) != TagKind::Multi || !tag.ReadFromEntity(ent))
            continue;
        ++tags;
        // This count is the three bars that lie side by side, not the pieces along the girder.
        EXPECT_EQ(tag.bars.count, 3);
        ASSERT_EQ(tag.bars.bars.GetCount(), 3) << "the equal straight pieces are one item";
        // The items hold 1, 2 and 1 pieces, which add up to the 4 of the run.
        EXPECT_EQ(tag.bars.bars[1].count, 2);
        int counted = 0;
        for (const UcRebar& bar : tag.bars.bars)
            counted += bar.count;
        EXPECT_EQ(counted, pieces);
    }
    EXPECT_EQ(tags, 2) << "the top and the bottom bars";
}

} // namespace
} // namespace kestrane

// The form of a held-back plan's case, the comparison of a walk with its expectations and the table of what
// differs, and the typed rows of a case read as the schedule scans read drawn ones.
#include "roads/plan_case.h"
#include "roads/sample_site.h"
#include "roads/typed_types.h"

#include "model/building_object.h"
#include "schedule/column_list.h"
#include "schedule/girder_list.h"
#include "schedule/member_schedules.h"
#include "support/harness/paths.h"

#include <QFile>

#include <gtest/gtest.h>

#include <iostream>
#include <tuple>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

// Reads a case from the source tree. A file that does not open or parse fails the running test
// here, with the reason; the checks are EXPECT because ASSERT needs a function that returns
// nothing.
PlanCase ReadOurCase(const QString& name)
{
    QFile file(SourcePath(u"tests/roads/plans/%1.json"_s.arg(name)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    QString said;
    const std::optional<PlanCase> plan = ReadPlanCase(file.readAll(), name, said);
    EXPECT_TRUE(plan) << said.toStdString();
    // An empty case stands in for one that could not be read, so the optional is never
    // dereferenced while empty.
    return plan.value_or(PlanCase{});
}

PlanCase ReadFramingPlanCase()
{
    return ReadOurCase(u"framing_plan"_s);
}

using DifferenceRow = std::tuple<QString, QString, QString, double, double>;

// PlanDifference declares no comparison, so the rows become tuples: a whole list can then be
// checked at once, its order included.
std::vector<DifferenceRow> Rows(const std::vector<PlanDifference>& differences)
{
    std::vector<DifferenceRow> rows;
    for (const PlanDifference& d : differences)
        rows.emplace_back(d.what, d.kind, d.item, d.expected, d.found);
    return rows;
}

// Follows one case through the reader: floor, typed rows, colours and expected figures.
TEST(PlanCase, TheFramingPlansCaseReadsItsTypesColoursAndExpectations)
{
    const PlanCase plan = ReadFramingPlanCase();
    EXPECT_EQ(plan.floor, u"2F"_s);
    // ASSERT, because the lines below index into the list.
    ASSERT_EQ(plan.types.size(), 3u);
    EXPECT_EQ(plan.types[1].kind, u"girder"_s);
    // The cells keep the order in which the case gives them.
    ASSERT_FALSE(plan.types[1].cells.empty());
    EXPECT_EQ(plan.types[1].cells.front(), std::pair(u"부호"_s, u"G1"_s));
    EXPECT_EQ(plan.types[1].cells.back().first, u"스터럽"_s);
    // Comparing the whole map also catches a colour for a kind that the case does not set.
    EXPECT_EQ(plan.colours, (std::map<KindName, int>{{u"column"_s, 2}, {u"girder"_s, 2}}));
    EXPECT_EQ(plan.expect.members.at(u"column"_s), (Counts{{u"C1"_s, 20}}));
    EXPECT_EQ(plan.expect.members.at(u"girder"_s), (Counts{{u"G1"_s, 16}, {u"G2"_s, 15}}));
    EXPECT_EQ(plan.expect.chains, (Counts{{u"girder"_s, 9}}));
}

TEST(PlanCase, TheFoundationPlansCaseReadsItsWindowMatOutlineAndScanColours)
{
    // This case has what the framing plan's does not: a window round the plan, an outline to pick
    // and drawn schedules to scan.
    const PlanCase plan = ReadOurCase(u"foundation"_s);
    EXPECT_EQ(plan.floor, u"1F"_s);
    // The corners are compared as the text to be typed, x and y joined by a comma, not as numbers.
    EXPECT_EQ(plan.corner, u"-2000,-2000"_s);
    EXPECT_EQ(plan.otherCorner, u"24000,14000"_s);
    EXPECT_EQ(plan.outlines, (std::map<KindName, QString>{{u"mat"_s, u"-1000,6000"_s}}));
    EXPECT_EQ(plan.colours, (std::map<KindName, int>{{u"wall"_s, 2}, {u"footing"_s, 7}}));
    EXPECT_EQ(plan.expect.members.at(u"wall"_s), (Counts{{u"W1"_s, 2}, {u"W2"_s, 2}, {u"LW1"_s, 1}}));
    // ScheduleToScan has no comparison either. The format is left out of the tuples, so this
    // checks kind, window and order only.
    std::vector<std::tuple<KindName, QString, QString>> schedules;
    for (const ScheduleToScan& schedule : plan.schedules)
        schedules.emplace_back(schedule.kind, schedule.corner, schedule.otherCorner);
    EXPECT_EQ(schedules, (std::vector<std::tuple<KindName, QString, QString>>{
                             {u"footing"_s, u"-1000,-3500"_s, u"15000,-6500"_s},
                             {u"wall"_s, u"-1000,-8000"_s, u"15000,-11500"_s}}))
        << "the isolated footings' and the walls' drawn schedules, in the order they are scanned";
    EXPECT_TRUE(plan.types.empty()) << "the sample building's own types of the other kinds";
}

TEST(PlanCase, TheCasesOfTheOtherFamiliesReadWhatTheirWindowsAskFor)
{
    // Takes cases whose kinds are given by points, boxes, marks, heights and area types, so that
    // each field of KindInput is read from at least one file.
    const PlanCase slab = ReadOurCase(u"slab.families"_s);
    EXPECT_EQ(slab.floor, u"3F"_s);
    const KindInput& stair = slab.inputs.at(u"stair"_s);
    // Two flights of four points make eight. ASSERT, since front and back of an empty list are
    // undefined.
    ASSERT_EQ(stair.points.size(), 8) << "four points for each of the two flights";
    EXPECT_EQ(stair.points.front(), u"23600,0"_s);
    EXPECT_EQ(stair.points.back(), u"25600,-1400"_s);
    // The case gives a JSON number; the reader turns it into text.
    EXPECT_EQ(stair.height, u"3000"_s);
    // The order of the points counts as much as their values, because they are given in turn;
    // comparing whole lists checks both.
    EXPECT_EQ(slab.inputs.at(u"ramp"_s).points, (QStringList{u"28200,6000"_s, u"31700,6000"_s, u"29000,0"_s}));
    const KindInput& balcony = slab.inputs.at(u"balcony"_s);
    // A box is read from the "window" of its kind, which is separate from the window round the
    // plan.
    EXPECT_EQ(std::pair(balcony.corner, balcony.otherCorner), std::pair(u"7000,-2100"_s, u"14600,-1500"_s));
    EXPECT_EQ(slab.outlines.at(u"flatslab"_s), u"14400,9000"_s);
    EXPECT_EQ(slab.inputs.at(u"flatslab"_s).areaType, u"MS"_s);

    const PlanCase foundation = ReadOurCase(u"foundation.families"_s);
    const KindInput& tower = foundation.inputs.at(u"tower"_s);
    EXPECT_EQ(std::tuple(tower.corner, tower.otherCorner, tower.mark),
              std::tuple(u"8800,7000"_s, u"12800,11000"_s, u"TC1"_s));
    EXPECT_EQ(foundation.inputs.at(u"pit"_s).mark, u"PIT1"_s);
    // at() throws for a kind without an entry, so this line also shows that an outline alone is
    // enough to give the mat one.
    EXPECT_TRUE(foundation.inputs.at(u"mat"_s).points.isEmpty()) << "a kind that is only picked on its outline";
    EXPECT_EQ(ReadOurCase(u"foundation.strip"_s).inputs.at(u"strip"_s).points,
              (QStringList{u"1000,10500"_s, u"5000,10500"_s, u"5000,11500"_s, u"1000,11500"_s}))
        << "a strip footing given by its corners";
    EXPECT_EQ(ReadOurCase(u"slab.opening"_s).inputs.at(u"opening"_s).points.size(), 4) << "an opening's corners";
}

// Each text passes the checks that come before the one it is meant to fail, so each reason is
// reached by its own row.
TEST(PlanCase, TextsThatAreNoCaseSayWhy)
{
    // The first row names only the beginning, since the rest is Qt's own parse message and its
    // offset. The others each spoil one thing: a missing floor, a window of one point, a
    // coordinate that is text, a point with one coordinate, a bad second point among good ones,
    // and a kind's box with one corner.
    const std::pair<const char*, const char*> cases[] = {
        {"{", "framing: "},
        {"{\"expect\": {}}", "framing: no \"floor\""},
        {"{\"floor\": \"2F\", \"schedules\": [{\"kind\": \"column\", \"window\": [[0, 0]]}]}",
         "framing: a schedule's \"window\" is no two points"},
        {"{\"floor\": \"2F\", \"window\": [[0, 0], [\"x\", 5]]}", "framing: the plan's \"window\" is no two points"},
        {"{\"floor\": \"1F\", \"scan\": {\"mat\": {\"outline\": [3]}}}", "framing: the mat outline is no point"},
        {"{\"floor\": \"3F\", \"scan\": {\"ramp\": {\"points\": [[0, 0], [1, \"y\"]]}}}",
         "framing: the ramp scan's a point of \"points\" is no point"},
        {"{\"floor\": \"BFF\", \"scan\": {\"pit\": {\"window\": [[0, 0]], \"mark\": \"PIT1\"}}}",
         "framing: the pit scan's its \"window\" is no two points"},
    };
    for (const auto& [json, said] : cases) {
        // A fresh text for each row, so that a reason left by the row before cannot pass for this
        // one's.
        QString told;
        EXPECT_FALSE(ReadPlanCase(json, u"framing"_s, told)) << json;
        EXPECT_TRUE(told.startsWith(QString::fromUtf8(said))) << told.toStdString();
    }
}

// Shows how far a walk may stray from its case and still agree.
TEST(PlanCase, AWalkThatGivesWhatIsExpectedDiffersInNothing)
{
    const PlanCase plan = ReadFramingPlanCase();
    // Members and chains are taken from the expectations themselves, so only the kilograms and the
    // messages are put to the test.
    PlanFigures found = plan.expect;
    // 1234.4 lies within the half kilogram allowed round 1234, and D10 is not expected below, so
    // its 300 goes unchecked.
    found.kg = {{u"D22"_s, 1234.4}, {u"D10"_s, 300}};
    found.told = {u"선택한 객체에서 기둥을 찾지 못했습니다."_s};
    PlanFigures expected = plan.expect;
    expected.kg = {{u"D22"_s, 1234}};
    // The expected text is just the beginning of the message found, which is enough.
    expected.told = {u"선택한 객체에서 기둥을"_s};
    EXPECT_TRUE(ComparePlan(expected, found).empty());
}

TEST(PlanCase, ACaseWhoseExpectationsAreWrongGetsATableOfEachDifferingKindMarkAndFigure)
{
    // The framing plan's figures, against a case that is wrong on purpose.
    const PlanFigures found{.members = {{u"column"_s, {{u"C1"_s, 20}}}, {u"girder"_s, {{u"G1"_s, 16}, {u"G2"_s, 15}}}},
                            .chains = {{u"girder"_s, 9}},
                            .kg = {{u"D22"_s, 2310}},
                            .stock = {{u"D22"_s, 41}}};
    // C1 has the wrong count, C2 does not exist and G2 is left out of a kind that is listed whole.
    // Stock D22 agrees at 41 and must therefore not show up among the differences, while D10 is
    // expected but not found.
    const PlanFigures wrong{.members = {{u"column"_s, {{u"C1"_s, 18}, {u"C2"_s, 2}}}, {u"girder"_s, {{u"G1"_s, 16}}}},
                            .chains = {{u"girder"_s, 8}},
                            .kg = {{u"D22"_s, 2300}},
                            .stock = {{u"D22"_s, 41}, {u"D10"_s, 3}},
                            .told = {u"보를 찾지 못했습니다"_s}};
    const std::vector<PlanDifference> differences = ComparePlan(wrong, found);
    const std::vector<DifferenceRow> rows = Rows(differences);
    // Within a kind the expected marks come first and unexpected ones after them. The 2300 kg
    // differ from 2310 by far more than the slack.
    const std::vector<DifferenceRow> expected{{u"members"_s, u"column"_s, u"C1"_s, 18, 20},
                                  {u"members"_s, u"column"_s, u"C2"_s, 2, 0},
                                  {u"members"_s, u"girder"_s, u"G2"_s, 0, 15},
                                  {u"chains"_s, u"girder"_s, u"-"_s, 8, 9},
                                  {u"kg"_s, QString(), u"D22"_s, 2300, 2310},
                                  {u"stock"_s, QString(), u"D10"_s, 3, 0},
                                  {u"told"_s, QString(), u"보를 찾지 못했습니다"_s, 1, 0}};
    EXPECT_EQ(rows, expected);

    const QString table = DifferenceTable(u"framing_plan"_s, differences);
    // Printed so that the layout of the table can be seen in the test's output; the checks below
    // look at its words only.
    std::cout << table.toStdString() << '\n';
    const QStringList lines = table.split(u'\n');
    // One line for the count and one for the headings come before the rows. ASSERT, because the
    // lines are indexed next.
    ASSERT_EQ(lines.size(), 2 + qsizetype(expected.size()));
    EXPECT_EQ(lines[0], u"framing_plan: 7 figures differ"_s);
    // simplified() folds the padding into single blanks, so the test does not depend on the column
    // widths.
    EXPECT_EQ(lines[2].simplified(), u"members column C1 18 20"_s);
    EXPECT_EQ(lines[5].simplified(), u"chains girder - 8 9"_s);
    EXPECT_EQ(lines[6].simplified(), u"kg - D22 2300 2310"_s);
}

TEST(PlanCase, AWalkOfWallsSlabsAndFootingsThatDiffersGetsATableOfEachKindMarkAndFigure)
{
    // What the sample's foundation and slab plans give, against expectations that are wrong on purpose:
    // a wall too few, a panel mark that is not there, a footing too many, the slab's object missing.
    PlanFigures found = ReadOurCase(u"foundation"_s).expect;
    const PlanFigures slabs = ReadOurCase(u"slab"_s).expect;
    // insert does not overwrite: for a kind that both cases list, the foundation's figures would
    // stay.
    found.members.insert(slabs.members.begin(), slabs.members.end());
    found.chains.insert(slabs.chains.begin(), slabs.chains.end());
    // The wrong expectations start as a copy of the figures found, so each difference below comes
    // from one of the edits that follow.
    PlanFigures wrong = found;
    wrong.members[u"wall"_s][u"W2"_s] = 3;
    // The index operator adds the mark S4, which the walk does not have, so it is expected once
    // and found 0 times.
    wrong.members[u"slab"_s][u"S4"_s] = 1;
    // Only the mark goes; the kind stays listed, so the F1 found is one too many. Erasing the
    // whole kind would leave the footings unchecked and give no row.
    wrong.members[u"footing"_s].erase(u"F1"_s);
    wrong.chains[u"slab"_s] = 2;
    wrong.told = {u"자동인식 - 벽체: 부호 5개"_s};
    found.told = {u"자동인식 - 벽체: 부호 5개, 선 10개에서 벽체 5개를 만들었습니다."_s};

    // The rows follow the sorted names, footing before slab before wall, and not the order of the
    // edits above. The message gives no row because the expected text begins the one told.
    const std::vector<DifferenceRow> expected{{u"members"_s, u"footing"_s, u"F1"_s, 0, 1},
                                              {u"members"_s, u"slab"_s, u"S4"_s, 1, 0},
                                              {u"members"_s, u"wall"_s, u"W2"_s, 3, 2},
                                              {u"chains"_s, u"slab"_s, u"-"_s, 2, 1}};
    const std::vector<PlanDifference> differences = ComparePlan(wrong, found);
    EXPECT_EQ(Rows(differences), expected) << "a message that begins one told is given";
    const QStringList lines = DifferenceTable(u"foundation"_s, differences).split(u'\n');
    ASSERT_EQ(lines.size(), 2 + qsizetype(expected.size()));
    EXPECT_EQ(lines[0], u"foundation: 4 figures differ"_s);
    EXPECT_EQ(lines[2].simplified(), u"members footing F1 0 1"_s);
    EXPECT_EQ(lines[4].simplified(), u"members wall W2 3 2"_s);
}

TEST(PlanCase, AWalkOfTheOtherFamiliesThatDiffersGetsATableOfEachKindMarkAndFigure)
{
    // What the sample's cases of the other families expect, each kind given a wrong figure on purpose: a
    // stair too many, a ramp's object missing, a parapet of another mark, the flat slab's region of another
    // mark, the tower-crane footing missing, a strip footing too many, an opening's object too many, and the
    // pit's bars, which no floor keeps, short by a kilogram.
    PlanFigures found = ReadOurCase(u"slab.families"_s).expect;
    const PlanFigures foundation = ReadOurCase(u"foundation.families"_s).expect;
    found.members.insert(foundation.members.begin(), foundation.members.end());
    found.chains.insert(foundation.chains.begin(), foundation.chains.end());
    found.kg.insert(foundation.kg.begin(), foundation.kg.end());
    // From these two cases only members and chains are merged; the kilograms come from the two
    // larger ones.
    for (const QString& name : {u"foundation.strip"_s, u"slab.opening"_s}) {
        const PlanFigures attached = ReadOurCase(name).expect;
        found.members.insert(attached.members.begin(), attached.members.end());
        found.chains.insert(attached.chains.begin(), attached.chains.end());
    }
    PlanFigures wrong = found;
    wrong.members[u"stair"_s][u"ST1"_s] = 2;
    // An expected 0 is a real expectation, unlike a kind left out: the one object found is
    // reported as 0 against 1.
    wrong.chains[u"ramp"_s] = 0;
    // Replacing the whole list rather than adding to it gives two rows for the kind: WB2 expected
    // but not found, and WB1 found but not expected. The flat slab's mark below works the same
    // way.
    wrong.members[u"balcony"_s] = {{u"WB2"_s, 1}};
    wrong.members[u"flatslab"_s] = {{u"SLAB1"_s, 1}};
    wrong.members[u"tower"_s][u"TC1"_s] = 0;
    wrong.members[u"strip"_s][u"WF1"_s] = 2;
    wrong.chains[u"opening"_s] = 2;
    // One kilogram less than the 373 found, which is more than the rounding slack and so the
    // smallest whole step that shows.
    wrong.kg[u"D16"_s] = 372;

    // WB2 stands before WB1 although it sorts after it, because a kind's expected marks are
    // compared before its unexpected ones; SLAB1 precedes FS1 for the same reason.
    const std::vector<DifferenceRow> expected{{u"members"_s, u"balcony"_s, u"WB2"_s, 1, 0},
                                              {u"members"_s, u"balcony"_s, u"WB1"_s, 0, 1},
                                              {u"members"_s, u"flatslab"_s, u"SLAB1"_s, 1, 0},
                                              {u"members"_s, u"flatslab"_s, u"FS1"_s, 0, 1},
                                              {u"members"_s, u"stair"_s, u"ST1"_s, 2, 1},
                                              {u"members"_s, u"strip"_s, u"WF1"_s, 2, 1},
                                              {u"members"_s, u"tower"_s, u"TC1"_s, 0, 1},
                                              {u"chains"_s, u"opening"_s, u"-"_s, 2, 1},
                                              {u"chains"_s, u"ramp"_s, u"-"_s, 0, 1},
                                              {u"kg"_s, QString(), u"D16"_s, 372, 373}};
    const std::vector<PlanDifference> differences = ComparePlan(wrong, found);
    EXPECT_EQ(Rows(differences), expected);
    const QString table = DifferenceTable(u"families"_s, differences);
    std::cout << table.toStdString() << '\n';
    const QStringList lines = table.split(u'\n');
    ASSERT_EQ(lines.size(), 2 + qsizetype(expected.size()));
    EXPECT_EQ(lines[0], u"families: 10 figures differ"_s);
    EXPECT_EQ(lines[1].simplified(), u"what kind item expected found"_s);
    EXPECT_EQ(lines[4].simplified(), u"members flatslab SLAB1 1 0"_s);
    EXPECT_EQ(lines[7].simplified(), u"members strip WF1 2 1"_s);
    EXPECT_EQ(lines[9].simplified(), u"chains opening - 2 1"_s);
    EXPECT_EQ(lines[11].simplified(), u"kg - D16 372 373"_s);
}

// Enters the framing plan's typed rows into the sample building's settings and looks at the types
// that come out, then enters them again.
TEST(TypedTypes, TypedRowsGiveTheTypesThatTheScanReadsAndReplaceTheirKindsLists)
{
    const std::unique_ptr<BuildingObject> building = LoadFirstBuilding(ShippedSampleFolder());
    ASSERT_TRUE(building);
    StdSettingsDB settings = building->settings;
    // Taken before the rows are entered, since they replace the list; it serves only the message
    // of a failure.
    const int sampleColumns = GetSchedules(settings).columns.GetCount();

    const PlanCase plan = ReadFramingPlanCase();
    QString said;
    ASSERT_TRUE(EnterTypedRows(plan.types, settings, said)) << said.toStdString();
    const MemberSchedules& lists = GetSchedules(settings);
    // The case's three rows make one column type and two girder types.
    ASSERT_EQ(lists.columns.GetCount(), 1) << "of " << sampleColumns << " in the sample";
    EXPECT_EQ(lists.columns[0].mark, u"C1"_s);
    EXPECT_EQ(lists.columns[0].sizeX, 600);
    EXPECT_EQ(lists.columns[0].sizeY, 600);
    // The corner bars belong to two sides each, so four bars on a side make 4 x 4 - 4 = 12 round
    // the column.
    EXPECT_EQ(lists.columns[0].GetBarCount(0), 4) << "four bars on a side, twelve round";
    EXPECT_EQ(lists.columns[0].GetBarCount(1), 4);
    EXPECT_EQ(lists.columns[0].mainBar.diameter, 22);
    EXPECT_EQ(lists.columns[0].hoopSpacing, 300);
    ASSERT_EQ(lists.girders.GetCount(), 2);
    EXPECT_EQ(lists.girders[0].mark, u"G1"_s);
    EXPECT_EQ(lists.girders[0].width, 400);
    EXPECT_EQ(lists.girders[0].depth, 700);
    EXPECT_EQ(lists.girders[1].mark, u"G2"_s);

    // Typed again, a kind's rows replace its list rather than adding to it.
    ASSERT_TRUE(EnterTypedRows(plan.types, settings, said)) << said.toStdString();
    // Rows added to the list instead of replacing it would make four girder types here.
    EXPECT_EQ(lists.girders.GetCount(), 2);
}

// Covers both ways a typed row is refused: its kind has no table in the format given, or its cells
// give no type.
TEST(TypedTypes, ARowOfNoTableFormatOrOfNoTypeIsRefusedWithWhy)
{
    const std::unique_ptr<BuildingObject> building = LoadFirstBuilding(ShippedSampleFolder());
    ASSERT_TRUE(building);
    StdSettingsDB settings = building->settings;
    // The first three rows name a pair of kind and format that is not accepted. The last has an
    // accepted pair but no cell under the mark's heading, so it is refused for its contents.
    const std::pair<TypedRow, const char*> cases[] = {
        {{u"girder"_s, 2, {{u"부호"_s, u"G1"_s}}}, "a typed girder row in format 2"},
        {{u"stair"_s, 0, {{u"부호"_s, u"ST1"_s}}}, "a typed stair row in format 0"},
        {{u"column"_s, 2, {{u"부호"_s, u"C1"_s}}}, "a typed column row in format 2"},
        {{u"girder"_s, 0, {{u"비고"_s, u"-"_s}}}, "the typed girder row - gives no type"},
    };
    for (const auto& [row, told] : cases) {
        QString said;
        // Each row is entered alone, so the refusal and its reason belong to that row.
        EXPECT_FALSE(EnterTypedRows({row}, settings, said));
        EXPECT_TRUE(said.startsWith(QString::fromUtf8(told))) << said.toStdString();
    }
}

} // namespace
} // namespace kestrane::test

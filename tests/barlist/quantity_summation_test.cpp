/*
 * Checks the tables that sum the steel of a site's drawings, by date or by member. The first group
 * of tests runs on the SummationOnServer fixture, whose Summation call yields a finished table
 * from server data. The second builds a SumInput in memory with Item and Input and passes it to
 * QuantitySummation::Build, which needs no server. The last tests call the stage, state and period
 * filters directly. Tables are mostly read as printed text, so rounding and blank cells are part
 * of what is checked.
 */
#include "barlist/quantity_summation.h"

#include "barlist/summation_site.h"
#include "rebar/bar_context.h"
#include "rebar/shape_catalogue.h"
#include "server/table_record.h"

#include <QDateTime>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kestrane;
using namespace kestrane::protocol;
using kestrane::test::Day;
using kestrane::test::kD13;
using kestrane::test::kD22;
using kestrane::test::SummationOnServer;
using testing::ElementsAre;

namespace {

/// A row's texts.
QStringList RowTexts(const SumTable& table, int row)
{
    return table.rows[static_cast<std::size_t>(row)].cells;
}

std::vector<int> RowsOfKind(const SumTable& table, SumRow::Kind kind)
{
    // Gives row indices from top to bottom, so front() is the topmost row of its kind. The result
    // is empty when no such row exists, and then front() must not be called.
    std::vector<int> rows;
    for (std::size_t i = 0; i < table.rows.size(); ++i)
        if (table.rows[i].kind == kind)
            rows.push_back(static_cast<int>(i));
    return rows;
}

QStringList FileNames(const SumTable& table)
{
    // Cell 4 holds the file name in the date view. A drawing that stands in several groups is
    // named once for each, and a table without Drawing rows gives an empty list.
    QStringList names;
    for (const int row : RowsOfKind(table, SumRow::Kind::Drawing))
        names << table.rows[static_cast<std::size_t>(row)].cells[4];
    return names;
}

// The date view has five leading columns (path, floor, request date, delivery date, file name),
// then one per bar size, then three more that start with the total. The size columns add up from
// the printed tons: 0.250 + 0.500 = 0.750 and 2.000 + 1.234 = 3.234, together 3.984.
TEST_F(SummationOnServer, TheDateViewListsEachDrawingWithItsDatesAndTonsAndSumsThePrintedFigures)
{
    const SumTable table = Summation(SumViewKind::ByDate, {});
    ASSERT_EQ(table.columns.size(), 5u + 2u + 3u);
    EXPECT_EQ(table.columns[5].heading, u"HD13"_s);
    EXPECT_EQ(table.columns[6].heading, u"HD22"_s);
    EXPECT_EQ(table.TotalColumn(), 7);

    EXPECT_THAT(FileNames(table), ElementsAre(u"D4"_s, u"D2"_s, u"D1"_s)) << "D3 is being checked";
    const auto drawing = [&](int index) {
        return RowTexts(table, RowsOfKind(table, SumRow::Kind::Drawing)[index]);
    };
    EXPECT_EQ(drawing(0).mid(1, 7),
              QStringList({u"3F"_s, ""_L1, ""_L1, u"D4"_s, u"0.250"_s, ""_L1, u"0.250"_s}));
    EXPECT_EQ(drawing(1).mid(1, 7), QStringList({u"2F"_s, u"2013.12.01"_s, u"2013.12.20"_s, u"D2"_s,
                                                 u"0.500"_s, u"2.000"_s, u"2.500"_s}));
    EXPECT_EQ(drawing(2).mid(2, 6),
              QStringList({u"2013.12.30"_s, ""_L1, u"D1"_s, ""_L1, u"1.234"_s, u"1.234"_s}))
        << "no delivery date in state 7";
    EXPECT_EQ(drawing(0)[0], u"A블럭/1공구/APT/101동"_s);

    const std::vector<int> sums = RowsOfKind(table, SumRow::Kind::Summation);
    ASSERT_EQ(sums.size(), 1u);
    // With a single group the summation row and the grand total must show the same figures.
    for (const int row : {sums.front(), RowsOfKind(table, SumRow::Kind::Total).front()}) {
        const QStringList cells = RowTexts(table, row);
        EXPECT_EQ(cells.mid(5, 3), QStringList({u"0.750"_s, u"3.234"_s, u"3.984"_s}));
    }
    EXPECT_EQ(RowTexts(table, sums.front())[0], u"SUMMATION"_s);
    EXPECT_EQ(RowTexts(table, sums.front()).back(), u" 단위 = (TON)"_s);
    EXPECT_EQ(RowTexts(table, RowsOfKind(table, SumRow::Kind::Total).front())[0], u"TOTAL SUMMATION"_s);
    EXPECT_EQ(table.rows.size(), 5u);
}

// The settings give the state filter, the kind of date, whether the period applies, and its two
// days. Kind 0 goes by the request date, so D2, requested on the 1st, drops out and D1, requested
// on the 30th, stays. Kind 2 goes by the delivery date, and kind 1 does too but takes delivered
// drawings only. D1 passes kind 2 although the date view leaves its delivery date blank.
TEST_F(SummationOnServer, ThePeriodTakesTheDateOfItsKind)
{
    SumSettings settings;
    settings.period = {0, 1, true, Day(2013, 12, 15), Day(2013, 12, 31)};
    EXPECT_THAT(FileNames(Summation(SumViewKind::ByDate, settings)), ElementsAre(u"D2"_s))
        << "delivered only";
    settings.period.dateKind = 2;
    EXPECT_THAT(FileNames(Summation(SumViewKind::ByDate, settings)), ElementsAre(u"D2"_s, u"D1"_s))
        << "by delivery date";
    settings.period.dateKind = 0;
    EXPECT_THAT(FileNames(Summation(SumViewKind::ByDate, settings)), ElementsAre(u"D1"_s));
    // With the period switched off the two zero dates are ignored, and state filter 6 alone picks
    // the delivered drawing.
    settings.period = {6, 0, false, 0, 0};
    EXPECT_THAT(FileNames(Summation(SumViewKind::ByDate, settings)), ElementsAre(u"D2"_s));
    // Filter 7 selects no state at all, so not even the total row is left.
    settings.period.stateFilter = 7;
    EXPECT_TRUE(Summation(SumViewKind::ByDate, settings).rows.empty());
}

// Three leading columns stand before the sizes here, so the total is column 5. D4 and D2 are both
// of class 기둥 but on different floors, so they keep separate rows; D1 shares the floor of D2 but
// has another class.
TEST_F(SummationOnServer, TheMemberViewGivesARowPerFloorAndMemberClassWithTheDeliveredDrawingsFromTheServer)
{
    const SumTable table = Summation(SumViewKind::ByMember, {});
    ASSERT_EQ(table.TotalColumn(), 5);
    const std::vector<int> members = RowsOfKind(table, SumRow::Kind::Member);
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(RowTexts(table, members[0]).mid(1, 5),
              QStringList({u"3F"_s, u"기둥"_s, u"0.250"_s, ""_L1, u"0.250"_s}));
    EXPECT_EQ(RowTexts(table, members[1]).mid(1, 5),
              QStringList({u"2F"_s, u"기둥"_s, u"0.500"_s, u"2.000"_s, u"2.500"_s}));
    EXPECT_EQ(RowTexts(table, members[2]).mid(2, 4), QStringList({u"보"_s, ""_L1, u"1.234"_s, u"1.234"_s}));
    EXPECT_EQ(RowTexts(table, RowsOfKind(table, SumRow::Kind::Total).front()).mid(3, 3),
              QStringList({u"0.750"_s, u"3.234"_s, u"3.984"_s}));

    SumSettings delivered;
    delivered.period.stateFilter = 6;
    EXPECT_EQ(RowsOfKind(Summation(SumViewKind::ByMember, delivered), SumRow::Kind::Member).size(), 1u);
    SumSettings period;
    period.period = {0, 1, true, Day(2013, 12, 15), Day(2013, 12, 31)};
    const SumTable inPeriod = Summation(SumViewKind::ByMember, period);
    ASSERT_EQ(RowsOfKind(inPeriod, SumRow::Kind::Member).size(), 1u);
    // Both sizes remain because D2, the one drawing left, holds both: three leading columns, two
    // sizes, two closing ones.
    EXPECT_EQ(inPeriod.columns.size(), 3u + 2u + 2u) << "the columns come from what the period keeps";
}

TEST_F(SummationOnServer, AWorkerFilterKeepsTheDrawingsOfHisFinishedWorkReadInOneRequest)
{
    const PhpAgent& agent = admin_->Agent();
    // Adds one line of a drawing's work log, the data the worker filter goes by.
    const auto log = [&](qint64 drawing, qint64 worker, int state) {
        Insert(agent, Table::DwgLog, {{u"DWG_ID"_s, drawing}, {u"WORKER_ID"_s, worker}, {u"STATE"_s, state}});
    };
    log(d1_, mem01_, 3);
    log(d2_, mem01_, 2);
    log(d2_, mgr01_, 8);
    log(d4_, mem01_, 13);
    // States 3 and 13 count as finished work and state 2 does not, so mem01_ gets D1 and D4 but
    // not D2.
    SumSettings settings;
    settings.workerId = static_cast<int>(mem01_);
    EXPECT_THAT(FileNames(Summation(SumViewKind::ByDate, settings)), ElementsAre(u"D4"_s, u"D1"_s));
    settings.workerId = static_cast<int>(mgr01_);
    EXPECT_THAT(FileNames(Summation(SumViewKind::ByMember, {})).size(), 0)
        << "the member view has no file names";
    // State 8 counts as well: the one drawing mgr01_ finished, D2, gives one member row.
    EXPECT_EQ(RowsOfKind(Summation(SumViewKind::ByMember, settings), SumRow::Kind::Member).size(), 1u);
}

// A null site is valid input and loads successfully. The table then has no size columns, which
// leaves 5 + 3 = 8 headings.
TEST_F(SummationOnServer, WithoutASiteOnlyTheHeadingsAreThere)
{
    SumInput input;
    ASSERT_TRUE(LoadSummationInput(*data_, nullptr, SumViewKind::ByDate, {}, input));
    QuantitySummation summation(SumViewKind::ByDate, {});
    const SumTable table = summation.Build(input);
    EXPECT_TRUE(table.rows.empty());
    EXPECT_EQ(table.columns.size(), 8u);
}

// The grouping and the figures without a server.

DwgItem Item(int id, const std::array<QString, 4>& classes, int floor, int part,
             std::vector<std::pair<UcBarSize, int>> sizes)
{
    // No dates are set, so the items tie on the request date and their order in the table depends
    // on the other sort rules.
    DwgItem item;
    item.id = id;
    item.siteId = 1;
    std::copy(classes.begin(), classes.end(), item.classes.begin());
    // The fifth class level holds the floor as a single character counted from '0', so floor 2
    // becomes "2". DrawingFloor, tested at the end, turns this back into a number.
    item.classes[4] = QChar(u'0' + floor);
    item.structId = QString::number(part);
    item.fileName = u"F%1"_s.arg(id);
    item.state = 7;
    for (const auto& [size, kilograms] : sizes)
        item.rebar.sizeTotals.Add(size, kilograms);
    return item;
}

SumInput Input(std::vector<DwgItem> drawings)
{
    // Both callbacks must be set for these tests, and a test replaces pathText when it needs other
    // groups. The backslash parts the levels of the path, which the table prints with a slash.
    SumInput input;
    input.siteId = 1;
    input.drawings = std::move(drawings);
    input.pathText = [](const DwgItem& item) { return item.classes[0] + u'\\' + item.classes[2]; };
    input.floorName = [](int floor) { return QString::number(floor); };
    return input;
}

qint64 ShownGrams(const SumTable& table, SumRow::Kind kind)
{
    // Reads the weights back from the printed cells. These are tons with three decimals, so 1.234
    // gives 1234, the same unit as the amounts passed to Item. Rounding takes out the error of
    // binary fractions, an empty cell counts as 0, and the total column is left out so that
    // nothing is counted twice.
    qint64 grams = 0;
    for (const SumRow& row : table.rows)
        if (row.kind == kind)
            for (int col = table.firstSizeColumn; col < table.TotalColumn(); ++col)
                grams += qRound64(row.cells[col].toDouble() * 1000);
    return grams;
}

// Which column an incomplete size ends up in is left open; only the sums are fixed. The first mix
// gives 300 + 700 + 1000 = 2000, which the detail rows, the summation and the total must each
// show.
TEST(QuantitySummation, EveryKilogramThatWentIntoAColumnIsShownAndCounted)
{
    // Sizes without a grade or a diameter take columns of the merge's choosing; what a column took it shows.
    const std::vector<std::vector<std::pair<UcBarSize, int>>> mixes = {
        {{UcBarSize{0, 22}, 300}, {kD22, 700}},
        {{UcBarSize{kGradeSD400, 0}, 120}, {kD13, 80}},
        {{UcBarSize{0, 0}, 45}, {kD22, 5}, {UcBarSize{0, 13}, 50}},
    };
    for (const SumViewKind kind : {SumViewKind::ByDate, SumViewKind::ByMember}) {
        for (const auto& mix : mixes) {
            SumInput input = Input({Item(1, {u"11"_s, u"1"_s, u"1"_s, u"1"_s}, 2, 2, mix),
                                    Item(2, {u"11"_s, u"1"_s, u"1"_s, u"1"_s}, 2, 4, {{kD22, 1000}})});
            qint64 kilograms = 1000;
            for (const auto& [size, amount] : mix)
                kilograms += amount;
            QuantitySummation summation(kind, {});
            const SumTable table = summation.Build(input);
            const SumRow::Kind rowKind =
                kind == SumViewKind::ByDate ? SumRow::Kind::Drawing : SumRow::Kind::Member;
            EXPECT_EQ(ShownGrams(table, rowKind), kilograms);
            EXPECT_EQ(ShownGrams(table, SumRow::Kind::Summation), kilograms);
            EXPECT_EQ(ShownGrams(table, SumRow::Kind::Total), kilograms);
            // Sizes that were merged away must still lead to a real size column and not to one of
            // the leading text columns.
            for (const UcBarSize& size : summation.GetSizes())
                EXPECT_GE(summation.SizeColumnOf(size), table.firstSizeColumn);
        }
    }
}

// A class level of "0" is open and matches any value. Three drawings therefore give five rows: all
// three under "B/0", then one each under "B/1" and "B/2". The first summation is 1.234 + 2.000 +
// 0.001 = 3.235.
TEST(QuantitySummation, AGroupWithAnOpenLevelTakesEveryDrawingThatMatchesItsOtherLevels)
{
    SumInput input = Input({
        Item(1, {u"11"_s, u"1"_s, u"1"_s, u"1"_s}, 2, 4, {{kD22, 1234}}),
        Item(2, {u"11"_s, u"1"_s, u"2"_s, u"1"_s}, 2, 4, {{kD22, 2000}}),
        Item(3, {u"11"_s, u"1"_s, u"0"_s, u"1"_s}, 2, 4, {{kD22, 1}}),
    });
    input.pathText = [](const DwgItem& item) { return u"B\\"_s + item.classes[2]; };
    QuantitySummation summation(SumViewKind::ByDate, {});
    const SumTable table = summation.Build(input);
    // "B/0" comes first and holds all three; "B/1" and "B/2" each their own. Drawings of one request date
    // and member class list the later of the site's list first.
    EXPECT_THAT(FileNames(table), ElementsAre(u"F3"_s, u"F2"_s, u"F1"_s, u"F1"_s, u"F2"_s));
    const std::vector<int> sums = RowsOfKind(table, SumRow::Kind::Summation);
    ASSERT_EQ(sums.size(), 3u);
    EXPECT_EQ(table.rows[static_cast<std::size_t>(sums[0])].cells[5], u"3.235"_s);
    EXPECT_EQ(table.rows[0].cells[0], u"B/0"_s);

    // One section of 1.234 and 2.000: the sum of the printed values, without trailing zeros.
    SumInput two = Input({Item(1, {u"11"_s, u"1"_s, u"1"_s, u"1"_s}, 2, 4, {{kD22, 1234}}),
                          Item(2, {u"11"_s, u"1"_s, u"1"_s, u"1"_s}, 2, 4, {{kD22, 2000}})});
    // F2 is row 0, F1 row 1, and the summation row 2. Column 5 is the only size and column 6 the
    // total.
    const SumTable section = QuantitySummation(SumViewKind::ByDate, {}).Build(two);
    EXPECT_EQ(section.rows[0].cells[6], u"2.000"_s) << "a drawing's TOTAL keeps three decimals";
    EXPECT_EQ(section.rows[0].cells[5], u"2.000"_s) << "its size cell likewise";
    EXPECT_EQ(section.rows[2].cells.mid(5, 2), QStringList({u"3.234"_s, u"3.234"_s}));
    // The path cell spans rows 0 and 1 of column 0, since both drawings belong to the same group.
    EXPECT_THAT(section.merges, testing::Contains(testing::FieldsAre(0, 0, 1, 0)));

    // With merging off, the path and the floor are repeated in each row instead.
    SumSettings repeat;
    repeat.mergeCells = false;
    SumInput again = Input({Item(1, {u"11"_s, u"1"_s, u"1"_s, u"1"_s}, 2, 4, {{kD22, 1234}}),
                            Item(2, {u"11"_s, u"1"_s, u"1"_s, u"1"_s}, 2, 4, {{kD22, 2000}})});
    const SumTable repeated = QuantitySummation(SumViewKind::ByDate, repeat).Build(again);
    EXPECT_EQ(repeated.rows[1].cells[0], repeated.rows[0].cells[0]);
    EXPECT_EQ(repeated.rows[1].cells[1], u"2"_s);
    EXPECT_EQ(repeated.merges.size(), 2u) << "only the summation and the total";
}

TEST(QuantitySummation, ADrawingWithoutAPathIsLeftOutAndTheClassFilterChoosesGroups)
{
    SumInput input = Input({Item(1, {u"11"_s, u"1"_s, u"1"_s, u"1"_s}, 2, 4, {{kD22, 1000}}),
                            Item(2, {u"12"_s, u"1"_s, u"1"_s, u"1"_s}, 2, 4, {{kD13, 1000}})});
    // An empty path drops a drawing before the sizes are gathered, so its D13 gets no column and
    // only D22 is left.
    input.pathText = [](const DwgItem& item) { return item.classes[0] == u"12" ? QString() : u"P"_s; };
    QuantitySummation summation(SumViewKind::ByDate, {});
    EXPECT_THAT(FileNames(summation.Build(input)), ElementsAre(u"F1"_s));
    EXPECT_EQ(summation.GetSizes().GetCount(), 1);

    SumSettings settings;
    // Open levels work in the filter too: this entry takes any drawing whose first class is "12".
    settings.classFilter.push_back({{u"12"_s, u"0"_s, u"0"_s, u"0"_s}});
    SumInput filtered = Input({Item(1, {u"11"_s, u"1"_s, u"1"_s, u"1"_s}, 2, 4, {{kD22, 1000}}),
                               Item(2, {u"12"_s, u"1"_s, u"1"_s, u"1"_s}, 2, 4, {{kD13, 1000}})});
    EXPECT_THAT(FileNames(QuantitySummation(SumViewKind::ByDate, settings).Build(filtered)),
                ElementsAre(u"F2"_s));
}

// Coupler mode counts pieces instead of tons: 10 bars of a shape with two ends of kind 0 give 10 x
// 2 = 20. Ends of kind 1 add nothing to that figure, but a drawing that has them still gets a row,
// showing 0.
TEST(QuantitySummation, CouplerModeCountsPiecesOfTheShapesCouplerEnds)
{
    const XShapeCodeDB& catalogue = GetShapeCatalogue();
    const XShapeCode* both = nullptr;
    const XShapeCode* threaded = nullptr;
    for (const XShapeCode& shape : catalogue.GetShapes()) {
        if (!both && shape.CountEnds(0) == 2)
            both = &shape;
        if (!threaded && shape.CountEnds(0) == 0 && shape.CountEnds(1) > 0)
            threaded = &shape;
    }
    // The catalogue must hold a shape with two ends of kind 0. The threaded shape is optional, and
    // the expected number of rows follows from whether one was found.
    ASSERT_NE(both, nullptr);
    // Gives the drawing a single bar row, which also spares it the call to loadRebarRows.
    const auto withBars = [](DwgItem item, int code, int quantity) {
        item.rebar.groups.push_back({u"G"_s, 0, {{u"1"_s, u"C"_s, code, quantity, 3000, 10, kD22, {}}}});
        return item;
    };
    SumInput input = Input(
        {withBars(Item(1, {u"11"_s, u"1"_s, u"1"_s, u"1"_s}, 2, 4, {{kD22, 10}}), both->GetCodeNumber(), 10),
         Item(2, {u"11"_s, u"1"_s, u"1"_s, u"1"_s}, 2, 4, {{kD22, 10}})});
    if (threaded)
        input.drawings.push_back(withBars(Item(3, {u"11"_s, u"1"_s, u"1"_s, u"1"_s}, 2, 4, {{kD22, 10}}),
                                          threaded->GetCodeNumber(), 7));
    input.catalogue = &catalogue;
    int loads = 0;
    // Counts the calls and reports success without adding rows, so F2 stays without bars and gets
    // no row in the table.
    input.loadRebarRows = [&](DwgItem&) { return ++loads > 0; };
    SumSettings settings;
    settings.countCouplers = true;
    const SumTable table = QuantitySummation(SumViewKind::ByDate, settings).Build(input);
    EXPECT_EQ(loads, 1) << "only the drawing without bar rows reads them";
    const std::vector<int> drawings = RowsOfKind(table, SumRow::Kind::Drawing);
    ASSERT_EQ(drawings.size(), threaded ? 2u : 1u) << "a drawing without coupler bars has no row";
    for (const int row : drawings) {
        const QStringList& cells = table.rows[static_cast<std::size_t>(row)].cells;
        EXPECT_EQ(cells.mid(5, 2),
                  cells[4] == u"F1" ? QStringList({u"20"_s, u"20"_s}) : QStringList({u"0"_s, u"0"_s}))
            << cells[4].toStdString();
    }
    EXPECT_EQ(
        table.rows[static_cast<std::size_t>(RowsOfKind(table, SumRow::Kind::Summation)[0])].cells.back(),
        u" 단위 = (Ea)"_s);
}

// Mode 0 passes everything, mode 1 the floors below ground, mode 2 the first floor, and mode 3 the
// floors between from and to. An upper end past the top floor is no error: 1 to 9 still passes
// floor 4. A floor the building does not list, such as 9, passes even mode 1.
TEST(SummationFilters, TheStageFilterWalksTheBuildingsFloorSequence)
{
    const std::vector<int> floors = {-2, -1, 1, 2, 3, 4};
    // Without a floor 1, the lowest floor above ground takes its place, so mode 2 passes floor 2.
    const std::vector<int> noFirst = {-1, 2, 3};
    const std::vector<int> spare = {-1, 990, 2};
    struct Case {
        SumStage stage;
        const std::vector<int>* floors;
        int floor;
        bool passes;
    };
    const Case cases[] = {
        {{0, 0, 0}, &floors, -2, true},  {{1, 0, 0}, &floors, -1, true},  {{1, 0, 0}, &floors, 1, false},
        {{2, 0, 0}, &floors, 1, true},   {{2, 0, 0}, &floors, -2, false}, {{5, 0, 0}, &floors, 3, true},
        {{1, 0, 0}, &floors, 9, true},   {{1, 0, 0}, &noFirst, -1, true}, {{1, 0, 0}, &noFirst, 2, false},
        {{2, 0, 0}, &noFirst, 2, true},  {{1, 0, 0}, &spare, -1, true},   {{1, 0, 0}, &spare, 2, false},
        {{3, 1, 3}, &floors, 2, true},   {{3, 1, 3}, &floors, 3, true},   {{3, 1, 3}, &floors, 4, false},
        {{3, 1, 3}, &floors, -1, false}, {{3, 1, 9}, &floors, 4, true},   {{3, 2, 2}, &floors, 2, true},
        {{3, 2, 2}, &floors, 3, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PassesStage(c.stage, *c.floors, c.floor), c.passes)
            << "mode " << c.stage.mode << " " << c.stage.from << "-" << c.stage.to << " floor " << c.floor;
}

TEST(SummationFilters, StatesPeriodsAndTexts)
{
    // The filter's number is not a state: filter 4 selects state 6. The second argument decides
    // whether state 8 is included.
    EXPECT_EQ(SelectedStates(0, true), (std::vector<int>{3, 5, 6, 7, 8}));
    EXPECT_EQ(SelectedStates(0, false), (std::vector<int>{3, 5, 6, 7}));
    EXPECT_EQ(SelectedStates(4, true), (std::vector<int>{6}));
    EXPECT_EQ(SelectedStates(6, false), (std::vector<int>{}));
    EXPECT_TRUE(SelectsDelivered(6));
    EXPECT_TRUE(SelectedStates(7, true).empty());

    DwgItem item;
    item.state = 7;
    // Ten in the morning of the last day lies after the period's end as a time, yet on the same
    // day.
    item.deliveryTime = Day(2013, 12, 31) + 3600 * 10;
    SumPeriod period{0, 2, true, Day(2013, 12, 15), Day(2013, 12, 31)};
    EXPECT_TRUE(PassesPeriod(period, item)) << "days are compared, not times";
    // The delivery day still fits, but kind 1 wants a delivered drawing and this one is in state
    // 7.
    period.dateKind = 1;
    EXPECT_FALSE(PassesPeriod(period, item));
    period.dateKind = 0;
    EXPECT_FALSE(PassesPeriod(period, item)) << "no request date";
    EXPECT_EQ(FormatPeriodText({0, 0, true, Day(2013, 12, 15), Day(2013, 12, 31)}),
              u" 작업완료 이상 : 2013.12.15~2013.12.31"_s);
    EXPECT_EQ(FormatPeriodText({5, 0, false, 0, 0}), u" 가공요청 : 전체기간"_s);

    // A single character is counted from '0': '(' has code 40 and '0' has 48, which gives floor
    // -8. A longer text such as "999" is read as a number.
    item.classes[4] = u"("_s;
    EXPECT_EQ(DrawingFloor(item), -8);
    item.classes[4] = u"999"_s;
    EXPECT_EQ(DrawingFloor(item), 999);
}

} // namespace

/*
 * Checks how lists of bars are cut from stock bars, from the linear program up to the printed
 * tables. Most tests pass their lines through Cut, which runs the whole cutting on a project, and
 * then count the stock bars ordered or trace the pieces back to their marks. Others address the
 * optimizer or the linear program directly and compare it with a second way to the result: a plain
 * allotment bar by bar, or an outside solver. Random lists come from fixed seeds, so a failing
 * round can be run again.
 */
#include "nesting/column_generation.h"
#include "nesting/cut_optimizer.h"
#include "nesting/cut_run.h"
#include "nesting/result_tables.h"
#include "platform/strings.h"
#include "support/harness/decimal_comma.h"
#include "support/harness/paths.h"

#include <gmock/gmock.h>

#include <QProcess>

#include <deque>
#include <random>

using namespace Qt::StringLiterals;

namespace kestrane {
namespace {

using testing::ElementsAre;

// One mark of a bar list. With a cutLength of 0 the design length is cut; another value takes its
// place.
struct Line {
    int length;
    int quantity;
    int cutLength = 0;
    WovBarKey key{};
};

WovProjectData Cut(const std::vector<Line>& lines, std::vector<int> orderLengths)
{
    WovProjectData project;
    WovDB& sheet = project.AddSheet();
    // Marks are named 1, 2, 3 and so on. The names have to differ, because
    // ExpectEveryMarkCutExactly adds up the cut pieces by name.
    for (int number = 0; const Line& line : lines)
        sheet.AddBar(QString::number(++number), line.key, line.length, line.cutLength, line.quantity);
    project.settings.orderLengths.defaultLengths.lengths = std::move(orderLengths);
    EXPECT_TRUE(WovCutRun(project).RunStep().empty());
    return project;
}

std::map<int, int> StockBars(const WovProjectData& project)
{
    std::map<int, int> bars;
    // The total step is read here, and bars of the same length are added up across all classes of
    // grade and size.
    for (const auto& [key, result] : project.combined.FindStep(WovDB::kTotalStep)->results.cutting) {
        for (const auto& [length, stock] : result.lengthResults)
            bars[length] += static_cast<int>(stock.count);
    }
    return bars;
}

void ExpectEveryMarkCutExactly(const WovProjectData& project)
{
    const WovDbStep& step = *project.combined.FindStep(WovDB::kFirstStep);
    std::map<QString, int> cut;
    for (const auto& [key, result] : step.results.cutting) {
        for (const auto& [length, stock] : result.lengthResults) {
            for (const WovDbBarOrder& order : stock.GetOrders()) {
                int used = 0;
                for (const auto& [pieceId, count] : order.pieces) {
                    // An order stands for several stock bars cut alike: 2 pieces in a bar and 5
                    // such bars make 10 pieces, while the length used counts for a single bar.
                    cut[result.FindPiece(pieceId)->name] += count * order.count;
                    used += result.FindPiece(pieceId)->length * count;
                }
                EXPECT_LE(used, length);
            }
        }
    }
    // A mark that was never cut is missing from the map and reads as 0, so it fails here too.
    for (const WovBarRef& ref : step.CollectBars())
        EXPECT_EQ(cut[ref.bar->name], ref.bar->quantity) << "length " << ref.length;
}

double FractionalBars(int stockLength, const std::vector<PieceDemand>& demands)
{
    double bars = 0;
    for (const FractionalPattern& pattern : SolveCuttingProgram({&stockLength, 1}, demands))
        bars += pattern.pieces.front().count > 0 ? pattern.bars : 0;
    return bars;
}

TEST(Cutting, PiecesThatFillAStockBarLoseNothing)
{
    // A piece of 3000 and one of 5000 fill 8000 exactly, so 10 bars hold all 20 pieces.
    const WovResultTable table = MakeLayoutTable(Cut({{3000, 10}, {5000, 10}}, {8000}));
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0].cells.join(u'|'), u"SD400|D16|8,000|10|1 (3,000) x 1\n2 (5,000) x 1|0.000|0.000");
    EXPECT_EQ(table.rows[1].cells.back(), u"loss rate=0.0%");
}

TEST(Cutting, TheLastBarIsPartlyUsed)
{
    const WovProjectData project = Cut({{3500, 5}}, {8000});
    // Two pieces of 3500 fit into 8000, so five need 3 bars. Of the 24,000 ordered, 17,500 is
    // used, and 6,500 / 24,000 is 27.1%.
    EXPECT_EQ(MakeLayoutTable(project).rows.back().cells.back(), u"loss rate=27.1%");

    CBarDB sizes;
    sizes.LoadDefaults();
    const WovResultTable orders = MakeOrderTable(project, sizes);
    // The weight is in tonnes: 24 m at 1.560 kg/m is 37.44 kg, or 0.037. The bar list below weighs
    // the 17.5 m of the pieces instead, which gives 0.027.
    EXPECT_EQ(orders.rows[0].cells.join(u'|'), u"SD400|D16|8,000|3|24|0.037");
    EXPECT_EQ(orders.rows[1].cells.join(u'|'), u"Subtotal|||3|24|0.037|단중=1.560");
    EXPECT_EQ(MakeBarListTable(project, sizes, 0, true).rows[0].cells.join(u'|'),
              u"1|SD400|D16|3,500|0|5|17,500|0.027");
}

TEST(Cutting, TheTablesReadTheSameUnderALocaleOfDecimalCommas)
{
    // D13 weighs 0.995 kg/m: its unit weight shows the decimal point, its lengths the thousands' commas.
    const WovProjectData project = Cut({{3500, 5, 0, {.size = 13}}, {1250, 7, 0, {.size = 13}}}, {8000});
    CBarDB sizes;
    sizes.LoadDefaults();
    // The tables are built anew at each call, so the second call formats its numbers under the
    // other locale.
    const auto texts = [&] {
        QStringList all;
        for (const WovResultTable& table :
             {MakeLayoutTable(project), MakeOrderTable(project, sizes), MakeBarListTable(project, sizes, 0, true)})
            for (const auto& row : table.rows)
                all << row.cells.join(u'|');
        return all;
    };
    const QStringList plain = texts();
    // Without a decimal point in the texts, the comparison below could not notice a changed one.
    ASSERT_TRUE(plain.join(u'\n').contains(u"단중=0.995"_s)) << plain.join(u'\n').toStdString();
    const test::DecimalCommaLocale comma;
    EXPECT_EQ(texts(), plain);
}

TEST(Cutting, FractionsOfBarsAreRoundedToWholeOnes)
{
    // The program may use parts of bars and needs 452.25. Whole bars cannot do with fewer, so 453
    // is the least possible.
    EXPECT_NEAR(FractionalBars(10000, {{1400, 211}, {3100, 395}, {3600, 610}, {4500, 97}}), 452.25, 1e-6);
    EXPECT_THAT(StockBars(Cut({{1400, 211}, {3100, 395}, {3600, 610}, {4500, 97}}, {10000})),
                ElementsAre(std::pair(10000, 453)));
}

TEST(Cutting, PiecesOnTheHundredMillimetreGridTakeTheFewestStockBarsThatTheGridAllows)
{
    // The stirrups, cap bars and hoops of a girder chain and a column: 1800, 560 and 2320 take 1800, 600 and
    // 2400 of the grid, 276,000 in all. All three are multiples of 600, so a stock bar of 8000 holds at most
    // 7800 of them: 36 bars at least.
    EXPECT_THAT(StockBars(Cut({{1800, 102}, {560, 102}, {2320, 13}}, {8000})),
                ElementsAre(std::pair(8000, 36)));
    // The main bars of the same: a 4401 takes 4500, so no bar holds two, and a 4100 goes with nothing but a
    // 2900, which a 4401 can take as well: 12 bars for the 4401s, 3 more for the 4100s, 18 whole ones.
    EXPECT_THAT(StockBars(Cut({{8000, 18}, {4100, 3}, {2900, 3}, {4401, 12}}, {8000})),
                ElementsAre(std::pair(8000, 33)));
}

TEST(Cutting, AwkwardBarsAreOrderedOnceAndOnlyOnce)
{
    // Each case gives the lines, the order lengths on offer and the number of stock bars expected
    // by length.
    const struct {
        const char* what;
        std::vector<Line> lines;
        std::vector<int> orderLengths;
        std::map<int, int> ordered;
    } cases[] = {
        {"only the cut length fits", {{8100, 2, 7950}}, {8000}, {{8000, 2}}},
        {"only the design length fits", {{7950, 2, 8100}}, {8000}, {{8100, 2}}},
        {"longer than one of the order lengths",
         {{9000, 1}, {8000, 1}},
         {8000, 12000},
         {{8000, 1}, {9000, 1}}},
        {"a class without a fitting bar",
         {{9000, 3, 0, {40, 10}}, {4000, 2}},
         {8000},
         {{8000, 1}, {9000, 3}}},
        {"fits the stock but not its grid", {{8020, 3}, {4000, 2}}, {8050}, {{8050, 4}}},
    };
    // The cut length decides: 7950 fits into 8000, whereas 8100 is ordered at its own length
    // though the design length would fit. In the grid case 8020 takes 8100, more than 8050, so its
    // three pieces get a bar each, and the two of 4000 share a fourth.
    for (const auto& [what, lines, orderLengths, ordered] : cases) {
        SCOPED_TRACE(what);
        const WovProjectData project = Cut(lines, orderLengths);
        EXPECT_EQ(StockBars(project), ordered);
        ExpectEveryMarkCutExactly(project);
    }
}

TEST(Cutting, RandomListsLoseNoPieceAndOverfillNoBar)
{
    std::mt19937 random(7);
    const auto between = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    const std::vector<std::vector<int>> stocks{{8000}, {8050}, {8000, 10000, 12000}, {12000, 6000}};
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(round);
        std::vector<Line> lines(between(1, 25));
        // Lengths reach 8300, so some pieces exceed the shorter stock bars. Odd rounds have 1 to 4
        // pieces a mark, even rounds up to 200.
        for (Line& line : lines)
            line = {between(200, 8300), between(1, round % 2 ? 4 : 200)};
        // The stock list changes after every two rounds, so that each list meets both small and
        // large quantities: rounds 0 and 1 use the first, rounds 2 and 3 the second, and round 8
        // starts over.
        ExpectEveryMarkCutExactly(Cut(lines, stocks[round / 2 % stocks.size()]));
    }
}

/// The design bars of each grid length, allotted to stock bars one bar at a time in their order of arrival.
class BarByBarAllotment {
public:
    void Add(const WovDbBar* bar, int length, int count)
    {
        // Lengths are rounded up to the grid: on a grid of 100, 560 goes to 600 and 600 stays. The
        // lower bound of 1 puts a length of zero into the first grid step. The real length is kept
        // in the entry.
        open_[std::max(1, (length + kCuttingGrid - 1) / kCuttingGrid) * kCuttingGrid].push_back(
            {bar, length, count});
    }

    // Each call takes its pieces out of the queues, so patterns have to be expanded once and in
    // the optimizer's order. With marks A of 3 and B of 5 on one grid length and four bars of two
    // pieces, the bars hold A2, A1 B1, B2 and B2, which gives three lines, the last with a count
    // of 2.
    std::vector<WovCutLine> Expand(const WovCutPattern& pattern)
    {
        std::vector<WovCutLine> lines;
        // The partly used last bar comes after the full ones and takes its counts from lastCounts.
        const std::int64_t bars = pattern.count + (pattern.HasLastBar() ? 1 : 0);
        for (std::int64_t bar = 0; bar < bars; ++bar) {
            std::vector<WovCutLineItem> items;
            for (std::size_t i = 0; i < pattern.pieces.size(); ++i)
                Allot(pattern.pieces[i].length,
                      bar < pattern.count ? pattern.pieces[i].count : pattern.lastCounts[i], items);
            // A bar that gets nothing means that the demand is met; the pattern may provide for
            // more pieces than there are.
            if (items.empty())
                break;
            // Just neighbouring bars are merged, so the lines keep the order in which the bars are
            // cut.
            if (!lines.empty() && lines.back().items == items)
                ++lines.back().count;
            else
                lines.push_back({items});
        }
        return lines;
    }

private:
    void Allot(int gridLength, std::int64_t wanted, std::vector<WovCutLineItem>& items)
    {
        std::deque<WovCutLineItem>& open = open_[gridLength];
        // The oldest mark is used up before the next is touched, which is how one stock bar comes
        // to hold pieces of two marks. If the queue runs dry, the bar gets fewer pieces than
        // wanted.
        while (wanted > 0 && !open.empty()) {
            WovCutLineItem& next = open.front();
            const int taken = static_cast<int>(std::min<std::int64_t>(wanted, next.total));
            items.push_back({next.bar, next.length, taken});
            wanted -= taken;
            // The entry is removed once its last piece is taken. The reference to it ends there,
            // so it is not used afterwards.
            if ((next.total -= taken) == 0)
                open.pop_front();
        }
    }

    std::map<int, std::deque<WovCutLineItem>> open_;
};

TEST(Cutting, PatternsExpandIntoTheLinesThatCuttingBarByBarGives)
{
    // Marks of a few bars and of thousands, so that runs of stock bars alike alternate with bars that take
    // a length from two marks, and with partly used last bars.
    std::mt19937 random(5);
    const auto between = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        // The optimizer and the allotment are given addresses of these bars. A deque leaves its
        // elements in place when it grows at the end, which a vector would not.
        std::deque<WovDbBar> bars;
        WovCutOptimizer optimizer;
        BarByBarAllotment allotment;
        optimizer.AddOrderLength(round % 3 ? 8000 : 12000);
        for (int mark = between(1, 40); mark > 0; --mark) {
            // Odd rounds add up to 99, so lengths fall between grid steps. The longest, 7999,
            // takes 8000 and still fits the shorter stock bar.
            const int length = between(3, 79) * 100 + (round % 2 ? between(0, 99) : 0);
            // About three marks in four are small, with 1 to 9 bars; the others have 100 to 5000.
            const int quantity = between(0, 3) ? between(1, 9) : between(100, 5000);
            bars.push_back({.quantity = quantity});
            optimizer.AddPiece(length, quantity, &bars.back());
            // Both sides receive the marks in the same order, since the order of arrival decides
            // which mark a piece is taken from.
            allotment.Add(&bars.back(), length, quantity);
        }
        ASSERT_TRUE(optimizer.Optimize());
        for (const WovCutPattern& pattern : optimizer.GetPatterns()) {
            const std::vector<WovCutLine> expected = allotment.Expand(pattern);
            const std::vector<WovCutLine> lines = optimizer.ExpandPattern(pattern);
            // Stopping at unequal sizes keeps the index below within both lists.
            ASSERT_EQ(lines.size(), expected.size());
            for (std::size_t i = 0; i < lines.size(); ++i) {
                EXPECT_EQ(lines[i].items, expected[i].items) << "line " << i;
                EXPECT_EQ(lines[i].count, expected[i].count) << "line " << i;
            }
        }
    }
}

TEST(Cutting, TheLinearProgramAgreesWithAnIndependentSolver)
{
    std::mt19937 random(11);
    for (int round = 0; round < 6; ++round) {
        std::vector<PieceDemand> demands;
        QStringList arguments{test::SourcePath(u"tools/arc_flow.py"_s), u"lp"_s, u"15000"_s};
        // Round 0 takes every length from 2000 to 10000 in steps of 100. Later rounds skip at
        // random, with steps of up to 600 in round 5.
        for (int length = 2000; length <= 10000;
             length += 100 * static_cast<int>(1 + random() % (round + 1))) {
            demands.push_back({length, static_cast<int>(1 + random() % 7)});
            // The solver gets the same demands as text, for example 2000:4 for four pieces of
            // 2000.
            arguments.append(u"%1:%2"_s.arg(length).arg(demands.back().count));
        }
        QProcess solver;
        solver.start(test::PythonPath(), arguments);
        // The wait has no time limit; it fails if the solver could not be started.
        ASSERT_TRUE(solver.waitForFinished(-1));
        EXPECT_NEAR(FractionalBars(15000, demands), solver.readAll().trimmed().toDouble(), 0.01) << round;
    }
}

TEST(Cutting, TheLinearProgramDoesNotPivotOnRoundingNoise)
{
    // A list of 250 marks, 71 lengths, whose program goes wrong when tiny ratios are taken for real ones.
    const QString list =
        u"2000:4 2200:3 2300:5 2400:3 2500:3 2600:1 2700:5 2800:1 2900:3 3000:5 3200:4 3300:4 3500:2 3600:6 "
        u"3700:2 3800:6 3900:5 4100:4 4200:6 4300:7 4400:3 4500:5 4600:4 4700:4 4800:2 4900:5 5000:2 5200:2 "
        u"5300:6 5500:5 5700:7 5800:4 5900:2 6000:6 6100:2 6200:3 6400:2 6500:2 6600:3 6700:5 6800:1 6900:4 "
        u"7000:6 7100:2 7200:3 7300:4 7400:3 7500:2 7600:2 7800:6 7900:4 8000:6 8100:4 8200:3 8300:2 8400:5 "
        u"8500:3 8600:1 8700:1 8800:2 9000:3 9100:2 9200:3 9300:2 9400:2 9500:3 9600:2 9700:3 9800:8 9900:2 "
        u"10000:3"_s;
    std::vector<PieceDemand> demands;
    for (const QString& word : list.split(u' ')) {
        const QStringList parts = word.split(u':');
        demands.push_back({parts[0].toInt(), parts[1].toInt()});
    }
    // What CBC gives for the same program.
    EXPECT_NEAR(FractionalBars(15000, demands), 98.5533, 0.001);
}

TEST(Cutting, AClassTakesTheSetForItsSizeAndGrade)
{
    const WovLengthSets sets{.lengthSets = {{.keys = {{500, 16}}, .lengths = {9000}},
                                            {.keys = {{0, 13}, {0, 16}}, .lengths = {10000}}}};
    EXPECT_THAT(sets.FindLengthSet({50, 16}).lengths, ElementsAre(9000));
    // No key names grade 40, so the key with grade 0 and size 16 applies. Size 19 is in no set and
    // falls back to the default of 8000.
    EXPECT_THAT(sets.FindLengthSet({40, 16}).lengths, ElementsAre(10000));
    EXPECT_THAT(sets.FindLengthSet({50, 19}).lengths, ElementsAre(8000));

    // Lengths are read in metres and returned in millimetres, and a unit M may follow. This is why
    // 8000 is refused below, and a blank alone does not separate two lengths.
    EXPECT_THAT(ParseLengthList(u"8.1, 10.5M"_s).value(), ElementsAre(8100, 10500));
    for (const QString& unreadable : {u""_s, u"8,x"_s, u"0"_s, u"-8"_s, u"8000"_s, u"8 10"_s, u"nan"_s})
        EXPECT_FALSE(ParseLengthList(unreadable)) << unreadable.toStdString();
}

} // namespace
} // namespace kestrane

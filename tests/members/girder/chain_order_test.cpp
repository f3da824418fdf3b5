/*
 * Checks three ordered structures against plain scans that give the same answers in a slower,
 * simpler way. ChainOrder places a girder within its chain, ParallelChains places a chain among
 * others of about one direction, and OrderedKeys finds the first key from a position on that
 * reaches a value. Each test feeds the same items in the same order to both sides, since every
 * place depends on what was inserted before. The random tests use a fixed seed, so a failing group
 * or run can be repeated.
 */
#include "geometry/plane.h"
#include "geometry/segments.h"
#include "members/girder/chain_order.h"
#include "members/girder/ordered_keys.h"
#include "members/girder/parallel_chains.h"
#include "support/girder/test_girders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace kestrane;

namespace {

constexpr double kDeg = 3.14159265358979323846 / 180;

/// The chain order as a scan of every pair, each girder's middle read where it is needed.
void ScanIntoChain(QoGirderPtrArray& chain, QoGirder* girder)
{
    const auto middle = [](const QoGirder* g) { return g->faces.GetMidPoint(); };
    // Looks for the same pointer and not the same geometry: another girder with equal ends is
    // still inserted.
    if (std::ranges::find(chain, girder) != chain.end())
        return;
    // With fewer than two girders there is no pair to compare with, so the second one goes to the
    // back. These two set the direction of the chain: with middles 15000 and then 9000 it runs
    // from right to left.
    if (chain.size() < 2) {
        chain.push_back(girder);
        return;
    }
    const UcPoint m = middle(girder);
    // The first pair that fits wins. In a bent row a middle may project onto more than one pair,
    // so the direction of this loop is part of the expected result.
    for (std::size_t i = 1; i < chain.size(); ++i) {
        if (IsProjectionOnSegment(m, middle(chain[i - 1]), middle(chain[i]), 0.1)) {
            chain.InsertAt(static_cast<int>(i), girder);
            return;
        }
    }
    // The girder goes in front when the present first one lies between it and the second. With
    // middles 15000 and 9000 in the chain, 21000 goes to the front and 3000 to the back, where
    // whatever fits nowhere else goes too.
    if (IsProjectionOnSegment(middle(chain[0]), m, middle(chain[1]), 0.1))
        chain.InsertAt(0, girder);
    else
        chain.push_back(girder);
}

/// Girders put into a chain one by one, in the order given, by the chain and by the scan.
void ExpectScanOrder(const std::vector<QoGirder*>& girders, const std::string& what)
{
    QoGirderPtrArray chain{girders[0]};
    QoGirderPtrArray scanned{girders[0]};
    // Insert changes `chain` through this object, so `chain` has to outlive it and is compared
    // directly below.
    ChainOrder order(chain);
    for (std::size_t i = 1; i < girders.size(); ++i) {
        order.Insert(girders[i]);
        ScanIntoChain(scanned, girders[i]);
    }
    // The sizes must agree before the loop, which reads both arrays by one index.
    ASSERT_EQ(chain.size(), scanned.size()) << what;
    for (std::size_t i = 0; i < chain.size(); ++i)
        ASSERT_EQ(chain[i], scanned[i]) << what << ", girder " << i;
}

struct Piece {
    double x1, y1, x2, y2;
};

struct ChainFixture {
    const char* what;
    std::vector<Piece> pieces;
};

/// A run of girders from the origin, each turned from the one before by the angle, in the order it grows
/// from the middle outwards as a chain is extended: towards the start first, then the end.
std::vector<Piece> BentRun(int count, double length, double gap, double turn)
{
    std::vector<Piece> run;
    UcPoint at{};
    double angle = 0;
    for (int i = 0; i < count; ++i) {
        const UcPoint end{at.x + length * std::cos(angle), at.y + length * std::sin(angle), 0};
        run.push_back({at.x, at.y, end.x, end.y});
        // The gap runs on in the direction of the girder just placed; the turn takes effect from
        // the next one.
        at = {end.x + gap * std::cos(angle), end.y + gap * std::sin(angle), 0};
        angle += turn;
    }
    std::vector<Piece> grown;
    // For 5 girders the order is 2, 1, 0, 3, 4. The index is signed because the loop ends when it
    // drops below 0.
    for (int i = count / 2; i >= 0; --i)
        grown.push_back(run[static_cast<std::size_t>(i)]);
    for (int i = count / 2 + 1; i < count; ++i)
        grown.push_back(run[static_cast<std::size_t>(i)]);
    return grown;
}

} // namespace

TEST(ChainOrder, PlacesEveryGirderWhereTheScanOfEveryPairDoes)
{
    // The first rows grow as a real chain does: 40 girders at 5 degrees turn 195 degrees in all,
    // so early and late pairs face opposite ways. The others aim at ties and odd input, such as
    // equal middles, a middle that projects exactly onto the end of a pair, and pieces without
    // length.
    const std::vector<ChainFixture> fixtures{
        {"a row grown both ways", BentRun(19, 6000, 600, 0)},
        {"a row without gaps", BentRun(9, 6000, 0, 0)},
        {"a row bending 5 degrees a girder, round past a half turn", BentRun(40, 3000, 300, 5 * kDeg)},
        {"a row bending the other way", BentRun(30, 6000, 0, -4 * kDeg)},
        {"a row growing from its far end", {{12000, 0, 18000, 0}, {6000, 0, 12000, 0}, {0, 0, 6000, 0},
                                            {18000, 0, 24000, 0}, {-6000, 0, 0, 0}}},
        {"a girder on the middle of another", {{0, 0, 6000, 0}, {6000, 0, 12000, 0}, {0, 0, 6000, 0},
                                                {12000, 0, 18000, 0}, {6000, 0, 12000, 0}}},
        {"a middle on a pair's end", {{0, 0, 6000, 0}, {6000, 0, 12000, 0}, {3000, 5000, 3000, 5001},
                                      {12000, 0, 18000, 0}, {9000, -700, 9000, -701}}},
        {"a girder between two of the chain", {{0, 0, 6000, 0}, {12000, 0, 18000, 0}, {6000, 0, 12000, 0},
                                               {18000, 0, 24000, 0}, {3000, 0, 9000, 0}}},
        {"a girder drawn back over the chain", {{0, 0, 6000, 0}, {6000, 0, 12000, 0}, {12000, 0, 18000, 0},
                                                {15000, 0, -3000, 0}, {18000, 0, 24000, 0}}},
        {"pieces of one point", {{0, 0, 0, 0}, {6000, 0, 6000, 0}, {12000, 0, 12000, 0}, {-6000, 0, -6000, 0}}},
        {"a vertical row far from the origin", {{500000, 400000, 500000, 406000},
                                                {500000, 406000, 500000, 412000},
                                                {500000, 394000, 500000, 400000},
                                                {500000, 412000, 500000, 418000}}},
    };
    for (const ChainFixture& fixture : fixtures) {
        // A new site for each fixture keeps the girders of one row away from the next.
        TestGirders site;
        std::vector<QoGirder*> girders;
        for (const Piece& p : fixture.pieces)
            girders.push_back(site.AddMember(UcCurve({p.x1, p.y1, 0}, {p.x2, p.y2, 0})));
        ExpectScanOrder(girders, fixture.what);
    }
}

TEST(ChainOrder, PlacesRandomRunsWhereTheScanOfEveryPairDoes)
{
    std::mt19937 random(51);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int run = 0; run < 200; ++run) {
        const double length = 500 + 8000 * unit(random);
        const double gap = unit(random) < 0.3 ? 0 : 1000 * unit(random);
        // Straight rows, rows bending a little, and rows bending by more than a chain would.
        const double turn = run % 3 == 0 ? 0 : (unit(random) - 0.5) * (run % 3 == 1 ? 2 : 30) * kDeg;
        // Runs hold 2 to 26 girders. The turn is 0, at most 1 degree or at most 15 degrees either
        // way, by the remainder of the run number by 3.
        std::vector<Piece> pieces = BentRun(2 + run % 25, length, gap, turn);
        const double angle = unit(random) * 360 * kDeg;
        const UcPoint offset{1e6 * (unit(random) - 0.5), 1e6 * (unit(random) - 0.5), 0};
        // Every fourth run arrives in random order, so its first two girders need not be
        // neighbours and later ones have to go in between.
        if (run % 4 == 3)
            std::shuffle(pieces.begin(), pieces.end(), random);
        TestGirders site;
        std::vector<QoGirder*> girders;
        for (const Piece& p : pieces) {
            const auto place = [&](double x, double y) {
                return UcPoint{x * std::cos(angle) - y * std::sin(angle) + offset.x,
                               x * std::sin(angle) + y * std::cos(angle) + offset.y, 0};
            };
            girders.push_back(site.AddMember(UcCurve(place(p.x1, p.y1), place(p.x2, p.y2))));
        }
        ExpectScanOrder(girders, "run " + std::to_string(run));
    }
}

namespace {

/// Before the first line that has the start more than 0.1 to its right, as a scan of every line.
std::size_t ScanForPlace(const std::vector<LineSegment>& readings, const UcPoint& start)
{
    // Measures to the endless line through each reading, so a start far beyond its ends still
    // counts. A start within 0.1 is taken as lying on the line and the scan goes on; when no line
    // matches, the place is the end of the list.
    const auto right = std::ranges::find_if(readings, [&](const LineSegment& line) {
        return GetPointSide(line.start, line.end, start) == LineSide::Right &&
               GetDistanceToLine(start, line.start, line.end) > 0.1;
    });
    return static_cast<std::size_t>(right - readings.begin());
}

} // namespace

TEST(ParallelChains, PlacesEveryChainWhereTheScanOfEveryLineDoes)
{
    std::mt19937 random(51);
    std::uniform_real_distribution<double> unit(0, 1);
    // Lines on a grid, some on one line, some 0.05 to 0.15 apart across it; turned up to the limits a
    // direction group allows, some read the other way, some of no length, far from the origin or near it.
    for (int group = 0; group < 120; ++group) {
        const double angle = unit(random) * 180 * kDeg;
        // The spread is 0, a tiny 1e-7 radians, 0.5 degrees or 5 degrees, by group. A line is
        // turned by at most half of it either way, so the widest groups stay within 2.5 degrees of
        // their direction.
        const double spread = group % 4 == 0 ? 0 : group % 4 == 1 ? 1e-7 : (group % 4 == 2 ? 0.5 : 5) * kDeg;
        const UcPoint base{group % 2 ? 1e6 : 0, group % 2 ? -2e6 : 0, 0};
        std::vector<LineSegment> scanned;
        ParallelChains chains;
        for (int i = 0; i < 150; ++i) {
            // Twelve rows stand 8000 apart. About one line in five is shifted by 0, 0.05, 0.1 or
            // 0.15, which lies on both sides of the 0.1 that the scan allows.
            const double across = (unit(random) < 0.2 ? 0.05 * std::floor(unit(random) * 4) : 0) +
                                  8000 * std::floor(unit(random) * 12);
            const double along = 200000 * unit(random);
            // About one line in twenty is read backwards, which swaps its left and right.
            const double a = angle + (unit(random) - 0.5) * spread + (unit(random) < 0.05 ? 180 * kDeg : 0);
            const double length = unit(random) < 0.03 ? 0 : 300 + 9000 * unit(random);
            const UcPoint start{base.x + along * std::cos(angle) - across * std::sin(angle),
                                base.y + along * std::sin(angle) + across * std::cos(angle), 0};
            const LineSegment line{start, {start.x + length * std::cos(a), start.y + length * std::sin(a), 0}};
            // The place is looked up in both before either gets the new line, which is then put at
            // the same index in each, so the two stay in step.
            const std::size_t expected = ScanForPlace(scanned, line.start);
            ASSERT_EQ(chains.FindPlace(line.start), expected) << "group " << group << ", chain " << i;
            chains.Insert(expected, line);
            scanned.insert(scanned.begin() + static_cast<std::ptrdiff_t>(expected), line);
        }
    }
}

TEST(OrderedKeys, FindsTheFirstKeyReachingAValueAsAScanDoes)
{
    std::mt19937 random(51);
    // With 41 possible values for 600 keys many are equal, so the search must return the first of
    // them.
    std::uniform_int_distribution<int> key(0, 40);
    OrderedKeys keys;
    std::vector<double> scanned;
    // Of every key in `scanned`, how many were put in before it.
    std::vector<std::size_t> numbers;
    for (std::size_t i = 0; i < 600; ++i) {
        // The position may equal the size, which appends. Keys are not sorted by value: their
        // order is that of the positions they were put at.
        const auto position = static_cast<std::size_t>(random() % (scanned.size() + 1));
        const double k = key(random);
        keys.Insert(position, k);
        scanned.insert(scanned.begin() + static_cast<std::ptrdiff_t>(position), k);
        // Inserting at 0, 0 and 1 gives the numbers 1, 2, 0: later keys push earlier ones back,
        // but each keeps its own number.
        numbers.insert(numbers.begin() + static_cast<std::ptrdiff_t>(position), i);
        ASSERT_EQ(keys.size(), scanned.size());
        // The search may start at the very end. There, or when no key reaches `least`, the answer
        // is the size.
        const auto from = static_cast<std::size_t>(random() % (scanned.size() + 1));
        const double least = key(random);
        const auto found = std::find_if(scanned.begin() + static_cast<std::ptrdiff_t>(from), scanned.end(),
                                        [&](double k) { return k >= least; });
        ASSERT_EQ(keys.FindFirstAtLeast(from, least), static_cast<std::size_t>(found - scanned.begin())) << i;
        ASSERT_EQ(keys.InsertedAt(position), i);
    }
    // Reads every position again after the last insertion, as the check inside the loop sees only
    // the newest key.
    for (std::size_t i = 0; i < scanned.size(); ++i) {
        ASSERT_EQ(keys.KeyAt(i), scanned[i]);
        ASSERT_EQ(keys.InsertedAt(i), numbers[i]);
    }
    EXPECT_EQ(keys.InsertionOrder(), numbers);
    EXPECT_TRUE(OrderedKeys().InsertionOrder().empty());
}

// Merging a list of bars must count each bar into the first equal bar before it, in the list's order,
// whatever index the merge keeps. A plain search from the front is the reference.
#include "rebar/rebar_array.h"
#include "sample_bars.h"

#include <random>

namespace kestrane::test {
namespace {

using Same = bool (*)(const UcRebar& kept, const UcRebar& bar);
using Absorb = void (*)(UcRebar& kept, const UcRebar& bar);

UcRebarArray MergeByScan(const UcRebarArray& bars, Same same, Absorb absorb)
{
    UcRebarArray kept;
    for (const UcRebar& bar : bars) {
        const auto first = std::ranges::find_if(kept, [&](const UcRebar& earlier) {
            return earlier.GetMultiplier() == bar.GetMultiplier() && same(earlier, bar);
        });
        if (first == kept.end())
            kept.Add(bar);
        else
            absorb(*first, bar);
    }
    return kept;
}

/// Few enough values that most bars repeat, some turned end for end, some differing only in what
/// the merge must also compare: grade, U-bar, multiplier or coupler type.
UcRebarArray MakeRandomBars(int count, unsigned seed)
{
    constexpr int kShapes[] = {kShapeStraight, kShapeL, kShapeTwoLegs, kShapeHoop135, u"C0002"_shape, -1};
    std::mt19937 random(seed);
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    UcRebarArray bars;
    for (int i = 0; i < count; ++i) {
        const int shape = kShapes[pick(std::ssize(kShapes))];
        UcRebar bar({}, {pick(2) == 0 ? kGradeSD400 : kGradeSD500, pick(2) == 0 ? 10 : 13}, shape,
                    pick(8) - 2);
        if (shape < 0) {
            bar.points = {{0, 0}, {100.0 * (1 + pick(3)), 0}, {100, 100}};
        } else {
            bar.segments = {100 * (1 + pick(2)), 200, 100 * (1 + pick(2))};
            GetShapeCatalogue().FitShapeToBar(bar);
        }
        bar.SetMultiplier(1 + pick(2));
        if (pick(5) == 0)
            bar.head.SetUBarState(UBarState::Shown);
        if (IsShapeFamilyC(bar.shapeCode))
            bar.head.SetCouplerType(pick(2) == 0 ? CouplerType::Plain : CouplerType::Welded);
        bars.Add(std::move(bar));
    }
    return bars;
}

struct MergedRow {
    int shapeCode;
    int grade;
    int diameter;
    std::vector<int> segments;
    int multiplier;
    bool uBar;
    int count;
    double weight;
    bool operator==(const MergedRow&) const = default;
};

std::vector<MergedRow> Rows(const UcRebarArray& bars)
{
    std::vector<MergedRow> rows;
    for (const UcRebar& bar : bars) {
        rows.push_back({bar.shapeCode, bar.barSize.grade, bar.barSize.diameter,
                        std::vector<int>(bar.segments.begin(), bar.segments.end()), bar.GetMultiplier(),
                        bar.head.IsUBar(), bar.count, bar.GetTotalWeight()});
    }
    return rows;
}

TEST(RebarArrayMerge, CountsIntoTheFirstEqualBarAsAPlainSearchDoes)
{
    const Same duplicate = [](const UcRebar& kept, const UcRebar& bar) {
        return kept.head.IsUBar() == bar.head.IsUBar() && kept.IsSameBar(bar, SameBarMode::GradeAndDiameter);
    };
    const Same sameBar = [](const UcRebar& kept, const UcRebar& bar) {
        return kept.IsSameBar(bar, SameBarMode::DiameterAndCoupler);
    };
    for (const unsigned seed : {1U, 2U, 3U}) {
        SCOPED_TRACE(seed);
        const UcRebarArray bars = MakeRandomBars(3000, seed);

        UcRebarArray duplicates = bars;
        const int left = duplicates.MergeDuplicates();
        EXPECT_EQ(left, duplicates.GetCount());
        const UcRebarArray expectedDuplicates =
            MergeByScan(bars, duplicate, [](UcRebar& kept, const UcRebar& bar) {
                kept.count = std::max(kept.count + bar.count, 0);
            });
        EXPECT_EQ(Rows(duplicates), Rows(expectedDuplicates));

        UcRebarArray same = bars;
        same.MergeSameBars();
        const UcRebarArray expectedSame =
            MergeByScan(bars, sameBar, [](UcRebar& kept, const UcRebar& bar) { kept.count += bar.count; });
        EXPECT_EQ(Rows(same), Rows(expectedSame));

        // The list must really repeat, and not only in a few bars, for the comparison to tell.
        EXPECT_LT(expectedDuplicates.GetCount(), bars.GetCount() / 4);
        EXPECT_LT(expectedSame.GetCount(), bars.GetCount() / 4);
    }
}

} // namespace
} // namespace kestrane::test

// Drawing the transverse bars of four times the strip footings, each running through an isolated footing,
// should cost about four times as much: the footings that a piece crosses are found by their boxes.
#include "cadlink/ent_make.h"
#include "members/footing/footing_fixture.h"
#include "members/footing/footing_sheet_bars.h"
#include "members/footing/qo_iso.h"
#include "members/footing/qo_lnf.h"
#include "members/footing/rb_iso.h"
#include "members/footing/rb_lnf.h"
#include "shop/member/fslab_shop_options.h"
#include "shop/member/rb_shop_info.h"
#include "support/bench/statistics.h"
#include "support/members/test_member.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace kestrane {
namespace {

// Lays out strip footings on a grid outside the timed loop, each running through one isolated
// footing, then draws the bars of every strip against the list of all the footings. If each strip
// looked at each footing, 100 strips would take 10,000 looks and 400 would take 160,000: sixteen
// times as many, not four.
constexpr int kStripsInARow = 50;
constexpr double kGrid = 8000;
constexpr double kStripLength = 6000;
constexpr double kHalfWidth = 300;
constexpr int kXPage = 3;

// Owns what the drawing works on. Members are destroyed in reverse order, so the rebars go before
// the strips they were given, and the fixture, made first, goes last.
struct StripSheet {
    FootingSite fixture;
    std::vector<std::unique_ptr<QoISO>> footings;
    std::vector<const QoISO*> footingList;
    std::vector<std::unique_ptr<QoLNF>> strips;
    std::vector<std::unique_ptr<RbLNF>> rebars;

    explicit StripSheet(int count)
    {
        for (int i = 0; i < count; ++i) {
            // Strip 51 lies at x = 8000, y = 8000; 2000 stays free between neighbours in a row.
            const double x = kGrid * (i % kStripsInARow);
            const double y = kGrid * (i / kStripsInARow);
            auto footing = std::make_unique<QoISO>();
            footing->SetName(QStringLiteral("F1"));
            // The footing takes the middle third of the strip's length and reaches 700 beyond both
            // of its faces.
            footing->SetFromPolygon(FootingSite::Box(x + 2000, y - 1000, x + 4000, y + 1000));
            // The pointer stays good after the move below, which hands over ownership but leaves
            // the footing where it is.
            footingList.push_back(footing.get());
            footings.push_back(std::move(footing));
            auto strip = std::make_unique<QoLNF>();
            strip->SetName(QStringLiteral("W1"));
            strip->SetTopLevel(0);
            strip->SetHeight(800);
            strip->faces.SetFaces(UcCurve({x, y - kHalfWidth}, {x + kStripLength, y - kHalfWidth}),
                                  UcCurve({x, y + kHalfWidth}, {x + kStripLength, y + kHalfWidth}));
            auto rebar = std::make_unique<RbLNF>();
            rebar->AddMember(strip.get());
            strips.push_back(std::move(strip));
            rebars.push_back(std::move(rebar));
        }
    }
};

void DrawStripTransverseBarsOverFootings(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    StripSheet sheet(count);
    RbTestObject matRebar;
    matRebar.SetKind(MemberKind::Mat);
    FSlabShopOptions options;
    for (auto _ : state) {
        // A new maker for each pass, so that entities don't pile up from one pass to the next.
        QoEntMake maker;
        const MemberSheetContext context{{matRebar, options, maker, false}, nullptr, {}, sheet.footingList, {}, {}, {}};
        for (int i = 0; i < count; ++i) {
            RbShopInfo record;
            record.drawKind = kXPage;
            record.face = static_cast<int>(ShopFace::Bottom);
            DrawStripFootingBars(context, *sheet.strips[static_cast<std::size_t>(i)],
                                 sheet.rebars[static_cast<std::size_t>(i)].get(), record);
        }
        benchmark::DoNotOptimize(maker.GetCount());
    }
}
// Statistics are taken over repetitions, so the minimum needs a run with more than one.
BENCHMARK(DrawStripTransverseBarsOverFootings)->Arg(100)->Arg(400)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", test::MinOfRepetitions);

} // namespace
} // namespace kestrane

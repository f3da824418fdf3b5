// The totals of four times the drawings in four times the classification groups should cost about four
// times as much: groups are found by key, a drawing under the few keys that its open levels allow, and a
// floor's drawings are sorted once.
#include "barlist/quantity_summation.h"

#include <benchmark/benchmark.h>

#include <random>

namespace kestrane {
namespace {

constexpr int kDrawingsPerGroup = 50;
constexpr int kFloors = 12;

using namespace Qt::StringLiterals;

SumInput MakeInput(int drawings)
{
    constexpr int kDiameters[] = {10, 13, 16, 19, 22, 25};
    std::mt19937 random(7);
    const int groups = drawings / kDrawingsPerGroup;
    SumInput input;
    input.siteId = 1;
    for (int i = 0; i < drawings; ++i) {
        DwgItem item;
        item.id = i + 1;
        item.siteId = 1;
        const int group = i % groups;
        // Every tenth building leaves its last level open, so that its group takes its siblings too.
        // Level positions are characters from '1' on; '0' is none.
        const auto position = [](int n) { return QString(QChar(u'1' + n)); };
        item.classes = {u"1"_s + position(group / 100), position(group / 10 % 10), position(group % 10),
                        group % 10 == 0 && i < groups ? u"0"_s : u"1"_s,
                        QString(QChar(u'0' + 1 + static_cast<int>(random() % kFloors)))};
        item.structId = QString::number(1 + random() % 9);
        item.fileName = u"D%1"_s.arg(i);
        item.state = 7;
        item.orderTime = 1'386'000'000 + static_cast<int>(random() % 3'000'000);
        for (int size = 0; size < 3; ++size)
            item.rebar.sizeTotals.Add({kGradeSD400, kDiameters[random() % std::size(kDiameters)]},
                                      static_cast<int>(100 + random() % 2000));
        input.drawings.push_back(std::move(item));
    }
    input.pathText = [](const DwgItem& item) {
        return item.classes[0] + u'\\' + item.classes[1] + u'\\' + item.classes[2] + u'\\' + item.classes[3];
    };
    input.floorName = [](int floor) { return QString::number(floor) + u'F'; };
    return input;
}

void Summation(benchmark::State& state, SumViewKind kind)
{
    const SumInput input = MakeInput(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        SumInput copy = input;
        state.ResumeTiming();
        QuantitySummation summation(kind, {});
        benchmark::DoNotOptimize(summation.Build(copy));
    }
}

void SummationByDate(benchmark::State& state)
{
    Summation(state, SumViewKind::ByDate);
}
void SummationByMember(benchmark::State& state)
{
    Summation(state, SumViewKind::ByMember);
}
BENCHMARK(SummationByDate)->Arg(2'000)->Arg(8'000)->Unit(benchmark::kMillisecond);
BENCHMARK(SummationByMember)->Arg(2'000)->Arg(8'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrane

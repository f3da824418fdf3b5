#include "cadlink/cad_peer_process.h"
#include "cadlink/draw_requests.h"
#include "cadlink/pick_requests.h"
#include "platform/strings.h"
#include "records/ent_list.h"
#include "records/link_request.h"
#include "records/typed_buffer.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <thread>

#include <sys/socket.h>
#include <unistd.h>

namespace kestrane {
namespace {

const QString kApplication = QStringLiteral("Kestrane");

/// The floor under a request: one byte there and back over a local socket. A small request should cost
/// at most five of these.
void BareSocketRoundTrip(benchmark::State& state)
{
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) {
        state.SkipWithError("No socket pair.");
        return;
    }
    std::thread echo([end = ends[1]] {
        for (char byte = 0; read(end, &byte, 1) == 1 && write(end, &byte, 1) == 1;) {
        }
    });
    char byte = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(write(ends[0], &byte, 1) == 1 && read(ends[0], &byte, 1) == 1);
    close(ends[0]);
    echo.join();
    close(ends[1]);
}
BENCHMARK(BareSocketRoundTrip)->UseRealTime();

/// The last entity of the drawing, asked of the host in another process.
void SmallRequestToTheHost(benchmark::State& state)
{
    test::CadPeer cad("");
    for (auto _ : state) {
        UcTypedBuffer items;
        benchmark::DoNotOptimize(cad.link.SendRequest(LinkRequest::GetLastEntity, items));
    }
}
BENCHMARK(SmallRequestToTheHost)->UseRealTime();

/// Draws tagged bars in groups of two and reads them back by their data. Four times the bars should cost
/// at most six times as much.
void DrawAndReadTaggedBars(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    UcEntList list;
    for (int i = 0; i < count; ++i) {
        UcEnt* bar = list.AddLine({0, 200.0 * i}, {8000, 200.0 * i}, 1);
        bar->SetXDataInt(kApplication, u"#TAG"_s, i);
        if (i % 2 == 1)
            list.AddGroup(i - 1);
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto cad = std::make_unique<test::CadPeer>("");
        state.ResumeTiming();
        bool drawn = false;
        if (!cad->InCommand([&] { drawn = DrawEntList(cad->link, list).has_value(); }) || !drawn) {
            state.SkipWithError("The bars were not drawn.");
            return;
        }
        const std::optional<UcEntList> read = GetEntDataOfKinds(
            cad->link, {EntKind::Line}, {.application = kApplication, .onlyWithXData = true});
        if (!read || read->GetCount() != count)
            state.SkipWithError("The bars did not come back.");
        // Ending the host is no part of the work.
        state.PauseTiming();
        cad.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(DrawAndReadTaggedBars)->Arg(25'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace kestrane

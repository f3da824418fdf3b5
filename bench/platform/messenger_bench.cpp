#include "platform/peer_process.h"

#include <benchmark/benchmark.h>

#include <thread>

#include <sys/socket.h>
#include <unistd.h>

namespace kestrane {
namespace {

/// The floor under a send: one byte there and back over a local socket.
void BareSocketRoundTrip(benchmark::State& state)
{
    int ends[2];
    socketpair(AF_UNIX, SOCK_STREAM, 0, ends);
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

void SendToAnotherProcess(benchmark::State& state)
{
    const PeerProcess partner;
    for (auto _ : state)
        benchmark::DoNotOptimize(Send(partner.token, {peer::kEcho}));
}
BENCHMARK(SendToAnotherProcess)->UseRealTime();

} // namespace
} // namespace kestrane

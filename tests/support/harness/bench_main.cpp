/*
 * Takes the benchmark library's own flags first, then runs everything inside the sandbox.
 */
#include "sandbox.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const kestrane::test::Sandbox sandbox(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

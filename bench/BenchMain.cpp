#include <benchmark/benchmark.h>

#include "engine/app/LargeHeapPages.h"

// The benchmarks run on the heap the game runs on.
int main(int argc, char** argv)
{
    Engine::RunWithLargeHeapPages(argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

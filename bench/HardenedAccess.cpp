// Access under NDEBUG with the hardened checks, which stay: HeapPtr's `->` and
// `*` beside the same reads written by hand, each behind the same test and
// trap. Built apart from the benchmark program, with NDEBUG and
// HEAPPTR_HARDENED=1 (bench/CMakeLists.txt).
#include "HeapPtr.h"

#include <benchmark/benchmark.h>

#if !defined(NDEBUG) || !HEAPPTR_HARDENED
#error "This kernel measures the hardened checks: compile it with NDEBUG and HEAPPTR_HARDENED=1."
#endif

namespace hardened
{

namespace
{

struct Payload
{
    int value[4];
};

} // namespace

void heapPtrAccess(benchmark::State& state)
{
    HeapPtr<Payload> p(new Payload{{1, 2, 3, 4}});
    benchmark::DoNotOptimize(&p); // keeps p in memory, reloaded every iteration
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(p->value[1]);
        benchmark::DoNotOptimize((*p).value[2]);
        benchmark::ClobberMemory();
    }
}

void rawAccess(benchmark::State& state)
{
    Payload* p = new Payload{{1, 2, 3, 4}};
    benchmark::DoNotOptimize(&p); // keeps p in memory, reloaded every iteration
    for (auto _ : state)
    {
        if (!p)
            __builtin_trap();
        benchmark::DoNotOptimize(p->value[1]);
        if (!p)
            __builtin_trap();
        benchmark::DoNotOptimize((*p).value[2]);
        benchmark::ClobberMemory();
    }
    delete p;
}

} // namespace hardened

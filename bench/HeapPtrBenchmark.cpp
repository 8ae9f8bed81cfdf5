// Each HeapPtr operation beside the hand-written raw-pointer code that does
// the same work, registered in pairs so that one run measures both.
//
// HEAPPTR_BENCH_ITERATIONS=N fixes every benchmark's iteration count, so that
// instruction counts (compare.sh) can be taken per iteration.
#include "HeapPtr.h"

#include <benchmark/benchmark.h>

#include <cassert>
#include <cstdlib>
#include <memory>

#ifdef NDEBUG
#error "The benchmark measures HeapPtr with its checks on: build it with assertions enabled."
#endif

namespace
{

struct Payload
{
    int value[4];
};

Payload* makePayload()
{
    return new Payload{{1, 2, 3, 4}};
}

// Copy construction

void HeapPtrCopyConstruction(benchmark::State& state)
{
    HeapPtr<Payload> source(makePayload());
    for (auto _ : state)
    {
        HeapPtr<Payload> copy(source);
        benchmark::DoNotOptimize(copy.get());
    }
}

void RawCopyConstruction(benchmark::State& state)
{
    Payload* source = makePayload();
    for (auto _ : state)
    {
        Payload* copy = source ? new Payload(*source) : nullptr;
        benchmark::DoNotOptimize(copy);
        delete copy;
    }
    delete source;
}

// Copy assignment: the old object is deleted, then the copy is made.

void HeapPtrCopyAssignment(benchmark::State& state)
{
    HeapPtr<Payload> source(makePayload());
    HeapPtr<Payload> target(makePayload());
    for (auto _ : state)
    {
        target = source;
        benchmark::DoNotOptimize(target.get());
    }
}

void RawCopyAssignment(benchmark::State& state)
{
    Payload* source = makePayload();
    Payload* target = makePayload();
    for (auto _ : state)
    {
        if (target != source)
        {
            delete target;
            target = source ? new Payload(*source) : nullptr;
        }
        benchmark::DoNotOptimize(target);
    }
    delete target;
    delete source;
}

// Assignment from a raw pointer: the old object goes, the new one is adopted.

void HeapPtrRawAssignment(benchmark::State& state)
{
    HeapPtr<Payload> target(makePayload());
    for (auto _ : state)
    {
        target = makePayload();
        benchmark::DoNotOptimize(target.get());
    }
}

void RawRawAssignment(benchmark::State& state)
{
    Payload* target = makePayload();
    for (auto _ : state)
    {
        Payload* fresh = makePayload();
        if (fresh != target)
        {
            delete target;
            target = fresh;
        }
        benchmark::DoNotOptimize(target);
    }
    delete target;
}

void UniquePtrReset(benchmark::State& state)
{
    std::unique_ptr<Payload> target(makePayload());
    for (auto _ : state)
    {
        target.reset(makePayload());
        benchmark::DoNotOptimize(target.get());
    }
}

// Access. The checked twins assert as HeapPtr does: the same work. The
// unchecked ones show what the check itself costs. Each runs through -> and *.

struct ThroughArrow
{
    template <typename Pointer> static int& read(const Pointer& p) { return p->value[1]; }
};

struct ThroughStar
{
    template <typename Pointer> static int& read(const Pointer& p) { return (*p).value[1]; }
};

template <typename Access> void HeapPtrAccess(benchmark::State& state)
{
    HeapPtr<Payload> p(makePayload());
    benchmark::DoNotOptimize(&p); // keeps p in memory, reloaded every iteration
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(Access::read(p));
        benchmark::ClobberMemory();
    }
}

template <typename Access, bool checked> void RawAccess(benchmark::State& state)
{
    Payload* p = makePayload();
    benchmark::DoNotOptimize(&p); // keeps p in memory, reloaded every iteration
    for (auto _ : state)
    {
        if (checked)
            assert(p != 0);
        benchmark::DoNotOptimize(Access::read(p));
        benchmark::ClobberMemory();
    }
    delete p;
}

struct Entry
{
    const char* name;
    void (*function)(benchmark::State&);
};

const Entry kBenchmarks[] = {
    {"CopyConstruction/HeapPtr", HeapPtrCopyConstruction},
    {"CopyConstruction/Raw", RawCopyConstruction},
    {"CopyAssignment/HeapPtr", HeapPtrCopyAssignment},
    {"CopyAssignment/Raw", RawCopyAssignment},
    {"RawAssignment/HeapPtr", HeapPtrRawAssignment},
    {"RawAssignment/Raw", RawRawAssignment},
    {"RawAssignment/UniquePtrReset", UniquePtrReset},
    {"Arrow/HeapPtr", HeapPtrAccess<ThroughArrow>},
    {"Arrow/RawChecked", RawAccess<ThroughArrow, true>},
    {"Arrow/RawUnchecked", RawAccess<ThroughArrow, false>},
    {"Star/HeapPtr", HeapPtrAccess<ThroughStar>},
    {"Star/RawChecked", RawAccess<ThroughStar, true>},
    {"Star/RawUnchecked", RawAccess<ThroughStar, false>},
};

} // namespace

int main(int argc, char** argv)
{
    const char* fixed = std::getenv("HEAPPTR_BENCH_ITERATIONS");
    const long iterations = fixed ? std::atol(fixed) : 0;
    for (const Entry& entry : kBenchmarks)
    {
        benchmark::internal::Benchmark* registered =
            benchmark::RegisterBenchmark(entry.name, entry.function);
        if (iterations > 0)
            registered->Iterations(iterations);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

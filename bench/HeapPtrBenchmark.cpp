// Each HeapPtr operation beside the hand-written raw-pointer code that does
// the same work, and a containers kernel beside std::unique_ptr's, registered
// in groups so that one run measures them all.
//
// HEAPPTR_BENCH_ITERATIONS=N fixes every benchmark's iteration count, so that
// instruction counts (compare.sh) can be taken per iteration.
// `--describe` lists each benchmark with the words compare.sh's tables use,
// and the twin, if any, that compare.sh holds it to; `--toolchain` names what
// built the program and what it runs on, for the published figures.
#include "Containers.h"
#include "HeapPtr.h"
#include "Sort.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>

#ifdef __GLIBC__
#include <gnu/libc-version.h>
#endif

#ifdef NDEBUG
#error "The benchmark measures HeapPtr with its checks on: build it with assertions enabled."
#endif

// Access under NDEBUG with the hardened checks: HardenedAccess.cpp.
namespace hardened
{
void heapPtrAccess(benchmark::State& state);
void rawAccess(benchmark::State& state);
} // namespace hardened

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

// Destruction, of an object just made.

void HeapPtrDestruction(benchmark::State& state)
{
    for (auto _ : state)
    {
        HeapPtr<Payload> p(makePayload());
        benchmark::DoNotOptimize(p.get());
    }
}

void RawDestruction(benchmark::State& state)
{
    for (auto _ : state)
    {
        Payload* p = makePayload();
        benchmark::DoNotOptimize(p);
        delete p;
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

// Containers: the same kernel on HeapPtr with its moves, on std::unique_ptr,
// and on HeapPtr built at C++98. Each run's order is checked, and the deep
// copies are counted: a kernel that must make none fails the benchmark if it
// makes one.

// Aliases keep `>>` out of the code, which C++03 formatting would rewrite.
using HeapPtrItem = HeapPtr<containers::Item>;
using UniquePtrItem = std::unique_ptr<containers::Item>;

containers::Outcome heapPtrContainers()
{
    return containers::growSortRotate<HeapPtrItem>();
}

containers::Outcome uniquePtrContainers()
{
    return containers::growSortRotate<UniquePtrItem>();
}

template <containers::Outcome (*kernel)(), bool copiesAllowed>
void Containers(benchmark::State& state)
{
    long copies = 0;
    for (auto _ : state)
    {
        const containers::Outcome outcome = kernel();
        if (outcome.front != containers::kRotation || outcome.back != containers::kRotation - 1)
        {
            state.SkipWithError("the vector was not sorted by value and rotated");
            break;
        }
        copies += outcome.copies;
    }
    state.counters["copies"] =
        benchmark::Counter(static_cast<double>(copies), benchmark::Counter::kAvgIterations);
    if (copies != 0 && !copiesAllowed)
    {
        const std::string made = std::to_string(copies) + " deep copies, where moves make none";
        state.SkipWithError(made.c_str());
    }
}

struct Entry
{
    const char* name;
    const char* description;
    void (*function)(benchmark::State&);
    // A fixed iteration count is divided by this, so that a whole kernel runs
    // a few times where a single operation runs thousands of times.
    long iterationsDivisor;
    // compare.sh fails when this benchmark takes more than `limit` times the
    // instructions of the twin named here. Only hand-written code that does
    // the same work is a bar: the unchecked twins show what the check costs,
    // and std::unique_ptr::reset is another library's code, whose cost moves
    // with that library's releases.
    const char* heldTo;
    double limit;
};

const double kOperationLimit = 1.05;
const double kKernelLimit = 1.02;

const Entry kBenchmarks[] = {
    {"CopyConstruction/HeapPtr", "copy construction", HeapPtrCopyConstruction, 1,
     "CopyConstruction/Raw", kOperationLimit},
    {"CopyConstruction/Raw", "`new T(*p)`", RawCopyConstruction, 1, nullptr, 0},
    {"CopyAssignment/HeapPtr", "copy assignment", HeapPtrCopyAssignment, 1, "CopyAssignment/Raw",
     kOperationLimit},
    {"CopyAssignment/Raw", "`delete q; q = new T(*p)`", RawCopyAssignment, 1, nullptr, 0},
    {"RawAssignment/HeapPtr", "raw-pointer assignment", HeapPtrRawAssignment, 1,
     "RawAssignment/Raw", kOperationLimit},
    {"RawAssignment/Raw", "`delete q; q = fresh`", RawRawAssignment, 1, nullptr, 0},
    {"RawAssignment/UniquePtrReset", "`std::unique_ptr::reset`", UniquePtrReset, 1, nullptr, 0},
    {"Destruction/HeapPtr", "destruction", HeapPtrDestruction, 1, "Destruction/Raw",
     kOperationLimit},
    {"Destruction/Raw", "`delete p`", RawDestruction, 1, nullptr, 0},
    {"Arrow/HeapPtr", "`->`", HeapPtrAccess<ThroughArrow>, 1, "Arrow/RawChecked", kOperationLimit},
    {"Arrow/RawChecked", "checked `p->`", RawAccess<ThroughArrow, true>, 1, nullptr, 0},
    {"Arrow/RawUnchecked", "unchecked `p->`", RawAccess<ThroughArrow, false>, 1, nullptr, 0},
    {"Star/HeapPtr", "`*`", HeapPtrAccess<ThroughStar>, 1, "Star/RawChecked", kOperationLimit},
    {"Star/RawChecked", "checked `*p`", RawAccess<ThroughStar, true>, 1, nullptr, 0},
    {"Star/RawUnchecked", "unchecked `*p`", RawAccess<ThroughStar, false>, 1, nullptr, 0},
    {"HardenedAccess/HeapPtr", "`->` and `*`, hardened under `NDEBUG`", hardened::heapPtrAccess, 1,
     "HardenedAccess/RawChecked", kOperationLimit},
    {"HardenedAccess/RawChecked", "`p->` and `*p`, each behind `if (!p) __builtin_trap()`",
     hardened::rawAccess, 1, nullptr, 0},
    {"Containers/HeapPtr", "`HeapPtr`, C++11 and later", Containers<heapPtrContainers, false>,
     10000, "Containers/UniquePtr", kKernelLimit},
    {"Containers/HeapPtrCxx98", "`HeapPtr`, C++98", Containers<containers::heapPtrCxx98, true>,
     10000, nullptr, 0},
    {"Containers/UniquePtr", "`std::unique_ptr`", Containers<uniquePtrContainers, false>, 10000,
     nullptr, 0},
    {"Sort/HeapPtr", "sort, `HeapPtr`", sorting::Sort<HeapPtr<sorting::Item>>, 1000,
     "Sort/UniquePtr", kKernelLimit},
    {"Sort/UniquePtr", "sort, `std::unique_ptr`", sorting::Sort<std::unique_ptr<sorting::Item>>,
     1000, nullptr, 0},
    {"SortNdebug/HeapPtr", "sort with `NDEBUG`, `HeapPtr`", sorting::heapPtrNdebug, 1000,
     "SortNdebug/UniquePtr", kKernelLimit},
    {"SortNdebug/UniquePtr", "sort with `NDEBUG`, `std::unique_ptr`", sorting::uniquePtrNdebug,
     1000, nullptr, 0},
};

} // namespace

// compare.sh has callgrind count this function alone (--toggle-collect): the
// library's work around it reads clocks and the load average, and so varies
// by a few instructions from run to run.
extern "C" [[gnu::noinline]] void heapptr_bench_measured(benchmark::State& state,
                                                         void (*body)(benchmark::State&))
{
    body(state);
}

// The body runs on a thread of its own, and so allocates from a malloc arena
// of its own, new in a process that runs one benchmark, as compare.sh's
// counting runs do. In the main arena it would start from the free chunks
// that the program's start-up left, whose sizes follow what the library
// formats first, the program's own path among them: the kernel's malloc and
// free calls then took a different number of instructions in clones at
// different paths.
void measureOnAFreshArena(benchmark::State& state, void (*body)(benchmark::State&))
{
    std::thread worker(heapptr_bench_measured, std::ref(state), body);
    worker.join();
}

void printToolchain()
{
#if defined(__clang__)
    std::printf("clang++ %s", __clang_version__);
#elif defined(__GNUC__)
    std::printf("g++ %s", __VERSION__);
#else
    std::printf("an unknown compiler");
#endif
#if defined(_LIBCPP_VERSION)
    std::printf(", libc++ %d", _LIBCPP_VERSION);
#elif defined(__GLIBCXX__)
    std::printf(", libstdc++ %d (%d)", _GLIBCXX_RELEASE, __GLIBCXX__);
#endif
#ifdef __GLIBC__
    std::printf(", glibc %s", gnu_get_libc_version());
#endif
    std::printf(", Google Benchmark %s\n", HEAPPTR_BENCH_LIBRARY_VERSION);
}

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--toolchain") == 0)
    {
        printToolchain();
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--describe") == 0)
    {
        for (const Entry& entry : kBenchmarks)
        {
            if (entry.heldTo)
                std::printf("%s\t%s\t%s\t%.2f\n", entry.name, entry.description, entry.heldTo,
                            entry.limit);
            else
                std::printf("%s\t%s\t-\t-\n", entry.name, entry.description);
        }
        return 0;
    }
    const char* fixed = std::getenv("HEAPPTR_BENCH_ITERATIONS");
    const long iterations = fixed ? std::atol(fixed) : 0;
    // The library reports a benchmark's error but exits 0 all the same.
    std::set<std::string> failed;
    for (const Entry& entry : kBenchmarks)
    {
        const Entry* const registering = &entry;
        benchmark::internal::Benchmark* registered =
            benchmark::RegisterBenchmark(entry.name,
                                         [registering, &failed](benchmark::State& state)
                                         {
                                             measureOnAFreshArena(state, registering->function);
                                             if (state.error_occurred())
                                                 failed.insert(registering->name);
                                         });
        if (iterations > 0)
            registered->Iterations(std::max(1L, iterations / entry.iterationsDivisor));
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const std::string& name : failed)
        std::fprintf(stderr, "heapptr_benchmark: %s failed (its error is in the report)\n",
                     name.c_str());
    return failed.empty() ? 0 : 1;
}

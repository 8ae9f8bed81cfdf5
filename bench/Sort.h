#ifndef HEAPPTR_BENCH_SORT_H
#define HEAPPTR_BENCH_SORT_H

// The sort kernel: a vector of kCount owning pointers, built once, sorted by
// value in each iteration, checked, and scrambled again through get() (the
// same code for every pointer), so that every iteration sorts the same input.
// HeapPtrBenchmark.cpp builds it with assertions on, SortNdebug.cpp with
// NDEBUG, where HeapPtr's checks and the twin's assert are both gone.

#include "HeapPtr.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cassert>
#include <string>
#include <vector>

namespace sorting
{

const int kCount = 10000;

// The kernels built with NDEBUG (SortNdebug.cpp).
void heapPtrNdebug(benchmark::State& state);
void uniquePtrNdebug(benchmark::State& state);

// Each translation unit gets an Item of its own, and so its own std::sort.
namespace
{

struct Item
{
    explicit Item(int v) : value(v) {}
    Item(const Item& other) : value(other.value) { ++copies; }
    Item& operator=(const Item&) = default;

    int value;
    static long copies;
};

long Item::copies = 0;

// A permutation of 0 .. kCount - 1 (7919 is prime to kCount).
inline int scrambled(int i)
{
    return (i * 7919 + 4001) % kCount;
}

// HeapPtr's * checks for an empty pointer itself (unless NDEBUG); any other
// pointer gets the same check here.
template <typename T> const T& checked(const HeapPtr<T>& p)
{
    return *p;
}

template <typename Pointer> const Item& checked(const Pointer& p)
{
    assert(p.get() != nullptr);
    return *p;
}

template <typename Pointer> void Sort(benchmark::State& state)
{
    const long copiesBefore = Item::copies;
    std::vector<Pointer> items;
    for (int i = 0; i < kCount; ++i)
        items.push_back(Pointer(new Item(scrambled(i))));
    for (auto _ : state)
    {
        std::sort(items.begin(), items.end(),
                  [](const Pointer& a, const Pointer& b)
                  { return checked(a).value < checked(b).value; });
        if (checked(items.front()).value != 0 || checked(items.back()).value != kCount - 1)
        {
            state.SkipWithError("the vector was not sorted by value");
            break;
        }
        for (int i = 0; i < kCount; ++i)
            items[static_cast<std::size_t>(i)].get()->value = scrambled(i);
    }
    const long copies = Item::copies - copiesBefore;
    state.counters["copies"] =
        benchmark::Counter(static_cast<double>(copies), benchmark::Counter::kAvgIterations);
    if (copies != 0)
    {
        const std::string made = std::to_string(copies) + " deep copies, where moves make none";
        state.SkipWithError(made.c_str());
    }
}

} // namespace

} // namespace sorting

#endif

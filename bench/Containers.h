#ifndef HEAPPTR_BENCH_CONTAINERS_H
#define HEAPPTR_BENCH_CONTAINERS_H

// The containers kernel: a vector grown by push_back to kCount owning
// pointers, sorted by value through checked access, then rotated. It is
// C++98, so that the same code is built once with HeapPtr's moves and once
// without them (ContainersCxx98.cpp).

#include "HeapPtr.h"

#include <algorithm>
#include <cassert>
#include <vector>

#ifdef NDEBUG
#error "The kernel compares pointers with their checks on: build it with assertions enabled."
#endif

namespace containers
{

const int kCount = 20000;
const int kRotation = kCount / 3;

// What one run leaves for the caller to check: the values at both ends of
// the rotated vector, and the deep copies of an Item that the run made.
struct Outcome
{
    int front;
    int back;
    long copies;
};

// The kernel on HeapPtr, built at C++98.
Outcome heapPtrCxx98();

// Each translation unit gets an Item of its own, and with it its own copies of
// the vector, sort and rotate code: the linker would otherwise keep one build
// of, say, std::sort's helpers for both the C++98 and the C++11 kernel.
namespace
{

struct Item
{
    explicit Item(int v) : value(v) {}
    Item(const Item& other) : value(other.value) { ++copies; }

    int value;
    static long copies;
};

long Item::copies = 0;

// A permutation of 0 .. kCount - 1 (7919 is prime to kCount), scrambled the
// same way in every run, so that instruction counts repeat exactly.
inline int valueAt(int i)
{
    return (i * 7919 + 4001) % kCount;
}

// HeapPtr's * checks for an empty pointer itself; any other pointer gets the
// same check here, so that both sides do the same work.
template <typename T> const T& checked(const HeapPtr<T>& p)
{
    return *p;
}

template <typename Pointer> const Item& checked(const Pointer& p)
{
    assert(p.get() != 0);
    return *p;
}

struct ByValue
{
    template <typename Pointer> bool operator()(const Pointer& a, const Pointer& b) const
    {
        return checked(a).value < checked(b).value;
    }
};

template <typename Pointer> Outcome growSortRotate()
{
    const long copiesBefore = Item::copies;
    std::vector<Pointer> items;
    for (int i = 0; i < kCount; ++i)
        items.push_back(Pointer(new Item(valueAt(i))));
    std::sort(items.begin(), items.end(), ByValue());
    std::rotate(items.begin(), items.begin() + kRotation, items.end());

    Outcome outcome;
    outcome.front = checked(items.front()).value;
    outcome.back = checked(items.back()).value;
    outcome.copies = Item::copies - copiesBefore;
    return outcome;
}

} // namespace

} // namespace containers

#endif

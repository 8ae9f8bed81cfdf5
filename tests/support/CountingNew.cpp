/*
 * Serves global new and delete from malloc and free, so both must be replaced together; nothing
 * resets the counter, so an operation's cost is the difference between two allocationCount()
 * readings.
 */
#include "CountingNew.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace
{
long g_allocations = 0;
const void* volatile g_observed = nullptr;
} // namespace

long allocationCount()
{
    return g_allocations;
}

void observe(const void* object)
{
    g_observed = object;
}

void* operator new(std::size_t size)
{
    ++g_allocations;
    // malloc(0) may return null, which would pass for failure, so size 0 requests one byte.
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return std::memset(memory, kFreshByte, size);
    throw std::bad_alloc();
}

// GCC cannot see that the operator new above allocates with malloc.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* memory) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

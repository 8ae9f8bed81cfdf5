// Every member that deletes a T must not compile where T is incomplete:
// destruction, reassignment from a raw pointer, and (C++11) move assignment;
// so neither does an inline constructor of a class holding one, which
// destroys the member again if it throws after making it.
#include "HeapPtr.h"

#if HEAPPTR_CPP11
#include <utility>
#endif

struct Impl;
#ifdef HEAPPTR_CONTROL
struct Impl
{
};
#endif

#if defined(HEAPPTR_REASSIGN)
void reassign(HeapPtr<Impl>& pointer, Impl* fresh)
{
    pointer = fresh;
}
#elif defined(HEAPPTR_MOVE_ASSIGN)
void moveAssign(HeapPtr<Impl>& target, HeapPtr<Impl>& source)
{
    target = std::move(source);
}
#elif defined(HEAPPTR_CONSTRUCT)
class Widget
{
public:
    Widget() : m_impl() {}
    ~Widget();

private:
    HeapPtr<Impl> m_impl;
};
#else
void destroy(HeapPtr<Impl>* pointer)
{
    delete pointer;
}
#endif

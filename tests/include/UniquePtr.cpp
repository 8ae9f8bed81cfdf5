// The standard library's owning pointer, for comparison: std::unique_ptr, or
// std::auto_ptr before C++11.
#include <cassert>
#include <memory>

int main()
{
#if __cplusplus >= 201103L
    std::unique_ptr<int> owner(new int(1));
#else
    std::auto_ptr<int> owner(new int(1));
#endif
    assert(owner.get() != 0);
    return *owner - 1;
}

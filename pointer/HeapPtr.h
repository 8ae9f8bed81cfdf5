#ifndef HEAPPTR_H
#define HEAPPTR_H

#include <cassert>

// HeapPtr<T>: the single owner of at most one heap object of type T, made by
// a single-object new, and exactly one pointer wide. It deletes the object
// when it is destroyed or given another; copying it copies the object (deep,
// as the static type T); release() is the only way ownership leaves it.
// Member access and dereference require a non-empty pointer (asserted).
// T needs an accessible copy constructor and destructor, nothing else.
template <typename T> class HeapPtr
{
public:
    // Construction
    HeapPtr() : m_ptr(0) {}

    // Explicit: adopting a raw pointer by implicit conversion would delete
    // objects the caller still uses.
    explicit HeapPtr(T* ptr) : m_ptr(ptr) {}

    HeapPtr(const HeapPtr& other) : m_ptr(copyOf(other.m_ptr)) {}

    ~HeapPtr() { dispose(); }

    // Assignment
    // The old object goes before the copy is made, so a traced T shows its
    // destructor first; if the copy throws, this pointer is left empty and
    // nothing leaks.
    HeapPtr& operator=(const HeapPtr& other)
    {
        if (&other == this)
            return *this;
        dispose();
        m_ptr = copyOf(other.m_ptr);
        return *this;
    }

    // Handing back the pointer already held would otherwise leave it dangling.
    HeapPtr& operator=(T* ptr)
    {
        if (ptr == m_ptr)
            return *this;
        dispose();
        m_ptr = ptr;
        return *this;
    }

    // Access. Diagnostics name these checks by line (53 and 60): keep them
    // there when editing above.
    T* operator->() const
    {
        assert(m_ptr != 0);
        return m_ptr;
    }

    // Dereference: the same precondition as member access.
    T& operator*() const
    {
        assert(m_ptr != 0);
        return *m_ptr;
    }

// The one language-version test: members from C++11 on sit behind it, and
// HEAPPTR_CPP11 tells other code whether they exist. It stands here, below
// the checks, so that their line numbers never move. MSVC states its
// standard in _MSVC_LANG, not in __cplusplus.
#if __cplusplus >= 201103L || (defined(_MSVC_LANG) && _MSVC_LANG >= 201103L)
#define HEAPPTR_CPP11 1
#define HEAPPTR_NOEXCEPT noexcept
#else
#define HEAPPTR_CPP11 0
#define HEAPPTR_NOEXCEPT
#endif

    // The held pointer or null; ownership does not change.
    T* get() const HEAPPTR_NOEXCEPT
    {
        return m_ptr;
    }

    // Ownership passes to the caller, who must delete the object.
    T* release() HEAPPTR_NOEXCEPT
    {
        T* ptr = m_ptr;
        m_ptr = 0;
        return ptr;
    }

    // Exchanges the held pointers only: no T is made or destroyed.
    void swap(HeapPtr& other) HEAPPTR_NOEXCEPT
    {
        T* ptr = m_ptr;
        m_ptr = other.m_ptr;
        other.m_ptr = ptr;
    }

#if HEAPPTR_CPP11
    // Moves hand the object over: the source is left empty, and no T is
    // made, copied or destroyed, except the target's old object.
    HeapPtr(HeapPtr&& other) noexcept : m_ptr(other.m_ptr)
    {
        other.m_ptr = nullptr;
    }

    // The source's pointer is taken before the old object goes, so that
    // `head = std::move(head->next)` survives the old head's destruction,
    // and a self-move keeps the object.
    HeapPtr& operator=(HeapPtr&& other) noexcept
    {
        T* const taken = other.m_ptr;
        other.m_ptr = nullptr;
        T* const old = m_ptr;
        m_ptr = taken;
        destroy(old);
        return *this;
    }

    // Explicit, so that a HeapPtr never turns into a bool or an int unasked.
    explicit operator bool() const noexcept
    {
        return m_ptr != nullptr;
    }
#endif

private:
    static T* copyOf(const T* source)
    {
        return source ? new T(*source) : 0;
    }

    // Deleting an incomplete T would skip its destructor without a word; the
    // test fails to compile instead, and the compiler quotes this line.
    static void destroy(T* ptr)
    {
#if HEAPPTR_CPP11
        static_assert(sizeof(T) != 0, "HeapPtr cannot delete an incomplete type");
#else
        (void)sizeof(T);
#endif
        delete ptr;
    }

    void dispose()
    {
        destroy(m_ptr);
        m_ptr = 0;
    }

    T* m_ptr;
};

// Found by argument-dependent lookup, so `using std::swap; swap(a, b);`
// swaps pointers instead of making three deep copies.
template <typename T> inline void swap(HeapPtr<T>& a, HeapPtr<T>& b) HEAPPTR_NOEXCEPT
{
    a.swap(b);
}

#if HEAPPTR_CPP11
#include <utility>

// One allocation, `new T(args...)`; with no arguments T is value-initialised.
template <typename T, typename... Args> HeapPtr<T> makeHeapPtr(Args&&... args)
{
    return HeapPtr<T>(new T(std::forward<Args>(args)...));
}
#endif

#undef HEAPPTR_NOEXCEPT

#endif

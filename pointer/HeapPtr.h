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

    // The held pointer or null; ownership does not change.
    T* get() const { return m_ptr; }

    // Ownership passes to the caller, who must delete the object.
    T* release()
    {
        T* ptr = m_ptr;
        m_ptr = 0;
        return ptr;
    }

    // Exchanges the held pointers only: no T is made or destroyed.
    void swap(HeapPtr& other)
    {
        T* ptr = m_ptr;
        m_ptr = other.m_ptr;
        other.m_ptr = ptr;
    }

private:
    static T* copyOf(const T* source) { return source ? new T(*source) : 0; }

    void dispose()
    {
        delete m_ptr;
        m_ptr = 0;
    }

    T* m_ptr;
};

// Found by argument-dependent lookup, so `using std::swap; swap(a, b);`
// swaps pointers instead of making three deep copies.
template <typename T> inline void swap(HeapPtr<T>& a, HeapPtr<T>& b)
{
    a.swap(b);
}

#endif

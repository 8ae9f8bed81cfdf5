// SPDX-License-Identifier: MIT
#ifndef HEAPPTR_H
#define HEAPPTR_H

#include <cassert>

// Language versions (MSVC's is _MSVC_LANG); HEAPPTR_CPP11 stays, for users.
#if __cplusplus >= 201103L || (defined(_MSVC_LANG) && _MSVC_LANG >= 201103L)
#define HEAPPTR_CPP11 1
#define HEAPPTR_CONSTEXPR constexpr
#define HEAPPTR_NOEXCEPT noexcept
#else
#define HEAPPTR_CPP11 0
#define HEAPPTR_CONSTEXPR
#define HEAPPTR_NOEXCEPT
#endif
// From C++11 g++ takes [[nodiscard]], which a cast to void silences.
#if __cplusplus >= 201703L || (defined(_MSVC_LANG) && _MSVC_LANG >= 201703L) ||                    \
    (__cplusplus >= 201103L && defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 7)
#define HEAPPTR_NODISCARD [[nodiscard]]
#elif defined(__GNUC__)
#define HEAPPTR_NODISCARD __attribute__((warn_unused_result))
#else
#define HEAPPTR_NODISCARD
#endif
// The checks' text keeps its literal 0, but spares consumers who warn of it.
#if defined(__GNUC__) && !defined(NDEBUG)
#define HEAPPTR_ZERO_BEGIN _Pragma("GCC diagnostic push") HEAPPTR_ZERO_OFF
#define HEAPPTR_ZERO_OFF _Pragma("GCC diagnostic ignored \"-Wzero-as-null-pointer-constant\"")
#define HEAPPTR_ZERO_END _Pragma("GCC diagnostic pop")
#else
#define HEAPPTR_ZERO_BEGIN
#define HEAPPTR_ZERO_END
#endif
namespace heapptr_detail
{
template <typename T, typename U, typename R = int> struct IfDerived;
template <typename U> void refuseDerived();
template <typename T> void refuseSlicing(const T& source);
template <typename T> struct IsArray;
} // namespace heapptr_detail

// HeapPtr<T>: the one owner of an object made by `new T`, one pointer wide. It
// deletes it when destroyed or reassigned, copies it when copied, and lets go
// only by release() or a move. It refuses arrays and derived pointers (sliced).
template <typename T> class HeapPtr
{
public:
    // Diagnostics quote these checks by text and by line, 53 and 60: keep both.
    HEAPPTR_ZERO_BEGIN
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
    HEAPPTR_ZERO_END

    HEAPPTR_CONSTEXPR HeapPtr() HEAPPTR_NOEXCEPT : m_ptr() {}

    // Explicit: adopting a raw pointer by implicit conversion would delete
    // objects the caller still uses.
    HEAPPTR_CONSTEXPR explicit HeapPtr(T* ptr) HEAPPTR_NOEXCEPT : m_ptr(ptr) {}

    // A pointer to a class derived from T comes here alone, to be refused by
    // name; any other converts to T* above or is no argument for a HeapPtr.
    template <typename U>
    explicit HeapPtr(U*, typename heapptr_detail::IfDerived<T, U>::type = 0) : m_ptr()
    {
        heapptr_detail::refuseDerived<U>();
    }

    HeapPtr(const HeapPtr& other) : m_ptr(copyOf(other.m_ptr)) {}

    ~HeapPtr() { dispose(); }

    // The old object goes before the copy is made, so a traced T shows its
    // destructor first; if the copy throws, this pointer is left empty.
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

    // HeapPtr&, spelt so that the operator exists for derived pointers alone.
    // NOLINTNEXTLINE(misc-unconventional-assign-operator)
    template <typename U> typename heapptr_detail::IfDerived<T, U, HeapPtr&>::type operator=(U*)
    {
        heapptr_detail::refuseDerived<U>();
        return *this;
    }

    // The held pointer or null; ownership does not change.
    T* get() const HEAPPTR_NOEXCEPT { return m_ptr; }

    // Ownership passes to the caller, who must delete the object: a result
    // dropped is a leak, so the compiler is asked to warn.
    HEAPPTR_NODISCARD T* release() HEAPPTR_NOEXCEPT
    {
        T* const ptr = m_ptr;
        m_ptr = Pointer();
        return ptr;
    }

    // Exchanges the held pointers only: no T is made or destroyed.
    void swap(HeapPtr& other) HEAPPTR_NOEXCEPT
    {
        T* const ptr = m_ptr;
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
        checkedDelete(old);
        return *this;
    }

    // Explicit, so that a HeapPtr never turns into a bool or an int unasked.
    explicit operator bool() const noexcept
    {
        return m_ptr != nullptr;
    }

    static_assert(!heapptr_detail::IsArray<T>::value, "HeapPtr holds single objects, not arrays");
#else
    typedef char
        HeapPtr_holds_single_objects_not_arrays[heapptr_detail::IsArray<T>::value ? -1 : 1];
#endif

private:
    typedef T* Pointer;

    static T* copyOf(const T* source)
    {
        if (!source)
            return Pointer();
        heapptr_detail::refuseSlicing(*source);
        return new T(*source);
    }

    // The checked delete: deleting an incomplete T would skip its destructor
    // with at most a warning, so that fails to compile, and the compiler quotes this.
    static void checkedDelete(T* ptr)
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
        checkedDelete(m_ptr);
        m_ptr = Pointer();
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
// One allocation, `new T(args...)`, each argument forwarded as it was given;
// with no arguments T is value-initialised.
template <typename T, typename... Args> HeapPtr<T> makeHeapPtr(Args&&... args)
{
    return HeapPtr<T>(new T(static_cast<Args&&>(args)...));
}
#endif

namespace heapptr_detail
{
template <bool derived, typename R> struct IfDerivedType
{
};
template <typename R> struct IfDerivedType<true, R>
{
    typedef R type;
};

// A class is its own base, and only its own is also its derived class: U is
// derived from T, cv aside, when each is the base of the other one way only.
template <typename T, typename U, typename R>
struct IfDerived : IfDerivedType<__is_base_of(T, U) && !__is_base_of(U, T), R>
{
};

// Left incomplete, so that the error names the reason.
template <typename U> struct HeapPtr_adopts_no_derived_object_as_a_copy_would_slice_it;
template <typename U> void refuseDerived()
{
    (void)sizeof(HeapPtr_adopts_no_derived_object_as_a_copy_would_slice_it<U>);
}

// Array bounds deduce as any integer type, so no <cstddef> is needed.
template <typename T> struct IsArray
{
    static const bool value = false;
};
template <typename T> struct IsArray<T[]>
{
    static const bool value = true;
};
template <typename T, unsigned long N> struct IsArray<T[N]>
{
    static const bool value = true;
};

// Copies refuse to slice where RTTI and assertions are on; only then is
// <typeinfo> paid for.
#if !defined(NDEBUG) && (defined(__GXX_RTTI) || defined(_CPPRTTI))
} // namespace heapptr_detail
#include <typeinfo>
namespace heapptr_detail
{
template <bool polymorphic> struct SliceCheck
{
    template <typename T> static void check(const T&) {}
};

// A T* may still hold a derived object (from a factory returning T*): its
// copy as a T would lose what the derived class adds.
template <> struct SliceCheck<true>
{
    template <typename T> static void check(const T& object)
    {
        assert(typeid(object) == typeid(T) && "HeapPtr: a copy would slice this derived object");
    }
};

template <typename T> inline void refuseSlicing(const T& source)
{
    SliceCheck<__is_polymorphic(T)>::check(source);
}
#else
template <typename T> inline void refuseSlicing(const T&) {}
#endif
} // namespace heapptr_detail

#undef HEAPPTR_CONSTEXPR
#undef HEAPPTR_NOEXCEPT
#undef HEAPPTR_NODISCARD
#undef HEAPPTR_ZERO_BEGIN
#undef HEAPPTR_ZERO_END
#undef HEAPPTR_ZERO_OFF

#endif

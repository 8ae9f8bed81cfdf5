// SPDX-License-Identifier: MIT
// HeapPtr<T> is the one owner of an object made by `new T`, one pointer wide. It
// deletes the object when destroyed or given another, copies it when copied (a
// new T, never a shared one), and lets go only by release() or a move. It holds
// no array, and no object of a class derived from T, which a copy would slice.
#ifndef HEAPPTR_H
#define HEAPPTR_H
#include <cassert>
#if !defined(NDEBUG) && (defined(__GXX_RTTI) || defined(_CPPRTTI))
#define HEAPPTR_CHECKS_SLICING // with typeid, so only where RTTI is on
#include <typeinfo>
#endif
#if __cplusplus >= 201103L || (defined(_MSVC_LANG) && _MSVC_LANG >= 201103L) // MSVC's version
#define HEAPPTR_CPP11 1 // left defined, for users
#define HEAPPTR_NOEXCEPT noexcept
#define HEAPPTR_CONSTEXPR_FROM_CPP11 constexpr
#else
#define HEAPPTR_CPP11 0
#define HEAPPTR_NOEXCEPT
#define HEAPPTR_CONSTEXPR_FROM_CPP11
#endif
#if defined(__cpp_constexpr_dynamic_alloc) && __cpp_constexpr_dynamic_alloc >= 201907L
#define HEAPPTR_CONSTEXPR_ALLOCATION 1 // new and delete in constant evaluation, from C++20
#define HEAPPTR_CONSTEXPR_FROM_CPP20 constexpr
#else
#define HEAPPTR_CONSTEXPR_ALLOCATION 0
#define HEAPPTR_CONSTEXPR_FROM_CPP20
#endif
#if HEAPPTR_CPP11 && defined(__has_cpp_attribute) // a reference into a temporary HeapPtr warns
#if __has_cpp_attribute(clang::lifetimebound)
#define HEAPPTR_LIFETIMEBOUND [[clang::lifetimebound]]
#elif __has_cpp_attribute(msvc::lifetimebound)
#define HEAPPTR_LIFETIMEBOUND [[msvc::lifetimebound]]
#endif
#endif
#ifndef HEAPPTR_LIFETIMEBOUND
#define HEAPPTR_LIFETIMEBOUND
#endif
namespace heapptr_detail
{
template <class B, class D, class R = int> struct IfDerived; // defined after the class
} // namespace heapptr_detail
template <typename T> class HeapPtr
{
public:
    // Diagnostics quote these checks by text and by line, 53 and 60: they come first.
#if defined(__GNUC__) // their literal 0, spared a consumer's warnings
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wzero-as-null-pointer-constant"
#endif
    HEAPPTR_CONSTEXPR_FROM_CPP20 T* operator->() const HEAPPTR_LIFETIMEBOUND
    {
        assert(m_ptr != 0);
        hardenedCheck();
        return m_ptr;
    }
    // Dereference: the same precondition as member access.
    HEAPPTR_CONSTEXPR_FROM_CPP20 T& operator*() const HEAPPTR_LIFETIMEBOUND
    {
        assert(m_ptr != 0);
        hardenedCheck();
        return *m_ptr;
    }
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

private:
    // NDEBUG takes the assertions away. A build that asks for hardening keeps
    // their test: HEAPPTR_HARDENED=1, libstdc++'s _GLIBCXX_ASSERTIONS, or a
    // libc++ hardening mode but none (libc++ 18 and later define the modes in
    // the <__config> that <cassert> includes). It ends the program by a trap,
    // before the access: assert's message would need a header of its own.
    HEAPPTR_CONSTEXPR_FROM_CPP20 void hardenedCheck() const HEAPPTR_NOEXCEPT
    {
#if defined(NDEBUG) &&                                                                             \
    ((defined(HEAPPTR_HARDENED) && HEAPPTR_HARDENED) || defined(_GLIBCXX_ASSERTIONS) ||            \
     (defined(_LIBCPP_HARDENING_MODE) && defined(_LIBCPP_HARDENING_MODE_NONE) &&                   \
      _LIBCPP_HARDENING_MODE != _LIBCPP_HARDENING_MODE_NONE))
        if (!m_ptr)
#if defined(_MSC_VER) && !defined(__clang__)
            __debugbreak();
#else
            __builtin_trap();
#endif
#endif
    }

public:
    // --- Construction

    HEAPPTR_CONSTEXPR_FROM_CPP11 HeapPtr() HEAPPTR_NOEXCEPT : m_ptr(null()) {}

    // Explicit: adopting a raw pointer by implicit conversion would delete
    // objects the caller still uses.
    HEAPPTR_CONSTEXPR_FROM_CPP11 explicit HeapPtr(T* ptr) HEAPPTR_NOEXCEPT : m_ptr(ptr) {}

    // A pointer to a class derived from T comes here, and is refused by name;
    // any other converts to T* above, or is no argument for a HeapPtr. From
    // C++11 it is deleted, so that type traits say no; from C++26 the error
    // itself gives the reason.
#if HEAPPTR_CPP11
#if defined(__cpp_deleted_function) && __cpp_deleted_function >= 202403L && __cplusplus > 202302L
#define HEAPPTR_DELETED_SLICING                                                                    \
    delete ("HeapPtr adopts no derived object, as a copy would slice it")
#else
#define HEAPPTR_DELETED_SLICING delete
#endif
    template <typename HeapPtr_adopts_no_derived_object_as_a_copy_would_slice_it>
    explicit HeapPtr(HeapPtr_adopts_no_derived_object_as_a_copy_would_slice_it*,
                     typename heapptr_detail::IfDerived<
                         T, HeapPtr_adopts_no_derived_object_as_a_copy_would_slice_it>::type = 0) =
        HEAPPTR_DELETED_SLICING;
#else
    template <typename U>
    explicit HeapPtr(U*, typename heapptr_detail::IfDerived<T, U>::type = 0) : m_ptr(null())
    {
        (void)sizeof(HeapPtr_adopts_no_derived_object_as_a_copy_would_slice_it<U>);
    }
#endif

    HEAPPTR_CONSTEXPR_FROM_CPP20 HeapPtr(const HeapPtr& other) : m_ptr(copyOf(other.m_ptr)) {}

    // --- Assignment

    // The old object goes before the copy is made, so a traced T shows its
    // destructor first; if the copy throws, this pointer is left empty. A
    // source inside the old object (`node = node->next`) is copied first, and
    // a throw keeps the old one: g++'s -Wuse-after-free misses that test.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuse-after-free"
#endif
    HEAPPTR_CONSTEXPR_FROM_CPP20 HeapPtr& operator=(const HeapPtr& other)
    {
        if (&other == this)
            return *this;
        const T* const source = other.m_ptr;
        if (ownsObjectHolding(other))
        {
            replaceWith(copyOf(source));
            return *this;
        }
        dispose();
        m_ptr = copyOf(source);
        return *this;
    }
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic pop
#endif

    // Handing back the pointer already held would otherwise leave it dangling.
    // The new pointer is held before the old object goes, as
    // std::unique_ptr::reset does: an old object whose destructor reaches
    // back to its owner finds the new pointer, not itself half destroyed, and
    // one that empties its owner deletes nothing twice. A traced T shows the
    // same transcript: the new object was made before the call.
    HEAPPTR_CONSTEXPR_FROM_CPP20 HeapPtr& operator=(T* ptr)
    {
        if (ptr != m_ptr)
            replaceWith(ptr);
        return *this;
    }

    // A pointer to a class derived from T: refused as by the constructor.
#if HEAPPTR_CPP11
    template <typename HeapPtr_adopts_no_derived_object_as_a_copy_would_slice_it>
    typename heapptr_detail::IfDerived<T, HeapPtr_adopts_no_derived_object_as_a_copy_would_slice_it,
                                       HeapPtr&>::type
    operator=(HeapPtr_adopts_no_derived_object_as_a_copy_would_slice_it*) = HEAPPTR_DELETED_SLICING;
#undef HEAPPTR_DELETED_SLICING
#else
    // NOLINTNEXTLINE(misc-unconventional-assign-operator): HeapPtr&, for derived pointers alone
    template <typename U> typename heapptr_detail::IfDerived<T, U, HeapPtr&>::type operator=(U*)
    {
        (void)sizeof(HeapPtr_adopts_no_derived_object_as_a_copy_would_slice_it<U>);
        return *this;
    }
#endif

    // --- Destruction

    // Nothing is stored after the delete: the object's lifetime is over.
    HEAPPTR_CONSTEXPR_FROM_CPP20 ~HeapPtr()
    {
        checkedDelete(m_ptr);
    }

    // --- Handing out

    // Ownership passes to the caller, who must delete the object: a result
    // dropped is a leak, so the compiler is asked to warn. [[nodiscard]] from
    // C++17, and with g++ from C++11, where a cast to void silences it.
#if __cplusplus >= 201703L || (defined(_MSVC_LANG) && _MSVC_LANG >= 201703L) ||                    \
    (__cplusplus >= 201103L && defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 7)
#define HEAPPTR_NODISCARD [[nodiscard]]
#elif defined(__GNUC__)
#define HEAPPTR_NODISCARD __attribute__((warn_unused_result))
#else
#define HEAPPTR_NODISCARD
#endif
    HEAPPTR_NODISCARD HEAPPTR_CONSTEXPR_FROM_CPP20 T* release() HEAPPTR_NOEXCEPT
    {
        T* const ptr = m_ptr;
        m_ptr = null();
        return ptr;
    }

    // The held pointer or null; ownership does not change.
    HEAPPTR_CONSTEXPR_FROM_CPP20 T* get() const HEAPPTR_NOEXCEPT HEAPPTR_LIFETIMEBOUND
    {
        return m_ptr;
    }

    // Exchanges the held pointers only: no T is made or destroyed.
    HEAPPTR_CONSTEXPR_FROM_CPP20 void swap(HeapPtr& other) HEAPPTR_NOEXCEPT
    {
        T* const ptr = m_ptr;
        m_ptr = other.m_ptr;
        other.m_ptr = ptr;
    }

#if HEAPPTR_CPP11
    // --- C++11: moves and the truth test

    // Moves hand the object over: the source is left empty, and no T is
    // made, copied or destroyed, except the target's old object.
    HEAPPTR_CONSTEXPR_FROM_CPP20 HeapPtr(HeapPtr&& other) noexcept : m_ptr(other.m_ptr)
    {
        other.m_ptr = null();
    }

    // The source's pointer is taken before the old object goes, so that
    // `head = std::move(head->next)` survives the old head's destruction,
    // and a self-move keeps the object.
    HEAPPTR_CONSTEXPR_FROM_CPP20 HeapPtr& operator=(HeapPtr&& other) noexcept
    {
        T* const taken = other.m_ptr;
        other.m_ptr = null();
        replaceWith(taken);
        return *this;
    }

    // Explicit, so that a HeapPtr never turns into a bool or an int unasked.
    HEAPPTR_CONSTEXPR_FROM_CPP20 explicit operator bool() const noexcept
    {
        return m_ptr != null();
    }
#endif

private:
    // --- Implementation

    // The one spelling of null (the checks above keep their quoted literal 0):
    // a value-initialised T*. A literal 0 draws -Wzero-as-null-pointer-constant,
    // and nullptr is not C++98.
    static HEAPPTR_CONSTEXPR_FROM_CPP11 T* null() HEAPPTR_NOEXCEPT
    {
        return T_pointer();
    }
    typedef T* T_pointer;

    // Single objects only: `delete` on a pointer from `new T[n]` is undefined.
    template <typename U> struct IsArray
    {
        static const bool value = false;
    };
    template <typename U> struct IsArray<U[]>
    {
        static const bool value = true;
    };
    // Array bounds deduce as any integer type, so no <cstddef> is needed.
    template <typename U, unsigned long N> struct IsArray<U[N]>
    {
        static const bool value = true;
    };
#if HEAPPTR_CPP11
    static_assert(!IsArray<T>::value, "HeapPtr holds single objects, not arrays");
#else
    // Left incomplete, so that the first error names the reason.
    template <typename U, bool array = IsArray<U>::value>
    struct HeapPtr_holds_single_objects_not_arrays
    {
    };
    template <typename U> struct HeapPtr_holds_single_objects_not_arrays<U, true>;
    typedef char SingleObjectsOnly[sizeof(HeapPtr_holds_single_objects_not_arrays<T>)];
    // Left incomplete too: the derived-pointer members above name it.
    template <typename U> struct HeapPtr_adopts_no_derived_object_as_a_copy_would_slice_it;
#endif

    // Copies refuse to slice where RTTI and assertions are on: a T* may still
    // hold a derived object (from a factory returning T*), and its copy as a
    // T would lose what the derived class adds.
    template <bool polymorphic, typename Unused = void> struct SliceCheck
    {
        static HEAPPTR_CONSTEXPR_FROM_CPP20 void check(const T&) {}
    };
#if defined(HEAPPTR_CHECKS_SLICING)
    template <typename Unused> struct SliceCheck<true, Unused>
    {
        static HEAPPTR_CONSTEXPR_FROM_CPP20 void check(const T& object)
        {
            assert(isExactlyT(typeid(object)) && "HeapPtr: a copy would slice this derived object");
        }
        // type_info's == is constexpr only from C++23; from C++20 the two
        // objects' addresses compare in constant evaluation.
        static HEAPPTR_CONSTEXPR_FROM_CPP20 bool isExactlyT(const std::type_info& type)
        {
            return constantEvaluated() ? &type == &typeid(T) : type == typeid(T);
        }
    };
#endif

    static HEAPPTR_CONSTEXPR_FROM_CPP20 bool constantEvaluated() HEAPPTR_NOEXCEPT
    {
#if HEAPPTR_CONSTEXPR_ALLOCATION
        return __builtin_is_constant_evaluated();
#else
        return false;
#endif
    }

    static HEAPPTR_CONSTEXPR_FROM_CPP20 T* copyOf(const T* source)
    {
        if (!source)
            return null();
        SliceCheck<__is_polymorphic(T)>::check(*source);
        return new T(*source);
    }

    // Whether `other` lies inside the object this pointer owns, as a list's
    // or a tree's child does. Constant evaluation cannot compare unrelated
    // addresses; there the compiler itself reports the use after free. An
    // empty pointer needs no test of its own: it owns nothing to lie in, and
    // with nothing to delete both orders of the copy assignment do the same.
    HEAPPTR_CONSTEXPR_FROM_CPP20 bool ownsObjectHolding(const HeapPtr& other) const
    {
        const bool inside = !constantEvaluated() && liesWithin(&other, m_ptr, sizeof(T));
#if defined(__GNUC__) // rare: the hint keeps the common path of the copy assignment first
        return __builtin_expect(inside, false) != 0;
#else
        return inside;
#endif
    }

    // Whether `at` lies within the `size` bytes from `begin`, in addresses
    // (Size is sizeof's type), not pointer arithmetic: an address below
    // `begin` wraps round and is too far.
    template <typename Size>
    static bool liesWithin(const volatile void* at, const volatile void* begin, Size size)
    {
        return reinterpret_cast<Size>(at) - reinterpret_cast<Size>(begin) < size;
    }

    // The checked delete: deleting an incomplete T would skip its destructor
    // with at most a warning, so that fails to compile, and the compiler quotes this.
    static HEAPPTR_CONSTEXPR_FROM_CPP20 void checkedDelete(T* ptr)
    {
#if HEAPPTR_CPP11
        static_assert(sizeof(T) != 0, "HeapPtr cannot delete an incomplete type");
#else
        (void)sizeof(T);
#endif
        delete ptr;
    }

    // Every replacement holds the new pointer before the old object goes
    // (see the raw assignment).
    HEAPPTR_CONSTEXPR_FROM_CPP20 void replaceWith(T* ptr)
    {
        T* const old = m_ptr;
        m_ptr = ptr;
        checkedDelete(old);
    }

    HEAPPTR_CONSTEXPR_FROM_CPP20 void dispose()
    {
        replaceWith(null());
    }

    T* m_ptr;
};

namespace heapptr_detail
{
template <bool derived, class R> struct IfDerivedType
{
};
template <class R> struct IfDerivedType<true, R>
{
    typedef R type;
};
// D derived from B, cv aside: a base one way only.
template <class B, class D, class R>
struct IfDerived : IfDerivedType<__is_base_of(B, D) && !__is_base_of(D, B), R>
{
};
} // namespace heapptr_detail

// Found by argument-dependent lookup, so `using std::swap; swap(a, b);`
// swaps pointers instead of making three deep copies.
template <typename T>
HEAPPTR_CONSTEXPR_FROM_CPP20 inline void swap(HeapPtr<T>& a, HeapPtr<T>& b) HEAPPTR_NOEXCEPT
{
    a.swap(b);
}

#if HEAPPTR_CPP11
// One allocation, `new T(args...)`, each argument forwarded as it was given
// (no <utility>); with no arguments T is value-initialised.
template <typename T, typename... Args>
HEAPPTR_CONSTEXPR_FROM_CPP20 HeapPtr<T> makeHeapPtr(Args&&... args)
{
    return HeapPtr<T>(new T(static_cast<Args&&>(args)...));
}
#endif

#undef HEAPPTR_CHECKS_SLICING
#undef HEAPPTR_LIFETIMEBOUND
#undef HEAPPTR_CONSTEXPR_ALLOCATION
#undef HEAPPTR_NODISCARD
#undef HEAPPTR_NOEXCEPT
#undef HEAPPTR_CONSTEXPR_FROM_CPP11
#undef HEAPPTR_CONSTEXPR_FROM_CPP20

#endif

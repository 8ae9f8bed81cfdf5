# The requests for hardening that the header honours under NDEBUG, each as
# the compile definitions that make it: heapptr_hardening_<request> for each
# request that heapptr_hardening_requests names. Used by the release death
# tests (tests/pointer), the include cost (tests/include) and the strict
# consumer (tests/package/strict).
include_guard(GLOBAL)

set(heapptr_hardening_requests HeapPtr Libstdcxx Libcxx)
set(heapptr_hardening_HeapPtr HEAPPTR_HARDENED=1)
set(heapptr_hardening_Libstdcxx _GLIBCXX_ASSERTIONS)
# libc++ 18 and later define its modes in the <__config> that <cassert>
# includes, and _LIBCPP_HARDENING_MODE in every build; libc++ 14, the one
# here, has neither, so the names are defined as libc++ 19 defines them.
set(heapptr_libcxx_modes _LIBCPP_HARDENING_MODE_NONE=2 _LIBCPP_HARDENING_MODE_FAST=4)
set(heapptr_hardening_Libcxx ${heapptr_libcxx_modes} _LIBCPP_HARDENING_MODE=_LIBCPP_HARDENING_MODE_FAST)
# libc++'s request for none, which must leave the checks out.
set(heapptr_unhardened_LibcxxNone ${heapptr_libcxx_modes} _LIBCPP_HARDENING_MODE=_LIBCPP_HARDENING_MODE_NONE)

// The header's helper macros end with it: a consumer may use these names.
// (HEAPPTR_CPP11 alone stays, on purpose, for code that asks.)
#include "HeapPtr.h"

#if defined(HEAPPTR_CONSTEXPR) || defined(HEAPPTR_NOEXCEPT) || defined(HEAPPTR_NODISCARD) ||       \
    defined(HEAPPTR_ZERO_BEGIN) || defined(HEAPPTR_ZERO_END) || defined(HEAPPTR_ZERO_OFF)
#error "HeapPtr.h leaves a helper macro defined"
#endif

// The header's helper macros end with it: a consumer may use these names.
// (HEAPPTR_CPP11 alone stays, on purpose, for code that asks.)
#include "HeapPtr.h"

#if defined(HEAPPTR_CHECKS_SLICING) || defined(HEAPPTR_NOEXCEPT) || defined(HEAPPTR_NODISCARD) ||  \
    defined(HEAPPTR_CONSTEXPR_FROM_CPP11) || defined(HEAPPTR_CONSTEXPR_FROM_CPP20) ||              \
    defined(HEAPPTR_CONSTANT_EVALUATION)
#error "HeapPtr.h leaves a helper macro defined"
#endif

// The header silences a warning about its own checks' literal 0 and nothing
// else: after it, the consumer's own warnings are the consumer's again.
#include "HeapPtr.h"

int* none()
{
#ifdef HEAPPTR_CONTROL
    return nullptr;
#else
    return 0;
#endif
}

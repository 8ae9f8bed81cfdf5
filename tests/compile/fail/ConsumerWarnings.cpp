// The header silences warnings about its own code alone (its checks' literal
// 0): after it, the consumer's own warnings are the consumer's again.
#include "HeapPtr.h"

int* none()
{
#ifdef HEAPPTR_CONTROL
    return nullptr;
#else
    return 0;
#endif
}

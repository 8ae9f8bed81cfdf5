// Compiles every member of the template, not only those the demo uses, at
// whatever standard the build is set to: the standards matrix builds this
// translation unit from C++98 to C++23.
#include "Fred.h"
#include "HeapPtr.h"

template class HeapPtr<Fred>;
template void swap(HeapPtr<Fred>&, HeapPtr<Fred>&);

#if HEAPPTR_CPP11
template HeapPtr<Fred> makeHeapPtr<Fred>();
#endif

// Compiles every member of the template, not only those the demo uses, at
// whatever standard the build is set to: the standards matrix builds this
// translation unit from C++98 to C++23.
#include "Fred.h"
#include "HeapPtr.h"

template class HeapPtr<Fred>;
template void swap(HeapPtr<Fred>&, HeapPtr<Fred>&);

#if __cplusplus >= 201103L || (defined(_MSVC_LANG) && _MSVC_LANG >= 201103L)
template HeapPtr<Fred> makeHeapPtr<Fred>();
#endif

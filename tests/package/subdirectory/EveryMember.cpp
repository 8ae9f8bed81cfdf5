// Every member of the template, so that the strict warnings meet all of the
// header, not only what the consumer happens to call.
#include "HeapPtr.h"

#include <string>

template class HeapPtr<std::string>;
template void swap(HeapPtr<std::string>&, HeapPtr<std::string>&);
template HeapPtr<std::string> makeHeapPtr<std::string>();

// SPDX-License-Identifier: MIT
// The named module heapptr: HeapPtr.h, exported whole. The header stays the
// one source of the code; its checks are on or off as this file is compiled.
module;
#include "HeapPtr.h"
export module heapptr;
export using ::HeapPtr;
export using ::makeHeapPtr;
export using ::swap;

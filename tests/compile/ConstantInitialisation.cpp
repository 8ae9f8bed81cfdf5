// A namespace-scope HeapPtr is constant-initialised: no static initialisation
// order can see it before it is empty. constinit refuses anything else.
#include "HeapPtr.h"

constinit HeapPtr<int> empty;
constinit HeapPtr<int> adopted(nullptr);
constinit HeapPtr<const int> adoptedAsConst(static_cast<int*>(nullptr));

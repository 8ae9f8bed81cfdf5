// A translation unit that includes the header, copies and dereferences.
#include "HeapPtr.h"

int main()
{
    HeapPtr<int> owner(new int(1));
    HeapPtr<int> copy(owner);
    return *copy - 1;
}

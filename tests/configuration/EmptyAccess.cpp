// Dereferences an empty HeapPtr: the assertion must stop it, with its text,
// in every configuration of this project's own targets.
#include "HeapPtr.h"

int main()
{
    HeapPtr<int> empty;
    return *empty;
}

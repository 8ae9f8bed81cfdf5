/*
 * Builds two owners through makeHeapPtr, then asserts what the forwarded and the absent arguments
 * produced.
 */
#include "HeapPtr.h"

#include <cassert>
#include <string>

int main()
{
    HeapPtr<std::string> line = makeHeapPtr<std::string>(3u, '-'); // new std::string(3u, '-')
    HeapPtr<int> zero = makeHeapPtr<int>();                        // value-initialised: 0
    assert(*line == "---" && *zero == 0);
}

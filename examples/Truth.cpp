#include "HeapPtr.h"

#include <cassert>

int main()
{
    HeapPtr<int> answer(new int(42));
    if (answer) // owns an object
        *answer += 1;
    delete answer.release();
    assert(!answer); // empty now
    // bool b = answer;  // does not compile: the test is explicit
    // int n = answer;   // nor does this
}

// The baseline: a translation unit that includes <cassert> alone.
#include <cassert>

int main()
{
    int value = 1;
    assert(value == 1);
    return value - 1;
}

// Uses an empty pointer as its one argument says ("->" or "*"), so that the
// assertion's diagnostic and the abnormal end can be seen from outside, as
// the platform reports them.
#include "HeapPtr.h"

#include <cstring>

namespace
{

struct Probe
{
    int value;
};

} // namespace

int main(int argc, char** argv)
{
    HeapPtr<Probe> empty;
    if (argc == 2 && std::strcmp(argv[1], "->") == 0)
        return empty->value;
    if (argc == 2 && std::strcmp(argv[1], "*") == 0)
        return (*empty).value;
    return 2;
}

#include "HeapPtr.h"

#include <cassert>
#include <string>
#include <utility>
#include <vector>

int main()
{
    HeapPtr<std::string> name(new std::string("Ada"));
    HeapPtr<std::string> taken(std::move(name)); // no new string: the object changes hands
    assert(!name && *taken == "Ada");            // a moved-from pointer is empty...
    name = makeHeapPtr<std::string>("Grace");    // ...and can be given a new object

    std::vector<HeapPtr<std::string>> names;
    names.push_back(std::move(taken)); // growing the vector moves, never copies
    names.push_back(std::move(name));
    assert(*names[1] == "Grace");
}

// Every member of the header, so that a consumer's warnings meet all of it,
// not only what its program happens to call: the one list of them, compiled
// at every standard. An explicit instantiation of the class compiles each
// member that is not itself a template; the member templates are named.
#include "HeapPtr.h"

#include <string>

template class HeapPtr<std::string>;
template void swap(HeapPtr<std::string>&, HeapPtr<std::string>&);
template class HeapPtr<const std::string>;

// A polymorphic T brings in the check that a copy does not slice.
struct EveryMemberShape
{
    EveryMemberShape();
    EveryMemberShape(const EveryMemberShape& other);
    virtual ~EveryMemberShape();

private:
    EveryMemberShape& operator=(const EveryMemberShape&);
};
EveryMemberShape::EveryMemberShape() {}
EveryMemberShape::EveryMemberShape(const EveryMemberShape&) {}
EveryMemberShape::~EveryMemberShape() {}
template class HeapPtr<EveryMemberShape>;

#if HEAPPTR_CPP11
template HeapPtr<std::string> makeHeapPtr<std::string>();
template HeapPtr<std::string> makeHeapPtr<std::string, const std::string&>(const std::string&);
template HeapPtr<std::string> makeHeapPtr<std::string, std::string>(std::string&&);
#endif

// A pointer to a derived class, adopted through the module: refused as it is
// through the header, with the reason in the error. HEAPPTR_CONTROL adopts
// the same object through an explicit upcast, which compiles.
import heapptr;

namespace
{
struct Base
{
    virtual ~Base() = default;
};
struct Derived : Base
{
};
} // namespace

int main()
{
#ifdef HEAPPTR_CONTROL
    HeapPtr<Base> adopted(static_cast<Base*>(new Derived));
#else
    HeapPtr<Base> adopted(new Derived);
#endif
    return adopted.get() != nullptr ? 0 : 1;
}

#include "Fred.h"

// The demo's copy steps (p1 = p3; then p4 copied from p1) with what HeapPtr
// replaces: a class that holds a raw Fred* and keeps the copy constructor and
// copy assignment the compiler writes. Those copy the pointer, not the Fred,
// so the copies share one Fred and each destructor deletes it. Built and run
// only under AddressSanitizer or valgrind, which report the double free;
// anywhere else it is undefined behaviour.
class RawFredOwner
{
public:
    explicit RawFredOwner(Fred* fred) : m_fred(fred) {}
    ~RawFredOwner() { delete m_fred; }

private:
    Fred* m_fred;
};

int main()
{
    RawFredOwner p1(new Fred);
    RawFredOwner p3(new Fred);

    p1 = p3;             // p1 now shares p3's Fred 1; Fred 0 is lost
    RawFredOwner p4(p1); // a third owner of Fred 1
    return 0;
} // p4 deletes Fred 1, then p3 and p1 delete it again

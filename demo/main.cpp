#include "Fred.h"
#include "HeapPtr.h"
#include "Wilson.h"

#include <iostream>

#ifdef NDEBUG
#error "The demonstration shows HeapPtr's checks: build it with assertions enabled."
#endif

namespace
{

// The pointers live in this scope so that their destruction lines are
// written before main checks whether the transcript reached its reader.
void runDemonstration()
{
    HeapPtr<Fred> p1(0);
    HeapPtr<Fred> p2(new Fred);
    HeapPtr<Fred> p3(new Fred);

    p1 = new Fred;
    p1 = 0;
    p1 = new Fred;
    p1 = p3;
    HeapPtr<Fred> p4(p1);

    p2->service();
    (*p2).service();
    delete p2.release();

    HeapPtr<Wilson> w1(new Wilson);
    w1->service();

    // No flush here: reading from std::cin flushes std::cout first.
    std::cout << "\nEnter a key to continue...\n";
    char line[49];
    std::cin.getline(line, sizeof line);
}

} // namespace

int main()
{
    runDemonstration();
    std::cout.flush();
    if (std::cout.good())
        return 0;
    // A transcript that could not be written must not report success, and
    // whoever ran the program should not have to guess why it failed.
    std::cerr << "heapptr_demo: could not write the transcript to standard output\n";
    return 1;
}

// One fault for each sanitizer, named by the argument; each must be
// reported by its own sanitizer, so that a build that lost one is seen.
#include <climits>
#include <cstring>
#include <thread>

namespace
{

// Volatile, so that no compiler can see the fault coming and drop it.
volatile int g_sink;
int* volatile g_lost;

int signedOverflow()
{
    volatile int largest = INT_MAX;
    return largest + 1;
}

int heapBufferOverflow()
{
    int* four = new int[4]();
    volatile int past = 4;
    int value = four[past];
    delete[] four;
    return value;
}

// Lost in a thread of its own: when it has ended, no stale copy of the
// pointer is left on a stack that the leak check at exit scans.
void leak()
{
    std::thread(
        []
        {
            g_lost = new int(1);
            g_lost = nullptr;
        })
        .join();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    if (std::strcmp(argv[1], "undefined") == 0)
        g_sink = signedOverflow();
    else if (std::strcmp(argv[1], "address") == 0)
        g_sink = heapBufferOverflow();
    else if (std::strcmp(argv[1], "leak") == 0)
        leak();
    else
        return 2;
    return 0;
}

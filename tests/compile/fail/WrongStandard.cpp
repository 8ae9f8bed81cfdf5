// The standards matrix's check, given a cell that names C++14 but is built at
// C++17; the control names C++17.
#ifdef HEAPPTR_CONTROL
#define HEAPPTR_STANDARD 17
#else
#define HEAPPTR_STANDARD 14
#endif
#include "../../standards/Standard.cpp"

// The standard this cell was compiled at, as the compiler itself reports it:
// a setting that never reached the command line, or a feature request that
// raised the standard, stops the build here. C++23 modes report a provisional
// value before the final one (202100L on g++ 12, 202101L on clang++ 14), and
// C++26 modes, before the standard has its value, one above C++23's (202400L
// on clang++ 19).
#if HEAPPTR_STANDARD == 98
#define HEAPPTR_LOWEST 199711L
#define HEAPPTR_HIGHEST 199711L
#elif HEAPPTR_STANDARD == 11
#define HEAPPTR_LOWEST 201103L
#define HEAPPTR_HIGHEST 201103L
#elif HEAPPTR_STANDARD == 14
#define HEAPPTR_LOWEST 201402L
#define HEAPPTR_HIGHEST 201402L
#elif HEAPPTR_STANDARD == 17
#define HEAPPTR_LOWEST 201703L
#define HEAPPTR_HIGHEST 201703L
#elif HEAPPTR_STANDARD == 20
#define HEAPPTR_LOWEST 202002L
#define HEAPPTR_HIGHEST 202002L
#elif HEAPPTR_STANDARD == 23
#define HEAPPTR_LOWEST 202100L
#define HEAPPTR_HIGHEST 202302L
#elif HEAPPTR_STANDARD == 26
#define HEAPPTR_LOWEST 202303L
#define HEAPPTR_HIGHEST 202612L
#else
#error "HEAPPTR_STANDARD names no standard this check knows"
#endif

#if __cplusplus < HEAPPTR_LOWEST || __cplusplus > HEAPPTR_HIGHEST
#error "__cplusplus is not the value of the standard in HEAPPTR_STANDARD"
#endif

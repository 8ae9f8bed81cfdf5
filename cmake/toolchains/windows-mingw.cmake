# 64-bit Windows with Debian's mingw-w64 compilers, run by wine. The -posix
# compilers, because GoogleTest needs std::mutex; static, so wine finds no
# missing libstdc++ or winpthread DLLs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
# A wine prefix of the build's own, made on first use; wine's errors (a
# crash, say) on stderr but not its notes on what it leaves unimplemented;
# and no offer to install Mono or Gecko, which nothing here uses.
set(CMAKE_CROSSCOMPILING_EMULATOR env WINEPREFIX=${CMAKE_BINARY_DIR}/wine WINEDEBUG=fixme-all
                                  WINEDLLOVERRIDES=mscoree,mshtml= /usr/lib/wine/wine64)

# What the test suite checks the pointer width against (64-bit).
set(HEAPPTR_EXPECTED_POINTER_BYTES 8 CACHE STRING "The target's pointer width in bytes, checked by the suite")

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# A consumer that knows nothing of CMake: the compiler called directly, the
# header found through `pkg-config --cflags heapptr`, in the installed PREFIX
# alone. Run with cmake -P and PKG_CONFIG, PREFIX, PKGCONFIG_DIR and
# INCLUDEDIR (relative to PREFIX), VERSION, CXX, CMAKE_CXX_COMPILER_ID, CXX_FLAGS,
# LINKER_FLAGS, SOURCE, WORK_DIR, SUFFIX and EMULATOR (a list).
include(${CMAKE_CURRENT_LIST_DIR}/Common.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/StrictWarnings.cmake)

set(ENV{PKG_CONFIG_PATH} "${PREFIX}/${PKGCONFIG_DIR}")
# Whatever else the machine has installed stays out of the answer.
set(ENV{PKG_CONFIG_LIBDIR} "${PREFIX}/${PKGCONFIG_DIR}")

run(COMMAND ${PKG_CONFIG} --modversion heapptr)
string(STRIP "${output}" version)
if(NOT version STREQUAL VERSION)
  fail("pkg-config says heapptr ${version}; the project is ${VERSION}")
endif()

# What a listing of the installed modules shows: the project's name and its description.
run(COMMAND ${PKG_CONFIG} --list-all)
if(NOT output MATCHES "(^|\n)heapptr +HeapPtr - [^\n]")
  fail("pkg-config lists heapptr not as HeapPtr with its description:\n${output}")
endif()

# Installed with --prefix, not where the build was configured to go: the
# include folder must be found from the .pc file's own place.
run(COMMAND ${PKG_CONFIG} --variable=includedir heapptr)
string(STRIP "${output}" includedir)
file(REAL_PATH "${includedir}" includedir)
file(REAL_PATH "${PREFIX}/${INCLUDEDIR}" expected)
if(NOT includedir STREQUAL expected)
  fail("pkg-config puts the header in ${includedir}, not in ${expected}")
endif()

run(COMMAND ${PKG_CONFIG} --cflags heapptr)
separate_arguments(cflags UNIX_COMMAND "${output}")
separate_arguments(cxx_flags UNIX_COMMAND "${CXX_FLAGS}")
separate_arguments(linker_flags UNIX_COMMAND "${LINKER_FLAGS}")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(program "${WORK_DIR}/consumer${SUFFIX}")
run(COMMAND "${CXX}" ${cxx_flags} ${cflags} ${heapptr_strict_warnings} "${SOURCE}" ${linker_flags} -o "${program}")
run_consumer("${program}")
finish("pkg-config gives the flags that build a consumer, heapptr ${version}")
